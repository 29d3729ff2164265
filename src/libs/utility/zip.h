#pragma once

#include <QDateTime>
#include <QObject>
#include <QSet>

#include <memory>

class QuaZip;

struct ZipEntryInfo {
    QString name;
    QString comment;
    QDateTime dateTime;
    quint32 crc = 0;
    quint64 compressedSize = 0;
    quint64 uncompressedSize = 0;
};

/// A zip archive. Writing adds to an archive that exists: to replace one, delete it first. Every failure gives a
/// warning and false. One operation at a time, which matters when events are processed between blocks.
class Zip : public QObject {
    Q_OBJECT

public:
    explicit Zip(const QString& archivePath, bool processEvents = false, bool excludeUserInput = false);
    ~Zip() override;

    /// What was added is complete only when this has returned true.
    bool close();

    bool zipFile(const QString& path, const QString& folderInArchive = {});

    /// Tries all files. A folder among them becomes an empty folder.
    bool zipFiles(const QStringList& paths, const QString& folderInArchive = {});
    bool zipDirectory(const QString& folder, bool recursive, const QString& folderInArchive = {});

    /// Tries all entries that the regular expression does not match, and leaves no partial file. Without `overwrite`
    /// the user is asked where an entry should go whose file exists. Nothing is written outside the destination.
    bool unzipAll(const QString& destination, bool overwrite, const QString& excludePattern = {});
    bool unzipFile(const QString& entryName, const QString& destination, bool overwrite, bool flatten);

    /// Whether `name` below `destination` meets a symbolic link on its way or is one: what is written there, or
    /// removed, would be wherever the link points. Entries that do are never extracted.
    static bool passesThroughLink(const QString& destination, const QString& name);

    /// Why the entries named (all when none are) are not to be unpacked below `destination`: they would not fit in
    /// the free space there with a margin, or they would grow the archive beyond what real contents do. Empty when
    /// they may be. Goes by the sizes that the archive claims, which extraction never exceeds.
    QString expansionRefusal(const QString& destination, const QStringList& names = {});
    /// The rule itself, for an archive of `archiveBytes` that unpacks to `expansion` where `freeBytes` are free.
    static QString expansionRefusal(const QString& archive, qint64 archiveBytes, qint64 expansion, qint64 freeBytes,
                                    const QString& destination);

    QList<ZipEntryInfo> fileList();
    bool setComment(const QString& text);
    QString comment();

signals:
    /// In per cent.
    void zipProgress(int progress);
    void unzipProgress(int progress);

private:
    struct Progress {
        void (Zip::*signal)(int);
        qint64 total;
        qint64 done = 0;
        int reported = 0;
    };

    bool openForWriting();
    bool openForReading();
    bool addFolder(const QString& name);
    bool addEntry(const QString& path, const QString& folderInArchive, Progress& progress);
    bool extractCurrentEntry(const QString& name, const QString& destination, bool overwrite, Progress& progress);
    bool copy(QIODevice& from, QIODevice& to, Progress& progress);
    static bool askForNewDestination(QString& path);

    const std::unique_ptr<QuaZip> archive_;
    const bool processEvents_;
    const bool excludeUserInput_;
    QSet<QString> folders_;
};
