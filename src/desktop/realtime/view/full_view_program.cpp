/*
 * Compiles a fixed vertex stage with a given fragment stage and draws the result over a whole
 * viewport as a four-vertex strip.
 */
#include "desktop/realtime/view/full_view_program.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace {

constexpr int cornerAttribute = 0;

constexpr const char* vertexSource = R"(#version 120
attribute vec2 corner;
varying vec2 st;
void main()
{
    st = corner;
    gl_Position = vec4(2.0 * corner - 1.0, 0.0, 1.0);
})";

} // namespace

bool LumFullViewProgram::build(const QByteArray& fragmentSource)
{
    if (!addShaderFromSourceCode(QOpenGLShader::Vertex, vertexSource) ||
        !addShaderFromSourceCode(QOpenGLShader::Fragment, "#version 120\nvarying vec2 st;\n" + fragmentSource))
        return false;
    // Attribute locations take effect at link time, so this has to come before link().
    bindAttributeLocation("corner", cornerAttribute);
    return link();
}

void LumFullViewProgram::run(QSize viewport)
{
    static constexpr GLfloat corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    QOpenGLFunctions& gl = *QOpenGLContext::currentContext()->functions();
    gl.glViewport(0, 0, viewport.width(), viewport.height());
    // With a buffer bound, the corner pointer would be read as an offset into that buffer.
    gl.glBindBuffer(GL_ARRAY_BUFFER, 0);
    enableAttributeArray(cornerAttribute);
    setAttributeArray(cornerAttribute, corners, 2);
    gl.glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    disableAttributeArray(cornerAttribute);
}
