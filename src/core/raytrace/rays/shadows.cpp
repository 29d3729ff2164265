/*
 * Finds out how much of a light's colour reaches a shaded point. Shadow_test takes the scene's
 * objects one at a time, lets shadow shaders filter the light, notes where the ray crosses media,
 * and attenuates by those media at the end. trace_shadow either runs such a test at once or, while
 * defer_shadows is set, stores the sample in the thread. Stored samples are then tested strongest
 * first by zev_evaluate_shadows, or handed out one by one by get_light_sample. The modes, lists
 * and ignored objects belong to the thread, so each function that changes them for a while has to
 * put them back.
 */
#include "core/raytrace/rays/shadows.h"

#include "core/raytrace/rays/scattering.h"
#include "core/scene/hierarchy/light.h"

#include <utility>

namespace {

/// How far beyond a hit the search goes on at the least, relative to its distance: a few steps of a float.
constexpr double smallest_step = 1e-6;

/// One shadow test. It leaves the ray's origin, ends and medium as it found them, so the ray can serve the next light.
class Shadow_test {
public:
    // Takes the volume out of the ray for the length of the test; the destructor returns it. The
    // light is changed in place through the reference.
    Shadow_test(zevRay& ray, zevColor& light)
        : ray_(ray), thread_(*ray.thread), light_(light), origin_(ray.origin), near_(ray.epsilon), far_(ray.distance),
          own_volume_(std::exchange(ray.volume, nullptr))
    {
    }
    Shadow_test(const Shadow_test&) = delete;
    Shadow_test& operator=(const Shadow_test&) = delete;
    ~Shadow_test()
    {
        ray_.epsilon = near_;
        ray_.distance = far_;
        ray_.volume = own_volume_;
    }

    /// `medium` is the one in which the ray starts. Returns `Shadow_result` bits.
    uint32_t run(zevShader* medium)
    {
        ++thread_.traced_rays;
        // The list is shared by all tests of the thread. Crossings left from the last one would be
        // paired with those of this one.
        thread_.crossings.clear();
        // The pointer doubles as the signal for blocking: it is null once something has stopped
        // the light.
        ray_.shadow_colour = &light_;
        for (const zevObject* object = ray_.scene->objects; object; object = object->next) {
            if (!object->has(zevObject::LightGeometry) && !passes(*object)) {
                ray_.shadow_colour = nullptr;
                return outcome_ | zevThread_data::Blocked;
            }
        }
        // This has to wait for the last object, because crossings of different objects can
        // interleave along the ray and are paired by distance.
        if (medium || !thread_.crossings.empty())
            attenuate(medium);
        return outcome_ | zevThread_data::Reached;
    }

private:
    bool find_hit(const zevObject& object, double from)
    {
        ray_.begin_query();
        ++thread_.object_queries;
        ray_.epsilon = from;
        // The search stops a little short of the far end, so that a surface lying right there does
        // not cast a shadow.
        ray_.distance = far_ - ray_.scene->epsilon;
        return object.intersect(ray_) && ray_.object;
    }

    double beyond_hit() const
    {
        // The largest step wins. With a scene epsilon of 0.0001, a hit at 10 continues from
        // 10.0001, but one at 1000 from 1000.001, where the relative step is larger. The last term
        // keeps the step above zero when both others are zero.
        return ray_.distance + std::max({double(ray_.scene->epsilon), ray_.distance * smallest_step, 1e-30});
    }

    bool hit_is_ignored() const
    {
        // Ignoring an instance ignores every hit reported through it.
        return std::ranges::any_of(thread_.ignored_objects, [&](const zevObject* ignored) {
            return ignored == ray_.object || (ray_.instance && ignored == ray_.instance);
        });
    }

    // Tells whether light gets past this one object, moving the near end beyond each hit that does
    // not settle the matter.
    bool passes(const zevObject& object)
    {
        for (double from = near_; find_hit(object, from); from = beyond_hit()) {
            if (hit_is_ignored()) {
                // The ignored object may have cleared the pointer, which would otherwise count as
                // blocked after the loop.
                ray_.shadow_colour = &light_;
                continue;
            }
            if (!ray_.shadow_colour)
                return false;

            ray_.object->compute_hit(ray_);
            ray_.object_normal = ray_.shading_normal;
            const zevMaterial* material = ray_.material;
            // A hit without a material, or whose material has neither volume nor shadow shader,
            // blocks the light. With a volume, the shadow shader is not asked.
            if (!material || !material->volume)
                return material && material->shadow && passes_surface(material->shadow);
            zev_add_shadow_volume(ray_, material->volume);
            // A shape reports only the first boundary of its medium; wrappers are searched on beyond each hit.
            if (ray_.object->has(zevObject::CountsVertices))
                break;
        }
        // The loop also ends when no object was recorded, and the pointer may have been cleared
        // even then.
        return ray_.shadow_colour != nullptr;
    }

    bool passes_surface(zevShader* shader)
    {
        outcome_ |= zevThread_data::Filtered;
        zev_call_shadow_shader(light_, ray_, shader);
        return ray_.shadow_colour != nullptr;
    }

    /// Crossings pair up into the stretches inside a medium; one without a partner is followed by medium to the end.
    void attenuate(zevShader* medium)
    {
        double last_entry = 0;
        zevShader* inside = nullptr;
        // Crossings at 2 and 5 filter the light by the first one's volume from 2 to 5. A single
        // crossing at 8 filters from 8 to the far end. Without crossings the starting medium
        // covers the whole ray from 0.
        for (size_t i = 0; i < thread_.crossings.size(); ++i) {
            const zevShadow_crossing crossing = thread_.crossings[i];
            if (inside) {
                filter(std::exchange(inside, nullptr), last_entry, crossing.distance);
            } else if (crossing.volume) {
                inside = crossing.volume;
                last_entry = crossing.distance;
            }
        }
        if (inside || medium)
            filter(inside ? inside : medium, last_entry, far_);
    }

    void filter(zevShader* volume, double from, double to)
    {
        outcome_ |= zevThread_data::Filtered;
        // The volume shader sees the stretch as a ray of its own: from 2 to 5 it starts 2 along
        // the original and has distance 3. The origin is put back here because the destructor does
        // not do it.
        ray_.origin = origin_ + ray_.direction * from;
        ray_.distance = to - from;
        ray_.hit_pos = ray_.point_at(ray_.distance);
        ray_.volume = volume;
        zev_call_shader(&light_, ray_, volume);
        ray_.origin = origin_;
    }

    zevRay& ray_;
    zevThread_data& thread_;
    zevColor& light_;
    const zevVector origin_;
    const double near_, far_;
    zevShader* const own_volume_;
    uint32_t outcome_ = 0;
};

// The strongest channel decides, so a light of one pure colour is not lost. Accurate mode switches
// the cut-off off.
bool is_negligible(const zevColor& light, const zevRay& ray)
{
    return ray.thread->shadow_mode != zevShadow_mode::Accurate && light.max_channel() < ray.scene->min_weight;
}

void apply_response(zevColor& light, zevRay& shadow_ray, const zevRay& shaded)
{
    if (const zevShader_class* response = shadow_ray.thread->shadow_hook)
        response->illum(light, shaded, shadow_ray);
}

void defer_sample(zevColor& light, zevRay& ray, const zevRay& shaded)
{
    zevThread_data& thread = *ray.thread;
    // A full list drops the sample with a warning, and its light is then missing from the result.
    if (thread.deferred_samples.size() >= zevThread_data::max_shadow_samples) {
        zev_warning("Maximum shadow capacity reached!\n");
        return;
    }

    const bool unoccluded = thread.shadow_mode == zevShadow_mode::Off;
    // Sorted mode ranks samples by their final contribution, so the response must be in the colour
    // before it is stored. Samples taken with shadows off are marked, and need no test later.
    if (unoccluded || thread.shadow_mode == zevShadow_mode::Sorted)
        apply_response(light, ray, shaded);
    if (!is_negligible(light, ray))
        thread.deferred_samples.push_back({ray.origin, ray.direction, ray.distance, light, unoccluded, ray.bent_share,
                                           ray.light, thread.ignored_objects});
}

void aim(zevRay& ray, const zevShadow_sample& sample)
{
    ray.origin = sample.origin;
    ray.direction = sample.direction;
    ray.distance = sample.distance;
    ray.light = sample.light;
    ray.bent_share = sample.bent_share;
}

// Fills light_samples with the unshadowed samples of all lights. The hook is cleared first, so the
// colours are stored without a surface response.
void collect_light_samples(zevRay& ray)
{
    zevThread_data& thread = *ray.thread;
    thread.shadow_hook = nullptr;
    thread.light_sample_ray = ray.new_ray(zevRAY_SHADOW);
    thread.deferred_samples.clear();

    const zevLifted_hit lifted(ray);
    zevColor unused{};
    zev_sample_lights(unused, ray, *thread.light_sample_ray, true);
    thread.light_samples.clear();
    // Swapping leaves the deferred list empty for its next user.
    std::swap(thread.light_samples, thread.deferred_samples);
}

} // namespace

void zev_add_shadow_volume(zevRay& ray, zevShader* volume)
{
    std::vector<zevShadow_crossing>& crossings = ray.thread->crossings;
    // Keeps the list sorted by distance, as the pairing requires: a crossing at 5 goes between
    // those at 2 and 7. If memory runs out, the crossing is dropped and the test goes on.
    const auto place = std::ranges::lower_bound(crossings, ray.distance, {}, &zevShadow_crossing::distance);
    if (place != crossings.end() && place->distance == ray.distance && place->object == ray.object)
        return;
    try {
        crossings.insert(place, {ray.hit_pos, ray.object, ray.distance, volume});
    } catch (const std::bad_alloc&) {
        zev_error("Out of memory computing volume shadow\n");
    }
}

bool zevRay::trace_shadow(zevColor& carried)
{
    // Has to be read before Shadow_test is built, which empties the ray's volume.
    zevShader* const medium = volume;
    return Shadow_test(*this, carried).run(medium) & zevThread_data::Reached;
}

bool zevRay::trace_shadow(zevColor& carried, const zevRay& shaded)
{
    using enum zevThread_data::Shadow_result;

    if (thread->defer_shadows) {
        defer_sample(carried, *this, shaded);
        return false;
    }

    // Collected before response and occlusion, and just for points seen directly by the eye ray.
    if (shaded.level == 0)
        thread->unshadowed_direct.colour += carried;
    apply_response(carried, *this, shaded);
    if (thread->shadow_mode == zevShadow_mode::Off)
        return true;

    const uint32_t earlier = thread->shadow_result;
    // The exact comparison reuses an outcome only if it was the same for all tests so far. A
    // Filtered bit, or Blocked together with Reached, forces a new test.
    if (earlier == (ReuseResult | Blocked) || earlier == (ReuseResult | Reached))
        return earlier & Reached;
    if (is_negligible(carried, *this))
        return false;

    const uint32_t outcome = Shadow_test(*this, carried).run(shaded.volume);
    thread->shadow_result |= outcome;
    return outcome & Reached;
}

void zev_sample_lights(zevColor& result, const zevRay& ray, zevRay& shadow_ray, bool defer)
{
    // The lights reach trace_shadow on this thread, which reads the flag there. It is cleared
    // afterwards so that later shadow rays are tested at once.
    ray.thread->defer_shadows = defer;
    for (zevLight* light = ray.scene->lights; light; light = light->next) {
        shadow_ray.light = light;
        light->compute_illumination(result, ray, shadow_ray);
    }
    ray.thread->defer_shadows = false;
}

// Expects `sum` to hold nothing but the light of these samples, since the final scaling applies to
// all of it. Uses up the deferred list.
void zev_evaluate_shadows(zevColor& sum, zevRay& ray, const zevRay& reference)
{
    const auto potential = [](const zevShadow_sample& sample) { return sample.colour.sum(); };
    zevThread_data& thread = *ray.thread;
    std::vector<zevShadow_sample>& samples = thread.deferred_samples;
    const auto ignored = thread.ignored_objects;

    float total = 0;
    for (const zevShadow_sample& sample : samples)
        total += potential(sample);
    std::ranges::make_heap(samples, {}, potential);

    const float threshold = std::sqrt(reference.pweight) / ray.scene->options.shadow_contrast;
    float tested = 0;
    float visible = 0;
    // Stops once the untested rest is too weak to matter. With total 10, tested 8, visible 6 and
    // threshold 2, the rest counts 4, which is below 6, so the sum is scaled by 10 / 8 = 1.25. A
    // heap avoids sorting samples that are never reached.
    for (; !samples.empty() && !((total - tested) * threshold < visible); samples.pop_back()) {
        std::ranges::pop_heap(samples, {}, potential);
        const zevShadow_sample& sample = samples.back();
        zevColor light = sample.colour;
        aim(ray, sample);
        thread.ignored_objects = sample.ignore;
        tested += potential(sample);
        if (sample.unoccluded || ray.trace_shadow(light)) {
            sum += light;
            visible += potential(sample);
        }
    }

    // The samples that were not tested are taken to be as visible as those that were.
    if (!samples.empty() && tested > 0)
        sum *= total / tested;
    samples.clear();
    thread.ignored_objects = ignored;
}

void zevRay::evaluate_shadow(zevColor& sum, zevColor& carried, const zevRay& shaded)
{
    if (trace_shadow(carried))
        sum += carried;
    if (!shaded.has(EvaluatesShadows))
        return;

    set(CollectsShadows | EvaluatesShadows, false);
    if (thread->shadow_mode == zevShadow_mode::Sorted) {
        // The light added above is discarded, because in this mode the deferred samples give the
        // whole result.
        sum = {};
        zev_evaluate_shadows(sum, thread->light_sample_ray ? *thread->light_sample_ray : *this, *this);
    }
}

// Call with index 0, then 1, 2 and so on until null comes back. With three samples, index 3
// releases the shared ray. Each call aims that same ray anew, so the previous sample is gone.
zevRay* zevRay::get_light_sample(zevColor& carried, int index)
{
    if (index == 0 && scene->lights)
        collect_light_samples(*this);

    zevRay* const ray = thread->light_sample_ray;
    if (!ray)
        return nullptr;
    if (size_t(index) >= thread->light_samples.size()) {
        std::exchange(thread->light_sample_ray, nullptr)->delete_ray();
        return nullptr;
    }

    const zevShadow_sample& sample = thread->light_samples[index];
    aim(*ray, sample);
    ray->begin_query();
    carried = sample.colour;
    return ray;
}
