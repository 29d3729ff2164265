#pragma once

#include "core/scene/shading/parameters.h"

#include <atomic>

class zevInstaller;
class zevScene;
struct zevMaterial;
struct zevRay;

/// The slots of a material, and the requests of `zev_call_material_shader`.
enum zevShader_type : int32_t {
    zevSHADER_SURFACE = 0,
    zevSHADER_SHADOW = 1,
    zevSHADER_VOLUME = 2,
    zevSHADER_REFLECTION_MAP = 3,
    zevSHADER_SHADE = 4,
    zevSHADER_PHOTON = 5,
    zevSHADER_VOLUME_PHOTON = 6,
    zevSHADER_ILLUM = 7,
    zevSHADER_INIT = 8,
    zevSHADER_DISPLACE = 12,
};

/// A question to a shader; an answer other than 0 means that it was understood. Kinds up to `zevINFO_LAST_DYNAMIC`
/// initialise the shader first. The requests to environment and lens shaders continue this list in records/.
enum zevShader_info : int32_t {
    zevINFO_RADIANCE = 0,         ///< zevColor: the radiance that the surface emits
    zevINFO_REFLECTANCES = 4,     ///< zevReflectances
    zevINFO_POWER = 6,            ///< float: the power that a light emits
    zevINFO_LIGHT_PROFILE = 7,    ///< float: relative intensity along the ray's direction
    zevINFO_TEXTURE_POSITION = 8, ///< zevVector2f: the raw texture coordinate at the ray's hit
    zevINFO_LAST_DYNAMIC = 4096,
    zevINFO_TEXTURE_COUNT = 4097, ///< int: how many files the shader reads
    zevINFO_TEXTURE_NAMES = 4098, ///< const char*[count]: their names, which stay the shader's
    zevINFO_IS_SHADOW_SHADER = 4099,
    zevINFO_EMITS_LIGHT = 4100,
    zevINFO_LIGHT_HIDES_GEOMETRY = 4101,
};

struct zevReflectances {
    zevColor diffuse;
    zevColor transmitted;
    zevColor specular;
};

/// The result of `shade` as the shader's return type.
template <class T = zevColor>
T& zev_result(void* result)
{
    return *static_cast<T*>(result);
}

/// The code of a shader, with its parameters as members. The object is copied byte for byte and never destructed: it
/// acquires in `init`, releases in `exit`, and can be initialised again. All render threads evaluate it at once.
class zevShader_base {
public:
    /// Writes a value of the installer's return type.
    virtual void shade(void* /*result*/, zevRay&) const {}

    /// Scatters or stores a photon of the given power; with a null power, a light emits one.
    virtual void photon(const zevColor* /*power*/, zevRay&) const {}

    /// A light adds to `result` what it gives to the hit of `ray`, testing shadows with `light_ray`.
    virtual void illum(zevColor& /*result*/, const zevRay& /*ray*/, zevRay& /*light_ray*/) const {}

    virtual void bump(zevVectorf& /*normal*/, zevRay&) const {}

    /// Filters the light that crosses the surface, or blocks it by clearing the ray's `shadow_colour`.
    virtual void shadow(zevColor& /*light*/, zevRay&) const {}

    /// Runs before the first use, under the shader lock of the scene that made the shader. It may use other shaders.
    /// The ray is the one that caused it, if any.
    virtual void init(zevScene&, const zevRay*) {}
    virtual void exit(zevScene&) {}

    virtual int info(const zevRay*, zevShader_info, void* /*data*/) { return 0; }

protected:
    ~zevShader_base() = default;
};

/// Weights the light samples of one hit: a surface's response, handed to `zevRay::compute_direct_light`.
class zevShader_class {
public:
    /// Multiplies `light` by the share that leaves along `ray`, cosine included. `light_ray` points at the light.
    virtual void illum(zevColor& light, const zevRay& ray, zevRay& light_ray) const = 0;

protected:
    ~zevShader_class() = default;
};

/// A shader class as one scene knows it.
struct zevShader_definition {
    const char* name = nullptr;
    zevInstaller* installer = nullptr;
    zevScene* scene = nullptr;
    int instance_size = 0; ///< header and block
    int block_size = 0;
    zevShader* prototype = nullptr;      ///< the preset values of a definition derived from another
    zevParameters* parameters = nullptr; ///< offsets count from the start of the `zevShader`
    bool per_object = false;
};

/// The header of a shader instance. The `zevShader_base` object follows it in the same block.
struct zevShader {
    enum State : int32_t { Uninitialised = 0, Ready = 1, ReadyWithSubShaders = 2, Excluded = 4 };

    /// A shader whose result replaces a parameter, in a copy of the instance, before each evaluation.
    struct Binding {
        zevShader* shader;
        int offset; ///< from the start of the base object

        /// Two `zevType` values. Where they differ the result is converted: a colour to its average, a float to a grey.
        uint16_t parameter_type, result_type;
    };

    zevShader_definition* definition = nullptr;
    State state_word = Uninitialised; ///< reached only through `state` and `set_state`; plain, as instances are copied
    uint32_t binding_count = 0;
    const char* attributes = nullptr;
    Binding* binding_table = nullptr;

    State state() const { return std::atomic_ref(const_cast<State&>(state_word)).load(std::memory_order_acquire); }
    void set_state(State state) { std::atomic_ref(state_word).store(state, std::memory_order_release); }
    bool is_live() const { return state() == Ready || state() == ReadyWithSubShaders; }
    State ready_state() const { return binding_count > 0 ? ReadyWithSubShaders : Ready; }

    const char* name() const { return definition->name; }
    std::span<Binding> bindings() const { return {binding_table, binding_count}; }
    zevShader_base& base() { return *reinterpret_cast<zevShader_base*>(this + 1); }

    /// The storage of the parameter with that name and type; null when there is none.
    template <class T>
    T* parameter(std::string_view name)
    {
        const zevParameters::Entry* entry = definition->parameters->find(name);
        const bool matches = entry && entry->type == zev_type_of<T>;
        return matches ? reinterpret_cast<T*>(reinterpret_cast<char*>(this) + entry->offset) : nullptr;
    }
};

static_assert(sizeof(zevShader) == 32);

zevShader* zev_shader_get(const zevShader_base* base);
zevShader_definition* zev_shader_definition(const zevShader* shader);
void zev_shader_definition_set(zevShader* shader, zevShader_definition* definition);
zevShader_definition* zev_shader_definition_lookup(zevScene& scene, const char* name);
const char* zev_shader_attributes_get(const zevShader* shader);
void zev_shader_attributes_set(zevShader* shader, const char* text);

zevShader* zev_get_subshader(const zevShader* shader, int binding);
zevShader* zev_shader_parameter_get_subshader(const zevShader* shader, int parameter);

/// False when there is no such parameter, or the sub-shader's result cannot be converted to its type.
bool zev_set_sub_shader(zevShader* shader, int parameter, zevShader* sub_shader);
bool zev_clear_sub_shader(zevShader* shader, int parameter);
bool zev_shader_parameter_data(const zevShader* shader, int parameter, const char*& name, zevType& type, int& offset,
                               int& size, bool& bound);

/// The address of the value; for a bound parameter, the sub-shader itself with the type `zevSUB_SHADER`.
void* zev_shader_parameter_value(zevShader* shader, int parameter, zevType& type);
const char* zev_shader_parameter_help(const zevShader* shader, const char* name);

/// For a shader's own use: `address` is that of one of the parameters of `base`.
bool zev_parameter_is_subshader(const zevRay* ray, const zevShader_base* base, const void* address);
int zev_parameter_info(const zevRay* ray, const zevShader_base* base, const void* address, zevShader_info kind,
                       void* data);

/// Exits `to` and gives it the parameter values of `from`. Texts, arrays and shaders among them are then shared.
void zev_shader_copy(zevScene& scene, const zevShader* from, zevShader* to);

/// A deep copy, which belongs to `scene` and may outlive the scene of the original. Null for null.
zevShader* zev_shader_clone(zevScene& scene, const zevShader* shader);

/// Called from `init`: publishes the shader as ready and releases the shader lock, for an `init` that goes on to wait
/// for other threads that use shaders.
void zev_shader_unlock(const zevRay* ray, zevShader_base* base);

// Evaluation. Each call initialises the shader on first use and evaluates its sub-shaders first.
void zev_shader_eval(zevShader* shader, void* result, zevRay& ray);
void zev_shader_eval_photon(zevShader* shader, const zevColor* power, zevRay& ray);
void zev_shader_eval_shadow(zevShader* shader, zevColor& light, zevRay& ray);
void zev_shader_eval_illum(zevShader* shader, zevColor& result, const zevRay& ray, zevRay& light_ray);
void zev_call_bump_shader(zevVectorf& normal, zevRay& ray, zevShader* shader);
int zev_call_info_and_sub_shader(zevRay& ray, zevShader* shader, zevShader_info kind, void* data);

/// Asks the stored instance, without evaluating sub-shaders.
int zev_call_info_shader(const zevRay* ray, zevShader* shader, zevShader_info kind, void* data);

inline void zev_call_shader(void* result, zevRay& ray, zevShader* shader)
{
    if (shader->state() == zevShader::Ready)
        shader->base().shade(result, ray);
    else
        zev_shader_eval(shader, result, ray);
}

/// A scene may name any shader where a colour is wanted, so there must be room for a wider result. An alpha is dropped.
inline void zev_call_shader(zevColor* result, zevRay& ray, zevShader* shader)
{
    struct alignas(zevVector) {
        zevColor colour;
        std::byte rest[sizeof(zevVector) - sizeof(zevColor)];
    } room{*result, {}};
    zev_call_shader(&room, ray, shader);
    *result = room.colour;
}

inline void zev_call_photon_shader(const zevColor* power, zevRay& ray, zevShader* shader)
{
    zev_shader_eval_photon(shader, power, ray);
}

inline void zev_call_shadow_shader(zevColor& light, zevRay& ray, zevShader* shader)
{
    zev_shader_eval_shadow(shader, light, ray);
}

inline void zev_call_illum_shader(zevColor& result, const zevRay& ray, zevRay& light_ray, zevShader* shader)
{
    zev_shader_eval_illum(shader, result, ray, light_ray);
}

/// `colour` is the result of a shading request and the power of a photon request.
void zev_call_material_shader(zevColor* colour, zevRay& ray, const zevMaterial* material, zevShader_type request);

// Only while no ray is under way. An exited shader initialises again on its next use.
void zev_call_exit_shader(zevScene& scene, zevShader* shader);
void zev_call_exit_shaders(zevScene& scene);
void zev_call_exit_shaders_position_dependent(zevScene& scene);
void zev_call_init_shaders(zevScene& scene, int type = 0);
