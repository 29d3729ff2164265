/*
 * Calls a material with the hit's normal replaced by one that a texture has tilted. Shading,
 * shadows and arriving photons do so in the same way: the normal is computed, held in a scoped
 * object during the material's call and given up afterwards. Without a material they do nothing,
 * except that shading clears its result.
 */
#include "modules/brdf/paths.h"
#include "modules/materials/module.h"
#include "modules/materials/wrapper.h"

namespace {

/// Lets a texture tilt the normal before a material is evaluated.
class Bumpmap final : public Wrapper {
public:
    ZEV_PARAMETERS(Bumpmap,
                   (zevShader*, bumpmap, "bumpmap", nullptr, "The texture that tilts the normal"),
                   (zevShader*, shader, "shader", nullptr, "The material"))

    void shade(void* result, zevRay& hit) const override
    {
        zev_result(result) = {};
        if (shader) {
            // The scoped object must stay alive across the call, so it needs its name.
            const zevScoped_normal bumped(hit, normal_at(hit));
            zev_call_shader(&zev_result(result), hit, shader);
        }
    }

    void shadow(zevColor& light, zevRay& hit) const override
    {
        if (shader) {
            const zevScoped_normal bumped(hit, normal_at(hit));
            zev_call_shadow_shader(light, hit, shader);
        }
    }

    void photon(const zevColor* power, zevRay& ray) const override
    {
        if (shader && power) {
            const zevScoped_normal bumped(ray, normal_at(ray));
            zev_call_photon_shader(power, ray, shader);
        } else if (shader) {
            // Null power comes with no hit to take a normal from, so the request goes on
            // untouched.
            zev_call_photon_shader(nullptr, ray, shader);
        }
    }

    void exit(zevScene& scene) override
    {
        // Either child may be unset, and each one that is set gets its own exit call.
        for (zevShader* child : {bumpmap, shader}) {
            if (child)
                zev_call_exit_shader(scene, child);
        }
    }

private:
    zevShader* wrapped() const override { return shader; }

    zevVectorf normal_at(zevRay& hit) const
    {
        // The bump shader changes this value in place, so it starts from the shading normal, which
        // also serves when there is no texture.
        zevVectorf normal(hit.shading_normal);
        if (bumpmap)
            zev_call_bump_shader(normal, hit, bumpmap);
        return normal;
    }
};

} // namespace

void install_bumpmap(zevScene& scene)
{
    zev_install_shader<Bumpmap>(scene, "zev_bumpmap");
}
