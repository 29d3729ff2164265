#include "engine_api/photons/photon_batches.h"

#include "core/scene/hierarchy/light.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/output.h"
#include "core/scene/platform/linked_range.h"
#include "core/scene/records/environment_settings.h"
#include "core/scene/scene.h"
#include "core/scene/shading/material.h"

#include <optional>
#include <utility>

namespace {

/// After more rejections in a row the chain waits for an independent path.
constexpr int most_rejections = 200;

/// A step is one photon path: a few microseconds.
constexpr int steps_between_checks = 64;

/// The map and the path that the thread's photon shaders are storing into.
thread_local std::pair<zevPhoton_octree*, zevPhoton_path*> destination_of_thread;

void aim(zevRay& ray, const zevPhoton_emitter& emitter)
{
    ray.source_object = ray.object = emitter.object;
    ray.light = emitter.light;
}

} // namespace

std::vector<zevPhoton_emitter> zev_collect_photon_emitters(zevScene& scene, int thread)
{
    const zevScoped_ray ray(scene, thread, zevPHOTON_LIGHT);
    std::vector<zevPhoton_emitter> emitters;
    const auto add = [&](zevPhoton_emitter emitter) {
        aim(*ray, emitter);
        if (emitter.shader && zev_call_info_shader(&*ray, emitter.shader, zevINFO_POWER, &emitter.power) &&
            emitter.power > 0 && std::isfinite(emitter.power))
            emitters.push_back(emitter);
    };
    const auto surface_of = [](const zevMaterial* material) { return material ? material->surface : nullptr; };

    if (zevShader* environment = zev_camera_get(scene)->reflection_map) {
        zev_call_info_shader(&*ray, environment, zevEnv_request::BeginPhotons, &scene);
        add({.shader = environment});
    }
    for (zevObject* object : zev_get_emissive_objects(scene))
        add({.shader = surface_of(object->material), .object = object});
    for (zevLight& light : zev_linked(scene.lights))
        add({.shader = surface_of(light.material), .light = &light});
    return emitters;
}

/// The state of the chain during one pass.
struct zevProgressive_batch::Walk {
    zevScene& scene;
    int thread;
    const zevPhoton_emitter& source;
    uint32_t path_types;
    zevPhoton_octree& map;
    zevXorshift_sampler& sampler;
    int emitter;

    /// What a rejection counts again; none until the pass has found a path.
    std::optional<zevPhoton_path> current = {};
    int rejections = 0;

    /// The path that the sampler's block describes.
    zevPhoton_path trace() const
    {
        zevPhoton_path path{.emitter = emitter};
        const zevScoped_ray ray(scene, thread, zevPHOTON_LIGHT);
        ray->path_types = path_types;
        aim(*ray, source);
        source.light ? zev_init_medium(*ray, source.light->material, 1) : zev_init_medium(*ray, 1);

        sampler.start_sample();
        zevSampler* const own_sampler = std::exchange(ray->thread->sampler, &sampler);
        destination_of_thread = {&map, &path};
        zev_call_photon_shader(nullptr, *ray, source.shader);
        destination_of_thread = {};
        ray->thread->sampler = own_sampler;
        return path;
    }

    void accept(const zevPhoton_path& path)
    {
        sampler.previous = sampler.block;
        current = path;
        rejections = 0;
    }
};

void zevProgressive_batch::store(const zevColor& power, const zevRay& ray)
{
    if (const auto [map, path] = destination_of_thread; map)
        map->store(ray, power, *path);
}

void zevProgressive_batch::trace(zevScene& scene, int thread, const zevPhoton_emitter& source, uint32_t path_types,
                                 zevPhoton_octree& map, zevRender_checkpoint& checkpoint)
{
    Walk walk{scene, thread, source, path_types, map, sampler_, emitter};
    emitted = visible = 0;
    for (int step = 0, stored = 0; step < steps_ && stored < limit_; ++step) {
        // A large pass takes seconds, and the render can be stopped or held at any time.
        if (emitted % steps_between_checks == 0 && !checkpoint.goes_on())
            return;
        sampler_.refill();
        ++emitted;
        if (const int photons = walk.trace().count; photons > 0) {
            stored += photons;
            ++visible;
            walk.accept({});
            sampler_.frozen = false;
            if (!std::exchange(sampler_.started, true))
                step = 0;
        } else if (!sampler_.frozen) {
            mutate(walk, step % 4 != 0);
        }
    }
}

void zevProgressive_batch::mutate(Walk& walk, bool whole_path)
{
    sampler_.block = sampler_.previous;
    sampler_.mutate_first();
    if (whole_path)
        sampler_.mutate_rest();

    if (const zevPhoton_path path = walk.trace(); path.count > 0) {
        (whole_path ? sampler_.rest : sampler_.first).accept();
        walk.accept(path);
        return;
    }

    sampler_.frozen = ++walk.rejections > most_rejections;
    if (walk.current) {
        walk.map.replay_visible(*walk.current);
    } else {
        // The chain's path dates from an earlier pass, whose photons have been scaled already.
        sampler_.block = sampler_.previous;
        walk.current = walk.trace();
    }
}
