/*
 * Spreads samples over a mesh by letting near ones push each other apart, and thins out those that
 * stay too close. Each round of point_regularize first computes all forces from a fresh tree and
 * only then moves the samples, so their order does not affect the forces. point_move walks a
 * sample from triangle to triangle along the surface; it needs the neighbour array and the
 * triangle normals that point_regularize builds first.
 */
#include "core/mesh/mesh_internals.h"
#include "core/mesh/points/point_kdtree.h"
#include "core/scene/platform/messages.h"

#include <optional>

namespace {

constexpr int relaxation_rounds = 10;
constexpr int max_edges_crossed = 10;

using Neighborhood = std::array<point_kdtree::Found, 49>;

point_kdtree make_tree(std::span<const point_sample> samples)
{
    point_kdtree tree;
    // Stored in order, so the index of a found point is also its index in the samples. Those
    // marked as removed are stored too.
    for (const point_sample& sample : samples)
        tree.store(sample.position);
    tree.balance();
    return tree;
}

struct Exit {
    zevCorner edge;
    float fraction = 1;
};

/// The edge through which a step leaves its triangle, if any, and how much of the step lies before it.
Exit find_exit(const zevTrimesh& mesh, const point_sample& sample, const zevVectorf& step, zevCorner entry)
{
    Exit exit;
    for (int e = 0; e < 3; ++e) {
        const zevCorner edge(sample.triangle, e);
        const zevVectorf& start = mesh.position(edge);
        const zevVectorf outward = cross(mesh.triangle_normals[sample.triangle], mesh.position(edge.next()) - start);
        // Both values carry the length of the unnormalised vector, which cancels in their ratio:
        // gap 1 at speed 4 is reached after a quarter of the step. The gap is cut at zero so that
        // a sample slightly past the edge does not move backwards.
        const float speed = dot(step, outward), gap = std::max(dot(start - sample.position, outward), 0.0f);
        // The edge just crossed is left out, since the sample lies on it. The fraction starts at
        // 1, so edges beyond the end of the step do not count, and each nearer edge replaces the
        // last.
        if (edge != entry && speed > 0 && gap < exit.fraction * speed)
            exit = {edge, gap / speed};
    }
    return exit;
}

/// Where a plane that cuts the edge `entry` cuts another edge of its triangle.
std::optional<zevVectorf> triangle_plane_intersect(const zevTrimesh& mesh, zevCorner entry, const zevVectorf& normal,
                                                   const zevVectorf& point)
{
    for (const zevCorner edge : {entry.previous(), entry.next()}) {
        const zevVectorf start = mesh.position(edge), along = mesh.position(edge.next()) - start;
        const float fraction = dot(point - start, normal) / dot(along, normal);
        // The tolerance accepts a plane through a corner. An edge parallel to the plane gives an
        // infinity or NaN, which fails the test.
        if (fraction >= -1e-4f && fraction <= 1.0001f)
            return start + along * fraction;
    }
    return std::nullopt;
}

} // namespace

void zevTrimesh::point_move(point_sample& sample, zevVectorf step) const
{
    zevCorner entry;
    for (int crossed = 0;; ++crossed) {
        const Exit exit = find_exit(*this, sample, step, entry);
        sample.position += step * exit.fraction;
        // The walk ends when the step is used up, at the border of the mesh, or at the next edge
        // after ten crossings; in the last two cases the rest of the step is dropped.
        if (!exit.edge || !neighbor(exit.edge) || crossed == max_edges_crossed)
            return;

        // The path goes on in the plane that stands upright on the triangle just left.
        const zevVectorf plane_normal = cross(zev_direction_of(step), triangle_normals[sample.triangle]);
        entry = opposite(exit.edge);
        sample.triangle = entry.triangle();
        const std::optional<zevVectorf> target = triangle_plane_intersect(*this, entry, plane_normal, sample.position);
        if (!target) {
            zev_warning("No hit of other edge???\n");
            return;
        }
        // The target only gives the direction. The length is what was left: a step of 2 that met
        // the edge at 0.25 goes on for 1.5.
        step = zev_direction_of(*target - sample.position) * (length(step) * (1 - exit.fraction));
    }
}

float zevTrimesh::point_compute_repulsive_forces(std::span<const point_sample> samples, std::span<zevVectorf> forces,
                                                 float radius) const
{
    const point_kdtree tree = make_tree(samples);
    const auto& [lower, upper] = tree.bounds();
    zev_note("Bounding box: <%f,%f,%f> x <%f,%f,%f>\n", lower.x, lower.y, lower.z, upper.x, upper.y, upper.z);

    float least_distance = 1e8f;
    Neighborhood neighborhood;
    for (size_t i = 0; i < samples.size(); ++i) {
        forces[i] = {};
        for (const point_kdtree::Found& found : tree.locate_nearest(samples[i].position, neighborhood)) {
            const float distance = std::sqrt(found.distance_squared);
            // Zero distance, as of the sample to itself, has no direction and would divide by
            // zero. The push is (radius - distance) / 4 long: at radius 1, two samples 0.2 apart
            // each get 0.2.
            if (distance > 0 && distance < radius)
                forces[i] +=
                    (samples[i].position - samples[found.index].position) * ((radius - distance) / (4 * distance));
            if (distance > 1e-5f)
                least_distance = std::min(least_distance, distance);
        }
        if (i % 200 == 0)
            zev_vnote(".");
    }
    zev_vnote("\n\n");
    return least_distance;
}

float zevTrimesh::point_regularize(std::span<point_sample> samples, float radius)
{
    build_neighbor_array();
    compute_triangle_normals();
    // The neighbours and normals are built even when there is nothing to move.
    if (radius <= 0)
        return 0;

    zevMesh_scratch<zevVectorf> forces(samples.size());
    float reach = radius;
    for (int round = 0; round < relaxation_rounds; ++round, reach *= 0.9f) {
        const float least_distance = point_compute_repulsive_forces(samples, forces, reach);
        zev_note("eps = %f\n", least_distance);
        for (size_t i = 0; i < samples.size(); ++i) {
            if (samples[i].triangle == point_sample::removed)
                continue;
            const zevVectorf& normal = triangle_normals[samples[i].triangle];
            // Without its part along the normal, the force moves the sample within the plane of
            // its triangle.
            point_move(samples[i], forces[i] - normal * dot(normal, forces[i]));
        }
        // The distance was measured before this round's moves. If no round reaches the radius, the
        // result is the shrunken reach, about 0.35 of the radius after ten rounds.
        if (least_distance >= radius)
            return least_distance;
    }
    return reach;
}

void zevTrimesh::remove_duplicate_points(std::span<point_sample> samples, float distance) const
{
    const point_kdtree tree = make_tree(samples);
    Neighborhood neighborhood;
    for (int i = 0; i < int(samples.size()); ++i) {
        // A removed sample removes no others. Of three in a row at 0, 0.8 and 1.6 with distance 1,
        // the first removes the second and the third stays.
        if (samples[i].triangle == point_sample::removed)
            continue;
        for (const point_kdtree::Found& found : tree.locate_nearest(samples[i].position, neighborhood))
            if (found.index != i && found.distance_squared < square(distance))
                samples[found.index].triangle = point_sample::removed;
    }
}
