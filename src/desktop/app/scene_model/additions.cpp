// What adds geometry to the scene: duplicates and the ground plane.

#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/scene.h"
#include "core/scene/shading/material.h"
#include "core/scenelang/scene_api.h"
#include "desktop/app/context.h"
#include "desktop/app/scene_model/paused_renderer.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/app/scene_model/undo.h"

namespace {

/// Gives parts copies of their materials: one copy of each, however many parts have it.
class MaterialCopier {
public:
    explicit MaterialCopier(zevRT_api& api) : api_(api) {}

    /// The parts of a group, to any depth, in the order of their lists.
    void unshare(zevGroup_item& item)
    {
        if (item.type != zevITEM_GROUP)
            return unsharePart(item);
        zev_walk_groups(
            *item.group, [](zevGroup&) { return true; },
            [this](zevGroup&, zevGroup_item& member) { unsharePart(member); }, [](zevGroup&) {});
    }

private:
    void unsharePart(zevGroup_item& item)
    {
        // For an object that instances another, the materials are replaced on the instanced one.
        if (item.type == zevITEM_OBJECT || item.type == zevITEM_INSTANCE)
            unshare(item.object->instanced() ? *item.object->instanced() : *item.object);
    }

    void unshare(zevObject& object)
    {
        // The span refers to the object's own slots, so assigning through it replaces the
        // materials in place. Empty slots stay null.
        const std::span<zevMaterial*> materials = object.materials_get();
        for (zevMaterial*& material : materials)
            material = material ? copyOf(*material) : nullptr;
        // Keeps the single material in step with the first slot; an object without slots keeps the
        // one it has.
        if (!materials.empty())
            object.material = materials.front();
    }

    // The copy is looked up by the original's id. If three parts have material 7, the first one
    // makes the copy and the other two get the same pointer. A material that cannot be duplicated
    // stands in for its own copy, so those parts go on sharing it.
    zevMaterial* copyOf(zevMaterial& material)
    {
        zevMaterial*& copy = copies_[material.id];
        if (!copy) {
            const int id = api_.duplicate_material(material.id, zevMaterial::InProject);
            copy = id == -1 ? &material : zev_material_get(*api_.scene(), id);
        }
        return copy;
    }

    zevRT_api& api_;
    QHash<int, zevMaterial*> copies_;
};

/// Puts a copy of a group's or part's item behind it, and returns that; null when it cannot be copied.
zevGroup_item* duplicate(zevScene& scene, zevGroup_item& item)
{
    if (item.type == zevITEM_GROUP) {
        zevGroup* copy = item.group->clone(scene, true);
        item.owner->add_group(copy, -1, item.group);
        return copy->own_item;
    }
    // Owned here until the list has it, so that the early return below frees a clone that came out
    // without an object.
    std::unique_ptr<zevGroup_item> copy(item.clone(scene, true));
    if (!copy->object)
        return nullptr;
    item.owner->insert(copy.get(), &item);
    return copy.release();
}

/// The groups and parts to copy. What lies below another of the nodes is copied with that one.
std::vector<zevGroup_item*> itemsToDuplicate(const LumNodeList& nodes)
{
    const QSet<const LumNode*> given(nodes.begin(), nodes.end());
    std::vector<zevGroup_item*> items;
    for (const LumNode* node : nodes) {
        // Climbs to the nearest ancestor that was also given. With a group and a part inside it
        // both given, the part finds the group and is skipped, or it would be copied twice. A node
        // without a parent is skipped as well.
        const LumNode* above = node->parent;
        while (above && !given.contains(above))
            above = above->parent;
        if (above || !node->parent)
            continue;
        // A part group is not copied as a whole: its parts are queued one by one, and each copy
        // lands behind its own original.
        if (node->kind == LumNode::PartGroup) {
            for (const auto& part : node->children)
                items.push_back(part->coreItem);
        } else if (node->kind == LumNode::Group || node->kind == LumNode::Instance || node->isPart()) {
            items.push_back(node->coreItem);
        }
    }
    return items;
}

void buildGroundPlane(zevScene_api& builder, float size)
{
    // A square around the origin at height 0, with sides of twice the size: 50 gives corners from
    // -50 to 50. The two triangles share the diagonal from corner 0 to corner 2, and their winding
    // makes the normals point up, along +y.
    const zevVectorf corners[] = {{-size, 0, -size}, {-size, 0, size}, {size, 0, size}, {size, 0, -size}};
    const int32_t triangles[] = {0, 1, 2, 2, 3, 0};

    // The flags stay set on the scene's builder, hence the return to 0 at the end.
    builder.set_api_flags(zevAPI_PROJECT_MATERIALS);
    builder.begin_group("Ground plane", true);
    builder.begin_object("Ground plane", true);
    builder.begin_geometry("triangles");
    builder.parameter("vertices", std::span<const zevVectorf>(corners));
    builder.parameter("triangles", std::span<const int32_t>(triangles));
    builder.end_geometry();

    builder.begin_material("Ground Material", true);
    builder.begin_shader("Ground Shader", "zev_ground");
    // Taken while the shader is still the current one, since the material needs the handle after
    // the shader has been closed.
    const zevShader_handle shader = builder.current_shader();
    builder.end_shader(true);
    builder.set_shader(zevSHADER_SURFACE, shader);
    builder.end_material();
    builder.end_object();
    builder.end_group();
    builder.set_api_flags(0);
}

} // namespace

void LumSceneModel::duplicateNodes(LumNodeList nodes, bool shareMaterials)
{
    // The list was passed by value, so clearing the selection does not empty it.
    owner_.selection->clear(true);
    const std::vector<zevGroup_item*> items = itemsToDuplicate(nodes);
    if (items.empty())
        return;
    {
        // The block ends the pause before the addition is announced.
        const LumPausedRenderer paused(*this);
        for (zevGroup_item* item : items) {
            zevGroup_item* copy = duplicate(scene(), *item);
            // A new copier for each item: parts within one copy go on sharing materials among
            // themselves, but two copies made in the same call do not.
            if (copy && !shareMaterials)
                MaterialCopier(*api_).unshare(*copy);
        }
        zev_scene_hierarchy_remap_identifiers(scene(), nullptr);
        installEditedHierarchy();
    }
    announceAddition();
}

void LumSceneModel::addGroundPlane()
{
    zevRT_settings settings;
    // Without a positive ground size nothing is built, and the undo history stays as it is.
    if (!api_->get_settings(settings, ZEVRT_SETTINGS_GROUND_SIZE) || settings.ground_size <= 0)
        return;
    {
        const LumPausedRenderer paused(*this);
        buildGroundPlane(*scene().scene_api, settings.ground_size);
        zev_call_exit_shaders_position_dependent(scene());
        zev_scene_hierarchy_remap_identifiers(scene(), nullptr);
        installEditedHierarchy();
    }
    announceAddition();
    // The scene was built anew, which emptied the history; the plane is no step of its own, and the window says so.
    owner_.undo->clear(LumUndo::Emptied::ByGroundPlane);
}

void LumSceneModel::announceAddition()
{
    // The model is rebuilt before the signal, so that listeners find the new nodes in it.
    api_->scene_modified(false, true);
    rebuild();
    emit owner_.sceneUpdated();
}
