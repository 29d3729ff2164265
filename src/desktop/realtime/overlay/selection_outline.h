#pragma once

#include "desktop/realtime/overlay/part_surface.h"
#include "desktop/realtime/view/full_view_program.h"

#include <QColor>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_2_1>

class LumViewProjection;

/// Draws a line along the silhouette of parts, into the framebuffer of the OpenGL widget whose context is current.
class LumSelectionOutline : private QOpenGLFunctions_2_1 {
public:
    enum class Method {
        /// Finds the edges in a picture of the parts. The picture is kept until they or the camera move.
        Mask,

        /// Draws their wireframe wherever they themselves are not.
        Stencil,
    };

    static QColor color() { return QColor::fromRgbF(1, 0.5f, 0, 0.8f); }

    /// Where the card cannot do the mask method, the other one takes its place.
    void draw(std::span<const LumPartSurface> parts, const LumViewProjection& projection, Method method);

    /// For when the parts may be others than those drawn last.
    void invalidate() { masked_.clear(); }

private:
    /// What tells that a part still covers the same pixels.
    struct Placement {
        const void* vertices;
        int triangles;
        QMatrix4x4 toClip;

        bool operator==(const Placement&) const = default;
    };

    void updateMask(std::span<const LumPartSurface> parts, const LumViewProjection& projection);
    void drawMaskEdges(QSize viewport);
    void drawWithStencil(std::span<const LumPartSurface> parts, const LumViewProjection& projection);
    void drawParts(std::span<const LumPartSurface> parts, const LumViewProjection& projection, const QColor& color);

    std::optional<bool> edgeProgramBuilt_;
    LumFullViewProgram edgeProgram_;
    std::unique_ptr<QOpenGLFramebufferObject> mask_;
    std::vector<Placement> masked_;
};
