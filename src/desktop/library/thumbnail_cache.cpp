/*
 * Stores the image library's entries in a file and reads them back on a thread of its own. The
 * file holds the magic, a two-byte checksum and a body made of a count and the entries; loadCache
 * verifies the first two before it decodes the third. writeCache builds the body in memory,
 * because the checksum precedes it, and swaps the finished file in by a rename. The thread hands
 * its result over through the cacheLoaded_ flag.
 */
#include "core/scene/platform/messages.h"
#include "desktop/library/image_library.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>

#include <filesystem>

namespace {

// Serves as the format version too: if the layout of the entries changes, this has to change, or
// older files would be decoded wrongly.
constexpr QByteArrayView magic = "QSCF5";

QByteArray checksumBytes(const QByteArray& body)
{
    // The sum is stored in the machine's own byte order, so both sides must share it.
    const quint16 sum = qChecksum(body);
    return QByteArray(reinterpret_cast<const char*>(&sum), sizeof sum);
}

} // namespace

// Appends to entries and leaves ownership of the new objects with the caller. A file that fails a
// check adds nothing.
void LumImageLibrary::loadCache(QList<LumImageLibraryData*>& entries, const QString& file)
{
    QFile in(file);
    // Before the first update there is no file yet, which is no fault.
    if (!in.exists())
        return;
    if (!in.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QString("Could not load image cache file: %1 (open failed)").arg(file);
        return;
    }
    const QByteArray start = in.read(magic.size());
    if (start.size() < magic.size()) {
        qWarning().noquote() << QString("Could not load image cache file: %1 (file truncated)").arg(file);
        return;
    }
    if (start != magic) {
        qWarning().noquote() << QString("Invalid cache file version: %1 (invalid version)").arg(file);
        return;
    }
    // A file that ends here yields fewer than two bytes, which cannot equal the computed checksum
    // and is rejected below.
    const QByteArray stored = in.read(2);
    QByteArray body = in.readAll();
    in.close();
    if (stored != checksumBytes(body)) {
        qWarning().noquote() << QString("Invalid crc checksum for cache file: %1").arg(file);
        return;
    }

    QBuffer buffer(&body);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    // Must be the same stream version as in writeCache, or the fields are read differently.
    stream.setVersion(QDataStream::Qt_4_8);
    qint32 count = 0;
    stream >> count;
    // The count alone is not relied on: with a count of 10 and data for 4, the loop ends after the
    // fourth.
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok && !stream.atEnd(); ++i) {
        auto entry = std::make_unique<LumImageLibraryData>(QString(), nullptr);
        if (!entry->read(stream))
            continue;
        entry->loaded = true;
        entries.append(entry.release());
    }
}

void LumImageLibrary::saveCache(const LumLibraryItemList& items)
{
    // Until the first full update, the tree holds only what was added by hand; the file keeps the whole library.
    if (loaded)
        writeCache(items);
}

// The lock keeps two writers from filling the same temporary file at once.
void LumImageLibrary::writeCache(const LumLibraryItemList& items)
{
    const QMutexLocker lock(&cacheWriteLock_);
    QByteArray body;
    {
        QDataStream stream(&body, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_8);
        // Filtered before writing because the count comes first: five items with three images
        // among them must store 3.
        const QList<LumImageLibraryData*> entries = [&] {
            QList<LumImageLibraryData*> images;
            for (LumAbstractLibraryItem* item : items)
                if (auto* image = qobject_cast<LumImageLibraryData*>(item))
                    images.append(image);
            return images;
        }();
        stream << qint32(entries.size());
        for (const LumImageLibraryData* entry : entries)
            entry->write(stream);
    }

    // Lies beside the real file, so the rename stays within one directory.
    const QString temporary = cacheFile_ + ".tmp";
    QFile out(temporary);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        zev_warning("Could not save to image cache file: %s\n", temporary.toLatin1().constData());
        qCritical().noquote() << tr("Could not save image cache file: %1. This will slow down your library reload when "
                                    "Lumetra is restarted.")
                                     .arg(temporary);
        return;
    }
    // The resource root is shared by the users of the machine.
    out.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup |
                       QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther);
    // The first short write ends the chain; flush brings out errors of data still buffered.
    const bool written = out.write(magic.data(), magic.size()) == magic.size() && out.write(checksumBytes(body)) == 2 &&
                         out.write(body) == body.size() && out.flush();
    out.close();
    if (!written) {
        qCritical().noquote() << tr("Could not save image cache file: %1. This will slow down your library reload when "
                                    "Lumetra is restarted.")
                                     .arg(temporary);
        QFile::remove(temporary);
        return;
    }

    // Replacing by a rename, a reader finds the old file or the new one, never none.
    std::error_code error;
    // With an error code the call reports failure instead of throwing, and the former cache file
    // stays in place.
    std::filesystem::rename(temporary.toStdString(), cacheFile_.toStdString(), error);
    if (error) {
        qWarning() << "Could not rename cache file from " << temporary << " to " << cacheFile_;
        QFile::remove(temporary);
    }
}

void LumImageCacheThread::run()
{
    QList<LumImageLibraryData*> entries;
    LumImageLibrary::loadCache(entries, library_->cacheFile_);
    library_->cacheEntries_ = std::move(entries);
    library_->indexCacheEntries();
    // The release store comes last: a thread that reads true with acquire order also sees the
    // entries and their index. It is set after a failed load as well, then with an empty list.
    library_->cacheLoaded_.store(true, std::memory_order_release);
}
