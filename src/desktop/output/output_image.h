#pragma once

#include "core/scene/math/color.h"

#include <QImage>

#include <array>
#include <map>
#include <vector>

class LumColorManagement;
struct zevImage_block;

/// Where an output's values lie in the pixels of a block.
struct zevQt_pixel_layout {
    int stride = 3;
    int first = 0;

    /// One value shows as grey, two as red and green. A fourth is ignored.
    int count = 3;
};

/// The picture of the output window: a render's blocks as linear colours, box-filtered to the size at which they are
/// shown, and as display colours. Both have their top row first.
class zevQt_image {
public:
    /// The factor by which `image` is reduced so as to fit into `allowed`.
    static int reduction_for(QSize image, QSize allowed);

    /// `colors` may be null.
    zevQt_image(QSize image_size, int reduction, float gain, float gamma, const LumColorManagement* colors);

    const QImage& picture() const { return picture_; }
    int reduction() const { return reduction_; }

    float gain() const { return gain_; }
    float gamma() const { return gamma_; }
    void set_gain_gamma(float gain, float gamma);
    uint8_t lookup(float value) const;

    /// For the next frame. The last one stays on show until it is covered.
    void clear();

    /// Both return the part of the picture that has changed. A preview has one pixel, which stands for the whole block
    /// until the block itself is put.
    QRect put_block(const zevImage_block& block, zevQt_pixel_layout layout);
    QRect put_preview(const zevImage_block& block, zevQt_pixel_layout layout);

private:
    static constexpr int last_entry = 1023;

    template <class Pixel>
    QRect put(const zevImage_block& block, Pixel pixel_at, zevColor earlier);
    zevColor& cell(int x, int y) { return cells_[size_t(y) * picture_.width() + x]; }
    void convert_rect(const QRect& rect);

    const QSize image_size_;
    const int reduction_;
    const LumColorManagement* const colors_;
    QImage picture_;
    std::vector<zevColor> cells_;

    /// By the corner of their blocks.
    std::map<std::pair<int, int>, zevColor> previews_;

    float gain_ = 1;
    float gamma_ = 1;
    std::array<float, last_entry + 1> table_{};
};
