#pragma once

#include "core/raytrace/sampler.h"
#include "core/scene/options.h"

#include <span>

class zevObject;
class zevShader_class;
struct zevMaterial;
struct zevRay;
struct zevShader;

/// A medium that a path has entered.
struct zevMedium {
    const zevMedium* next = nullptr; ///< the one around it
    const zevMaterial* material = nullptr;
    zevShader* volume = nullptr;
    float ior = 1;
};

/// What one render thread keeps for itself. It lies at the start of the thread's local block.
struct zevThread_data {
    /// A colour that belongs to the ray with this id.
    struct Tagged_colour {
        zevColor colour{};
        int ray_id = -1;
    };

    using Photon_hook = void (*)(zevColor& power, zevRay& ray, void* user);

    int index = 0;
    zevSampler* sampler = nullptr;
    zevSampler* emission_sampler = nullptr;

    // The sample under way
    int pixel_x = 0, pixel_y = 0;
    int sample_index = 0;
    float time = 0;
    bool time_dependent = false; ///< raised by whatever moves during the exposure
    std::span<float> pixel_buffer;

    // Rays
    int ray_counter = 0;
    float diffuse_distance = 0;
    zevMedium base_medium;
    const zevMedium* medium = &base_medium;

    // Shadows
    zevShadow_mode shadow_mode = zevShadow_mode::On;
    const zevShader_class* shadow_hook = nullptr;
    std::span<const zevObject* const> ignored_objects; ///< shadow rays pass through them
    bool defer_shadows = false;

    // Photons
    Photon_hook photon_hook = nullptr;
    void* photon_hook_user = nullptr;
    uint32_t photon_mask = ~0u; ///< the `zevRay_type` bits that photons may follow
    int photons_stored = 0;
    int emitter = 0;
    int excluded_caustic_ray = -1;
    int excluded_global_ray = -1;

    // The parts of a primary hit's light, for the passes
    Tagged_colour unshadowed_direct, direct, indirect, indirect_memo;

    // For the crash report
    const zevShader* current_shader = nullptr;
    const zevRay* current_ray = nullptr;
};

/// Reserves bytes in every thread's local block and returns their offset; 0 when there is no room.
int zev_tls_alloc(zevScene& scene, int size);

/// Null when the thread has no block.
zevThread_data* zev_tls_base(const zevScene& scene, int thread);
void* zev_tls_get(const zevScene& scene, int thread, int offset);
void zev_tls_free(zevScene& scene, int thread);
