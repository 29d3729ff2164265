/*
 * Works out where the cameras, groups and parts stand at one moment and writes that into the
 * scene. evaluate() builds a Pose for the time, gives the cameras their motions, puts the
 * hierarchy back to rest and has collect() list the item motions before it applies them. Within
 * Pose, running() picks and sorts an item's animations, and combine() multiplies their matrices.
 * Products act from left to right, so an item's own motion stands before that of its groups.
 */
#include "modules/animation/evaluator.h"

#include "core/scene/camera.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/platform/repository.h"
#include "core/scene/records/scene_options.h"
#include "modules/animation/motion.h"

#include <algorithm>

namespace {

bool is_deleted(const zevGroup_item& item)
{
    return item.is_part() ? item.object->has(zevObject::Deleted)
                          : item.type == zevITEM_GROUP && item.group->has(zevGroup::Deleted);
}

// Joins the boxes of the parts in a group, at any depth, without deleted children and groups that
// are not installed. The result stays empty when nothing in it has an extent.
zevBox bounds_of(const zevGroup_item& top)
{
    if (top.is_part())
        return top.object->get_bounding_box();

    zevBox box;
    std::vector<const zevGroup_item*> pending{&top};
    while (!pending.empty()) {
        const zevGroup_item& item = *pending.back();
        pending.pop_back();
        if (item.is_part()) {
            if (const zevBox own = item.object->get_bounding_box(); !own.is_empty())
                box.extend(own);
        } else if (item.type == zevITEM_GROUP && item.group->installed) {
            for (const zevGroup_item& child : item.group->items())
                if (!is_deleted(child))
                    pending.push_back(&child);
        }
    }
    return box;
}

zevMatrix frame_of(const zevGroup_item& item)
{
    zevMatrix frame;
    item.get_transform(frame);
    return frame;
}

zevVector point_of(const zevGroup_item& item, Subject::Point point)
{
    const zevBox box = point == Subject::Point::Center ? bounds_of(item) : zevBox{};
    // The box is empty when the origin was asked for or when the item has no extent; both cases
    // give the origin of the item's frame.
    return box.is_empty() ? frame_of(item).translation() : box.center();
}

/// The motions of one moment. It reads a scene that stands at rest.
class Pose {
public:
    Pose(zevScene& scene, float time) : scene_(scene), time_(time)
    {
        const auto* options =
            zevRepository_access(scene, zevRT_scene_options::repository_key).get<zevRT_scene_options>();
        by_timeline_ = options && options->animation_respect_ordering;
    }

    struct Move {
        zevGroup_item* item;
        zevMatrix motion;
    };

    /// Lists all that moves in the group or with it.
    void collect(zevGroup_item& top, std::vector<Move>& moves) const
    {
        // Each item with the motion of the groups that hold it; a stack of its own, for any depth of nesting.
        std::vector<Move> pending{{&top, {}}};
        while (!pending.empty()) {
            // A copy, because pop_back and the push_back calls below would leave a reference into
            // the vector dangling.
            const auto [item, above] = pending.back();
            pending.pop_back();
            // The product is handed down to the children, so each listed motion is complete and
            // gets applied to its item alone.
            const zevMatrix motion = own_motion(*item, &above) * above;
            if (!motion.is_identity())
                moves.push_back({item, motion});
            if (item->type != zevITEM_GROUP || !item->group->installed)
                continue;
            const size_t first = pending.size();
            for (zevGroup_item& child : item->group->items())
                if (child.is_part() || child.type == zevITEM_GROUP)
                    pending.push_back({&child, motion});
            // The stack hands out its last entry first; reversed, the children come out in the
            // group's order.
            std::reverse(pending.begin() + std::ptrdiff_t(first), pending.end());
        }
    }

    zevMatrix motion_of(const zevCamera& camera) const
    {
        // A camera that looks along (0, 0, -1) with up (0, 1, 0) gets backward (0, 0, 1) and right
        // (1, 0, 0). Up is then computed from these two, as the stored one need not be at a right
        // angle to the view.
        const zevVector backward = -normalized(camera.transform.transform_dir(camera.direction));
        const zevVector right = normalized(cross(camera.transform.transform_dir(camera.up), backward));
        const zevVector look_at = camera.transform.transform_pos(camera.pivot);

        zevMatrix frame;
        frame.set_basis(right, cross(backward, right), backward);
        frame.set_row(3, look_at);
        const auto own_point = [&](Subject::Point) { return look_at; };
        const auto no_point = [](int, Subject::Point, bool) { return std::optional<zevVector>(); };
        return combine(running(camera.animations), {scene_, frame, own_point, no_point});
    }

private:
    /// The animations of a list that are switched on, in the order in which they act.
    std::vector<const Motion*> running(const zevGroup_item* first) const
    {
        std::vector<const Motion*> motions;
        for (const zevGroup_item& item : zev_linked(first))
            if (item.holds_animation() && !item.animation->has(zevAnimation::Disabled | zevAnimation::Deleted))
                if (const auto* motion = dynamic_cast<const Motion*>(item.animation))
                    motions.push_back(motion);

        // The first motion in the list acts first: the highest `order` by the timeline, else the
        // lowest stage. The sort is stable, so equal motions keep the order of the item's list.
        if (by_timeline_)
            std::ranges::stable_sort(motions, std::greater(), &Motion::order);
        else
            std::ranges::stable_sort(motions, {}, &Motion::stage);
        return motions;
    }

    zevMatrix combine(const std::vector<const Motion*>& motions, const Subject& subject) const
    {
        zevMatrix all;
        for (const Motion* motion : motions)
            all *= motion->at(time_, subject);
        return all;
    }

    /// `above` is the motion of the groups that hold the item. Without it, pivots stay at rest: that ends the circle
    /// when two items turn about each other.
    zevMatrix own_motion(const zevGroup_item& item, const zevMatrix* above) const
    {
        const auto motions = running(item.type == zevITEM_GROUP ? item.group->first_item : item.attached_animations());
        if (motions.empty())
            return {};

        const auto own_point = [&](Subject::Point point) { return point_of(item, point); };
        const auto other_point = [&](int id, Subject::Point point, bool moving) -> std::optional<zevVector> {
            const zevGroup_item* other = zev_group_item_find(scene_, id);
            if (!other)
                return {};
            const zevVector at_rest = point_of(*other, point);
            // collect() applies `above` after this motion, so it is taken out of the pivot here.
            // If the other item moves from x = 1 to 3 and the groups above shift by 5, the pivot
            // is -2, which they carry back to 3.
            return moving && above ? (whole_motion(*other) * above->inverse()).transform_pos(at_rest) : at_rest;
        };
        return combine(motions, {scene_, frame_of(item), own_point, other_point});
    }

    zevMatrix whole_motion(const zevGroup_item& item) const
    {
        zevMatrix motion = own_motion(item, nullptr);
        // From the innermost group outward, the same order of factors as in collect().
        for (const zevGroup* group = item.owner; group; group = group->parent)
            motion *= own_motion(*group->own_item, nullptr);
        return motion;
    }

    const zevScene& scene_;
    float time_;
    bool by_timeline_;
};

} // namespace

void Evaluator::evaluate(zevScene& scene, float time)
{
    scene.options.animation_time = time;
    const Pose pose(scene, time);
    for (zevCamera& camera : zev_linked(scene.cameras))
        camera.second_transform = pose.motion_of(camera);
    if (!scene.root)
        return;

    // Motions are measured from rest. Without this step the pose of the last call would remain,
    // and the products below would pile up on it.
    scene.root->return_to_rest();
    // The list is complete before anything moves, since a pivot may be read from an item that has
    // a motion of its own.
    std::vector<Pose::Move> moves;
    pose.collect(*scene.root->own_item, moves);
    for (const auto& [item, motion] : moves) {
        if (item->is_part())
            item->object->update_transform(motion);
        else
            item->group->world_transform *= motion;
    }
}
