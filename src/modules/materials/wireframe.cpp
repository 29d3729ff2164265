/*
 * Colours a hit by whether an edge of a triangle lies close to it. describe() asks is_on_wire(),
 * which probes around the hit for another object or triangle. A wire is purely diffuse, while a
 * face also lets through what base_transmission allows.
 */
#include "modules/brdf/contours.h"
#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"

namespace {

/// Draws the edges of the triangles.
class Wireframe final : public zevSurface_shader {
public:
    ZEV_PARAMETERS(Wireframe,
                   (zevColor, wire_color, "wire_color", zevColor(0), "Colour of the edges"),
                   (float, width, "width", 1, "Width of the edges, in pixels" ZEV_LENGTH_RANGE),
                   (zevColor, base_color, "base_color", zevColor(0.8f), "Colour of the faces" ZEV_COLOR_SLOT),
                   (zevColor, base_transmission, "base_transmission", zevColor(0), "Light that is seen through them"),
                   (zevColor, back_base_color, "backside_base_color", zevColor(0.8f), "Colour of the faces' backs"),
                   (zevColor, back_wire_color, "backside_wire_color", zevColor(0), "Colour of the edges' backs"))

private:
    // Only the faces count here, as the branch for wires adds no clear part.
    bool is_transparent() const override { return may_have_colour(base_transmission); }

    bool is_on_wire(zevRay& hit) const
    {
        // Shadow rays skip the probing, so for them a wire is treated like the face around it.
        if (!hit.object || hit.type == zevRAY_SHADOW)
            return false;
        // Half the width suffices, because the triangles on both sides of an edge each find the
        // other: a width of 2 probes one pixel away on either side.
        const double radius = zev_pixel_width(hit) * width / 2;
        return zev_any_beside(hit, radius, 6, 4 * radius, [&](const zevRay& beside) {
            // Either difference marks an edge, so borders between objects are drawn as well as
            // those between triangles.
            return beside.object != hit.object || beside.hit_triangle != hit.hit_triangle;
        });
    }

    void describe(zevSurface& surface) const override
    {
        if (is_on_wire(surface.ray))
            return surface.add_diffuse(surface.front ? wire_color : back_wire_color);
        surface.add_clear(base_transmission);
        surface.add_diffuse(surface.front ? base_color : back_base_color);
    }
};

} // namespace

void install_wireframe(zevScene& scene)
{
    zev_install_shader<Wireframe>(scene, "show_wireframe");
}
