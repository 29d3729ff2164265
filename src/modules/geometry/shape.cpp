/*
 * Places shapes in the world whose derived classes know only object space. A ray becomes a
 * segment, which is taken into object space for the search; the parameter t of a hit stays valid
 * on the way back. For a moving shape, `init` stores the keys in world space and the ray queries
 * interpolate between them, so it has to run again after the motion or the transform has changed.
 */
#include "modules/geometry/shape.h"

#include "core/scenelang/scene_api.h"

namespace geometry {

namespace {

/// Between two keys every point moves on a straight line, so the keys' boxes hold the whole motion.
zevMatrix interpolate(const zevMotion& motion, float time)
{
    // Needs at least one key, with the keys in ascending order of time. The search passes over
    // keys at exactly `time`, so the two neighbours differ in time and the division below is not
    // by zero.
    const auto later = std::ranges::upper_bound(motion, time, {}, &zevMotion_key::time);
    // Outside the span of the keys the shape rests at the first or the last one.
    if (later == motion.begin())
        return motion.front().matrix;
    if (later == motion.end())
        return motion.back().matrix;

    const zevMotion_key& earlier = *std::prev(later);
    // With keys at 0 and 0.5, the time 0.125 gives a share of 0.25.
    const double share = (time - earlier.time) / (later->time - earlier.time);
    zevMatrix matrix;
    for (int row = 0; row < 4; ++row)
        matrix.set_row(row, mix(earlier.matrix.row(row), later->matrix.row(row), share));
    return matrix;
}

} // namespace

Shape::Shape()
{
    set(CountsVertices);
    set_local_transform({});
}

bool Shape::intersect(zevRay& ray) const
{
    if (!is_visible())
        return false;

    Segment segment = segment_of(ray);
    while (const std::optional<Hit> hit = nearest_hit(segment, *ray.thread)) {
        if (shows(hit->triangle)) {
            record(ray, *hit, nullptr, float(own_error()));
            return true;
        }
        // Without this step the same hidden triangle would be found again and the loop would not
        // end.
        segment.near = just_beyond(*hit);
    }
    return false;
}

std::optional<Hit> Shape::nearest_hit(const Segment& segment, zevThread_data& thread) const
{
    // Set before the search, and so on a miss as well: at another time the shape may be in the
    // way. The `|=` keeps what other shapes have set.
    thread.time_dependent |= moves();
    return with_placement(thread, [&](const zevObj_transform& placement) {
        return nearest_local_hit(segment.transformed(placement.world_to_object));
    });
}

double Shape::own_error() const
{
    // A shape that reaches to 10 in its own space, under a largest scale of 3, gets 30 times
    // `float_error`.
    return float_error * reach_of(get_local_bounding_box()) * world_matrix().largest_scale_factor();
}

zevBox Shape::get_bounding_box() const
{
    if (!moves())
        return bounds_under(world_matrix());

    zevBox box;
    // The keys are computed afresh instead of taken from `world_motion_`, so the box does not
    // depend on `init`.
    for (const zevMotion_key& key : world_motion())
        box.extend(bounds_under(key.matrix));
    return box;
}

bool Shape::init(zevRay&)
{
    world_motion_ = world_motion();
    return true;
}

zevMotion Shape::world_motion() const
{
    zevMotion keys = motion_;
    if (!keys.empty()) {
        // What remains of the world matrix once the shape's own is taken off. A key acts between
        // the two, so an identity key gives back the world matrix.
        const zevMatrix groups = local_matrix().inverse() * world_matrix();
        for (zevMotion_key& key : keys)
            key.matrix = local_matrix() * key.matrix * groups;
    }
    return keys;
}

zevObj_transform Shape::placement_at(float time) const
{
    if (world_motion_.empty())
        return *transform;
    const zevMatrix matrix = interpolate(world_motion_, time);
    // Mixing rows can yield a matrix without an inverse, as half way between two keys that are
    // half a turn apart. The plain transform then stands in.
    return is_invertible(matrix) ? zevObj_transform{matrix.inverse(), matrix} : *transform;
}

int Shape::info(const zevRay* ray, zevObj_info kind, void* data)
{
    switch (kind) {
    case zevOBJ_MESH:
        *static_cast<zevTrimesh*>(data) = outline().view();
        return !outline().triangles.empty();
    case zevOBJ_NORMAL_DIFFERENTIALS: {
        // The hit is read from `data`, not from `ray`, and the results go into it too.
        zevRay& hit = *static_cast<zevRay*>(data);
        hit.dnormal_dx = zevVectorf(normal_change(hit, hit.dorigin_dx));
        hit.dnormal_dy = zevVectorf(normal_change(hit, hit.dorigin_dy));
        return 1;
    }
    case zevOBJ_WRITE:
    case zevOBJ_WRITE_DEFINITION:
        return write(*static_cast<zevScene_api*>(data), kind == zevOBJ_WRITE_DEFINITION);
    case zevOBJ_VERTEX_COUNT:
        return outline().number_of_vertices();
    case zevOBJ_SET_MOTION:
        // The bounds follow the new motion at once, the rays only after the next `init`.
        motion_ = *static_cast<const zevMotion*>(data);
        return 1;
    case zevOBJ_PICK_VALUE:
        return ray ? ray->hit_triangle : 0;
    default:
        return zevObject::info(ray, kind, data);
    }
}

bool Shape::write(zevScene_api& writer, bool as_definition) const
{
    const bool opened =
        as_definition ? writer.define_geometry(name, written_kind()) : writer.begin_geometry(written_kind());
    if (opened)
        write_parameters(writer, as_definition);
    writer.end_geometry();

    // Motion is written after the geometry is closed, and a definition is saved without it.
    if (!as_definition)
        for (const zevMotion_key& key : motion_)
            writer.motion(key.matrix, key.time);
    return opened;
}

} // namespace geometry
