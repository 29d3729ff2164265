#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

/// A picture of the realtime view, bottom row first and without gaps. It never changes, and lives as long as it is
/// held.
template <class Channel>
struct zevRT_frame {
    std::shared_ptr<const Channel[]> pixels;
    int width = 0;
    int height = 0;

    /// 3, or 4 with alpha.
    int channels = 3;

    /// In stereo 2: the right eye's picture follows the left one's.
    int eyes = 1;

    explicit operator bool() const { return pixels != nullptr; }

    /// The number of channel values of all eyes.
    size_t size() const { return size_t(eyes) * height * width * channels; }
    const Channel* pixel(int x, int row, int eye = 0) const
    {
        return pixels.get() + ((size_t(eye) * height + row) * width + x) * channels;
    }
};

/// With the display's brightness, gamma and tint applied.
using zevRT_display_frame = zevRT_frame<uint8_t>;

/// Linear radiance.
using zevRT_float_frame = zevRT_frame<float>;
