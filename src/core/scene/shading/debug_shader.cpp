/*
 * Puts a watching shader in front of a material's surface, volume and shadow shaders.
 * `install_debugger` replaces each filled slot by a wrapper, which passes shading, photon,
 * illumination and info calls on to the shader it replaced. Around the first three, the thread's
 * current shader and ray are set for the crash report, and colours and ray weights are checked.
 * The wrapper holds a plain pointer, so the wrapped shader must live at least as long.
 */
#include "core/raytrace/ray.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/module_class.h"
#include "core/scene/shading/material.h"
#include "core/scene/shading/shader_registry.h"

#include <utility>

namespace {

constexpr const char* debug_class_name = "debug";

/// Tells the crash report, for a scope, which shader the thread is in.
class Evaluation_mark {
public:
    Evaluation_mark(const zevShader* shader, const zevRay& ray)
        : thread_(*ray.thread), outer_shader_(std::exchange(thread_.current_shader, shader)),
          outer_ray_(std::exchange(thread_.current_ray, &ray))
    {
    }

    // Restores the outer pair instead of clearing it, since evaluations nest when a shader causes
    // another one to run on the same thread.
    ~Evaluation_mark()
    {
        thread_.current_shader = outer_shader_;
        thread_.current_ray = outer_ray_;
    }

private:
    // Must stay the first member: members are initialised in the order of declaration, and the
    // other two are read through it.
    zevThread_data& thread_;
    const zevShader* outer_shader_;
    const zevRay* outer_ray_;
};

/// Stands in for a shader of a material, and reports the impossible colours and weights that pass through it.
class Debug_shader final : public zevShader_base {
public:
    // clang-format off
    ZEV_PARAMETERS(Debug_shader,
        (zevShader*,  wrapped,  "shader",   nullptr, "The shader that is watched"),
        (const char*, material, "material", "",      "The name of its material"))
    // clang-format on

    void shade(void* result, zevRay& ray) const override
    {
        const Evaluation_mark mark(wrapped, ray);
        zev_shader_eval(wrapped, result, ray);
        check(zev_result(result), ray);
    }

    void photon(const zevColor* power, zevRay& ray) const override
    {
        // The power is const and may be null, so a copy is checked. A reset in `check` therefore
        // does not reach the wrapped shader, which gets the power as it came.
        zevColor copy = power ? *power : zevColor{};
        check(copy, ray);
        const Evaluation_mark mark(wrapped, ray);
        zev_shader_eval_photon(wrapped, power, ray);
    }

    void illum(zevColor& result, const zevRay& ray, zevRay& light_ray) const override
    {
        const Evaluation_mark mark(wrapped, ray);
        zev_shader_eval_illum(wrapped, result, ray, light_ray);
        check(result, ray);
    }

    void bump(zevVectorf& normal, zevRay&) const override { normal = {}; }
    void shadow(zevColor& light, zevRay&) const override { light = {}; }
    void init(zevScene&, const zevRay*) override { zev_vnote("Using default init-shader\n"); }

    int info(const zevRay* ray, zevShader_info kind, void* data) override
    {
        return zev_call_info_shader(ray, wrapped, kind, data);
    }

private:
    void check(zevColor& colour, const zevRay& ray) const
    {
        const char* object = ray.object && ray.object->name ? ray.object->name : "(none)";
        if (colour.min_channel() < 0) {
            zev_warning("Object \"%s\", Material \"%s\" Shader \"%s\" returned <%g,%g,%g>\n", object, material,
                        wrapped->name(), colour.r, colour.g, colour.b);
            colour = {};
            ray.print_history();
        }
        // Written as a negation so that a weight that is not a number is reported too, since its
        // comparisons are false. A weight of 0 is reported, one of 1 is not.
        if (!(ray.weight > 0 && ray.weight <= 1)) {
            zev_warning("Object \"%s\", Material \"%s\" Shader \"%s\" : ray.weight = %f\n", object, material,
                        wrapped->name(), ray.weight);
            ray.print_history();
        }
    }
};

zevShader* wrap(zevShader& shader, const char* material_name)
{
    zevScene& scene = *shader.definition->scene;
    zevShader_registry& registry = *scene.shader_registry;
    zevInstaller* installer = scene.make_owned<zevClass_installer<Debug_shader>>();
    zevShader* wrapper = registry.instantiate(*registry.define(debug_class_name, *installer));

    // The cast holds because the class was defined just above with the installer for
    // `Debug_shader`.
    auto& debugger = static_cast<Debug_shader&>(wrapper->base());
    debugger.wrapped = &shader;
    debugger.material = zev_string_dup(scene, material_name);
    wrapper->set_state(zevShader::Ready);
    return wrapper;
}

} // namespace

void zevMaterial::install_debugger(const char* material_name)
{
    for (zevShader** slot : {&surface, &volume, &shadow}) {
        // The name test keeps a second call from wrapping a wrapper. A shader that fills two of
        // the slots gets a wrapper for each.
        if (*slot && std::string_view((*slot)->name()) != debug_class_name)
            *slot = wrap(**slot, material_name);
    }
}
