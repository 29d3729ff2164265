/*
 * Keeps points in an array that balance() reorders into a tree without pointers, and finds the
 * nearest ones by descending it. Query carries the state of one search: its results and a radius
 * that shrinks once they are full. Searches rely on the order and the split axes set by balance(),
 * so it must run after the last store().
 */
#include "core/mesh/points/point_kdtree.h"

#include "core/scene/platform/messages.h"

#include <bit>

namespace {

/// The nodes to the left of the root of a complete binary tree.
size_t left_subtree_size(size_t count)
{
    // For 6 nodes the room is 4, so the left side gets min(3, 4) = 3 and the right side 2. The
    // count must not be zero.
    const size_t last_level_room = std::bit_floor(count);
    return std::min(last_level_room - 1, count - last_level_room / 2);
}

} // namespace

struct point_kdtree::Query {
    zevVectorf position;
    float radius_squared;
    std::span<Found> results;
    size_t count = 0;

    /// A full list is a heap with the farthest point on top, which only nearer ones replace.
    void offer(const Found& found)
    {
        if (found.distance_squared > radius_squared)
            return;
        if (count < results.size()) {
            results[count++] = found;
            if (count < results.size())
                return;
            std::make_heap(results.begin(), results.end());
        } else {
            std::pop_heap(results.begin(), results.end());
            results.back() = found;
            std::push_heap(results.begin(), results.end());
        }
        radius_squared = results.front().distance_squared;
    }
};

void point_kdtree::store(const zevVectorf& position)
{
    entries_.push_back({position, int32_t(entries_.size()), 0});
    bounds_.extend(position);
}

void point_kdtree::balance()
{
    zev_vnote("Balancing kdtree map with %d points\n", int(entries_.size()));
    // A second array is needed because place() still partitions the entries while it fills the
    // slots.
    zevMesh_array<Entry> heap(entries_.size());
    place(entries_.edit(), 0, heap.edit());
    entries_ = std::move(heap);
}

void point_kdtree::place(std::span<Entry> segment, size_t slot, std::span<Entry> heap)
{
    if (segment.empty())
        return;
    zevBoxf box;
    for (const Entry& entry : segment)
        box.extend(entry.position);
    const int axis = largest_axis(box.size());
    // Splitting here rather than in the exact middle fills the slots without gaps.
    const size_t median = left_subtree_size(segment.size());
    std::ranges::nth_element(segment, segment.begin() + median, {}, [&](const Entry& e) { return e.position[axis]; });

    heap[slot] = segment[median];
    heap[slot].axis = axis;
    place(segment.first(median), 2 * slot + 1, heap);
    place(segment.subspan(median + 1), 2 * slot + 2, heap);
}

std::span<point_kdtree::Found> point_kdtree::locate_nearest(const zevVectorf& position, std::span<Found> results) const
{
    Query query{position, square(max_component(bounds_.size()) * radius_factor_), results};
    // A reach below 0.001 finds nothing. An empty result list must not get to offer(), which reads
    // its front.
    if (!results.empty() && query.radius_squared >= 1e-6f)
        search(0, query);
    return results.first(query.count);
}

void point_kdtree::search(size_t slot, Query& query) const
{
    if (slot >= entries_.size())
        return;
    const Entry& entry = entries_[slot];
    const float offset = query.position[entry.axis] - entry.position[entry.axis];
    // The nearer side goes first, so that the radius may shrink before the other side is
    // considered.
    search(2 * slot + (offset < 0 ? 1 : 2), query);
    // The entry and all points beyond the split are at least this offset away, so both can be
    // skipped.
    if (square(offset) > query.radius_squared)
        return;
    query.offer({length_squared(query.position - entry.position), entry.index});
    search(2 * slot + (offset < 0 ? 2 : 1), query);
}
