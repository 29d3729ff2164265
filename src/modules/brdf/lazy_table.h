#pragma once

#include "core/scene/math/vector.h"

#include <array>
#include <atomic>
#include <limits>

/// A pair of integrals over the unit cube of `sizeof...(Nodes)` dimensions, interpolated between nodes that are worked
/// out when they are first needed. Threads that meet at a missing node store the same value, so nothing is locked.
template <int... Nodes>
class zevLazy_table {
public:
    static constexpr int dimensions = sizeof...(Nodes);
    using Position = std::array<float, dimensions>;
    using Integral = zevVector2f (*)(const Position& position);

    zevVector2f lookup(const Position& position, Integral integral)
    {
        std::array<int, dimensions> index;
        std::array<float, dimensions> fraction;
        for (int d = 0; d < dimensions; ++d) {
            const float scaled = position[d] > 0 ? std::min(position[d], 1.0f) * (sizes[d] - 1) : 0;
            index[d] = std::min(int(scaled), sizes[d] - 2);
            fraction[d] = scaled - index[d];
        }
        return corner(0, index, fraction, integral);
    }

private:
    static constexpr std::array<int, dimensions> sizes{Nodes...};

    /// Interpolates along dimension `d` and those after it, with `index` giving the nodes below.
    zevVector2f
    corner(int d, std::array<int, dimensions>& index, const std::array<float, dimensions>& fraction, Integral integral)
    {
        if (d == dimensions)
            return node(index, integral);
        const zevVector2f below = corner(d + 1, index, fraction, integral);
        if (fraction[d] <= 0)
            return below;
        ++index[d];
        const zevVector2f above = corner(d + 1, index, fraction, integral);
        --index[d];
        return mix(below, above, fraction[d]);
    }

    zevVector2f node(const std::array<int, dimensions>& index, Integral integral)
    {
        int offset = 0;
        Position position;
        for (int d = dimensions - 1; d >= 0; --d) {
            offset = offset * sizes[d] + index[d];
            position[d] = float(index[d]) / (sizes[d] - 1);
        }
        std::atomic<zevVector2f>& stored = nodes_[offset];
        zevVector2f value = stored.load(std::memory_order_relaxed);
        if (value == zevVector2f{}) [[unlikely]] {
            value = integral(position);
            value.y = std::max(value.y, std::numeric_limits<float>::min()); // zero marks a missing node
            stored.store(value, std::memory_order_relaxed);
        }
        return value;
    }

    std::array<std::atomic<zevVector2f>, (Nodes * ...)> nodes_{};
};
