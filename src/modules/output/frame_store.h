#pragma once

#include "core/scene/output.h"
#include "core/scene/platform/memory.h"

#include <algorithm>

/// Calls `visit(x, y, elements)` for those pixels of a block that lie in an image of the given size.
template <class Visitor>
void zev_for_each_pixel(const zevImage_block& block, int elements_per_pixel, int width, int height, Visitor visit)
{
    for (int y = std::max(block.y, 0); y < std::min(block.y + block.height, height); ++y) {
        for (int x = std::max(block.x, 0); x < std::min(block.x + block.width, width); ++x)
            visit(x, y, block.pixels() + (size_t(y - block.y) * block.width + (x - block.x)) * elements_per_pixel);
    }
}

/// Some elements of every pixel of an image, gathered from its blocks: top row first, and 0 where no block has come.
class zevFrame_store {
public:
    /// Keeps `channels` elements from `first_element` on. False when there is no memory for that.
    bool reset(int width, int height, int elements_per_pixel, int first_element, int channels);
    void release() { *this = {}; }
    void put(const zevImage_block& block);

    int width() const { return width_; }
    int height() const { return height_; }
    int channels() const { return channels_; }
    bool is_empty() const { return values_.empty(); }
    const float* pixel(int x, int y) const { return &values_[index_of(x, y)]; }

private:
    size_t index_of(int x, int y) const { return (size_t(y) * width_ + x) * channels_; }

    int width_ = 0;
    int height_ = 0;
    int elements_per_pixel_ = 0;
    int first_element_ = 0;
    int channels_ = 0;
    zevTracked_vector<float, zevMEMORY_RENDER_BUFFER> values_;
};
