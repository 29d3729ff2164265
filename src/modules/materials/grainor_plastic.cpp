/*
 * Registers "zev_grainor_plastic", a matte colour under a clear coat; the shader has no parameter
 * for the grain itself.
 */
#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"

namespace {

/// Moulded plastic, whose grain comes from a bump texture.
class Grainor_plastic final : public zevSurface_shader {
public:
    ZEV_PARAMETERS(Grainor_plastic,
                   (zevColor, color, "color", zevColor(0.5f), "Colour of the plastic" ZEV_COLOR_SLOT),
                   ZEV_ROUGHNESS(0),
                   ZEV_IOR(1.5f),
                   ZEV_SAMPLES(samples))

private:
    void describe(zevSurface& surface) const override
    {
        // The coat comes before the colour because layers are added from the top down, as in
        // Plastic_layers.
        surface.add_coat(ior, {roughness, samples});
        surface.add_diffuse(color);
    }
};

} // namespace

void install_grainor_plastic(zevScene& scene)
{
    zev_install_shader<Grainor_plastic>(scene, "zev_grainor_plastic");
}
