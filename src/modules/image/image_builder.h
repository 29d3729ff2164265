#pragma once

#include "modules/image/decoders.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

/// Calls one of the core's creation functions with the size that a file claims, and throws in place of null.
inline zevImage_ptr zev_create_checked(zevImage* (*create)(unsigned, unsigned), int64_t width, int64_t height)
{
    constexpr int64_t most_pixels = 1 << 30;
    if (width < 1 || height < 1 || width > most_pixels / height)
        throw zevBad_image("its size is impossible");
    zevImage_ptr image(create(unsigned(width), unsigned(height)));
    if (!image)
        throw zevBad_image("there is not enough memory for it");
    return image;
}

/// Makes an RGB or RGBA image of bytes or floats from a file's samples. Rows count from the top, as in most files.
template <class Sample>
class zevImage_builder {
public:
    /// The file's channels are 1: grey, 2: grey and alpha, 3: RGB, 4: RGBA.
    zevImage_builder(int64_t width, int64_t height, int file_channels)
        : file_channels_(file_channels), channels_(file_channels % 2 == 0 ? 4 : 3),
          image_(zev_create_checked(creation_function(), width, height))
    {
    }

    /// Those of the image.
    int channels() const { return channels_; }
    Sample* pixel(int x, int y)
    {
        return image_->template row<Sample>(image_->height() - 1 - y) + size_t(x) * channels_;
    }

    void set(int x, int y, int file_channel, Sample value)
    {
        if (file_channels_ >= 3)
            pixel(x, y)[file_channel] = value;
        else if (file_channel == 0)
            std::fill_n(pixel(x, y), 3, value);
        else
            pixel(x, y)[3] = value;
    }

    void set_row(int y, const Sample* samples)
    {
        if (file_channels_ == channels_) {
            std::copy_n(samples, size_t(image_->width()) * channels_, pixel(0, y));
            return;
        }
        for (int x = 0; x < image_->width(); ++x) {
            for (int channel = 0; channel < file_channels_; ++channel)
                set(x, y, channel, *samples++);
        }
    }

    /// Sets every sample to the result of `next_sample()`, in the order of a file.
    template <class Source>
    void fill(Source next_sample)
    {
        for (int y = 0; y < image_->height(); ++y) {
            for (int x = 0; x < image_->width(); ++x) {
                for (int channel = 0; channel < file_channels_; ++channel)
                    set(x, y, channel, next_sample());
            }
        }
    }

    zevImage_ptr finish() { return std::move(image_); }

private:
    auto creation_function() const
    {
        if constexpr (std::is_same_v<Sample, float>)
            return channels_ == 4 ? zev_image_create_rgba_float : zev_image_create_rgb_float;
        else
            return channels_ == 4 ? zev_image_create_rgba_byte : zev_image_create_rgb_byte;
    }

    int file_channels_;
    int channels_;
    zevImage_ptr image_;
};

/// A sample that reaches from 0 to `largest`, as a byte.
constexpr uint8_t zev_sample_to_byte(uint64_t value, uint64_t largest)
{
    return uint8_t((std::min(value, largest) * 255 + largest / 2) / largest);
}

/// A 16-bit floating-point sample.
struct zevHalf {
    uint16_t bits;

    explicit operator float() const
    {
        const int exponent = bits >> 10 & 31;
        const int fraction = bits & 1023;
        const float size = exponent == 31  ? (fraction == 0 ? INFINITY : NAN)
                           : exponent == 0 ? std::ldexp(float(fraction), -24)
                                           : std::ldexp(float(fraction + 1024), exponent - 25);
        return bits & 0x8000 ? -size : size;
    }
};
