/*
 * Turns blocks of linear float pixels into the reduced 8-bit picture on show. Blocks and previews
 * both go through `put`, which averages their pixels into linear cells and has `convert_rect`
 * derive the display bytes of the touched cells from the gain and gamma table. The cells stay the
 * source of those bytes, so a new gain or gamma converts the whole picture again without new
 * blocks.
 */
#include "desktop/output/output_image.h"

#include "core/scene/output.h"
#include "desktop/realtime/color_management.h"

#include <bit>

namespace {

constexpr int largest_rounded_reduction = 32;
constexpr QSize smallest_reduced_size(4, 4);

zevColor color_of(const float* pixel, zevQt_pixel_layout layout)
{
    const float* values = pixel + layout.first;
    if (layout.count == 1)
        return zevColor(values[0]);
    return {values[0], values[1], layout.count > 2 ? values[2] : 0};
}

QSize reduced(QSize size, int reduction)
{
    if (reduction == 1)
        return size;
    // The division drops remainders, and each side is raised to 4 on its own: 1000 by 10 at 8
    // gives 125 by 4.
    return QSize(size.width() / reduction, size.height() / reduction).expandedTo(smallest_reduced_size);
}

} // namespace

int zevQt_image::reduction_for(QSize image, QSize allowed)
{
    // Rounds up, and needs a room above zero: 5000 pixels in 1800 give (5000 + 1799) / 1800 = 3,
    // which becomes 4 below.
    const auto needed = [](int size, int room) { return (size + room - 1) / room; };
    const int factor = std::max({needed(image.width(), allowed.width()), needed(image.height(), allowed.height()), 1});
    return factor > largest_rounded_reduction ? factor : int(std::bit_ceil(unsigned(factor)));
}

zevQt_image::zevQt_image(QSize image_size, int reduction, float gain, float gamma, const LumColorManagement* colors)
    : image_size_(image_size), reduction_(reduction), colors_(colors),
      picture_(reduced(image_size, reduction), QImage::Format_RGB888)
{
    // Sizes the cells, which `set_gain_gamma` then reads to fill the picture.
    clear();
    set_gain_gamma(gain, gamma);
}

void zevQt_image::clear()
{
    cells_.assign(size_t(picture_.width()) * picture_.height(), zevColor(0));
    // The cells no longer hold these colours, so a later block must not subtract them.
    previews_.clear();
}

void zevQt_image::set_gain_gamma(float gain, float gamma)
{
    gain_ = gain;
    gamma_ = gamma;
    for (int entry = 0; entry <= last_entry; ++entry)
        table_[entry] = std::pow(float(entry) / last_entry, 1 / gamma) * 255;
    convert_rect(picture_.rect());
}

uint8_t zevQt_image::lookup(float value) const
{
    const float position = value * gain_ * last_entry;
    // Tested before the cast, so that a huge value cannot overflow the int and `entry + 1` stays
    // within the table.
    if (position >= last_entry)
        return 255;
    // Negated so that NaN gives 0 as well.
    if (!(position > 0))
        return 0;
    const int entry = int(position);
    return uint8_t(std::lerp(table_[entry], table_[entry + 1], position - float(entry)));
}

void zevQt_image::convert_rect(const QRect& rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        uint8_t* const row = picture_.scanLine(y) + 3 * rect.left();
        uint8_t* byte = row;
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const zevColor& color = cell(x, y);
            for (const float value : {color.r, color.g, color.b})
                *byte++ = lookup(value);
        }
        if (colors_)
            colors_->transformInPlace(row, rect.width());
    }
}

QRect zevQt_image::put_block(const zevImage_block& block, zevQt_pixel_layout layout)
{
    // Taken out of the map, so that its colour is subtracted only once. The key is the block's
    // corner before any clipping.
    const auto preview = previews_.extract({block.x, block.y});
    const auto pixel_at = [&](int x, int y) {
        return color_of(block.pixels() + (size_t(y - block.y) * block.width + (x - block.x)) * layout.stride, layout);
    };
    return put(block, pixel_at, preview ? preview.mapped() : zevColor(0));
}

QRect zevQt_image::put_preview(const zevImage_block& block, zevQt_pixel_layout layout)
{
    const zevColor sample = color_of(block.pixels(), layout);
    const zevColor earlier = std::exchange(previews_[{block.x, block.y}], sample);
    return put(
        block, [&](int, int) { return sample; }, earlier);
}

/// A cell that lies wholly in the block is replaced. In one that it shares with other blocks, each of its pixels takes
/// the place of the `earlier` colour. Pixels beyond the last cell are left out.
template <class Pixel>
QRect zevQt_image::put(const zevImage_block& block, Pixel pixel_at, zevColor earlier)
{
    const QRect whole(QPoint(), image_size_.boundedTo(picture_.size() * reduction_));
    // Clipped first, so that the cell indices below stay within the picture.
    const QRect pixels = QRect(block.x, block.y, block.width, block.height) & whole;
    if (pixels.isEmpty())
        return {};
    const QRect touched(QPoint(pixels.left() / reduction_, pixels.top() / reduction_),
                        QPoint(pixels.right() / reduction_, pixels.bottom() / reduction_));

    const float weight = 1 / float(reduction_ * reduction_);
    for (int row = touched.top(); row <= touched.bottom(); ++row)
        for (int column = touched.left(); column <= touched.right(); ++column) {
            const QRect area = QRect(column * reduction_, row * reduction_, reduction_, reduction_) & whole;
            const QRect part = area & pixels;
            zevColor sum(0);
            for (int y = part.top(); y <= part.bottom(); ++y)
                for (int x = part.left(); x <= part.right(); ++x)
                    sum += pixel_at(x, y);
            // With a reduction of 4, a block covering 8 of a cell's 16 pixels adds 8 * 0.5 / 16 =
            // 0.25 for a preview of 0.5. Its real pixels of 0.8 then add (6.4 - 4) / 16 = 0.15,
            // which leaves their true share of 0.4.
            if (part == area)
                cell(column, row) = sum * weight;
            else
                cell(column, row) += (sum - earlier * float(part.width() * part.height())) * weight;
        }
    convert_rect(touched);
    return touched;
}
