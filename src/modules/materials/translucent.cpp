/*
 * Describes a surface as a reflecting coat over a body that either scatters light beneath the
 * surface or is plainly diffuse. describe() adds the coat first, then picks the body from the path
 * that led to the hit and from global_illumination. Both bodies get the same albedo, the product
 * of diffuse and texture_color.
 */
#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"

namespace {

/// Skin, wax, jade or milky plastic: light enters, wanders and leaves elsewhere.
class Translucent final : public zevSurface_shader {
public:
    ZEV_PARAMETERS(Translucent,
                   (zevColor, diffuse, "diffuse", zevColor(0.8f), "Colour of a thick piece"),
                   (zevColor, transmission, "transmission", zevColor(0.8f), "Colour of light that has gone deep"),
                   (float, translucency, "translucency", 1, "How deep light reaches" ZEV_LENGTH_RANGE),
                   (float, specularity, "specularity", 1, "Strength of the reflection" ZEV_UNIT_RANGE),
                   (zevColor, texture_color, "texture_color", zevColor(1), "Tints the surface" ZEV_COLOR_SLOT),
                   (zevColor, specular_color, "specular_color", zevColor(1), "Tints the reflection" ZEV_SPECULAR_SLOT),
                   ZEV_ROUGHNESS(0),
                   ZEV_IOR(1.5f),
                   ZEV_SAMPLES(samples),
                   (zevBoolean,
                    global_illumination,
                    "global illumination",
                    false,
                    "Light also wanders through it on its way to other surfaces"))

private:
    void describe(zevSurface& surface) const override
    {
        // A specularity of 0 leaves a black coat, not a missing one. The samples setting goes to
        // the coat and to the subsurface part alike, so a change of it affects both.
        surface.add_coat(ior, {roughness, samples}, specular_color * specularity);
        const zevColor albedo = diffuse * texture_color;
        // This is a mask test: the diffuse bit alone decides, whatever other bits the path has
        // set. Such paths do without subsurface scattering unless global_illumination asks for it.
        if ((surface.ray.path_types & zevRAY_DIFFUSE) && !global_illumination)
            surface.add_diffuse(albedo);
        else
            surface.add_subsurface({albedo, {transmission, translucency}, samples});
    }
};

} // namespace

void install_translucent(zevScene& scene)
{
    zev_install_shader<Translucent>(scene, "zev_translucent");
}
