/*
 * Registers "zev_toon", which paints a hit either in the colour of the lines or in a flat fill
 * darkened by shadows. is_on_contour() probes the surroundings of the hit with extra rays and
 * compares what they meet with the hit itself. The fill takes its shadows from lit_share() and no
 * shape from the angle of the light.
 */
#include "modules/brdf/contours.h"
#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"
#include "modules/materials/shadowing.h"

namespace {

/// Flat colour with drawn contours, as in a technical illustration.
class Toon final : public zevShader_base {
public:
    ZEV_PARAMETERS(
        Toon,
        (zevColor, color, "color", zevColor(0.8f), "Colour of the fill" ZEV_COLOR_SLOT),
        (zevColor, contour_color, "contour color", zevColor(0), "Colour of the lines"),
        (float, contour_angle, "contour angle", 30, "Flatter edges are not drawn -spin,0,180,1- -limits,0,180-"),
        (float, contour_width, "contour width", 1, "Width of the lines" ZEV_LENGTH_RANGE),
        (int, contour_quality, "contour quality", 1, "Makes wide lines more even -spin,1,8,1-"),
        (zevBoolean, width_in_pixels, "contour width is in pixels", true, "Otherwise it is in scene units"),
        (zevBoolean, outline, "outline contour", true, "Draws the outline"),
        (zevBoolean, interior_edges, "interior edge contour", true, "Draws creases and edges"),
        (zevBoolean, material_borders, "material contour", true, "Draws the borders with other materials"),
        (zevBoolean, environment_shadows, "environment shadows", false, "The environment casts shadows too"),
        (float, shadow_multiplier, "shadow multiplier", 1, "Strength of the shadows -spin,0,2,0.01-"))

    void shade(void* result, zevRay& hit) const override
    {
        // The contour is tested first, so hits on a line skip the cost of the shadows.
        zev_result(result) = is_on_contour(hit) ? contour_color : color * shading(hit);
    }

    void shadow(zevColor&, zevRay& hit) const override { hit.shadow_colour = nullptr; }

private:
    static constexpr int shadow_samples = 4;

    /// In line widths: a surface that lies further behind the hit's plane is another surface.
    static constexpr double deepest_step = 8;

    bool is_on_contour(zevRay& hit) const
    {
        // Diffuse rays get the plain fill, which saves them the probes.
        if (hit.path_types & zevRAY_DIFFUSE)
            return false;
        const double width = contour_width * (width_in_pixels ? zev_pixel_width(hit) : 1);
        // The probes start this far in front of the hit's plane, so they also meet surfaces that
        // stand out from it. Half the distance is the limit, which keeps the start between the eye
        // and the hit when the hit is close.
        const double lead = std::min(hit.distance / 2, 30 * width);
        const double least_cosine = std::cos(zev_radians(double(contour_angle)));
        // Quality 1 gives 4 probes, and 16 or more gives 64.
        const int count = 4 * std::clamp(contour_quality, 1, 16);

        // An outline lies wholly on the nearer surface. Other lines are drawn from both sides.
        const auto is_far = [&](const zevRay& beside) { return beside.distance - lead > deepest_step * width; };
        // The surface ends where a probe meets nothing or something far behind. With a width of
        // 0.01 and a lead of 0.3, a probe that travels 0.4 is 0.1 behind the plane, more than the
        // 0.08 allowed.
        const auto ends = [&](const zevRay& beside) { return !beside.object || is_far(beside); };
        const auto changes = [&](const zevRay& beside) {
            // Something far in front is left out as well, because the outline there belongs to
            // that nearer surface.
            if (ends(beside) || lead - beside.distance > deepest_step * width)
                return false;
            // At the default angle of 30 the least cosine is about 0.87, so normals 45 degrees
            // apart, with a cosine of 0.71, make a line.
            return (material_borders && beside.material != hit.material) ||
                   (interior_edges && dot(beside.shading_normal, hit.shading_normal) < least_cosine);
        };
        // Lines drawn from both sides search only half the width, so that the two halves add up to
        // one full line.
        return (outline && zev_any_beside(hit, width, count, lead, ends)) ||
               ((interior_edges || material_borders) && zev_any_beside(hit, width / 2, count, lead, changes));
    }

    zevColor shading(zevRay& hit) const
    {
        // lit_share() measures the light on the side of the normals, so they have to face the
        // viewer first.
        const zevScoped_flip facing(hit, !zev_meets_front(hit));
        const zevColor shadow = zevColor(1) - lit_share(hit, shadow_samples, environment_shadows);
        // A multiplier above 1 can push the shadow past full: a lit share of 0.25 at strength 2
        // gives 1 - 1.5, which is held at 0.
        return max(zevColor(1) - shadow * shadow_multiplier, zevColor(0));
    }
};

} // namespace

void install_toon(zevScene& scene)
{
    zev_install_shader<Toon>(scene, "zev_toon");
}
