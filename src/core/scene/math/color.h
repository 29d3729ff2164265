/*
 * Does per-channel arithmetic on linear RGB values, with and without alpha, and converts single
 * values to and from the sRGB curve. Both colour types are plain packed floats, so pixel buffers
 * can hold them directly, and the assertion at the end guards that layout. Operators return new
 * values, and the compound forms are built on the binary ones. Nothing here clamps to 0 to 1, so
 * radiances above 1 pass through the arithmetic unchanged.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

/// A linear RGB value: a radiance, an irradiance, a power or a reflectance. Trivial; write `zevColor c{}` for black.
struct zevColor {
    float r, g, b;

    // Leaves the channels uninitialised. A default value for a member would end the triviality
    // that the assertion at the end demands.
    zevColor() = default;
    constexpr zevColor(float r, float g, float b) : r(r), g(g), b(b) {}
    // Explicit, so that a bare number is not silently taken for a grey in a sum or a comparison.
    constexpr explicit zevColor(float grey) : r(grey), g(grey), b(grey) {}

    /// From and to three floats of a pixel or sample buffer.
    static constexpr zevColor load(const float* channels) { return {channels[0], channels[1], channels[2]}; }
    constexpr void store(float* channels) const
    {
        channels[0] = r;
        channels[1] = g;
        channels[2] = b;
    }

    // No range check: every index other than 0 and 1 selects `b`.
    constexpr float& operator[](int channel) { return channel == 0 ? r : channel == 1 ? g : b; }
    constexpr float operator[](int channel) const { return channel == 0 ? r : channel == 1 ? g : b; }

    constexpr float sum() const { return r + g + b; }
    constexpr float average() const { return sum() * (1.0f / 3); }
    constexpr float max_channel() const { return std::max({r, g, b}); }
    constexpr float min_channel() const { return std::min({r, g, b}); }
    // An exact test: -0 counts as black, while a tiny rounding residue or a NaN does not.
    constexpr bool is_black() const { return r == 0 && g == 0 && b == 0; }
    bool is_finite() const { return std::isfinite(r) && std::isfinite(g) && std::isfinite(b); }

    /// The colour with a function applied to each channel.
    template <class Function>
    constexpr zevColor map(Function function) const
    {
        return {function(r), function(g), function(b)};
    }

    constexpr zevColor operator-() const { return {-r, -g, -b}; }
    constexpr zevColor& operator+=(const zevColor& c) { return *this = *this + c; }
    constexpr zevColor& operator-=(const zevColor& c) { return *this = *this - c; }
    constexpr zevColor& operator*=(const zevColor& c) { return *this = *this * c; }
    constexpr zevColor& operator*=(float s) { return *this = *this * s; }
    constexpr zevColor& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const zevColor&) const = default;

    friend constexpr zevColor operator+(zevColor x, zevColor y) { return {x.r + y.r, x.g + y.g, x.b + y.b}; }
    friend constexpr zevColor operator-(zevColor x, zevColor y) { return {x.r - y.r, x.g - y.g, x.b - y.b}; }
    friend constexpr zevColor operator*(zevColor x, zevColor y) { return {x.r * y.r, x.g * y.g, x.b * y.b}; }
    friend constexpr zevColor operator/(zevColor x, zevColor y) { return {x.r / y.r, x.g / y.g, x.b / y.b}; }
    friend constexpr zevColor operator*(zevColor c, float s) { return {c.r * s, c.g * s, c.b * s}; }
    friend constexpr zevColor operator*(float s, zevColor c) { return c * s; }
    // One division and three multiplications, so the last bit can differ from a division per
    // channel. A zero `s` makes the reciprocal infinite, which turns black channels into NaN.
    friend constexpr zevColor operator/(zevColor c, float s) { return c * (1 / s); }

    /// In each channel the share of `whole` that `part` is, and none where `whole` is black.
    friend constexpr zevColor zev_share(zevColor part, zevColor whole)
    {
        // The test for > 0 avoids 0 / 0: a part (1, 2, 0) of a whole (4, 0, 2) gives (0.25, 0, 0).
        // Shares above 1 are kept.
        return {whole.r > 0 ? part.r / whole.r : 0, whole.g > 0 ? part.g / whole.g : 0,
                whole.b > 0 ? part.b / whole.b : 0};
    }
    friend constexpr zevColor min(zevColor x, zevColor y)
    {
        // The argument order matters for NaN: `std::min` and `std::max` return their first
        // argument when a comparison fails, so a NaN in `x` stays and one in `y` is dropped.
        return {std::min(x.r, y.r), std::min(x.g, y.g), std::min(x.b, y.b)};
    }
    friend constexpr zevColor max(zevColor x, zevColor y)
    {
        return {std::max(x.r, y.r), std::max(x.g, y.g), std::max(x.b, y.b)};
    }
    friend zevColor abs(zevColor c) { return {std::abs(c.r), std::abs(c.g), std::abs(c.b)}; }
    friend zevColor exp(zevColor c) { return {std::exp(c.r), std::exp(c.g), std::exp(c.b)}; }
};

struct zevColor_rgba {
    zevColor rgb;
    float alpha;

    constexpr bool operator==(const zevColor_rgba&) const = default;
    friend constexpr zevColor_rgba operator+(zevColor_rgba x, zevColor_rgba y)
    {
        return {x.rgb + y.rgb, x.alpha + y.alpha};
    }
    friend constexpr zevColor_rgba operator-(zevColor_rgba x, zevColor_rgba y)
    {
        return {x.rgb - y.rgb, x.alpha - y.alpha};
    }
    friend constexpr zevColor_rgba operator*(zevColor_rgba c, float s) { return {c.rgb * s, c.alpha * s}; }
};

/// A linear value, 0 to 1, in the screen's curve (sRGB), 0 to 1.
inline float zev_srgb_encode(float linear)
{
    // Negative input takes the straight segment, where `pow` would give NaN. For example, 0.5
    // becomes about 0.735.
    return linear > 0.0031308f ? 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f : 12.92f * linear;
}

/// A value in the screen's curve (sRGB), 0 to 1, made linear.
inline float zev_srgb_decode(float screen)
{
    // The limit is the encoder's, seen from the other side: 12.92 * 0.0031308 is about 0.04045.
    // For example, 0.5 becomes about 0.214.
    return screen <= 0.04045f ? screen / 12.92f : std::pow((screen + 0.055f) / 1.055f, 2.4f);
}

static_assert(sizeof(zevColor) == 12 && sizeof(zevColor_rgba) == 16 && std::is_trivial_v<zevColor_rgba>);
