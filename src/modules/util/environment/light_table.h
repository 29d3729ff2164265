#pragma once

#include "modules/util/environment/panorama.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

/// Chooses one of N outcomes by their weights.
///
/// The chances are whole numbers of `units`, so that a table of 32 takes one cache line and a sky's tables take half
/// the memory that floats would. Every outcome of positive weight keeps at least one unit, so none is lost; the chance
/// that `choose` and `probability` give is the one by which the outcome is drawn, exactly.
template <int N>
class Distribution {
public:
    static_assert(N >= 1 && N <= 64);

    struct Choice {
        int index;
        float probability;
    };

    static constexpr int units = 1 << 15; ///< so that the last unit of every outcome fits 16 bits with a sign

    /// Returns the sum of the weights. Without any weight all outcomes are equally likely.
    float assign(const std::array<float, N>& weights)
    {
        double total = 0;
        for (const float weight : weights)
            total += weight > 0 ? double(weight) : 0.0;

        std::array<int, N> counts;
        if (total > 0 && std::isfinite(total)) {
            int largest = 0, sum = 0;
            for (int i = 0; i < N; ++i) {
                const bool counts_at_all = weights[i] > 0;
                counts[i] = counts_at_all ? std::max(1, int(std::lround(weights[i] / total * units))) : 0;
                sum += counts[i];
                largest = counts[i] > counts[largest] ? i : largest;
            }
            // The outcome with the most units takes up what rounding left over or took too much; at least
            // units / N, it keeps more than one.
            counts[largest] += units - sum;
        } else {
            for (int i = 0; i < N; ++i)
                counts[i] = units / N + (i < units % N ? 1 : 0);
        }

        int end = 0;
        for (int i = 0; i < N; ++i)
            lasts_[i] = int16_t((end += counts[i]) - 1);
        return float(total);
    }

    /// `u` lies in [0, 1). It comes back stretched from the chosen interval over [0, 1) again, ready for a further
    /// choice, so points that were well spread stay so.
    Choice choose(float& u) const
    {
        // Multiplied by a power of two, and then less a whole number of units, `u` keeps every bit. A `u` of 1 or
        // more, which a caller should not give, counts as the last unit.
        const float scaled = u * float(units);
        const auto unit = int16_t(std::min(int(scaled), units - 1));

        // Counting compiles to a few vector instructions on 16 bits, where a search would branch unpredictably. The
        // outcomes passed are those that end before the unit; the last ends with the last unit.
        int16_t index = 0;
        for (const int16_t last : lasts_)
            index += last < unit;
        const int start = this->start(index), width = lasts_[index] + 1 - start;
        u = std::min((scaled - float(start)) / float(width), 0x1.fffffep-1f);
        return {index, float(width) * (1.0f / units)};
    }

    float probability(int index) const { return float(lasts_[index] + 1 - start(index)) * (1.0f / units); }

    /// Asks for the lines that `choose` reads, for a draw that will come to them after other work.
    void prefetch() const
    {
        for (size_t offset = 0; offset < sizeof lasts_; offset += cache_line)
            __builtin_prefetch(reinterpret_cast<const char*>(lasts_.data()) + offset);
    }

private:
    static constexpr size_t cache_line = 64;

    int start(int index) const { return index > 0 ? lasts_[index - 1] + 1 : 0; }

    // The last unit of each outcome, -1 for one of no units at the start. Each table starts a cache line, or its half
    // when it is that small, so that a choice reads a single line: in a sky's tables, which seldom lie in the cache, a
    // row of 32 cells is one line.
    alignas(std::min(cache_line, std::bit_ceil(N * sizeof(int16_t)))) std::array<int16_t, N> lasts_;
};

/// Draws a point of the unit square with a density in proportion to the bilinear interpolation of four corner values,
/// none negative. Without any weight the square is drawn evenly.
struct Bilinear_patch {
    float bottom_left, bottom_right, top_left, top_right;

    zevVector2f sample(zevVector2f point) const
    {
        const float y = sample_linear(point.y, bottom_left + bottom_right, top_left + top_right);
        const float x = sample_linear(point.x, along(bottom_left, top_left, y), along(bottom_right, top_right, y));
        return {x, y};
    }

    float density(zevVector2f at) const
    {
        const float sum = bottom_left + bottom_right + top_left + top_right;
        if (!(sum > 0))
            return 1;
        return 4 * along(along(bottom_left, bottom_right, at.x), along(top_left, top_right, at.x), at.y) / sum;
    }

    /// By the density that falls linearly from `start` at 0 to `end` at 1: the root of its integral that lies in
    /// [0, 1], in a form that stays exact where the two are nearly equal.
    static float sample_linear(float u, float start, float end)
    {
        if (start == end)
            return u;
        const float denominator = start + std::sqrt(along(square(start), square(end), u));
        if (!(start + end > 0) || !(denominator > 0))
            return u;
        return std::min(u * (start + end) / denominator, 0x1.fffffep-1f);
    }

    /// Weights in [0, 1] need none of the care for the ends that `std::lerp` takes.
    static float along(float from, float to, float share) { return from + (to - from) * share; }
};

/// Chooses a place of a grid: first the row, then the column.
template <int Columns, int Rows>
class Grid_distribution {
public:
    struct Choice {
        int column, row;
        float probability;
    };

    /// `weight` takes a column and a row. Returns the sum of the weights.
    template <class Weight>
    float assign(Weight weight)
    {
        std::array<float, Rows> row_weights;
        for (int row = 0; row < Rows; ++row) {
            std::array<float, Columns> weights;
            for (int column = 0; column < Columns; ++column)
                weights[column] = weight(column, row);
            row_weights[row] = columns_[row].assign(weights);
        }
        return rows_.assign(row_weights);
    }

    Choice choose(zevVector2f& point) const { return choose_column(choose_row(point), point); }

    /// The two steps of `choose` apart, so that several draws can take each step together. The row's columns are
    /// asked for as soon as the row is chosen.
    using Row_choice = typename Distribution<Rows>::Choice;

    Row_choice choose_row(zevVector2f& point) const
    {
        const auto row = rows_.choose(point.y);
        columns_[row.index].prefetch();
        return row;
    }

    Choice choose_column(const Row_choice& row, zevVector2f& point) const
    {
        const auto column = columns_[row.index].choose(point.x);
        return {column.index, row.index, row.probability * column.probability};
    }

    void prefetch_rows() const { rows_.prefetch(); }

    /// Asks for the rows' table and the tables of the first `count` rows.
    void prefetch(int count) const
    {
        rows_.prefetch();
        for (int row = 0; row < std::min(count, Rows); ++row)
            columns_[row].prefetch();
    }

    float probability(int column, int row) const { return rows_.probability(row) * columns_[row].probability(column); }

private:
    Distribution<Rows> rows_;
    std::array<Distribution<Columns>, Rows> columns_;
};

/// A panorama prepared as a light, in the image's own space. Any number of threads may use it. It reads the panorama,
/// which must outlive it, only for images wider than the pieces of a texel can follow.
///
/// The sphere is cut into cells, and each cell into texels. A direction is drawn by choosing a cell and then, by
/// brightness, one of its texels. Most texels give their mean radiance, evenly over their area. A bright texel whose
/// image varies within it, such as one that the edge of a small sun crosses, is cut further into pieces, one for each
/// patch of the image's bilinear interpolation, and draws in proportion to the image itself with the image's own
/// radiance: the light then lies where the image shows it, so that a shadow's edge does too, and radiance over density
/// stays what it is in an even texel. For each of a set of normals the cells have weights of their own,
/// their power times their cosine, so samples follow the whole integrand of the irradiance: next to no rays are spent
/// below the horizon, and what noise remains comes from the shadows alone.
///
/// Within a cell of nearly even brightness, which most of a sky is, the texel is drawn by solid angle alone: that needs
/// none of the cell's tables, which a sample would otherwise have to wait for, and adds next to no noise.
class Light_table {
public:
    struct Sample {
        zevVectorf direction;
        zevColor radiance; ///< the texel's mean, or the image's own in a texel that draws in proportion to it
        float density;
    };

    /// Builds the tables on threads of its own, which give what one thread gives. The panorama is only read.
    explicit Light_table(const Panorama& panorama);

    /// By brightness alone, but where a few cells are far brighter than the rest of the sphere, at least half of the
    /// draws fall among them: a glossy lobe that faces a sun then finds it in every other pass.
    Sample sample(zevVector2f point) const;
    float density(const zevVectorf& direction) const;

    /// By brightness times the cosine to a unit normal.
    Sample sample(const zevVectorf& normal, zevVector2f point) const;

    /// How a number of draws for a unit normal falls among the bright cells and the others. Where a few cells are far
    /// brighter than the rest of the sphere, such as a sun's, and their share of the light calls for it, some of the
    /// directions are drawn among them and the others among the rest, in proportion to their light: a shaded hit then
    /// always finds the sky, and a lit one the sun.
    struct Draws {
        int bright; ///< with the first points, among the bright cells; none when all are drawn by the whole table
        int count;
        int node; ///< of the normal
    };
    Draws plan(const zevVectorf& normal, int count) const;

    /// One direction for each of the plan's points, by brightness times the cosine to its normal. Each group's points
    /// should be well spread on their own. The density of each sample is that of all the draws together, the sum over
    /// them of the density with which each gives its direction, so the sum of radiance times cosine over density is
    /// the irradiance.
    void sample(const Draws& draws, std::span<const zevVector2f> points, std::span<Sample> samples) const;

    /// The radiance in a direction as the draws give it, and its density among the plan's draws.
    Sample look_up(const Draws& draws, const zevVectorf& direction) const;

    /// Without shadows: a sum over the cells, and a quick interpolation between such sums.
    zevColor irradiance(const zevVectorf& normal) const;
    zevColor filtered_irradiance(const zevVectorf& normal) const;

    /// The integral of the radiance over all directions.
    zevColor total() const { return total_; }

private:
    static constexpr int cell_columns = 32;
    static constexpr int cell_rows = 16;
    static constexpr int cell_side = 16;
    static constexpr int columns = cell_columns * cell_side;
    static constexpr int rows = cell_rows * cell_side;

    /// The normals are the nodes of a square grid on the unfolded octahedron.
    static constexpr int normal_side = 17;

    using Cell_choice = Grid_distribution<cell_columns, cell_rows>;

    struct Cell {
        Grid_distribution<cell_side, cell_side> texels;
        zevColor power{};
        zevVectorf centre{};

        /// For each channel, the integral of radiance times direction: its dot product with a normal is the irradiance.
        std::array<zevVectorf, 3> flux{};
    };

    struct Row {
        float bottom, height; ///< in y
        float texel_solid_angle;
    };

    /// Within a cell whose texels differ less than this in brightness, they are drawn by solid angle; within a texel
    /// whose image differs less than this, the place is.
    static constexpr float even_brightness = 1.25f;

    /// Pieces along each side of a texel drawn in proportion to the image: one for each patch of the interpolation
    /// for images of up to 11776 columns, whose texels span 23 patches, counting the halves at their edges. A table of
    /// 24 is chosen from with vector instructions, one of 17, which would do for 8192 columns, is not.
    static constexpr int fine_side = 24;

    /// The room that the pieces' tables take at most: 6.8 kB a texel for an image of 8192 columns, 320 bytes for one
    /// of 1024. Where more texels call for them, the brightest get them.
    static constexpr size_t most_fine_bytes = size_t(16) << 20;

    /// Where the pieces of the texels of one column, or of one row, part: across the texel from 0 to 1, even in
    /// solid angle as the texel's own draws are, and as a place in the image.
    struct Breaks {
        int count = 1;
        bool exact = true; ///< each piece lies within one patch of the interpolation
        std::array<float, fine_side + 1> within{};
        std::array<float, fine_side + 1> image{};
    };

    struct Texel {
        zevColor mean;
        int32_t fine = -1; ///< the index of its pieces, or -1 for a texel drawn evenly
    };
    static_assert(sizeof(Texel) == 16, "so that one read of a cache line gives a texel whole");

    /// The pieces of a texel are chosen from at once where the image has few of them to a texel, as one of up to
    /// 2560 columns has, which keeps a fine texel's table to one cache line; otherwise row by row. A table of few
    /// holds `few_across` pieces to a row.
    static constexpr int few_pieces = 32;
    static constexpr int few_across = 6;
    using Few_pieces = Distribution<few_pieces>;
    using Many_pieces = Grid_distribution<fine_side, fine_side>;

    struct Piece_choice {
        int x, y;
        float probability;
    };

    struct Corner {
        zevColor radiance;
        float brightness;
    };

    /// A place within a texel, the density there over the texel's square, and the radiance there.
    struct In_texel {
        zevVector2f within;
        float density;
        zevColor radiance;
    };

    struct Fine_choice {
        int column, row; ///< within the cell
        float probability;
    };

    void lay_out_grid();
    void reduce(int first_row, int end_row);
    void fill_cell(int cell_column, int cell_row);
    void fill_normal(int index, const zevVectorf& normal);
    void lay_out_pieces();
    void find_fine_texels();
    std::vector<int> bright_texels_that_vary() const;
    zevColor fine_corner(int column, int row, int x, int y) const;
    bool varies_within(int column, int row) const;
    void fill_fine_texel(int index, int column, int row);
    Piece_choice choose_piece(int fine, int column, int row, zevVector2f& point) const;
    float piece_probability(int fine, int x, int y) const;
    void prefetch_fine_texel(int column, int row) const;

    /// A piece of a texel: the brightness at its corners, their radiance, and where it lies in the texel.
    struct Piece {
        Bilinear_patch brightness;
        const Corner *below, *above;
        zevVector2f start, size;
    };
    Piece piece(int fine, int column, int row, int x, int y) const;
    In_texel place_in_texel(int column, int row, zevVector2f point) const;
    In_texel light_at(int column, int row, zevVector2f within) const;
    In_texel place_in_fine_texel(int fine, int column, int row, zevVector2f point) const;
    In_texel light_in_fine_texel(int fine, int column, int row, zevVector2f within) const;
    In_texel light_in(const Piece& piece, int column, int row, zevVector2f at, float probability) const;

    /// A draw's texel and where in it the draw fell, before the texel is read.
    struct Located {
        int column, row;
        zevVector2f within;
        float probability; ///< of the texel
    };

    /// The texel that a direction falls in, with the density and radiance there.
    struct Found {
        int column, row;
        In_texel place;
    };
    Found find(const zevVectorf& direction) const;

    Located locate(const Cell_choice& choice, zevVector2f point) const;
    Located locate_in_cell(const Cell_choice::Choice& coarse, zevVector2f point) const;
    void prefetch_texel_table(int cell_column, int cell_row) const;
    Sample finish(const Located& draw) const;
    Sample sample(const Cell_choice& choice, zevVector2f point) const { return finish(locate(choice, point)); }
    int node_of(const zevVectorf& normal) const;
    void find_bright_cells();
    Fine_choice choose_texel(int cell_column, int cell_row, zevVector2f& point) const;
    float texel_probability(int column, int row) const;
    zevVectorf direction(int column, int row, zevVector2f within) const;
    const Cell& cell(int column, int row) const { return cells_[row * cell_columns + column]; }
    const Texel& texel(int column, int row) const { return texels_[row * columns + column]; }

    std::array<Row, rows> rows_;
    std::array<zevVector2f, columns> headings_; ///< sine and cosine of each column's middle longitude
    std::vector<Texel> texels_;
    std::vector<Cell> cells_;
    std::array<bool, cell_columns * cell_rows> even_{};

    /// For each row of cells, its rows of texels by their solid angle.
    std::array<Distribution<cell_side>, cell_rows> rows_by_solid_angle_;
    Cell_choice by_brightness_;
    std::vector<Cell_choice> by_normal_;

    /// Whether each cell is one of the few far brighter than the sphere's mean, and, for each node, the table of those
    /// cells alone, of the others alone, and the share of the bright ones in the node's light.
    std::array<bool, cell_columns * cell_rows> bright_{};
    bool has_bright_cells_ = false;
    std::vector<Cell_choice> bright_by_normal_, dim_by_normal_;
    Cell_choice bright_by_brightness_, dim_by_brightness_;
    float bright_draw_share_ = 0;
    std::vector<float> bright_shares_;
    std::vector<zevColor> irradiances_;
    zevColor total_{};

    const Panorama& panorama_;
    std::array<Breaks, columns> column_breaks_;
    std::array<Breaks, rows> row_breaks_;
    /// For each fine texel, the table of its pieces, in one of the two, and the image at its pieces' corners, row by
    /// row, `corner_stride_` for each texel.
    std::vector<Few_pieces> few_pieces_;
    std::vector<Many_pieces> many_pieces_;
    std::vector<Corner> fine_corners_;
    int corner_stride_ = 0;
};
