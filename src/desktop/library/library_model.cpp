/*
 * Keeps a library as a tree of folder nodes that own their items and sub-folders, and brings that
 * tree in line with the disk. Constructors link a new node into its parent at once;
 * `lumAddNewEntries()` walks the directories for what is new, while `pruneMissingFolders()` and
 * `dropMissingItems()` take out what has gone, announcing it by signal before deleting it. The
 * folders' own methods take no lock. `treeLock` is taken by the library's methods, and it is
 * recursive because some of them call others that take it too.
 */
#include "desktop/library/library_model.h"

#include "libs/utility/files.h"

#include <QDir>
#include <QSet>

#include <algorithm>

LumAbstractLibraryItem::LumAbstractLibraryItem(const QString& path, LumLibraryFolder* folder)
    : path_(QDir::toNativeSeparators(path)), folder_(folder)
{
    // The folder lists the item before the derived class is constructed, so its virtual methods
    // must not be called through the list yet.
    if (folder)
        folder->items_.append(this);
}

QString LumAbstractLibraryItem::fileName() const
{
    return fileNameOf(path_, true);
}

void LumAbstractLibraryItem::setFolder(LumLibraryFolder* folder)
{
    // Only the node moves. The stored path and the file on disk stay as they are, and a null
    // folder leaves the item without an owner.
    if (folder_)
        folder_->items_.removeOne(this);
    folder_ = folder;
    if (folder)
        folder->items_.append(this);
}

LumLibraryFolder::LumLibraryFolder(const QString& path, LumLibraryFolder* parent)
    : readOnly(parent && parent->readOnly), parent_(parent), path_(QDir::toNativeSeparators(path))
{
    // `adopt()` sorts by name, which comes from `path_`, so the path has to be set by now.
    if (parent)
        parent->adopt(this);
}

LumLibraryFolder::LumLibraryFolder(const QString& path, bool readOnly)
    : readOnly(readOnly), path_(QDir::toNativeSeparators(path))
{
}

LumLibraryFolder::~LumLibraryFolder()
{
    // A folder does not unlink itself from its parent here. Whoever deletes a sub-folder must
    // detach it first, or the parent keeps a dangling pointer.
    qDeleteAll(subFolders_);
    for (LumAbstractLibraryItem* item : std::as_const(items_)) {
        item->folder_ = nullptr;
        delete item;
    }
}

QString LumLibraryFolder::name() const
{
    return QFileInfo(path_).baseName();
}

QString LumLibraryFolder::relativePath() const
{
    if (!parent_)
        return {};
    // The recursion ends at the root, whose empty result becomes "." here. Metal below it gives
    // "./Metal", which is then the directory that Chrome is appended to.
    const QString above = parent_->relativePath();
    return QDir(above.isEmpty() ? "." : above).filePath(name());
}

LumLibraryFolder* LumLibraryFolder::subFolder(const QString& name)
{
    const QString full = QDir::toNativeSeparators(path_ + QDir::separator() + name);
    for (LumLibraryFolder* child : std::as_const(subFolders_))
        if (child->path_ == full)
            return child;
    // The constructor links the new node into this folder, which owns it from then on; a second
    // call with the same name finds it in the loop above.
    return new LumLibraryFolder(full, this);
}

LumLibraryFolder* LumLibraryFolder::findSubFolder(const QString& name, bool recursive)
{
    // The search goes depth first, so a match below an earlier child wins over a later sibling.
    for (LumLibraryFolder* child : std::as_const(subFolders_)) {
        if (QDir(child->path_).dirName() == name || child->path_ == name)
            return child;
        if (recursive)
            if (LumLibraryFolder* found = child->findSubFolder(name, true))
                return found;
    }
    return nullptr;
}

LumAbstractLibraryItem* LumLibraryFolder::findItem(const QString& path) const
{
    // Paths are compared as text, so `path` must use native separators, as the item's constructor
    // does.
    for (LumAbstractLibraryItem* item : items_)
        if (item->path() == path)
            return item;
    return nullptr;
}

bool LumLibraryFolder::containsItem(const LumAbstractLibraryItem* item) const
{
    return items_.contains(item) || std::ranges::any_of(subFolders_, [item](const LumLibraryFolder* child) {
               return child->containsItem(item);
           });
}

bool LumLibraryFolder::contains(const LumLibraryFolder* folder) const
{
    return folder == this || std::ranges::any_of(subFolders_, [folder](const LumLibraryFolder* child) {
               return child->contains(folder);
           });
}

void LumLibraryFolder::removeItem(LumAbstractLibraryItem* item)
{
    // An item that this folder does not hold itself is left alone, even when a sub-folder holds
    // it.
    if (items_.removeOne(item)) {
        item->folder_ = nullptr;
        delete item;
    }
}

void LumLibraryFolder::detach(LumLibraryFolder* folder)
{
    // After this the caller is responsible for the folder, since the parent no longer deletes it.
    if (subFolders_.removeOne(folder))
        folder->parent_ = nullptr;
}

bool LumLibraryFolder::listsBefore(const LumLibraryFolder* a, const LumLibraryFolder* b)
{
    // "Gold.1" and "Gold.2" both have the name "Gold", so the whole directory names decide between
    // them.
    if (const int byName = QString::compare(a->name(), b->name(), Qt::CaseInsensitive); byName != 0)
        return byName < 0;
    return QDir(a->path_).dirName() < QDir(b->path_).dirName();
}

void LumLibraryFolder::adopt(LumLibraryFolder* folder)
{
    // `upper_bound` relies on the list being in order already. Changing a child's name while it is
    // listed would break that.
    subFolders_.insert(std::ranges::upper_bound(subFolders_, folder, &LumLibraryFolder::listsBefore), folder);
    folder->parent_ = this;
}

LumAbstractLibrary::LumAbstractLibrary(const QList<LumLibraryFolder*>& roots) : rootFolders_(roots)
{
    // Queued signals copy their arguments through the meta-type system, which must know these
    // types. The first two names stand for the same list type.
    qRegisterMetaType<LumLibraryItemList>("QList<LumAbstractLibraryItem*>");
    qRegisterMetaType<LumLibraryItemList>("ABSTRACTIONITEM_LIST");
    qRegisterMetaType<LumLibraryFolder*>("LumLibraryFolder*");
}

LumAbstractLibrary::~LumAbstractLibrary()
{
    qDeleteAll(rootFolders_);
}

void LumAbstractLibrary::renderThumbnails(LumLibraryItemList&, bool, bool) {}

void LumAbstractLibrary::reloadItems(LumLibraryItemList&) {}

namespace {

void collect(LumLibraryFolder* folder, LumLibraryItemList& result)
{
    result += folder->items();
    for (LumLibraryFolder* child : folder->subFolders())
        collect(child, result);
}

void collectPaths(const QString& path, QStringList& result, QSet<QString>& visited)
{
    // The canonical path has its links resolved and is empty when nothing exists there. A
    // directory reached twice, by a link or from two roots, is therefore listed once, and a link
    // to a folder above ends the recursion.
    const QString identity = QFileInfo(path).canonicalFilePath();
    if (identity.isEmpty() || visited.contains(identity))
        return;
    visited.insert(identity);
    result.append(path);
    const QDir directory(path);
    for (const QFileInfo& entry : directory.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted))
        collectPaths(entry.absoluteFilePath(), result, visited);
}

} // namespace

LumLibraryItemList LumAbstractLibrary::items(LumLibraryFolder* folder) const
{
    // The lock covers the walk only. The returned list holds bare pointers, valid as long as
    // nobody deletes the items.
    const QMutexLocker lock(&treeLock);
    LumLibraryItemList result;
    if (folder)
        collect(folder, result);
    else
        for (LumLibraryFolder* root : rootFolders_)
            collect(root, result);
    return result;
}

LumLibraryItemList LumAbstractLibrary::itemsWithIds(QStringList ids) const
{
    LumLibraryItemList named;
    for (LumAbstractLibraryItem* item : items()) {
        if (ids.isEmpty())
            break;
        // Each match uses up one mention of the id, so the loop can stop once the list is empty.
        // Two items that share an id given once yield only the first.
        if (ids.removeOne(item->dragId()))
            named.append(item);
    }
    return named;
}

QStringList LumAbstractLibrary::folderPaths(const QString& path) const
{
    QStringList result;
    QSet<QString> visited;
    if (!path.isEmpty())
        collectPaths(path, result, visited);
    else
        for (const LumLibraryFolder* root : rootFolders_)
            collectPaths(root->path(), result, visited);
    return result;
}

bool LumAbstractLibrary::removeFolder(LumLibraryFolder* folder)
{
    const QMutexLocker lock(&treeLock);
    LumLibraryItemList below;
    collect(folder, below);
    emit removeImages(below);
    // A parent that is not in the tree counts as none, and the folder is then looked for among the
    // roots. Either way it is unlinked, not deleted.
    if (LumLibraryFolder* parent = folder->parentFolder(); parent && holdsFolder(parent)) {
        parent->detach(folder);
        return true;
    }
    return rootFolders_.removeOne(folder);
}

void LumAbstractLibrary::pruneMissingFolders(QList<LumLibraryFolder*>& folders)
{
    const QMutexLocker lock(&treeLock);
    // The index advances only past a folder that is kept, because a removal moves the next one
    // into its place.
    for (int i = 0; i < folders.size();) {
        LumLibraryFolder* folder = folders[i];
        if (QFileInfo(folder->path()).isDir()) {
            // The recursion shortens this copy, while `detach()` takes the same folder out of the
            // parent's real list.
            QList<LumLibraryFolder*> children = folder->subFolders();
            pruneMissingFolders(children);
            ++i;
            continue;
        }
        LumLibraryItemList below;
        collect(folder, below);
        if (!below.isEmpty())
            emit removeImages(below);
        emit folderDeleted(folder);
        folders.removeAt(i);
        if (LumLibraryFolder* parent = folder->parentFolder())
            parent->detach(folder);
        delete folder;
    }
}

bool LumAbstractLibrary::holdsFolder(const LumLibraryFolder* folder) const
{
    const QMutexLocker lock(&treeLock);
    // The pointer is compared and not followed, so it may belong to a folder that has been
    // deleted.
    return std::ranges::any_of(rootFolders_, [folder](const LumLibraryFolder* root) { return root->contains(folder); });
}

void LumAbstractLibrary::dropMissingItems()
{
    const QMutexLocker lock(&treeLock);
    // `items()` returns a list of its own, so removing items from their folders does not disturb
    // this loop.
    for (LumAbstractLibraryItem* item : items())
        if (!QFileInfo::exists(item->path())) {
            emit removeImages({item});
            item->folder()->removeItem(item);
        }
}

bool lumRemoveDirectory(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QFile::remove(path);
    QDir directory(path);
    bool removed = true;
    // `QDir::System` brings in links whose targets are gone, which would otherwise be left behind
    // and keep the directory from being removed.
    for (const QFileInfo& entry :
         directory.entryInfoList(QDir::Dirs | QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        // The call stands before `&& removed`, so that one failure does not stop the remaining
        // entries from being tried.
        if (entry.isDir() && !entry.isSymLink())
            removed = lumRemoveDirectory(entry.absoluteFilePath()) && removed;
        else
            removed = QFile::remove(entry.absoluteFilePath()) && removed;
    }
    // `rmdir()` takes only an empty directory, so an entry that stayed behind makes it fail as
    // well.
    return QDir().rmdir(path) && removed;
}

QString lumPlainFileName(const QString& name)
{
    QString plain = name;
    // The characters are dropped, not replaced: "Gold: 50/50?" becomes "Gold 5050". Different
    // names can thus become equal, and one made up of such characters becomes empty.
    plain.remove(QRegularExpression(R"([\\/:*?"<>|])"));
    return plain;
}

bool lumIsLinkBack(const QFileInfo& entry, const LumLibraryFolder* folder)
{
    if (!entry.isSymLink())
        return false;
    const QString target = entry.canonicalFilePath();
    // Both sides are resolved, so a link is recognised even when the folder above was itself
    // reached through a link.
    for (const LumLibraryFolder* above = folder; above; above = above->parentFolder())
        if (QFileInfo(above->path()).canonicalFilePath() == target)
            return true;
    return false;
}

int lumAddNewEntries(
    LumLibraryFolder* folder,
    const std::function<bool(const QFileInfo& file, const QString& path, LumLibraryFolder* folder)>& add)
{
    int made = 0;
    const QDir directory(folder->path());
    for (const QFileInfo& entry :
         directory.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        // Nodes keep their paths in native separators and the lookups below compare text; another
        // form would add known entries a second time.
        const QString path = QDir::toNativeSeparators(entry.absoluteFilePath());
        if (entry.isDir()) {
            LumLibraryFolder* child = folder->findSubFolder(path, false);
            if (!child) {
                // This has to come before the node is made, or the walk would go down through the
                // link and add level after level.
                if (lumIsLinkBack(entry, folder))
                    continue;
                child = new LumLibraryFolder(path, folder);
            }
            made += lumAddNewEntries(child, add);
        } else if (entry.isFile() && !folder->findItem(path) && add(entry, path, folder)) {
            ++made;
        }
    }
    return made;
}
