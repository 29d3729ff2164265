#pragma once

#include <QStyledItemDelegate>
#include <QTreeWidget>

class LumAbstractLibrary;
class LumLibraryFolder;

/// The icon of a library folder, open while its item is expanded.
QIcon lumFolderIcon(bool readOnly);

/// Draws the "Shared Folders" heading above the roots after the first, of folders and of colour libraries alike.
class LumFolderItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

/// The folders of one library. Folders are added, renamed, removed and moved here on disk; items dropped from the
/// page's icon list move into a folder; files dropped from outside are imported. Each item keeps its folder under
/// `Qt::UserRole`. Its rows sort as the library keeps its folders: the roots in the configuration's order, with the
/// separator after the first, and sub-folders by name.
class LumFolderTreeWidget : public QTreeWidget {
    Q_OBJECT

public:
    static constexpr int separatorRole = Qt::UserRole + 1;
    /// The place of a top-level row: a root's index in the library, twice over, and 1 for the separator.
    static constexpr int rootPlaceRole = Qt::UserRole + 2;

    LumFolderTreeWidget(LumAbstractLibrary* library, const QString& itemMimeType, const QString& multiItemMimeType,
                        int kind);

    void rebuildTree(LumLibraryFolder* selected);
    static LumLibraryFolder* folderOf(const QTreeWidgetItem* item);
    QTreeWidgetItem* itemForFolder(const LumLibraryFolder* folder) const;
    LumLibraryFolder* selectedFolder() const;

signals:
    void renderThumbnails();
    void renderHqThumbnails();
    void moveItemsTo(LumLibraryFolder* target, QStringList& ids);

public slots:
    void addFolder();
    void renameFolder();
    void removeFolder();
    void rebuildFolder(LumLibraryFolder* folder);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    bool dropMimeData(QTreeWidgetItem* parent, int index, const QMimeData* data, Qt::DropAction action) override;
    Qt::DropActions supportedDropActions() const override;
    void dropEvent(QDropEvent* event) override;

private:
    /// The one chosen folder and its row, unless none or several are chosen or it is read-only.
    LumLibraryFolder* chosenWritableFolder(QTreeWidgetItem*& item) const;
    void buildBranch(LumLibraryFolder* selected, LumLibraryFolder* parentFolder, QTreeWidgetItem* parentItem);
    void setUp(QTreeWidgetItem* item, LumLibraryFolder* folder) const;
    void dropDeletedFolder(LumLibraryFolder* folder);
    bool moveFolders(const QMimeData* data, QTreeWidgetItem* target);
    bool importFiles(const QMimeData* data, LumLibraryFolder* target);

    const int libraryKind_;
    LumAbstractLibrary* const library_;
    const QString itemMimeType_;
    const QString multiItemMimeType_;
    QIcon folderIcon_;
    QIcon readOnlyFolderIcon_;
};
