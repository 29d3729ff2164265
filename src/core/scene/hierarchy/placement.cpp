// Where the parts of the hierarchy are: transforms, bounding boxes, and the flattening into the scene's lists.

#include "core/scene/hierarchy/animation.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/light.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/scene.h"

namespace {

/// A list through the records' `next` members that can be continued in constant time.
template <class T>
struct Chain {
    // Both pointers are null or both are set. The links live in the records themselves, so a
    // copied chain shares them: appending to one copy also lengthens the list seen from the other.
    T* first = nullptr;
    T* last = nullptr;

    void append(T* record)
    {
        // Cuts the record off from whatever list it was in before; otherwise the records behind it
        // there would trail along after the chain's end.
        record->next = nullptr;
        append({record, record});
    }

    void append(const Chain& other)
    {
        // An empty chain must not reach the last assignment: it would null `last` while `first` is
        // set, and the next append would overwrite `first` and lose the records.
        if (!other.first)
            return;
        (last ? last->next : first) = other.first;
        last = other.last;
    }
};

struct Contents {
    Chain<zevObject> objects;
    Chain<zevLight> lights;

    void append(const Contents& other)
    {
        objects.append(other.objects);
        lights.append(other.lights);
    }
};

// Products apply from left to right, so a point passes through the object's own matrix first. If
// the group does not combine its input, `group_to_world` is ignored and local times input is the
// whole placement.
void place(zevObject& object, const zevGroup& group, const zevMatrix& group_to_world)
{
    if (group.combine_input) {
        object.set_transform(object.local_matrix() * group_to_world);
    } else {
        object.set_transform(object.local_matrix() * group.local_transform * group.input_transform);
        object.set(zevObject::PlacedAbsolutely);
    }
    if (object.has(zevObject::Instance))
        object.update_transform({});
}

void aim_animations_at(zevGroup_item& item)
{
    for (zevGroup_item& attached : zev_linked(item.attached_animations()))
        attached.animation->target = &item;
}

/// Only groups that are installed are entered below the top.
bool enters(const zevGroup& group, const zevGroup& top)
{
    return &group == &top || group.installed;
}

// Works from the `transform` stored in each group. A child's world transform is written when its
// item is visited in the parent, so it is ready before the child's own parts are placed: with T at
// the top and C in the child, the child gets C * T.
void push_transform_down(zevGroup& top, const zevMatrix& top_to_world)
{
    top.world_transform = top_to_world;
    zev_walk_groups(
        top, [&](const zevGroup& group) { return enters(group, top); },
        [](zevGroup& group, zevGroup_item& item) {
            if (item.is_part())
                place(*item.object, group, group.world_transform);
            else if (item.type == zevITEM_GROUP && item.group->installed)
                item.group->world_transform = item.group->transform * group.world_transform;
        },
        [](zevGroup&) {});
}

void place_at_rest(zevGroup& top, const zevMatrix& parent_to_world)
{
    // What the parts of each group entered are placed with, and its children's parent transform.
    std::vector<zevMatrix> to_world;
    zev_walk_groups(
        top,
        [&](zevGroup& group) {
            if (!enters(group, top))
                return false;
            // The stack is empty just for the top; for a group further down, its last entry is
            // what the parent passes on.
            const zevMatrix& above = to_world.empty() ? parent_to_world : to_world.back();
            group.world_transform = group.transform * above;
            // Without combined input the transform from above is passed on as it came, so here the
            // group's own local transform does not reach the groups below it.
            to_world.push_back(group.combine_input ? group.world_transform : above);
            return true;
        },
        [&](zevGroup& group, zevGroup_item& item) {
            if (item.is_part())
                place(*item.object, group, to_world.back());
        },
        [&](zevGroup&) { to_world.pop_back(); });
}

// Each step multiplies on the left, so the one added last acts first. With everything present a
// point goes through the local transform, the texture transform, the input transform and then the
// parent's chain, which must therefore be up to date already.
void update_texture_chain(zevGroup& group, const zevMatrix& parent_chain)
{
    zevMatrix& chain = group.texture_chain;
    chain = group.combine_input ? group.input_transform * parent_chain : parent_chain;
    if (group.texture_transform)
        chain = *group.texture_transform * chain;
    if (group.has(zevGroup::MovesTextures))
        chain = group.local_transform * chain;
}

/// Where a group's walk stands while the groups below it are built.
struct Level {
    zevMatrix to_world; ///< what its parts are placed with, and its children's parent transform
    // Refers to the member of the group, not to another level, so it stays valid when the vector
    // of levels reallocates.
    const zevMatrix& texture_chain;
    bool shown;   ///< nothing below a group that is not shown is entered into the scene
    bool enabled; ///< whether its contents join its parent's
    // Kept apart so that a group's own contents come before those of its subgroups, wherever these
    // stand. Items A, a group holding B, then C give the list A, C, B.
    Contents own, below;
};

// Transforms are settled on entering a group, contents are gathered from its items, and on leaving
// they are folded into the level above. Disabled groups are walked too, so their transforms and
// acceleration objects are still brought up to date.
Contents build_hierarchy(zevGroup& top, zevScene& scene)
{
    std::vector<Level> levels;
    Contents result;
    zev_walk_groups(
        top,
        [&](zevGroup& group) {
            if (!enters(group, top))
                return false;
            const Level* above = levels.empty() ? nullptr : &levels.back();
            const zevMatrix parent_to_world = above ? above->to_world : zevMatrix{};
            group.world_transform = group.transform * parent_to_world;
            update_texture_chain(group, above ? above->texture_chain : zevMatrix{});
            // The top counts as enabled whatever its own item says.
            const bool enabled = !above || group.own_item->has(zevGroup_item::Enabled);
            levels.push_back({group.combine_input ? group.world_transform : parent_to_world,
                              group.texture_chain,
                              !above || (above->shown && enabled),
                              enabled,
                              {},
                              {}});
            return true;
        },
        [&](zevGroup& group, zevGroup_item& item) {
            Level& level = levels.back();
            const bool enabled = item.has(zevGroup_item::Enabled);
            if (item.holds_object()) {
                // Done before the enabled test, so disabled objects get their links as well.
                item.object->group = &group;
                item.object->parent = nullptr;
            }

            if (item.is_part() && enabled) {
                place(*item.object, group, level.to_world);
                level.own.objects.append(item.object);
                if (level.shown)
                    zev_add_renderable_object(scene, item.object);
            } else if (item.type == zevITEM_LIGHT && enabled) {
                level.own.lights.append(item.light);
            } else if (item.type == zevITEM_ANIMATION) {
                item.animation->target = group.own_item;
            }
            aim_animations_at(item);
        },
        [&](zevGroup& group) {
            Contents own = levels.back().own;
            own.append(levels.back().below);
            const bool enabled = levels.back().enabled;
            levels.pop_back();
            if (group.accel) {
                // The acceleration object takes over the whole object list and stands in for it
                // above, while lights pass through. Three parts and two lights reach the parent as
                // one object and two lights.
                group.accel->set_objects(own.objects.first);
                own.objects = {};
                own.objects.append(group.accel);
            }
            // The level was popped just before, so an empty stack means that the top itself has
            // been left.
            if (levels.empty())
                result = own;
            else if (enabled)
                levels.back().below.append(own);
        });
    return result;
}

/// The group that a group item stands for or an animation item moves; null for other items.
const zevGroup* group_of(const zevGroup_item& item)
{
    return item.type == zevITEM_GROUP ? item.group : item.type == zevITEM_ANIMATION ? item.owner : nullptr;
}

} // namespace

void zevGroup::update_transform()
{
    transform = combine_input ? local_transform * input_transform : local_transform;
}

void zevGroup::set_local_transform(const zevMatrix& matrix)
{
    local_transform = matrix;
    update_transform();
}

void zevGroup::set_input_transform(const zevMatrix& matrix, bool append)
{
    // The first input after an update began replaces the former one even when appending; later
    // ones accumulate. Appending A and then B gives A * B. The flag has to be tested before it is
    // cleared.
    input_transform = append && !has(AwaitsInput) ? input_transform * matrix : matrix;
    set(AwaitsInput, false);
    // One call without `append` turns combining off, and later appends do not turn it on again.
    combine_input &= append;
    input_set = true;
    update_transform();
}

void zevGroup::apply_local_transform(const zevMatrix& matrix)
{
    // As the left factor, the new matrix acts before the local transform the group had.
    set_local_transform(matrix * local_transform);

    zevMatrix to_world = transform;
    for (const zevGroup* above = parent; above; above = above->parent)
        to_world *= above->transform;
    // The parts have to be moved before the boxes are computed, because the world boxes are read
    // from the objects.
    push_transform_down(*this, to_world);
    compute_bounding_boxes();
}

void zevGroup::return_to_rest()
{
    // Places this group as if nothing were above it, and leaves the bounding boxes as they were.
    place_at_rest(*this, {});
}

void zevGroup::compute_bounding_boxes()
{
    // The groups entered and not yet left, innermost last. Leaving one extends the boxes of its
    // parent, so each box covers the whole subtree, including groups that are not installed.
    std::vector<zevGroup*> open;
    zev_walk_groups(
        *this,
        [&](zevGroup& group) {
            group.local_bounds = group.world_bounds = {};
            open.push_back(&group);
            return true;
        },
        [](zevGroup& group, zevGroup_item& item) {
            if (!item.is_part())
                return;
            const zevBox local = item.object->get_local_bounding_box();
            const zevBox world = item.object->get_bounding_box();
            item.local_center = local.center();
            item.world_center = world.center();
            group.local_bounds.extend(local);
            group.world_bounds.extend(world);
        },
        [&](zevGroup& group) {
            group.own_item->local_center = group.local_bounds.center();
            group.own_item->world_center = group.world_bounds.center();
            open.pop_back();
            if (!open.empty()) {
                open.back()->local_bounds.extend(group.local_bounds);
                open.back()->world_bounds.extend(group.world_bounds);
            }
        });
}

void zevGroup::install_hierarchy(zevScene& into)
{
    into.renderable_objects.clear();
    // A root that is not installed leaves the scene with empty object and light lists.
    const Contents contents = installed ? build_hierarchy(*this, into) : Contents{};
    into.objects = contents.objects.first;

    Chain<zevLight> active, parked;
    // Appending overwrites the light's `next`, so the range must step past a light before the body
    // gets it.
    for (zevLight& light : zev_linked(contents.lights.first))
        (light.has(zevLight::Hidden | zevLight::Deleted) ? parked : active).append(&light);
    into.lights = active.first;
    into.parked_lights = parked.first;
}

bool zevGroup_item::get_local_center(zevVector& center) const
{
    const zevGroup* whole = group_of(*this);
    if (whole || is_part())
        center = whole ? whole->local_bounds.center() : local_center;
    return whole || is_part();
}

bool zevGroup_item::get_center(zevVector& center) const
{
    const zevGroup* whole = group_of(*this);
    if (whole || is_part())
        center = whole ? whole->world_bounds.center() : world_center;
    return whole || is_part();
}

// For an animation item this is the transform of its owner. When the result is false, the argument
// is left untouched.
bool zevGroup_item::get_transform(zevMatrix& transform) const
{
    const zevGroup* whole = group_of(*this);
    if (whole)
        transform = whole->world_transform;
    else if (is_part())
        transform = owner ? object->local_matrix() * owner->world_transform : object->local_matrix();
    return whole || is_part();
}

bool zevGroup_item::get_pivot_point(zevVector& point, int mode) const
{
    zevMatrix transform;
    if (!get_transform(transform))
        return false;

    point = {};
    // Mode 1 pivots about the local center, other modes about the local origin. The result of the
    // call can be ignored, since it succeeds for the same items as `get_transform`.
    if (mode == 1)
        get_local_center(point);
    point = transform.transform_pos(point);
    return true;
}

void zev_scene_hierarchy_update_locations(zevScene& scene)
{
    const float time = scene.options.animation_time;
    // Boxes are taken with the animation at time 0, then the scene is put back to its current
    // time. At time 0 neither evaluation is needed.
    if (time != 0)
        zev_animation_eval(scene, 0);
    scene.root->compute_bounding_boxes();
    if (time != 0)
        zev_animation_eval(scene, time);
}
