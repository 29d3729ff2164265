/*
 * Adds files to zip archives and extracts them, through one QuaZip handle that openForReading and
 * openForWriting switch between modes. The zip methods all end in addEntry, which copies one file
 * into one entry. The unzip methods first hold the claimed sizes against expansionRefusal, then
 * have extractCurrentEntry write each entry through a QSaveFile. Both ways share copy, which moves
 * the bytes and reports progress against a total that the calling method worked out beforehand.
 */
#include "libs/utility/zip.h"

#include "libs/utility/files.h"
#include "libs/utility/shell.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStorageInfo>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 blockSize = 65536;

/// Kept free beside what an archive unpacks to: a fixed part and a share of it.
constexpr qint64 spareBytes = qint64(64) << 20;
// A divisor: 20 keeps a twentieth free, which is 5 percent.
constexpr qint64 spareShare = 20;

/// Scenes, textures and materials compress by far less than this; only filler of one byte does better. Below the
/// floor a small archive may unpack to what it likes.
constexpr qint64 absurdGrowth = 100;
constexpr qint64 growthFloorBytes = qint64(256) << 20;

constexpr qint64 megabyte = qint64(1) << 20;
constexpr qsizetype longestComment = 65513;

QString withSlash(const QString& folder)
{
    // An empty folder stays empty, or names at the top of the archive would begin with a slash.
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

bool staysInside(const QString& name)
{
    // Compares whole parts: "a/../b" is refused, "a..b/c" is not.
    return !name.startsWith(u'/') && !name.split(u'/').contains(u"..");
}

/// The free space of the file system that holds `path`, or of the nearest folder above it that exists.
qint64 freeSpaceAt(const QString& path)
{
    QFileInfo place(path);
    // The destination may not exist yet, so this climbs until a folder does. The last test ends
    // the loop where climbing no longer changes the path.
    while (!place.exists() && !place.isRoot() && place.absolutePath() != place.absoluteFilePath())
        place.setFile(place.absolutePath());
    const QStorageInfo storage(place.absoluteFilePath());
    // expansionRefusal takes -1 as unknown and then leaves out the test for space.
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

/// A size as an archive claims it, kept far enough below the largest number that a sum of them cannot overflow.
qint64 claimedBytes(quint64 size)
{
    // Without the cap, a claim beyond the signed range would turn negative and slip under every
    // limit.
    return qint64(std::min<quint64>(size, quint64(std::numeric_limits<qint64>::max() / 4)));
}

qint64 inMegabytes(qint64 bytes)
{
    // Rounds up, so that a single byte shows as 1 MB and not as 0.
    return (bytes + megabyte - 1) / megabyte;
}

bool createFolder(const QString& folder)
{
    const bool created = QDir().mkpath(folder);
    if (!created)
        qWarning() << "Could not create path: " << folder;
    return created;
}

} // namespace

Zip::Zip(const QString& archivePath, bool processEvents, bool excludeUserInput)
    : archive_(std::make_unique<QuaZip>(archivePath)), processEvents_(processEvents),
      excludeUserInput_(excludeUserInput)
{
    archive_->setUtf8Enabled(true);
    archive_->setFileNameCodec("UTF-8");
    archive_->setCommentCodec("UTF-8");
}

Zip::~Zip()
{
    // A failure here reaches only the log. Callers who need the result must call close themselves.
    close();
}

bool Zip::close()
{
    if (!archive_->isOpen())
        return true;
    archive_->close();
    // The directory of a written archive goes out on closing, so errors can still appear at this
    // point.
    if (archive_->getZipError() != ZIP_OK)
        qWarning() << "An error occurred while zipping:" << archive_->getZipError();
    return archive_->getZipError() == ZIP_OK;
}

bool Zip::openForWriting()
{
    // Any open mode but mdUnzip is one for writing. An archive open for reading is closed first
    // and opened again.
    if (archive_->isOpen() && archive_->getMode() != QuaZip::mdUnzip)
        return true;
    close();
    // mdCreate would start an existing file afresh, so that one is opened with mdAdd.
    if (!archive_->open(QFile::exists(archive_->getZipName()) ? QuaZip::mdAdd : QuaZip::mdCreate))
        qWarning() << "Could not open zipfile:" << archive_->getZipError();
    return archive_->isOpen();
}

bool Zip::openForReading()
{
    if (archive_->getMode() == QuaZip::mdUnzip)
        return true;
    close();
    if (!archive_->open(QuaZip::mdUnzip))
        qWarning() << "Could not open zipfile:" << archive_->getZipError();
    return archive_->isOpen();
}

bool Zip::copy(QIODevice& from, QIODevice& to, Progress& progress)
{
    QByteArray block(blockSize, Qt::Uninitialized);
    for (;;) {
        const qint64 size = from.read(block.data(), blockSize);
        // A size of 0 is the end of the input and means success. A negative size is a read error,
        // and a short write leaves the size positive; both give false.
        if (size <= 0 || to.write(block.data(), size) != size)
            return size == 0;

        progress.done += size;
        // The limit of 100 covers a file that grew after its size was taken, and a total of 0.
        const int percent = int(std::min(100.0, float(progress.done) / float(progress.total) * 100.0));
        // Emits only when the whole percentage rises, so small blocks of a large file do not flood
        // the receivers.
        if (percent > progress.reported) {
            emit(this->*progress.signal)(progress.reported = percent);
            if (processEvents_)
                QCoreApplication::processEvents(excludeUserInput_ ? QEventLoop::ExcludeUserInputEvents
                                                                  : QEventLoop::AllEvents);
        }
    }
}

bool Zip::addFolder(const QString& name)
{
    if (!openForWriting())
        return false;
    // Opening comes first, so true means that the archive is ready for writing even when there is
    // no folder to add. folders_ keeps a prefix shared by many files from getting an entry for
    // each of them.
    if (name.isEmpty() || folders_.contains(name))
        return true;

    QuaZipFile entry(archive_.get());
    if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name))) {
        qWarning() << "Could not zip this file:" << name;
        return false;
    }
    folders_.insert(name);
    return true;
}

bool Zip::addEntry(const QString& path, const QString& folderInArchive, Progress& progress)
{
    const QString prefix = withSlash(folderInArchive);
    if (!addFolder(prefix))
        return false;
    // With a slash at the end there is no file name to take, so the whole path is kept: "a/b/"
    // becomes "a/b/" below the prefix, while a folder given as "a/b" becomes "b/".
    if (path.endsWith(u'/'))
        return addFolder(prefix + path);
    const QString name = prefix + QFileInfo(path).fileName();
    if (QFileInfo(path).isDir())
        return addFolder(name + u'/');

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Could not open file for reading:" << path;
        return false;
    }

    // The entry holds the contents, so it must not be marked as a link when the path is one.
    QuaZipFile entry(archive_.get());
    if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name, QFileInfo(path).canonicalFilePath()))) {
        qWarning() << "Could not zip this file:" << path;
        return false;
    }
    const bool copied = copy(file, entry, progress);
    // Closing completes the entry and can itself fail, so the error is read after it.
    entry.close();
    if (copied && entry.getZipError() == ZIP_OK)
        return true;
    qWarning() << "An error occurred while zipping:" << entry.getZipError();
    return false;
}

bool Zip::zipFile(const QString& path, const QString& folderInArchive)
{
    return zipFiles({path}, folderInArchive);
}

bool Zip::zipFiles(const QStringList& paths, const QString& folderInArchive)
{
    Progress progress{&Zip::zipProgress, 0};
    // Summed before the first file, so that the percentage runs once over all of them.
    for (const QString& path : paths)
        progress.total += QFileInfo(path).size();

    bool allAdded = true;
    // The operator does not short-circuit, so the files after a failed one are still tried.
    for (const QString& path : paths)
        allAdded &= addEntry(path, folderInArchive, progress);
    return allAdded;
}

bool Zip::zipDirectory(const QString& folder, bool recursive, const QString& folderInArchive)
{
    const QDir directory(folder);
    if (!directory.exists()) {
        qWarning() << "Directory does not exist:" << folder;
        return false;
    }
    // The folder's own name is kept: "/data/rocks" into "assets" gives "assets/rocks/".
    const QString entryFolder = withSlash(folderInArchive) + directory.dirName() + u'/';
    const auto add = [&](const QFileInfo& entry) {
        // Links to folders are not followed, so a link to a parent cannot cause endless recursion.
        // Such links, and subfolders when not recursive, become empty folders in addEntry. Each
        // file is a zipFile call of its own, so zipProgress starts over with each.
        return recursive && entry.isDir() && !entry.isSymLink() ? zipDirectory(entry.filePath(), true, entryFolder)
                                                                : zipFile(entry.filePath(), entryFolder);
    };
    // Stops at the first entry that fails, unlike zipFiles.
    return addFolder(entryFolder) &&
           std::ranges::all_of(directory.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot), add);
}

// True means go on with `path`, which is replaced when the user chose another. Without a GUI it
// stays as it was, and the existing file is overwritten.
bool Zip::askForNewDestination(QString& path)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qWarning("This isn't a GUI application so can't do user interaction! Overwrites file.");
        return true;
    }
    const QString chosen = LumShell::saveFile(QApplication::activeWindow(),
                                              tr("File exists. Choose new destination for extraction."), path);
    if (chosen.isEmpty()) {
        qCritical() << "User canceled. Skipping file:" << path;
        return false;
    }
    path = chosen;
    return true;
}

bool Zip::passesThroughLink(const QString& destination, const QString& name)
{
    QString path = destination;
    // Tests each step on the way: for "a/b" below "/out" these are "/out/a" and "/out/a/b". The
    // destination itself may be a link.
    for (const QString& part : name.split(u'/', Qt::SkipEmptyParts)) {
        path += u'/' + part;
        if (QFileInfo(path).isSymLink())
            return true;
    }
    return false;
}

/// `name` is the path below the destination. An entry that the user skips is no failure.
bool Zip::extractCurrentEntry(const QString& name, const QString& destination, bool overwrite, Progress& progress)
{
    // Must come before createFolder, which would already create folders in the wrong place.
    if (!staysInside(name) || passesThroughLink(destination, name)) {
        qWarning() << "Could not unzip to:" << name;
        return false;
    }
    QString path = destination + u'/' + name;
    if (name.endsWith(u'/'))
        return createFolder(path);
    // An archive may hold a file without an entry for its folder.
    if (!createFolder(QFileInfo(path).absolutePath()))
        return false;
    if (!overwrite && QFile::exists(path) && !askForNewDestination(path))
        return true;

    QuaZipFile entry(archive_.get());
    // Writes to a temporary file that replaces the target only on commit. Leaving early drops it,
    // and a file already at the path stays untouched.
    QSaveFile file(path);
    bool read = entry.open(QIODevice::ReadOnly);
    if (read && file.open(QIODevice::WriteOnly)) {
        // copy does not say which side failed. An error on the file means that the archive was
        // readable, so `read` stays true and the warning below names the destination.
        read = copy(entry, file, progress) || file.error() != QFile::NoError;

        // Closing compares the checksum.
        entry.close();
        // A wrong checksum shows only now, so the commit must wait for it.
        read = read && entry.getZipError() == UNZ_OK;
        if (read && commitWhole(file))
            return true;
    }
    if (read)
        qWarning() << "Could not unzip to:" << path;
    else
        qWarning() << "Could not read from zip:" << name;
    return false;
}

QString Zip::expansionRefusal(const QString& archive, qint64 archiveBytes, qint64 expansion, qint64 freeBytes,
                              const QString& destination)
{
    // The division drops the remainder: a 3 MB archive is refused at 300 MB, where the ratio is
    // 100, but not at 299 MB. A 2 MB archive may claim 250 MB, since that is below the floor. An
    // archive size of 0 counts as 1 to avoid dividing by zero.
    if (expansion > growthFloorBytes && expansion / std::max<qint64>(archiveBytes, 1) >= absurdGrowth)
        return tr("The package %1 is refused: its %2 MB would unpack to %3 MB, which only a damaged or hostile "
                  "package claims.")
            .arg(archive)
            .arg(inMegabytes(archiveBytes))
            .arg(inMegabytes(expansion));
    // 1000 MB of contents need 1000 + 64 + 50 = 1114 MB free.
    if (freeBytes >= 0 && expansion + spareBytes + expansion / spareShare > freeBytes)
        return tr("The package %1 is refused: it would unpack to %2 MB, and %3 has only %4 MB free.")
            .arg(archive)
            .arg(inMegabytes(expansion))
            .arg(destination)
            .arg(freeBytes / megabyte);
    return {};
}

QString Zip::expansionRefusal(const QString& destination, const QStringList& names)
{
    qint64 expansion = 0;
    for (const ZipEntryInfo& entry : fileList())
        if (names.isEmpty() || names.contains(entry.name))
            expansion += claimedBytes(entry.uncompressedSize);
    const QString archive = archive_->getZipName();
    return expansionRefusal(QFileInfo(archive).fileName(), QFileInfo(archive).size(), expansion,
                            freeSpaceAt(destination), destination);
}

bool Zip::unzipAll(const QString& destination, bool overwrite, const QString& excludePattern)
{
    if (!openForReading())
        return false;
    const QRegularExpression pattern(excludePattern);
    // An empty pattern would match every name, so it is taken as excluding nothing.
    const auto isExcluded = [&](const QString& name) { return !excludePattern.isEmpty() && name.contains(pattern); };

    Progress progress{&Zip::unzipProgress, 0};
    QStringList included;
    for (const ZipEntryInfo& entry : fileList())
        if (!isExcluded(entry.name) && staysInside(entry.name)) {
            progress.total += qint64(entry.uncompressedSize);
            included.append(entry.name);
        }
    // An empty list means all entries to expansionRefusal, so it must not be passed on when
    // nothing is included.
    if (const QString refused = included.isEmpty() ? QString() : expansionRefusal(destination, included);
        !refused.isEmpty()) {
        qWarning().noquote() << refused;
        return false;
    }

    bool allExtracted = true;
    for (bool more = archive_->goToFirstFile(); more; more = archive_->goToNextFile()) {
        if (const QString name = archive_->getCurrentFileName(); isExcluded(name))
            qDebug() << "Exclude" << name;
        else
            allExtracted &= extractCurrentEntry(name, destination, overwrite, progress);
    }
    // goToNextFile gives false at the end and on an error alike; only the zip error tells them
    // apart.
    return allExtracted && archive_->getZipError() == UNZ_OK;
}

bool Zip::unzipFile(const QString& entryName, const QString& destination, bool overwrite, bool flatten)
{
    if (!openForReading())
        return false;
    QuaZipFileInfo64 entry;
    // Also makes this the current entry, which is the one that extractCurrentEntry reads.
    if (!archive_->setCurrentFile(entryName, QuaZip::csSensitive) || !archive_->getCurrentFileInfo(&entry)) {
        qWarning() << "Did not find file in archive:" << entryName;
        return false;
    }
    const QString archive = archive_->getZipName();
    if (const QString refused =
            expansionRefusal(QFileInfo(archive).fileName(), QFileInfo(archive).size(),
                             claimedBytes(entry.uncompressedSize), freeSpaceAt(destination), destination);
        !refused.isEmpty()) {
        qWarning().noquote() << refused;
        return false;
    }
    Progress progress{&Zip::unzipProgress, qint64(entry.uncompressedSize)};
    // Flattening changes only the name written to; the contents still come from the current entry.
    return extractCurrentEntry(flatten ? fileNameOf(entryName, true) : entryName, destination, overwrite, progress);
}

QList<ZipEntryInfo> Zip::fileList()
{
    QList<ZipEntryInfo> entries;
    // An archive that does not open gives an empty list, just as one without entries does. One
    // open for writing is closed first, which completes it.
    if (openForReading())
        for (const QuaZipFileInfo64& entry : archive_->getFileInfoList64())
            entries.append(
                {entry.name, entry.comment, entry.dateTime, entry.crc, entry.compressedSize, entry.uncompressedSize});
    return entries;
}

bool Zip::setComment(const QString& text)
{
    // Counts bytes of UTF-8 and not characters: 40,000 letters of two bytes each are too long.
    if (text.toUtf8().size() > longestComment) {
        qCritical("Can't store more than 65513 bytes as meta data!");
        return false;
    }
    if (!openForWriting()) {
        qCritical("Could not prepare file for compression.");
        return false;
    }
    // Reaches the file only when the archive is closed.
    archive_->setComment(text);
    return true;
}

QString Zip::comment()
{
    // An empty text can also mean that the archive has no comment.
    if (openForReading())
        return archive_->getComment();
    qCritical("Could not prepare file for decompression.");
    return {};
}
