#pragma once

#include <QOpenGLShaderProgram>

/// A fragment program that is run over a whole viewport. It gets the position there, from 0 to 1, as `varying vec2 st`.
class LumFullViewProgram : public QOpenGLShaderProgram {
public:
    /// From GLSL 1.20 without the version line.
    bool build(const QByteArray& fragmentSource);

    /// The program must be bound.
    void run(QSize viewport);
};
