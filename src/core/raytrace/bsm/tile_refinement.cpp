/*
 * Takes more samples where grid neighbours differ. `refine` halves each differing grid line until
 * the change lies between two adjacent sub-pixels, then follows that edge outwards through their
 * neighbours. Pairs still to follow wait on the stack `edges_`, which is drained before the
 * halving goes on. The flags record the directions already followed, which keeps an edge from
 * being followed twice.
 */
#include "core/raytrace/bsm/tile_context.h"
#include "core/scene/scene.h"

namespace {

uint16_t direction_bit(int dx, int dy)
{
    constexpr uint16_t bits[3][3] = {{256, 128, 64}, {2, 0, 32}, {4, 8, 16}};
    return bits[dy + 1][dx + 1];
}

} // namespace

bool zevTile_context::differ(Point p, Point q)
{
    const std::span<const float> a = vector(p), b = vector(q);
    float difference = 0;
    float tolerance = 0;
    // The tolerance grows with brightness. At contrast 0.1, greys 1 and 0.8 differ by 0.6 in total
    // against 0.54, so they count as different. Two black points do not.
    for (size_t i = 0; i < std::min<size_t>(3, length_); ++i) {
        difference += std::abs(a[i] - b[i]);
        tolerance += (a[i] + b[i]) * contrast_[int(i)];
    }
    if (alpha_ && std::abs(a[*alpha_] - b[*alpha_]) > contrast_.average())
        return true;
    return difference > std::max(0.0f, tolerance);
}

void zevTile_context::refine()
{
    for_each_grid_segment(&zevTile_context::refine_segment);
}

void zevTile_context::refine_segment(Point p, Point q)
{
    if (!differ(p, q))
        return;
    // Earlier edges may have left samples on this line. Then just the stretches from each end to
    // its nearest sample are examined.
    const Point first = find_sampled(p, q);
    if (first == q)
        return subdivide(p, q);

    if (differ(p, first))
        subdivide(p, first);
    const Point last = find_sampled(q, first);
    if (differ(last, q))
        subdivide(last, q);
}

void zevTile_context::subdivide(Point p, Point q)
{
    if (zev_stop_requested(scene_))
        return;

    const Point middle = p.midway_to(q);
    if (middle == p || middle == q) {
        follow_edge(p, q);
        drain_edges();
        return;
    }

    sample(middle);
    if (differ(p, middle))
        subdivide(p, middle);
    if (differ(middle, q))
        subdivide(middle, q);
}

// An edge that passes between two neighbours goes on through the pair beside them, or turns between the two pairs.
void zevTile_context::follow_edge(Point p, Point q)
{
    const Point delta = q - p;
    const uint16_t towards_q = direction_bit(delta.x, delta.y), towards_p = direction_bit(-delta.x, -delta.y);
    // Both flags mean this pair was handled before; without this test a closed edge would be
    // followed forever.
    if ((flag(p) & towards_q) && (flag(q) & towards_p))
        return;
    flag(p) |= towards_q;
    flag(q) |= towards_p;

    for (const int side : {-1, 1}) {
        const Point aside = p.y == q.y ? Point{0, side} : Point{side, 0};
        for (const Point end : {p, q}) {
            // A flag above `HasValue` means an edge has already passed through that neighbour, so
            // it has a value and is not paired with `end` again.
            if (const Point neighbour = end + aside; contains(neighbour) && flag(neighbour) <= HasValue) {
                sample(neighbour);
                push_if_different(neighbour, end);
            }
        }
        if (contains(p + aside) && contains(q + aside))
            push_if_different(p + aside, q + aside);
    }
}

void zevTile_context::push_if_different(Point p, Point q)
{
    if (!differ(p, q))
        return;
    // Staying within the capacity keeps the stack from allocating during rendering. A dropped pair
    // is reported through `overflowed`.
    if (edges_.size() < edges_.capacity())
        edges_.push_back({p, q});
    else
        overflowed_ = true;
}

void zevTile_context::drain_edges()
{
    while (!edges_.empty() && !zev_stop_requested(scene_)) {
        const auto [p, q] = edges_.back();
        edges_.pop_back();
        follow_edge(p, q);
    }
}
