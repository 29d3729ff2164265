#pragma once

#include "core/raytrace/sampling/sobol_sampler.h"
#include "core/scene/options.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

class zevLight;
class zevObject;
class zevShader_class;
struct zevMaterial;
struct zevRay;
struct zevShader;
struct zevThread_data;

/// The ray records of one thread. They are taken and given back last in, first out, and never move.
class zevRay_stack {
public:
    zevRay_stack(zevScene& scene, zevThread_data& thread);
    zevRay_stack(zevRay_stack&&) noexcept;
    ~zevRay_stack();

    zevRay* push()
    {
        if (depth_ == records_.size()) [[unlikely]]
            reserve(2 * depth_ + 1);
        return records_[depth_++];
    }
    void pop() { --depth_; }

    void reserve(size_t count);
    size_t depth() const { return depth_; }
    std::span<zevRay* const> records() const { return records_; }

private:
    std::vector<zevRay*> records_;
    size_t depth_ = 0;
    std::vector<std::unique_ptr<zevRay[]>> blocks_;
    zevScene* scene_;
    zevThread_data* thread_;
};

/// A medium that a path has entered.
struct zevMedium {
    const zevMedium* next = nullptr; ///< the one around it
    const zevMaterial* material = nullptr;
    zevShader* volume = nullptr;
    float ior = 1;
};

/// The boundary of a medium on the way of a shadow ray.
struct zevShadow_crossing {
    zevVector position;
    const zevObject* object;
    double distance;
    zevShader* volume;
};

/// The light of one source whose shadow has not been tested yet.
struct zevShadow_sample {
    zevVector origin, direction;
    double distance;
    zevColor colour;
    bool unoccluded;
    zevColor bent_share; ///< as the response of the shaded surface asked
    zevLight* light;
    std::span<const zevObject* const> ignore;
};

/// What one render thread keeps for itself. It lies at the start of the thread's local block.
struct zevThread_data {
    /// A colour that belongs to the ray with this id.
    struct Tagged_colour {
        zevColor colour{};
        int ray_id = -1;
    };

    /// The bits of `shadow_result`. With `ReuseResult` a clear earlier outcome stands for further tests.
    enum Shadow_result : uint32_t { ReuseResult = 1, Blocked = 2, Reached = 4, Filtered = 8 };

    using Photon_hook = void (*)(zevColor& power, zevRay& ray, void* user);

    static constexpr size_t max_shadow_samples = 4096;

    explicit zevThread_data(zevRay_stack&& stack) : rays(std::move(stack)) {}
    zevThread_data(const zevThread_data&) = delete;
    zevThread_data& operator=(const zevThread_data&) = delete;

    /// Begins sample `number`, counted from 0, of a pixel. What `generator` gives from here on depends on nothing else.
    /// The seed must stay the same over the samples of a pixel, or they lose their even spread.
    void begin_sample(int x, int y, int number, uint32_t seed = 0)
    {
        sample_index = number;
        generator.begin(zev_hash(uint32_t(x) + seed * 0x9e3779b9u, uint32_t(y)), number);
    }

    int index = 0;
    zevSobol_sampler generator, emission_generator;

    /// The thread's own generators, unless a photon tracer has put another in their place.
    zevSampler* sampler = &generator;
    zevSampler* emission_sampler = &emission_generator;

    // The sample under way
    int pixel_x = 0, pixel_y = 0;
    int sample_index = 0;
    float time = 0;
    bool time_dependent = false; ///< raised by whatever moves during the exposure
    std::vector<float> pixel_buffer;

    // Rays
    zevRay_stack rays;
    unsigned ray_counter = 0;
    float diffuse_distance = 0;
    zevMedium base_medium;
    const zevMedium* medium = &base_medium;
    uint64_t traced_rays = 0;
    uint64_t object_queries = 0; ///< as `zevScene_status::object_queries`

    // Shadows
    zevShadow_mode shadow_mode = zevShadow_mode::On;
    const zevShader_class* shadow_hook = nullptr;
    std::span<const zevObject* const> ignored_objects; ///< shadow rays pass through them
    bool defer_shadows = false;
    uint32_t shadow_result = 0;
    std::vector<zevShadow_crossing> crossings; ///< of the test under way, nearest first
    std::vector<zevShadow_sample> deferred_samples;
    std::vector<zevShadow_sample> light_samples; ///< those that `get_light_sample` hands out
    zevRay* light_sample_ray = nullptr;

    // Photons
    Photon_hook photon_hook = nullptr;
    void* photon_hook_user = nullptr;
    uint32_t photon_mask = ~0u; ///< the `zevRay_type` bits that photons may follow
    int photons_stored = 0;
    int emitter = 0;
    int excluded_caustic_ray = -1;
    int excluded_global_ray = -1;

    // The parts of a primary hit's light, for the passes
    Tagged_colour unshadowed_direct, direct, indirect;

    // Working memory, reached through `zevScratch`
    std::vector<std::vector<std::byte>> scratch;
    size_t scratch_depth = 0;

    // For the crash report
    const zevShader* current_shader = nullptr;
    const zevRay* current_ray = nullptr;
};

/// An uninitialised array for one scope, in place of a stack array whose size comes from the scene. The thread keeps
/// the memory, so only the first use of a size allocates.
template <class T>
class zevScratch : public std::span<T> {
    static_assert(std::is_trivial_v<T> && alignof(T) <= alignof(std::max_align_t));

public:
    zevScratch(zevThread_data& thread, size_t count) : std::span<T>(take(thread, count), count), thread_(thread) {}
    zevScratch(const zevScratch&) = delete;
    zevScratch& operator=(const zevScratch&) = delete;
    ~zevScratch() { --thread_.scratch_depth; }

private:
    static T* take(zevThread_data& thread, size_t count)
    {
        if (thread.scratch_depth == thread.scratch.size())
            thread.scratch.emplace_back();
        std::vector<std::byte>& buffer = thread.scratch[thread.scratch_depth];
        if (buffer.size() < count * sizeof(T))
            buffer.resize(count * sizeof(T));
        ++thread.scratch_depth;
        return reinterpret_cast<T*>(buffer.data());
    }

    zevThread_data& thread_;
};

/// Reserves bytes, at first zero, in every thread's local block and returns their offset; 0 when there is no room.
int zev_tls_alloc(zevScene& scene, int size);

/// Null when the thread has no block. These take a lock: on the way of a ray, go through the ray.
zevThread_data* zev_tls_base(const zevScene& scene, int thread);
void* zev_tls_get(const zevScene& scene, int thread, int offset);

inline void* zev_tls_get(const zevScene& scene, int offset)
{
    return zev_tls_get(scene, 0, offset);
}

void zev_tls_free(zevScene& scene, int thread);
