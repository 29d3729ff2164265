// The lists of groups: making, linking and destroying items.

#include "core/scene/hierarchy/group.h"

#include "core/scene/hierarchy/animation.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/light.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/scene.h"

#include <utility>

namespace {

std::atomic<int> next_item_id = 1000;

void destroy_item(zevGroup_item* item)
{
    // A group deletes its own item.
    if (item->type == zevITEM_GROUP && item->group) {
        delete item->group;
        return;
    }

    if (item->holds_object())
        zev_object_destroy(item->object);
    else if (item->holds_animation())
        zev_animation_destroy(item->animation);
    else if (item->type == zevITEM_LIGHT)
        delete item->light;
    delete item;
}

void move_to_scene(zevGroup& top, zevScene* scene)
{
    zev_walk_groups(
        top, [&](zevGroup& group) { return std::exchange(group.scene, scene) != scene; },
        [](zevGroup&, zevGroup_item&) {}, [](zevGroup&) {});
}

bool lies_in(const zevGroup* group, const zevGroup* ancestor)
{
    for (; group; group = group->parent)
        if (group == ancestor)
            return true;
    return false;
}

} // namespace

/// Destroys the items of the group's lists and empties them. The groups below are taken apart in the same order from
/// a stack of their own, and each is deleted once its lists are empty, so that its destructor goes no deeper.
void zevGroup::dismantle()
{
    zevGroup& top = *this;
    struct Frame {
        zevGroup* group;
        int list = 0;
    };
    const auto list_of = [](zevGroup& group, int list) -> zevGroup_item*& {
        return list == 0 ? group.first_item : list == 1 ? group.pending_items : group.retired_items_;
    };
    std::vector<Frame> frames{{&top}};
    while (!frames.empty()) {
        Frame& frame = frames.back();
        zevGroup_item*& first = list_of(*frame.group, frame.list);
        if (!first) {
            if (++frame.list < 3)
                continue;
            zevGroup* done = frame.group;
            frames.pop_back();
            done->last_item = nullptr;
            if (done != &top)
                delete done;
            continue;
        }
        zevGroup_item* item = std::exchange(first, first->next);
        item->next = nullptr;
        if (item->type == zevITEM_GROUP && item->group)
            frames.push_back({item->group});
        else
            destroy_item(item);
    }
}

zevGroup_item::zevGroup_item(zevGroup_item_type type) : id(next_item_id++), type(type) {}

zevGroup_item* zevGroup_item::attached_animations() const
{
    if (type == zevITEM_CAMERA)
        return camera ? camera->animations : nullptr;
    if (!holds_object() || !object)
        return nullptr;

    // An instance hands the animations that it was read with to what it shows when it is first placed.
    return object->animations || !object->instanced() ? object->animations : object->instanced()->animations;
}

void zev_group_items_destroy(zevGroup_item* first, zevScene* scene)
{
    for (zevGroup_item& item : zev_linked(first)) {
        if (scene)
            zev_group_item_forget(*scene, item);
        destroy_item(&item);
    }
}

zevGroup::zevGroup(const char* name, bool installed, zevScene* scene)
    : name(name ? name : ""), scene(scene), own_item(new zevGroup_item(zevITEM_GROUP)), installed(installed)
{
    own_item->group = this;
}

zevGroup::~zevGroup()
{
    dismantle();
    delete own_item;
}

void zevGroup::insert(zevGroup_item* item, zevGroup_item* after)
{
    item->next = std::exchange(after ? after->next : first_item, item);
    if (!item->next)
        last_item = item;
    take_ownership(*item);
}

void zevGroup::take_ownership(zevGroup_item& item)
{
    item.owner = this;
    if (item.holds_object() && item.object) {
        item.object->group = this;
    } else if (item.type == zevITEM_ANIMATION && item.animation) {
        item.animation->item = &item;
        item.animation->target = own_item;
        set(Animated);
    } else if (item.type == zevITEM_GROUP && item.group) {
        item.group->parent = this;
        if (scene)
            move_to_scene(*item.group, scene);
    }
}

void zevGroup::unlink(zevGroup_item* item, zevGroup_item* previous)
{
    (previous ? previous->next : first_item) = item->next;
    if (!item->next)
        last_item = previous;
    item->next = nullptr;
}

/// The item must be in no list.
void zevGroup::retire(zevGroup_item* item)
{
    if (zevScene* home = find_scene())
        zev_group_item_forget(*home, *item);
    if (item->holds_object()) {
        item->object->set(zevObject::Deleted);
        item->object->discard_geometry();
    }
    item->next = std::exchange(retired_items_, item);
}

void zevGroup::find_first_object()
{
    first_object = nullptr;
    for (const zevGroup_item* item = first_item; item && !first_object; item = item->next)
        if (item->type == zevITEM_OBJECT || item->type == zevITEM_INSTANCE)
            first_object = item->object;
}

zevScene* zevGroup::find_scene() const
{
    const zevGroup* group = this;
    while (!group->scene && group->parent)
        group = group->parent;
    return group->scene;
}

void zevGroup::add_group(zevGroup* child, int id, zevGroup* after, bool front)
{
    zevGroup_item* item = child->own_item;
    if (id != -1 && id != item->id) {
        if (zevScene* home = child->find_scene())
            home->identifiers->items.forget(item->id, item);
        item->id = id;
    }
    insert(item, front || !first_item ? nullptr : after ? after->own_item : last_item);
}

void zevGroup::add_group_item(zevGroup_item* item)
{
    if (item->type != zevITEM_ANIMATION)
        return insert(item, last_item);

    zevGroup_item* last_animation = nullptr;
    for (zevGroup_item* other = first_item; other && other->type == zevITEM_ANIMATION; other = other->next)
        last_animation = other;
    insert(item, last_animation);
}

zevGroup_item* zevGroup::add_group_item(zevGroup_item_type type)
{
    auto* item = new zevGroup_item(type);
    add_group_item(item);
    return item;
}

zevGroup_item* zevGroup::add_object(zevObject* object, bool visible, int id)
{
    zevGroup_item* item = add_group_item(object->has(zevObject::Instance) ? zevITEM_INSTANCE : zevITEM_OBJECT);
    item->object = object;
    item->set(zevGroup_item::Enabled, visible);
    if (id != -1)
        item->id = id;
    take_ownership(*item);
    if (!first_object)
        first_object = object;
    return item;
}

zevGroup_item* zevGroup::add_animation(zevAnimation* animation, bool visible)
{
    zevGroup_item* item = add_group_item(zevITEM_ANIMATION);
    item->animation = animation;
    item->set(zevGroup_item::Enabled, visible);
    take_ownership(*item);
    return item;
}

zevGroup_item* zevGroup::add_camera(zevCamera* camera, bool visible)
{
    zevGroup_item* item = add_group_item(zevITEM_CAMERA);
    item->camera = camera;
    item->set(zevGroup_item::Enabled, visible);
    return item;
}

zevGroup_item* zevGroup::add_light(zevLight* light, bool visible)
{
    zevGroup_item* item = add_group_item(zevITEM_LIGHT);
    item->light = light;
    item->set(zevGroup_item::Enabled, visible);
    return item;
}

void zevGroup::set_accel(zevObject* object)
{
    accel = object;
    if (!object)
        return;
    zevGroup_item* item = add_group_item(zevITEM_ACCEL);
    item->object = object;
    take_ownership(*item);
}

zevGroup* zevGroup::find_group(const char* wanted) const
{
    for (const zevGroup_item& item : items())
        if (item.type == zevITEM_GROUP && wanted && item.group->name == wanted)
            return item.group;
    return nullptr;
}

void zevGroup::remove_group(zevGroup* child)
{
    zevGroup_item* previous = nullptr;
    zevGroup_item* item = first_item;
    while (item && !(item->type == zevITEM_GROUP && item->group == child))
        previous = std::exchange(item, item->next);
    if (!item)
        return;
    unlink(item, previous);

    zevScene* home = find_scene();
    if (home && lies_in(this, home->root)) {
        if (lies_in(home->last_import, child))
            home->last_import = nullptr;
        home->root->install_hierarchy(*home);
        zev_collect_emissive_objects(*home);
    }
    zev_group_items_destroy(item, home);
}

void zevGroup::merge_groups(zevGroup* into, zevGroup* from)
{
    for (zevGroup_item& item : from->items())
        into->insert(&item, into->last_item);
    if (!into->accel)
        into->accel = from->accel;
    if (!into->first_object)
        into->first_object = from->first_object;

    from->first_item = from->last_item = nullptr;
    from->accel = from->first_object = nullptr;
}

bool zevGroup::is_empty() const
{
    bool empty = true;
    zev_walk_groups(
        *this, [&](const zevGroup&) { return empty; },
        [&](const zevGroup&, const zevGroup_item& item) {
            empty &= !(item.type == zevITEM_OBJECT || item.type == zevITEM_INSTANCE || item.type == zevITEM_LIGHT);
        },
        [](const zevGroup&) {});
    return empty;
}

void zevGroup::set_name(const char* new_name)
{
    name = new_name ? new_name : "";
}

zevGroup_item* zev_group_add(zevScene& scene, zevGroup* parent, const char* name)
{
    auto* group = new zevGroup(name, true, &scene);
    group->world_transform = parent->world_transform;
    group->texture_chain = parent->texture_chain;
    parent->add_group(group, -1, nullptr, true);

    // The item's number comes from a counter that knows nothing of the identifiers read from files.
    if (zev_group_item_find(scene, group->own_item->id))
        zev_group_item_get_id(scene, group->own_item);
    else
        zev_group_item_ids_set(scene, group->own_item->id, group->own_item);
    return group->own_item;
}

zevGroup* zev_scene_hierarchy_get(const zevScene& scene)
{
    return scene.root;
}

zevGroup* zev_scene_hierarchy_last_import(const zevScene& scene)
{
    return scene.last_import;
}
