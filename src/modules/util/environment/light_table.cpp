#include "modules/util/environment/light_table.h"

#include "core/scene/platform/parallel_ranges.h"

namespace {

/// How far the cosine between a real normal and a real direction can exceed that between their node and cell centre.
constexpr float cosine_margin = 0.3f;

/// Texels by themselves for a thread while the pieces are laid out.
constexpr size_t fewest_texels_for_a_thread = 64;

/// A cell, or a texel, counts as bright when its mean radiance is this many times that of the whole sphere.
constexpr float bright_cell_contrast = 8;

/// The share of the draws by brightness alone that the bright cells get at least.
constexpr float least_bright_share = 0.5f;

/// Reflects the lower half of the octahedron onto the corners of the square, and back.
zevVector2f fold(zevVector2f p)
{
    return {std::copysign(1 - std::abs(p.y), p.x), std::copysign(1 - std::abs(p.x), p.y)};
}

/// Maps directions onto the unit square, with +y in the middle.
zevVector2f to_octahedron(const zevVectorf& d)
{
    const zevVector2f p = zevVector2f{d.x, d.z} * (1 / (std::abs(d.x) + std::abs(d.y) + std::abs(d.z)));
    const zevVector2f centred = d.y >= 0 ? p : fold(p);

    // Written so that a normal that is not a number still lands inside the square.
    return {std::min(1.0f, std::max(0.0f, 0.5f + 0.5f * centred.x)),
            std::min(1.0f, std::max(0.0f, 0.5f + 0.5f * centred.y))};
}

zevVectorf from_octahedron(zevVector2f position)
{
    const zevVector2f centred = position * 2 - zevVector2f{1, 1};
    const float y = 1 - std::abs(centred.x) - std::abs(centred.y);
    const zevVector2f p = y >= 0 ? centred : fold(centred);
    return normalized(zevVectorf(p.x, y, p.y));
}

/// The area under a tent of height 1 around 0, up to `x`.
double tent_area(double x)
{
    const double within = std::clamp(x, -1.0, 1.0);
    return 0.5 + within - within * std::abs(within) / 2;
}

/// Calls `function` with each of `count` pixels that shows, when they are interpolated, in piece `index` of `pieces`,
/// and with its share of that piece. The first and the last may lie one beyond the ends.
template <class Function>
void for_each_overlap(int index, int pieces, int count, Function function)
{
    const double from = double(index) * count / pieces - 0.5;
    const double to = double(index + 1) * count / pieces - 0.5;
    for (int i = int(std::floor(from)); i < to + 1; ++i)
        function(i, float((tent_area(to - i) - tent_area(from - i)) / (to - from)));
}

/// The places of the image in [first, last] where the interpolation of `pixels` pixels passes from one patch to the
/// next, with the ends; or, were there more pieces than `places` can part, even places. Returns the pieces.
template <size_t N>
int part(double first, double last, int pixels, std::array<float, N>& places, bool& exact)
{
    // In pixels, the middle of each at a whole number: the lines between patches.
    const double from = first * pixels - 0.5, to = last * pixels - 0.5;
    const int first_line = int(std::floor(from)) + 1, end_line = int(std::ceil(to));
    const int pieces = std::max(1, end_line - first_line + 1);
    exact = pieces < int(N);
    const int count = exact ? pieces : int(N) - 1;
    for (int i = 1; i < count; ++i)
        places[i] = float(exact ? (first_line + i - 1 + 0.5) / pixels : first + (last - first) * i / count);
    places[0] = float(first);
    places[count] = float(last);
    return count;
}

} // namespace

Light_table::Light_table(const Panorama& panorama)
    : texels_(columns * rows), cells_(cell_columns * cell_rows), by_normal_(square(normal_side)),
      irradiances_(square(normal_side)), panorama_(panorama)
{
    // Each row of texels, each cell and each normal is filled by itself, so the threads give the tables that one
    // thread gives, to the bit; the total is summed in one order afterwards.
    constexpr size_t fewest_rows_for_a_thread = 8, fewest_cells_for_a_thread = 16, fewest_normals_for_a_thread = 8;
    lay_out_grid();
    zev_for_ranges_in_parallel(
        rows, fewest_rows_for_a_thread, [&](size_t first, size_t end) { reduce(int(first), int(end)); });
    zev_for_ranges_in_parallel(cells_.size(), fewest_cells_for_a_thread, [&](size_t first, size_t end) {
        for (size_t index = first; index < end; ++index)
            fill_cell(int(index % cell_columns), int(index / cell_columns));
    });
    for (const Cell& cell : cells_)
        total_ += cell.power;
    by_brightness_.assign([&](int column, int row) { return cell(column, row).power.sum(); });
    find_bright_cells();
    find_fine_texels();

    zev_for_ranges_in_parallel(by_normal_.size(), fewest_normals_for_a_thread, [&](size_t first, size_t end) {
        for (size_t index = first; index < end; ++index) {
            const zevVector2f node{float(index % normal_side), float(index / normal_side)};
            fill_normal(int(index), from_octahedron(node * (1.0f / (normal_side - 1))));
        }
    });
}

void Light_table::lay_out_grid()
{
    const auto edge = [](int row) { return -std::cos(std::numbers::pi * row / rows); };
    for (int row = 0; row < rows; ++row) {
        const auto height = float(edge(row + 1) - edge(row));
        rows_[row] = {float(edge(row)), height, height * 2 * zevPI / columns};
    }
    for (int column = 0; column < columns; ++column) {
        const float longitude = 2 * zevPI * ((float(column) + 0.5f) / columns - 0.5f);
        headings_[column] = {std::sin(longitude), std::cos(longitude)};
    }
    for (int cell_row = 0; cell_row < cell_rows; ++cell_row) {
        std::array<float, cell_side> heights;
        for (int y = 0; y < cell_side; ++y)
            heights[y] = rows_[cell_row * cell_side + y].height;
        rows_by_solid_angle_[cell_row].assign(heights);
    }
    lay_out_pieces();
}

void Light_table::lay_out_pieces()
{
    for (int column = 0; column < columns; ++column) {
        Breaks& breaks = column_breaks_[column];
        breaks.count =
            part(double(column) / columns, double(column + 1) / columns, panorama_.width(), breaks.image, breaks.exact);
        for (int i = 0; i <= breaks.count; ++i)
            breaks.within[i] = std::clamp(breaks.image[i] * columns - float(column), 0.0f, 1.0f);
    }
    for (int row = 0; row < rows; ++row) {
        Breaks& breaks = row_breaks_[row];
        breaks.count = part(double(row) / rows, double(row + 1) / rows, panorama_.height(), breaks.image, breaks.exact);
        for (int i = 0; i <= breaks.count; ++i) {
            const auto y = float(-std::cos(std::numbers::pi * breaks.image[i]));
            breaks.within[i] = std::clamp((y - rows_[row].bottom) / rows_[row].height, 0.0f, 1.0f);
        }
        breaks.within[0] = 0;
        breaks.within[breaks.count] = 1;
    }
}

/// Averages the interpolated image into the texels. That keeps the energy of sources smaller than a texel, and leaves
/// no bright fringe that rays can hit but samples do not find.
void Light_table::reduce(int first_row, int end_row)
{
    const int width = panorama_.width(), height = panorama_.height();
    std::vector<zevColor> line(width);
    for (int row = first_row; row < end_row; ++row) {
        std::ranges::fill(line, zevColor{});
        for_each_overlap(row, rows, height, [&](int y, float share) {
            for (int x = 0; x < width; ++x)
                line[x] += panorama_.pixel(x, std::clamp(y, 0, height - 1)) * share;
        });
        for (int column = 0; column < columns; ++column)
            for_each_overlap(column, columns, width, [&](int x, float share) {
                texels_[row * columns + column].mean += line[(x + width) % width] * share;
            });
    }
}

void Light_table::fill_cell(int cell_column, int cell_row)
{
    Cell& cell = cells_[cell_row * cell_columns + cell_column];
    float darkest = std::numeric_limits<float>::max(), brightest = 0;
    cell.texels.assign([&](int x, int y) {
        const int column = cell_column * cell_side + x;
        const int row = cell_row * cell_side + y;
        const zevColor power = texel(column, row).mean * rows_[row].texel_solid_angle;
        const zevVectorf towards = direction(column, row, {0.5f, 0.5f});
        cell.power += power;
        for (int channel = 0; channel < 3; ++channel)
            cell.flux[channel] += towards * power[channel];
        darkest = std::min(darkest, texel(column, row).mean.sum());
        brightest = std::max(brightest, texel(column, row).mean.sum());
        return power.sum();
    });
    even_[cell_row * cell_columns + cell_column] = darkest > 0 && brightest <= darkest * even_brightness;
    cell.centre = direction(cell_column * cell_side + cell_side / 2, cell_row * cell_side + cell_side / 2, {0, 0});
}

void Light_table::find_bright_cells()
{
    const float mean_radiance = total_.sum() / (4 * zevPI);
    for (int cell_row = 0; cell_row < cell_rows; ++cell_row) {
        float height = 0;
        for (int y = 0; y < cell_side; ++y)
            height += rows_[cell_row * cell_side + y].height;
        const float solid_angle = height * 2 * zevPI / cell_columns;
        for (int cell_column = 0; cell_column < cell_columns; ++cell_column) {
            const int index = cell_row * cell_columns + cell_column;
            bright_[index] = cells_[index].power.sum() > bright_cell_contrast * mean_radiance * solid_angle;
        }
    }
    has_bright_cells_ = std::ranges::count(bright_, true) > 0;
    if (has_bright_cells_) {
        const auto among = [&](bool bright) {
            return [&, bright](int column, int row) {
                return bright_[row * cell_columns + column] == bright ? cell(column, row).power.sum() : 0.0f;
            };
        };
        const float bright = bright_by_brightness_.assign(among(true));
        const float dim = dim_by_brightness_.assign(among(false));
        bright_draw_share_ = dim > 0 ? std::max(least_bright_share, bright / (bright + dim)) : 1;

        bright_by_normal_.resize(by_normal_.size());
        dim_by_normal_.resize(by_normal_.size());
        bright_shares_.resize(by_normal_.size());
    }
}

/// The texels far brighter than the sphere's mean whose image varies within them get pieces of their own.
void Light_table::find_fine_texels()
{
    std::vector<int> chosen = bright_texels_that_vary();
    const auto most = [](const auto& breaks) { return std::ranges::max(breaks, {}, &Breaks::count).count + 1; };
    const int most_across = most(column_breaks_), most_up = most(row_breaks_);
    corner_stride_ = most_across * most_up;
    const bool few = most_across - 1 <= few_across && (most_up - 1) * few_across <= few_pieces;
    const size_t room = (few ? sizeof(Few_pieces) : sizeof(Many_pieces)) + size_t(corner_stride_) * sizeof(Corner);
    if (chosen.size() > most_fine_bytes / room) {
        const auto power = [&](int index) {
            return texels_[index].mean.sum() * rows_[index / columns].texel_solid_angle;
        };
        std::ranges::sort(chosen, [&](int a, int b) { return power(a) != power(b) ? power(a) > power(b) : a < b; });
        chosen.resize(most_fine_bytes / room);
    }

    if (few)
        few_pieces_.resize(chosen.size());
    else
        many_pieces_.resize(chosen.size());
    fine_corners_.resize(chosen.size() * size_t(corner_stride_));
    for (size_t i = 0; i < chosen.size(); ++i)
        texels_[chosen[i]].fine = int32_t(i);
    zev_for_ranges_in_parallel(chosen.size(), fewest_texels_for_a_thread, [&](size_t first, size_t end) {
        for (size_t i = first; i < end; ++i)
            fill_fine_texel(int(i), chosen[i] % columns, chosen[i] / columns);
    });
}

std::vector<int> Light_table::bright_texels_that_vary() const
{
    const float bright = bright_cell_contrast * total_.sum() / (4 * zevPI);
    std::vector<int> candidates;
    for (int index = 0; index < columns * rows; ++index)
        if (texels_[index].mean.sum() > bright)
            candidates.push_back(index);

    std::vector<char> varies(candidates.size());
    zev_for_ranges_in_parallel(candidates.size(), fewest_texels_for_a_thread, [&](size_t first, size_t end) {
        for (size_t i = first; i < end; ++i)
            varies[i] = varies_within(candidates[i] % columns, candidates[i] / columns);
    });
    std::vector<int> chosen;
    for (size_t i = 0; i < candidates.size(); ++i)
        if (varies[i])
            chosen.push_back(candidates[i]);
    return chosen;
}

/// The image's radiance at corner (x, y) of the pieces of a texel. Where the pieces span several patches of the
/// interpolation, a corner takes the brightest pixel of the pieces around it instead, so that no piece that holds
/// light goes without draws.
zevColor Light_table::fine_corner(int column, int row, int x, int y) const
{
    const Breaks &across = column_breaks_[column], &up = row_breaks_[row];
    if (across.exact && up.exact)
        return panorama_.radiance_at({across.image[x], up.image[y]});

    const int width = panorama_.width(), height = panorama_.height();
    const auto pixel = [](float place, int pixels) { return place * float(pixels) - 0.5f; };
    const int left = int(std::floor(pixel(across.image[std::max(x - 1, 0)], width)));
    const int right = int(std::ceil(pixel(across.image[std::min(x + 1, across.count)], width)));
    const int bottom = std::max(0, int(std::floor(pixel(up.image[std::max(y - 1, 0)], height))));
    const int top = std::min(height - 1, int(std::ceil(pixel(up.image[std::min(y + 1, up.count)], height))));
    zevColor brightest{};
    for (int j = bottom; j <= top; ++j)
        for (int i = left; i <= right; ++i)
            if (const zevColor pixel = panorama_.pixel((i % width + width) % width, j); pixel.sum() > brightest.sum())
                brightest = pixel;
    return brightest;
}

bool Light_table::varies_within(int column, int row) const
{
    float darkest = std::numeric_limits<float>::max(), brightest = 0;
    for (int y = 0; y <= row_breaks_[row].count; ++y)
        for (int x = 0; x <= column_breaks_[column].count; ++x) {
            const float corner = fine_corner(column, row, x, y).sum();
            darkest = std::min(darkest, corner);
            brightest = std::max(brightest, corner);
        }
    return !(darkest > 0 && brightest <= darkest * even_brightness);
}

void Light_table::fill_fine_texel(int index, int column, int row)
{
    const Breaks &across = column_breaks_[column], &up = row_breaks_[row];
    const size_t first = size_t(index) * size_t(corner_stride_);
    for (int y = 0; y <= up.count; ++y)
        for (int x = 0; x <= across.count; ++x) {
            const zevColor radiance = fine_corner(column, row, x, y);
            fine_corners_[first + size_t(y * (across.count + 1) + x)] = {radiance, radiance.sum()};
        }
    const auto weight = [&](int x, int y) {
        if (x >= across.count || y >= up.count)
            return 0.0f;
        const Bilinear_patch brightness = piece(index, column, row, x, y).brightness;
        const float mean =
            (brightness.bottom_left + brightness.bottom_right + brightness.top_left + brightness.top_right) / 4;
        return mean * (across.within[x + 1] - across.within[x]) * (up.within[y + 1] - up.within[y]);
    };
    if (few_pieces_.empty()) {
        many_pieces_[size_t(index)].assign(weight);
        return;
    }
    std::array<float, few_pieces> weights{};
    for (int y = 0; y < up.count; ++y)
        for (int x = 0; x < across.count; ++x)
            weights[size_t(y * few_across + x)] = weight(x, y);
    few_pieces_[size_t(index)].assign(weights);
}

/// A table of few pieces chooses by the first coordinate alone, and leaves the second for the place in the piece.
Light_table::Piece_choice Light_table::choose_piece(int fine, int column, int row, zevVector2f& point) const
{
    if (few_pieces_.empty()) {
        const auto chosen = many_pieces_[size_t(fine)].choose(point);
        return {chosen.column, chosen.row, chosen.probability};
    }
    const auto chosen = few_pieces_[size_t(fine)].choose(point.x);
    return {std::min(chosen.index % few_across, column_breaks_[column].count - 1),
            std::min(chosen.index / few_across, row_breaks_[row].count - 1),
            chosen.probability};
}

float Light_table::piece_probability(int fine, int x, int y) const
{
    if (few_pieces_.empty())
        return many_pieces_[size_t(fine)].probability(x, y);
    return few_pieces_[size_t(fine)].probability(y * few_across + x);
}

Light_table::Piece Light_table::piece(int fine, int column, int row, int x, int y) const
{
    const Breaks &across = column_breaks_[column], &up = row_breaks_[row];
    const size_t first = size_t(fine) * size_t(corner_stride_) + size_t(y * (across.count + 1) + x);
    const Corner* below = &fine_corners_[first];
    const Corner* above = below + across.count + 1;
    return {{below[0].brightness, below[1].brightness, above[0].brightness, above[1].brightness},
            below,
            above,
            {across.within[x], up.within[y]},
            {across.within[x + 1] - across.within[x], up.within[y + 1] - up.within[y]}};
}

/// Asks for the first lines of a fine texel's tables and corners, once its texel has been read.
void Light_table::prefetch_fine_texel(int column, int row) const
{
    constexpr size_t cache_line = 64, lines = 4;
    constexpr int rows_of_pieces = 3;
    const int fine = texel(column, row).fine;
    if (fine < 0)
        return;
    if (few_pieces_.empty())
        many_pieces_[size_t(fine)].prefetch(std::min(row_breaks_[row].count, rows_of_pieces));
    else
        few_pieces_[size_t(fine)].prefetch();
    const auto prefetch = [](const void* first, size_t count) {
        for (size_t line = 0; line < count; ++line)
            __builtin_prefetch(static_cast<const char*>(first) + line * cache_line);
    };
    prefetch(&fine_corners_[size_t(fine) * size_t(corner_stride_)], lines);
    prefetch(&column_breaks_[column], 2);
    prefetch(&row_breaks_[row], 2);
}

Light_table::In_texel Light_table::place_in_texel(int column, int row, zevVector2f point) const
{
    const Texel& drawn = texel(column, row);
    return drawn.fine < 0 ? In_texel{point, 1, drawn.mean} : place_in_fine_texel(drawn.fine, column, row, point);
}

[[gnu::flatten]] Light_table::In_texel
Light_table::place_in_fine_texel(int fine, int column, int row, zevVector2f point) const
{
    const auto chosen = choose_piece(fine, column, row, point);
    const Piece drawn_piece = piece(fine, column, row, chosen.x, chosen.y);
    return light_in(drawn_piece, column, row, drawn_piece.brightness.sample(point), chosen.probability);
}

Light_table::In_texel Light_table::light_at(int column, int row, zevVector2f within) const
{
    const Texel& found = texel(column, row);
    return found.fine < 0 ? In_texel{within, 1, found.mean} : light_in_fine_texel(found.fine, column, row, within);
}

[[gnu::flatten]] Light_table::In_texel
Light_table::light_in_fine_texel(int fine, int column, int row, zevVector2f within) const
{
    const auto piece_of = [](const Breaks& breaks, float place) {
        const auto inner = std::span(breaks.within).subspan(1, size_t(breaks.count - 1));
        return int(std::ranges::upper_bound(inner, place) - inner.begin());
    };
    const int x = piece_of(column_breaks_[column], within.x), y = piece_of(row_breaks_[row], within.y);
    const Piece found_piece = piece(fine, column, row, x, y);
    const auto across = [](float place, float start, float size) {
        return std::clamp((place - start) / size, 0.0f, 1.0f);
    };
    const zevVector2f at{across(within.x, found_piece.start.x, found_piece.size.x),
                         across(within.y, found_piece.start.y, found_piece.size.y)};
    return light_in(found_piece, column, row, at, piece_probability(fine, x, y));
}

/// Where the pieces follow the patches of the interpolation, the radiance is the interpolation between their
/// corners, which is the image's own; the pieces of an image too wide for them take it from the image.
Light_table::In_texel
Light_table::light_in(const Piece& piece, int column, int row, zevVector2f at, float probability) const
{
    const zevVector2f within{piece.start.x + piece.size.x * at.x, piece.start.y + piece.size.y * at.y};
    const float density = probability * piece.brightness.density(at) / (piece.size.x * piece.size.y);
    if (column_breaks_[column].exact && row_breaks_[row].exact) {
        const zevColor below = mix(piece.below[0].radiance, piece.below[1].radiance, at.x);
        const zevColor above = mix(piece.above[0].radiance, piece.above[1].radiance, at.x);
        return {within, density, mix(below, above, at.y)};
    }
    const float latitude = std::asin(std::clamp(rows_[row].bottom + rows_[row].height * within.y, -1.0f, 1.0f));
    const zevVector2f place{(float(column) + within.x) / columns, 0.5f + latitude * float(zevINV_PI)};
    return {within, density, panorama_.radiance_at(place)};
}

void Light_table::fill_normal(int index, const zevVectorf& normal)
{
    // A cell just below the node's horizon may still be seen from a normal nearby, so it keeps some weight.
    const auto weight = [&](int column, int row) {
        const float cosine = dot(normal, cell(column, row).centre);
        return cell(column, row).power.sum() * std::max({cosine, (cosine + cosine_margin) / 2, 0.0f});
    };
    by_normal_[index].assign(weight);
    irradiances_[index] = irradiance(normal);
    if (!has_bright_cells_)
        return;

    const auto among = [&](bool bright) {
        return [&, bright](int column, int row) {
            return bright_[row * cell_columns + column] == bright ? weight(column, row) : 0.0f;
        };
    };
    const float bright = bright_by_normal_[index].assign(among(true));
    const float dim = dim_by_normal_[index].assign(among(false));
    bright_shares_[index] = bright + dim > 0 ? bright / (bright + dim) : 0;
}

zevVectorf Light_table::direction(int column, int row, zevVector2f within) const
{
    const float y = rows_[row].bottom + rows_[row].height * within.y;
    const float reach = std::sqrt(std::max(0.0f, 1 - y * y));

    // The turn from the column's middle is so small that its sine is the angle itself.
    const float turn = (within.x - 0.5f) * (2 * zevPI / columns);
    const zevVector2f middle = headings_[column];
    const zevVector2f heading = middle * (1 - turn * turn / 2) + zevVector2f{middle.y, -middle.x} * turn;
    return {reach * heading.x, y, -reach * heading.y};
}

Light_table::Fine_choice Light_table::choose_texel(int cell_column, int cell_row, zevVector2f& point) const
{
    if (!even_[cell_row * cell_columns + cell_column]) {
        const auto choice = cell(cell_column, cell_row).texels.choose(point);
        return {choice.column, choice.row, choice.probability};
    }
    const auto row = rows_by_solid_angle_[cell_row].choose(point.y);
    const float across = point.x * cell_side;
    const int column = std::min(int(across), cell_side - 1);
    point.x = std::min(across - float(column), 0x1.fffffep-1f);
    return {column, row.index, row.probability / cell_side};
}

float Light_table::texel_probability(int column, int row) const
{
    const int cell_column = column / cell_side, cell_row = row / cell_side;
    if (!even_[cell_row * cell_columns + cell_column])
        return cell(cell_column, cell_row).texels.probability(column % cell_side, row % cell_side);
    return rows_by_solid_angle_[cell_row].probability(row % cell_side) / cell_side;
}

Light_table::Located Light_table::locate(const Cell_choice& choice, zevVector2f point) const
{
    const auto coarse = choice.choose(point);
    return locate_in_cell(coarse, point);
}

/// `point` is what the choice of the cell left of the draw's point.
Light_table::Located Light_table::locate_in_cell(const Cell_choice::Choice& coarse, zevVector2f point) const
{
    const auto fine = choose_texel(coarse.column, coarse.row, point);
    return {coarse.column * cell_side + fine.column,
            coarse.row * cell_side + fine.row,
            point,
            coarse.probability * fine.probability};
}

/// A cell of even brightness draws its texel from the rows' table, which all cells of its row share.
void Light_table::prefetch_texel_table(int cell_column, int cell_row) const
{
    if (!even_[cell_row * cell_columns + cell_column])
        cell(cell_column, cell_row).texels.prefetch_rows();
}

Light_table::Sample Light_table::finish(const Located& draw) const
{
    const In_texel place = place_in_texel(draw.column, draw.row, draw.within);
    return {direction(draw.column, draw.row, place.within),
            place.radiance,
            draw.probability * place.density / rows_[draw.row].texel_solid_angle};
}

/// The node nearest to a normal.
int Light_table::node_of(const zevVectorf& normal) const
{
    const zevVector2f node = to_octahedron(normal) * (normal_side - 1);
    return int(node.y + 0.5f) * normal_side + int(node.x + 0.5f);
}

Light_table::Sample Light_table::sample(const zevVectorf& normal, zevVector2f point) const
{
    return sample(by_normal_[node_of(normal)], point);
}

/// The bright cells get the draws that their share of the light calls for, if that is neither none nor all.
Light_table::Draws Light_table::plan(const zevVectorf& normal, int count) const
{
    const int node = node_of(normal);
    int bright = 0;
    if (has_bright_cells_ && count >= 2) {
        const int share = int(float(count) * bright_shares_[node] + 0.5f);
        bright = share < count ? share : 0;
    }
    // The caller draws its points before it samples: meanwhile the first lines of the node's tables come.
    if (bright > 0) {
        bright_by_normal_[node].prefetch_rows();
        dim_by_normal_[node].prefetch_rows();
    } else {
        by_normal_[node].prefetch_rows();
    }
    return {bright, count, node};
}

void Light_table::sample(const Draws& draws, std::span<const zevVector2f> points, std::span<Sample> samples) const
{
    const auto table_of = [&](int i) -> const Cell_choice& {
        if (draws.bright == 0)
            return by_normal_[draws.node];
        return i < draws.bright ? bright_by_normal_[draws.node] : dim_by_normal_[draws.node];
    };
    const auto draws_of = [&](int i) {
        return float(draws.bright == 0 ? draws.count : i < draws.bright ? draws.bright : draws.count - draws.bright);
    };

    // A sky's tables and texels seldom lie in the cache, and each step of a draw reads what the step before chose:
    // the row of cells, the cell, the texel. The draws of a group take each step together, and what the next step
    // reads is asked for at once, so that the waits of the draws overlap.
    constexpr int group = 16;
    std::array<zevVector2f, group> rest; ///< of each point, for the steps after the one taken
    std::array<Cell_choice::Row_choice, group> rows;
    std::array<Cell_choice::Choice, group> cells;
    std::array<Located, group> located;
    for (int first = 0; first < draws.count; first += group) {
        const int end = std::min(draws.count, first + group);
        for (int i = first; i < end; ++i) {
            rest[i - first] = points[i];
            rows[i - first] = table_of(i).choose_row(rest[i - first]);
        }
        for (int i = first; i < end; ++i) {
            cells[i - first] = table_of(i).choose_column(rows[i - first], rest[i - first]);
            prefetch_texel_table(cells[i - first].column, cells[i - first].row);
        }
        for (int i = first; i < end; ++i) {
            located[i - first] = locate_in_cell(cells[i - first], rest[i - first]);
            __builtin_prefetch(&texel(located[i - first].column, located[i - first].row));
        }
        for (int i = first; i < end; ++i)
            prefetch_fine_texel(located[i - first].column, located[i - first].row);
        for (int i = first; i < end; ++i) {
            samples[i] = finish(located[i - first]);
            samples[i].density *= draws_of(i);
        }
    }
}

Light_table::Found Light_table::find(const zevVectorf& direction) const
{
    const zevVector2f position = panorama_position(direction);
    const int column = std::clamp(int(position.x * columns), 0, columns - 1);
    const int row = std::clamp(int(position.y * rows), 0, rows - 1);
    const zevVector2f within{std::clamp(position.x * columns - float(column), 0.0f, 1.0f),
                             std::clamp((direction.y - rows_[row].bottom) / rows_[row].height, 0.0f, 1.0f)};
    return {column, row, light_at(column, row, within)};
}

Light_table::Sample Light_table::look_up(const Draws& draws, const zevVectorf& direction) const
{
    const auto [column, row, place] = find(direction);
    const int cell_column = column / cell_side, cell_row = row / cell_side;

    const Cell_choice* choice = &by_normal_[draws.node];
    int group_draws = draws.count;
    if (draws.bright > 0) {
        const bool bright = bright_[cell_row * cell_columns + cell_column];
        choice = bright ? &bright_by_normal_[draws.node] : &dim_by_normal_[draws.node];
        group_draws = bright ? draws.bright : draws.count - draws.bright;
    }
    const float probability = choice->probability(cell_column, cell_row) * texel_probability(column, row);
    return {direction, place.radiance, float(group_draws) * probability * place.density / rows_[row].texel_solid_angle};
}

Light_table::Sample Light_table::sample(zevVector2f point) const
{
    if (!has_bright_cells_)
        return sample(by_brightness_, point);
    const bool bright = point.x < bright_draw_share_;
    point.x = bright ? point.x / bright_draw_share_ : (point.x - bright_draw_share_) / (1 - bright_draw_share_);
    point.x = std::min(point.x, 0x1.fffffep-1f);
    Sample drawn = sample(bright ? bright_by_brightness_ : dim_by_brightness_, point);
    drawn.density *= bright ? bright_draw_share_ : 1 - bright_draw_share_;
    return drawn;
}

float Light_table::density(const zevVectorf& direction) const
{
    const auto [column, row, place] = find(direction);
    const int cell_column = column / cell_side, cell_row = row / cell_side;
    float probability = by_brightness_.probability(cell_column, cell_row);
    if (has_bright_cells_) {
        const bool bright = bright_[cell_row * cell_columns + cell_column];
        probability = bright ? bright_draw_share_ * bright_by_brightness_.probability(cell_column, cell_row)
                             : (1 - bright_draw_share_) * dim_by_brightness_.probability(cell_column, cell_row);
    }
    return probability * texel_probability(column, row) * place.density / rows_[row].texel_solid_angle;
}

zevColor Light_table::irradiance(const zevVectorf& normal) const
{
    zevColor sum{};
    for (const Cell& cell : cells_)
        for (int channel = 0; channel < 3; ++channel)
            sum[channel] += std::max(0.0f, dot(normal, cell.flux[channel]));
    return sum;
}

zevColor Light_table::filtered_irradiance(const zevVectorf& normal) const
{
    const zevVector2f node = to_octahedron(normal) * (normal_side - 1);
    const int x = std::min(int(node.x), normal_side - 2);
    const int y = std::min(int(node.y), normal_side - 2);
    const zevColor* below = &irradiances_[y * normal_side + x];
    const zevColor* above = below + normal_side;
    const float across = node.x - float(x);
    return mix(mix(below[0], below[1], across), mix(above[0], above[1], across), node.y - float(y));
}
