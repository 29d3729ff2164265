/*
 * Adds a brushed reflection and a matte part to a surface. The brushing direction is first chosen
 * by mode, then laid into the plane of the surface and last turned by the angle. The chosen
 * direction need be neither of unit length nor in that plane, since the two cross products take
 * care of both.
 */
#include "core/scene/hierarchy/object.h"
#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"

namespace {

/// Brushed or turned metal, whose reflections are drawn out across the grooves.
class Anisotropic final : public zevSurface_shader {
public:
    ZEV_PARAMETERS(
        Anisotropic,
        (zevColor, diffuse, "diffuse", zevColor(0.5f), "Matte colour" ZEV_COLOR_SLOT),
        (zevColor, specular, "specular", zevColor(0.5f), "Colour of the metal" ZEV_SPECULAR_SLOT),
        (float, roughness_x, "roughness_x", 0.1f, "Blur along the direction" ZEV_UNIT_RANGE),
        (float, roughness_y, "roughness_y", 0.01f, "Blur across the direction" ZEV_UNIT_RANGE),
        (float, angle, "angle", 0, "Turns the direction, in degrees -spin,0,360,1-"),
        (int,
         mode,
         "mode",
         0,
         "The direction runs 0 along the part's Y axis, 1 along u, 2 outward from the part's centre -spin,0,2,1-"),
        ZEV_SAMPLES(glossy_samples))

private:
    // The values match the numbers of the mode parameter.
    enum Mode { Linear, ByTexture, Radial };

    zevVector unturned_direction(zevRay& hit) const
    {
        // Without texture vectors, or without an object in the radial mode, the choice falls
        // through to the Y axis.
        if (zevTex_area area; mode == ByTexture && zev_texture_vectors_eval(hit, area))
            return area.dp_du;
        if (mode == Radial && hit.object)
            return hit.hit_pos - hit.object->get_bounding_box().center();

        // A face across the Y axis is brushed along Z.
        const zevMatrix to_world =
            hit.object && hit.object->transform ? hit.object->transform->object_to_world : zevMatrix();
        const zevVector y = normalized(to_world.row(1));
        // At 0.9999 the axis is within about 0.8 degrees of the normal, and the cross product that
        // follows would have almost no length to normalise.
        return std::abs(dot(y, hit.shading_normal)) < 0.9999 ? y : to_world.row(2);
    }

    void describe(zevSurface& surface) const override
    {
        // With the normal (0, 0, 1) and the direction (1, 0, 1), across is (0, 1, 0) and along is
        // (1, 0, 0): the part of the direction that lies in the surface.
        const zevVectorf across = normalized(cross(surface.normal, zevVectorf(unturned_direction(surface.ray))));
        const zevVectorf along = cross(across, surface.normal);
        // Both vectors have unit length and are at right angles, so the result does too. An angle
        // of 90 gives across itself.
        const zevVectorf direction = along * std::cos(zev_radians(angle)) + across * std::sin(zev_radians(angle));
        surface.add_brushed_metal(specular, direction, {roughness_x, glossy_samples}, roughness_y);
        surface.add_diffuse(diffuse);
    }
};

} // namespace

void install_anisotropic(zevScene& scene)
{
    zev_install_shader<Anisotropic>(scene, "zev_anisotropic");
}
