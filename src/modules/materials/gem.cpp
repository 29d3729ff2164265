/*
 * Registers "zev_gem", a shader for clear stones. Its describe() adds a single glass layer whose
 * high default index and optional dispersion set it apart from the simpler glass of Solid_glass.
 */
#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"

namespace {

class Gem final : public zevSurface_shader {
public:
    ZEV_PARAMETERS(Gem,
                   (zevColor, color, "color", zevColor(1), "Colour of the stone" ZEV_COLOR_SLOT),
                   ZEV_IOR(2.4f),
                   (float, transparency, "transparency", 1, "Depth at which the colour is reached" ZEV_LENGTH_RANGE),
                   ZEV_ROUGHNESS(0),
                   ZEV_SAMPLES(glossy_samples),
                   ZEV_GLOSSY,
                   ZEV_ABBE_NUMBER,
                   ZEV_SAMPLES(dispersion_samples),
                   (zevBoolean, solid, "solid", false, "Hides what reaches into the stone, such as its setting"))

private:
    // True for every colour, because the whole surface is glass.
    bool is_transparent() const override { return true; }

    void describe(zevSurface& surface) const override
    {
        // No outer index or outer colour is given, so both stay at the defaults of the glass
        // layer. The switch for hiding what reaches into the stone is passed on as culls_inside
        // and has no other effect here.
        surface.add_glass({.ior = ior,
                           .finish = zevFinish{roughness, glossy_samples}.when(glossy),
                           .abbe_number = abbe_number,
                           .dispersion_samples = dispersion_samples,
                           .inside = {color, transparency},
                           .culls_inside = solid});
    }
};

} // namespace

void install_gem(zevScene& scene)
{
    zev_install_shader<Gem>(scene, "zev_gem");
}
