#pragma once

#include <QPixmap>

#include <vector>

class LumContext;
class zevImage;

/// Turns linear float values into bytes with an exposure and a gamma, through 512 entries and linear interpolation.
/// Rebuilding it must not overlap with mapping through it.
class LumGammaTable {
public:
    static constexpr int entries = 512;

    LumGammaTable() { rebuild(1, 1.5f); }

    /// Rebuilds unless both values are within 1e-6 of the stored ones. An exposure below 1e-5 becomes 1e-5.
    void set(float exposure, float gamma);
    void map(const float rgb[3], unsigned char out[3]) const;

    float exposure() const { return exposure_; }
    float gamma() const { return gamma_; }
    float scale() const { return scale_; }

private:
    void rebuild(float exposure, float gamma);

    float exposure_ = 1;
    float gamma_ = 1;
    float table_[entries] = {};
    float scale_ = 0;
};

/// The one table of the process, shared by the library's thumbnails and the previews. Its users set what they need
/// before they map. For the GUI thread and the library's update thread, which never map at the same time.
LumGammaTable& lumGammaTable();

// Resampling with a separable quadratic B-spline whose weights are not renormalised. Buffers are packed rows; the
// caller owns both and sizes the target.

/// RGBE (three mantissas and a shared exponent) to float RGB.
void scaleImageRgba8ToFloat(const unsigned char* source, float* target, int sourceWidth, int sourceHeight,
                            int targetWidth, int targetHeight);
void scaleImageFloat(const float* source, float* target, int sourceWidth, int sourceHeight, int targetWidth,
                     int targetHeight);
void scaleImageRgb8(const unsigned char* source, unsigned char* target, int sourceWidth, int sourceHeight,
                    int targetWidth, int targetHeight);
void scaleImageRgba8(const unsigned char* source, unsigned char* target, int sourceWidth, int sourceHeight,
                     int targetWidth, int targetHeight);

/// Place an 8-bit image in the middle of a larger one of four bytes a pixel (B, G, R, A); the border is zero. False,
/// with nothing written, when the target is smaller in either direction.
bool centerImageRgb8(const unsigned char* source, unsigned char* target, int sourceWidth, int sourceHeight,
                     int targetWidth, int targetHeight);
bool centerImageRgba8(const unsigned char* source, unsigned char* target, int sourceWidth, int sourceHeight,
                      int targetWidth, int targetHeight);

/// R, G and B of an image of floats, whatever its channels: one channel becomes grey, a fourth is dropped.
std::vector<float> floatRgbOf(const zevImage& image);

/// Float RGB pixels, bottom row first, mapped linearly into an upright pixmap.
QPixmap floatRgbToPixmap(const float* pixels, int width, int height);

/// A preview of an image, material or scene file, chosen by its ending; null when none can be made. GUI thread.
QPixmap loadPreviewPixmap(const QString& file, LumContext* context);
