#include "desktop/app/config/starter_content.h"

#include "libs/utility/files.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

#include <optional>

namespace {

/// Relative paths with the digests of the files as they were shipped.
using Record = QMap<QString, QByteArray>;

QByteArray digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

/// One line a file: the digest, a tab and the relative path.
std::optional<Record> readRecord(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Record record;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (const qsizetype tab = line.indexOf('\t'); tab > 0)
            record.insert(QString::fromUtf8(line.mid(tab + 1)), line.left(tab));
    return record;
}

bool writeRecord(const QString& path, const Record& record)
{
    QByteArray text;
    for (auto [file, shipped] : record.asKeyValueRange())
        text += shipped + '\t' + file.toUtf8() + '\n';
    return writeWholeFile(path, text);
}

} // namespace

QStringList lumBringStarterContent(const QString& shipped, const QString& root, bool firstStart)
{
    if (!QFileInfo(shipped).isDir() || !QFileInfo(root).isDir())
        return {};
    const QString recordPath = QDir(root).filePath(lumStarterContentRecord);
    const std::optional<Record> found = readRecord(recordPath);
    const bool earlierRoot = !found && !firstStart;
    Record record = found.value_or(Record());

    QStringList written;
    const QDir from(shipped);
    for (QDirIterator files(shipped, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString source = files.next(), file = from.relativeFilePath(source);
        const QString target = QDir(root).filePath(file);
        const QByteArray now = digest(source);
        const bool isThere = QFileInfo::exists(target);
        const QByteArray there = isThere ? digest(target) : QByteArray();
        if (there == now) {
            record.insert(file, now);
            continue;
        }
        const auto known = record.constFind(file);
        const bool asShipped = known != record.cend() && isThere && there == *known;
        const bool isNew = known == record.cend() && !isThere && !earlierRoot;
        if ((asShipped || isNew) && QDir().mkpath(QFileInfo(target).absolutePath()) && copyFile(source, target, true)) {
            record.insert(file, now);
            written.append(file);
        }
    }
    if (record != found.value_or(Record()) && !writeRecord(recordPath, record))
        qWarning() << "Could not write" << recordPath;
    written.sort();
    return written;
}
