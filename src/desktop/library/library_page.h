#pragma once

#include "desktop/library/library_model.h"
#include "desktop/widgets/splitter.h"

#include <QDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

class LumFolderTreeWidget;
class LumLibraryListWidget;
class QLineEdit;
class QListWidgetItem;
class QProgressDialog;
class QMenu;

/// Asks whether the listed items are to be deleted.
class LumDeleteItemsDialog : public QDialog {
    Q_OBJECT

public:
    LumDeleteItemsDialog(QWidget* parent, const QStringList& items, const QString& text);
};

/// The kind of a library page.
enum LumLibraryKind : int { Materials = 0, Environments = 1, Backplates = 2, Textures = 3, Renderings = 4 };

/// Runs a library's update, or that of one folder, while the page waits in its progress dialog.
class LibraryUpdateThread : public QThread {
    Q_OBJECT

public:
    LibraryUpdateThread(bool folderOnly, LumAbstractLibrary* library, LumLibraryFolder* folder)
        : folderOnly_(folderOnly), library_(library), folder_(folder)
    {
    }

protected:
    void run() override;

private:
    const bool folderOnly_;
    LumAbstractLibrary* const library_;
    LumLibraryFolder* const folder_;
};

/// One library in the library window: its folder tree above and an icon list of all its items below, filtered by
/// the selected folder or by a search. The library is loaded when the page is first shown. GUI thread.
class LumLibraryPage : public QWidget {
    Q_OBJECT

public:
    LumLibraryPage(LumAbstractLibrary* library, const QString& mimeType, const QString& multiMimeType,
                   LumLibraryKind kind, float iconAspect);

    LumSplitter* splitter() const { return splitter_; }
    LumLibraryListWidget* iconList() const { return iconList_; }
    LumFolderTreeWidget* folderTree() const { return folderTree_; }
    QLineEdit* searchEdit() const { return searchEdit_; }
    LumAbstractLibrary* library() const { return library_; }
    LumLibraryKind kind() const { return kind_; }

    void updateLibrary(bool folderOnly, LumLibraryFolder* folder);
    QWidget* createIconSizeWidget();
    /// The menu of the icon list, as the user would get it.
    std::unique_ptr<QMenu> contextMenu();

signals:
    void iconSizeUpdated(int size);
    void splitterSizesUpdated(QList<int> sizes);

public slots:
    void onIconSize(int size);
    void setRefreshWhenVisible();
    void updateImageList(LumLibraryItemList items);
    void removeImages(LumLibraryItemList items);
    void splitterMoved(int, int);
    void folderChanged();
    void initializeData();
    void moveItemsTo(LumLibraryFolder* target, QStringList& ids);
    void searchTextChanged(const QString& text);
    void refreshClicked();
    void newFolderClicked();
    void importClicked();
    void exportClicked();
    void sortAscending();
    void sortDescending();
    void deleteItems();
    void renameItem();
    void renderMaterials(bool highQuality = false);
    void renderHqMaterials() { renderMaterials(true); }
    void renderFolderThumbnails(bool highQuality = false);
    void renderFolderHqThumbnails() { renderFolderThumbnails(true); }
    void reloadThumbnail();
    void openInViewer();

    /// Hands the files of the selected entries to the plug-in whose Renderings entry was triggered.
    void sendPluginSelectedItems();
    void iconListResize(int delta);
    void copyMaterial(QListWidgetItem* entry);
    void pasteItem();
    void doubleClickItem(QListWidgetItem* entry);
    void dragEnter(QDragEnterEvent* event);
    void drop(QDropEvent* event);
    void showProgressDialog(int steps);
    void updateProgressDialogDirect(const QString& text, int step);
    void updateProgressDialogDelay(const QString& text, int step);
    void updateProgressDialogTimer();

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    LumLibraryItemList selectedLibraryItems() const;
    /// The text of an item's entry in the icon list.
    QString entryText(LumAbstractLibraryItem* item) const;
    /// Whether the search typed, or else the folder selected, shows the entry.
    bool passesFilter(const QListWidgetItem& entry) const;
    void setIconHeight(int height);
    void renderWithEmbeddedProgress(LumLibraryItemList items, bool highQuality);
    void open(QListWidgetItem* entry);

    /// The entries that enabled plug-ins offer for selected renderings.
    void addPluginEntries(QMenu& menu);

    LumAbstractLibrary* const library_;
    const LumLibraryKind kind_;
    LumSplitter* splitter_;
    LumLibraryListWidget* iconList_;
    LumFolderTreeWidget* folderTree_;
    QLineEdit* searchEdit_;
    QProgressDialog* progressDialog_ = nullptr;
    QString delayedProgressText_;
    int delayedProgressValue_ = 0;
    /// The entry of each item in the list.
    QHash<const LumAbstractLibraryItem*, QListWidgetItem*> entries_;
    const float iconAspect_;
    int sortOrder_ = 0;
    bool refreshPending_ = false;
};
