/*
 * Connects a material's description to the renderer. Each entry point builds a `zevSurface` on the
 * hit, has `describe` fill it with layers, and passes the outcome on to shading, shadow filtering
 * or photon scattering. A query for reflectances does the same on a made-up hit and sums up the
 * layers.
 */
#include "modules/brdf/surface_shader.h"

#include "modules/brdf/integrator.h"
#include "modules/brdf/paths.h"

namespace {

zevReflectances reflectances_of(const zevSurface& surface)
{
    zevReflectances all{surface.diffuse + surface.subsurface.albedo * surface.subsurface.share,
                        surface.diffuse_transmission + surface.clear,
                        {}};
    for (const zevLobe* lobe : surface.lobes()) {
        // One fixed sample stands for the whole lobe, and the sign of its z in the lobe's frame
        // tells transmission from reflection.
        const zevLobe::Sample sample = lobe->sample({0.1f, 0.25f}, 0);
        (sample.direction.z < 0 ? all.transmitted : all.specular) += sample.weight;
    }
    return all;
}

} // namespace

void zevSurface_shader::shade(void* result, zevRay& hit) const
{
    zevSurface surface(hit);
    describe(surface);
    zev_result(result) = zev_shade_surface(surface);
}

void zevSurface_shader::shadow(zevColor& light, zevRay& hit) const
{
    zevSurface surface(hit);
    // Without a description `clear` keeps its initial value, to which no layer has added.
    if (is_transparent())
        describe(surface);
    zev_filter_shadow(light, hit, surface.clear);
}

void zevSurface_shader::photon(const zevColor* power, zevRay& hit) const
{
    if (!power)
        return;
    zevSurface surface(hit);
    describe(surface);
    zev_scatter_photon(surface, *power);
}

int zevSurface_shader::info(const zevRay* ray, zevShader_info kind, void* data)
{
    // This is answered before the ray is looked at, which may be null.
    if (kind == zevINFO_IS_SHADOW_SHADER)
        return is_transparent();
    if (kind != zevINFO_REFLECTANCES || !ray)
        return 0;

    // The material is seen head-on, at the ray's hit if there is one.
    const zevScoped_ray probe(*ray, zevRAY_PRIMARY);
    probe->object = ray->object;
    probe->instance = ray->instance;
    probe->hit_pos = ray->object ? ray->hit_pos : zevVector{};
    probe->hit_norm = probe->shading_normal = probe->object_normal = {0, 1, 0};
    probe->direction = -probe->hit_norm;
    probe->set(zevRay::NoTextureVectors);
    zevSurface surface(*probe);
    describe(surface);
    zev_result<zevReflectances>(data) = reflectances_of(surface);
    return 1;
}
