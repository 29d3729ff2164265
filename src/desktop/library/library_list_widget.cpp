#include "desktop/library/library_list_widget.h"

#include "desktop/library/library_model.h"

#include <QDataStream>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>

namespace {

constexpr int zoomStep = 120;

} // namespace

LumLibraryListWidget::LumLibraryListWidget(QWidget* parent, const QString& mimeType, const QString& multiMimeType)
    : QListWidget(parent), mimeType_(mimeType), multiMimeType_(multiMimeType)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    setUniformItemSizes(true);
    setLayoutMode(QListView::Batched);
    setBatchSize(200);
    setWordWrap(true);
    setIconMode();
}

LumAbstractLibraryItem* LumLibraryListWidget::itemOf(const QListWidgetItem* entry)
{
    return entry ? static_cast<LumAbstractLibraryItem*>(entry->data(Qt::UserRole).value<void*>()) : nullptr;
}

void LumLibraryListWidget::setListMode()
{
    setViewMode(QListView::ListMode);
    setMovement(QListView::Static);
    keepDragAndDrop();
}

void LumLibraryListWidget::setIconMode()
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setSpacing(4);
    keepDragAndDrop();
}

void LumLibraryListWidget::keepDragAndDrop()
{
    // A view mode or movement of the list switches dragging off when the entries cannot move; they leave by drag.
    setDragEnabled(true);
    viewport()->setAcceptDrops(true);
}

QByteArray LumLibraryListWidget::payload(const QList<QListWidgetItem*>& entries)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    for (const QListWidgetItem* entry : entries)
        if (LumAbstractLibraryItem* item = itemOf(entry))
            stream << item->dragId();
    return data;
}

QStringList LumLibraryListWidget::readPayload(const QByteArray& data)
{
    QDataStream stream(data);
    stream.setVersion(QDataStream::Qt_4_8);
    QStringList strings;
    while (!stream.atEnd() && stream.status() == QDataStream::Ok) {
        QString text;
        stream >> text;
        if (stream.status() == QDataStream::Ok)
            strings.append(text);
    }
    return strings;
}

QStringList LumLibraryListWidget::mimeTypes() const
{
    return {mimeType_, multiMimeType_};
}

QMimeData* LumLibraryListWidget::mimeData(const QList<QListWidgetItem*>& entries) const
{
    // The entries in the order of their selection, or the current one alone.
    QList<QListWidgetItem*> dragged = selectedItems();
    if (dragged.isEmpty())
        dragged = entries.isEmpty() && currentItem() ? QList<QListWidgetItem*>{currentItem()} : entries;
    if (dragged.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    data->setData(dragged.size() > 1 ? multiMimeType_ : mimeType_, payload(dragged));
    return data;
}

void LumLibraryListWidget::startDrag(Qt::DropActions actions)
{
    QMimeData* data = mimeData(selectedItems());
    if (!data)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    if (const QListWidgetItem* entry = currentItem())
        drag->setPixmap(entry->icon().pixmap(iconSize()));
    drag->exec(actions | Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

void LumLibraryListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->setAccepted(false);
    emit dragEnter(event);
}

void LumLibraryListWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
    emit dragLeave(event);
}

void LumLibraryListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    event->accept();
    emit dragMove(event);
}

void LumLibraryListWidget::dropEvent(QDropEvent* event)
{
    event->setAccepted(false);
    emit drop(event);
}

void LumLibraryListWidget::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        emit resize(event->angleDelta().y() > 0 ? zoomStep : -zoomStep);
        event->accept();
        return;
    }
    QListWidget::wheelEvent(event);
}

void LumLibraryListWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier && (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Minus)) {
        emit resize(event->key() == Qt::Key_Plus ? zoomStep : -zoomStep);
        return;
    }
    QListWidget::keyPressEvent(event);
}

void LumLibraryListWidget::mousePressEvent(QMouseEvent* event)
{
    QListWidgetItem* entry = itemAt(event->position().toPoint());
    if (entry && entry->isSelected() && event->button() == Qt::LeftButton && event->modifiers() == Qt::ShiftModifier) {
        emit copyItem(entry);
        return;
    }
    QListWidget::mousePressEvent(event);
}

void LumLibraryListWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (QListWidgetItem* entry = itemAt(event->position().toPoint()))
        emit doubleClickItem(entry);
    else
        QListWidget::mouseDoubleClickEvent(event);
}
