// Derives the nodes from the core's hierarchy.

#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/light.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/shading/material.h"
#include "core/scenelang/scene_api.h"
#include "desktop/app/scene_model/scene_model.h"
#include "engine_api/api.h"

#include <algorithm>

namespace {

/// Importers put hints for the tree behind it.
constexpr QLatin1StringView nameMarker(":--zev--");

/// Groups from this depth on give their row up to a single child.
constexpr int collapseDepth = 2;

bool isSceneAccelerator(const zevObject& object)
{
    // An item with this accelerator gets no node in `buildFromGroup`.
    return object.has(zevObject::Wrapper) && qstrcmp(object.name, zevROOT_ACCELERATOR) == 0;
}

void takeMaterial(LumNode& node, const zevMaterial* material)
{
    // Without a material the node keeps its defaults: no material identifier, neither hidden nor
    // deleted.
    if (!material)
        return;
    node.materialId = material->id;
    // An emissive material does not hide its node, even when it is removed; the node is then
    // deleted but not hidden.
    node.hidden = material->has(zevMaterial::Hidden | zevMaterial::Removed) && !material->has(zevMaterial::Emissive);
    node.deleted = material->has(zevMaterial::Removed);
}

} // namespace

LumNode& LumNode::appendChild(Kind childKind)
{
    // The children are held by pointer, so the returned reference outlasts later growth of the
    // vector. Animation nodes have a class of their own and come from `addAnimationNode` instead.
    return *children.emplace_back(std::make_unique<LumNode>(sceneModel_, childKind, this));
}

/// The groups below are built from a stack of the walk's own, so that no depth of nesting exhausts a thread's.
void LumNode::buildFromGroup(zevGroup& top, int topDepth)
{
    // One entry for each group that the walk is inside of. The entering callback pushes it and the
    // leaving one pops it, so the last entry belongs to the group whose items are being visited.
    struct Level {
        LumNode* node;
        int depth;
        bool standsForOneObject = false;
        bool holdsSomething = false;
    };
    std::vector<Level> levels;
    zev_walk_groups(
        top,
        [&](zevGroup& source) {
            // A group that is not installed gets no node. The top one is exempt, as its node
            // already exists and has to be filled.
            if (&source != &top && !source.installed)
                return false;
            if (levels.empty())
                levels.push_back({this, topDepth});
            else
                levels.push_back({&levels.back().node->appendChild(Group), levels.back().depth + 1});
            levels.back().node->enterGroup(source, levels.back().depth);
            return true;
        },
        [&](zevGroup& source, zevGroup_item& item) {
            Level& level = levels.back();
            LumNode& node = *level.node;
            const LumNode* child = nullptr;
            if ((item.type == zevITEM_OBJECT || item.type == zevITEM_INSTANCE) && !isSceneAccelerator(*item.object)) {
                node.buildFromObject(item, *item.object, false);
                child = node.children.back().get();
                // True for an object split into at least two material parts with no animation
                // behind them. Each further object item overwrites the answer, so a second object
                // in the group normally clears it.
                level.standsForOneObject = item.object == source.first_object && child->children.size() >= 2 &&
                                           child->children.back()->kind != Animation;
                level.holdsSomething = true;
            } else if (item.type == zevITEM_ANIMATION) {
                node.addAnimationNode(item);
            } else if (item.type == zevITEM_LIGHT) {
                node.appendChild(Light).buildFromLight(item);
            }
            if (child) {
                // The flags start from what `enterGroup` set and can only be cleared here. A group
                // thus counts as deleted only if its own flag says so and none of its objects is
                // undeleted. Lights and animations have no say.
                node.deleted &= child->deleted;
                node.hidden &= child->hidden;
            }
        },
        [&](zevGroup&) {
            const Level level = levels.back();
            levels.pop_back();
            LumNode& node = *level.node;
            node.materialId = node.commonMaterialOfChildren();
            // The row is given up by a group that just wraps one object with several materials, or
            // by one with a single child from depth 2 on. A group with one mesh keeps its row at
            // depth 1 and loses it at depth 2; the root keeps its row in any case.
            if (level.depth > 0 && !node.noCollapse &&
                (level.standsForOneObject || (node.children.size() == 1 && level.depth >= collapseDepth)))
                node.shown = false;
            // A group without objects and without a visible subgroup is hidden, whatever its flags
            // were.
            node.hidden |= !level.holdsSomething;
            if (levels.empty())
                return;
            Level& above = levels.back();
            // Done after the group's own flag is final, because a hidden subgroup must not count
            // as content of the one above.
            above.holdsSomething |= !node.hidden;
            above.node->deleted &= node.deleted;
            above.node->hidden &= node.hidden;
        });
}

/// What a group's node takes from the group before its children are built.
void LumNode::enterGroup(zevGroup& source, int depth)
{
    name = QString::fromStdString(source.name);
    if (const qsizetype marker = name.indexOf(nameMarker); marker >= 0) {
        // The hint is sought behind the marker only. A name such as "Wheel", the marker and
        // "--nocollapse--" sets the flag and leaves "Wheel" as the node's name; the core's name
        // stays as it is. The flag must be set before `noCollapse` is read below.
        if (name.indexOf("--nocollapse--", marker + nameMarker.size()) >= 0)
            source.set(zevGroup::NoCollapse);
        name.truncate(marker);
    }
    coreItem = source.own_item;
    noCollapse = source.has(zevGroup::NoCollapse);
    expanded = source.has(zevGroup::Expanded);
    model = depth < collapseDepth;
    // The starting value for the merging in `buildFromGroup`: hidden until a visible object or
    // subgroup clears it, except for groups that keep their row.
    hidden = !noCollapse;
    deleted = source.has(zevGroup::Deleted);
    shown = !deleted;
    // Needs `coreItem`, through which `group` finds the matrices.
    readMatrices();
}

/// Appends the object's node to this one.
void LumNode::buildFromObject(zevGroup_item& item, zevObject& source, bool insideInstance)
{
    LumNode& node = appendChild(source.has(zevObject::Wrapper)    ? Accel
                                : source.has(zevObject::Instance) ? Instance
                                                                  : Object);
    node.coreItem = &item;
    node.object = &source;
    node.objectId = source.id;
    node.name = QString::fromUtf8(source.name);
    // Wrappers and instances have no row; the object they hold appears in their place.
    node.shown = node.kind == Object;
    node.readMatrices();
    if (node.kind == Object)
        return node.buildFromMaterials();

    // With nothing to hold, the node stays without children and keeps its default flags and no
    // material.
    if (!source.referenced) {
        if (insideInstance)
            node.name = "data";
        return;
    }
    // The first of what a wrapper holds stands for all of it.
    node.buildFromObject(item, *source.referenced, insideInstance || node.kind == Instance);
    const LumNode& held = *node.children.back();
    node.hidden = held.hidden;
    node.deleted = held.deleted;
    node.materialId = held.materialId;
}

void LumNode::buildFromMaterials()
{
    const std::span<zevMaterial*> materials = object->materials_get();
    singleMaterial = materials.size() == 1;
    if (singleMaterial) {
        takeMaterial(*this, materials.front());
    } else {
        // The whole is hidden only if each part is. Without any material no part clears the flag,
        // so the object stays hidden.
        hidden = true;
        for (const zevMaterial* material : materials) {
            LumNode& part = appendChild(Object);
            part.materialPart = true;
            part.objectId = objectId;
            part.name = QString::fromUtf8(material ? material->name : nullptr);
            takeMaterial(part, material);
            hidden &= part.hidden;
        }
    }
    // This must come after the parts exist and before the animations are added: the object's state
    // passes to its parts, but must not mark its animations as hidden or deleted.
    visit([this](LumNode& node) {
        node.hidden |= !object->is_visible();
        node.deleted |= object->has(zevObject::Deleted);
    });
    // Animations follow the parts, which `buildFromGroup` relies on when it looks at the last
    // child alone.
    for (zevGroup_item& item : zev_linked(object->animations))
        addAnimationNode(item);
}

void LumNode::buildFromLight(zevGroup_item& item)
{
    coreItem = &item;
    name = QString::fromStdString(item.light->name);
    materialId = item.light->material ? item.light->material->id : -1;
    hidden = item.light->has(zevLight::Hidden);
    deleted = item.light->has(zevLight::Deleted);
    readMatrices();
}

/// Each node after the nodes below it; the nodes that this makes are not walked again.
void LumNode::mergeEqualParts(int topDepth)
{
    std::vector<std::pair<LumNode*, int>> nodes;
    std::vector<std::pair<LumNode*, int>> pending{{this, topDepth}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        // Parents are listed before their children, so the reversed loop below works from the
        // bottom up. The pointers stay valid meanwhile, since merging moves ownership and not the
        // nodes themselves.
        nodes.emplace_back(node, depth);
        for (const auto& child : node->children)
            pending.emplace_back(child.get(), depth + 1);
    }
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
        node->first->mergeOwnEqualParts(node->second);
}

void LumNode::mergeOwnEqualParts(int depth)
{
    struct Equals {
        size_t count = 0;
        LumNode* partGroup = nullptr;
    };
    // Counting needs a pass of its own, as the first of several equal parts can be recognised only
    // once their number is known.
    QHash<std::pair<QString, int>, Equals> equals;
    for (const auto& child : children) {
        if (child->singleMaterial)
            ++equals[{child->name, child->materialId}].count;
    }

    const size_t childCount = children.size();
    // The old list is taken out whole so that `children` fills up anew in the same order. The
    // counting pass has inserted the keys looked up here, so the lookups do not grow the table.
    for (std::unique_ptr<LumNode>& child : std::exchange(children, {})) {
        Equals* own = child->singleMaterial ? &equals[{child->name, child->materialId}] : nullptr;
        // Of five children with three equal bolts, the bolts go into one part group and two stay.
        // Were all five equal, they would stay as they are from depth 2 on, where the node itself
        // already gathers them.
        if (!own || own->count < 2 || (depth >= collapseDepth && own->count == childCount)) {
            children.push_back(std::move(child));
            continue;
        }
        if (!own->partGroup) {
            // Created when the first of the equal parts comes up, so the part group takes that
            // one's place among the children.
            LumNode& gathering = *(own->partGroup = &appendChild(PartGroup));
            gathering.name = child->name;
            gathering.objectId = child->objectId;
            gathering.materialId = child->materialId;
            // A part group has no item to read matrices from, so it takes those of the node it
            // lies in.
            gathering.worldMatrix = worldMatrix;
            // Both start as true and are cleared by the first part that is not hidden, or not
            // deleted.
            gathering.hidden = gathering.deleted = true;
        }
        own->partGroup->hidden &= child->hidden;
        own->partGroup->deleted &= child->deleted;
        child->parent = own->partGroup;
        own->partGroup->children.push_back(std::move(child));
    }
}

void LumNode::registerIds()
{
    visit([this](LumNode& node) {
        // Nodes that share an item are entered once, by the outermost: an instance is registered
        // and the wrapper and object in it are not.
        if (node.coreItem && (!node.parent || node.parent->coreItem != node.coreItem))
            sceneModel_.nodesByItemId_.insert(node.coreItem->id, &node);
        if (node.objectId != -1)
            sceneModel_.nodesByObjectId_.insert(node.objectId, &node);
    });
}
