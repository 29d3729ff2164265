// Which material each part has, and which one the nodes above it show.

#include "core/scene/shading/material.h"
#include "desktop/app/context.h"
#include "desktop/app/input_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/material_manager/material_manager.h"
#include "engine_api/api.h"

#include <algorithm>
#include <optional>
#include <set>

namespace {

// Assigns materials to parts and keeps the material shown by each tree node in step. A part has a
// material of its own, while a node above shows the one that its children share, or -1 when they
// differ. An edit reaches the renderer through assign, then showMaterial updates the node and
// signals it, and the refresh methods work out the nodes above. The undo history takes the former
// id, so that has to be read before showMaterial overwrites it.
template <class Visitor>
void visitPartsInUse(LumNode& subtree, const Visitor& visitor)
{
    subtree.visit([&](LumNode& node) {
        if (node.kind == LumNode::Object && !node.deleted && node.objectId != -1 && node.materialId != -1)
            visitor(node);
    });
}

void announce(LumContext& context, zevMaterial& material)
{
    // Set before the message goes out, so that a handler looking at the material finds it already
    // in the project.
    material.set(zevMaterial::InProject);
    context.inputContext->dispatch(LumInput::ProjectMaterialChanged, material.id);
}

/// Gives the part the material. Where the assignment is to be recorded, once it has been made, it is the first edit
/// of that step and no change besides the history, so that an undo comes back to a scene with nothing to save.
bool assign(LumUndo& undo, zevRT_api& api, int materialId, int objectId, bool recordUndo)
{
    bool assigned = false;
    // The result comes back through the captured reference, so the edit has to run before
    // makeLiveEdit returns.
    const auto edit = [&] { assigned = api.assign_material(materialId, objectId); };
    if (recordUndo)
        undo.makeLiveEdit(edit);
    else
        edit();
    return assigned;
}

} // namespace

QString LumNode::materialName() const
{
    const zevMaterial* material = materialId == -1 ? nullptr : zev_material_get(sceneModel_.scene(), materialId);
    return QString::fromUtf8(material ? material->name : nullptr);
}

// Changes the tree node alone, not the renderer, and signals even when the id stays the same.
void LumNode::showMaterial(int id)
{
    materialId = id;
    emit sceneModel_.nodeMaterialChanged(this);
}

// Looks at direct children, leaving out animations and lights. Children with 5 and 5 give 5; 5 and
// 7 give -1, as does one child without a material or having no children that count.
int LumNode::commonMaterialOfChildren() const
{
    std::optional<int> common;
    for (const auto& child : children) {
        if (child->kind == Animation || child->kind == Light)
            continue;
        // For the first child value_or falls back to the child's own id, so it compares equal and
        // sets the common one.
        if (child->materialId == -1 || common.value_or(child->materialId) != child->materialId)
            return -1;
        common = child->materialId;
    }
    return common.value_or(-1);
}

void LumNode::refreshAncestorMaterials()
{
    // Goes from the bottom up, because each level is worked out from the ids its children show. It
    // ends at an object, whose material is its own and not derived.
    for (LumNode* above = parent; above && above->kind != Object; above = above->parent) {
        if (const int common = above->commonMaterialOfChildren(); common != above->materialId)
            above->showMaterial(common);
    }
}

int LumNode::refreshMaterialText()
{
    // Each node after the nodes below it.
    std::vector<LumNode*> nodes;
    visit([&](LumNode& node) { nodes.push_back(&node); });
    // The visit lists a node before its children, so the reversed walk has the children settled
    // when commonMaterialOfChildren reads them.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        LumNode& own = **node;
        if (own.kind != Animation)
            own.showMaterial(own.kind == Object || own.kind == Light ? own.materialId : own.commonMaterialOfChildren());
    }
    return materialId;
}

// Only an object's material goes to the renderer; other kinds just show the id. An id of -1 clears
// what is shown, records no undo step and returns false, so it does not count as an assignment.
bool LumNode::setMaterial(int id, bool recordUndo, bool notify)
{
    if (kind == Animation)
        return false;
    if (id == -1) {
        showMaterial(-1);
        return false;
    }
    zevMaterial* material = zev_material_get(sceneModel_.scene(), id);
    if (!material || (kind == Object && !assign(*sceneModel_.owner_.undo, *sceneModel_.api_, id, objectId, recordUndo)))
        return false;

    // Pushed after the assignment and before showMaterial, while materialId still holds the former
    // material.
    if (recordUndo)
        sceneModel_.owner_.undo->push(LumUndo::NodeMaterialAssign, this)->materialId = materialId;
    showMaterial(id);
    if (notify)
        announce(sceneModel_.owner_, *material);
    return true;
}

// The caller's set carries the ids already changed, so a material shared by several nodes is
// switched once, also across calls. One whose shader could not be set stays out of it and is tried
// again at the next node that shows it.
void LumNode::changeShader(const char* shader, std::set<int>& changed)
{
    zevMaterial_manager* manager = sceneModel_.owner_.materialManager;
    if (!manager)
        return;
    visit([&](LumNode& node) {
        if (node.materialId == -1 || changed.contains(node.materialId))
            return;
        manager->openMaterial(node.materialId, -1);
        const char* present = manager->shaderName();
        if (!present || qstrcmp(present, shader) == 0)
            return;
        // Has to come before setShader, to record the material with its former shader.
        manager->recordUndo();
        if (manager->setShader(shader)) {
            manager->updateMaterial();
            changed.insert(node.materialId);
        }
    });
}

void LumNode::setMaterialRecursive(int id, bool recordUndo, bool notify)
{
    const LumUndo::Group step(*sceneModel_.owner_.undo);
    bool assigned = false;
    // Once one node has accepted the material, notify is passed as false, so the project hears of
    // it a single time however many parts follow.
    visit([&](LumNode& node) { assigned |= node.setMaterial(id, recordUndo, notify && !assigned); });
    refreshAncestorMaterials();
}

void LumNode::replaceMaterial(int oldId, int newId, bool recordUndo)
{
    const LumUndo::Group step(*sceneModel_.owner_.undo);
    visit([&](LumNode& node) {
        // Without the test for -1, a call with that old id would give the new material to every
        // node that shows none or a mixture.
        if (node.materialId == oldId && oldId != -1)
            node.setMaterial(newId, recordUndo, false);
    });
}

void LumNode::assignMaterial(int id)
{
    const LumUndo::Group step(*sceneModel_.owner_.undo);
    visit([&](LumNode& node) {
        // allSharing is false, so parts outside this subtree keep the material even if they share
        // it. Parts without a material are left alone.
        if (node.kind == Object && node.materialId != -1)
            sceneModel_.assignMaterial(id, node.objectId, false, false, true, false);
    });
    refreshMaterialText();
    refreshAncestorMaterials();
}

void LumNode::reassignMaterials(int newId, const std::vector<int>& oldIds)
{
    const LumUndo::Group step(*sceneModel_.owner_.undo);
    visit([&](LumNode& node) {
        // Each part is visited once, so a newId that is also among oldIds causes no second
        // replacement.
        if (node.kind == Object && std::ranges::count(oldIds, node.materialId) > 0)
            sceneModel_.assignMaterial(newId, node.objectId, false, false, true, false);
    });
    refreshMaterialText();
    refreshAncestorMaterials();
}

void LumNode::unlinkMaterial()
{
    const LumUndo::Group step(*sceneModel_.owner_.undo);
    visitPartsInUse(*this, [this](const LumNode& part) {
        // Every part gets a duplicate of its own: three parts sharing material 5 end up with three
        // new ones, and parts elsewhere stay on 5.
        sceneModel_.assignMaterial(part.materialId, part.objectId, true, true, true, false);
    });
    refreshMaterialText();
    refreshAncestorMaterials();
}

void LumNode::collectMaterialIds(std::set<int>& ids)
{
    visitPartsInUse(*this, [&](const LumNode& part) { ids.insert(part.materialId); });
}

void LumNode::collectPartsWithMaterial(LumNodeList& parts, int id)
{
    visitPartsInUse(*this, [&](LumNode& part) {
        if (part.materialId == id)
            parts.push_back(&part);
    });
}

bool LumNode::usesMaterialName(const QString& text)
{
    bool used = false;
    // After a match no more names are looked up, though the visit still runs to its end.
    visitPartsInUse(*this, [&](const LumNode& part) { used = used || part.materialName() == text; });
    return used;
}

void LumNode::collectMaterialNames(QMultiMap<QString, QString>& partsByMaterial)
{
    // A multimap, so that a material has one entry per part; different materials of the same name
    // fall under one key.
    visitPartsInUse(*this, [&](const LumNode& part) { partsByMaterial.insert(part.materialName(), part.name); });
}

void LumNode::selectWithMaterial(int id)
{
    visit([&](LumNode& node) {
        // Unlike collectPartsWithMaterial this also takes groups and other nodes that show the id.
        if (node.materialId == id && !node.deleted)
            sceneModel_.owner_.selection->add(&node, true);
    });
}

int LumSceneModel::duplicateMaterial(int materialId, uint32_t where)
{
    const int id = api_->duplicate_material(materialId, where);
    if (id != -1 && (where & zevMaterial::InProject))
        owner_.undo->noteMadeMaterial(id);
    return id;
}

void LumSceneModel::removeUnusedMaterials(const std::vector<int>& materialIds)
{
    // Queued commands go in first, before the lock is taken and materials are removed.
    applyCommands();
    std::set<int> used;
    // Deleted nodes count as users too, so a part brought back still finds its material.
    if (root_)
        root_->visit([&](const LumNode& node) { used.insert(node.materialId); });
    const std::lock_guard lock(*api_);
    for (const int id : materialIds) {
        if (used.contains(id))
            continue;
        if (zevMaterial* material = zev_material_from_id(scene(), id);
            material && material->has(zevMaterial::InProject))
            zev_material_remove(scene(), material);
    }
}

// Returns null when the object has no node, the material cannot be had or the renderer refuses it.
// With parts 11 and 12 both on material 5, giving 8 to part 11 changes both if allSharing is set
// and otherwise part 11 alone.
LumNode* LumSceneModel::assignMaterial(int materialId, int objectId, bool copy, bool notify, bool recordUndo,
                                       bool allSharing)
{
    LumNode* node = nodeByObjectId(objectId);
    if (!node)
        return nullptr;
    // The copy is made after the node is found, so an unknown object leaves no stray duplicate
    // behind.
    const int id = copy ? duplicateMaterial(materialId, zevMaterial::InProject) : materialId;
    zevMaterial* material = id == -1 ? nullptr : zev_material_get(scene(), id);
    if (!material)
        return nullptr;

    const LumUndo::Group step(*owner_.undo);
    // Read now, because replaceMaterial and showMaterial overwrite the node's id and the undo
    // element below needs the former one.
    const int oldId = node->materialId;
    // A part without a material shares it with no one and takes the single assignment instead.
    if (allSharing && oldId != -1)
        replaceMaterial(oldId, id, recordUndo);
    else if (!assign(*owner_.undo, *api_, id, objectId, recordUndo))
        return nullptr;
    node->showMaterial(id);
    if (recordUndo) {
        LumUndo_elem* element = owner_.undo->push(LumUndo::ObjectMaterialAssign);
        element->objectId = objectId;
        element->materialId = oldId;
    }
    if (notify)
        announce(owner_, *material);
    return node;
}

LumNode* LumSceneModel::assignMaterialCopy(int materialId, int objectId, bool notify, bool recordUndo)
{
    // One duplicate serves all the parts that shared the former material; they stay linked to each
    // other.
    return assignMaterial(materialId, objectId, true, notify, recordUndo, true);
}

bool LumSceneModel::replaceMaterial(int oldId, int newId, bool recordUndo)
{
    if (root_)
        root_->replaceMaterial(oldId, newId, recordUndo);
    return true;
}

void LumSceneModel::reassignMaterials(int newId, const std::vector<int>& oldIds)
{
    if (root_)
        root_->reassignMaterials(newId, oldIds);
}

void LumSceneModel::collectUsedMaterialIds(std::set<int>& ids) const
{
    if (root_)
        root_->collectMaterialIds(ids);
}

void LumSceneModel::partsWithMaterial(LumNodeList& parts, int materialId) const
{
    if (root_)
        root_->collectPartsWithMaterial(parts, materialId);
}

bool LumSceneModel::isMaterialNameUsed(const QString& name) const
{
    return root_ && root_->usesMaterialName(name);
}

void LumSceneModel::collectUsedMaterialNames(QMultiMap<QString, QString>& partsByMaterial) const
{
    if (root_)
        root_->collectMaterialNames(partsByMaterial);
}
