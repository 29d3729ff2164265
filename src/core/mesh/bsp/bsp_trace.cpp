/*
 * Finds hits by walking the tree along a ray, from near cells to far ones. The ray is first cut to
 * its part within the bounds; each plane then divides that part between two children, and the
 * farther one waits on a stack. One template walks for both precisions and hands the triangles of
 * each leaf it reaches to a test. Walk and test share the nearest distance by reference, so a hit
 * shortens the rest of the search.
 */
#include "core/mesh/bsp/triangle_bsp.h"
#include "core/raytrace/ray.h"

namespace {

/// Nearer hits are the surface that the ray leaves.
constexpr float least_distance = 1e-5f;

template <class T>
struct Interval {
    T near, far;
};

/// Narrows an interval of a line to its part within a box, and returns whether any is left. A line that runs within a
/// face of the box gives NaN there, which the order of the arguments makes `min` and `max` ignore.
template <class T>
bool clip(Interval<T>& part, const zevBox& box, const zevVector3<T>& origin, const zevVector3<T>& inverse_direction)
{
    for (int axis = 0; axis < 3; ++axis) {
        T enter = T(box.lower[axis] - origin[axis]) * inverse_direction[axis];
        T leave = T(box.upper[axis] - origin[axis]) * inverse_direction[axis];
        // For a box from 2 to 4, an origin at 6 and a direction of -2, the products are 2 and 1,
        // and the swap puts them in order. The sign bit also tells a direction of -0, whose
        // inverse is minus infinity.
        if (std::signbit(inverse_direction[axis]))
            std::swap(enter, leave);
        part = {std::max(part.near, enter), std::min(part.far, leave)};
    }
    return part.near <= part.far;
}

template <class T>
zevVector3<T> inverse(const zevVector3<T>& v)
{
    return {1 / v.x, 1 / v.y, 1 / v.z};
}

void record_hit(zevRay& ray, int triangle, float u, float v)
{
    ray.hit_triangle = triangle;
    ray.hit_u = u;
    ray.hit_v = v;
}

// Writes the hit as the first corner plus `u` times `edge1` plus `v` times `edge2`. The sign of
// the determinant cancels out in the divisions, so both faces can be hit.
template <class T>
bool intersect_by_determinant(zevRay& ray, int triangle, const std::array<zevVector3<T>, 3>& corners, T parallel_limit)
{
    const zevVector3<T> direction(ray.direction), offset = zevVector3<T>(ray.origin) - corners[0];
    const zevVector3<T> edge1 = corners[1] - corners[0], edge2 = corners[2] - corners[0];
    const zevVector3<T> p = cross(direction, edge2), q = cross(offset, edge1);
    const T determinant = dot(edge1, p);
    if (std::abs(determinant) < parallel_limit)
        return false;

    const T u = dot(offset, p) / determinant, v = dot(direction, q) / determinant, t = dot(edge2, q) / determinant;
    // Negated as a whole, so that a NaN rejects the triangle.
    if (!(u >= 0 && v >= 0 && u + v <= 1 && t > least_distance && t < ray.distance))
        return false;
    ray.distance = t;
    record_hit(ray, triangle, float(u), float(v));
    return true;
}

/// Divides only once the hit is certain, and lowers `nearest` in place of the ray's distance.
bool intersect_triangle_float2(zevRay& ray, int triangle, const std::array<zevVectorf, 3>& corners,
                               const zevVectorf& origin, const zevVectorf& direction, float& nearest)
{
    const zevVectorf edge1 = corners[1] - corners[0], edge2 = corners[2] - corners[0], offset = origin - corners[0];
    const zevVectorf normal = cross(edge2, edge1), q = cross(offset, direction);
    const float signed_scale = dot(direction, normal), sign = std::copysign(1.0f, signed_scale);
    const float scale = sign * signed_scale;
    const float t = -sign * dot(offset, normal), u = sign * dot(edge2, q), v = -sign * dot(edge1, q);
    // All values are still multiplied by `scale`, so the limits are, too. For a parallel ray
    // `scale` is 0 and the two conditions on `t` cannot both hold, which rules out a division by
    // zero.
    if (!(u >= 0 && v >= 0 && u + v <= scale && t <= nearest * scale && t > least_distance * scale))
        return false;
    nearest = t / scale;
    record_hit(ray, triangle, u / scale, v / scale);
    // Neither of unit length nor turned towards the ray.
    ray.hit_norm = normal;
    return true;
}

} // namespace

/// Calls `test` for the triangles along the ray, from near to far. A test that succeeds lowers `nearest`.
template <class T, class Test>
bool triangle_bsp::traverse(zevRay& ray, const T& nearest, Test test) const
{
    const zevVector3<T> origin(ray.origin), inverse_direction = inverse(zevVector3<T>(ray.direction));
    Interval<T> whole{0, nearest};
    if (triangles_.empty() || !clip(whole, bounds_, origin, inverse_direction))
        return false;

    struct Pending {
        uint32_t node;
        Interval<T> part;
    };
    // An inner node leaves at most one child waiting, and inner nodes lie above the depth limit,
    // so the array is large enough.
    Pending stack[depth_limit];
    int pending = 0;
    stack[pending++] = {0, whole};

    bool hit = false;
    while (pending > 0) {
        auto [index, part] = stack[--pending];
        // A hit may have come nearer since this part was pushed. As triangles reach beyond their
        // leaves, a hit does not end the walk by itself; only parts that start behind it are
        // dropped.
        if (part.near > nearest)
            continue;
        zevBSP_node node = nodes_[index];
        while (node.axis != zevBSP_node::leaf) {
            // For a part from 2 to 8, a plane at 1 leads to the far child alone and one at 9 to
            // the near child alone. At 5, the near child gets 2 to 5 and the far one waits with 5
            // to 8. A ray within the plane gives NaN, which sends the whole part to both.
            const T t = (node.position - origin[node.axis]) * inverse_direction[node.axis];
            const bool descends = std::signbit(inverse_direction[node.axis]);
            // A ray that runs down the axis meets the upper child first, which is the one at
            // `index + 1`.
            const uint32_t near_child = node.index + descends, far_child = node.index + !descends;
            if (t < part.near) {
                node = nodes_[far_child];
                continue;
            }
            if (!(t > part.far)) {
                stack[pending++] = {far_child, {std::max(part.near, t), part.far}};
                part.far = std::min(part.far, t);
            }
            node = nodes_[near_child];
        }
        for (const int32_t triangle : std::span(&lists_[node.index] + 1, lists_[node.index])) {
            ++ray.tests;
            hit |= test(triangle);
            if (hit && ray.type == zevRAY_SHADOW)
                return true;
        }
    }
    return hit;
}

bool triangle_bsp::intersect(zevRay& ray) const
{
    // The triangle test lowers `ray.distance`, and the walk sees that through the reference.
    return traverse(ray, ray.distance, [&](int triangle) { return intersect_triangle(ray, triangle); });
}

bool triangle_bsp::intersect_float(zevRay& ray) const
{
    const zevVectorf origin(ray.origin), direction(ray.direction);
    // Kept apart from the ray, so that a shadow ray's distance stays as it was.
    float nearest = float(ray.distance);
    const bool hit = traverse(ray, nearest, [&](int triangle) {
        return intersect_triangle_float2(ray, triangle, corners<float>(triangle), origin, direction, nearest);
    });
    if (hit && ray.type != zevRAY_SHADOW)
        ray.distance = nearest;
    return hit;
}

bool triangle_bsp::intersect_triangle(zevRay& ray, int triangle) const
{
    return intersect_by_determinant<double>(ray, triangle, corners<double>(triangle), 1e-8f);
}

bool triangle_bsp::intersect_triangle_float(zevRay& ray, int triangle) const
{
    return intersect_by_determinant(ray, triangle, corners<float>(triangle), 1e-5f);
}

bool triangle_bsp::zev_intersect_box(const zevBox& box, const zevVector& origin, const zevVector& direction)
{
    // The ends of the segment are 0 and 1. From 0 with a direction of 10, a box from 4 to 6 leaves
    // 0.4 to 0.6, while one that starts at 12 leaves nothing.
    Interval<double> segment{0, 1};
    return clip(segment, box, origin, inverse(direction));
}
