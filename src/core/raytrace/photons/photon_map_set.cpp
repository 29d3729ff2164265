/*
 * Decides which landings of light paths are kept, and readies the three maps for lookup. A tracing
 * thread first holds a `zevPhoton_slots`, which a thread-local pointer makes known to
 * `zev_store_map_photon`; `store` then filters each landing and writes it there. `build` loads the
 * maps or has them emitted, and indexes them in either case.
 */
#include "core/raytrace/photons/photon_map_set.h"

#include "core/scene/hierarchy/object.h"
#include "core/scene/scene.h"
#include "core/scene/status.h"

namespace {

// Null while the thread holds no slots. The destructor resets it to null, not to an earlier
// object, so two must not nest on one thread.
thread_local zevPhoton_slots* slots_of_thread = nullptr;

bool receives_global_photons(const zevRay& ray)
{
    return ray.id != ray.thread->excluded_global_ray &&
           (!ray.scene->options.ambient_hints || (ray.object && ray.object->has(zevObject::AmbientStore)));
}

bool is_wanted(const zevRay& ray)
{
    if (ray.offset_mode == zevHIT_IN_MEDIUM)
        return ray.path_types & zevPHOTON_VOLUME;
    // Asked before caustic, so a path with both bits is judged by the global rule alone.
    if (ray.path_types & zevPHOTON_GLOBAL)
        return receives_global_photons(ray);
    return (ray.path_types & zevPHOTON_CAUSTIC) && ray.level > 0 && zev_receives_caustics(ray);
}

} // namespace

zevPhoton_slots::zevPhoton_slots(std::span<zevPhoton> slots) : slots_(slots)
{
    slots_of_thread = this;
}

zevPhoton_slots::~zevPhoton_slots()
{
    slots_of_thread = nullptr;
}

void zev_store_map_photon(const zevRay& ray, const zevColor& power)
{
    // Without slots, or with full ones, the photon is dropped silently.
    if (zevPhoton_slots* slots = slots_of_thread; slots && !slots->is_full())
        slots->slots_[slots->used_++] = zevPhoton::at(ray, power);
}

zevPhoton_map_set::zevPhoton_map_set(const zevOptions& options)
    : maps_{{{"global", options.global_photons, options.photon_estimate_mode != 0},
             {"caustics", options.caustic_photons, options.photon_estimate_mode != 0},
             {"volume", options.volume_photons, options.photon_estimate_mode != 0}}}
{
    zev_info("Initializing photon maps\n");
}

void zevPhoton_map_set::store(const zevColor& power, const zevRay& ray)
{
    if (is_wanted(ray))
        zev_store_map_photon(ray, power);
}

bool zevPhoton_map_set::build(zevScene& scene)
{
    const bool loaded = load(scene.options);
    if (!loaded && !emit(scene)) {
        zev_warning("No photons emitted\n");
        return false;
    }

    zev_mode_set(scene, "Updating photonmap");
    for (const auto& [type, progress] :
         {std::pair{zevPHOTONMAP_CAUSTIC, 0.4f}, {zevPHOTONMAP_GLOBAL, 0.8f}, {zevPHOTONMAP_VOLUME, 1.0f}}) {
        maps_[type].build(scene);
        zev_progress_set(scene, progress);
    }
    // Only freshly emitted maps are written, and only after their empty places have been dropped.
    if (!loaded)
        save(scene.options);
    return true;
}
