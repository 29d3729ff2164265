/*
 * Registers "zev_paint", a pigment under a clear coat, without the flakes of Metallic_paint.
 */
#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"

namespace {

/// Pigment under a clear coat.
class Paint final : public zevSurface_shader {
public:
    ZEV_PARAMETERS(Paint,
                   (zevColor, color, "color", zevColor(0.5f), "Colour of the pigment" ZEV_COLOR_SLOT),
                   ZEV_ROUGHNESS(0),
                   ZEV_SAMPLES(samples),
                   ZEV_GLOSSY,
                   ZEV_IOR(1.5f))

private:
    void describe(zevSurface& surface) const override
    {
        // The coat goes on first, since the pigment lies below it. The glossy switch changes the
        // coat's finish and leaves the pigment alone.
        surface.add_coat(ior, zevFinish{roughness, samples}.when(glossy));
        surface.add_diffuse(color);
    }
};

} // namespace

void install_paint(zevScene& scene)
{
    zev_install_shader<Paint>(scene, "zev_paint");
}
