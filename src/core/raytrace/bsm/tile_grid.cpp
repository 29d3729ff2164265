/*
 * Sets up a tile, samples its staggered grid and walks the lines between the grid's points.
 * `begin` must come first, since it sets the size and step and clears the flags that the rest
 * depends on. `sample_grid` then gives the grid points values, and `for_each_grid_segment` visits
 * the lines between them, calling whichever step refinement or interpolation passes in. The
 * sampling and the walk must agree on which rows are shifted, or lines would end at points without
 * a value. A stop request is checked row by row and leaves later points without values.
 */
#include "core/raytrace/bsm/tile_context.h"
#include "core/scene/scene.h"

namespace {

constexpr size_t spare_edges = 8192;

/// The grid line after `position` along an axis of `size` sub-pixels, whose last one is always a line.
int next_line(int position, int spacing, int size)
{
    return std::min(position + spacing, size - 1);
}

/// How far it is from `column` to the next column of its grid row.
int column_spacing(int column, int spacing, bool shifted)
{
    // A shifted row has columns 0, 4, 12, 20 for spacing 8. Spacing 1 has no half, and a distance
    // of 0 would never leave column 0.
    return shifted && column == 0 && spacing > 1 ? spacing / 2 : spacing;
}

/// In a picture with alpha the colour leaves the background out, so that only alpha tells a shadow on the ground.
std::optional<size_t> alpha_element(const zevOptions& options, int vector_length)
{
    constexpr uint32_t colour_with_alpha = zevOptions::Rgb | zevOptions::Alpha;
    // Alpha is looked up right after the three colour floats, so both outputs must be on and the
    // vector long enough.
    if ((options.element_flags & colour_with_alpha) != colour_with_alpha || vector_length <= 3)
        return std::nullopt;
    return 3;
}

} // namespace

zevTile_context::zevTile_context(const zevScene& scene, zevPixel_sampler& sampler, int vector_length)
    : scene_(scene), sampler_(sampler), length_(vector_length), side_(scene.options.samples_per_side),
      border_(scene.options.filter_radius), contrast_(scene.options.contrast),
      alpha_(alpha_element(scene.options, vector_length))
{
}

void zevTile_context::reserve_flags_and_edges(size_t columns, size_t rows)
{
    flags_.reserve(columns * rows);
    edges_.reserve(columns * rows + spare_edges);
}

void zevTile_context::reserve_samples(size_t columns, size_t rows)
{
    samples_.reserve(columns * (rows + 1) * length_);
}

void zevTile_context::begin(const zevImage_block& tile, const float* corner)
{
    // The border surrounds the tile with the extra sub-pixels that the filter needs. A tile 16
    // pixels wide with 4 samples per side and border 2 has 68 columns, and its origin may be
    // negative.
    origin_ = {tile.x * side_ - border_, tile.y * side_ - border_};
    columns_ = tile.width * side_ + 2 * border_;
    rows_ = tile.height * side_ + 2 * border_;

    const float widest_step = float(std::min(columns_, rows_) - 1);
    // The step is at least 1 and at most the shorter side less one. With 4 samples per side, a
    // feature size of 2 gives 8.5, so 8.
    step_ = int(std::max(1.0f, std::min(widest_step, float(side_) * scene_.options.feature_size + 0.5f)));

    // Old floats may remain in `samples_`; a vector means something only once its flag is set.
    flags_.assign(size_t(columns_) * rows_, Unknown);
    samples_.resize(size_t(columns_) * (rows_ + 1) * length_);
    edges_.clear();
    overflowed_ = false;
    if (corner) {
        std::copy_n(corner, length_, vector({0, 0}).begin());
        flag({0, 0}) = HasValue;
    }
}

void zevTile_context::sample(Point p)
{
    if (flag(p) != Unknown)
        return;
    sampler_.sample(vector(p), origin_.x + p.x, origin_.y + p.y);
    flag(p) = HasValue;
}

// Coarser grids, which are parts of the finest, come first: they spread the records of the ambient cache evenly.
void zevTile_context::sample_grid()
{
    const int overshoot = step_ > 1 ? step_ : 0;
    int spacing = step_;
    while (2 * spacing < std::min(columns_, rows_) + overshoot)
        spacing *= 2;

    for (; spacing >= step_; spacing /= 2) {
        const bool finest = spacing == step_;
        for (int line = 0; line * spacing < rows_ + (finest ? overshoot : 0); ++line) {
            if (zev_stop_requested(scene_))
                return;
            const int y = std::min(line * spacing, rows_ - 1);
            const bool shifted = line % 2 == 1 && (y < rows_ - 1 || !finest);
            for (int x = 0; x < columns_; x += column_spacing(x, spacing, shifted))
                sample({x, y});
            if (finest)
                sample({columns_ - 1, y});
        }
    }
}

void zevTile_context::sample_all()
{
    for (int y = 0; y < rows_ && !zev_stop_requested(scene_); ++y)
        for (int x = 0; x < columns_; ++x)
            sample({x, y});
}

void zevTile_context::for_each_grid_segment(Segment_step step)
{
    // Rows here are multiples of the step, apart from the last, which is never shifted, as in the
    // finest pass of `sample_grid`.
    const auto is_shifted = [&](int y) { return y < rows_ - 1 && y / step_ % 2 == 1; };

    for (int y = 0; !zev_stop_requested(scene_); y = next_line(y, step_, rows_)) {
        for (int x = 0, next; x < columns_ - 1; x = next) {
            next = next_line(x, column_spacing(x, step_, is_shifted(y)), columns_);
            (this->*step)({x, y}, {next, y});
        }
        // `next_line` stays at the last row, so the loop has to end here.
        if (y == rows_ - 1)
            break;
    }
    for (int y = 0, next; y < rows_ - 1 && !zev_stop_requested(scene_); y = next) {
        next = next_line(y, step_, rows_);
        join_rows(y, is_shifted(y), next, is_shifted(next), step);
    }
}

// Zigzags between two rows: each upper point is joined to the lower points on its right and left,
// which cuts the strip into triangles.
void zevTile_context::join_rows(int upper, bool upper_shifted, int lower, bool lower_shifted, Segment_step step)
{
    const int last = columns_ - 1;
    (this->*step)({0, upper}, {0, lower});

    // A shifted lower row starts one step before its first inner point. For step 8 that is -4,
    // which is no real point but makes the next one 4.
    int left = lower_shifted ? step_ / 2 - step_ : 0;
    for (int x = upper_shifted ? step_ / 2 : 0;; x = next_line(x, step_, columns_)) {
        const int right = next_line(left, step_, columns_);
        (this->*step)({x, upper}, {right, lower});
        // Skips the point before the row, and the left edge that was already visited above.
        if (left >= 0 && (x > 0 || left > 0))
            (this->*step)({x, upper}, {left, lower});
        if (x == last)
            return;
        left = right;
    }
}

// Bresenham's line.
zevTile_context::Point zevTile_context::find_sampled(Point from, Point to)
{
    const Point delta = to - from;
    const Point along_x{delta.x < 0 ? -1 : 1, 0}, along_y{0, delta.y < 0 ? -1 : 1};
    const bool is_wide = std::abs(delta.x) > std::abs(delta.y);
    const int major = std::abs(is_wide ? delta.x : delta.y);
    const int minor = std::abs(is_wide ? delta.y : delta.x);

    // Visits the points strictly between the ends, so 7 for a line from (0, 0) to (8, 4). `to` is
    // returned without a look at its flag.
    Point p = from;
    for (int steps = 1, error = 2 * minor - major; steps < major; ++steps, error += 2 * minor) {
        p = p + (is_wide ? along_x : along_y);
        if (error >= 0) {
            p = p + (is_wide ? along_y : along_x);
            error -= 2 * major;
        }
        if (flag(p) != Unknown)
            return p;
    }
    return to;
}
