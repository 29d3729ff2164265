/*
 * Registers "zev_glass_simple", one glass layer with a colour on the inside only.
 */
#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"

namespace {

/// A body of glass in air.
class Solid_glass final : public zevSurface_shader {
public:
    ZEV_PARAMETERS(Solid_glass,
                   (zevColor, color, "color", zevColor(1), "Colour of the glass" ZEV_COLOR_SLOT),
                   (float, transparency, "transparency", 1, "Depth at which the colour is reached" ZEV_LENGTH_RANGE),
                   ZEV_IOR(1.5f),
                   ZEV_ROUGHNESS(0),
                   ZEV_SAMPLES(glossy_samples),
                   ZEV_GLOSSY)

private:
    // Holds for every colour, since there is no opaque layer.
    bool is_transparent() const override { return true; }

    void describe(zevSurface& surface) const override
    {
        // The outer index is not a parameter and stays at the layer's default. For glass that
        // touches a liquid or other glass, Dielectric lets a scene set both sides.
        surface.add_glass(
            {.ior = ior, .finish = zevFinish{roughness, glossy_samples}.when(glossy), .inside = {color, transparency}});
    }
};

} // namespace

void install_solid_glass(zevScene& scene)
{
    zev_install_shader<Solid_glass>(scene, "zev_glass_simple");
}
