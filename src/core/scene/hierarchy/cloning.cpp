// Deep copies of items and groups.

#include "core/scene/hierarchy/animation.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/light.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/scene.h"

#include <cctype>
#include <unordered_set>

namespace {

constexpr std::string_view suffix_marker = ":--zev--";
constexpr int highest_copy_number = 1023;

/// What stands before the "#n" of a copy's name.
std::string stem_of(std::string_view name)
{
    const size_t sign = name.find('#');
    if (sign == name.npos)
        return std::string(name) + ' ';
    const bool numbered = sign + 1 < name.size() && std::isdigit(static_cast<unsigned char>(name[sign + 1]));
    return std::string(numbered ? name.substr(0, sign) : name);
}

std::string name_for_copy(const zevGroup& group)
{
    std::unordered_set<std::string_view> taken;
    for (const zevGroup_item& item : zev_linked(group.parent ? group.parent->first_item : nullptr))
        if (item.type == zevITEM_GROUP)
            taken.insert(item.group->name);

    const size_t marker = std::min(group.name.find(suffix_marker), group.name.size());
    const std::string stem = stem_of(std::string_view(group.name).substr(0, marker));
    for (int number = 1;; ++number) {
        std::string candidate = stem + '#' + std::to_string(number) + group.name.substr(marker);
        if (number == highest_copy_number || !taken.contains(candidate))
            return candidate;
    }
}

void clone_object(zevScene& scene, const zevGroup_item& from, zevGroup_item& to, bool new_id)
{
    if (from.type != zevITEM_INSTANCE)
        zev_critical("Clone object\n");

    const zevObject* shown = from.object->instanced();
    if (shown && !shown->next && (to.object = shown->clone()))
        to.type = zevITEM_OBJECT;
    else
        to.object = from.object->clone();
    if (!to.object)
        return;

    if (new_id)
        zev_object_id_map_assign(scene, to.object);
    to.object->animations = zevGroup_item::clone_list(scene, from.attached_animations());
    for (zevGroup_item& attached : zev_linked(to.object->animations))
        attached.animation->target = &to;
}

bool is_hollow(const zevGroup_item& item)
{
    return (item.holds_object() && !item.object) || (item.holds_animation() && !item.animation);
}

} // namespace

zevGroup_item* zevGroup_item::clone(zevScene& scene, bool new_object_ids) const
{
    zevGroup_item* copy = type == zevITEM_GROUP ? group->clone(scene, false)->own_item : new zevGroup_item(type);
    copy->flags = flags;
    copy->id = id;

    if (holds_object()) {
        clone_object(scene, *this, *copy, new_object_ids);
    } else if (holds_animation()) {
        if ((copy->animation = animation->clone()))
            copy->animation->item = copy;
    } else if (type == zevITEM_LIGHT) {
        copy->light = new zevLight(*light);
        copy->light->next = nullptr;
        copy->light->object = nullptr;
    } else if (type == zevITEM_CAMERA) {
        copy->camera = camera;
    }
    return copy;
}

zevGroup_item* zevGroup_item::clone_list(zevScene& scene, const zevGroup_item* first)
{
    zevGroup_item* copies = nullptr;
    zevGroup_item** end = &copies;
    for (const zevGroup_item& item : zev_linked(first)) {
        zevGroup_item* copy = item.clone(scene, false);
        if (is_hollow(*copy)) {
            delete copy;
            continue;
        }
        copy->owner = item.owner;
        *end = copy;
        end = &copy->next;
    }
    return copies;
}

namespace {

/// The group's own settings without its items.
zevGroup* copy_settings(const zevGroup& group, const char* name)
{
    auto* copy = new zevGroup(name, group.installed, group.scene);
    copy->own_item->id = group.own_item->id;
    copy->parent = group.parent;
    copy->flags = group.flags;
    copy->model_set = group.model_set;
    copy->source_file = group.source_file;
    copy->transform = group.transform;
    copy->input_transform = group.input_transform;
    copy->local_transform = group.local_transform;
    copy->world_transform = group.world_transform;
    copy->texture_chain = group.texture_chain;
    copy->texture_transform = group.texture_transform;
    copy->local_bounds = group.local_bounds;
    copy->world_bounds = group.world_bounds;
    copy->combine_input = group.combine_input;
    copy->input_set = group.input_set;
    return copy;
}

} // namespace

/// The groups below are copied from a stack of the walk's own, in the order of their lists.
zevGroup* zevGroup::clone(zevScene& in_scene, bool rename) const
{
    zevGroup* top = copy_settings(*this, rename ? name_for_copy(*this).c_str() : name.c_str());
    std::vector<zevGroup*> copies;
    const auto add = [&](zevGroup_item& item) {
        zevGroup* copy = copies.back();
        copy->insert(&item, copy->last_item);
        if (!item.holds_object())
            return;
        zev_object_id_map_assign(in_scene, item.object);
        for (zevGroup_item& attached : zev_linked(item.object->animations))
            attached.owner = copy;
        if (item.type == zevITEM_ACCEL)
            copy->accel = item.object;
    };
    zev_walk_groups(
        *this,
        [&](const zevGroup& group) {
            copies.push_back(&group == this ? top : copies.back()->last_item->group);
            return true;
        },
        [&](const zevGroup&, const zevGroup_item& item) {
            zevGroup_item* copy;
            if (item.type == zevITEM_GROUP) {
                copy = copy_settings(*item.group, item.group->name.c_str())->own_item;
                copy->flags = item.flags;
                copy->id = item.id;
            } else {
                copy = item.clone(in_scene, false);
                if (is_hollow(*copy)) {
                    delete copy;
                    return;
                }
            }
            copy->owner = item.owner;
            add(*copy);
        },
        [&](const zevGroup&) {
            copies.back()->find_first_object();
            copies.pop_back();
        });

    if (rename)
        top->remap_identifiers(in_scene);
    return top;
}
