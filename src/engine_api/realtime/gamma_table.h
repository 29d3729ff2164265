#pragma once

#include "core/scene/math/color.h"

#include <array>
#include <cstdint>
#include <span>

/// Turns linear radiance into display bytes: 255 * (brightness * value) ^ (1 / gamma).
class zevGamma_table {
public:
    /// With `tint` all colours become a warm grey.
    explicit zevGamma_table(float brightness = 1, float gamma = 1, bool tint = false);

    void to_bytes(const zevColor& colour, uint8_t* rgb) const;

    /// Converts pixels of 3 channels, or of 4 with a linear alpha.
    void to_bytes(std::span<const float> pixels, int channels, uint8_t* bytes) const;

    /// The display level of a linear value, from 0 to 255, before it is cut to a byte.
    float level(float value) const;

private:
    static constexpr int steps = 511;

    uint8_t to_byte(float value) const { return uint8_t(level(value)); }

    float scale_;
    bool tint_;

    /// The last level comes twice, so that white needs no special case.
    std::array<float, steps + 2> levels_;
};
