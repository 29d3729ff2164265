/*
 * Scatters points over the triangles of a mesh by area and saves them as point clouds. One way
 * draws a given number of samples from the whole mesh, relaxes them and drops those that remain
 * too close; the other fills each triangle on its own with a fixed pattern. compute_uv leads back
 * from a point to its weights in a triangle, from which normals are interpolated; it needs the
 * triangle normals to be computed.
 */
#include "core/scene/math/sampling.h"

#include "core/mesh/files/points.h"
#include "core/mesh/mesh_internals.h"
#include "core/scene/platform/messages.h"

namespace {

/// The bits of a number mirrored behind the binary point.
float radical_inverse(uint32_t number)
{
    // For 6, binary 110, the bits add 0, 0.25 and 0.125, which makes 0.375.
    float fraction = 0;
    for (float place = 0.5f; number != 0; number >>= 1, place /= 2)
        fraction += number & 1 ? place : 0;
    return fraction;
}

/// With the weights u and v for the second and third entry.
zevVectorf interpolate(std::span<const zevVectorf> values, const zevTriangle& entries, float u, float v)
{
    return values[entries[0]] * (1 - u - v) + values[entries[1]] * u + values[entries[2]] * v;
}

zevVectorf normal_at(const zevTrimesh& mesh, const point_sample& sample, int number)
{
    if (!mesh.vnormals.empty()) {
        float u, v;
        if (mesh.compute_uv(sample.position, sample.triangle, u, v))
            return interpolate(mesh.vnormals, mesh.normal_indices(sample.triangle), u, v);
        zev_warning("point %d is outside the triangle (%f,%f)? (using triangle_normal)\n", number, u, v);
    }
    return mesh.triangle_normals[sample.triangle];
}

} // namespace

float zevTrimesh::point_sample_mesh(std::span<point_sample> samples) const
{
    zev_note("Point sample mesh with %d points\n", int(samples.size()));
    zevMesh_scratch<double> area_up_to(triangles.size());
    double area = 0;
    for (int t = 0; t < number_of_triangles(); ++t)
        area_up_to[t] = area += triangle_area(t);
    zev_note("Mesh surface area = %f\n", area);
    if (triangles.empty()) {
        std::ranges::fill(samples, point_sample{{}, point_sample::removed});
        return 0;
    }

    for (uint32_t j = 0; j < samples.size(); ++j) {
        const auto random = [&](uint32_t dimension) { return zev_unit_float(zev_hash(j, dimension)); };
        // Each sample draws from its own equal share of the area. With triangles of area 1 and 3
        // and four samples, targets near 0.5, 1.5, 2.5 and 3.5 put one sample in the first and
        // three in the second.
        const double target = (j + double(random(1))) * area / samples.size();
        // The search stops before the last entry, so a target that rounding puts past the total
        // still gets the last triangle.
        const int t = int(std::lower_bound(area_up_to.begin(), area_up_to.end() - 1, target) - area_up_to.begin());
        zevVector2f weights{random(2), random(3)};
        // Weights in the far half of the square are mirrored into the triangle, which keeps the
        // spread even: 0.8 and 0.7 become 0.2 and 0.3.
        if (weights.x + weights.y > 1)
            weights = zevVector2f{1, 1} - weights;
        samples[j] = {interpolate(vertices, triangles[t], weights.x, weights.y), t};
    }
    return float(area);
}

float zevTrimesh::point_sample_mesh_uniform(std::span<point_sample> samples)
{
    const float area = point_sample_mesh(samples);
    if (samples.empty() || triangles.empty())
        return area;
    // For an area of 4 and 100 samples the radius is 0.4, and samples closer than 0.12 are removed
    // afterwards.
    const float radius = 2 * std::sqrt(area / samples.size());
    zev_note("Repulsion = %f\n", radius);
    point_regularize(samples, radius);
    remove_duplicate_points(samples, 0.3f * radius);
    return area;
}

bool zevTrimesh::make_uniform_point_sampling(int count)
{
    zevMesh_scratch<point_sample> samples(std::max(count, 0));
    const float area = point_sample_mesh_uniform(samples);

    zevPoints cloud;
    for (int i = 0; i < count; ++i) {
        if (samples[i].triangle != point_sample::removed) {
            cloud.points.push_back(samples[i].position);
            cloud.normals.push_back(normal_at(*this, samples[i], i));
        }
    }
    const int kept = cloud.number_of_points();
    zev_note("%d points has been removed from the mesh (leaving %d)\n", int(samples.size()) - kept, kept);
    // The kept points share the whole area equally, so their areas still add up to it.
    cloud.areas.resize(kept, area / kept);
    return cloud.save("test.zevP");
}

void zevTrimesh::make_point_sampling(float radius, zevPoints& cloud) const
{
    cloud = {.name = std::move(cloud.name)};
    for (int t = 0; t < number_of_triangles(); ++t) {
        const float area = triangle_area(t);
        const double discs = area / (zevPI * square(radius));
        // Written so that a NaN area is skipped too. The upper bound keeps count + 1 within an int
        // and also skips a radius of zero.
        if (!(area >= 1e-10f && discs < INT32_MAX - 1))
            continue;
        // An area of 1 at radius 0.1 has room for 31.8 discs and gets 31 points; a smaller
        // triangle still gets one.
        const int count = std::max(int(discs), 1);
        for (int i = 1; i <= count; ++i) {
            // The square root evens out the density, as the triangle widens away from its second
            // corner. With i from 1 to count, the root stays between 0 and 1, off that corner and
            // the edge facing it.
            const float root = std::sqrt(float(i) / float(count + 1));
            const float u = 1 - root, v = radical_inverse(i) * root;
            cloud.points.push_back(interpolate(vertices, triangles[t], u, v));
            cloud.areas.push_back(area / count);
            if (!vnormals.empty())
                cloud.normals.push_back(interpolate(vnormals, normal_indices(t), u, v));
        }
    }
}

bool zevTrimesh::make_point_sampling(int count, const char* path) const
{
    zevPoints cloud;
    // Gives each disc an equal share of the mesh area. The count is only a goal, because
    // make_point_sampling rounds for each triangle.
    if (count > 0)
        make_point_sampling(std::sqrt(mesh_area() / count * zevINV_PI), cloud);
    if (!cloud.save(path))
        return false;
    zev_info("Saving point cloud with %d points %s\n", count, vnormals.empty() ? "" : "and normals");
    return true;
}

bool zevTrimesh::compute_uv(const zevVectorf& point, int t, float& u, float& v) const
{
    // The weights are ratios of areas, as seen along the normal.
    const auto [p0, p1, p2] = positions(t);
    const auto area = [&](const zevVectorf& a, const zevVectorf& b) { return dot(cross(a, b), triangle_normals[t]); };
    // Weights just below zero come from rounding and become 0, for example -0.0005.
    const auto snapped = [](float weight) { return weight > -0.001f && weight < 0 ? 0 : weight; };
    const float whole = area(p1 - p0, p2 - p0);
    u = snapped(area(point - p0, p2 - p0) / whole);
    v = snapped(area(p1 - p0, point - p0) / whole);
    // A triangle without area divides by zero and fails here. Both weights are written even then,
    // and normal_at prints them.
    return u >= 0 && v >= 0 && u + v <= 1.001f;
}
