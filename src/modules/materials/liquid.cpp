/*
 * Registers "zev_liquid", a glass layer with a colour on the inside only and no parameters for
 * roughness or dispersion.
 */
#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"

namespace {

/// The surface of a liquid, against air or against its container.
class Liquid final : public zevSurface_shader {
public:
    ZEV_PARAMETERS(Liquid,
                   (zevColor, color, "color", zevColor(1), "Colour of the liquid" ZEV_COLOR_SLOT),
                   ZEV_IOR(1.33f),
                   (float, ior_out, "ior_out", 1, "Index of refraction of what it touches" ZEV_IOR_RANGE),
                   (float, transparency, "transparency", 1, "Depth at which the colour is reached" ZEV_LENGTH_RANGE))

private:
    bool is_transparent() const override { return true; }

    void describe(zevSurface& surface) const override
    {
        // Against a container, ior_out has to be the container's index: water at 1.33 against
        // glass at 1.5 bends light by a ratio of about 0.89, not 1.33.
        surface.add_glass({.ior = ior, .ior_out = ior_out, .inside = {color, transparency}});
    }
};

} // namespace

void install_liquid(zevScene& scene)
{
    zev_install_shader<Liquid>(scene, "zev_liquid");
}
