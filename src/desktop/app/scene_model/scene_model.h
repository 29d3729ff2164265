#pragma once

#include "desktop/app/scene_model/node.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <algorithm>
#include <map>
#include <string>

class LumContext;
class LumMaterialTemplate;
struct LumMaterialTemplateMapping;
class zevAnimation;
class zevRT_api;
class zevScene;
struct zevMaterial;
struct LumCameraRecord;
struct LumTransform;
struct zevRT_output_settings;
struct zevRT_pick;

/// The application's model of the loaded scene: the tree of nodes, the cameras, and the edits that span them. It knows
/// no window; views and the other contexts follow its signals. For the GUI thread only.
class LumSceneModel : public QObject {
    Q_OBJECT

public:
    enum NodeState { Deleted = 6, Undeleted = 7, Hidden = 8, Shown = 9 };

    explicit LumSceneModel(LumContext* owner);
    ~LumSceneModel() override;

    void setRenderApi(zevRT_api* api) { api_ = api; }
    zevRT_api* renderApi() const { return api_; }

    /// Waits until the renderer has applied the commands queued so far, so that what the caller reads next is
    /// current; a material preview that holds the view gives it back first (`viewNeeded`). False when nobody can
    /// apply them, as during a final render.
    bool applyCommands();

    /// Whether the scene holds no change to save, once the renderer has applied the commands queued so far.
    bool isUnchanged();
    /// After every change since the scene was last unchanged has been taken back: there is nothing to save again.
    void markUnchanged();
    /// A change that the user made and that no undo step holds, such as a material's new name: the save question
    /// counts it, and no undo leaves the scene with nothing to save.
    void markChangedWithoutStep();

    // The tree

    /// Mirrors the renderer's scene anew. All nodes end, and with them the selection and the undo history.
    void rebuild();

    /// Must come before the renderer's scene ends.
    void clearNodes();

    /// Null until the first rebuild.
    LumNode* root() const { return root_.get(); }
    LumNode* nodeByObjectId(int objectId) const { return nodesByObjectId_.value(objectId); }
    LumNode* nodeByItemId(int itemId) const { return nodesByItemId_.value(itemId); }

    /// Hidden parts count, deleted ones do not.
    unsigned triangleTotal() const { return triangleTotal_; }
    int objectCount() const { return objectCount_; }
    bool isEmpty() const { return triangleTotal_ == 0; }
    void dump() const;

    bool setAnimationTime(float seconds);
    float animationTime() const { return animationTime_; }

    /// Queues the save; false when the renderer stays busy. See `zevRT_api::last_write_failed` for the outcome.
    bool saveScene(const QString& path);
    bool render(const zevRT_output_settings& settings);

    /// Renders frames that more work follows, such as a movie or a VR set: the render window does not wait to be
    /// closed after the last frame, so that the work that makes the files begins at once. The settings that the
    /// renderer keeps for the scene are those given.
    bool renderFrames(const zevRT_output_settings& settings);

    /// The two animations of a VR render: one turns all models of the scene together through the columns of the grid,
    /// one tilts the active camera through its rows. False, changing nothing, without a scene. While they are in play,
    /// the scene's other animations are not.
    bool setupVrAnimations(int hFrames, int vFrames, float uAngleBegin, float uAngleEnd, float vAngleBegin,
                           float vAngleEnd);

    /// Takes them out of play again, and the time back to 0; false when one of them is not there.
    bool removeVrAnimations();

    /// Whether an animation is one of those two, which are the VR render's own and have no row in the scene tree.
    static bool isVrRenderAnimation(const QString& name);

    // Picking, at a pixel of the view. A part that an instance shows is picked as that instance.

    LumNode* pickNode(int x, int y);
    bool pickHit(int x, int y, zevRT_pick& pick);
    bool pickAt(int x, int y, int& objectId, int& materialId, zevVector* point = nullptr);
    void selectPartsWithMaterial(int materialId);
    void selectModelOfPart(int objectId);

    // Each of these is one undo step.
    void hideSelection();
    void deleteSelection();
    void hidePart(int objectId);
    void deletePart(int objectId);
    void showAll();

    /// Hides every part but these (each shown with its subtree and its ancestors). Animations go on running or not
    /// as they did: a part isolated to look at it is no reason for a turntable to stop turning it.
    void showOnly(const LumNodeList& nodes);

    // These two rebuild the tree.
    void duplicateNodes(LumNodeList nodes, bool shareMaterials);
    void addGroundPlane();

    // Model sets: variants among the root's children, of which one is shown

    std::set<QString> modelSetNames() const;
    QString activeModelSet() const { return activeModelSet_; }
    void setActiveModelSet(const QString& name);
    void clearActiveModelSet() { setActiveModelSet({}); }

    // Render layers

    QStringList renderLayers() const;
    void storeRenderLayers(const QStringList& names);

    /// The new layer's index, or -1 when the name is taken.
    int addRenderLayer(const QString& name);
    bool renameRenderLayer(int index, const QString& name);
    bool removeRenderLayer(int index);

    /// Records the list of layers for undo.
    void recordRenderLayers(const QStringList& names);
    bool isRenderLayerUsed(int index) const;

    // Materials

    /// A copy made for the project belongs to the undo step being recorded, whose undo takes it away again.
    int duplicateMaterial(int materialId, uint32_t where);

    /// Takes out of the scene those of the materials that no part has, dropped ones included, so that their names
    /// are free again.
    void removeUnusedMaterials(const std::vector<int>& materialIds);

    /// With `copy` a copy is assigned, and with `allSharing` to all parts that have this part's material.
    /// Returns the part's node; null on failure.
    LumNode* assignMaterial(int materialId, int objectId, bool copy, bool notify, bool recordUndo, bool allSharing);
    LumNode* assignMaterialCopy(int materialId, int objectId, bool notify, bool recordUndo);
    bool replaceMaterial(int oldId, int newId, bool recordUndo);
    void reassignMaterials(int newId, const std::vector<int>& oldIds);
    void collectUsedMaterialIds(std::set<int>& ids) const;
    void partsWithMaterial(LumNodeList& parts, int materialId) const;
    bool isMaterialNameUsed(const QString& name) const;
    void collectUsedMaterialNames(QMultiMap<QString, QString>& partsByMaterial) const;

    // Material templates

    /// Gives the parts below the node, or below the first root node for null, the materials of the template's rules,
    /// each destination as one clone made for this call. With `undo` it is one undo step.
    void applyMaterialTemplate(LumNode* node, LumMaterialTemplate* tmpl, bool undo);

    /// The index of the first rule that matches the node, or -1.
    int matchTemplateMapping(LumNode* node, const std::vector<LumMaterialTemplateMapping>& rules) const;

    /// A name for a copy of the material that no project or library material has.
    static std::string uniqueMaterialName(zevScene& scene, const char* name);

    // Transforms. They act on a node's `transformTarget`, and refuse what would flatten it.
    // The steps of a drag are `fast`; its last step is not.

    zevVector nodeCenter(LumNode* node) const;
    bool objectBounds(int objectId, zevBox& bounds) const;
    LumTransform nodeTransform(LumNode* node) const;
    bool setNodeTransform(LumNode* node, const LumTransform& transform);
    void nodeMatrices(LumNode* node, zevMatrix& world, zevMatrix& local) const;
    bool setNodeMatrices(LumNode* node, const zevMatrix& world, const zevMatrix& local);

    /// Puts `matrix` before the node's own transformation.
    bool transformNode(LumNode* node, const zevMatrix& matrix, bool fast);
    void resetTransforms(const LumNodeList& nodes);

    /// Moves the nodes together; false, and nothing moves, when they have no bounds.
    bool alignNodes(const LumNodeList& nodes, bool onGround, bool center);

    /// The model of an object is the instance that shows it, or else the object itself.
    LumNode* modelNodeOfObject(int objectId) const;
    bool modelBoundsOfObject(int objectId, zevBox& bounds) const;
    bool modelMatrixOfObject(int objectId, zevMatrix& matrix) const;
    bool setModelMatrixOfObject(int objectId, const zevMatrix& world);

    /// With `aroundCurrent` the matrix acts in world space. A fast call is a preview, and leaves the node as it is.
    bool transformObject(int objectId, const zevMatrix& matrix, bool aroundCurrent, bool fast);

    // Animations. Those with one group identifier are edited together.

    LumNodeList animationsInGroup(int groupId, bool withDeleted) const;
    int freshAnimationGroupId() { return ++highestGroupId_; }
    int animationNodeCount() const { return animationNodeCount_; }

    /// How many animations of the type have been made since the tree was built. Counting one more returns the
    /// number before.
    int animationsMade(const QString& type) const { return animationsMadeByType_.value(type); }
    int countAnimationMade(const QString& type) { return animationsMadeByType_[type]++; }
    /// Takes back the count of an animation that a dialog made and took away again, as if it had never been made, so
    /// that the next one gets its number.
    void uncountAnimationMade(const QString& type)
    {
        if (int& made = animationsMadeByType_[type]; made > 0)
            --made;
        animationNodeCount_ = std::max(0, animationNodeCount_ - 1);
    }

    bool copyAnimation(LumNode* node);
    LumNode* copiedAnimation() const { return clipboard_; }
    bool copiedAnimationKinds(bool& cameraKind, bool& partKind) const;
    LumNode_animation* pasteAnimation(LumNode* target, bool link, bool keepName);

    /// Both take the whole group of a linked animation along, and return the copies.
    LumNodeList duplicateAnimations(const LumNodeList& nodes);
    LumNodeList mirrorAnimations(const LumNodeList& nodes);

    // Cameras

    const std::vector<std::unique_ptr<LumNode>>& cameraNodes() const { return cameraNodes_; }
    LumNode* activeCamera() const { return activeCamera_; }
    LumNode* freeCameraNode() const;
    /// The name that the window shows for a camera node: the free camera's in the user's language, every other
    /// camera's own. Nothing finds a node by the name shown; lookups and files keep to the node's own name.
    static QString shownCameraName(const LumNode& camera);
    void rebuildCameraList();

    /// With `activate` the view also takes the camera's values.
    void setActiveCamera(LumNode* node, bool activate);

    /// Returns the view to the active camera's stored place when an animation of that camera's own moves it from
    /// there, with the depth of field that the view shows; any other animation is seen from the view as it stands,
    /// unsaved moves and all. True when the view went back.
    bool storeActiveCamera();

    /// Stores the view under a name; null when the renderer refuses.
    LumNode* addCamera(const QString& name);

    /// A locked camera ignores it outside edit mode. In edit mode the named camera takes it as well.
    void setActiveCameraRecord(const LumCameraRecord& record);
    void setActiveCameraLocked(bool locked);
    void setActiveCameraViewset(bool viewset);

    bool cameraEditing() const { return cameraEditing_; }
    void setCameraEditing(bool editing, bool notify);

signals:
    /// Whoever holds nodes lets go of them now.
    void aboutToClear();
    /// The scene holds no nodes now, and its counts are 0.
    void cleared();
    void rebuilt();

    /// The last moment to give the renderer what belongs into the file.
    void aboutToSave();

    /// Someone on the GUI thread needs the renderer to apply its commands now: a material preview that holds the
    /// view ends at once, and may begin again later.
    void viewNeeded();

    void nodeStateChanged(LumNode* node, LumSceneModel::NodeState state);
    void nodeMaterialChanged(LumNode* node);
    void nodeRenamed(LumNode* node);
    void nodeMoved(LumNode* node);

    /// A group or animation has joined the tree since it was built.
    void nodeAdded(LumNode* node);

    /// Nodes have been reset or aligned.
    void nodesRepositioned();

    // For the timeline
    void animationEntered(LumNode_animation* node);
    void animationLeft(LumNode_animation* node, bool notify);
    void animationsMirrored();

    // For the interactive camera
    void cameraListChanged();
    void activeCameraChanged(LumNode* node);
    void cameraRequested(const QString& name);
    /// The view is to look through the camera as an animation of its own moves it, keeping the view's lens.
    void animatedCameraRequested(const QString& name);
    void cameraLockRequested(bool locked);
    void cameraEditingEnded();

private:
    friend class LumNode;

    zevScene& scene() const;
    void convertGeometry();
    void installEditedHierarchy();

    void announceAddition();

    /// Each node of the subtree takes the rule that it matches, else the one above it.
    void applyTemplateToSubtree(LumNode& top, const std::vector<LumMaterialTemplateMapping>& rules,
                                std::map<QString, zevMaterial*>& clones, bool undo);
    std::vector<std::string> importNames_, currentNames_;

    void applyNodeTransform(LumNode& node, const zevMatrix& change, bool fast);
    void followTransform(LumNode& node, const zevMatrix& worldChange, bool fast);
    void resetNodeTransform(LumNode& node);

    void announceAnimations(LumNode& subtree);
    LumNodeList copyAnimations(const LumNodeList& nodes, bool mirror);

    void createCameraNode(zevCamera& camera);
    zevCamera* activeCoreCamera() const;
    void leaveCameraEditing();
    void requestCameraLock(bool locked);
    void retireCameraNode(std::unique_ptr<LumNode> node);
    void withdrawAnimations(LumNode& camera);

    LumContext& owner_;
    zevRT_api* api_ = nullptr;

    /// Set by the first VR render, after which the VR animations keep the others out of play while they run.
    bool vrHiding_ = false;
    zevAnimation* reviveVrAnimation(LumNode& holder, const char* name, const char* type);

    std::unique_ptr<LumNode> root_;
    QHash<int, LumNode*> nodesByObjectId_;
    QHash<int, LumNode*> nodesByItemId_;
    unsigned triangleTotal_ = 0;
    int objectCount_ = 0;
    QString activeModelSet_;

    float animationTime_ = 0;
    int animationNodeCount_ = 0;
    int highestGroupId_ = 0;
    QHash<QString, int> animationsMadeByType_;
    LumNode* clipboard_ = nullptr;

    std::vector<std::unique_ptr<LumNode>> cameraNodes_;
    std::vector<std::unique_ptr<LumNode>> retiredCameraNodes_;
    LumNode* activeCamera_ = nullptr;
    bool cameraEditing_ = false;
    bool lockedBeforeEditing_ = false;
};

/// While it lives, what the model does for a render or a playback, not for the user, is no change to be saved: a
/// scene that had nothing to save has nothing to save afterwards. A change that was waiting before still counts.
class LumUnchangedScene {
public:
    explicit LumUnchangedScene(LumSceneModel& model) : model_(model), unchanged_(model.isUnchanged()) {}
    ~LumUnchangedScene()
    {
        if (unchanged_)
            model_.markUnchanged();
    }
    LumUnchangedScene(const LumUnchangedScene&) = delete;
    LumUnchangedScene& operator=(const LumUnchangedScene&) = delete;

private:
    LumSceneModel& model_;
    const bool unchanged_;
};
