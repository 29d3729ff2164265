/*
 * Packs a preview picture into a single block, header first and image bytes after it, and hands it
 * to or reads it from a scene.
 */
#include "core/scene/hierarchy/icon.h"

#include "core/scene/scene.h"

zevBlock<zevIcon> zev_icon_make(std::span<const uint8_t> bytes)
{
    zevBlock<zevIcon> icon(static_cast<zevIcon*>(zev_malloc(sizeof(zevIcon) + bytes.size())));
    if (icon) {
        icon->count = int32_t(bytes.size());
        // `icon.get() + 1` is the first byte after the header, where `bytes()` starts reading.
        std::ranges::copy(bytes, reinterpret_cast<uint8_t*>(icon.get() + 1));
    }
    return icon;
}

const zevIcon* zev_icon_get(const zevScene& scene)
{
    return scene.icon.get();
}

const uint8_t* zev_icon_get(const zevScene& scene, int& count)
{
    count = scene.icon ? scene.icon->count : 0;
    return scene.icon ? scene.icon->bytes().data() : nullptr;
}

void zev_icon_set(zevScene& scene, zevBlock<zevIcon> icon)
{
    scene.icon = std::move(icon);
}

void zev_icon_set(zevScene& scene, std::span<const uint8_t> bytes)
{
    scene.icon = zev_icon_make(bytes);
}
