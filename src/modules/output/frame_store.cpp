/*
 * Sizes the store for an image and copies the chosen elements of arriving blocks into it.
 */
#include "modules/output/frame_store.h"

bool zevFrame_store::reset(int width, int height, int elements_per_pixel, int first_element, int channels)
{
    // Emptying the store first means that a failed reset leaves all sizes at 0, and put() then
    // visits no pixel.
    release();
    // The last test keeps put() from reading past a pixel: with 8 elements, 4 channels may start
    // at element 4 but not at 5.
    if (width < 1 || height < 1 || channels < 1 || first_element + channels > elements_per_pixel)
        return false;
    try {
        values_.resize(size_t(width) * height * channels);
    } catch (const std::exception&) {
        return false;
    }
    width_ = width;
    height_ = height;
    elements_per_pixel_ = elements_per_pixel;
    first_element_ = first_element;
    channels_ = channels;
    return true;
}

void zevFrame_store::put(const zevImage_block& block)
{
    zev_for_each_pixel(block, elements_per_pixel_, width_, height_, [&](int x, int y, const float* elements) {
        std::copy_n(elements + first_element_, channels_, &values_[index_of(x, y)]);
    });
}
