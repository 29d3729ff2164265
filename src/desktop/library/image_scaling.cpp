/*
 * Resamples, centres and tone-maps pixel buffers, and builds preview pixmaps from files. The
 * scaling functions share one template that filters along rows into a scratch buffer and then
 * along columns; they differ only in how a pixel is read and written. High-range previews are
 * turned into float RGB, sent through the shared gamma table and flipped upright. That table keeps
 * the settings of its last user, so set has to come before map.
 */
#include "desktop/library/image_scaling.h"

#include "core/scene/image/image.h"
#include "core/scene/image/image_db.h"
#include "core/scene/platform/messages.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "engine_api/api.h"
#include "libs/utility/desktop_services.h"

#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

/// The quadratic B-spline.
float kernel(float d)
{
    // The two pieces meet at 0.5, where both give 0.5, and the second falls to zero at 1.5. The
    // argument must not be negative, which the caller ensures with abs.
    if (d < 0.5f)
        return 0.75f - d * d;
    if (d < 1.5f)
        return 0.5f * (d - 1.5f) * (d - 1.5f);
    return 0;
}

/// The source positions and weights that make one target position along an axis.
struct Window {
    // Index of the first source position; weights[n] belongs to position first + n.
    int first = 0;
    std::vector<float> weights;
};

// Works out the weights once per axis, since they are the same for each row or column. Shrinking 4
// to 2 gives ratio 0.5 and r 3; target 0 has x = 1 and covers sources 0 to 3 with weights 0.25,
// 0.375, 0.25 and 0.0625. They sum to 0.9375 because the part of the kernel left of source 0 is
// cut off. The source size must be above zero, as the ratio divides by it.
std::vector<Window> windows(int sourceSize, int targetSize)
{
    const float ratio = float(targetSize) / float(sourceSize);
    // When shrinking, s stretches the kernel over more source pixels and scales its weights down
    // to match; when enlarging it stays 1, so the kernel keeps its own width.
    const float s = std::min(1.0f, ratio);
    // The kernel reaches 1.5 / s source pixels. The radius is rounded up, and positions beyond the
    // reach simply get weight zero.
    const int r = ratio >= 1 ? 2 : int(std::ceil(1.5f / ratio));
    std::vector<Window> result(static_cast<size_t>(targetSize));
    for (int j = 0; j < targetSize; ++j) {
        const float x = (float(j) + 0.5f) / ratio;
        Window& window = result[size_t(j)];
        // Clamping both ends to the image keeps the later lookups inside the source buffer.
        window.first = std::max(0, int(std::ceil(x - float(r))));
        const int last = std::min(int(std::floor(x + float(r))), sourceSize - 1);
        for (int k = window.first; k <= last; ++k)
            window.weights.push_back(kernel(std::abs(x - float(k)) * s) * s);
    }
    return result;
}

/// `read(pixel, channel)` gives a source value, `write(pixel, channel, value)` stores a target value.
template <int Channels, class Read, class Write>
void resample(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight, Read read, Write write)
{
    zev_note("Scaling image <%d,%d> to <%d,%d>\n", sourceWidth, sourceHeight, targetWidth, targetHeight);
    // Holds the image at target width but still source height. It starts at zero, which the += in
    // the first pass relies on.
    std::vector<float> scratch(size_t(targetWidth) * size_t(sourceHeight) * Channels);

    const std::vector<Window> columns = windows(sourceWidth, targetWidth);
    for (int y = 0; y < sourceHeight; ++y)
        for (int j = 0; j < targetWidth; ++j) {
            const Window& window = columns[size_t(j)];
            float* out = &scratch[(size_t(y) * size_t(targetWidth) + size_t(j)) * Channels];
            for (size_t n = 0; n < window.weights.size(); ++n) {
                const size_t pixel = size_t(y) * size_t(sourceWidth) + size_t(window.first) + n;
                for (int c = 0; c < Channels; ++c)
                    out[c] += window.weights[n] * read(pixel, c);
            }
        }

    // The second pass reads only the scratch buffer, so the source is no longer needed once
    // writing starts.
    const std::vector<Window> rows = windows(sourceHeight, targetHeight);
    for (int i = 0; i < targetHeight; ++i) {
        const Window& window = rows[size_t(i)];
        for (int j = 0; j < targetWidth; ++j) {
            // Values are summed as floats and handed to write once, so byte targets are rounded a
            // single time.
            std::array<float, Channels> sum = {};
            for (size_t n = 0; n < window.weights.size(); ++n) {
                const float* in = &scratch[((size_t(window.first) + n) * size_t(targetWidth) + size_t(j)) * Channels];
                for (int c = 0; c < Channels; ++c)
                    sum[size_t(c)] += window.weights[n] * in[c];
            }
            for (int c = 0; c < Channels; ++c)
                write(size_t(i) * size_t(targetWidth) + size_t(j), c, sum[size_t(c)]);
        }
    }
}

/// Truncated toward zero and clamped, so that weights summing to a little more than 1 cannot wrap.
unsigned char toByte(float value)
{
    return static_cast<unsigned char>(std::clamp(int(value), 0, 255));
}

// Lookup tables that decode an RGBE channel as (m + 0.5) * 2^(e - 136). Mantissa 128 with exponent
// 129 gives 128.5 / 128, about 1.004.
struct RgbeTables {
    float mantissa[256];
    float exponent[256];

    RgbeTables()
    {
        for (int i = 0; i < 256; ++i) {
            mantissa[i] = float(i) + 0.5f;
            // Exponent byte 0 means black in RGBE; a zero factor also cancels the half added to
            // the mantissa.
            exponent[i] = i == 0 ? 0.0f : std::ldexp(1.0f, i - 136);
        }
    }
};

const RgbeTables& rgbeTables()
{
    // Built on first use; C++ guarantees that concurrent first calls initialise it once.
    static const RgbeTables tables;
    return tables;
}

template <int SourceChannels>
bool centre(const unsigned char* source, unsigned char* target, int sourceWidth, int sourceHeight, int targetWidth,
            int targetHeight)
{
    if (targetWidth < sourceWidth || targetHeight < sourceHeight)
        return false;
    // Division rounds down, so an odd remainder goes to the far side: 5 pixels in 8 leave 1 before
    // and 2 after.
    const int top = (targetHeight - sourceHeight) / 2;
    const int left = (targetWidth - sourceWidth) / 2;
    // Clears the whole target first, which gives the border alpha 0. Source and target must
    // therefore not overlap.
    std::fill_n(target, size_t(targetWidth) * size_t(targetHeight) * 4, 0);
    for (int y = 0; y < sourceHeight; ++y)
        for (int x = 0; x < sourceWidth; ++x) {
            const unsigned char* in = source + (size_t(y) * size_t(sourceWidth) + size_t(x)) * SourceChannels;
            unsigned char* out = target + ((size_t(y + top)) * size_t(targetWidth) + size_t(x + left)) * 4;
            // Red and blue change places: B, G, R, A is the byte order of QImage's ARGB32 on
            // little-endian machines. A source without alpha becomes opaque.
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = SourceChannels == 4 ? in[3] : 255;
        }
    return true;
}

} // namespace

// The data is read as floats without a check, so the caller must have tested the element type.
// With one or two channels the first fills all three outputs.
std::vector<float> floatRgbOf(const zevImage& image)
{
    const size_t pixels = size_t(image.width()) * size_t(image.height());
    const int channels = image.channels();
    const float* in = static_cast<const float*>(image.data());
    std::vector<float> rgb(pixels * 3);
    for (size_t p = 0; p < pixels; ++p)
        for (int c = 0; c < 3; ++c)
            rgb[p * 3 + size_t(c)] = in[p * size_t(channels) + size_t(channels >= 3 ? c : 0)];
    return rgb;
}

void LumGammaTable::set(float exposure, float gamma)
{
    // Skipping equal settings saves 512 pow calls for each thumbnail drawn with unchanged values.
    if (std::abs(double(exposure) - double(exposure_)) < 1e-6 && std::abs(double(gamma) - double(gamma_)) < 1e-6)
        return;
    rebuild(exposure, gamma);
}

void LumGammaTable::rebuild(float exposure, float gamma)
{
    // Written so that a NaN exposure also fails the comparison and becomes 1e-5.
    exposure_ = exposure >= 1e-5f ? exposure : 1e-5f;
    gamma_ = gamma;
    // Exposure is folded into the index scale, so the table itself depends on gamma alone.
    scale_ = exposure_ * float(entries - 1);
    const float step = 1.0f / float(entries - 1);
    for (int i = 0; i < entries; ++i)
        table_[i] = 255.0f * std::pow(float(i) * step, 1.0f / gamma_);
}

// With exposure and gamma 1, an input of 0.5 gives x = 255.5, halfway between entries 255 and 256
// (about 127.25 and 127.75), so 127.5 is truncated to 127.
void LumGammaTable::map(const float rgb[3], unsigned char out[3]) const
{
    for (int c = 0; c < 3; ++c) {
        const float x = rgb[c] * scale_;
        // The negated test also catches NaN, which would otherwise reach the conversion to int.
        if (!(x > 0)) {
            // The next branch takes everything from 511 up, so i + 1 below never passes the last
            // entry.
            out[c] = 0;
        } else if (x >= float(entries - 1)) {
            out[c] = 255;
        } else {
            const int i = int(x);
            const float f = x - float(i);
            out[c] = static_cast<unsigned char>((1 - f) * table_[i] + f * table_[i + 1]);
        }
    }
}

LumGammaTable& lumGammaTable()
{
    static LumGammaTable table;
    return table;
}

void scaleImageRgba8ToFloat(const unsigned char* source, float* target, int sourceWidth, int sourceHeight,
                            int targetWidth, int targetHeight)
{
    const RgbeTables& tables = rgbeTables();
    // Each pixel is decoded to linear floats before it is weighted. Mantissas of pixels with
    // different exponents have different scales and could not be averaged directly.
    resample<3>(
        sourceWidth, sourceHeight, targetWidth, targetHeight,
        [&](size_t pixel, int c) {
            const unsigned char* rgbe = source + pixel * 4;
            return tables.mantissa[rgbe[c]] * tables.exponent[rgbe[3]];
        },
        [&](size_t pixel, int c, float value) { target[pixel * 3 + size_t(c)] = value; });
}

void scaleImageFloat(const float* source, float* target, int sourceWidth, int sourceHeight, int targetWidth,
                     int targetHeight)
{
    resample<3>(
        sourceWidth, sourceHeight, targetWidth, targetHeight,
        [&](size_t pixel, int c) { return source[pixel * 3 + size_t(c)]; },
        [&](size_t pixel, int c, float value) { target[pixel * 3 + size_t(c)] = value; });
}

void scaleImageRgb8(const unsigned char* source, unsigned char* target, int sourceWidth, int sourceHeight,
                    int targetWidth, int targetHeight)
{
    resample<3>(
        sourceWidth, sourceHeight, targetWidth, targetHeight,
        [&](size_t pixel, int c) { return float(source[pixel * 3 + size_t(c)]); },
        [&](size_t pixel, int c, float value) { target[pixel * 3 + size_t(c)] = toByte(value); });
}

void scaleImageRgba8(const unsigned char* source, unsigned char* target, int sourceWidth, int sourceHeight,
                     int targetWidth, int targetHeight)
{
    resample<4>(
        sourceWidth, sourceHeight, targetWidth, targetHeight,
        [&](size_t pixel, int c) { return float(source[pixel * 4 + size_t(c)]); },
        [&](size_t pixel, int c, float value) { target[pixel * 4 + size_t(c)] = toByte(value); });
}

bool centerImageRgb8(const unsigned char* source, unsigned char* target, int sourceWidth, int sourceHeight,
                     int targetWidth, int targetHeight)
{
    return centre<3>(source, target, sourceWidth, sourceHeight, targetWidth, targetHeight);
}

bool centerImageRgba8(const unsigned char* source, unsigned char* target, int sourceWidth, int sourceHeight,
                      int targetWidth, int targetHeight)
{
    return centre<4>(source, target, sourceWidth, sourceHeight, targetWidth, targetHeight);
}

QPixmap floatRgbToPixmap(const float* pixels, int width, int height)
{
    LumGammaTable& table = lumGammaTable();
    // Leaves the shared table at exposure 1 and gamma 1 for whoever maps next.
    table.set(1, 1);
    std::vector<unsigned char> bytes(size_t(width) * size_t(height) * 3);
    for (size_t p = 0; p < bytes.size() / 3; ++p)
        table.map(pixels + p * 3, &bytes[p * 3]);
    // QImage only refers to the vector's memory here; the mirrored copy and the pixmap made from
    // it outlive the vector.
    const QImage image(bytes.data(), width, height, qsizetype(width) * 3, QImage::Format_RGB888);
    return QPixmap::fromImage(image.mirrored());
}

QPixmap loadPreviewPixmap(const QString& file, LumContext* context)
{
    static const QStringList pictures = {".png", ".jpg", ".jpeg", ".bmp", ".tif", ".tiff"};
    static const QStringList scenes = {".mtl", ".zsn"};
    static const QStringList highRange = {".hdr", ".vhq", ".exr"};

    const QFileInfo info(file);
    if (!info.exists() || !info.isReadable())
        return {};
    // Endings are compared in lower case, so "A.PNG" counts as a picture, while the file is opened
    // under its original spelling.
    const QString lower = file.toLower();
    const auto endsWithAny = [&](const QStringList& endings) {
        return std::ranges::any_of(endings, [&](const QString& ending) { return lower.endsWith(ending); });
    };
    if (endsWithAny(pictures))
        return QPixmap::fromImage(QImage(file));
    if (endsWithAny(scenes))
        return sceneFileThumbnail(file);
    // High-range files are loaded through the render API and need a live scene; other endings stop
    // here too.
    if (!endsWithAny(highRange) || !context || !context->renderContext->api || !context->renderContext->api->scene())
        return {};

    zevScene& scene = *context->renderContext->api->scene();
    const zevImage* image = zev_image_load(scene, qUtf8Printable(file), true);
    if (!image)
        return {};
    // Stays null for element types other than Float and Rgbe, yet the image is still freed below.
    QPixmap preview;
    if (image->element_type() == zevImage::Float) {
        const std::vector<float> rgb = floatRgbOf(*image);
        preview = floatRgbToPixmap(rgb.data(), image->width(), image->height());
    } else if (image->element_type() == zevImage::Rgbe) {
        // Source and target sizes are equal, so this call changes the pixel format and keeps the
        // dimensions.
        std::vector<float> rgb(size_t(image->width()) * size_t(image->height()) * 3);
        scaleImageRgba8ToFloat(static_cast<const unsigned char*>(image->data()), rgb.data(), image->width(),
                               image->height(), image->width(), image->height());
        preview = floatRgbToPixmap(rgb.data(), image->width(), image->height());
    }
    // Comes after both conversions, because they read the image's own data; the preview no longer
    // depends on it.
    zev_image_free(scene, image, false);
    return preview;
}
