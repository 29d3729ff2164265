/*
 * Maps numbers to the items and objects of a scene, and object numbers to render layers. The
 * tables hold plain pointers, so whatever is about to be destroyed has to be forgotten first,
 * while its groups, animations and instanced parts can still be followed. Assigning drops the
 * record's old entry and then takes a free number. Lookups of objects go through the item table
 * rather than the object table.
 */
#include "core/scene/hierarchy/identifiers.h"

#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/scene.h"

#include <vector>

namespace {

void forget_object(zevScene& scene, const zevObject& object)
{
    scene.identifiers->objects.forget(object.id, &object);
    for (const zevGroup_item& animation : zev_linked(object.animations))
        zev_group_item_forget(scene, animation);

    if (object.has(zevObject::Instance) && object.referenced) {
        // `instanced()` starts below the accelerator, so the accelerator itself is forgotten
        // separately.
        forget_object(scene, *object.referenced);
        for (const zevObject& part : zev_linked(object.instanced()))
            forget_object(scene, part);
    }
}

} // namespace

void zev_group_item_forget(zevScene& scene, const zevGroup_item& top)
{
    // A list of pending items replaces recursion for nested groups, so their depth does not use up
    // the call stack; objects still recurse through `forget_object`.
    std::vector<const zevGroup_item*> pending{&top};
    while (!pending.empty()) {
        const zevGroup_item& item = *pending.back();
        pending.pop_back();
        scene.identifiers->items.forget(item.id, &item);
        if (item.holds_object() && item.object) {
            forget_object(scene, *item.object);
        } else if (item.type == zevITEM_GROUP && item.group) {
            for (const zevGroup_item* list : {item.group->first_item, item.group->pending_items})
                for (const zevGroup_item& child : zev_linked(list))
                    pending.push_back(&child);
        }
    }
}

void zev_group_item_ids_init(zevScene& scene)
{
    scene.identifiers->items = {};
}

void zev_group_item_ids_set(zevScene& scene, int id, zevGroup_item* item)
{
    scene.identifiers->items.set(id, item);
}

int zev_group_item_get_id(zevScene& scene, zevGroup_item* item)
{
    // Only an entry that names this item is erased. If two items were read with the number 7, the
    // one that the table names stays reachable when the other is renumbered.
    scene.identifiers->items.forget(item->id, item);
    // Numbers entered through `set` are skipped: with 1 and 2 taken in a new table, the item gets
    // 3.
    return item->id = scene.identifiers->items.assign(item);
}

zevGroup_item* zev_group_item_find(const zevScene& scene, int id)
{
    return id == -1 ? nullptr : scene.identifiers->items.find(id);
}

zevGroup_item* zev_group_item_from_id(const zevScene& scene, int id)
{
    return zev_group_item_find(scene, id);
}

zevObject* zev_object_from_id(const zevScene& scene, int id)
{
    // The item table is asked, so an object is found only while an item with this number holds it.
    const zevGroup_item* item = zev_group_item_find(scene, id);
    if (item && item->type == zevITEM_OBJECT)
        return item->object;
    return item && item->type == zevITEM_INSTANCE ? item->object->instanced() : nullptr;
}

void zev_object_id_map_init(zevScene& scene)
{
    scene.identifiers->objects = {};
}

int zev_object_id_map_assign(zevScene& scene, zevObject* object)
{
    scene.identifiers->objects.forget(object->id, object);
    return object->id = scene.identifiers->objects.assign(object);
}

void zev_object_id_map_set(zevScene& scene, int id, zevObject* object)
{
    scene.identifiers->objects.set(id, object);
}

void zev_object_id_map_remove(zevScene& scene, int id)
{
    scene.identifiers->objects.set(id, nullptr);
}

void zev_object_render_layer_set(zevScene& scene, int object_id, int layer)
{
    // -1 is not stored here, so the getter's -1 for a missing entry has one meaning.
    if (layer == -1)
        return zev_object_render_layer_remove(scene, object_id);

    zevIdentifiers& identifiers = *scene.identifiers;
    identifiers.render_layers[object_id] = layer;
    identifiers.highest_layer = std::max(identifiers.highest_layer, layer);
}

int zev_object_render_layer_get(const zevScene& scene, int object_id)
{
    const std::map<int, int>& layers = scene.identifiers->render_layers;
    const auto entry = layers.find(object_id);
    return entry == layers.end() ? -1 : entry->second;
}

void zev_object_render_layer_remove(zevScene& scene, int object_id)
{
    // `highest_layer` stays: after layers 0 and 4 were set and 4 was removed, the count is still
    // 5.
    scene.identifiers->render_layers.erase(object_id);
}

void zev_object_render_layer_clear(zevScene& scene)
{
    scene.identifiers->render_layers.clear();
    scene.identifiers->highest_layer = -1;
}

int zev_object_render_layer_count(const zevScene& scene)
{
    return scene.identifiers->highest_layer + 1;
}

bool zev_object_render_layer_active(const zevScene& scene, int layer)
{
    return std::ranges::any_of(scene.identifiers->render_layers,
                               [&](const auto& entry) { return entry.second == layer; });
}

std::vector<zevRender_layer_entry> zev_object_render_layers_get(const zevScene& scene)
{
    std::vector<zevRender_layer_entry> entries;
    for (const auto& [object_id, layer] : scene.identifiers->render_layers)
        entries.push_back({object_id, layer});
    return entries;
}
