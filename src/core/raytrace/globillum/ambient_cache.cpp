/*
 * Keeps indirect light that was computed at single points and blends nearby records into an
 * estimate for a new hit. insert() stores a record in a deque and enters it in the octree under
 * its diffuse level; lookup() searches the list for the ray's level and lets an Interpolation
 * accept or turn away the records it is handed. A mean comes back only if enough of them passed.
 * The mutex guards the deque alone, so the octree itself has to cope with inserts and searches at
 * the same time.
 */
#include "core/raytrace/globillum/ambient_cache.h"

#include "core/raytrace/ray.h"
#include "core/scene/scene.h"

namespace {

constexpr float least_weight = 0.05f;

zevBoxf cache_bounds(const zevScene& scene)
{
    // The upper corner lies below the lower one, which makes the box empty, so insert() enters
    // nothing in the octree.
    if (scene.options.no_ambient_records)
        return {zevVectorf(0), zevVectorf(-1)};
    // With bounds from 0 to 10 and an extent of 10, the box runs from -0.01 to 20.01.
    const zevVector margin(0.001 * scene.extent);
    return {zevVectorf(scene.bounds.lower - margin), zevVectorf(scene.bounds.upper + zevVector(scene.extent) + margin)};
}

/// The reach that every record has at the least: the smallest feature that the ray can resolve.
float smallest_radius(zevRay& ray, const zevGI_context& context)
{
    if (ray.diffuse_level == 0) {
        ray.compute_ray_differentials();
        const float footprint = std::sqrt(length_squared(ray.dorigin_dx) + length_squared(ray.dorigin_dy));
        // A footprint that is zero, infinite or not a number falls through to the estimate from
        // the path length.
        if (footprint > 0 && std::isfinite(footprint))
            return footprint * ray.scene->options.ambient_feature_size;
    }
    // The estimate doubles with each level: a path of 10, a factor of 0.002 and level 2 give 0.08.
    // The mask keeps the shift within the 32 bits.
    return float(ray.path_length()) * context.footprint_factor * float(1u << (ray.diffuse_level & 31));
}

/// The weighted mean of the records that are good enough for one hit. Records are chosen by the surface's own normal,
/// so that a bump's fine grain does not turn nearby records away; their values then follow the normal that the shader
/// shades with.
class Interpolation {
public:
    // Less important rays accept more: a weight of 0.25 doubles the tolerance. At weight 1,
    // records must weigh more than 0.56 on level 0 but only 0.28 on level 1.
    Interpolation(zevRay& ray, const zevGI_context& context, float accuracy)
        : position_(ray.hit_pos), normal_(ray.object_normal), shaded_normal_(ray.shading_normal),
          tolerance_(accuracy / std::sqrt(ray.pweight)), importance_(std::max(least_weight, ray.pweight)),
          weakest_record_(importance_ / (float(ray.diffuse_level + 1) * 1.8f)),
          smallest_radius_(smallest_radius(ray, context)), largest_radius_(smallest_radius_ * context.radius_ratio),
          // A limit that varies from sample to sample hides the borders of the records.
          error_limit_((0.975f + 0.05f * ray.sampler().next()) * tolerance_)
    {
    }

    void consider(const zevAmbient_record& record)
    {
        const zevVectorf offset = position_ - record.position;
        const float radius = std::min(std::max(record.lookup_radius, smallest_radius_), largest_radius_);
        if (length_squared(offset) > 1.1f * square(radius) || record.weight <= weakest_record_)
            return;

        // With parallel normals the sum has length 2, so a record may lie off the hit's plane by a
        // quarter of tolerance times smallest radius.
        const bool in_another_plane =
            std::abs(dot(normal_ + record.shading_normal, offset)) > 0.5f * tolerance_ * smallest_radius_;
        if (in_another_plane)
            return;

        const float turn = std::abs(1 - dot(normal_, record.shading_normal)) * importance_;
        // With a tolerance of 0.2, a record at half its radius has error 0.1 and weight 10. A turn
        // of 10 degrees adds about 0.12 at full importance, which puts it over the limit.
        const float error = length(offset) * tolerance_ / radius + std::sqrt(turn);
        // Written as a negation so that an error that is not a number is turned away too.
        if (!(error < error_limit_))
            return;

        const float weight = 1 / std::max(error, 0.01f);
        sum_ += extrapolated(record, offset) * weight;
        weight_sum_ += weight;
        ++count_;
    }

    int count() const { return count_; }
    float weight_sum() const { return weight_sum_; }
    // Gradients can pull the sum below zero, hence the clamp. Needs at least one accepted record,
    // or it divides by zero.
    zevColor mean() const { return max(zevColor{}, sum_ / weight_sum_); }

private:
    zevColor extrapolated(const zevAmbient_record& record, const zevVectorf& offset) const
    {
        const float angle = std::acos(std::clamp(dot(record.shading_normal, shaded_normal_), -1.0f, 1.0f));
        zevColor value = record.angle_coefficient * square(angle);
        for (int channel = 0; channel < 3; ++channel) {
            // The small addend leaves a trace of the value when the normal faces away.
            const float facing = std::max(0.0f, dot(record.principal_direction[channel], shaded_normal_)) + 0.001f;
            value[channel] += facing * (record.value[channel] + dot(record.translational_gradient[channel], offset));
        }
        return value;
    }

    const zevVectorf position_, normal_, shaded_normal_;
    const float tolerance_, importance_, weakest_record_;
    const float smallest_radius_, largest_radius_;
    const float error_limit_;

    zevColor sum_{};
    float weight_sum_ = 0;
    int count_ = 0;
};

} // namespace

zevAmbient_cache::zevAmbient_cache(const zevScene& scene)
    : bounds_(cache_bounds(scene)), has_file_(scene.options.ambient_file),
      octree_(bounds_.lower, max_component(bounds_.size()))
{
    if (max_component(bounds_.size()) > 1e8f)
        zev_warning("Scenes this large may lead to inefficient ambient computations\n");
}

void zevAmbient_cache::insert(const zevAmbient_record& record, float accuracy)
{
    const bool inside = !bounds_.is_empty() && bounds_.contains(record.position);
    if (!inside && !has_file_)
        return;

    std::unique_lock guard(records_mutex_);
    // A deque keeps references to its elements valid as it grows at the end, so `kept` can be used
    // after unlocking.
    zevAmbient_record& kept = records_.emplace_back(record);
    guard.unlock();

    if (inside) {
        // Clamped as in lookup(), so that levels 2 and 5 share a list, and before the octree makes
        // the record visible to other threads.
        kept.level = std::clamp(kept.level, 0, levels - 1);
        octree_.insert(kept, kept.position, 4 * accuracy / kept.inverse_radius, kept.level);
    }
}

bool zevAmbient_cache::lookup(zevColor& result, zevRay& ray, const zevGI_context& context, float accuracy,
                              int minimum_count) const
{
    // This changes the caller's ray for good; the cap keeps the tolerance from falling below
    // `accuracy`.
    ray.pweight = std::min(ray.pweight, 1.0f);
    Interpolation interpolation(ray, context, accuracy);
    octree_.search(zevVectorf(ray.hit_pos), std::clamp(ray.diffuse_level, 0, levels - 1), [&](const auto& records) {
        records.for_each([&](const zevAmbient_record& record) { interpolation.consider(record); });

        // Later bounces are averaged many times over, so any fair estimate will do for them.
        return ray.diffuse_level == 0 || interpolation.weight_sum() < 2;
    });

    if (interpolation.count() < std::max(1, minimum_count))
        return false;
    result = interpolation.mean();
    return true;
}
