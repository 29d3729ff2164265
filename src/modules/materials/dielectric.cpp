/*
 * Registers the glass shader "zev_glass", which has an index of refraction and a colour for either
 * side of its boundary. The scene's parameters reach the surface in describe(), as one glass layer
 * with no coat or matte layer beside it.
 */
#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"

namespace {

/// The boundary between two transparent media, such as glass and air, or a drink and its glass.
class Dielectric final : public zevSurface_shader {
public:
    ZEV_PARAMETERS(Dielectric,
                   (zevColor, transmission, "transmission", zevColor(1), "Colour of the inside" ZEV_COLOR_SLOT),
                   ZEV_IOR(1.5f),
                   (zevColor, transmission_out, "transmission_out", zevColor(1), "Colour of the outside"),
                   (float, ior_out, "ior_out", 1, "Index of refraction outside" ZEV_IOR_RANGE),
                   (float, thickness, "thickness", 1, "Depth at which the colours are reached" ZEV_LENGTH_RANGE),
                   ZEV_ROUGHNESS(0),
                   ZEV_SAMPLES(glossy_samples),
                   ZEV_GLOSSY,
                   ZEV_ABBE_NUMBER,
                   ZEV_SAMPLES(dispersion_samples))

private:
    // The answer does not depend on the colours: even a black transmission counts as transparent
    // here, whereas General and Plastic ask their colour first.
    bool is_transparent() const override { return true; }

    void describe(zevSurface& surface) const override
    {
        // One thickness serves both sides, so a change to it moves the depth at which the inside
        // and the outside colour are reached together.
        surface.add_glass({.ior = ior,
                           .ior_out = ior_out,
                           .finish = zevFinish{roughness, glossy_samples}.when(glossy),
                           .abbe_number = abbe_number,
                           .dispersion_samples = dispersion_samples,
                           .inside = {transmission, thickness},
                           .outside = {transmission_out, thickness}});
    }
};

} // namespace

void install_dielectric(zevScene& scene)
{
    zev_install_shader<Dielectric>(scene, "zev_glass");
}
