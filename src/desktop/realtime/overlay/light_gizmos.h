#pragma once

#include "core/scene/math/vector.h"

#include <array>
#include <optional>

class LumViewProjection;
class QColor;
class QPainter;
class zevObject;
struct zevRay;

/// The mark of a light in the view: a dot for a point light, and for an IES light a dot in a wireframe of its
/// intensity in each direction besides; other objects get no mark. Once read, it is drawn without the renderer.
struct LumLightMark {
    static constexpr int rings = 10, meridians = 19;
    /// Directions in the world, each as long as the light is intense that way; the longest has length 1.
    using Diagram = std::array<std::array<zevVector, meridians>, rings>;

    /// Nothing for an object that is no point or IES light. The renderer must be locked. `ray` is for asking the
    /// light, and is left as it was.
    static std::optional<LumLightMark> of(zevObject& object, zevRay& ray);

    void draw(QPainter& painter, const LumViewProjection& projection, const QColor& color) const;

    zevVector centre;
    /// None for a point light, and for an IES light that is dark in every direction.
    std::optional<Diagram> diagram;
};
