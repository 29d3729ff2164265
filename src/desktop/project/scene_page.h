#pragma once

#include "desktop/app/input_context.h"

#include <QList>
#include <QPoint>
#include <QWidget>

#include <set>
#include <vector>

class LumContext;
class QDragMoveEvent;
class QDropEvent;
class LumNode;
class LumNode_animation;
class LumProjectMaterialModel;
class LumPropertiesTab;
class LumSceneTreeWidget;
class LumSceneTreeWidgetItem;
class QAction;
class QContextMenuEvent;
class QLineEdit;
class QMenu;
class LumSearchLineEdit;
class LumSplitter;
class QTimer;
class QTreeWidgetItem;

/// The "Scene" tab of the project window: the scene as a tree of parts and their materials, in step with the
/// application's selection both ways, with check boxes that hide and show, a filter by names, and the commands of
/// its context menus. The tree follows the scene model while the page is shown, and is built anew when it is shown
/// after the scene has changed.
class LumHeldCommands;

class LumScenePage : public QWidget {
    Q_OBJECT

public:
    /// With the scene's material model, the properties show the scene's materials too.
    explicit LumScenePage(LumProjectMaterialModel* materialModel = nullptr);
    ~LumScenePage() override;

    LumSceneTreeWidget* tree() const { return tree_; }
    LumPropertiesTab* propertiesTab() const { return propertiesTab_; }
    LumSearchLineEdit* searchEdit() const { return searchEdit_; }
    QAction* partNamesAction() const { return partNamesAction_; }
    QAction* materialNamesAction() const { return materialNamesAction_; }
    LumSceneTreeWidgetItem* modelsItem() const { return modelsItem_; }
    LumSceneTreeWidgetItem* camerasItem() const { return camerasItem_; }

    /// Empties the tree and makes it anew from the scene model.
    void rebuildTree();
    void refreshSceneInformation();

signals:
    /// Asks the project window to bring this tab forward.
    void showPage();
    void refreshMaterialEdit(const std::set<int>& materialIds);

public slots:
    void changed(QTreeWidgetItem* item, int column);
    void collapseItem(QTreeWidgetItem* item);
    void expandItem(QTreeWidgetItem* item);
    void itemSelectionChanged();
    void itemDoubleClick(LumSceneTreeWidgetItem* item);
    void sceneUpdated();
    void cameraListUpdated();
    void materialRenamed(int materialId, const QString& name);
    void nodeSelected(LumNode* node, bool selected);
    void nodesClear();
    void timelineSelected(LumInput::Action action, LumNode_animation* node);
    void showTimeline(LumInput::Action action, LumNode_animation* node);
    void timelineDeleted(LumInput::Action action, LumNode_animation* node);
    void selectObject(LumInput::Action action, int objectId);
    void showSelectionInTree(LumInput::Action action);
    void searchTextEdited(const QString& text);
    void filterMenuAction();
    void selectionTimerAction();

    // Context menus
    void popupMenu(QContextMenuEvent* event);
    void cameraPopupMenu(QContextMenuEvent* event);
    void animationPopupMenu(QContextMenuEvent* event);

    // Animations
    void add_turntable() { addAnimation(Turntable); }
    void add_translation() { addAnimation(Translation); }
    void add_rotation() { addAnimation(Rotation); }
    void add_vrobject() { addAnimation(VrObject); }
    void add_vrcamera() { addAnimation(VrCamera); }
    void add_camera_orbit() { addAnimation(CameraOrbit); }
    void add_camera_inclination() { addAnimation(CameraInclination); }
    void add_camera_zoom() { addAnimation(CameraZoom); }
    void add_camera_translation() { addAnimation(CameraTranslation); }
    void copyAnimation();
    void pasteAnimation() { pasteAnimation(false); }
    void pasteAnimation(bool link);
    void pasteLinkedAnimation() { pasteAnimation(true); }
    void unlinkAnimation();

    // Materials
    void editMaterialAction();
    void copyAction();
    void pasteAction();
    void linkMaterialAction();
    void unlinkMaterialAction();

    // Library and project materials and colours dropped on the tree
    void dropMaterial(QDropEvent* event);
    void dragMaterialMove(QDragMoveEvent* event);
    void dropColor(QDropEvent* event);
    void dragColorMove(QDragMoveEvent* event);
    void changeGroupShader();

    // Nodes
    void hideAction();
    void unhideAction();
    void showAllParts();
    void showOnlyAction();
    void deleteAction();
    void clone_object_action();
    void lookAtObjectCenter();
    void moveWidgetAction();
    void setActiveCamera();
    void addNewCamera();
    void addNewGroup();
    void addToGroup();
    void collapseAll();
    void collapse();
    void expand();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    /// The animations that the menus add, in the order of the table that names and numbers them.
    enum AddedAnimation {
        Turntable,
        Translation,
        Rotation,
        VrObject,
        VrCamera,
        CameraOrbit,
        CameraInclination,
        CameraZoom,
        CameraTranslation,
    };

    void buildFilterBar(QWidget* holder);
    bool searchFilterText(LumSceneTreeWidgetItem* item, const QStringList& words, int flags,
                          QList<LumSceneTreeWidgetItem*>& matches);
    void clearTree();
    void selectOnly(LumSceneTreeWidgetItem* item);
    void selectFromTimeline(LumNode_animation* node);
    void showNodes(const QList<LumNode*>& nodes);
    void applyPendingSelection();

    /// The selected rows, or else the current one; rows without a node are left out.
    QList<LumSceneTreeWidgetItem*> targets() const;
    LumHeldCommands holdCommandsFor(const QList<LumSceneTreeWidgetItem*>& items) const;
    void addAnimation(AddedAnimation kind);
    void setLinkedHidden(LumNode* node, bool hidden);

    LumContext* context_;
    LumSceneTreeWidget* tree_;
    LumPropertiesTab* propertiesTab_;
    LumSceneTreeWidgetItem* modelsItem_ = nullptr;
    LumSceneTreeWidgetItem* camerasItem_ = nullptr;
    LumSplitter* splitter_;
    bool needsRebuild_ = true;

    /// The tree shows the scene model's present nodes.
    bool treeCurrent_ = false;
    QPoint menuPosition_;
    LumSearchLineEdit* searchEdit_ = nullptr;
    QMenu* filterMenu_ = nullptr;
    QAction* selectPartsAction_ = nullptr;
    QAction* partNamesAction_ = nullptr;
    QAction* materialNamesAction_ = nullptr;
    QTimer* selectionTimer_;
    QList<LumSceneTreeWidgetItem*> searchMatches_;

    /// While set, the page is the one that changes the selection, and ignores the echo.
    bool treeSelecting_ = false;
    bool appSelecting_ = false;

    /// Nodes whose selection the rows have yet to follow.
    std::vector<LumNode*> pendingSelection_;
};
