#pragma once

#include "core/raytrace/thread_data.h"
#include "core/scene/math/color.h"
#include "core/scene/math/sampling.h"
#include "core/scene/platform/flags.h"

#include <bit>
#include <climits>

class zevLight;

enum zevRay_type : uint32_t {
    zevRAY_PRIMARY = 1,
    zevRAY_REFLECTED = 2,
    zevRAY_REFRACTED = 4,
    zevRAY_DIFFUSE = 8,
    zevRAY_SHADOW = 16,
    zevRAY_GLOSSY = 32,
    zevRAY_VOLUME = 64,
    zevPHOTON_LIGHT = 256,
    zevPHOTON_REFLECTED = 512,
    zevPHOTON_REFRACTED = 1024,
    zevPHOTON_DIFFUSE = 2048,
    zevPHOTON_CAUSTIC = 65536,
};

/// A ray and its hit. Rays are records on their thread's stack: `zev_get_primary_ray` and `new_ray` take the next one,
/// `delete_ray` gives the newest back, and `zevScoped_ray` pairs the two. All is in world space.
///
/// The tracing operations return whether they wrote the colour. A child starts at `hit_pos` and inherits `weight`, so a
/// shader scales its ray's weight first. Nothing turns the normals towards the ray.
struct alignas(64) zevRay {
    enum State : uint32_t {
        HitLightGeometry = 0x1,
        GathersFromBehind = 0x2, ///< the hemisphere of an ambient record starts just behind the surface
        HasDifferentials = 0x4,
        DifferentialsAtHit = 0x8,
        HasNormalDifferentials = 0x10,
        NoTextureVectors = 0x80,
        CollectsShadows = 0x100,
        EvaluatesShadows = 0x200,
        WithoutHighlights = 0x800, ///< a shadow ray whose light only matte surfaces respond to
        /// A shadow ray whose light the diffuse bounces of its hit bring as well where they meet the light: a matte
        /// response weighs it against them.
        SharedWithBounces = 0x1000,
    };

    /// How the last hit chose the ray.
    struct Scattering {
        float density = 0;    ///< of the direction, per solid angle; 0 when no light sample could have found it
        int count = 1;        ///< the rays drawn with that density
        float roughness = 0;  ///< the least that further surfaces are taken to have
        float wavelength = 0; ///< in nanometres, once dispersion has singled one out
    };

    /// The `offset_mode` in which light sampling leaves the hit point where it is.
    static constexpr int NoLightOffset = 2;
    static constexpr double default_epsilon = 1e-5f;
    /// How far off a surface a point may seem to the intersection code, as a share of the coordinates involved:
    /// eight steps of a float.
    static constexpr double coordinate_error = 0x1p-20;

    zevThread_data* thread;
    zevScene* scene;
    const zevRay* parent;

    zevVector origin;
    zevVector direction; ///< unit; a shadow ray points at the light
    double distance;     ///< the far end, then the nearest hit so far
    double epsilon;      ///< the near end

    int id;
    int level;
    int diffuse_level;
    float pweight; ///< the parent's weight
    float weight;
    zevRay_type type;
    uint32_t path_types; ///< the types of this ray and its ancestors
    uint32_t state;
    float ior;      ///< of the medium that the ray travels in
    float coverage; ///< 0 after a miss, unless the environment raises it
    zevShader* volume;
    Scattering scattering;

    // The hit
    zevObject* object;
    zevObject* instance; ///< through which `object` was hit; null when it was hit directly
    zevMaterial* material;
    zevVector hit_pos;
    zevVector hit_norm;
    zevVector shading_normal;
    /// The shading normal as the hit object gave it. A shader may turn `shading_normal` for its scope (a bump); this
    /// one stays, so that what is shared between nearby hits, such as the ambient records, sees the surface itself.
    zevVector object_normal;
    float hit_u, hit_v; ///< the weights of the triangle's second and third corner
    int hit_triangle;
    float hit_error; ///< how far a ray must be lifted off the hit so that it cannot meet the same surface there
    unsigned tests;

    // Light
    zevObject* source_object; ///< the emissive object being sampled, or emitting the photon
    zevLight* light;
    zevColor* shadow_colour; ///< the light that a shadow ray carries; null once it is blocked
    double last_boundary;    ///< the distance at which a shadow ray last entered or left a transparent body
    /// For a shadow ray, the share of its light in each channel that reaches the shaded surface only along the rays
    /// that glass bends, which follow it there themselves: the first glass on its way takes that share out.
    zevColor bent_share;
    float light_density; ///< with which a light drew the direction, times its samples; 0 for a point light
    float light_offset;
    int offset_mode;

    zevVector tangent_u, tangent_v;

    // Derivatives along the image's x and y
    zevVectorf dorigin_dx, dorigin_dy;
    zevVectorf ddir_dx, ddir_dy;
    zevVectorf dnormal_dx, dnormal_dy;

    float bounce_share; ///< how much the diffuse bounces from this ray's hit count; 0 where none are traced
    /// The diffuse bounces from this ray's hit that bring the light of the emitting surfaces they meet, each weighed
    /// against the light's own samples; set while those samples are taken, 0 where the bounces bring none.
    int bounces_meeting_lights;

    bool has(uint32_t state_bits) const { return (state & state_bits) != 0; }
    void set(uint32_t state_bits, bool on = true) { zev_set_bits(state, state_bits, on); }
    bool is_photon() const { return type >= zevPHOTON_LIGHT; }
    zevVector point_at(double t) const { return origin + direction * t; }
    zevSampler& sampler() const { return *thread->sampler; }

    /// Never null: the stack grows without moving its records. Origin, direction and medium are left to the caller.
    zevRay* new_ray(zevRay_type child_type) const
    {
        zevRay* child = thread->rays.push();
        child->reset(child_type);
        child->parent = this;
        child->level = level + 1;
        child->diffuse_level = diffuse_level;
        child->weight = child->pweight = weight;
        child->path_types = path_types | child_type;
        return child;
    }
    void delete_ray() const { thread->rays.pop(); }

    /// Gives the ray a new id and forgets its hit, as every search for a hit does first.
    void begin_query()
    {
        id = ++thread->ray_counter & INT_MAX;
        object = instance = nullptr;
        material = nullptr;
        last_boundary = 0;
        light_offset = 0;
        offset_mode = 0;
    }

    // Primary rays, for the image position (x + sx, y + sy) in samples from the top left corner
    void make_primary_ray(int x, int y, float sx, float sy);
    bool intersect_primary(int x, int y, float sx, float sy);
    bool trace_primary(zevColor& colour, int x, int y, float sx, float sy);
    bool trace_primary(zevColor& colour);

    bool intersect();
    bool intersect_shadow();

    bool trace(zevColor& colour);
    bool shade(zevColor& colour);
    bool trace_diffuse(zevColor& colour);
    bool trace_reflected(zevColor& colour) const;
    bool trace_reflected(zevColor& colour, const zevVector& direction) const;
    bool trace_glossy(zevColor& colour, const zevVector& direction) const;
    bool trace_volume(zevColor& colour, const zevVector& direction) const;

    // These enter the medium of the hit's material, or leave it when the path is inside.
    bool trace_refracted(zevColor& colour, float index) const;
    bool trace_refracted(zevColor& colour, float index, const zevVector& direction) const;
    bool trace_glossy_refracted(zevColor& colour, float index, const zevVector& direction) const;

    // The scene's illumination method at this hit
    bool compute_direct_light(zevColor& colour, const zevShader_class& response);
    bool compute_indirect_light(zevColor& irradiance);
    void store_photon(const zevColor& power) const;

    void trace_photon(const zevColor& power);
    void trace_light_photon(const zevColor& power) { trace_photon(power); }
    void photon_shade(const zevColor& power);
    void trace_reflected_photon(const zevColor& power) const;
    void trace_reflected_photon(const zevColor& power, const zevVector& direction) const;
    void trace_refracted_photon(const zevColor& power, float index) const;
    void trace_refracted_photon(const zevColor& power, float index, const zevVector& direction) const;
    void trace_diffuse_reflected_photon(const zevColor& power);
    void trace_diffuse_reflected_photon(const zevColor& power, const zevVector& direction) const;

    /// Filters `light` along this shadow ray; true when some of it arrives.
    bool trace_shadow(zevColor& light);

    /// The entry for lights: also applies the surface's response, and may put the test off. On true, add `light`.
    bool trace_shadow(zevColor& light, const zevRay& shaded);
    void evaluate_shadow(zevColor& sum, zevColor& light, const zevRay& shaded);
    zevRay* get_light_sample(zevColor& light, int index);

    void compute_ray_differentials();
    float compute_approximate_pixel_size() const;
    float compute_direct_pixel_size() const;

    static const char* type_to_string(zevRay_type type);
    void print_history(const zevRay* from = nullptr) const;

    /// The distance from the start of the path to this ray's hit.
    double path_length() const;

    /// Sets `tangent_u` and `tangent_v` at right angles to `normal`, and returns the three as a frame.
    zevFrame make_tangent_frame(const zevVector& normal);

    /// A direction drawn around the shading normal may point into the real surface; it is then mirrored back out.
    zevVector kept_above_surface(const zevVector& towards) const
    {
        const bool enters = dot(towards, hit_norm) * dot(shading_normal, hit_norm) < 0;
        return enters ? reflect(towards, hit_norm) : towards;
    }

private:
    friend class zevRay_stack;
    friend zevRay* zev_get_primary_ray(zevScene&, int, zevRay_type);

    zevRay() = default;

    void reset(zevRay_type new_type)
    {
        begin_query();
        type = new_type;
        distance = zevHUGE;
        epsilon = default_epsilon;
        state = 0;
        ior = coverage = bounce_share = 1;
        bounces_meeting_lights = 0;
        volume = nullptr;
        scattering = {};
        light_density = 0;
        bent_share = {};
        light = nullptr;
        source_object = nullptr;
    }
};

/// Null, after an error, for a thread that has not entered the scene.
zevRay* zev_get_primary_ray(zevScene& scene, int thread, zevRay_type type);

/// Holds a record of the ray stack until the end of the scope.
class zevScoped_ray {
public:
    zevScoped_ray(const zevRay& parent, zevRay_type type) : ray_(parent.new_ray(type)) {}
    zevScoped_ray(zevScene& scene, int thread, zevRay_type type) : ray_(zev_get_primary_ray(scene, thread, type)) {}
    zevScoped_ray(const zevScoped_ray&) = delete;
    zevScoped_ray& operator=(const zevScoped_ray&) = delete;
    ~zevScoped_ray()
    {
        if (ray_)
            ray_->delete_ray();
    }

    explicit operator bool() const { return ray_ != nullptr; }
    zevRay& operator*() const { return *ray_; }
    zevRay* operator->() const { return ray_; }

private:
    zevRay* ray_;
};

inline void* zev_tls_get(const zevRay& ray, int offset)
{
    return reinterpret_cast<char*>(ray.thread) + offset;
}

inline int zev_tls_alloc(const zevRay& ray, int size)
{
    return zev_tls_alloc(*ray.scene, size);
}

/// False for what must not reach the image: not a number, infinite, or of a magnitude above 2^127.
inline bool zev_is_valid(float value)
{
    return (std::bit_cast<uint32_t>(value) & 0x7fffffffu) <= 0x7f000000u;
}

inline bool zev_is_valid(const zevColor& colour)
{
    return zev_is_valid(colour.r) && zev_is_valid(colour.g) && zev_is_valid(colour.b);
}

/// For a lens shader that traces several rays for one sample; the core needs no notice of it.
inline void zev_multi_lens(zevRay&) {}

/// Starts the thread's paths inside a medium.
void zev_init_medium(zevRay& ray, const zevMaterial* material, float index);
void zev_init_medium(zevRay& ray, float index);

/// Notes that a shadow ray crosses the boundary of a medium at its current hit.
void zev_add_shadow_volume(zevRay& shadow_ray, zevShader* volume);
void zev_evaluate_shadows(zevColor& sum, zevRay& shadow_ray, const zevRay& reference);

/// The texture coordinates at a hit. The object fills what `request` asks for besides `uv`.
struct zevTex_area {
    enum Request : uint32_t { Derivatives = 1, Vectors = 2 };

    zevVector2f uv{};
    uint32_t request = 0;
    zevVector2f duv_dx{}, duv_dy{};
    float width_x = 0, width_y = 0;
    zevVector dp_du{}, dp_dv{};
};

bool zev_texture_eval(zevRay& ray, zevTex_area& area);
bool zev_texture_vectors_eval(zevRay& ray, zevTex_area& area);
bool zev_texture_and_deriv_eval(zevRay& ray, zevTex_area& area);
