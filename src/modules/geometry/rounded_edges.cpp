// A fillet of radius r on an edge that turns by the angle a begins r tan(a / 2) before the edge. Tilting the normal by
// (that width - the distance to the edge) / r brings it half way round at the edge, where the other face takes over.
// The edges are found by short rays along the face: below it they meet the faces behind convex edges, above it those
// in front of concave ones. The same rays serve every sample, so the result is free of noise.

#include "modules/geometry/rounded_edges.h"

#include "core/scene/math/sampling.h"

namespace geometry {

namespace {

constexpr int probes_per_side = 6;

/// The probes draw away from the face, so that a curved surface does not catch them before the edge.
constexpr double probe_slope = 0.15;

/// The widest fillet, in radii: that of an edge which turns by 127 degrees.
constexpr double widest_fillet = 2;

/// Sums the tilts towards different edges. Of those in about one direction, only the strongest counts.
class Tilts {
public:
    void add(const zevVector& tilt)
    {
        constexpr double same_edge = 0.3;
        for (zevVector& other : std::span(tilts_.data(), count_)) {
            if (dot(other, tilt) > same_edge * length(other) * length(tilt)) {
                other = length_squared(tilt) > length_squared(other) ? tilt : other;
                return;
            }
        }
        tilts_[count_++] = tilt;
    }

    zevVector sum() const
    {
        zevVector total{};
        for (const zevVector& tilt : std::span(tilts_.data(), count_))
            total += tilt;
        return total;
    }

private:
    std::array<zevVector, 2 * probes_per_side> tilts_;
    size_t count_ = 0;
};

} // namespace

zevVector tilt_towards_edges(
    const MeshData& data, const zevVector& point, const zevVector& face_normal, double radius, float least_angle)
{
    const zevTrimesh& mesh = data.mesh();
    const zevFrame frame = zevFrame::around(face_normal);
    const double clearance = float_error * reach_of({data.bounds().lower, data.bounds().upper});
    const double largest_cosine = std::min(std::cos(zev_radians(double(least_angle))), 0.999);

    Tilts tilts;
    for (int probe = 0; probe < 2 * probes_per_side; ++probe) {
        const double side = probe % 2 == 0 ? -1 : 1;
        const double heading = probe * std::numbers::pi / probes_per_side;
        const zevVector direction =
            frame.u * std::cos(heading) + frame.v * std::sin(heading) + frame.n * (side * probe_slope);
        const std::optional<Hit> hit = data.tree().nearest_hit(
            {point + frame.n * (side * clearance), direction, 0, 1.25 * widest_fillet * radius});
        if (!hit)
            continue;

        // A probe inside the solid leaves through the other face, one outside enters it.
        zevVector other_normal = normalized(zevVector(mesh.face_normal(hit->triangle)));
        other_normal *= -side * std::copysign(1.0, dot(other_normal, direction));
        const double cosine = dot(other_normal, face_normal);
        const zevVector sideways = other_normal - face_normal * cosine;
        const double sine = length(sideways);
        if (cosine > largest_cosine || sine < 1e-3)
            continue;

        const double distance = std::abs(dot(mesh.position({hit->triangle, 0}) - point, other_normal)) / sine;
        const double tilt = std::min(sine / (1 + cosine), widest_fillet) - distance / radius;
        if (tilt > 0)
            tilts.add(sideways * (tilt / sine));
    }
    return tilts.sum();
}

} // namespace geometry
