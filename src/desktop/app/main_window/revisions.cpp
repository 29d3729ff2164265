/*
 * Keeps numbered backups of a scene file in its own folder and finds them again by name alone: the
 * scene's file name, a dot and a whole number.
 */
#include "desktop/app/main_window/revisions.h"

#include "libs/utility/files.h"

#include <QDebug>
#include <QDir>

namespace {

void removeBackup(const QString& path)
{
    if (!QFile::remove(path))
        qDebug() << "Failed to remove revision:" << path;
}

} // namespace

QMap<int, QString> LumRevisions::list() const
{
    const QFileInfo scene(sceneFile_);
    const QString prefix = scene.fileName() + '.';
    QMap<int, QString> backups;
    // Oldest first, so if two names give the same number, such as 7 and 07, the newer file wins.
    for (const QFileInfo& entry : scene.dir().entryInfoList(QDir::Files, QDir::Time | QDir::Reversed)) {
        bool numbered = false;
        const int revision = entry.fileName().mid(prefix.size()).toInt(&numbered);
        if (numbered && entry.fileName().startsWith(prefix))
            backups[revision] = entry.absoluteFilePath();
    }
    return backups;
}

bool LumRevisions::keep(int revision) const
{
    return QFile::copy(sceneFile_, pathOf(revision));
}

void LumRevisions::remove(int revision) const
{
    removeBackup(pathOf(revision));
}

void LumRevisions::prune(int depth) const
{
    // Lowest numbers go first: with 3, 4 and 5 and a depth of 2, 3 is removed. A negative depth
    // removes all.
    for (QStringList backups = list().values(); backups.size() > std::max(depth, 0);)
        removeBackup(backups.takeFirst());
}

bool LumRevisions::revertTo(const QString& backup, int revision) const
{
    // The current scene becomes a backup before it is overwritten; if that fails, it is left
    // alone.
    if (!keep(revision))
        return false;
    if (copyFile(backup, sceneFile_, true))
        return true;
    remove(revision);
    return false;
}
