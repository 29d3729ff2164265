// Makes the identifiers of pasted, cloned or imported items unique, and carries the pivots of animations along.

#include "core/scene/hierarchy/animation.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/scene.h"

#include <vector>

namespace {

// Stored scenes hold identifiers that came from these steps.
constexpr uint32_t hop_factor = 1664525;
constexpr uint32_t hop_increment = 1013904223;

int hop(int id)
{
    return int((hop_factor * uint32_t(id) + hop_increment) & 0x7fffffff);
}

/// Undoes a hop from 0 to 681; the others wrap.
int unhop(int id)
{
    return int32_t(uint32_t(id) - hop_increment) / int32_t(hop_factor);
}

/// Visits the items from `first` on, and all below them, attached animations included.
template <class Visitor>
void for_each_item(zevGroup_item* first, const Visitor& visit)
{
    // The lists still to walk, each from the item that is next in it; a stack of its own, for any depth.
    std::vector<zevGroup_item*> lists{first};
    while (!lists.empty()) {
        zevGroup_item* item = lists.back();
        if (!item) {
            lists.pop_back();
            continue;
        }
        lists.back() = item->next;
        visit(*item);
        lists.push_back(item->type == zevITEM_GROUP ? item->group->first_item : item->attached_animations());
    }
}

class Remapping {
public:
    explicit Remapping(zevScene& scene) : scene_(scene), identifiers_(*scene.identifiers) {}

    void enter_node(zevGroup_item& item)
    {
        const int former_id = item.id;
        zevObject* object = item.type == zevITEM_OBJECT || item.type == zevITEM_INSTANCE ? item.object : nullptr;
        if (object) {
            const zevObject* shown = object->instanced();
            identifiers_.items.forget(item.id, &item);
            item.id = shown && shown->id != -1 ? shown->id : object->id;
        }

        const int wanted_id = item.id;
        enter(item);
        new_ids_[former_id] = item.id;
        new_ids_.try_emplace(wanted_id, item.id);
        if (object)
            renumber(*object, item.id);
    }

    void enter(zevGroup_item& item)
    {
        while (item.id == -1 || is_taken(item))
            item.id = hop(item.id);
        zev_group_item_ids_set(scene_, item.id, &item);
    }

    void follow_pivot(zevAnimation& animation) const
    {
        const int pivot = animation.get_pivot_id();
        if (pivot == -1)
            return;

        for (const int former_id : {pivot, unhop(pivot)})
            if (const auto entry = new_ids_.find(former_id); entry != new_ids_.end())
                return animation.set_pivot_id(entry->second);

        // A pivot elsewhere in the scene has kept its identifier.
        if (identifiers_.items.find(pivot))
            return;

        const char* name = animation.name.c_str();
        zev_critical("Could not find pivot object for animation \"%s\"\n", name);
        zev_warning("Could not find pivot object (%d) for animation \"%s\" (%d -> %d)\n", pivot, name, pivot,
                    unhop(pivot));
    }

private:
    bool is_taken(const zevGroup_item& item) const
    {
        const zevGroup_item* holder = identifiers_.items.find(item.id);
        return holder && holder != &item;
    }

    void renumber(zevObject& object, int id)
    {
        if (object.id != id) {
            identifiers_.objects.forget(object.id, &object);
            object.id = id;
            if (!identifiers_.objects.find(id))
                identifiers_.objects.set(id, &object);
        }
        for (zevObject& part : zev_linked(object.instanced()))
            renumber(part, id);
    }

    zevScene& scene_;
    zevIdentifiers& identifiers_;
    std::unordered_map<int, int> new_ids_;
};

} // namespace

void zevGroup::remap_identifiers(zevScene& in_scene, zevGroup_item* from)
{
    Remapping remapping(in_scene);
    if (!from) {
        remapping.enter_node(*own_item);
        from = first_item;
    }

    // Parts go first, so that no animation takes the identifier that a part was saved with.
    for_each_item(from, [&](zevGroup_item& item) {
        if (!item.holds_animation())
            remapping.enter_node(item);
    });
    for_each_item(from, [&](zevGroup_item& item) {
        if (item.holds_animation())
            remapping.follow_pivot(*item.animation);
    });
    for_each_item(from, [&](zevGroup_item& item) {
        if (item.holds_animation())
            remapping.enter(item);
    });
}

void zev_group_item_remap_identifiers(zevScene& scene, zevGroup_item* item)
{
    scene.root->remap_identifiers(scene, item);
}

void zev_scene_hierarchy_remap_identifiers(zevScene& scene, zevGroup* group)
{
    (group ? group : scene.root)->remap_identifiers(scene);
}
