/*
 * Opens and closes the blocks of groups and animations, and hands what they built to the enclosing
 * block or group. A group belongs to its block while it is being described; its end moves it out,
 * settles an update if one is running, and either attaches the group to its parent or destroys it
 * when it is empty. Object names in `objects_` are kept in step with this, since they point at
 * objects and items that an update or a destroyed group takes away. Begins and ends must be
 * paired, also for groups that were refused.
 */
#include "core/scenelang/builder/scene_builder.h"

#include <unordered_set>
#include <vector>

using namespace scenelang;

namespace {

/// A larger flag word is no group's, and is ignored.
constexpr uint32_t largest_group_flags = 0xffffff;

} // namespace

// A group block that holds no group stands for the root of the scene. Some group block has to be
// open, as the result of the search is not tested.
zevGroup& zevScene_builder::current_group()
{
    zevGroup* const group = innermost<GroupBlock>()->group.get();
    return group ? *group : *scene_.root;
}

bool zevScene_builder::begin_group(const char* name, bool placed)
{
    // Refused groups are only counted, so their contents land in the deepest group that was kept.
    // The first of a nested run is reported, the ones inside it are not.
    if (group_depth_ >= zevDEEPEST_GROUP_NESTING) {
        if (refused_groups_++ == 0)
            zev_error("Groups nested deeper than %d levels are not kept: \"%s\" and the groups in it are merged into "
                      "the group above\n",
                      zevDEEPEST_GROUP_NESTING, name ? name : "");
        return false;
    }
    ++group_depth_;
    // Must be read before the new block opens, since from then on `current_group` gives the new
    // group.
    zevGroup& parent = current_group();
    zevGroup* const matched = in_mode(zevAPI_UPDATE) ? parent.find_next_update_group(name) : nullptr;

    GroupBlock& block = open<GroupBlock>(name);
    block.group.reset(matched ? matched : new zevGroup(name, placed, &scene_));
    take_parameters(&group_parameters_, &block.attributes);
    if (in_mode(zevAPI_UPDATE))
        block.group->begin_updates(in_mode(zevAPI_UPDATE_MERGES));

    // The first group placed directly under the root is the one reported as the import; later ones
    // leave it alone until `forget_group` clears it.
    if (!import_group_ && &parent == scene_.root) {
        import_group_ = scene_.last_import = block.group.get();
        import_group_is_new_ = !matched;
    }
    current_object_ = nullptr;
    return true;
}

void zevScene_builder::end_group()
{
    // Refused groups are the innermost ones, so their ends come first. After two refused begins,
    // the next two calls only count down and the third closes a real group.
    if (refused_groups_ > 0) {
        --refused_groups_;
        return;
    }
    GroupBlock* const block = top<GroupBlock>();
    if (!block || !block->group)
        return zev_error("Missing group_begin()\n");
    --group_depth_;

    std::unique_ptr<zevGroup> group = std::move(block->group);
    if (block->attributes.source_file)
        group->source_file = block->attributes.source_file;
    if (block->attributes.model_set)
        group->model_set = block->attributes.model_set;
    // The bits that track an update are masked out, so the flags given for the block cannot start
    // one or alter its mode.
    if (block->flags <= largest_group_flags)
        group->set(block->flags & ~(zevGroup::Updating | zevGroup::AwaitsInput | zevGroup::MergesOnUpdate));
    group->set_input_transform(matrix_, true);
    conclude_update(*group);

    // The block is gone after `close`, so its id is copied. Closing comes first because
    // `attach_group` needs `current_group` to be the parent again.
    const int id = block->id;
    close();
    if (group->has(zevGroup::KeptWhenEmpty) || !group->is_empty()) {
        attach_group(std::move(group), id);
    } else {
        zev_warning("Ignoring empty group \"%s\"\n", group->name.c_str());
        // The group is destroyed when this function returns, so references to it have to be
        // dropped here.
        forget_group(*group);
        zev_group_item_forget(scene_, *group->own_item);
    }
}

/// An update drops and merges objects of the group, so their names are entered anew afterwards.
void zevScene_builder::conclude_update(zevGroup& group)
{
    if (!group.has(zevGroup::Updating))
        return;

    // A name is erased only if it leads to this very item. The same name may by now belong to an
    // object in another group, whose entry must stay.
    for (const zevGroup_item& item : group.items())
        if (item.holds_object() && item.object->name && named_object(item.object->name).item == &item)
            objects_.erase(item.object->name);

    group.process_updates(scene_);
    group.end_updates();

    // `try_emplace` leaves a name alone that is already taken by an object elsewhere.
    for (zevGroup_item& item : group.items())
        if (item.holds_object() && item.type != zevITEM_ACCEL && item.object->name)
            objects_.try_emplace(item.object->name, item.object, &item);
    // The update may have dropped the object this pointed to.
    current_object_ = nullptr;
}

void zevScene_builder::attach_group(std::unique_ptr<zevGroup> group, int id)
{
    zevGroup& parent = current_group();
    const std::string given_name = group->name;
    // The names in use under the root are collected once, at the first group that needs them, and
    // `claim` is asked for each later one.
    if (in_mode(zevAPI_UNIQUE_NAMES) && &parent == scene_.root) {
        if (!top_level_names_)
            top_level_names_.emplace(parent);
        group->name = top_level_names_->claim(given_name);
    }

    // A group that was renamed is still known in its file by the name given there.
    if (zevObject* const object = group->accel ? group->accel : group->first_object; object && !group->is_empty()) {
        // The final name replaces an older entry, while the given name is added only if it is
        // free, so an earlier group of that name can still be found. Without a renaming the second
        // line changes nothing.
        objects_[group->name] = {object};
        objects_.try_emplace(given_name, object);
    }
    parent.add_group(group.release(), id);
}

/// Takes away every reference to a group that is about to be destroyed, and to the groups below it.
void zevScene_builder::forget_group(zevGroup& group)
{
    const std::vector<zevGroup*> below = zev_groups_below(group);
    const std::unordered_set<const zevGroup*> doomed(below.begin(), below.end());
    // With this cleared, the next group under the root becomes the import.
    if (doomed.contains(import_group_))
        import_group_ = scene_.last_import = nullptr;

    // Cameras outlive the group in which they were defined.
    for (zevCamera& camera : zev_linked(scene_.cameras))
        for (zevGroup_item& item : zev_linked(camera.animations))
            if (doomed.contains(item.owner))
                item.owner = scene_.root;
    current_object_ = nullptr;
}

bool zevScene_builder::begin_animation(const char* type, const char* name)
{
    // The block stays open for an unknown type too, so that `end_animation` finds its counterpart
    // and returns null.
    if (!construct(open<AnimationBlock>(name), *scene_.object_registry, find_class(type, true)))
        zev_warning("Unknown animation type \"%s\"\n", type);
    return true;
}

zevAnimation* zevScene_builder::end_animation()
{
    AnimationBlock* const block = top<AnimationBlock>();
    if (!block)
        return nullptr;

    zevAnimation* animation = nullptr;
    if (block->entry) {
        animation = scene_.object_registry->build_animation(scene_, block->entry, block->unbuilt.release());
        if (animation)
            animation->name = block_name();
        else
            zev_warning("Failed building animation \"%s\"\n", block_name());
    }
    close();

    // The block is closed by now, so `top` is the enclosing one. Cameras and objects collect their
    // animations until they are completed; otherwise the current group takes them, or in detached
    // mode only the caller gets the pointer.
    if (animation && (top<CameraBlock>() || top<ObjectBlock>()))
        element().animations.emplace_back(animation);
    else if (animation && !in_mode(zevAPI_DETACHED))
        current_group().add_animation(animation, true);
    return animation;
}

/// Hands the animations that were collected in a block over to a chain of new items.
zevGroup_item* zevScene_builder::make_animation_items(Element& holder, zevGroup_item_type type)
{
    // `link` points to the place where the address of the next item belongs, at first `first`
    // itself and then the `next` of the last item. This keeps the order and needs no special case
    // for the first one; without animations the result is null.
    zevGroup_item* first = nullptr;
    zevGroup_item** link = &first;
    for (Owned<zevAnimation>& animation : std::exchange(holder.animations, {})) {
        zevGroup_item* const item = *link = new zevGroup_item(type);
        item->owner = &current_group();
        item->animation = animation.release();
        item->animation->item = item;
        link = &item->next;
    }
    return first;
}
