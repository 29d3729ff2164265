/*
 * Registers "zev_general", which passes a handful of colours to Plastic_layers and lets that
 * decide which layers the surface gets.
 */
#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"
#include "modules/materials/plastic_layers.h"

namespace {

/// The fewest parameters that span matte, glossy and clear.
class General final : public zevSurface_shader {
public:
    ZEV_PARAMETERS(General,
                   (zevColor, diffuse, "diffuse", zevColor(0.5f), "Matte colour" ZEV_COLOR_SLOT),
                   (zevColor, specular, "specular", zevColor(0), "Tint of the reflection" ZEV_SPECULAR_SLOT),
                   (zevColor, transmission, "transmission", zevColor(0), "Light that is seen through"),
                   ZEV_ROUGHNESS(0),
                   ZEV_IOR(1.5f))

private:
    // Fixed, since this material has no parameter for the number of samples.
    static constexpr int samples = 8;

    // Plastic_layers adds glass by the same colour, so the two have to keep agreeing.
    bool is_transparent() const override { return may_have_colour(transmission); }

    void describe(zevSurface& surface) const override
    {
        // Fresnel keeps its default of true, so the reflection is a coat and not a mirror. A
        // transmission of (0.2, 0.4, 0.1) makes 0.4 of the surface glass, tinted (0.5, 1, 0.25).
        const Plastic_layers layers{.diffuse = diffuse,
                                    .specular = specular,
                                    .specular_transmission = transmission,
                                    .ior = ior,
                                    .finish = {roughness, samples}};
        layers.add_to(surface);
    }
};

} // namespace

void install_general(zevScene& scene)
{
    zev_install_shader<General>(scene, "zev_general");
}
