/*
 * Registers "zev_emissive", an area emitter with the same colour of glow in every direction.
 * behaviour() turns the switches into what the emitter base class works by, while radiance() and
 * opacity() supply the amounts.
 */
#include "modules/brdf/emitter.h"
#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"

namespace {

/// A surface that glows, such as a display or an indicator lamp.
class Emissive final : public zevArea_emitter {
public:
    ZEV_PARAMETERS(Emissive,
                   (zevColor, color, "color", zevColor(1), "Colour of the glow -kelvin-" ZEV_COLOR_SLOT),
                   (float, alpha, "alpha", 1, "Receives the alpha of the colour's texture -noshow-"),
                   (float, intensity, "intensity", 1, "Radiance of white -spin,0,10,0.01- -limits,0,1e+09-"),
                   (zevBoolean, two_sided, "twosided", false, "The back glows too"),
                   (zevBoolean, seen_by_eye, "visible to the eye", true, "The camera sees it"),
                   (zevBoolean, seen_in_reflections, "visible in reflections", true, "Shiny surfaces show it"),
                   (zevBoolean, casts_shadows, "visible in shadows", true, "It blocks other light"),
                   (zevBoolean, use_alpha, "use_color_map_alpha", false, "The texture's alpha cuts the surface out"),
                   ZEV_SAMPLES(samples))

private:
    Behaviour behaviour() const override
    {
        // The front glows in any case and caustics show it in any case, as no parameter controls
        // either. The cut_out flag and opacity() both hang on use_alpha and have to change
        // together.
        return {.front = true,
                .back = two_sided,
                .seen_by_eye = seen_by_eye,
                .seen_in_reflections = seen_in_reflections,
                .seen_in_caustics = true,
                .casts_shadows = casts_shadows,
                .cut_out = use_alpha,
                .samples = samples};
    }

    // A negative intensity counts as 0, so the surface cannot take light away. A colour of 0.5 at
    // intensity 4 gives 2, for there is no upper limit here.
    zevColor radiance(double) const override { return color * std::max(intensity, 0.0f); }
    // Without use_alpha the alpha is ignored and the surface is whole. With it, an alpha of 1.3
    // counts as 1.
    float opacity() const override { return use_alpha ? std::clamp(alpha, 0.0f, 1.0f) : 1; }
};

} // namespace

void install_emissive(zevScene& scene)
{
    zev_install_shader<Emissive>(scene, "zev_emissive");
}
