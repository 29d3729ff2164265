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
    return object.has(zevObject::Wrapper) && qstrcmp(object.name, zevROOT_ACCELERATOR) == 0;
}

void takeMaterial(LumNode& node, const zevMaterial* material)
{
    if (!material)
        return;
    node.materialId = material->id;
    node.hidden = material->has(zevMaterial::Hidden | zevMaterial::Removed) && !material->has(zevMaterial::Emissive);
    node.deleted = material->has(zevMaterial::Removed);
}

} // namespace

LumNode& LumNode::appendChild(Kind childKind)
{
    return *children.emplace_back(std::make_unique<LumNode>(sceneModel_, childKind, this));
}

void LumNode::buildFromGroup(zevGroup& source, int depth)
{
    name = QString::fromStdString(source.name);
    if (const qsizetype marker = name.indexOf(nameMarker); marker >= 0) {
        if (name.indexOf("--nocollapse--", marker + nameMarker.size()) >= 0)
            source.set(zevGroup::NoCollapse);
        name.truncate(marker);
    }
    coreItem = source.own_item;
    noCollapse = source.has(zevGroup::NoCollapse);
    expanded = source.has(zevGroup::Expanded);
    model = depth < collapseDepth;
    hidden = !noCollapse;
    deleted = source.has(zevGroup::Deleted);
    shown = !deleted;
    readMatrices();

    bool standsForOneObject = false;
    bool holdsSomething = false;
    for (zevGroup_item& item : source.items()) {
        const LumNode* child = nullptr;
        if ((item.type == zevITEM_OBJECT || item.type == zevITEM_INSTANCE) && !isSceneAccelerator(*item.object)) {
            buildFromObject(item, *item.object, false);
            child = children.back().get();
            standsForOneObject = item.object == source.first_object && child->children.size() >= 2 &&
                                 child->children.back()->kind != Animation;
            holdsSomething = true;
        } else if (item.type == zevITEM_GROUP && item.group->installed) {
            appendChild(Group).buildFromGroup(*item.group, depth + 1);
            child = children.back().get();
            holdsSomething |= !child->hidden;
        } else if (item.type == zevITEM_ANIMATION) {
            addAnimationNode(item);
        } else if (item.type == zevITEM_LIGHT) {
            appendChild(Light).buildFromLight(item);
        }
        if (child) {
            deleted &= child->deleted;
            hidden &= child->hidden;
        }
    }
    materialId = commonMaterialOfChildren();
    if (depth > 0 && !noCollapse && (standsForOneObject || (children.size() == 1 && depth >= collapseDepth)))
        shown = false;
    hidden |= !holdsSomething;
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
    node.shown = node.kind == Object;
    node.readMatrices();
    if (node.kind == Object)
        return node.buildFromMaterials();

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
    visit([this](LumNode& node) {
        node.hidden |= !object->is_visible();
        node.deleted |= object->has(zevObject::Deleted);
    });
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

void LumNode::mergeEqualParts(int depth)
{
    struct Equals {
        size_t count = 0;
        LumNode* partGroup = nullptr;
    };
    QHash<std::pair<QString, int>, Equals> equals;
    for (const auto& child : children) {
        child->mergeEqualParts(depth + 1);
        if (child->singleMaterial)
            ++equals[{child->name, child->materialId}].count;
    }

    const size_t childCount = children.size();
    for (std::unique_ptr<LumNode>& child : std::exchange(children, {})) {
        Equals* own = child->singleMaterial ? &equals[{child->name, child->materialId}] : nullptr;
        if (!own || own->count < 2 || (depth >= collapseDepth && own->count == childCount)) {
            children.push_back(std::move(child));
            continue;
        }
        if (!own->partGroup) {
            LumNode& gathering = *(own->partGroup = &appendChild(PartGroup));
            gathering.name = child->name;
            gathering.objectId = child->objectId;
            gathering.materialId = child->materialId;
            gathering.worldMatrix = worldMatrix;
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
        if (node.coreItem && (!node.parent || node.parent->coreItem != node.coreItem))
            sceneModel_.nodesByItemId_.insert(node.coreItem->id, &node);
        if (node.objectId != -1)
            sceneModel_.nodesByObjectId_.insert(node.objectId, &node);
    });
}
