#pragma once

#include <cstdint>

// These write a displayed frame: three bytes for each pixel, bottom row first. After a failure they warn, return false
// and leave an earlier file of that name as it was.

/// Uncompressed, with an opaque alpha channel.
bool zev_write_tiff_rgba(const char* path, int width, int height, const uint8_t* pixels);
bool zev_write_jpeg(const char* path, int width, int height, const uint8_t* pixels);
