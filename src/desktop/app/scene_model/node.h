#pragma once

#include "core/scene/math/matrix.h"

#include <QMultiMap>
#include <QString>

#include <memory>
#include <optional>
#include <set>
#include <vector>

class LumNode;
class LumNode_animation;
class LumSceneModel;
class zevAnimation;
class zevGroup;
class zevLight;
class zevObject;
struct zevCamera;
struct zevGroup_item;

using LumNodeList = std::vector<LumNode*>;

/// One node of the application's mirror of the scene hierarchy. It lives until the scene model is rebuilt, also when
/// it has been deleted, and belongs to the GUI thread. Views follow it through the signals of the scene model.
class LumNode {
public:
    enum Kind {
        Animation = 0,
        Group = 1,
        Object = 2,
        Accel = 3,
        Instance = 4,
        Camera = 5,
        Light = 6,

        /// Gathers sibling parts of one name and material. The core knows nothing of it: edits go to its children.
        PartGroup = 7,
    };

    /// What `iconKind` gives besides the kinds from `Animation` to `Light`. Motion categories 0 to 2 count up from
    /// `FirstMotionIcon`.
    enum Icon { ModelIcon = 7, FirstMotionIcon = 8, OtherMotionIcon = 11 };

    enum Layer { NoLayer = -1, MixedLayers = -2 };

    LumNode(LumSceneModel& sceneModel, Kind kind, LumNode* parent) : kind(kind), parent(parent), sceneModel_(sceneModel)
    {
    }
    /// The subtree goes from the bottom up, so that no depth of nesting takes more of a thread's stack.
    virtual ~LumNode();

    /// Visits the node and then its subtree, each node before its children and those in their order. The walk keeps
    /// a stack of its own, for any depth; the visitor may change the children of the node that it is given.
    template <class Visitor>
    void visit(const Visitor& visitor)
    {
        std::vector<LumNode*> pending{this};
        while (!pending.empty()) {
            LumNode& node = *pending.back();
            pending.pop_back();
            visitor(node);
            for (auto child = node.children.rbegin(); child != node.children.rend(); ++child)
                pending.push_back(child->get());
        }
    }

    /// Visits the node's subtree each node after the nodes below it, children in their order, and this node last.
    template <class Visitor>
    void visitUpwards(const Visitor& visitor)
    {
        // The reverse of a walk that takes children last to first.
        std::vector<LumNode*> order;
        std::vector<LumNode*> pending{this};
        while (!pending.empty()) {
            LumNode* node = pending.back();
            pending.pop_back();
            order.push_back(node);
            for (const auto& child : node->children)
                pending.push_back(child.get());
        }
        for (auto node = order.rbegin(); node != order.rend(); ++node)
            visitor(**node);
    }

    /// Visits in the order of `visit`, and hands each node what the visitor gave for its parent; this node gets `top`.
    /// `visitor(node, fromParent)` returns what the node's children get, or nothing to pass over them and their
    /// subtrees. It may change the children of the node that it is given.
    template <class State, class Visitor>
    void visitWith(State top, const Visitor& visitor)
    {
        std::vector<std::pair<LumNode*, State>> pending;
        pending.emplace_back(this, std::move(top));
        while (!pending.empty()) {
            auto [node, fromParent] = std::move(pending.back());
            pending.pop_back();
            const std::optional<State> below = visitor(*node, fromParent);
            if (!below)
                continue;
            for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
                pending.emplace_back(child->get(), *below);
        }
    }

    // What the node stands for in the core; null for the other kinds
    zevGroup* group() const;
    zevLight* light() const;
    zevCamera* camera() const;
    zevAnimation* animation() const;

    /// An object node with an object of its own, which a material part is not.
    bool isPart() const { return kind == Object && !materialPart; }

    // Reading

    LumNode* findByName(const QString& text);

    /// The node's row among those of its parent.
    int visibleIndex() const;
    int iconKind() const;

    /// Of the undeleted parts of the subtree, whose number is added to `objectCount`.
    unsigned triangleCount(int* objectCount = nullptr);

    /// Grows the box by the undeleted parts of the subtree, in world space; false when there are none.
    bool boundingBox(zevBox& box);
    bool pivotPoint(zevVector& point) const;

    /// Empty for nodes other than groups.
    QString sourceFile() const;
    QString modelSet() const;
    void setModelSet(const QString& setName);

    bool isExpanded() const { return expanded; }
    void setExpanded(bool on);
    bool isCameraLocked() const;
    void setCameraLocked(bool locked);

    /// The node that is moved in this one's place: the instance that shows a part, or the whole of a material part.
    LumNode* transformTarget();

    /// Reads the matrices from the core again, with `notifyOnly` those of this node alone.
    void refreshMatrices(bool notifyOnly);
    void notifyTransformationChanged();
    void dump(int indent = 0, bool noChildren = false) const;

    // Editing. Each of the first four is one undo step, and records only the nodes that it changes.

    void hide();

    /// Shows the node and its ancestors, and its subtree too unless `ancestorsOnly`.
    void show(bool ancestorsOnly);

    /// Without `dropTimeline` an animation hands its timeline over to another one of its group.
    void remove(bool dropTimeline);
    void undelete();

    /// The same for this node alone.
    void setHidden(bool on);
    void setDeleted(bool on, bool dropTimeline = true);

    void setName(const QString& text);

    /// Puts the node behind `after`, or first when that is null. It keeps its place in the world.
    void moveTo(LumNode* newParent, LumNode* after);

    /// Gives the core the order that the children have throughout the subtree.
    void relinkChildren();

    /// Null unless this is a group.
    LumNode* addGroup(const QString& groupName);

    /// Switches all animations of the subtree off but those of the VR output, and on again.
    void markVrHidden();
    void unmarkVrHidden();

    // Materials

    /// Empty when the node has no material, or several.
    QString materialName() const;
    bool setMaterial(int id, bool recordUndo, bool notify);
    void setMaterialRecursive(int id, bool recordUndo, bool notify);
    void replaceMaterial(int oldId, int newId, bool recordUndo);

    /// To every part of the subtree, with undo.
    void assignMaterial(int id);
    void reassignMaterials(int newId, const std::vector<int>& oldIds);

    /// Gives every part of the subtree a copy of its material.
    void unlinkMaterial();

    /// Gives each material of the subtree that is of another type the shader class `shader`, each as an undo step, and
    /// adds the identifiers of those that changed.
    void changeShader(const char* shader, std::set<int>& changed);

    /// Brings the materials shown by the subtree's containers up to date, and returns this node's.
    int refreshMaterialText();

    // These look at the undeleted parts of the subtree.
    void collectMaterialIds(std::set<int>& ids);
    void collectPartsWithMaterial(LumNodeList& parts, int id);
    bool usesMaterialName(const QString& text);
    void collectMaterialNames(QMultiMap<QString, QString>& partsByMaterial);

    void selectWithMaterial(int id);

    // Render layers

    void setRenderLayer(int layer);

    /// The layer of all parts of the subtree, or a `Layer`.
    int renderLayer();

    /// With `NoLayer`: whether a part is on any layer.
    bool usesRenderLayer(int layer);
    void removeRenderLayerIndex(int layer);

    // Animations. The accessors are for animation nodes; times are in seconds.

    QString animationType() const;
    int animationId() const;
    void setAnimationId(int groupId);
    QString animationName() const;
    void setAnimationName(const QString& label);
    float animationStart() const;
    void setAnimationStart(float seconds);
    float animationDuration() const;
    void setAnimationDuration(float seconds);

    /// Whether the animation's type suits cameras, and parts.
    void animationFlags(bool& cameraKind, bool& partKind) const;

    /// Both give null unless this is a group, part, instance or camera. Without `pause` the caller has paused.
    LumNode_animation* addAnimation(const QString& type, const QString& animationName, bool recordUndo,
                                    bool pause = true);
    LumNode_animation* copyAnimationFrom(LumNode* source, bool link, bool mirror, int groupId, bool keepName);
    void collectAnimationsInGroup(LumNodeList& list, int groupId, bool withDeleted);

    std::vector<std::unique_ptr<LumNode>> children;
    QString name;
    const Kind kind;
    LumNode* parent;

    /// Null for part groups and material parts. What an instance or wrapper holds shares that one's item.
    zevGroup_item* coreItem = nullptr;

    /// Of object, accelerator and instance nodes other than material parts.
    zevObject* object = nullptr;
    int objectId = -1;

    /// That of all parts below; -1 when they differ.
    int materialId = -1;

    zevMatrix worldMatrix;
    zevMatrix inputMatrix;
    zevMatrix localMatrix;

    bool selected = false;
    bool hidden = false;
    bool deleted = false;
    bool shown = true;       ///< has a row of its own in the scene tree
    bool model = false;      ///< the root, or a group directly below it
    bool noCollapse = false; ///< keeps its row even with a single child
    bool expanded = false;
    bool singleMaterial = false;
    bool materialPart = false; ///< one material's share of an object that has several

private:
    friend class LumSceneModel;

    LumNode& appendChild(Kind childKind);
    void buildFromGroup(zevGroup& top, int topDepth);
    void enterGroup(zevGroup& source, int depth);
    void buildFromObject(zevGroup_item& item, zevObject& source, bool insideInstance);
    void buildFromMaterials();
    void buildFromLight(zevGroup_item& item);
    void mergeEqualParts(int topDepth);
    void mergeOwnEqualParts(int depth);
    void registerIds();
    void readMatrices();
    LumNode* ownTransformTarget();
    unsigned ownTriangleCount() const;
    void relinkCoreItems();
    void removeEmptiedAncestors();
    void announceRemovedAnimation(bool dropTimeline);

    LumNode_animation* addAnimationNode(zevGroup_item& item);
    template <class T>
    void setAnimationMember(T zevAnimation::*member, T value);
    LumNode* animationHolder();
    zevGroup_item& attachAnimation(zevAnimation& added);
    LumNode_animation* finishAnimation(zevGroup_item& item);

    int commonMaterialOfChildren() const;
    void showMaterial(int id);
    void refreshAncestorMaterials();

    LumSceneModel& sceneModel_;
};

/// The class of every node of kind `Animation`.
class LumNode_animation final : public LumNode {
public:
    LumNode_animation(LumSceneModel& sceneModel, LumNode* parent) : LumNode(sceneModel, Animation, parent) {}
};
