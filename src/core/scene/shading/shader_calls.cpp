/*
 * Initialises shaders on first use, evaluates them with the results of their sub-shaders filled
 * in, and exits them again. The state is read without a lock; an uninitialised shader takes its
 * scene's recursive shader lock to run `init`. A shader with bindings is copied to the stack and
 * the results go into the copy, so the instance that the threads share stays unchanged.
 * Initialising enters a shader in `exit_shaders`, from which the exit functions take it.
 */
#include "core/raytrace/ray.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/installer.h"
#include "core/scene/scene.h"
#include "core/scene/shading/material.h"
#include "core/scene/shading/numeric_value.h"
#include "core/scene/shading/shader.h"

#include <alloca.h>

#include <cstring>
#include <utility>

namespace {

/// Holds the shader lock for an `init` that runs on this thread. That may use other shaders, so these nest.
class Initialisation {
public:
    // The lock is taken before this object joins the thread's chain. The mutex is recursive, so a
    // nested `init` on the same thread can take it again.
    explicit Initialisation(zevShader& shader)
        : shader_(shader), lock_(shader.definition->scene->shader_lock), outer_(std::exchange(innermost_, this))
    {
    }
    ~Initialisation() { innermost_ = outer_; }

    // Searches the chain of the calling thread, so an `init` of the same shader on another thread
    // is not found.
    static Initialisation* of(const zevShader& shader)
    {
        Initialisation* found = innermost_;
        while (found && &found->shader_ != &shader)
            found = found->outer_;
        return found;
    }

    /// Makes the shader ready for all threads; later calls do nothing.
    void publish()
    {
        if (!lock_)
            return;
        // The list is changed under the lock. The state follows as a release store, so a thread
        // that reads it as ready also sees what `init` wrote.
        shader_.definition->scene->exit_shaders.push_back(&shader_);
        shader_.set_state(shader_.ready_state());
        lock_.unlock();
    }

private:
    static inline thread_local Initialisation* innermost_ = nullptr;

    zevShader& shader_;
    std::unique_lock<std::recursive_mutex> lock_;
    Initialisation* outer_;
};

[[gnu::cold, gnu::noinline]] void initialise(zevShader& shader, const zevRay* ray)
{
    // An `init` that reaches its own shader again, say through a sub-shader, returns here instead
    // of recursing. The state is still uninitialised, so `evaluate` skips that call.
    if (Initialisation::of(shader))
        return;
    Initialisation initialisation(shader);
    // Another thread may have finished the same `init` while this one waited for the lock.
    if (shader.state() != zevShader::Uninitialised)
        return;
    zev_vnote("Calling init-shader for \"%s\"\n", shader.name());
    shader.base().init(*shader.definition->scene, ray);
    // Has no effect if `init` has already called `zev_shader_unlock`.
    initialisation.publish();
}

zevShader::State state_after_initialising(zevShader& shader, const zevRay* ray)
{
    if (shader.state() == zevShader::Uninitialised) [[unlikely]]
        initialise(shader, ray);
    return shader.state();
}

/// Evaluates a sub-shader whose result has another type than its parameter, and so must not be written there directly.
void feed_converted(const zevShader::Binding& binding, void* parameter, zevRay& ray)
{
    const auto wanted = zevType(binding.parameter_type), returned = zevType(binding.result_type);

    if (returned == zevCOLOR_RGBA && wanted == zevCOLOR) [[likely]] {
        // The shader writes 16 bytes, 4 more than the parameter holds. Starting from the stored
        // colour means that a shader which writes nothing leaves the parameter as it was.
        zevColor_rgba result{zev_result(parameter), 1};
        zev_call_shader(&result, ray, binding.shader);
        zev_result(parameter) = result.rgb;
        return;
    }

    alignas(zevMatrix) std::byte result[sizeof(zevMatrix)] = {};
    // The buffer has the size of a matrix, the largest layout at 128 bytes. It starts from the
    // parameter's present value, converted to the returned type.
    zev_convert_numbers(wanted, parameter, returned, result);
    zev_call_shader(result, ray, binding.shader);

    // A float of 0.5 becomes the grey (0.5, 0.5, 0.5). For a zevCOLOR_RGBA parameter that writes
    // three components and leaves the alpha alone.
    const auto is_colour = [](zevType type) { return type == zevCOLOR || type == zevCOLOR_RGBA; };
    if (is_colour(returned) && wanted == zevFLOAT)
        zev_result<float>(parameter) = zev_result(result).average();
    else if (returned == zevFLOAT && is_colour(wanted))
        zev_result(parameter) = zevColor(zev_result<float>(result));
    else
        zev_convert_numbers(returned, result, wanted, parameter);
}

/// Makes `copy` the shader with the results of its sub-shaders in place of the bound parameters.
zevShader_base& fill_copy(void* copy, const zevShader& shader, zevRay& ray)
{
    std::memcpy(copy, &shader, shader.definition->instance_size);
    zevShader_base& base = static_cast<zevShader*>(copy)->base();
    for (const zevShader::Binding& binding : shader.bindings()) {
        void* const parameter = reinterpret_cast<char*>(&base) + binding.offset;
        // A colour paired with `alpha` has zevCOLOR_RGBA on both sides, so the four floats land on
        // both parameters at once.
        if (binding.result_type == binding.parameter_type)
            zev_call_shader(parameter, ray, binding.shader);
        else
            feed_converted(binding, parameter, ray);
    }
    return base;
}

template <class Operation>
void evaluate(zevShader& shader, zevRay& ray, Operation operation)
{
    // In the remaining states, excluded or still inside its own `init`, the operation is skipped
    // and the result keeps its content.
    const zevShader::State state = state_after_initialising(shader, &ray);
    if (state == zevShader::Ready) {
        operation(shader.base());
    } else if (state == zevShader::ReadyWithSubShaders) {
        // `alloca` memory lasts until this function returns, so it has to be taken here and not in
        // `fill_copy`.
        void* const copy = alloca(shader.definition->instance_size);
        operation(fill_copy(copy, shader, ray));
    }
}

// Expects the shader lock to be held, and leaves the entry in `exit_shaders` to the caller.
void exit_one(zevShader& shader)
{
    if (!shader.is_live())
        return;
    zev_vnote("Calling exit-shader for \"%s\"\n", shader.name());
    shader.base().exit(*shader.definition->scene);
    shader.set_state(zevShader::Uninitialised);
}

/// Exits the initialised shaders of the scene that the predicate picks.
template <class Predicate>
void exit_shaders_if(zevScene& scene, Predicate should_exit)
{
    const std::scoped_lock lock(scene.shader_lock);
    // The loop walks the list that was taken out while kept shaders are appended to the emptied
    // one, so the iteration is not disturbed.
    for (zevShader* shader : std::exchange(scene.exit_shaders, {})) {
        if (should_exit(*shader))
            exit_one(*shader);
        else
            scene.exit_shaders.push_back(shader);
    }
}

void run_init_shader(zevScene& scene, zevRay& ray, zevObject& object, zevMaterial* material)
{
    if (!material || !material->init)
        return;
    ray.object = &object;
    ray.material = material;
    zev_shader_eval(material->init, nullptr, ray);
    // Exiting at once makes the shader initialise afresh for the next object.
    zev_call_exit_shader(scene, material->init);
}

} // namespace

// What other threads need from the shader must be set before this call, as they may evaluate it
// while `init` still runs. Outside that `init`, it does nothing.
void zev_shader_unlock(const zevRay*, zevShader_base* base)
{
    if (Initialisation* initialisation = Initialisation::of(*zev_shader_get(base)))
        initialisation->publish();
}

void zev_shader_eval(zevShader* shader, void* result, zevRay& ray)
{
    evaluate(*shader, ray, [&](zevShader_base& base) { base.shade(result, ray); });
}

void zev_shader_eval_photon(zevShader* shader, const zevColor* power, zevRay& ray)
{
    evaluate(*shader, ray, [&](zevShader_base& base) { base.photon(power, ray); });
}

void zev_shader_eval_shadow(zevShader* shader, zevColor& light, zevRay& ray)
{
    evaluate(*shader, ray, [&](zevShader_base& base) { base.shadow(light, ray); });
}

void zev_shader_eval_illum(zevShader* shader, zevColor& result, const zevRay& ray, zevRay& light_ray)
{
    // Sub-shaders look at the hit being lit, and may note its differentials in the ray.
    evaluate(*shader, const_cast<zevRay&>(ray), [&](zevShader_base& base) { base.illum(result, ray, light_ray); });
}

void zev_call_bump_shader(zevVectorf& normal, zevRay& ray, zevShader* shader)
{
    evaluate(*shader, ray, [&](zevShader_base& base) { base.bump(normal, ray); });
}

int zev_call_info_and_sub_shader(zevRay& ray, zevShader* shader, zevShader_info kind, void* data)
{
    int answer = 0;
    if (shader)
        evaluate(*shader, ray, [&](zevShader_base& base) { answer = base.info(&ray, kind, data); });
    return answer;
}

int zev_call_info_shader(const zevRay* ray, zevShader* shader, zevShader_info kind, void* data)
{
    // Kind 4097, the texture count, lies above the limit of 4096 and is asked without running
    // `init`; kind 8 runs it first.
    if (!shader || (kind <= zevINFO_LAST_DYNAMIC && state_after_initialising(*shader, ray) == zevShader::Excluded))
        return 0;
    return shader->base().info(ray, kind, data);
}

void zev_call_material_shader(zevColor* colour, zevRay& ray, const zevMaterial* material, zevShader_type request)
{
    const auto call = [&](zevShader* shader, const char* slot, bool photon) {
        // The state is put back after the call, so changes that the shader makes to it do not
        // reach the caller.
        const uint32_t state = ray.state;
        if (!shader)
            zev_warning("zev_call_material_shader applied to NULL %s\n", slot);
        else if (photon)
            zev_shader_eval_photon(shader, colour, ray);
        else
            zev_call_shader(colour, ray, shader);
        ray.state = state;
    };

    switch (request) {
    case zevSHADER_SURFACE:
    case zevSHADER_SHADE:
        return call(material->surface, "surface", false);
    case zevSHADER_PHOTON:
        return call(material->surface, "surface", true);
    case zevSHADER_VOLUME:
        return call(material->volume, "volume", false);
    case zevSHADER_VOLUME_PHOTON:
        return call(material->volume, "volume", true);
    case zevSHADER_ILLUM:
        return zev_warning("zev_call_material_shader cannot be used for illum shaders\n");
    default:
        return zev_warning("zev_call_material_shader called with unknown shader request\n");
    }
}

void zev_call_exit_shader(zevScene& scene, zevShader* shader)
{
    if (!shader)
        return;
    // Sub-shaders are exited first, even when this shader is not live itself.
    for (const zevShader::Binding& binding : shader->bindings())
        zev_call_exit_shader(scene, binding.shader);
    if (!shader->is_live())
        return;

    // Lock and list belong to the scene of the definition, which may differ from `scene`. Erasing
    // the entry keeps a later initialisation from listing the shader twice.
    zevScene& owner = *shader->definition->scene;
    const std::scoped_lock lock(owner.shader_lock);
    exit_one(*shader);
    std::erase(owner.exit_shaders, shader);
}

void zev_call_exit_shaders(zevScene& scene)
{
    zev_note("Calling shader exit functions\n");
    exit_shaders_if(scene, [](const zevShader&) { return true; });
}

void zev_call_exit_shaders_position_dependent(zevScene& scene)
{
    exit_shaders_if(scene, [](const zevShader& shader) {
        return (shader.definition->installer->flags() & zevInstaller::PositionDependent) != 0;
    });
}

void zev_call_init_shaders(zevScene& scene, int)
{
    zev_note("Calling material init shaders\n");
    const zevScoped_ray ray(scene, 0, zevRAY_PRIMARY);
    if (!ray)
        return;

    for (zevObject* object : scene.renderable_objects) {
        zevMaterial** materials = nullptr;
        const int count = object->info(&*ray, zevOBJ_MATERIALS, &materials);
        // With a count of 0 or less the object's single material is used, and a null one is
        // skipped. A material shared by three objects runs its init shader three times.
        for (zevMaterial* material : count > 0 ? std::span(materials, count) : std::span(&object->material, 1))
            run_init_shader(scene, *ray, *object, material);
    }
}
