#pragma once

#include "core/raytrace/bsm/pixel_sampler.h"
#include "core/scene/options.h"
#include "core/scene/output.h"
#include "core/scene/platform/memory.h"

#include <optional>

/// The sub-pixels of the tile that one thread is rendering. It samples a staggered grid, takes more samples only where
/// neighbours differ, interpolates the rest, and filters them into pixels. A stop request cuts the sampling short.
///
///     o-------o-------o---o     Every second row of the grid is shifted by half a step.
///     | \   /   \   /   \ |     The first and last row and column are always sampled.
///     o---o-------o-------o     The lines are those that are refined and interpolated.
class zevTile_context {
public:
    zevTile_context(const zevScene& scene, zevPixel_sampler& sampler, int vector_length);

    /// Make room for tiles of up to this many sub-pixels, so that rendering allocates nothing. They throw
    /// `std::bad_alloc`.
    void reserve_flags_and_edges(size_t columns, size_t rows);
    void reserve_samples(size_t columns, size_t rows);

    /// Begins the tile with these pixels. `corner`, unless null, is the vector of its first sub-pixel.
    void begin(const zevImage_block& tile, const float* corner);

    void sample_grid();
    void refine();
    void sample_all();
    void interpolate();

    /// Writes the block's pixels, and leaves the sub-pixels spoiled.
    void filter(std::span<const float> kernel, zevImage_block& block);

    int columns() const { return columns_; }
    int rows() const { return rows_; }

    /// `refine` had to drop a part of an edge, so `sample_all` must follow.
    bool overflowed() const { return overflowed_; }

private:
    struct Point {
        int x, y;

        bool operator==(const Point&) const = default;
        Point operator+(Point other) const { return {x + other.x, y + other.y}; }
        Point operator-(Point other) const { return {x - other.x, y - other.y}; }
        Point midway_to(Point other) const { return {(x + other.x) >> 1, (y + other.y) >> 1}; }
    };

    struct Pair {
        Point p, q;
    };

    /// The flags above `HasValue` tell towards which of its eight neighbours a sub-pixel's edge has been followed.
    enum Flag : uint16_t { Unknown = 0, HasValue = 1 };

    using Segment_step = void (zevTile_context::*)(Point, Point);

    size_t index(Point p) const { return size_t(p.y) * columns_ + p.x; }
    bool contains(Point p) const { return p.x >= 0 && p.x < columns_ && p.y >= 0 && p.y < rows_; }
    uint16_t& flag(Point p) { return flags_[index(p)]; }

    /// There is a spare row -1.
    std::span<float> vector(Point p) { return {&samples_[index({p.x, p.y + 1}) * length_], length_}; }

    void for_each_grid_segment(Segment_step step);
    void join_rows(int upper, bool upper_shifted, int lower, bool lower_shifted, Segment_step step);

    /// The first point after `from` on the line to `to` that has a value; `to` when there is none between them.
    Point find_sampled(Point from, Point to);

    void sample(Point p);
    bool differ(Point p, Point q);
    void refine_segment(Point p, Point q);
    void subdivide(Point p, Point q);
    void follow_edge(Point p, Point q);
    void push_if_different(Point p, Point q);
    void drain_edges();

    void interpolate_line(Point p, Point q);
    void fill_midpoints(Point p, Point q);
    void fill_gaps(Point first, Point direction, int count);
    void blend(Point target, Point p, Point q, float t);

    const zevScene& scene_;
    zevPixel_sampler& sampler_;
    const size_t length_;
    const int side_, border_;
    const zevColor contrast_;
    /// Where the vector holds the colour's alpha, which shadows on the ground and edges change without the colour.
    const std::optional<size_t> alpha_;

    Point origin_{};
    int columns_ = 0, rows_ = 0;
    int step_ = 1;
    bool overflowed_ = false;

    zevTracked_vector<uint16_t, zevMEMORY_RENDER_BUFFER> flags_;
    zevTracked_vector<float, zevMEMORY_RENDER_BUFFER> samples_;
    zevTracked_vector<Pair, zevMEMORY_RENDER_BUFFER> edges_; ///< a stack that never outgrows its capacity
};
