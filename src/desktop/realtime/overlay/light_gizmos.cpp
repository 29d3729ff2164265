/*
 * Reads from the renderer what is needed to mark a point or IES light, and draws the mark later
 * from that copy. For an IES light the shader is asked for its intensity in a grid of directions,
 * and the answers become a wireframe of unit scale that drawing enlarges to a fixed size in
 * pixels.
 */
#include "desktop/realtime/overlay/light_gizmos.h"

#include "core/raytrace/ray.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/shading/material.h"
#include "core/scene/shading/shader.h"
#include "desktop/realtime/overlay/view_projection.h"

#include <QPainter>

#include <numbers>

namespace {

constexpr int rings = LumLightMark::rings, meridians = LumLightMark::meridians;
constexpr double diagramRadius = 80, dotSize = 4; // pixels
using Diagram = LumLightMark::Diagram;

// Rings run from straight down to straight up in steps of 20 degrees (180 / 9), meridians around
// the vertical in steps of 360 / 19. The directions are the light's own; the placement turns them
// into the world's.
std::optional<Diagram> sampleIntensity(const zevMatrix& placement, zevShader& light, zevRay& ray)
{
    using std::numbers::pi;
    const zevVector formerDirection = ray.direction;

    Diagram diagram;
    float peak = 0;
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < meridians; ++j) {
            const double elevation = i * pi / (rings - 1) - pi / 2, azimuth = j * 2 * pi / meridians;
            const zevVector way{std::cos(azimuth) * std::cos(elevation), std::sin(elevation),
                                std::sin(azimuth) * std::cos(elevation)};
            ray.direction = way;
            // Starts at zero, so a direction for which the shader writes nothing counts as dark.
            float intensity = 0;
            zev_call_info_shader(&ray, &light, zevINFO_LIGHT_PROFILE, &intensity);
            diagram[i][j] = placement.transform_dir(way) * double(intensity);
            peak = std::max(peak, intensity);
        }
    }
    ray.direction = formerDirection;

    // A light dark all round has no shape to draw, and the division below would be by zero.
    if (peak == 0)
        return {};
    for (auto& ring : diagram) {
        // Dividing by the largest scale as well keeps a scaled light's diagram within length 1.
        for (zevVector& point : ring)
            point = point / (peak * placement.largest_scale_factor());
    }
    return diagram;
}

QList<QLineF> wireframe(const Diagram& diagram, const zevVector& centre, const LumViewProjection& projection)
{
    // Measured at the light's centre, so the diagram keeps its size on the screen however far away
    // the light is.
    const double radius = diagramRadius * projection.pixelSize(centre);
    QList<QLineF> lines;
    const auto join = [&](const zevVector& a, const zevVector& b) {
        if (const std::optional<QLineF> line = projection.line(centre + a * radius, centre + b * radius))
            lines.append(*line);
    };
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < meridians; ++j) {
            // The remainder joins the last meridian to the first. The rings stay open, since they
            // end at the poles.
            join(diagram[i][j], diagram[i][(j + 1) % meridians]);
            if (i > 0)
                join(diagram[i][j], diagram[i - 1][j]);
        }
    }
    return lines;
}

} // namespace

std::optional<LumLightMark> LumLightMark::of(zevObject& object, zevRay& ray)
{
    const std::span<zevMaterial*> materials = object.materials_get();
    // Only an object with exactly one material, and a surface shader in it, can be a light here;
    // otherwise the type stays empty and matches neither name.
    zevShader* surface = materials.size() == 1 && materials[0] ? materials[0]->surface : nullptr;
    const std::string_view type = surface ? zev_shader_definition(surface)->name : "";
    const bool ies = type == "zev_ies_light";
    if (!ies && type != "zev_point_light")
        return {};
    return LumLightMark{.centre = object.get_bounding_box().center(),
                        .diagram = ies ? sampleIntensity(object.world_matrix(), *surface, ray) : std::nullopt};
}

void LumLightMark::draw(QPainter& painter, const LumViewProjection& projection, const QColor& color) const
{
    painter.setPen(QPen(color, dotSize));
    if (const std::optional<QPointF> dot = projection.point(centre))
        painter.drawPoint(*dot);
    if (diagram) {
        painter.setPen(QPen(color, 1));
        painter.drawLines(wireframe(*diagram, centre, projection));
    }
}
