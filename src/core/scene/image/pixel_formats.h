#pragma once

#include "core/scene/image/image.h"
#include "core/scene/image/rgbe.h"

#include <array>

// A format says how a pixel is stored (`Pixel`), how it becomes floats (`decode`), and in which arithmetic (`Sum`) the
// levels of a mip-map are averaged: `widen` enters it, `mean_of_four` and `divide` leave it.

/// Up to four channels in one processor register; those that a format lacks are 0.
using zevTexel = float __attribute__((vector_size(16)));

template <int N>
struct zevByte_format {
    static constexpr int channels = N;
    static constexpr zevImage::Element_type element_type = zevImage::Byte;
    using Pixel = std::array<uint8_t, N>;
    using Sum = int __attribute__((vector_size(16)));

    static zevTexel decode(const Pixel& p) { return __builtin_convertvector(widen(p), zevTexel) * (1 / 255.0f); }
    static Sum widen(const Pixel& p) { return Sum{p[0], p[1], p[2], N == 4 ? p[N - 1] : 0}; }
    static Pixel mean_of_four(Sum sum) { return divide(sum + 2, 4); }

    static Pixel divide(Sum sum, int count)
    {
        Pixel pixel;
        for (int channel = 0; channel < N; ++channel)
            pixel[channel] = uint8_t(sum[channel] / count);
        return pixel;
    }
};

/// The arithmetic of the formats that can store any positive value.
template <class Format>
struct zevFloat_arithmetic {
    using Sum = zevTexel;

    static Sum widen(const auto& pixel) { return Format::decode(pixel); }
    static auto mean_of_four(Sum sum) { return divide(sum, 4); }
    static auto divide(Sum sum, int count) { return Format::encode(sum / float(count)); }
};

template <int N>
struct zevFloat_format : zevFloat_arithmetic<zevFloat_format<N>> {
    static constexpr int channels = N;
    static constexpr zevImage::Element_type element_type = zevImage::Float;
    using Pixel = std::array<float, N>;

    static zevTexel decode(const Pixel& p)
    {
        if constexpr (N == 1)
            return zevTexel{p[0]};
        else
            return zevTexel{p[0], p[1], p[2], N == 4 ? p[N - 1] : 0};
    }

    static Pixel encode(zevTexel texel)
    {
        Pixel pixel;
        for (int channel = 0; channel < N; ++channel)
            pixel[channel] = texel[channel];
        return pixel;
    }
};

struct zevRgbe_format : zevFloat_arithmetic<zevRgbe_format> {
    static constexpr int channels = 3;
    static constexpr zevImage::Element_type element_type = zevImage::Rgbe;
    using Pixel = zevRgbe;

    static zevTexel decode(const Pixel& pixel)
    {
        const zevColor color = pixel.decode();
        return zevTexel{color.r, color.g, color.b};
    }
    static Pixel encode(zevTexel texel) { return zevRgbe::encode({texel[0], texel[1], texel[2]}); }
};
