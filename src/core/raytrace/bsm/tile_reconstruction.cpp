/*
 * Fills the sub-pixels that were not sampled and filters the tile into pixels. `interpolate` works
 * from the sampled points along the grid lines, then down the two outer columns, and last across
 * each row. Blended sub-pixels are flagged like sampled ones, so sampling has to be finished
 * before. `filter` overwrites the sub-pixels and therefore comes last.
 */
#include "core/raytrace/bsm/tile_context.h"

namespace {

/// Sets `result` to the weighted sum of vectors that lie `stride` floats apart.
void convolve(std::span<float> result, std::span<const float> kernel, const float* first, size_t stride)
{
    for (size_t i = 0; i < result.size(); ++i) {
        float sum = 0;
        for (size_t k = 0; k < kernel.size(); ++k)
            sum += kernel[k] * first[k * stride + i];
        result[i] = sum;
    }
}

} // namespace

void zevTile_context::interpolate()
{
    for_each_grid_segment(&zevTile_context::interpolate_line);
    // The outer columns come before the rows, because `fill_gaps` needs a value at both ends of a
    // row.
    fill_gaps({0, 0}, {0, 1}, rows_);
    fill_gaps({columns_ - 1, 0}, {0, 1}, rows_);
    for (int y = 0; y < rows_; ++y)
        fill_gaps({0, y}, {1, 0}, columns_);
}

void zevTile_context::interpolate_line(Point p, Point q)
{
    while (p != q) {
        const Point next = find_sampled(p, q);
        fill_midpoints(p, next);
        p = next;
    }
}

void zevTile_context::fill_midpoints(Point p, Point q)
{
    const Point middle = p.midway_to(q);
    // The midpoint rounds down, so between adjacent points it can fall on an end, which ends the
    // recursion.
    if (middle == p || middle == q)
        return;
    if (flag(middle) == Unknown)
        blend(middle, p, q, 0.5f);
    fill_midpoints(p, middle);
    fill_midpoints(middle, q);
}

void zevTile_context::fill_gaps(Point first, Point direction, int count)
{
    const auto at = [&](int i) { return first + Point{direction.x * i, direction.y * i}; };
    for (int from = 0, to = 1; to < count; ++to) {
        if (flag(at(to)) == Unknown)
            continue;
        // Between values at 2 and 6, sub-pixel 3 takes a quarter of the way from the first to the
        // second.
        for (int i = from + 1; i < to; ++i)
            blend(at(i), at(from), at(to), float(i - from) / float(to - from));
        from = to;
    }
}

void zevTile_context::blend(Point target, Point p, Point q, float t)
{
    std::ranges::transform(vector(p), vector(q), vector(target).begin(),
                           [t](float a, float b) { return mix(a, b, t); });
    flag(target) = HasValue;
}

// The filter is separable. Each row's horizontal result takes the place of the row above, which is done with by then.
void zevTile_context::filter(std::span<const float> kernel, zevImage_block& block)
{
    block = {(origin_.x + border_) / side_, (origin_.y + border_) / side_, (columns_ - 2 * border_) / side_,
             (rows_ - 2 * border_) / side_};

    // The kernel may have at most `side_ + 2 * border_` weights. With side 4, border 2 and 68
    // columns, pixel 15 starts at 60 and 8 weights end at column 67.
    for (int y = 0; y < rows_; ++y)
        for (int x = 0; x < block.width; ++x)
            convolve(vector({x, y - 1}), kernel, vector({x * side_, y}).data(), length_);

    const size_t row_floats = block.width * length_;
    // Starts one row higher because the horizontal results were stored one row up. A whole row of
    // floats is summed at once, with a stride of one tile row.
    for (int y = 0; y < block.height; ++y)
        convolve({block.pixels() + y * row_floats, row_floats}, kernel, vector({0, y * side_ - 1}).data(),
                 columns_ * length_);
}
