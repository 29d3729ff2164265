#include "engine_api/realtime/illumination.h"

#include "core/raytrace/ray.h"
#include "core/scene/math/sampling.h"
#include "core/scene/shading/shader.h"
#include "engine_api/photons/progressive_photons.h"
#include "engine_api/session/state.h"

#include <array>

namespace {

constexpr int pattern_size = 256;
constexpr int rotation_count = 100;

zevVector2f unit_vector(float turns)
{
    return {std::cos(2 * zevPI * turns), std::sin(2 * zevPI * turns)};
}

/// A point of the Sobol sequence, in the middle of its stratum of `pattern_size`.
zevVector2f sobol_point(uint32_t index)
{
    uint32_t x = 0, y = 0;
    for (uint32_t bit = 1u << 31, direction = bit; index != 0; index >>= 1, bit >>= 1, direction ^= direction >> 1) {
        if (index & 1) {
            x ^= bit;
            y ^= direction;
        }
    }
    constexpr float half_stratum = 0.5f / pattern_size;
    return {zev_unit_float(x) + half_stratum, zev_unit_float(y) + half_stratum};
}

/// The Sobol sequence over area and angle. The first three points are placed by hand, at the centre and near the rim,
/// so that the first passes already look balanced; each takes the place of the nearest among the first eight.
std::array<zevVector2f, pattern_size> make_disc_pattern()
{
    std::array<zevVector2f, pattern_size> points;
    for (int i = 0; i < pattern_size; ++i) {
        const zevVector2f square_point = sobol_point(i);
        points[i] = unit_vector(square_point.y) * std::sqrt(square_point.x);
    }
    const auto pin = [&](int index, zevVector2f point, int first, int end) {
        const auto distance = [&](zevVector2f other) { return length(other - point); };
        *std::ranges::min_element(points.begin() + first, points.begin() + end, {}, distance) = points[index];
        points[index] = point;
    };
    pin(0, {0, 0}, 0, 8);
    pin(1, {0.83955f, 0.400592f}, 1, 8);
    pin(2, {-0.766137f, 0.541896f}, 2, 8);
    pin(pattern_size - 1, {0.196698f, -0.800132f}, pattern_size / 2, pattern_size);
    return points;
}

std::array<zevVector2f, rotation_count> make_rotations()
{
    std::array<zevVector2f, rotation_count> rotations;
    for (int i = 0; i < rotation_count; ++i)
        rotations[i] = unit_vector(float(i) / rotation_count);
    return rotations;
}

const std::array<zevVector2f, pattern_size> disc_pattern = make_disc_pattern();
const std::array<zevVector2f, rotation_count> rotations = make_rotations();

/// Turns the pattern by an angle of the pixel's own, so that neighbours do not bounce alike.
zevVector2f pattern_point(const zevThread_data& thread, unsigned index)
{
    const uint32_t x = thread.pixel_x, y = thread.pixel_y;
    const uint32_t hash = (((x * x * x - y) * 347 + y * y * 65537) * 1103515245 + 12345) & 0x7fffffff;
    const auto [cosine, sine] = rotations[uint64_t(hash) * rotation_count >> 31];
    const auto [u, v] = disc_pattern[index];
    return {cosine * u + sine * v, cosine * v - sine * u};
}

/// The second bounce of a hit in a pass takes its point from the pattern's second half: over the passes of the first
/// half, the two go through every point of the pattern once.
zevVector bounce_direction(const zevRay& ray, int which)
{
    const bool scattered = ray.path_types & (zevRAY_DIFFUSE | zevRAY_GLOSSY);
    const unsigned index = unsigned(ray.thread->sample_index) + unsigned(which) * (pattern_size / 2);
    const zevVector2f point = scattered || index >= pattern_size ? zev_sample_disc(ray.sampler().next_2d())
                                                                 : pattern_point(*ray.thread, index);
    const double height = std::sqrt(std::max(0.0, 1 - square(double(point.x)) - square(double(point.y))));
    return ray.kept_above_surface(zevFrame::around(ray.shading_normal).to_world({point.x, point.y, height}));
}

/// Where it pays, a hit that the camera sees, directly or through mirrors, takes two bounces, for less than the cost of
/// another pass: most of the noise that a pass leaves then lies in the light that such a hit gets from the surfaces
/// around it.
///
/// A scene lit by glowing surfaces of its own gets much of its light by way of several surfaces, and both bounces go
/// on. Under the sky alone most of that light comes by one bounce, since a bounce from the surface that it finds mostly
/// escapes to a sky whose light has been counted. Where the bounces may go on beyond that surface, the second bounce
/// brings only what its surface gets without bouncing on, and the first counts the bounces beyond its surface for both:
/// each pass stays a fair estimate of the same light, for little more than the cost of the bounces of one. Where they
/// may not, a second bounce would cost as much as the first, and one is enough.
constexpr int seen_hit_bounces = 2;

struct Bounce_plan {
    int count = 1;
    /// How much the bounces beyond each bounce's surface count.
    std::array<float, seen_hit_bounces> onward{1, 1};
};

Bounce_plan bounces_from(const zevRay& ray)
{
    const zevScene& scene = *ray.scene;
    if (ray.diffuse_level > 0)
        return {};
    if (!scene.emissive_objects.empty())
        return {seen_hit_bounces, {1, 1}};
    // The first bounce goes on for both.
    if (ray.diffuse_level + 1 < scene.options.ambient_trace_level)
        return {seen_hit_bounces, {seen_hit_bounces, 0}};
    return {};
}

/// Leaves black when the environment has no answer.
bool query_environment(zevColor& result, zevRay& ray, zevShader_info request)
{
    zevShader* environment = ray.scene->view.reflection_map;
    if (environment && zev_call_info_shader(&ray, environment, request, &result))
        return true;
    result = {};
    return false;
}

/// The bounces of a hit that the realtime method with interreflection traces in a pass.
Bounce_plan plan_of(const zevRay& ray)
{
    // A hit whose bounces another bounce of its parent stands in for takes none.
    if (!(ray.diffuse_level < ray.scene->options.ambient_trace_level) || !(ray.bounce_share > 0))
        return {0};
    return bounces_from(ray);
}

/// Whether the hit's bounces bring the light of the emitting surfaces that they meet, each weighed against the light's
/// samples, as their densities there tell: in a scene lit by glowing surfaces, where a bounce finds the light that a
/// sample draws poorly, as at the edge of a shadow or beside a broad panel. Each bounce must then be traced and see
/// the surface that it meets, so that every direction has the chance that the weights count on.
bool bounces_meet_lights(const zevRay& ray)
{
    return !ray.scene->emissive_objects.empty() && ray.level + 1 <= ray.scene->trace_level && !ray.volume;
}

/// Asks for the environment's light shared with `bounces` bounces that the hit is about to send, and gives the number
/// of the light's own samples that the bounces are weighed against: none where the light is not shared. Each bounce
/// must then be traced, so that every direction has the chance that the weights count on: the hit's bounces stay
/// within the trace level, and none passes through a medium on its way out.
///
/// Only a scene under the sky alone shares it. Where surfaces of the scene glow, they light it, the sky's light is
/// seldom more than a faint fill, and the look-ups for the bounces that escape would cost more than the little noise
/// that they take away.
int query_shared_environment(zevColor& result, zevRay& ray, int bounces)
{
    zevShader* environment = ray.scene->view.reflection_map;
    if (!environment || bounces <= 0 || ray.level + 1 > ray.scene->trace_level || ray.volume ||
        !ray.scene->emissive_objects.empty())
        return 0;
    zevEnv_sky_light query{bounces};
    if (!zev_call_info_shader(&ray, environment, zevEnv_request::RealtimeLightWithBounces, &query))
        return 0;
    result = query.irradiance;
    return std::max(1, query.samples);
}

zevColor escaped_bounce_light(zevRay& ray, const zevRT_bounce& bounce, int samples, int bounces)
{
    zevEnv_escaped_bounce query{bounce.direction, samples, bounces};
    zev_call_info_shader(&ray, ray.scene->view.reflection_map, zevEnv_request::EscapedBounce, &query);
    return query.irradiance;
}

} // namespace

std::span<const zevVector2f> zevRT_disc_pattern()
{
    return disc_pattern;
}

zevRT_bounce zevRT_sample_indirect_diffuse(const zevRay& ray, int which, float onward, int meeting_lights)
{
    const zevScoped_ray child(ray, zevRAY_DIFFUSE);
    child->bounce_share = onward;
    child->origin = ray.hit_pos;
    child->direction = bounce_direction(ray, which);
    child->ior = ray.ior;
    child->volume = ray.volume;
    child->diffuse_level = ray.diffuse_level + 1;
    if (meeting_lights > 0) {
        child->scattering.density = float(std::max(0.0, dot(ray.shading_normal, child->direction)) * zevINV_PI);
        child->scattering.count = meeting_lights;
    }

    zevColor radiance{};
    if (!child->trace_diffuse(radiance))
        return {};

    // The geometry of a light statement is counted by the light's samples alone.
    if (child->has(zevRay::HitLightGeometry))
        radiance = {};
    return {true,
            radiance * zevPI,
            child->material != nullptr,
            child->coverage,
            child->object == nullptr,
            child->direction};
}

bool zevRT_illum::compute_direct(zevColor& result, zevRay& ray, const zevShader_class& response)
{
    ray.bounces_meeting_lights = bounces_meeting_lights(ray);
    const bool lit = base_.compute_direct(result, ray, response);
    ray.bounces_meeting_lights = 0;
    return lit;
}

int zevRT_illum::locate_photons(const zevRay& ray, zevPhotonmap_type type, float radius, int count, float* distances,
                                const zevPhoton** found)
{
    return base_.locate_photons(ray, type, radius, count, distances, found);
}

void zevRT_illum::store_photon(const zevColor& power, const zevRay& ray)
{
    if (state_.photons)
        state_.photons->store(power, ray);
}

bool zevRT_illum::add_photons(zevColor& result, const zevRay& ray) const
{
    if (state_.caustics_enabled)
        result += state_.photons->estimate(ray);
    return state_.caustics_enabled;
}

bool zevRT_fast_illum::compute_indirect(zevColor& result, zevRay& ray)
{
    const bool lit = query_environment(result, ray, zevEnv_request::RealtimeLight);
    return add_photons(result, ray) || lit;
}

int zevRT_gi_illum::bounces_meeting_lights(const zevRay& ray) const
{
    return bounces_meet_lights(ray) ? plan_of(ray).count : 0;
}

bool zevRT_gi_illum::compute_indirect(zevColor& result, zevRay& ray)
{
    const Bounce_plan plan = plan_of(ray);
    const int meeting_lights = bounces_meet_lights(ray) ? plan.count : 0;

    // A bounce that escapes brings the environment's light. Where the environment shares that light between its own
    // samples and the bounces, each counts its part; elsewhere the environment's samples count all of it.
    const int shared = query_shared_environment(result, ray, plan.count);
    bool lit = shared > 0 || query_environment(result, ray, zevEnv_request::RealtimeLight);
    for (int i = 0; i < plan.count; ++i) {
        const zevRT_bounce bounce = zevRT_sample_indirect_diffuse(ray, i, plan.onward[size_t(i)], meeting_lights);
        if (bounce.hit_material) {
            result += bounce.irradiance * (bounce.coverage * ray.bounce_share / float(plan.count));
            lit = true;
        } else if (shared > 0 && bounce.escaped) {
            result += escaped_bounce_light(ray, bounce, shared, plan.count);
        }
    }
    return add_photons(result, ray) || lit;
}

bool zevRT_bounce_illum::compute_indirect(zevColor& result, zevRay& ray)
{
    const bool lit = query_environment(result, ray, zevEnv_request::RealtimeLight);
    if (ray.diffuse_level < 0)
        return lit;
    const zevRT_bounce bounce = zevRT_sample_indirect_diffuse(ray);
    if (bounce.hit_material)
        result += bounce.irradiance;
    return add_photons(result, ray) || lit || bounce.traced;
}

bool zevRT_photon_illum::compute_indirect(zevColor& result, zevRay& ray)
{
    result = {};
    if (ray.diffuse_level >= 0 || !state_.caustics_enabled)
        return add_photons(result, ray);
    const zevRT_bounce bounce = zevRT_sample_indirect_diffuse(ray);
    result = bounce.irradiance;
    return bounce.traced;
}

bool zevRT_advanced_illum::compute_indirect(zevColor& result, zevRay& ray)
{
    if (!base_.compute_indirect(result, ray))
        result = {};
    if (ray.diffuse_level <= 0)
        add_photons(result, ray);
    return true;
}

int zevRT_advanced_illum::build_photon_maps(zevScene& scene)
{
    state_.update_caustic_maps();
    return base_.build_photon_maps(scene);
}

bool zevRT_advanced_sharp_illum::compute_indirect(zevColor& result, zevRay& ray)
{
    if (ray.diffuse_level > 0) {
        const bool lit = base_.compute_indirect(result, ray);
        if (lit && ray.diffuse_level == 1)
            add_photons(result, ray);
        return lit;
    }

    bool lit = query_environment(result, ray, zevEnv_request::SharpLight);
    if (zevColor bounced{}; base_.compute_indirect(bounced, ray)) {
        result += bounced;
        lit = true;
    }
    return add_photons(result, ray) || lit;
}
