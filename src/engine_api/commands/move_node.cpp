/*
 * Moves an item of the scene tree under another parent while its place in the world stays the
 * same. The request is checked in full before anything is changed; then the item is unlinked from
 * its old list, given its new owner and transforms, and linked in again. One list type lets the
 * items of a group and the animations of an object or camera go through the same code.
 */
#include "core/scene/hierarchy/animation.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/identifiers.h"
#include "engine_api/commands/scene_edits.h"

namespace {

/// A list of items; only a group's keeps track of its end.
struct ItemList {
    zevGroup_item** first = nullptr;
    zevGroup_item** last = nullptr;

    explicit operator bool() const { return first != nullptr; }

    bool contains(const zevGroup_item& item) const
    {
        for (const zevGroup_item& member : zev_linked(first ? *first : nullptr)) {
            if (&member == &item)
                return true;
        }
        return false;
    }

    void unlink(zevGroup_item& item) const
    {
        zevGroup_item* before = nullptr;
        // The item must be in this list, as the walk has no other end. The lists that list_holding
        // returns have been checked for that.
        for (zevGroup_item* member = *first; member != &item; member = member->next)
            before = member;
        (before ? before->next : *first) = item.next;
        // Removing the last item moves the end back to the one before it, or to null when the list
        // becomes empty.
        if (last && *last == &item)
            *last = before;
    }

    /// At the front when there is no sibling.
    void link(zevGroup_item& item, zevGroup_item* sibling) const
    {
        // This refers to the pointer that will lead to the item, so the front needs no code of its
        // own. With A, B, C and sibling B, X.next becomes C and then B.next becomes X.
        zevGroup_item*& place = sibling ? sibling->next : *first;
        item.next = place;
        place = &item;
        if (last && !item.next)
            *last = &item;
    }
};

ItemList items_of(zevGroup* group)
{
    return group ? ItemList{&group->first_item, &group->last_item} : ItemList{};
}

/// The items of a group, or the animations of anything else that can have them.
ItemList children_of(zevGroup_item& parent)
{
    switch (parent.type) {
    case zevITEM_GROUP:
        return items_of(parent.group);
    case zevITEM_OBJECT:
    case zevITEM_INSTANCE: {
        // The animations are those of the object that an instance shows; where there is none,
        // those of the object itself.
        zevObject* shown = parent.object->instanced();
        return {&(shown ? shown : parent.object)->animations};
    }
    case zevITEM_CAMERA:
        return {&parent.camera->animations};
    default:
        return {};
    }
}

ItemList list_holding(const zevGroup_item& item)
{
    // An animation may hang on its target instead of among its owner's items, so the target's list
    // is searched first. An empty result means that the item is in neither.
    if (item.holds_animation() && item.animation->target) {
        if (const ItemList list = children_of(*item.animation->target); list.contains(item))
            return list;
    }
    const ItemList list = items_of(item.owner);
    return list.contains(item) ? list : ItemList{};
}

bool lies_within(const zevGroup* group, const zevGroup& ancestor)
{
    // A group counts as lying within itself, because the comparison comes before the first step
    // upwards.
    while (group && group != &ancestor)
        group = group->parent;
    return group != nullptr;
}

void reparent(zevGroup& group, zevGroup& parent, const zevMatrix& relative)
{
    // The input transform acts after the local one, and has to go on doing so.
    const zevMatrix input = group.combine_input ? group.input_transform : zevMatrix{};
    group.parent = &parent;
    group.transform *= relative;
    // This keeps the transform equal to the local one times the input.
    group.local_transform = group.transform * input.inverse();
    group.world_transform = group.transform * parent.world_transform;
    group.texture_chain = group.transform * parent.texture_chain;
}

void reparent(zevObject& object, zevGroup& parent, const zevMatrix& relative)
{
    // Read before anything is set, so that the old world matrix can be put back after the new
    // local one.
    const zevMatrix world = object.transform ? object.transform->object_to_world : zevMatrix{};
    const zevMatrix local = (object.transform ? object.transform->local : zevMatrix{}) * relative;
    object.group = &parent;
    if (!relative.is_identity()) {
        object.set_local_transform(local);
        object.set_transform(world);
    }
    if (zevObject* shown = object.instanced()) {
        shown->group = &parent;
        object.update_transform({});
    }
}

/// Everything stays where it is in the world: its own transform makes up for the difference between the groups.
void adopt(zevGroup_item& parent, zevGroup_item& item)
{
    const bool into_group = parent.type == zevITEM_GROUP;
    if (item.holds_animation()) {
        item.animation->target = &parent;
        if (into_group)
            parent.group->set(zevGroup::Animated);
    } else {
        // World placement is local times group. With the old group shifted by 5 and the new one by
        // 2, the relative shift is 3: an item at 1 stood at 6, and now stands at 4 + 2 = 6.
        const zevMatrix relative = item.owner->world_transform * parent.group->world_transform.inverse();
        if (item.type == zevITEM_GROUP)
            reparent(*item.group, *parent.group, relative);
        else if (item.holds_object())
            reparent(*item.object, *parent.group, relative);
    }
    // An animation of an object or camera is owned by the group which that object or camera is in.
    item.owner = into_group ? parent.group : parent.owner;
}

} // namespace

bool zevRT_edit::move_node(zevRT_run& run, zevRT_command& command)
{
    const auto [item_id, parent_id, sibling_id] = command.as<zevRT_command::Relocation>();
    zevGroup_item* item = zev_group_item_find(run.scene, item_id);
    const ItemList source = item ? list_holding(*item) : ItemList{};
    if (!source) {
        zev_critical("Cannot find node to move?\n");
        return false;
    }
    zevGroup_item* parent = zev_group_item_find(run.scene, parent_id);
    if (!parent) {
        zev_critical("Cannot find parent group with id %d?\n", parent_id);
        return false;
    }
    const ItemList destination = children_of(*parent);
    if (!destination || (parent->type != zevITEM_GROUP && !item->holds_animation())) {
        zev_critical("Destination parent of a moved part must be a group\n");
        return false;
    }
    // The test above leaves a group item only a group as its parent, so the parent's group can be
    // used here.
    if (item->type == zevITEM_GROUP && lies_within(parent->group, *item->group)) {
        zev_critical("Cannot move a group into itself\n");
        return false;
    }

    zevGroup_item* sibling = sibling_id == -1 ? nullptr : zev_group_item_find(run.scene, sibling_id);
    // Placed after itself, the item would be unlinked, no longer be found in the list, and end up
    // at the front.
    if (sibling == item)
        return false;
    // Unlinking comes first, since linking overwrites the item's next pointer. A sibling that is
    // not in the destination puts the item at the front, as an id of -1 does.
    source.unlink(*item);
    adopt(*parent, *item);
    destination.link(*item, sibling && destination.contains(*sibling) ? sibling : nullptr);
    if (parent->type == zevITEM_GROUP)
        zev_scene_hierarchy_update_locations(run.scene);
    return true;
}
