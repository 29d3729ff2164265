/*
 * Finds the photons nearest to a point through an octree over an array that is kept elsewhere.
 * Building partitions this array in place, so that a cell is one span of it and no photon is
 * copied. A search passes a single `Query` down the tree; its radius shrinks once enough photons
 * are found, which lets later cells be skipped. A separate test decides which hits may store
 * caustic photons.
 */
#include "core/raytrace/photons/photon.h"

#include "core/scene/hierarchy/object.h"
#include "core/scene/scene.h"

namespace {

constexpr size_t leaf_size = 32;
// Ends the splitting of photons that share one position: they all fall into the same child,
// however often the cell is halved.
constexpr int greatest_depth = 30;

// Clamps the point into the box, so a point inside has distance 0. For a box from 0 to 1 on each
// axis, (3, 0.5, 0.5) is clamped to (1, 0.5, 0.5), which gives 4.
float distance2_to(const zevBoxf& box, const zevVectorf& point)
{
    return length_squared(point - max(box.lower, min(point, box.upper)));
}

} // namespace

bool zev_receives_caustics(const zevRay& ray)
{
    return ray.id != ray.thread->excluded_caustic_ray &&
           (!ray.scene->options.caustics_hints || (ray.object && ray.object->has(zevObject::CausticsStore)));
}

struct zevPhoton_index::Query {
    zevVectorf point;
    float radius2;
    std::span<zevFound_photon> room;
    size_t count = 0;

    /// Once the room is full it is a heap with the farthest photon on top, which sets the radius.
    void offer(const zevFound_photon& candidate)
    {
        constexpr auto distance = &zevFound_photon::distance2;
        if (count < room.size()) {
            room[count++] = candidate;
            if (count < room.size())
                return;
            std::ranges::make_heap(room, {}, distance);
        } else {
            // Moves the farthest photon to the back, where the candidate replaces it. The
            // candidate must be nearer than `radius2`, which `search` checks. With 9, 4 and 1 in a
            // room for three, an offered 2 pushes out the 9, and the radius drops from 9 to 4.
            std::ranges::pop_heap(room, {}, distance);
            room.back() = candidate;
            std::ranges::push_heap(room, {}, distance);
        }
        radius2 = room.front().distance2;
    }
};

void zevPhoton_index::build(std::span<zevPhoton> photons)
{
    clear();
    if (photons.empty())
        return;
    // The root has index 0 and is nobody's child, which is why a `first_child` of 0 can mark a
    // leaf.
    nodes_.push_back({.photons = photons});
    split(0, 0);
}

// Takes an index, not a reference, because adding children may move the nodes.
void zevPhoton_index::split(uint32_t node, int depth)
{
    const std::span<zevPhoton> photons = nodes_[node].photons;
    zevBoxf bounds;
    for (const zevPhoton& photon : photons)
        bounds.extend(photon.position);
    nodes_[node].bounds = bounds;
    if (photons.size() <= leaf_size || depth == greatest_depth)
        return;

    // Halving along z, y and x in turn leaves child i with the upper half of each axis whose bit is set in i.
    std::span<zevPhoton> parts[8] = {photons};
    // For z, part 0 gives its upper half to 4; for y, 0 and 4 give theirs to 2 and 6; for x, the
    // even parts give theirs to the odd ones.
    for (int axis = 2; axis >= 0; --axis)
        for (int i = 0; i < 8; i += 2 << axis) {
            const auto is_lower = [&](const zevPhoton& photon) {
                return photon.position[axis] < bounds.center()[axis];
            };
            parts[i + (1 << axis)] = std::ranges::partition(parts[i], is_lower);
            parts[i] = parts[i].first(parts[i].size() - parts[i + (1 << axis)].size());
        }

    const auto first_child = nodes_[node].first_child = uint32_t(nodes_.size());
    // All eight are added before any is split, so that they stay adjacent and one index finds
    // them.
    for (const std::span<zevPhoton> part : parts)
        nodes_.push_back({.photons = part});
    for (uint32_t child = first_child; child < first_child + 8; ++child)
        split(child, depth + 1);
}

zevNearest_photons zevPhoton_index::locate(const zevVectorf& point, float radius2,
                                           std::span<zevFound_photon> room) const
{
    Query query{point, radius2, room};
    // `offer` needs room for at least one photon.
    if (is_built() && !room.empty())
        search(nodes_.front(), query);
    return {room.first(query.count), query.radius2};
}

void zevPhoton_index::search(const Node& node, Query& query) const
{
    if (node.photons.empty() || !(distance2_to(node.bounds, query.point) < query.radius2))
        return;
    if (node.first_child == 0) {
        for (const zevPhoton& photon : node.photons)
            if (const float distance2 = length_squared(photon.position - query.point); distance2 < query.radius2)
                query.offer({&photon, distance2});
        return;
    }

    // The point's own octant goes first, so that the radius shrinks early.
    const zevVectorf offset = query.point - node.bounds.center();
    // `>=` matches `is_lower` in `split`, which puts a photon on the centre plane into the upper
    // half.
    const int own = (offset.x >= 0) | (offset.y >= 0) << 1 | (offset.z >= 0) << 2;
    // Neighbours across one axis come before those across two, and the opposite octant is last:
    // from 5 the order is 5, 4, 7, 1, 6, 0, 3, 2.
    for (const int flipped_axes : {0, 1, 2, 4, 3, 5, 6, 7})
        search(nodes_[node.first_child + (own ^ flipped_axes)], query);
}
