/*
 * Renders one pass of the realtime picture within a tile and blends its samples into the running
 * mean that the film holds. The pass number decides whether a tile is visited pixel by pixel, at
 * one pixel per block, or at one pixel per square with copies around it. For a chosen pixel a ray
 * is traced and its colour blended in, one eye after the other, while the distance of the samples
 * from their means is measured for the caller. The film is written without a lock, so tiles
 * rendered at the same time must not overlap.
 */
#include "engine_api/realtime/pass.h"

#include "core/scene/scene.h"
#include "engine_api/realtime/pixel_sample.h"

namespace {

constexpr int block_side = zevRT_pass::block_side;
constexpr int period = zevRT_pass::interleave_period;

// The pixel of each block that a pass renders, by its number modulo 16. Passes 1 to 4 visit the four quarters.
constexpr int interleave_row[period] = {1, 2, 3, 0, 0, 3, 1, 2, 0, 3, 0, 3, 1, 2, 2, 1};
// Pass 1 takes row 2, column 2; pass 16 wraps to entry 0, which is row 1, column 1. The sixteen
// pairs differ, so sixteen passes give each pixel of a block one sample of its own.
constexpr int interleave_column[period] = {1, 2, 0, 3, 0, 3, 2, 1, 1, 2, 2, 1, 0, 3, 0, 3};
constexpr int last_filling_pass = 4;
constexpr float opaque_level = 255;

/// Renders the picture of one eye within one tile.
class TileRenderer {
public:
    TileRenderer(zevRay& ray, const zevRT_pass& pass, const zevRT_rectangle& tile, zevRT_film& film,
                 const zevGamma_table& display, int eye, const std::atomic<bool>& abort)
        : ray_(ray), tile_(tile), film_(film), display_(display), abort_(abort), eye_(eye), sample_(pass.sample()),
          weight_(pass.replace ? 1 : 1.0f / sample_),
          eye_shift_(film.format.eyes > 1 ? (eye - 0.5f) * pass.eye_offset : 0)
    {
    }

    /// Adds a sample to every `step`th pixel of every `step`th row.
    void refine(int first_column, int first_row, int step)
    {
        for (int row = tile_.y0 + first_row; row < tile_.y1 && !is_aborted(); row += step) {
            for (int x = tile_.x0 + first_column; x < tile_.x1; x += step)
                blend(trace(x, row), x, row);
        }
    }

    /// Gives one sample of each block to the whole square of `side` pixels that it lies in.
    void fill(int column, int row, int side)
    {
        // For column 3 and side 2 the square starts at 3 / 2 * 2 = 2, and its sample lies 3 % 2 =
        // 1 further on. The steps are whole blocks, so the other quarters keep what they have.
        for (int y0 = tile_.y0 + row / side * side; y0 < tile_.y1 && !is_aborted(); y0 += block_side) {
            for (int x0 = tile_.x0 + column / side * side; x0 < tile_.x1; x0 += block_side) {
                // At the tile's edge the square is cut off, and may have lost the pixel whose turn it is.
                const int x1 = std::min(x0 + side, tile_.x1), y1 = std::min(y0 + side, tile_.y1);
                const zevColor_rgba value =
                    trace(std::min(x0 + column % side, x1 - 1), std::min(y0 + row % side, y1 - 1));
                // Passes 1 to 4 belong to sample 1, so the copies overwrite what was there. Passes
                // 5 to 16 then replace them with the pixels' own samples.
                for (int y = y0; y < y1; ++y) {
                    for (int x = x0; x < x1; ++x)
                        blend(value, x, y);
                }
            }
        }
    }

    float spread() const { return spread_; }

private:
    bool is_aborted() const { return abort_.load(std::memory_order_relaxed) || zev_stop_requested(*ray_.scene); }

    zevColor_rgba trace(int x, int row)
    {
        // The film counts its rows from the other end of the picture: at a height of 480, row 0 is
        // y 479.
        const int y = film_.format.height - 1 - row;
        const zevVector2f position = zevRT_begin_pixel_sample(ray_, x, y, sample_);
        ray_.make_primary_ray(x, y, position.x, position.y);
        if (eye_shift_ != 0)
            ray_.origin += zevVector(ray_.scene->view.direction_dx * eye_shift_);

        zevColor colour{};
        const bool traced = ray_.trace_primary(colour);
        // A ray that could not be traced counts as black, whatever it left in the colour.
        return {traced ? colour : zevColor{}, ray_.coverage};
    }

    void blend(const zevColor_rgba& value, int x, int row)
    {
        float* pixel = film_.pixel(x, row, eye_);
        const zevColor before = zevColor::load(pixel);
        // A weight of 1 / n keeps the mean exact: if two samples average 0.4, a third of 1.0 moves
        // the mean by a third of 0.6, to 0.6.
        const zevColor after = weight_ == 1 ? value.rgb : mix(before, value.rgb, weight_);
        after.store(pixel);
        if (sample_ > 1) {
            // The mean moves by the weight times the sample's distance from it.
            for (int channel = 0; channel < 3; ++channel)
                spread_ = std::max(spread_, std::abs(display_.level(after[channel]) - display_.level(before[channel])) /
                                                weight_);
        }
        if (film_.format.channels == 4) {
            const float alpha = weight_ == 1 ? value.alpha : mix(pixel[3], value.alpha, weight_);
            if (sample_ > 1)
                spread_ = std::max(spread_, opaque_level * std::abs(alpha - pixel[3]) / weight_);
            // Stored last, because the spread above is measured against the old mean.
            pixel[3] = alpha;
        }
    }

    zevRay& ray_;
    const zevRT_rectangle tile_;
    zevRT_film& film_;
    const zevGamma_table& display_;
    const std::atomic<bool>& abort_;
    const int eye_;
    const int sample_;
    const float weight_;
    const float eye_shift_;
    float spread_ = 0;
};

} // namespace

float zevRT_render_tile(zevRay& ray, const zevRT_pass& pass, const zevRT_rectangle& tile, zevRT_film& film,
                        const zevGamma_table& display, const std::atomic<bool>& abort)
{
    const int column = interleave_column[pass.number % period];
    const int row = interleave_row[pass.number % period];
    float spread = 0;
    for (int eye = 0; eye < film.format.eyes; ++eye) {
        TileRenderer renderer(ray, pass, tile, film, display, eye, abort);
        if (!pass.interleaved)
            renderer.refine(0, 0, 1);
        else if (pass.number > last_filling_pass)
            renderer.refine(column, row, block_side);
        else
            renderer.fill(column, row, pass.number == 1 ? block_side : block_side / 2);
        spread = std::max(spread, renderer.spread());
    }
    return spread;
}

// With a side of 32, a width of 70 gives tiles of 32 and 38 pixels, since the 38 that remain at
// the second are fewer than 64. Rows are not merged, so the last one may be low. The side must be
// positive for the loops to advance.
std::vector<zevRT_rectangle> zevRT_make_tiles(const zevRT_rectangle& area, int side)
{
    std::vector<zevRT_rectangle> tiles;
    for (int y0 = area.y0; y0 < area.y1; y0 += side) {
        for (int x0 = area.x0; x0 < area.x1; x0 = tiles.back().x1) {
            const bool is_last = area.x1 - x0 < 2 * side;
            tiles.push_back({x0, is_last ? area.x1 : x0 + side, y0, std::min(y0 + side, area.y1)});
        }
    }
    return tiles;
}
