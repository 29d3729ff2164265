#pragma once

#include "core/scene/image/pixel_formats.h"
#include "core/scene/platform/memory.h"

#include <algorithm>
#include <bit>
#include <span>

/// A view of one level of a mip-map.
template <class Format>
struct zevImage_level {
    typename Format::Pixel* pixels = nullptr;
    int width = 0;
    int height = 0;

    size_t size() const { return size_t(width) * height; }
    typename Format::Pixel& at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    zevTexel texel(int x, int y) const { return Format::decode(at(x, y)); }
};

/// An image and its ever smaller copies down to one pixel. Sizes are halved and rounded down; the last column or row
/// of a level takes in what that leaves over.
template <class Format>
class zevMipmap {
public:
    using Level = zevImage_level<Format>;

    /// The image's pixels stay the caller's.
    explicit zevMipmap(const Level& image) : levels_{image} {}

    /// Level 0, the image itself, is always there; the others once `build` has succeeded.
    const Level& operator[](int level) const { return levels_[level]; }
    int level_count() const { return std::bit_width(unsigned(std::max(levels_[0].width, levels_[0].height))); }

    /// Computes the levels from the image's present pixels; false when there is no memory for them.
    bool build()
    {
        if (!storage_ && !allocate())
            return false;
        for (int level = 1; level < level_count(); ++level)
            reduce(levels_[level - 1], levels_[level]);
        return true;
    }

private:
    using Pixel = typename Format::Pixel;

    bool allocate()
    {
        const std::span smaller(levels_.data() + 1, level_count() - 1);
        size_t pixel_count = 0;
        for (const Level* source = &levels_[0]; Level & level : smaller) {
            level = {nullptr, std::max(source->width / 2, 1), std::max(source->height / 2, 1)};
            pixel_count += level.size();
            source = &level;
        }

        storage_.reset(static_cast<Pixel*>(zev_malloc2(pixel_count * sizeof(Pixel), zevMEMORY_IMAGE)));
        if (!storage_)
            return false;
        for (Pixel* next = storage_.get(); Level & level : smaller) {
            level.pixels = next;
            next += level.size();
        }
        return true;
    }

    static void reduce(const Level& from, const Level& to)
    {
        const auto source = [&](int x, int y) {
            return Format::widen(from.at(std::min(x, from.width - 1), std::min(y, from.height - 1)));
        };
        const auto pair_in_row = [&](int x, int y) { return source(2 * x, y) + source(2 * x + 1, y); };

        // Replaces a mean of `count` pixels by the mean of those and `added_count` more.
        const auto extend = [](Pixel& mean, int count, typename Format::Sum added, int added_count) {
            using Scalar = std::remove_reference_t<decltype(added[0])>;
            mean = Format::divide(Format::widen(mean) * Scalar(count) + added, count + added_count);
        };

        const bool spare_column = 2 * to.width < from.width;
        const int last_x = from.width - 1;
        const int last_y = from.height - 1;
        for (int y = 0; y < to.height; ++y) {
            for (int x = 0; x < to.width; ++x)
                to.at(x, y) = Format::mean_of_four(pair_in_row(x, 2 * y) + pair_in_row(x, 2 * y + 1));
            if (spare_column)
                extend(to.at(to.width - 1, y), 4, source(last_x, 2 * y) + source(last_x, 2 * y + 1), 2);
        }

        const bool spare_row = 2 * to.height < from.height;
        for (int x = 0; spare_row && x < to.width; ++x) {
            if (spare_column && x == to.width - 1)
                extend(to.at(x, to.height - 1), 6, pair_in_row(x, last_y) + source(last_x, last_y), 3);
            else
                extend(to.at(x, to.height - 1), 4, pair_in_row(x, last_y), 2);
        }
    }

    std::array<Level, 32> levels_;
    zevBlock<Pixel> storage_;
};
