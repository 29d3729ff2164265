#include "desktop/library/library_model.h"

#include <QDebug>
#include <QDir>
#include <QSet>

namespace {

QString joined(const QString& folder, const QString& name)
{
    return QDir::toNativeSeparators(QDir(folder).filePath(name));
}

QString directoryName(const QString& path)
{
    return QFileInfo(path).fileName();
}

/// Lists what a tree copy takes; links to directories are taken only once, so that a cycle ends.
void scan(const QString& path, LumFolderSnapshot& node, QSet<QString>& visited)
{
    node.name = directoryName(path);
    visited.insert(QFileInfo(path).canonicalFilePath());
    const QDir directory(path);
    for (const QFileInfo& entry :
         directory.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        if (entry.isDir()) {
            if (visited.contains(entry.canonicalFilePath()))
                continue;
            scan(entry.absoluteFilePath(), node.subFolders.emplace_back(), visited);
        } else if (entry.isFile()) {
            node.files.append(entry);
        }
    }
}

} // namespace

bool LumLibraryFolder::rename(const QString& newName)
{
    const QFileInfo info(path_);
    const QString parentDirectory = info.absolutePath();
    if (!QDir(parentDirectory).rename(info.fileName(), newName))
        return false;
    replacePath(path_, joined(parentDirectory, newName));
    // A new name may give the folder another place among its siblings.
    if (parent_) {
        LumLibraryFolder* parent = parent_;
        parent->subFolders_.removeOne(this);
        parent->adopt(this);
    }
    return true;
}

void LumLibraryFolder::replacePath(const QString& oldPathGiven, const QString& newPath)
{
    // The caller may pass this folder's own path, which changes below.
    const QString oldPath = oldPathGiven;
    if (path_.startsWith(oldPath))
        path_ = newPath + path_.mid(oldPath.size());
    for (LumAbstractLibraryItem* item : std::as_const(items_))
        item->setPath(joined(path_, QFileInfo(item->path()).fileName()));
    for (LumLibraryFolder* child : std::as_const(subFolders_))
        child->replacePath(oldPath, newPath);
}

bool LumLibraryFolder::moveFolder(LumLibraryFolder* folder)
{
    const QString oldPath = folder->path_;
    const QString newPath = joined(path_, directoryName(oldPath));
    if (!moveOnDisk(folder)) {
        qDebug() << "Could not create folder: " << joined(path_, folder->name());
        return false;
    }
    if (folder->parent_) {
        folder->parent_->subFolders_.removeOne(folder);
        folder->replacePath(oldPath, newPath);
        adopt(folder);
    }
    return true;
}

bool LumLibraryFolder::moveOnDisk(LumLibraryFolder* folder)
{
    const QString target = joined(path_, directoryName(folder->path_));
    if (QDir().rename(folder->path_, target))
        return true;

    qDebug() << "Failed to rename folder " << folder->path_ << " to " << target;
    if (!folder->isWritableTree()) {
        qDebug() << "Failed to move folder because of permissions.";
        return false;
    }
    if (!QDir().mkdir(target)) {
        qDebug() << "Failed to move folder because destination folder is read only.";
        return false;
    }
    QDir().rmdir(target);

    LumFolderSnapshot snapshot;
    scanTree(folder->path_, snapshot);
    if (!copyTree(path_, snapshot)) {
        // The destination did not exist before the test above, so all of it is the partial copy.
        lumRemoveDirectory(target);
        return false;
    }
    return lumRemoveDirectory(folder->path_);
}

bool LumLibraryFolder::isWritableTree() const
{
    if (!QFileInfo(path_).permission(QFile::WriteUser))
        return false;
    for (const LumAbstractLibraryItem* item : items_)
        if (!QFileInfo(item->path()).permission(QFile::WriteUser))
            return false;
    return std::ranges::all_of(subFolders_, &LumLibraryFolder::isWritableTree);
}

void LumLibraryFolder::scanTree(const QString& path, LumFolderSnapshot& node)
{
    QSet<QString> visited;
    scan(path, node, visited);
}

bool LumLibraryFolder::copyTree(const QString& targetParent, const LumFolderSnapshot& node)
{
    const QString made = joined(targetParent, node.name);
    if (!QDir(targetParent).mkdir(node.name)) {
        qDebug() << "Could not create folder: " << made;
        return false;
    }
    bool complete = true;
    for (const QFileInfo& file : node.files) {
        const QString target = joined(made, file.fileName());
        if (!QFile::copy(file.absoluteFilePath(), target)) {
            qDebug() << "Could not copy file " << file.absoluteFilePath() << " to " << target;
            complete = false;
        }
    }
    for (const LumFolderSnapshot& child : node.subFolders)
        complete = copyTree(made, child) && complete;
    return complete;
}
