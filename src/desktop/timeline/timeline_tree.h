#pragma once

#include "desktop/app/input_context.h"

#include <QMap>
#include <QSet>
#include <QTreeWidget>

#include <memory>
#include <vector>

class LumFolderTimeline;
class LumNode;
class LumTimeline;
class LumTimelineContext;
class LumTimelineEditor;
class LumTimelineTreeItemDelegate;

/// The rows of the timeline window: one for each folder and each bar of the timeline context, with a check box that
/// shows and hides, the name, and the bar in the second column. It keeps the rows in step with the context, the row
/// selection with the context's, and the folder of every animation in a key stored with the animation, the only
/// record of folders in the scene. Rows are sorted by their order numbers, the highest at the top.
class LumTimelineTree : public QTreeWidget {
    Q_OBJECT

public:
    enum Column { NameColumn = 0, BarColumn = 1, SortColumn = 2 };

    explicit LumTimelineTree(LumTimelineContext* context);
    ~LumTimelineTree() override;

    LumTimeline* timelineOfItem(QTreeWidgetItem* row) const;
    QTreeWidgetItem* itemOf(LumTimeline* timeline) const { return itemOfTimeline.value(timeline); }
    LumFolderTimeline* folder(const QString& path) const { return folderByPath.value(path); }

    /// Makes the folders of the path that are missing, and returns the last; null for the top level.
    LumFolderTimeline* ensureFolderPath(const QString& path);
    LumFolderTimeline* createFolder(const QString& path, LumFolderTimeline* parent, int order);
    void moveToFolder(const QString& path, LumTimeline* timeline);
    void updateSortKey(LumTimeline* timeline);
    void refreshPlacement(LumTimeline* timeline, const QString& parentPath);
    void refreshAllPlacements();
    void refreshFolderCheckState(const QString& path);
    void setFolderChecked(const QString& path, bool checked);
    void syncSelectionToContext();

    // Editing
    bool acceptFolderName(QString& name);
    void createFolderFromSelection(bool topLevel);
    void moveSelectionToFolder(const QString& path);
    void deleteFolder(LumFolderTimeline* folder);

    LumTimelineContext* const context;
    QMap<LumTimeline*, QTreeWidgetItem*> itemOfTimeline;
    QMap<QString, LumFolderTimeline*> folderByPath;
    int nextFolderOrder = 100000;

    /// Shared by all trees of the process.
    static int nextAnimationOrder;

    // What a drag points at
    bool dropAbove = false;
    bool dropInto = false;
    bool dropIndicatorShown = false;
    int dropIndicatorX = 0;
    int dropIndicatorY = 0;

public slots:
    void onItemClicked(QTreeWidgetItem* row, int column);
    void onTimelineSelectionChanged(LumInput::Action action);
    void onCurrentSecChanged(LumInput::Action action);
    void deleteAnimations();
    void addSubFolder() { createFolderFromSelection(false); }
    void addToFolder() { createFolderFromSelection(true); }
    void renameFolder();
    void mirrorAnimations() { copySelection(true); }
    void duplicateAnimations() { copySelection(false); }
    void onNewTimeline(LumTimeline* timeline, LumFolderTimeline* parent);
    void onMoveTimeline(LumTimeline* timeline, LumFolderTimeline* newParent);
    void onRemoveTimeline(LumTimeline* timeline, LumFolderTimeline* parent);
    void onTimelineChanged(LumTimeline* timeline);
    void onEditorEditFinished() {}
    void clearTimeline();
    /// Makes the folders of "path|order" keys that no animation's key made, and gives each folder its order.
    void restoreFolders(const QStringList& folders);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Numbering { Folders, Animations };

    QTreeWidgetItem* newRow(LumFolderTimeline* parent);
    void setEditor(QTreeWidgetItem* row, LumTimeline* timeline);
    void dropRow(LumTimeline* timeline);
    void removeBar(QTreeWidgetItem* row);
    void applyCheck(LumNode* node, bool shown);
    void showContextMenu(const QPoint& globalPosition);
    void repaintWindow();
    void hideDropIndicator();
    int folderDepth(LumTimeline* timeline) const;

    // Drops
    static int orderOf(LumTimeline* timeline);
    static void setOrderOf(LumTimeline* timeline, int order);
    void renumberNeighbours(LumTimeline* moved, QTreeWidgetItem* start, bool upwards, int first,
                            LumFolderTimeline* parent, Numbering mode);
    void dropFolder(LumFolderTimeline* folder, LumTimeline* target, QTreeWidgetItem* row, int& key);

    // Copies
    void copySelection(bool mirror);
    void copyFolder(LumFolderTimeline* folder, bool mirror, LumFolderTimeline* target);
    QString uniqueFolderPath(const QString& path) const;
    QList<LumNode*> copyAnimations(const QList<LumNode*>& nodes, bool mirror);

    LumTimelineTreeItemDelegate* itemDelegate_;

    /// Folders that left the timeline. Their rows are gone, but a signal may still name them.
    std::vector<std::unique_ptr<LumFolderTimeline>> retiredFolders_;
    /// The paths of the folders whose rows were open when the rows were last cleared.
    QStringList openFolders_;
    QSet<LumFolderTimeline*> retired_;
};
