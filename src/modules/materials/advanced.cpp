/*
 * Builds a layered plastic surface from its parameters and tells other shaders how much of a hit
 * it covers. The same coverage value has two uses. When the texture's cut-out is on, it makes
 * holes in the surface itself. When it is off, the surface stays whole, yet a coverage request
 * still gets the value, which lets a composite use this material as a label or opacity layer.
 */
#include "modules/brdf/requests.h"
#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"
#include "modules/materials/plastic_layers.h"

namespace {

/// Plastic with every control. It also serves as a label, and as the opacity layer of a composite.
class Advanced final : public zevSurface_shader {
public:
    ZEV_PARAMETERS(
        Advanced,
        (zevColor, diffuse, "diffuse", zevColor(0.5f), "Matte colour" ZEV_COLOR_SLOT),
        (float, alpha, "alpha", 0, "Receives the alpha of the matte colour's texture -noshow-"),
        (zevColor, specular, "specular", zevColor(0), "Tint of the reflection" ZEV_SPECULAR_SLOT),
        (zevColor, specular_transmission, "specular_transmission", zevColor(0), "Light that is seen through"),
        (zevColor, diffuse_transmission, "diffuse_transmission", zevColor(0), "Light that shines through"),
        (zevColor, ambient, "ambient", zevColor(0), "Light that the matte colour shows even in the dark"),
        ZEV_ROUGHNESS(0),
        (float, roughness_transmission, "roughness_transmission", 0, "Blur of the view through" ZEV_UNIT_RANGE),
        ZEV_IOR(1.5f),
        (zevBoolean, fresnel, "fresnel", true, "The reflection grows towards grazing angles"),
        ZEV_GLOSSY,
        ZEV_SAMPLES(glossy_samples),
        (zevBoolean, use_alpha, "use_diffuse_map_alpha", false, "The texture cuts the surface out"),
        (int, opacity_mode, "opacity_mode", 0, "By 1 its alpha, 2 its colour, 3 the inverse -spin,0,3,1-"))

    int info(const zevRay* ray, zevShader_info kind, void* data) override
    {
        if (kind != zevINFO_COVERAGE)
            return zevSurface_shader::info(ray, kind, data);
        // The cut-out path adds the checks for a missing texture, which the plain value does not
        // have.
        zev_result<float>(data) = use_alpha ? opacity(ray) : coverage();
        return true;
    }

private:
    enum Opacity_mode { ByColour = 2, ByInverseColour = 3 };

    float coverage() const
    {
        // The mask brings any number into 0 to 3, so 5 acts as 1. Modes 0 and 1 both take the
        // alpha.
        const int mode = opacity_mode & 3;
        // A diffuse of 0.2, 0.4, 0.6 has the average 0.4, which mode 2 gives as it is and mode 3
        // turns into 0.6.
        const float value = mode == ByColour          ? diffuse.average()
                            : mode == ByInverseColour ? 1 - diffuse.average()
                                                      : alpha;
        return std::clamp(value, 0.0f, 1.0f);
    }

    // A plain colour has no texture to cut with, so the flag alone changes nothing.
    bool is_cut_out() const { return use_alpha && zev_parameter_is_subshader(nullptr, this, &diffuse); }

    /// A texture whose file is missing cuts nothing out.
    float opacity(const zevRay* ray) const
    {
        // The texture is asked whether it is blank only once it is known to exist. Without a
        // cut-out the answer is 1, whatever the mode.
        return is_cut_out() && !zev_parameter_info(ray, this, &diffuse, zevINFO_IS_BLANK, nullptr) ? coverage() : 1;
    }

    // No ray is at hand here, so a texture that turns out blank at a hit still counts as
    // transparent.
    bool is_transparent() const override { return is_cut_out() || may_have_colour(specular_transmission); }

    void describe(zevSurface& surface) const override
    {
        surface.cut_out(opacity(&surface.ray));
        // The product means that a black matte colour shows no ambient light either.
        surface.add_emission(ambient * diffuse);
        // With glossy off, the blur of the view through is dropped, whatever its parameter says.
        const Plastic_layers layers{.diffuse = diffuse,
                                    .specular = specular,
                                    .diffuse_transmission = diffuse_transmission,
                                    .specular_transmission = specular_transmission,
                                    .ior = ior,
                                    .fresnel = fresnel,
                                    .finish = zevFinish{roughness, glossy_samples}.when(glossy),
                                    .transmission_roughness = glossy ? roughness_transmission : 0};
        layers.add_to(surface);
    }
};

} // namespace

void install_advanced(zevScene& scene)
{
    zev_install_shader<Advanced>(scene, "zev_advanced");
}
