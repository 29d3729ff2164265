/*
 * Registers "zev_metal", a single metal layer that takes its colour and finish straight from the
 * parameters.
 */
#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"

namespace {

class Metal final : public zevSurface_shader {
public:
    ZEV_PARAMETERS(Metal,
                   (zevColor, color, "color", zevColor(0.8f), "Reflectance when seen head-on" ZEV_COLOR_SLOT),
                   ZEV_ROUGHNESS(0),
                   ZEV_GLOSSY,
                   ZEV_SAMPLES(glossy_samples))

private:
    void describe(zevSurface& surface) const override
    {
        // The glossy switch acts on the finish alone. Nothing is added below the metal, so there
        // is no pigment to show through.
        surface.add_metal(color, zevFinish{roughness, glossy_samples}.when(glossy));
    }
};

} // namespace

void install_metal(zevScene& scene)
{
    zev_install_shader<Metal>(scene, "zev_metal");
}
