#pragma once

#include <QListWidget>
#include <QStyledItemDelegate>

/// A list that hands every drop to its owner and adds nothing itself.
class LumListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit LumListWidget(QWidget* parent = nullptr);

signals:
    /// The data lives only while the signal is delivered: connect directly.
    void gotDropData(const QMimeData* data);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

/// Paints the items of the list view that is its parent: icon above an elided text in icon mode, icon beside the whole
/// text in list mode. Where the pointer rests on a name cut to fit, an item without a tool tip of its own shows the
/// whole name as its tip.
class LumIconListItemDelegate : public QStyledItemDelegate {
public:
    explicit LumIconListItemDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    bool iconMode() const;
};

class QSlider;

/// Sets `list` up as a grid of named icons in wrapping rows, sorted by name, whose items are dragged and dropped.
void lumSetUpIconGrid(QListWidget* list);

/// The row that zooms an icon list: `slider` between a small and a large magnifier, which it takes.
QWidget* lumZoomRow(QSlider* slider);

/// The sorted icon grid under the library's and the project's material lists. Subclasses build the drag payload;
/// Control with the wheel or with + and - asks the owner to zoom.
class LumIconListWidget : public QListWidget {
    Q_OBJECT
public:
    /// An empty `multiDragMimeType` offers drags of several items under `dragMimeType` too.
    LumIconListWidget(QWidget* parent, const QString& dragMimeType, const QString& multiDragMimeType);

    void setListMode();
    void setIconMode();

    /// The 128 x 128 picture of a drag: one icon, or a fan of up to 25 icons that always ends with the last.
    static QPixmap dragPixmap(const QList<QListWidgetItem*>& items);

signals:
    /// A zoom request: a wheel delta in eighths of a degree, 120 a notch. (Not `resize`, which would hide
    /// QWidget::resize.)
    void resizeRequested(int delta);
    /// A Shift-click on a selected item.
    void copyItem(QListWidgetItem* item);
    void doubleClickItem(QListWidgetItem* item);

protected:
    /// The payload of a drag of these items.
    virtual QByteArray dragData(const QList<QListWidgetItem*>& items) = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    QString dragMimeType_;
    QString multiDragMimeType_;
    /// From the end of a drag that this list started to the next left press.
    bool dragFinished_ = false;
};

/// A framed 98 x 98 preview that shows any pixmap at 96 x 96.
class LumPixmapLabel : public QWidget {
    Q_OBJECT
public:
    explicit LumPixmapLabel(const QPixmap& pixmap);

    /// Repaints the label with the picture.
    void setPixmap(const QPixmap& pixmap);
    const QPixmap& pixmap() const { return pixmap_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap pixmap_;
};
