/*
 * Computes a light's contribution through the surface shader of its material, and links the
 * scene's lights into a chain through `next`.
 */
#include "core/scene/hierarchy/light.h"

#include "core/raytrace/ray.h"
#include "core/scene/scene.h"
#include "core/scene/shading/material.h"

void zevLight::compute_illumination(zevColor& result, const zevRay& ray, zevRay& light_ray) const
{
    // Set first, so that the shader can find its light through `light_ray`.
    light_ray.light = const_cast<zevLight*>(this);
    if (material && material->surface)
        zev_shader_eval_illum(material->surface, result, ray, light_ray);
}

void zevLight::set_lights(zevLight*)
{
    zev_error("This is not a light acceleration structure\n");
}

void zevLight::materials_set(std::span<zevMaterial* const> materials)
{
    if (materials.empty()) {
        // The former material stays in place.
        zev_error("No light source material\n");
        return;
    }
    if (materials.size() > 1)
        zev_warning("Light sources only support one material\n");
    material = materials.front();
}

void zev_add_light(zevScene& scene, zevLight* light)
{
    light->next = scene.lights;
    scene.lights = light;
}

void zev_remove_light(zevScene& scene)
{
    // Takes out the light added last, without destroying it.
    if (scene.lights)
        scene.lights = scene.lights->next;
}
