/*
 * Registers "zev_leather", whose procedural grain drives the bump, the sheen and the colour alike.
 * shade() evaluates the grain at the hit, bends the normal by it, and only then builds and shades
 * the surface. The inherited describe() has no such value at hand and evaluates the grain itself.
 */
#include "modules/brdf/integrator.h"
#include "modules/brdf/paths.h"
#include "modules/brdf/patterns.h"
#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"

namespace {

/// Grained hide with a waxy finish.
class Leather final : public zevSurface_shader {
public:
    ZEV_PARAMETERS(Leather,
                   (zevColor, color1, "color1", zevColor(0.3f, 0.15f, 0.08f), "Colour of the grains" ZEV_COLOR_SLOT),
                   (zevColor, color2, "color2", zevColor(0.2f, 0.1f, 0.05f), "Colour of the creases"),
                   (float, specularity, "specularity", 0.5f, "Strength of the sheen" ZEV_UNIT_RANGE),
                   ZEV_ROUGHNESS(0.1f),
                   ZEV_SAMPLES(glossy_samples),
                   (float, bumpiness, "bumpiness", 0.5f, "Depth of the creases -spin,0,2,0.01-"),
                   (float, scale, "scale", 1, "Size of the grain" ZEV_LENGTH_RANGE))

    /// The grain at the hit gives both the layers and the bump, and is worked out once for them.
    void shade(void* result, zevRay& hit) const override
    {
        const zevPattern_space space = grain_at(hit);
        const float grain = zev_leather_grain(space.point());
        // The same formula as the height passed to bumped() for the hit itself, where the known
        // grain saves one evaluation. If one of the two changes, the other must too, or the slopes
        // come out wrong.
        const auto height = [&](const zevVectorf& point) { return 0.12f * bumpiness * zev_leather_grain(point); };
        // This stays in scope until shade() returns, so the surface is both built and shaded under
        // the bumped normal.
        const zevScoped_normal bumped(
            hit, space.bumped(zevVectorf(hit.shading_normal), 0.03f, 0.12f * bumpiness * grain, height));
        zevSurface surface(hit);
        describe(surface, grain);
        zev_result(result) = zev_shade_surface(surface);
    }

private:
    static constexpr float ior = 1.5f;
    static constexpr float grain_width = 0.05f;

    // A scale of 2 makes the pattern space 0.1 wide. The bump and the layers must use the same
    // space, or the creases would not lie where their colour is.
    zevPattern_space grain_at(const zevRay& hit) const { return {hit, scale * grain_width}; }

    void describe(zevSurface& surface) const override
    {
        // Gives the layers alone, with no bump.
        describe(surface, zev_leather_grain(grain_at(surface.ray).point()));
    }

    void describe(zevSurface& surface, float grain) const
    {
        // Creases shine half as much as grains: at a specularity of 0.5 the coat's tint runs from
        // 0.25 at grain 0 to 0.5 at grain 1.
        surface.add_coat(ior, {roughness, glossy_samples}, zevColor(specularity * mix(0.5f, 1.0f, grain)));
        surface.add_diffuse(mix(color2, color1, grain));
    }
};

} // namespace

void install_leather(zevScene& scene)
{
    zev_install_shader<Leather>(scene, "zev_leather");
}
