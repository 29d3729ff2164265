#pragma once

#include <QListWidget>

class LumAbstractLibraryItem;

/// The icon list of a library page. Each entry keeps its library item under `Qt::UserRole`. A drag carries the
/// items' drag identifiers under the page's MIME types; drops are handed to the page by signal.
class LumLibraryListWidget : public QListWidget {
    Q_OBJECT

public:
    LumLibraryListWidget(QWidget* parent, const QString& mimeType, const QString& multiMimeType);

    static LumAbstractLibraryItem* itemOf(const QListWidgetItem* entry);

    void setListMode();
    void setIconMode();

    /// The payload of a drag of these entries: one string for each, in order.
    static QByteArray payload(const QList<QListWidgetItem*>& entries);
    /// The strings of a payload; an empty payload gives none.
    static QStringList readPayload(const QByteArray& data);

signals:
    void dragEnter(QDragEnterEvent* event);
    void dragLeave(QDragLeaveEvent* event);
    void dragMove(QDragMoveEvent* event);
    void drop(QDropEvent* event);
    /// Zoom by the wheel with Ctrl held, or by Ctrl and plus or minus: 120 a step.
    void resize(int delta);
    void doubleClickItem(QListWidgetItem* entry);
    /// Shift and a click on an entry that was already selected.
    void copyItem(QListWidgetItem* entry);

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QListWidgetItem*>& entries) const override;
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void keepDragAndDrop();

    const QString mimeType_;
    const QString multiMimeType_;
};
