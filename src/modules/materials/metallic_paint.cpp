/*
 * Registers "metallic_paint", which stacks a coat, a partial layer of metal flakes and a matte
 * pigment. For each hit flake_normal() finds the flake it lies on and tilts the normal of the
 * metal layer, so that neighbouring flakes catch the light differently.
 */
#include "core/scene/math/procedural.h"
#include "modules/brdf/patterns.h"
#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"

namespace {

/// Pigment and metal flakes under a clear coat.
class Metallic_paint final : public zevSurface_shader {
public:
    ZEV_PARAMETERS(Metallic_paint,
                   (zevColor, base, "base", zevColor(0.5f), "Colour of the pigment" ZEV_COLOR_SLOT),
                   (zevColor, metal, "metal", zevColor(0.8f), "Colour of the flakes" ZEV_SPECULAR_SLOT),
                   (float, metal_coverage, "metal_coverage", 0.5f, "Share that the flakes cover" ZEV_UNIT_RANGE),
                   (float, metal_roughness, "metal_roughness", 0.1f, "Spread of the flakes' sheen" ZEV_UNIT_RANGE),
                   ZEV_SAMPLES(metal_samples),
                   ZEV_ROUGHNESS(0),
                   ZEV_GLOSSY,
                   ZEV_IOR(1.5f),
                   (float, flake_size, "metal_flake_size", 0, "0 makes the flakes too fine to see" ZEV_LENGTH_RANGE),
                   (float, flake_visibility, "metal_flake_visibility", 0, "How much they sparkle" ZEV_UNIT_RANGE))

private:
    static constexpr float flake_width = 0.01f;
    static constexpr float steepest_flake = 0.35f;

    zevVectorf flake_normal(const zevSurface& surface) const
    {
        // Flakes too fine to see, or without sparkle, leave the normal as it is. The test also
        // keeps a size of 0 from reaching the pattern space below.
        if (flake_size <= 0 || flake_visibility <= 0)
            return surface.normal;
        float distance;
        zevVectorf offset;
        uint32_t flake;
        // Only the flake's number is used further on; the distance and the offset are there
        // because the call fills them in.
        zev_cellular(
            zevPattern_space(surface.ray, flake_size * flake_width / 2).point(), 1, &distance, &offset, &flake);
        // Hashing the flake's number gives every hit on one flake the same tilt. The second hash
        // has a seed of its own, so the two coordinates differ.
        const zevVectorf tilt =
            zev_sample_sphere({zev_unit_float(zev_hash(flake)), zev_unit_float(zev_hash(flake, 1))});
        // A visibility above 1 counts as 1. With a tilt of length 1 the normal then leans by at
        // most about 20 degrees, and the sum cannot shrink to zero before it is normalized.
        return normalized(surface.normal + tilt * (steepest_flake * std::min(flake_visibility, 1.0f)));
    }

    void describe(zevSurface& surface) const override
    {
        surface.add_coat(ior, zevFinish{roughness, metal_samples}.when(glossy));
        // The flakes take only their share, which leaves the rest to the pigment added after them.
        // The tilted normal goes to this layer alone, so the coat above stays smooth.
        surface.add_metal(metal, {metal_roughness, metal_samples}, metal_coverage, flake_normal(surface));
        surface.add_diffuse(base);
    }
};

} // namespace

void install_metallic_paint(zevScene& scene)
{
    zev_install_shader<Metallic_paint>(scene, "metallic_paint");
}
