/*
 * Builds cloth from a diffuse sheen that grows towards the outline, an optional lobe that throws
 * light back, and the diffuse cloth itself. The first two share the sheen colour.
 */
#include "modules/brdf/backscatter_lobe.h"
#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"

namespace {

/// Cloth with a pile, whose tips catch the light along the outline.
class Velvet final : public zevSurface_shader {
public:
    ZEV_PARAMETERS(Velvet,
                   (zevColor, diffuse, "diffuse", zevColor(0.5f), "Colour of the cloth" ZEV_COLOR_SLOT),
                   (zevColor, sheen, "sheen", zevColor(0.5f), "Colour of the fibres' tips" ZEV_SPECULAR_SLOT),
                   (float, roughness, "roughness", 0.1f, "Spread of the light that is thrown back" ZEV_UNIT_RANGE),
                   (float, backscatter, "backscatter", 0.1f, "Share that is thrown back" ZEV_UNIT_RANGE),
                   (float, edginess, "edginess", 5, "Narrows the sheen to the outline -spin,0,20,0.1- -limits,0,100-"),
                   ZEV_SAMPLES(glossy_samples))

private:
    void describe(zevSurface& surface) const override
    {
        // The clamp keeps a cosine slightly above 1 from giving std::pow a negative base, which
        // would yield NaN.
        const float sine_squared = std::max(0.0f, 1 - square(surface.cosine()));
        // Halving the exponent makes up for the squared sine: at a cosine of 0.6 and an edginess
        // of 5, 0.64^2.5 is about 0.33. An edginess of 0 or less gives the full sheen.
        surface.add_diffuse(sheen * std::pow(sine_squared, std::max(edginess, 0.0f) / 2));
        if (backscatter > 0)
            surface.add_lobe<Backscatter_lobe>(sheen * backscatter, glossy_samples, roughness);
        surface.add_diffuse(diffuse);
    }
};

} // namespace

void install_velvet(zevScene& scene)
{
    zev_install_shader<Velvet>(scene, "zev_velvet");
}
