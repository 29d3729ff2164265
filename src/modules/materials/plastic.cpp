/*
 * Registers "zev_plastic", which exposes nearly all of Plastic_layers as parameters. describe()
 * only fills in that structure; which layers result, and in what order, is settled in its
 * add_to().
 */
#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"
#include "modules/materials/plastic_layers.h"

namespace {

class Plastic final : public zevSurface_shader {
public:
    ZEV_PARAMETERS(
        Plastic,
        (zevColor, diffuse, "diffuse", zevColor(0.5f), "Colour of the plastic" ZEV_COLOR_SLOT),
        (zevColor, specular, "specular", zevColor(1), "Tint of the reflection" ZEV_SPECULAR_SLOT),
        ZEV_ROUGHNESS(0),
        ZEV_SAMPLES(glossy_samples),
        ZEV_GLOSSY,
        (zevColor, diffuse_transmission, "diffuse_transmission", zevColor(0), "Light that shines through"),
        (zevColor, specular_transmission, "specular_transmission", zevColor(0), "Light that is seen through"),
        ZEV_IOR(1.5f),
        (zevBoolean, fresnel, "fresnel", true, "The reflection grows towards grazing angles"))

private:
    // Light that merely shines through diffusely does not count here; only the specular
    // transmission adds a glass layer that can be seen through.
    bool is_transparent() const override { return may_have_colour(specular_transmission); }

    void describe(zevSurface& surface) const override
    {
        // With fresnel off, the specular colour becomes a mirror on top and the glass gets a black
        // reflection, so that nothing is reflected twice. The roughness of the transmission is
        // left unset, as there is no parameter for it.
        const Plastic_layers layers{.diffuse = diffuse,
                                    .specular = specular,
                                    .diffuse_transmission = diffuse_transmission,
                                    .specular_transmission = specular_transmission,
                                    .ior = ior,
                                    .fresnel = fresnel,
                                    .finish = zevFinish{roughness, glossy_samples}.when(glossy)};
        layers.add_to(surface);
    }
};

} // namespace

void install_plastic(zevScene& scene)
{
    zev_install_shader<Plastic>(scene, "zev_plastic");
}
