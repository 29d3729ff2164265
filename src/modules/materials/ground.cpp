#include "modules/brdf/integrator.h"
#include "modules/brdf/paths.h"
#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"
#include "modules/materials/shadowing.h"

namespace {

/// An invisible floor that shows only the shadows and reflections of what stands on it.
class Ground final : public zevShader_base {
public:
    ZEV_PARAMETERS(Ground,
                   (zevColor, shadow_color, "shadow_color", zevColor(0), "Colour of full shadow"),
                   (zevColor, specular, "specular", zevColor(0), "Tint of the reflection" ZEV_SPECULAR_SLOT),
                   ZEV_ROUGHNESS(0),
                   ZEV_SAMPLES(samples),
                   (zevBoolean, clip, "clip", false, "Hides what lies below the ground"),
                   ZEV_IOR(1.5f))

    void shade(void* result, zevRay& hit) const override
    {
        // It neither blocks nor darkens the light of other surfaces, and from below there is nothing to see.
        if ((hit.path_types & zevRAY_DIFFUSE) || is_seen_from_below(hit)) {
            zev_result(result) = zev_shade_invisible(hit);
            return;
        }

        zevSurface surface(hit);
        surface.add_coat(ior, {roughness, samples}, specular);
        const zevColor passed = shading(hit) * surface.remaining();
        const auto [behind, coverage] = clip ? background(hit) : zev_look_behind(hit, passed.max_channel());
        zev_result(result) = zev_shade_surface(surface) + behind * passed;
        zev_set_coverage(hit, 1 - passed.average(), coverage);
    }

    void photon(const zevColor* power, zevRay& hit) const override
    {
        if (power)
            zev_pass_photon(hit, *power);
    }

    int info(const zevRay*, zevShader_info kind, void*) override { return kind == zevINFO_IS_SHADOW_SHADER; }

private:
    /// Whichever way its triangles wind, the upper side of a level ground is the one that faces +Y.
    static bool is_seen_from_below(const zevRay& hit) { return std::abs(hit.hit_norm.y) > 0.9 && hit.direction.y > 0; }

    zevColor shading(zevRay& hit) const
    {
        const zevScoped_flip facing(hit, !zev_meets_front(hit));
        return shadow_color + (zevColor(1) - shadow_color) * lit_share(hit, samples, true);
    }

    static zevColor_rgba background(const zevRay& hit)
    {
        const zevCrossing_ray ray(hit);
        const zevColor colour = zev_shade(*ray);
        return {colour, ray->coverage};
    }
};

} // namespace

void install_ground(zevScene& scene)
{
    zev_install_shader<Ground>(scene, "zev_ground");
}
