#pragma once

#include "core/scene/math/color.h"

#include <array>
#include <cstdint>

/// A colour as Radiance pictures store it: three mantissas that share an exponent.
struct zevRgbe {
    uint8_t r, g, b, e;

    /// Negative values and NaN become 0, values beyond the format's range its largest.
    static zevRgbe encode(zevColor color)
    {
        color = color.map([](float value) { return value > 0 ? std::min(value, 0x1.fep126f) : 0.0f; });
        const float largest = color.max_channel();
        if (largest <= 1e-32f)
            return {0, 0, 0, 0};
        int exponent = 0;
        std::frexp(largest, &exponent);
        const zevColor mantissas = color * std::ldexp(256.0f, -exponent);
        return {uint8_t(mantissas.r), uint8_t(mantissas.g), uint8_t(mantissas.b), uint8_t(exponent + 128)};
    }

    constexpr zevColor decode() const { return zevColor(r + 0.5f, g + 0.5f, b + 0.5f) * scales[e]; }
    constexpr bool operator==(const zevRgbe&) const = default;

private:
    /// 2^(e - 136), and 0 for the exponent 0.
    static constexpr std::array<float, 256> scales = [] {
        std::array<float, 256> table{};
        double scale = 0x1p-136;
        for (size_t e = 1; e < table.size(); ++e)
            table[e] = float(scale *= 2);
        return table;
    }();
};

static_assert(sizeof(zevRgbe) == 4);
