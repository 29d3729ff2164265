#pragma once

#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QStringList>

#include <atomic>
#include <functional>

class LumLibraryFolder;
class QWidget;

/// One file of a library. Its folder owns it.
class LumAbstractLibraryItem : public QObject {
    Q_OBJECT

public:
    /// With a folder, the item joins its items.
    LumAbstractLibraryItem(const QString& path, LumLibraryFolder* folder);

    virtual QPixmap pixmap() = 0;
    virtual QPixmap toneMappedPixmap(float gamma, float exposure) = 0;
    virtual QString toolTip() = 0;
    virtual QString name() = 0;

    /// What drag data and the lists of `moveItems` name the item by.
    virtual QString dragId() = 0;

    QString path() const { return path_; }
    /// The file name with its complete suffix.
    QString fileName() const;
    void setPath(const QString& path) { path_ = path; }

    LumLibraryFolder* folder() const { return folder_; }
    /// Moves the item from its folder into another.
    void setFolder(LumLibraryFolder* folder);

    bool loaded = false;

private:
    friend class LumLibraryFolder;
    QString path_;
    LumLibraryFolder* folder_ = nullptr;
};

/// A copy of a directory tree, made before it is copied elsewhere.
struct LumFolderSnapshot {
    QString name;
    QList<QFileInfo> files;
    QList<LumFolderSnapshot> subFolders;
};

/// A directory of a library, with the items of its files and its sub-folders, both owned. The sub-folders are kept
/// in the order in which every view of the library lists them: by name (`listsBefore`), whatever the order in which
/// the directory listing, an added folder or a move brought them.
class LumLibraryFolder : public QObject {
    Q_OBJECT

public:
    /// A sub-folder, which joins its parent in its place by name and takes its read-only flag.
    LumLibraryFolder(const QString& path, LumLibraryFolder* parent);
    /// A root.
    LumLibraryFolder(const QString& path, bool readOnly);
    ~LumLibraryFolder() override;

    QString path() const { return path_; }
    QList<LumAbstractLibraryItem*>& items() { return items_; }
    const QList<LumLibraryFolder*>& subFolders() const { return subFolders_; }
    LumLibraryFolder* parentFolder() const { return parent_; }

    /// The base name of the directory: the text before its first dot.
    QString name() const;
    /// Empty for a root; "./Metal/Chrome" for Chrome in Metal.
    QString relativePath() const;

    /// The child of that name, made as a node (not on disk) when there is none.
    LumLibraryFolder* subFolder(const QString& name);
    /// A child whose directory name or whole path is `name`.
    LumLibraryFolder* findSubFolder(const QString& name, bool recursive);
    LumAbstractLibraryItem* findItem(const QString& path) const;
    bool containsItem(const LumAbstractLibraryItem* item) const;
    /// This folder, or one below it.
    bool contains(const LumLibraryFolder* folder) const;
    /// Deletes the item; the file stays.
    void removeItem(LumAbstractLibraryItem* item);
    /// Takes a sub-folder out of this folder without deleting it.
    void detach(LumLibraryFolder* folder);

    /// The order of sub-folders: by name without regard to case, then by their whole directory names.
    static bool listsBefore(const LumLibraryFolder* a, const LumLibraryFolder* b);

    // On disk
    bool rename(const QString& newName);
    void replacePath(const QString& oldPath, const QString& newPath);
    /// Moves a folder, its directory and its node, into this one.
    bool moveFolder(LumLibraryFolder* folder);
    /// Moves a folder's directory into this one's: by a rename, or else by a checked copy and a removal.
    bool moveOnDisk(LumLibraryFolder* folder);
    bool isWritableTree() const;
    static void scanTree(const QString& path, LumFolderSnapshot& node);
    static bool copyTree(const QString& targetParent, const LumFolderSnapshot& node);

    bool readOnly = false;

private:
    friend class LumAbstractLibraryItem;
    /// Puts a sub-folder into `subFolders_` at its place by name.
    void adopt(LumLibraryFolder* folder);

    LumLibraryFolder* parent_ = nullptr;
    QString path_;
    QList<LumAbstractLibraryItem*> items_;
    QList<LumLibraryFolder*> subFolders_;
};

using LumLibraryItemList = QList<LumAbstractLibraryItem*>;

/// A library: a tree of folders on disk with an item for each file. The tree is changed by the library's update
/// thread while the GUI thread waits in a modal dialog, and otherwise on the GUI thread; `treeLock` guards it against
/// readers on other threads. Signals reach the GUI thread queued.
class LumAbstractLibrary : public QObject {
    Q_OBJECT

public:
    /// The library owns its roots, and with them the whole tree.
    explicit LumAbstractLibrary(const QList<LumLibraryFolder*>& roots);
    ~LumAbstractLibrary() override;

    virtual void update() = 0;
    virtual bool isLoaded() { return loaded; }
    /// Takes a folder out of the tree after its directory was deleted, and announces all items below it.
    virtual bool removeFolder(LumLibraryFolder* folder);
    virtual void updateFolder(LumLibraryFolder* folder) = 0;
    virtual void renderThumbnails(LumLibraryItemList& items, bool force, bool highQuality);
    virtual void reloadItems(LumLibraryItemList& items);
    virtual void moveItems(LumLibraryFolder* target, QStringList ids) = 0;
    virtual bool renameItem(LumAbstractLibraryItem* item, const QString& newName) = 0;
    virtual bool exportItems(LumLibraryItemList& items, QWidget* parent) = 0;
    virtual bool importItems(QWidget* parent, QStringList& files, LumLibraryFolder* folder) = 0;

    QList<LumLibraryFolder*>& rootFolders() { return rootFolders_; }
    /// The items of a folder and all below it, depth first; of every root for null.
    LumLibraryItemList items(LumLibraryFolder* folder = nullptr) const;
    /// The items that the drag ids name, each once, in the order of the tree.
    LumLibraryItemList itemsWithIds(QStringList ids) const;
    /// The directories of a path and all below it; of every root for an empty path.
    QStringList folderPaths(const QString& path) const;
    /// Deletes the folders whose directories are gone, after announcing their items and the folders themselves.
    void pruneMissingFolders(QList<LumLibraryFolder*>& folders);
    /// Whether the folder is still part of the tree. Pointers from elsewhere are checked against it before use.
    bool holdsFolder(const LumLibraryFolder* folder) const;

    std::atomic<bool> loaded = false;
    std::atomic<bool> abort = false;
    mutable QRecursiveMutex treeLock;

signals:
    void updateImageList(LumLibraryItemList items);
    void removeImages(LumLibraryItemList items);
    void rebuildFolder(LumLibraryFolder* folder);
    void showProgressDialog(int steps);
    void updateProgressDialog(QString text, int step);
    /// The folder is about to be deleted; its address is only to be compared.
    void folderDeleted(LumLibraryFolder* folder);

protected:
    /// Removes the items whose files are gone, each announced first.
    void dropMissingItems();

private:
    QList<LumLibraryFolder*> rootFolders_;
};

/// Removes a directory with what it holds. A link is removed as a link, never followed. True when all went.
bool lumRemoveDirectory(const QString& path);

/// Whether a directory entry of the folder is a link to the folder or one above it, which a scan would never end.
bool lumIsLinkBack(const QFileInfo& entry, const LumLibraryFolder* folder);

/// Takes up what is new in the folder's directory and below it. A sub-directory becomes a sub-folder, or keeps the one
/// the folder has, and is walked in turn; a link back to a folder above is passed over. A file of which the folder
/// holds no item is offered to `add` (its entry, its path in native separators, the folder), which makes the item when
/// it wants the file and says whether it did. Returns the number of items made.
int lumAddNewEntries(
    LumLibraryFolder* folder,
    const std::function<bool(const QFileInfo& file, const QString& path, LumLibraryFolder* folder)>& add);

/// `name` without the characters that no file name may hold, for material files.
QString lumPlainFileName(const QString& name);
