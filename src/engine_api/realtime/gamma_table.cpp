/*
 * Tabulates the display curve once, so that converting a pixel costs a look-up and a blend per
 * channel instead of a power.
 */
#include "engine_api/realtime/gamma_table.h"

#include "core/scene/math/vector.h"

namespace {

constexpr float least_brightness = 1e-5f;
constexpr float least_gamma = 1e-3f;
constexpr zevColor luminance_weights{0.299f, 0.587f, 0.114f};
constexpr zevColor warm_grey{0.94f, 0.78f, 0.57f};

/// Not a number becomes 0.
float clamp_to(float value, float limit)
{
    return value > 0 ? std::min(value, limit) : 0;
}

} // namespace

// `fmax` also replaces a brightness or gamma that is not a number by the least one, and keeps the
// exponent's divisor above zero.
zevGamma_table::zevGamma_table(float brightness, float gamma, bool tint)
    : scale_(steps * std::fmax(brightness, least_brightness)), tint_(tint)
{
    for (int i = 0; i <= steps; ++i)
        levels_[i] = 255 * std::pow(float(i) / steps, 1 / std::fmax(gamma, least_gamma));
    levels_.back() = 255;
}

float zevGamma_table::level(float value) const
{
    // With brightness and gamma 1, 0.25 gives position 127.75, three quarters of the way from
    // level 127 to 128: 63.75, cut to byte 63.
    const float position = clamp_to(scale_ * value, steps);
    const int step = int(position);
    return mix(levels_[step], levels_[step + 1], position - step);
}

void zevGamma_table::to_bytes(const zevColor& colour, uint8_t* rgb) const
{
    zevColor levels(to_byte(colour.r), to_byte(colour.g), to_byte(colour.b));
    // Weighs display levels, not linear light. The weights add up to 1, so white becomes 239, 198,
    // 145.
    if (tint_)
        levels = warm_grey * (levels * luminance_weights).sum();
    for (int channel = 0; channel < 3; ++channel)
        rgb[channel] = uint8_t(levels[channel]);
}

void zevGamma_table::to_bytes(std::span<const float> pixels, int channels, uint8_t* bytes) const
{
    for (size_t i = 0; i < pixels.size(); i += channels) {
        to_bytes(zevColor::load(&pixels[i]), bytes + i);
        if (channels == 4)
            bytes[i + 3] = uint8_t(255 * clamp_to(pixels[i + 3], 1));
    }
}
