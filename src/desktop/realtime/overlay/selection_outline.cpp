/*
 * Outlines the selected parts in one of two ways. The mask way renders them white into an
 * offscreen picture and runs an edge filter over it; the stencil way marks their pixels and then
 * draws thick wireframe lines outside the marks. `draw` chooses the way and brackets it with saved
 * OpenGL state. Both ways share `drawParts`, which uses the fixed pipeline and relies on the
 * blending that `draw` has set up.
 */
#include "desktop/realtime/overlay/selection_outline.h"

#include "desktop/realtime/overlay/view_projection.h"

#include <QOpenGLContext>

namespace {

/// Marks the pixels that differ from one of those up to two steps away along the axes.
constexpr const char* edgeSource = R"(
uniform sampler2D img;
uniform vec2 texel;
uniform vec4 color;
void main()
{
    float covered = texture2D(img, st).r;
    for (float i = 1.0; i <= 2.0; i += 1.0) {
        vec2 across = vec2(i * texel.x, 0.0), along = vec2(0.0, i * texel.y);
        covered += texture2D(img, st + across).r + texture2D(img, st - across).r;
        covered += texture2D(img, st + along).r + texture2D(img, st - along).r;
    }
    gl_FragColor = covered > 0.5 && covered < 8.5 ? color : vec4(0.0);
})";

} // namespace

void LumSelectionOutline::draw(std::span<const LumPartSurface> parts, const LumViewProjection& projection,
                               Method method)
{
    if (parts.empty() || !QOpenGLContext::currentContext() || !initializeOpenGLFunctions())
        return;
    // Built once, at first use. A failed build is remembered too, so that later paints go straight
    // to the stencil.
    if (method == Method::Mask && !edgeProgramBuilt_.has_value())
        edgeProgramBuilt_ = edgeProgram_.build(edgeSource);

    // Read before the mask pass sets a viewport of its own.
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (method == Method::Mask && *edgeProgramBuilt_) {
        updateMask(parts, projection);
        drawMaskEdges({viewport[2], viewport[3]});
    } else {
        drawWithStencil(parts, projection);
    }
    glPopAttrib();
}

void LumSelectionOutline::updateMask(std::span<const LumPartSurface> parts, const LumViewProjection& projection)
{
    std::vector<Placement> placements;
    for (const auto& [mesh, objectToWorld] : parts)
        placements.push_back({mesh.vertices.data(), mesh.number_of_triangles(), projection.clipMatrix(objectToWorld)});

    // `draw` never passes empty parts, so a cleared `masked_` matches no placements and forces a
    // new picture.
    if (!mask_ || mask_->size() != projection.size())
        mask_ = std::make_unique<QOpenGLFramebufferObject>(projection.size());
    else if (placements == masked_)
        return;
    masked_ = std::move(placements);
    if (!mask_->bind())
        return;

    glViewport(0, 0, mask_->width(), mask_->height());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    drawParts(parts, projection, Qt::white);
    mask_->release();
}

void LumSelectionOutline::drawMaskEdges(QSize viewport)
{
    if (!mask_->isValid())
        return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, mask_->texture());
    edgeProgram_.bind();
    // The shader sums nine samples: 0 is wholly outside, 9 wholly inside, and a sum between, such
    // as 4, gets the colour.
    edgeProgram_.setUniformValue("texel", 1.f / mask_->width(), 1.f / mask_->height());
    edgeProgram_.setUniformValue("color", color());
    edgeProgram_.run(viewport);
    edgeProgram_.release();
}

void LumSelectionOutline::drawWithStencil(std::span<const LumPartSurface> parts, const LumViewProjection& projection)
{
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    // With alpha 0 the blending leaves the colours in the framebuffer as they are; the pass is
    // there for the stencil.
    drawParts(parts, projection, Qt::transparent);

    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // Lines between triangles fall on marked pixels and are dropped; what shows is the outer half
    // of those along the silhouette.
    glLineWidth(2);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    drawParts(parts, projection, color());

    // QPainter counts on a clear stencil.
    glClear(GL_STENCIL_BUFFER_BIT);
}

void LumSelectionOutline::drawParts(std::span<const LumPartSurface> parts, const LumViewProjection& projection,
                                    const QColor& color)
{
    glUseProgram(0);
    glColor4f(color.redF(), color.greenF(), color.blueF(), color.alphaF());
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    // With no buffers bound, the pointers below are read as addresses in memory rather than as
    // offsets into a buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glEnableClientState(GL_VERTEX_ARRAY);
    for (const auto& [mesh, objectToWorld] : parts) {
        glLoadMatrixf(projection.clipMatrix(objectToWorld).constData());
        glVertexPointer(3, GL_FLOAT, sizeof(zevVectorf), mesh.vertices.data());
        glDrawElements(GL_TRIANGLES, 3 * mesh.number_of_triangles(), GL_UNSIGNED_INT, mesh.triangles.data());
    }
    // Client state is not covered by the `glPushAttrib` in `draw`, so it is undone by hand.
    glDisableClientState(GL_VERTEX_ARRAY);
}
