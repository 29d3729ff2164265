/*
 * Writes, copies and removes files and folders, and takes file names apart. Single files are
 * written through a `QSaveFile`, which collects the data beside the target and replaces it only on
 * commit, so a failure on the way leaves the earlier file in place. Copying a folder goes through
 * plain file copies instead and reports no failures.
 */
#include "libs/utility/files.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QImage>
#include <QSaveFile>

bool commitWhole(QSaveFile& file)
{
    // Without a successful flush the file is discarded when it goes, and the earlier one stays.
    return file.flush() && file.commit();
}

bool writeWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && commitWhole(file);
}

bool saveImageWhole(const QImage& image, const QString& path, const char* format, int quality)
{
    // The array must outlive the encoding below, which reads the suffix through a bare pointer.
    const QByteArray suffix = QFileInfo(path).suffix().toLatin1();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The image is encoded in memory first, so an unknown format fails before the target is
    // touched.
    return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, format ? format : suffix.constData(), quality) &&
           writeWholeFile(path, bytes);
}

namespace {

bool copyContents(QFile& source, const QString& destination)
{
    constexpr qint64 blockSize = 1 << 20;
    QSaveFile copy(destination);
    if (!copy.open(QIODevice::WriteOnly))
        return false;
    while (!source.atEnd()) {
        const QByteArray block = source.read(blockSize);
        // An empty block before the end of the source is a read error, not the end.
        if (block.isEmpty() || copy.write(block) != block.size())
            return false;
    }
    // The owner's write permission is added so that a copy of a read-only file can be changed
    // later.
    return copy.setPermissions(source.permissions() | QFile::WriteOwner) && commitWhole(copy);
}

} // namespace

void removeDirectoryRecursively(const QString& folder)
{
    const QDir directory(folder);
    if (folder.isEmpty() || !directory.exists())
        return;
    for (const QFileInfo& entry : directory.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        // A link to a folder also counts as a folder, and following it would empty a place outside
        // this one.
        if (entry.isDir() && !entry.isSymLink())
            removeDirectoryRecursively(entry.absoluteFilePath());
        else
            QFile::remove(entry.absoluteFilePath());
    }
    QDir().rmdir(directory.absolutePath());
}

void copyDirectory(const QString& source, const QString& destination)
{
    const QDir directory(source);
    if (!directory.exists())
        return;
    // Listed before the destination is made, so a new folder inside the source is not among them.
    // If `a` is copied to `a/b/c` and `b` exists, `b` is skipped below; the added slashes keep a
    // folder `a/b` from matching `a/bc`.
    const QStringList folders = directory.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    QDir().mkdir(destination);
    for (const QString& name : directory.entryList(QDir::Files))
        QFile::copy(directory.filePath(name), destination + u'/' + name);

    // A destination inside the source must not be copied into itself.
    for (const QString& name : folders)
        if (!QDir(destination)
                 .canonicalPath()
                 .append(u'/')
                 .startsWith(QDir(source + u'/' + name).canonicalPath() + u'/'))
            copyDirectory(directory.filePath(name), destination + u'/' + name);
}

bool copyFile(const QString& source, const QString& destination, bool replace)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        qWarning() << "Source file not readable:" << source;
        return false;
    }
    const QFileInfo target(destination);
    // Replacing a file with itself is already done. Two paths can name one file through links,
    // hence the canonical form.
    if (replace && target.canonicalFilePath() == QFileInfo(source).canonicalFilePath())
        return true;
    if ((replace || !target.exists()) && copyContents(input, destination))
        return true;
    qWarning() << "Could not copy" << source << "to" << destination;
    return false;
}

QString fileNameOf(const QString& path, bool withSuffix)
{
    const QFileInfo file(QString(path).replace(u'\\', u'/'));
    // For `b.tar.gz` this gives the whole name with the suffix and `b` without it.
    return withSuffix && !file.completeSuffix().isEmpty() ? file.fileName() : file.baseName();
}

QString fileSuffix(const QString& path, bool complete)
{
    // For `b.tar.gz` the complete suffix is `tar.gz`, and the short one is `gz`.
    return complete ? QFileInfo(path).completeSuffix() : QFileInfo(path).suffix();
}
