#include "modules/brdf/lambert.h"
#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"

namespace {

/// Makes a closed object a tool that removes whatever lies within it from view, and caps the solids that it cuts.
/// What is cut away still casts shadows, so the caps are lit as the tool's surface in front of them would be.
class Cutaway final : public zevShader_base {
public:
    ZEV_PARAMETERS(Cutaway, (zevColor, color, "color", zevColor(0.5f), "Colour of the cut faces"))

    void shade(void* result, zevRay& hit) const override
    {
        zev_result(result) = zev_meets_front(hit) ? cross(hit, hit, {}) : zev_shade_invisible(hit);
    }

    void photon(const zevColor* power, zevRay& hit) const override
    {
        if (power)
            zev_pass_photon(hit, *power);
    }

    int info(const zevRay*, zevShader_info kind, void*) override { return kind == zevINFO_IS_SHADOW_SHADER; }

private:
    struct Skipped {
        int surfaces = 0;
        int open_solids = 0; ///< entered and not left
    };

    /// Goes on from `last`, a hit within the tool, to where the ray leaves the tool.
    zevColor cross(zevRay& entry, const zevRay& last, Skipped skipped) const
    {
        const zevCrossing_ray ray(last);
        if (ray.is_exhausted() || !ray->intersect())
            return zev_shade_invisible(entry);
        if (ray->material != entry.material)
            return cross(entry, *ray, {skipped.surfaces + 1, skipped.open_solids + (zev_meets_front(*ray) ? 1 : -1)});
        if (skipped.open_solids > 0)
            return cap(entry, *ray);

        // No shadow ray has come this way, so the light behind is still to be counted.
        if (skipped.surfaces > 0 && ray->type == zevRAY_DIFFUSE)
            ray->type = zevRAY_REFRACTED;
        const auto [colour, coverage] = zev_look_behind(*ray);
        zev_set_coverage(entry, 0, coverage);
        return colour;
    }

    zevColor cap(zevRay& entry, const zevRay& exit) const
    {
        entry.hit_norm = entry.shading_normal = entry.object_normal = -exit.shading_normal;
        return zev_lambert(entry, color);
    }
};

} // namespace

void install_cutaway(zevScene& scene)
{
    zev_install_shader<Cutaway>(scene, "zev_cutaway");
}
