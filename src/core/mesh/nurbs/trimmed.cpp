/*
 * Tessellates a NURBS patch that is cut by trim loops, one grid line in v after another.
 * CrossingTable is filled once from all loops; each line looks up its crossings there, add_row
 * turns them into mesh vertices, and Zipper adds the triangles. Only two rows are held at a time.
 * Each vertex carries its span, whose number tells the zipper where a gap lies.
 */
#include "core/mesh/nurbs/evaluation.h"
#include "core/scene/platform/messages.h"

#include <algorithm>

// The trim loops are scan-converted into a table of crossings. Each row of the grid gets vertices within the spans
// between the crossings of its scanline, and a zipper joins each row to the one before.

namespace {

constexpr int scanline_count = 512;
constexpr int steps_per_curve = 32;

/// The interval over which scanlines or columns are laid out: the unit interval, unless the range leaves it.
class Frame {
public:
    explicit Frame(const zevParameter_range& range)
    {
        // An empty or reversed range keeps the unit interval, so cell() does not divide by zero.
        if ((range.low < 0 || range.high > 1) && range.low < range.high) {
            low_ = range.low;
            high_ = range.high;
        }
    }

    float high() const { return high_; }

    /// Which of `count` equal cells holds a parameter; `count` at the upper end and beyond.
    int cell(float t, int count) const { return int(std::clamp((t - low_) / (high_ - low_), 0.0f, 1.0f) * count); }
    // The upper end belongs to the last scanline: in the unit interval, t = 1 gives cell 512,
    // which is cut to 511.
    int scanline(float t) const { return std::min(cell(t, scanline_count), scanline_count - 1); }

private:
    float low_ = 0, high_ = 1;
};

/// The corners of a loop's polygon, with the first one again at the end.
std::vector<zevVector2f> sample_loop(const zevTrim_loop& loop)
{
    std::vector<zevVector2f> corners;
    for (const zevTrim_curve& curve : loop)
        if (curve.min != curve.max)
            for (int step = 0; step <= steps_per_curve; ++step)
                corners.push_back(curve.at(mix(curve.min, curve.max, float(step) / steps_per_curve)));
    // The last sample gives way to the first, so the polygon closes exactly even where rounding
    // leaves a gap. The crossings pair up only if it does.
    if (!corners.empty())
        corners.back() = corners.front();
    return corners;
}

/// For each scanline, the u at which the loops cross it, in increasing order.
class CrossingTable {
public:
    CrossingTable(std::span<const zevTrim_loop> loops, const Frame& frame) : frame_(frame), scanlines_(scanline_count)
    {
        for (const zevTrim_loop& loop : loops)
            add_polygon(sample_loop(loop));
        for (std::vector<float>& crossings : scanlines_)
            std::ranges::sort(crossings);
    }

    std::span<const float> at(float v) const { return scanlines_[frame_.scanline(v)]; }

private:
    struct Side {
        float start_u, end_u;
        int start, end;

        int direction() const { return start < end ? 1 : -1; }
    };

    /// A corner counts twice on its scanline where the outline turns back, and once where it goes on.
    void add_polygon(std::span<const zevVector2f> corners)
    {
        std::vector<Side> sides;
        for (size_t i = 1; i < corners.size(); ++i) {
            const zevVector2f from = corners[i - 1], to = corners[i];
            // Sides within one scanline are dropped, among them the zero-length ones where two
            // curves meet. This also leaves add_side at least one step to divide by.
            if (const Side side{from.x, to.x, frame_.scanline(from.y), frame_.scanline(to.y)}; side.start != side.end)
                sides.push_back(side);
        }
        for (size_t i = 0; i < sides.size(); ++i) {
            // For scanlines 0, 10, 4 and back to 0, the sides go up, down, down. The corner at 4
            // counts once, since the third side skips its start; those at 10 and 0 count twice.
            // The first side keeps its start, so the last one is compared with it.
            const bool skips_start = i > 0 && sides[i].direction() == sides[i - 1].direction();
            const bool skips_end = i + 1 == sides.size() && sides[i].direction() == sides[0].direction();
            add_side(sides[i], skips_start, skips_end);
        }
    }

    void add_side(const Side& side, bool skips_start, bool skips_end)
    {
        const int steps = std::abs(side.end - side.start);
        for (int step = skips_start; step <= steps - skips_end; ++step)
            scanlines_[side.start + step * side.direction()].push_back(
                std::lerp(side.start_u, side.end_u, float(step) / steps));
    }

    Frame frame_;
    std::vector<std::vector<float>> scanlines_;
};

struct Span {
    int number;
    float u_in, u_out;

    bool overlaps(const Span& other) const { return u_in < other.u_out && u_out > other.u_in; }
};

struct RowVertex {
    int32_t index;
    float u;
    Span span;
};

using Row = std::vector<RowVertex>;

Row add_row(zevTrimesh& mesh, const zevNurbs_surface& surface, float v, std::span<const float> crossings)
{
    const zevParameter_range& range = surface.u_range();
    const Frame frame(range);
    Row row;
    for (size_t i = 0; i < crossings.size(); i += 2) {
        // An unpaired last crossing opens a span that reaches to the end of the frame.
        const Span span{int(i / 2), crossings[i], i + 1 < crossings.size() ? crossings[i + 1] : frame.high()};
        // With 10 segments over the unit interval, a span from 0.25 to 0.75 goes from cell 2 to
        // cell 7 and gets 5 cells, so 6 vertices. A span within one column gets one cell, or a
        // single vertex if it is no wider than 1e-5.
        const int columns = frame.cell(span.u_out, range.segments) - frame.cell(span.u_in, range.segments);
        const int cells = std::max(columns, span.u_out - span.u_in > 1e-5f ? 1 : 0);
        for (int cell = 0; cell <= cells; ++cell) {
            // The last vertex sits on the crossing itself, so the row ends on the outline.
            const float u = range.clamp(cell == cells ? span.u_out : range.clamp(span.u_in) + cell * range.step());
            row.push_back({mesh.number_of_vertices(), u, span});
            surface.add_vertex(mesh, u, v);
        }
    }
    return row;
}

/// A place in a row, from which the zipper advances.
class Cursor {
public:
    explicit Cursor(const Row& row) : rest_(row) {}

    bool is_done() const { return rest_.empty(); }
    bool has_next() const { return rest_.size() > 1; }
    bool span_goes_on() const { return has_next() && rest_[0].span.number == rest_[1].span.number; }
    const RowVertex& here() const { return rest_.front(); }
    const RowVertex& last() const { return rest_.back(); }
    const RowVertex& next() const { return rest_[1]; }
    void advance() { rest_ = rest_.subspan(1); }

private:
    std::span<const RowVertex> rest_;
};

/// Joins two rows by triangles that stay within overlapping spans.
class Zipper {
public:
    Zipper(zevTrimesh& mesh, const Row& below, const Row& above) : mesh_(mesh), below_(below), above_(above) {}

    void close()
    {
        if (below_.is_done() || above_.is_done())
            return;
        // Taken now because a drained cursor has no last vertex. What remains of the other row is
        // fanned out to one of these.
        const RowVertex last_below = below_.last(), last_above = above_.last();
        while (!below_.is_done() && !above_.is_done())
            step();
        while (!below_.is_done())
            advance_below(last_above);
        while (!above_.is_done())
            advance_above(last_below);
    }

private:
    void step()
    {
        const RowVertex lower = below_.here(), upper = above_.here();
        // Without overlap, the span that ends first is passed by; the other may still meet the
        // next one.
        if (!lower.span.overlaps(upper.span)) {
            (lower.span.u_out < upper.span.u_in ? below_ : above_).advance();
        } else if (below_.has_next() && above_.has_next() && lower.u <= above_.next().u && below_.next().u >= upper.u) {
            // With b0, b1 below and a0, a1 above, this adds b0 b1 a1 and then b0 a1 a0. The second
            // still starts at b0 because lower was read before its cursor moved.
            advance_below(above_.span_goes_on() ? above_.next() : upper);
            advance_above(lower);
        } else if (below_.has_next() && lower.u < upper.u) {
            advance_below(upper);
        } else {
            advance_above(lower);
        }
    }

    void advance_below(const RowVertex& tip)
    {
        if (below_.span_goes_on() && below_.here().span.overlaps(tip.span))
            mesh_.triangles.push_back({below_.here().index, below_.next().index, tip.index});
        below_.advance();
    }

    void advance_above(const RowVertex& tip)
    {
        // The corners are listed so that these triangles wind the same way in the parameter plane
        // as those of advance_below.
        if (above_.span_goes_on() && above_.here().span.overlaps(tip.span))
            mesh_.triangles.push_back({tip.index, above_.next().index, above_.here().index});
        above_.advance();
    }

    zevTrimesh& mesh_;
    Cursor below_, above_;
};

} // namespace

bool zevTrimesh::tessellate_trimmed_nurbs(const nurbs_data& patch)
{
    std::vector<zevTrim_loop> loops;
    // Both checks come before the mesh is cleared, so a rejected patch leaves it as it was.
    if (!zev_check_nurbs(patch) || !zev_unpack_trim_loops(patch.trim, loops))
        return false;
    zev_vnote("Tessellating trimmed NURBS surface with %d control points\n", patch.nu * patch.nv);

    *this = {};
    const zevNurbs_surface surface(patch);
    const CrossingTable crossings(loops, Frame(surface.v_range()));
    Row below;
    for (int line = 0; line <= patch.vsegments; ++line) {
        const float v = surface.v_range().grid_line(line);
        Row above = add_row(*this, surface, v, crossings.at(v));
        // In the first round the row below is empty and no triangle is added.
        Zipper(*this, below, above).close();
        below = std::move(above);
    }
    return true;
}
