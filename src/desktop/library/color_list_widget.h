#pragma once

#include "desktop/widgets/color.h"

#include <QListWidget>
#include <QStyledItemDelegate>

class LumColorLibraryItem;

/// Paints a colour as a framed swatch over its name, or in list mode as a small swatch beside it.
class LumColorItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

/// The colours of the chosen group as swatches. It changes no library data: it reports the user's commands.
class LumColorListWidget : public QListWidget {
    Q_OBJECT

public:
    LumColorListWidget();

    static LumColorLibraryItem* itemOf(const QListWidgetItem* entry);
    bool isListMode() const { return viewMode() == ListMode; }

public slots:
    void sliderValue(int size);

signals:
    void dropColor(const LumColor& color);
    void addColor();
    void renameItem(QListWidgetItem* entry);
    void editItem(QListWidgetItem* entry);
    void removeItems(const QList<QListWidgetItem*>& entries);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    Qt::DropActions supportedDropActions() const override;
    void startDrag(Qt::DropActions supportedActions) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

public:
    /// The picture of a drag of these colours: one swatch, or the swatches fanned out.
    static QPixmap dragPicture(const QList<LumColorLibraryItem*>& items);

private:
    void setListMode(bool list);

    bool afterDrag_ = false;
};
