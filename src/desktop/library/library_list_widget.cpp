/*
 * Carries library items through drag and drop as a list of strings. `payload()` writes the drag
 * ids of entries and `readPayload()` turns such bytes back into strings, so both must set the same
 * stream version. `mimeData()` picks the entries and names the format by their number, while the
 * drag and drop handlers pass their events on as signals.
 */
#include "desktop/library/library_list_widget.h"

#include "desktop/library/library_model.h"

#include <QDataStream>
#include <QMimeData>

LumLibraryListWidget::LumLibraryListWidget(QWidget* parent, const QString& mimeType, const QString& multiMimeType)
    : LumIconListWidget(parent, mimeType, multiMimeType), mimeType_(mimeType), multiMimeType_(multiMimeType)
{
    setDropIndicatorShown(false);
    setSpacing(4);
    // The batch size counts only in the batched layout mode set next, which lays out 200 entries
    // at a time.
    setBatchSize(200);
    setLayoutMode(QListView::Batched);
}

LumAbstractLibraryItem* LumLibraryListWidget::itemOf(const QListWidgetItem* entry)
{
    // The pointer was stored as `void*` from a `LumAbstractLibraryItem*`, so it must be cast back
    // to exactly that type.
    return entry ? static_cast<LumAbstractLibraryItem*>(entry->data(Qt::UserRole).value<void*>()) : nullptr;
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
    // Bytes that end inside a string change the stream's status and stop the loop; the whole
    // strings read before are still returned.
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
    // The entries passed in count only when nothing is selected, and the current entry only when
    // both are empty.
    if (dragged.isEmpty())
        dragged = entries.isEmpty() && currentItem() ? QList<QListWidgetItem*>{currentItem()} : entries;
    if (dragged.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    data->setData(dragged.size() > 1 ? multiMimeType_ : mimeType_, payload(dragged));
    return data;
}

void LumLibraryListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // The event starts out refused, so a receiver has to accept it during the signal; without one
    // the drag is turned away.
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
