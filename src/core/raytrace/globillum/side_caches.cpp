/*
 * Keeps light values found at ray hits, so that later hits nearby can reuse them. Both caches
 * insert through one store, which appends the record to a deque and files it in an octree. A
 * lookup visits the records that the octree finds near the point and tests them itself: one cache
 * takes the nearest match, the other a weighted mean.
 */
#include "core/raytrace/globillum/side_caches.h"

#include "core/raytrace/ray.h"
#include "core/scene/scene.h"

namespace {

/// The cosine between two normals from which they count as one surface. Both caches compare the normal that the hit
/// object gave, not the one a shader may have turned for its scope, so that a bump's fine grain does not turn nearby
/// records away.
constexpr float same_surface = 0.95f;
constexpr double bounds_margin = 0.001;

} // namespace

// The margin keeps hits on the scene's border inside the octree: an extent of 100 gives an edge of
// 100.2 that starts 0.1 before the lower corner.
template <class Record>
zevRecord_store<Record>::zevRecord_store(const zevScene& scene)
    : octree_(zevVectorf(scene.bounds.lower - zevVector(bounds_margin * scene.extent)),
              float((1 + 2 * bounds_margin) * scene.extent))
{
}

template <class Record>
size_t zevRecord_store<Record>::size() const
{
    const std::scoped_lock lock(mutex_);
    return records_.size();
}

template <class Record>
void zevRecord_store<Record>::insert(const Record& record, float size)
{
    const std::scoped_lock lock(mutex_);
    // A deque leaves its elements in place when it grows at the end, so the reference given to the
    // octree stays valid.
    octree_.insert(records_.emplace_back(record), record.position, size);
}

template class zevRecord_store<zevDirect_record>;
template class zevRecord_store<zevIrradiance_record>;

void zevDirect_cache::insert(const zevRay& ray, const zevColor& light, float reach)
{
    records_.insert({zevVectorf(ray.hit_pos), zevVectorf(ray.object_normal), light, ray.material}, 4 * reach);
}

bool zevDirect_cache::lookup(zevColor& light, const zevRay& ray, float reach) const
{
    const zevVectorf point(ray.hit_pos), normal(ray.object_normal);
    const zevDirect_record* nearest = nullptr;
    float limit2 = square(reach);
    records_.for_each_near(point, [&](const zevDirect_record& record) {
        const zevVectorf offset = point - record.position;
        const float distance2 = length_squared(offset);
        // The limit shrinks with each match, so the nearest wins. The last test wants the offset
        // within about 18 degrees of the tangent plane.
        if (record.identity == ray.material && distance2 < limit2 && dot(normal, record.normal) > same_surface &&
            square(dot(offset, normal)) <= 0.1f * distance2) {
            nearest = &record;
            limit2 = distance2;
        }
    });
    if (nearest)
        light = nearest->light;
    return nearest != nullptr;
}

void zevIrradiance_cache::insert(const zevRay& ray, const zevColor& irradiance, float radius)
{
    records_.insert({zevVectorf(ray.hit_pos), zevVectorf(ray.object_normal), radius, irradiance}, 2 * radius);
}

bool zevIrradiance_cache::lookup(zevColor& irradiance, const zevRay& ray, int minimum_count, float reach) const
{
    const zevVectorf point(ray.hit_pos), normal(ray.object_normal);
    zevColor sum{};
    float weights = 0;
    int count = 0;
    records_.for_each_near(point, [&](const zevIrradiance_record& record) {
        const float distance = length(point - record.position);
        const float cosine = dot(normal, record.normal);
        if (distance > std::min(reach, record.radius) || cosine < same_surface)
            return;
        // The root is the length of the difference between two unit normals; `abs` guards against
        // a cosine rounded above 1. With equal normals, a record at its full radius weighs about
        // 0.79, one at the point itself 100.
        const float error = std::sqrt(std::abs(2 - 2 * cosine)) + 4 * zevINV_PI * distance / record.radius;
        const float weight = 1 / std::max(0.01f, error);
        sum += record.irradiance * weight;
        weights += weight;
        ++count;
    });
    // A minimum of at least 1 also keeps the division below from a zero sum of weights.
    if (count < minimum_count)
        return false;
    irradiance = sum / weights;
    return true;
}
