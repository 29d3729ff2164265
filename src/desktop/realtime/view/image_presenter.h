#pragma once

#include "desktop/realtime/view/full_view_program.h"
#include "engine_api/records/frame.h"

#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLTexture>

/// Shows float frames through the graphics card: bloom, vignetting, brightness, gamma and the display's colours.
/// A frame is uploaded and blurred once, however often it is drawn.
///
/// All but `resize` and `setBlurRadius` need the OpenGL context that was current at `initialize`.
class LumGLImagePresenter : private QOpenGLFunctions {
public:
    static bool isSupported();
    bool initialize();

    /// False when the card cannot hold a frame of that size. Frames of any size are drawn stretched to the view.
    bool resize(int width, int height);

    /// In pixels. Without a positive radius there is no bloom.
    void setBlurRadius(float radius);

    /// `table` holds R, G and B for a cube with that many entries along an edge, red varying fastest.
    void uploadColorTable(const float* table, int edge);
    void dropColorTable() { colorTable_.destroy(); }

    /// Fills the widget's framebuffer with the first eye; without a frame, with the one drawn last.
    void draw(const zevRT_float_frame& frame, QSize viewport);

    /// One eye at the frame's own size.
    QImage grab(const zevRT_float_frame& frame, int eye);

    float gamma = 1;
    float brightness = 1;
    float bloomIntensity = 0;
    float vignettingIntensity = 0;
    bool colorManagement = false;

private:
    using Target = std::unique_ptr<QOpenGLFramebufferObject>;

    bool hasBloom() const { return bloomIntensity > 0 && blurRadius_ > 0; }
    void upload(const zevRT_float_frame& frame, int eye);
    void blur();
    void blurPass(GLuint texture, QOpenGLFramebufferObject& target, QVector2D step);
    void compose(QSize viewport);
    void bindTexture(int unit, GLuint texture);

    LumFullViewProgram blurProgram_;

    /// By whether there is bloom, and then by whether there is a colour table.
    LumFullViewProgram composePrograms_[2][2];

    QOpenGLTexture source_{QOpenGLTexture::Target2D};
    QOpenGLTexture colorTable_{QOpenGLTexture::Target3D};
    Target halfBlurred_, narrowBlur_, wideBlur_;

    /// What `source_` holds.
    zevRT_float_frame uploaded_;
    int uploadedEye_ = 0;

    int largestTexture_ = 0;
    float blurRadius_ = 0;
    float blurScale_ = 1;
    bool blurIsStale_ = true;
};
