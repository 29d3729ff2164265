// Reads a changed file into a group again, keeping what the user has done to the objects that are still there.

#include "core/scene/hierarchy/animation.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/scene.h"
#include "core/scene/shading/material.h"

#include <list>
#include <utility>

namespace {

// A missing name becomes an empty one, so nameless objects count as namesakes of each other.
std::string_view name_of(const zevObject& object)
{
    return object.name ? object.name : "";
}

std::string_view name_of(const zevMaterial* material)
{
    return material && material->name ? material->name : "";
}

zevObject& geometry_of(const zevGroup_item& item)
{
    return item.object->instanced() ? *item.object->instanced() : *item.object;
}

/// The parts that a group held before the update, by name.
class Old_parts {
public:
    // The keys are views into the objects' names, so those names must stay alive and unchanged as
    // long as this object is used. The pending list must still be in place when it is built.
    Old_parts(zevScene& scene, const zevGroup& group) : scene_(scene), reusable_(group.has(zevGroup::MergesOnUpdate))
    {
        for (zevGroup_item& item : zev_linked(group.pending_items))
            if (item.type == zevITEM_OBJECT || item.type == zevITEM_INSTANCE)
                parts_[name_of(geometry_of(item))].push_back(&item);
    }

    /// The old object that `object` succeeds. One that has a successor already always needs the same material.
    zevObject* claim(const zevObject& object, bool same_material)
    {
        const auto namesakes = parts_.find(name_of(object));
        if (namesakes == parts_.end())
            return nullptr;

        const std::string_view imported = name_of(object.material);
        const zevMaterial* assigned =
            imported.empty() ? nullptr : zev_material_find(scene_, object.material->name, zevMaterial::InProject);
        // Takes the first fitting part in pending order. The material fits if it has the imported
        // name or that of the project material found for it. Without `same_material`, a part
        // nobody has claimed fits by name alone.
        const auto match = std::ranges::find_if(namesakes->second, [&](const zevGroup_item* item) {
            const std::string_view material = name_of(geometry_of(*item).material);
            return (!same_material && !item->has(zevGroup_item::Matched)) || material == imported ||
                   (assigned && material == name_of(assigned));
        });
        if (match == namesakes->second.end())
            return nullptr;

        zevGroup_item& item = **match;
        item.set(zevGroup_item::Matched);
        // Unless the group merges, a part can be claimed once and leaves the list. When merging it
        // stays, and further objects with a fitting material can succeed it too.
        if (!reusable_) {
            item.set(zevGroup_item::Pending, false);
            namesakes->second.erase(match);
        }
        return &geometry_of(item);
    }

private:
    zevScene& scene_;
    bool reusable_;
    std::unordered_map<std::string_view, std::list<zevGroup_item*>> parts_;
};

// The identifiers are the keys of both tables, so the new item's entries must go before its
// numbers are overwritten. An old 42 moves to the new item and object, and the old object is left
// with -1.
void inherit_identifier(zevScene& scene, zevGroup_item& item, zevObject& old)
{
    zevIdentifiers& identifiers = *scene.identifiers;
    identifiers.objects.forget(item.object->id, item.object);
    identifiers.items.forget(item.id, &item);
    item.id = item.object->id = std::exchange(old.id, -1);
    identifiers.objects.set(item.id, item.object);
    identifiers.items.set(item.id, &item);
}

void inherit(zevScene& scene, zevGroup_item& item, zevObject& old, bool with_material)
{
    zevObject& object = *item.object;
    // Animations are handed over, not shared, and only to an object that has none of its own.
    if (!object.animations)
        object.animations = std::exchange(old.animations, nullptr);
    if (old.transform)
        object.set_local_transform(old.local_matrix());
    // A part that was claimed before has already given its identifier away; later successors keep
    // their own.
    if (old.id != -1)
        inherit_identifier(scene, item, old);
    if (with_material && old.materials_get().size() == 1)
        object.materials_set(old.materials_get());
}

/// Pairs by name and material first, and what is left over by name alone.
void match_objects(zevScene& scene, const zevGroup& group)
{
    // Two passes keep a match by name from taking a part that fits a later object exactly. With
    // old wheels in steel and rubber and new ones in chrome and steel, steel goes to steel first
    // and chrome then gets the rubber one, but keeps its own material.
    Old_parts old_parts(scene, group);
    std::vector<zevGroup_item*> left_over;
    for (zevGroup_item& item : group.items()) {
        if (item.type != zevITEM_OBJECT)
            continue;
        if (zevObject* old = old_parts.claim(*item.object, true))
            inherit(scene, item, *old, true);
        else
            left_over.push_back(&item);
    }
    for (zevGroup_item* item : left_over)
        if (zevObject* old = old_parts.claim(*item->object, false))
            inherit(scene, *item, *old, false);
}

} // namespace

void zevGroup::begin_updates(bool merge)
{
    // Items that an unfinished update left pending stay so, behind the others.
    if (first_item) {
        // The current items go in front, and the former pending list is hooked on behind their
        // last one.
        last_item->next = std::exchange(pending_items, first_item);
        first_item = last_item = nullptr;
    }
    for (zevGroup_item& item : zev_linked(pending_items)) {
        item.set(zevGroup_item::Pending);
        item.set(zevGroup_item::Matched, false);
    }
    // The index holds addresses of links in the old list and would no longer match the new one.
    pending_groups_.reset();
    set(Updating | AwaitsInput);
    if (merge)
        set(MergesOnUpdate);
}

/// Finds and unlinks the groups of a pending list by name, without walking the list.
class zevGroup::Pending_groups {
public:
    // Remembers for each group the address of the pointer that leads to it, be it the list head or
    // the `next` of the item before. Groups with the same name are queued in list order.
    explicit Pending_groups(zevGroup_item*& first)
    {
        for (zevGroup_item** link = &first; *link; link = &(*link)->next) {
            if ((*link)->type == zevITEM_GROUP) {
                by_name_[(*link)->group->name].push_back(*link);
                link_to_[*link] = link;
            }
        }
    }

    zevGroup_item* take(std::string_view name)
    {
        const auto namesakes = by_name_.find(name);
        if (namesakes == by_name_.end() || namesakes->second.empty())
            return nullptr;
        zevGroup_item* const item = namesakes->second.front();
        namesakes->second.pop_front();

        zevGroup_item** const link = link_to_[item];
        *link = std::exchange(item->next, nullptr);
        // The follower is now reached through this link. In a list A, G, H, taking G makes A's
        // `next` lead to H; without this entry, taking H later would write to the `next` of G,
        // which is out of the list.
        link_to_[*link] = link;
        return item;
    }

private:
    zevString_map<std::list<zevGroup_item*>> by_name_;
    std::unordered_map<const zevGroup_item*, zevGroup_item**> link_to_;
};

zevGroup* zevGroup::find_next_update_group(const char* wanted)
{
    if (!wanted || !pending_items)
        return nullptr;
    // Built on the first request, so updates that ask for no group do not pay for it.
    if (!pending_groups_)
        pending_groups_ = std::make_shared<Pending_groups>(pending_items);

    zevGroup_item* const item = pending_groups_->take(wanted);
    if (!item)
        return nullptr;
    // The item is off the pending list by now, so `process_updates` neither retires it nor inserts
    // it again.
    item->set(zevGroup_item::Pending, false);
    item->set(zevGroup_item::Matched);
    return item->group;
}

// Marks one old animation per call, so two new ones of the same name replace two old ones. The
// marked items are retired later by `process_updates`.
void zevGroup::remove_old_animation(zevScene&, const zevGroup_item* item)
{
    for (zevGroup_item& old : zev_linked(pending_items))
        if (old.type == zevITEM_ANIMATION && !old.has(zevGroup_item::Matched) &&
            old.animation->name == item->animation->name)
            return old.set(zevGroup_item::Matched);
}

void zevGroup::process_updates(zevScene& in_scene)
{
    if (!has(Updating))
        return;
    if (!scene)
        scene = &in_scene;

    if (has(MergesOnUpdate))
        merge_objects();
    for (const zevGroup_item& item : items())
        if (item.type == zevITEM_ANIMATION)
            remove_old_animation(in_scene, &item);
    // Must come before the pending list is emptied, since the old parts are looked up there.
    match_objects(in_scene, *this);

    pending_groups_.reset();
    for (zevGroup_item& item : zev_linked(std::exchange(pending_items, nullptr))) {
        const bool is_part = item.type == zevITEM_OBJECT || item.type == zevITEM_INSTANCE;
        item.set(zevGroup_item::Pending, false);
        // Replaced items are retired, and so are unmatched parts if the group drops them. Other
        // unmatched items, such as groups and lights, go back in behind the last item.
        if (item.has(zevGroup_item::Matched) || (is_part && has(DropsUnmatched)))
            retire(&item);
        else
            insert(&item, last_item);
    }
    find_first_object();
}

void zevGroup::end_updates()
{
    set(Updating | AwaitsInput | MergesOnUpdate, false);
}
