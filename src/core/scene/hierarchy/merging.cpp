// Tidies an imported hierarchy: joins what came in pieces, splits by material and checks the meshes.

#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/scene.h"
#include "core/scene/shading/material.h"

#include <utility>

namespace {

/// Equal for things of equal names in the same place.
std::string merge_key(const zevMatrix& place, std::initializer_list<const char*> names)
{
    // The matrix goes in byte for byte, so places that differ in the last bit give different keys.
    // The zero after each name keeps the names "ab" and "c" apart from "a" and "bc"; a null name
    // counts as empty.
    std::string key(reinterpret_cast<const char*>(&place), sizeof place);
    for (const char* name : names)
        key.append(name ? name : "").push_back('\0');
    return key;
}

void collect_renderable_objects(zevScene& scene, const zevGroup& top)
{
    zev_walk_groups(
        top,
        [&](const zevGroup& group) {
            // The top group is let in without a look at its `own_item`; a lower group has to be
            // both installed and enabled.
            return &group == &top || (group.installed && group.own_item->has(zevGroup_item::Enabled));
        },
        [&](const zevGroup&, const zevGroup_item& item) {
            if (item.has(zevGroup_item::Enabled) && (item.type == zevITEM_OBJECT || item.type == zevITEM_INSTANCE))
                zev_add_renderable_object(scene, item.object);
        },
        [](const zevGroup&) {});
}

/// Lets a piece of an object go on as the whole did.
void succeed(zevScene& scene, zevObject& piece, const zevObject& whole)
{
    // Cuts the piece from the chain that `split` made, so the caller's loop needs `zev_linked` to
    // have read `next` beforehand.
    piece.next = nullptr;
    piece.animations = zevGroup_item::clone_list(scene, whole.animations);
    // Comes before the layer, which is stored under the new number. A whole without a layer gives
    // -1, and the setter then stores nothing.
    zev_object_id_map_assign(scene, &piece);
    zev_object_render_layer_set(scene, piece.id, zev_object_render_layer_get(scene, whole.id));
}

} // namespace

void zevGroup::merge_groups_with_same_name()
{
    std::unordered_map<std::string, zevGroup*> firsts;
    zevGroup_item* previous = nullptr;
    for (zevGroup_item& item : items()) {
        if (item.type == zevITEM_GROUP) {
            const std::string key = merge_key(item.group->transform, {item.group->name.c_str()});
            if (const auto [first, is_new] = firsts.try_emplace(key, item.group); !is_new) {
                merge_groups(first->second, item.group);
                unlink(&item, previous);
                retire(&item);
                // `previous` must remain the last item still in the list, so a removed item does
                // not become it.
                continue;
            }
        }
        previous = &item;
    }
}

void zevGroup::merge_objects()
{
    std::unordered_map<std::string, std::vector<zevObject*>> survivors;
    zevGroup_item* previous = nullptr;
    for (zevGroup_item& item : items()) {
        if (item.type == zevITEM_OBJECT && item.object->materials_get().size() == 1) {
            zevObject& object = *item.object;
            const zevMaterial* material = object.materials_get().front();
            std::vector<zevObject*>& alike =
                survivors[merge_key(object.local_matrix(), {object.name, material ? material->name : nullptr})];
            // `any_of` stops at the first survivor that accepts the geometry, so it is taken over
            // once. If all refuse, the object becomes a survivor itself and may take in later
            // ones.
            if (std::ranges::any_of(alike, [&](zevObject* survivor) { return survivor->merge(object); })) {
                unlink(&item, previous);
                retire(&item);
                continue;
            }
            alike.push_back(&object);
        }
        previous = &item;
    }
}

void zevGroup::merge_objects_with_same_name_and_material()
{
    zev_walk_groups(
        *this, [](zevGroup&) { return true; }, [](zevGroup&, zevGroup_item&) {},
        [](zevGroup& group) { group.merge_objects(); });
}

void zevGroup::split_multi_material_meshes(zevScene& in_scene)
{
    zev_walk_groups(
        *this,
        [&](zevGroup& group) {
            if (!group.scene)
                group.scene = &in_scene;
            return true;
        },
        [&](zevGroup& group, zevGroup_item& item) { group.split_mixed_item(in_scene, item); },
        [](zevGroup& group) { group.find_first_object(); });
}

/// Puts the pieces of an object of several materials in its place.
void zevGroup::split_mixed_item(zevScene& in_scene, zevGroup_item& item)
{
    const bool is_mixed = item.type == zevITEM_OBJECT && item.object->materials_get().size() > 1;
    zevObject* pieces = is_mixed ? item.object->split(in_scene) : nullptr;
    if (!pieces)
        return;

    // The item keeps its place and holds the first piece.
    auto* whole = new zevGroup_item(zevITEM_OBJECT);
    // The old object moves to an item of its own, so that it can be retired separately. With three
    // materials, `item` ends up with the first piece and two new items follow it.
    whole->object = std::exchange(item.object, pieces);
    zevGroup_item* previous = &item;
    for (zevObject& piece : zev_linked(pieces)) {
        succeed(in_scene, piece, *whole->object);
        piece.group = this;
        if (&piece == pieces)
            continue;
        auto* added = new zevGroup_item(zevITEM_OBJECT);
        added->object = &piece;
        // Carries `Enabled` over, without which `collect_renderable_objects` passes the piece by.
        added->flags = item.flags;
        insert(added, previous);
        previous = added;
    }
    // Last, because `succeed` reads the animations and the number of the whole for each piece.
    retire(whole);
}

bool zevGroup::check_and_fix_meshes(zevScene& in_scene)
{
    bool sound = true;
    zev_walk_groups(
        *this, [](zevGroup&) { return true; },
        [&](zevGroup&, zevGroup_item& item) {
            // `&=` does not short-circuit, so the remaining objects are still checked after one
            // has failed.
            if (item.type == zevITEM_OBJECT)
                sound &= item.object->check_and_correct(in_scene);
        },
        [](zevGroup&) {});
    return sound;
}

void zev_scene_hierarchy_merge(zevGroup* group, bool merge_groups, bool merge_objects)
{
    // Groups go first: objects of two groups can only be merged once the groups are one.
    if (group && merge_groups)
        group->merge_groups_with_same_name();
    if (group && merge_objects)
        group->merge_objects_with_same_name_and_material();
}

bool zev_scene_hierarchy_check_and_fix_meshes(zevScene& scene)
{
    scene.root->split_multi_material_meshes(scene);
    const bool sound = scene.root->check_and_fix_meshes(scene);
    // Splitting may have replaced objects, so the old list could point to retired ones.
    scene.renderable_objects.clear();
    collect_renderable_objects(scene, *scene.root);
    return sound;
}
