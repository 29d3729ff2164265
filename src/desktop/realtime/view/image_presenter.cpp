/*
 * Shows a float frame through OpenGL with bloom, vignetting, brightness, gamma and an optional
 * colour table. draw() and grab() take the same path: upload the frame, blur it if the bloom needs
 * it, then compose into the window or an offscreen target. The blurred images are kept and made
 * again only after blurIsStale_ was set by a new frame or radius. A current context is needed
 * throughout, and initialize() must come before any drawing.
 */
#include "desktop/realtime/view/image_presenter.h"

#include <QImage>
#include <QOpenGLContext>

#include <cmath>

namespace {

// The bloom is a mix of two Gaussians, exp(-falloff * (distance / radius)^2).
constexpr float narrowFalloff = 256, wideFalloff = 16;
constexpr float narrowShare = 0.25f, wideShare = 0.75f;

// SourceUnit has to stay 0: the sampler `tex` is never set in either program, and samplers start
// out at unit 0.
enum TextureUnit { SourceUnit, NarrowUnit, WideUnit, ColorTableUnit };

// One direction of a separable blur, chosen by stride. The last tap is faded by the fraction of
// the radius, so that the blur grows smoothly: a width of 2.5 takes taps 1 and 2 in full and tap 3
// at half its weight.
constexpr const char* blurSource = R"(
uniform sampler2D tex;
uniform vec2 stride;
uniform float width, falloff, scale;
void main()
{
    vec3 sum = texture2D(tex, st).rgb;
    for (float x = 1.0; x <= ceil(width); x += 1.0) {
        float weight = exp(-falloff * x * x / (width * width)) * clamp(width - (x - 1.0), 0.0, 1.0);
        sum += weight * (texture2D(tex, st + x * stride).rgb + texture2D(tex, st - x * stride).rgb);
    }
    gl_FragColor = vec4(sum * scale, 1.0);
})";

// The vignette is nothing at the centre and steepest in the corners: there off is 0.85 on both
// axes, and the square root of 2 * 0.85^5 is about 0.94. The max() keeps pow() from a negative
// base. The table lookup goes from texel centre to texel centre: with an edge of 32, colour 0
// reads at 0.5 / 32 and colour 1 at 31.5 / 32.
constexpr const char* composeSource = R"(
uniform sampler2D tex, part1, part2;
uniform sampler3D clut;
uniform vec2 shares;
uniform float gamma, brightness, intensity, vig_width, vig_intensity, clut_edge;
void main()
{
    vec3 color = texture2D(tex, st).rgb;
#ifdef BLOOM
    color = mix(color, shares.x * texture2D(part1, st).rgb + shares.y * texture2D(part2, st).rgb, intensity);
#endif
    vec2 off = abs(st - 0.5) * vig_width;
    vec2 square = off * off;
    color *= 1.0 - sqrt(dot(square * square, off)) * vig_intensity;
    color = pow(max(brightness * color, 0.0), vec3(gamma));
#ifdef COLOR_TABLE
    color = texture3D(clut, (color * (clut_edge - 1.0) + 0.5) / clut_edge).rgb;
#endif
    gl_FragColor = vec4(color, 1.0);
})";

/// The volume under a Gaussian that is cut off to a square.
double kernelVolume(float radius, float falloff)
{
    // The weights are products of a horizontal and a vertical one, so their sum over the square is
    // the square of one line's sum. The 1 is the centre tap; the others count twice, once for each
    // side.
    double line = 1;
    for (int x = 1; x <= std::ceil(radius); ++x)
        line += 2 * std::exp(-falloff * x * x / (radius * radius));
    return line * line;
}

void allocate(QOpenGLTexture& texture, int width, int height, int depth, QOpenGLTexture::Filter filter)
{
    // Size and format cannot change once a texture has storage, so the old one is dropped first.
    texture.destroy();
    texture.setFormat(QOpenGLTexture::RGBA32F);
    texture.setSize(width, height, depth);
    texture.setMinMagFilters(filter, filter);
    texture.setWrapMode(QOpenGLTexture::ClampToEdge);
    texture.allocateStorage(QOpenGLTexture::RGBA, QOpenGLTexture::Float32);
}

} // namespace

bool LumGLImagePresenter::isSupported()
{
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    return context &&
           (context->hasExtension("GL_ARB_texture_float") || context->hasExtension("GL_ATI_texture_float")) &&
           QOpenGLFramebufferObject::hasOpenGLFramebufferObjects() && QOpenGLShaderProgram::hasOpenGLShaderPrograms();
}

bool LumGLImagePresenter::initialize()
{
    // Has to come before the first gl call of this class.
    initializeOpenGLFunctions();
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture_);

    bool built = blurProgram_.build(blurSource);
    for (const bool bloom : {false, true}) {
        for (const bool table : {false, true}) {
            const QByteArray options =
                QByteArray(bloom ? "#define BLOOM\n" : "") + (table ? "#define COLOR_TABLE\n" : "");
            // After a failure the remaining variants are skipped. compose() picks a variant by the
            // same two indices.
            built = built && composePrograms_[bloom][table].build(options + composeSource);
        }
    }
    return built;
}

bool LumGLImagePresenter::resize(int width, int height)
{
    return std::max(width, height) <= largestTexture_;
}

// The scale makes the weighted sum of both blurs keep the brightness of an even area, exactly so
// for a whole-number radius. A radius of 0 or less is stored but needs no scale, and leaving early
// avoids dividing by it.
void LumGLImagePresenter::setBlurRadius(float radius)
{
    if (std::exchange(blurRadius_, radius) == radius || !(radius > 0))
        return;

    // Each of a blur's two passes applies the scale.
    blurScale_ = 1 / std::sqrt(narrowShare * kernelVolume(radius, narrowFalloff) +
                               wideShare * kernelVolume(radius, wideFalloff));
    blurIsStale_ = true;
}

void LumGLImagePresenter::uploadColorTable(const float* table, int edge)
{
    allocate(colorTable_, edge, edge, edge, QOpenGLTexture::Linear);
    colorTable_.setData(QOpenGLTexture::RGB, QOpenGLTexture::Float32, table);
}

void LumGLImagePresenter::draw(const zevRT_float_frame& frame, QSize viewport)
{
    // An empty frame draws the last uploaded one again, with the settings as they are now.
    if (frame)
        upload(frame, 0);
    if (!uploaded_)
        return;
    blur();
    // blur() leaves one of its own targets bound, so the window's framebuffer is bound after it.
    QOpenGLFramebufferObject::bindDefault();
    compose(viewport);
}

QImage LumGLImagePresenter::grab(const zevRT_float_frame& frame, int eye)
{
    upload(frame, eye);
    // Must precede target.bind(), because the blur passes bind other framebuffers.
    blur();
    QOpenGLFramebufferObject target(frame.width, frame.height);
    target.bind();
    compose(target.size());
    target.release();
    return target.toImage().convertToFormat(QImage::Format_RGB888);
}

void LumGLImagePresenter::upload(const zevRT_float_frame& frame, int eye)
{
    // A frame is known by its pixel pointer and eye alone, so new content must come at another
    // address to be uploaded.
    if (frame.pixels == uploaded_.pixels && eye == uploadedEye_)
        return;
    if (frame.width != uploaded_.width || frame.height != uploaded_.height)
        allocate(source_, frame.width, frame.height, 1, QOpenGLTexture::Nearest);
    source_.setData(frame.channels == 3 ? QOpenGLTexture::RGB : QOpenGLTexture::RGBA, QOpenGLTexture::Float32,
                    frame.pixel(0, 0, eye));
    uploaded_ = frame;
    uploadedEye_ = eye;
    blurIsStale_ = true;
}

void LumGLImagePresenter::blur()
{
    // The flag is cleared only when there is bloom. While bloom is off it stays set, so that
    // switching it on later blurs the current frame.
    if (!hasBloom() || !std::exchange(blurIsStale_, false))
        return;

    const QSize size(uploaded_.width, uploaded_.height);
    for (Target* target : {&halfBlurred_, &narrowBlur_, &wideBlur_}) {
        if (!*target || (*target)->size() != size)
            *target = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::NoAttachment,
                                                                 GL_TEXTURE_2D, GL_RGBA32F);
    }

    // With blending on, a pass would mix with what its target already holds.
    glDisable(GL_BLEND);
    blurProgram_.bind();
    blurProgram_.setUniformValue("width", blurRadius_);
    blurProgram_.setUniformValue("scale", blurScale_);
    for (const auto& [falloff, target] :
         {std::pair(narrowFalloff, narrowBlur_.get()), {wideFalloff, wideBlur_.get()}}) {
        blurProgram_.setUniformValue("falloff", falloff);
        // Both blurs share halfBlurred_, which works because each vertical pass has read it before
        // the next horizontal pass overwrites it. One step is one texel, 1 / 800 at a width of
        // 800.
        blurPass(source_.textureId(), *halfBlurred_, {1.f / size.width(), 0});
        blurPass(halfBlurred_->texture(), *target, {0, 1.f / size.height()});
    }
    blurProgram_.release();
}

void LumGLImagePresenter::blurPass(GLuint texture, QOpenGLFramebufferObject& target, QVector2D step)
{
    target.bind();
    bindTexture(SourceUnit, texture);
    blurProgram_.setUniformValue("stride", step);
    blurProgram_.run(target.size());
}

void LumGLImagePresenter::compose(QSize viewport)
{
    constexpr float vignettingWidth = 1.7f;
    const bool useTable = colorManagement && colorTable_.isCreated();
    LumFullViewProgram& program = composePrograms_[hasBloom()][useTable];
    program.bind();

    if (hasBloom()) {
        bindTexture(NarrowUnit, narrowBlur_->texture());
        bindTexture(WideUnit, wideBlur_->texture());
        program.setUniformValue("part1", int(NarrowUnit));
        program.setUniformValue("part2", int(WideUnit));
        program.setUniformValue("shares", narrowShare, wideShare);
        program.setUniformValue("intensity", bloomIntensity);
    }
    if (useTable) {
        colorTable_.bind(ColorTableUnit);
        program.setUniformValue("clut", int(ColorTableUnit));
        program.setUniformValue("clut_edge", float(colorTable_.width()));
    }
    // Bound last, which leaves SourceUnit as the active texture unit.
    bindTexture(SourceUnit, source_.textureId());
    // The shader takes the exponent: a gamma of 2 is passed as 0.5.
    program.setUniformValue("gamma", 1 / gamma);
    program.setUniformValue("brightness", brightness);
    program.setUniformValue("vig_width", vignettingWidth);
    program.setUniformValue("vig_intensity", std::max(vignettingIntensity, 0.f));

    glDisable(GL_BLEND);
    program.run(viewport);
    program.release();
}

void LumGLImagePresenter::bindTexture(int unit, GLuint texture)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}
