#pragma once

#include "core/scene/platform/memory.h"

#include <cstdint>
#include <span>

class zevScene;

/// A preview picture, as the bytes of an image file. They follow the count in the same `zev_malloc` block.
struct zevIcon {
    int32_t count;

    std::span<const uint8_t> bytes() const { return {reinterpret_cast<const uint8_t*>(this + 1), size_t(count)}; }
};

/// Null when out of memory.
zevBlock<zevIcon> zev_icon_make(std::span<const uint8_t> bytes);

/// The scene's own picture; null when it has none.
const zevIcon* zev_icon_get(const zevScene& scene);
const uint8_t* zev_icon_get(const zevScene& scene, int& count);
void zev_icon_set(zevScene& scene, zevBlock<zevIcon> icon);
void zev_icon_set(zevScene& scene, std::span<const uint8_t> bytes);
