/*
 * Evaluates polynomial and rational B-spline surfaces and the trim curves in their parameter
 * plane, and decides whether patch data can be evaluated at all. `find_defect` has to pass first,
 * because the evaluators index knots and control points without bounds checks and divide by knot
 * differences and weight sums that its tests keep positive. A surface or curve asks its basis for
 * the functions that are not zero at a parameter, sums control points in homogeneous coordinates,
 * and divides by the weight last. Bases, surfaces and trim curves refer to the patch's arrays,
 * which must outlive them.
 */
#include "core/mesh/nurbs/evaluation.h"

#include "core/scene/platform/messages.h"

#include <algorithm>

namespace {

/// A point in homogeneous coordinates.
struct Weighted {
    // Already multiplied by the weight: a control point at x = 3 with weight 2 has x = 6 here, and
    // the input arrays are read in that form.
    zevVector point{};
    double weight = 0;

    void add(const Weighted& other, double factor)
    {
        point += other.point * factor;
        weight += other.weight * factor;
    }
};

bool all_finite(std::span<const float> numbers)
{
    return std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); });
}

bool are_weights(std::span<const float> weights)
{
    return std::ranges::all_of(weights, [](float weight) { return weight > 0 && std::isfinite(weight); });
}

bool is_range(float min, float max)
{
    // False for NaN on either side, while infinite bounds pass and are later clamped to the knots.
    return min <= max;
}

/// Takes `count` elements off the front of an array, if it has them.
template <class T>
bool take(std::span<const T>& array, int64_t count, std::span<const T>& taken)
{
    // On failure both spans stay as they were.
    if (count < 0 || size_t(count) > array.size())
        return false;
    taken = array.first(count);
    array = array.subspan(count);
    return true;
}

} // namespace

bool zevSpline_basis::fits(int point_count, int order, std::span<const float> knots)
{
    // The size test must precede `first` and the two indexed knots. The last comparison guarantees
    // a span that is not empty: order 3 with 3 points and knots 0 0 0 1 1 1 covers 0 to 1, from
    // `knots[2]` to `knots[3]`.
    return order >= 2 && order <= max_order && point_count >= order && knots.size() >= size_t(point_count) + order &&
           all_finite(knots) && std::ranges::is_sorted(knots.first(point_count + order)) &&
           knots[order - 1] < knots[point_count];
}

int zevSpline_basis::find_span(float t) const
{
    // The end of the range belongs to the last span that is not empty.
    const auto first = knots_.begin() + order_, last = knots_.begin() + point_count_;
    // With order 3, 4 points and knots 0 0 0 1 2 2 2, t = 0.5 gives span 2, and both t = 1 and t =
    // 2 give span 3.
    const auto end_of_span = t < *last ? std::upper_bound(first, last, t) : std::lower_bound(first, last, *last);
    return int(end_of_span - knots_.begin()) - 1;
}

zevSpline_basis::Sample zevSpline_basis::at(float t) const
{
    t = clamp(t);
    const int span = find_span(t);
    Sample sample;
    sample.first = span - (order_ - 1);
    // Only the first `order_` entries of either array are ever set; the rest stay indeterminate.
    sample.values[0] = 1;

    // Each function of one degree feeds two of the next, and so do the derivatives that are left at the end.
    for (int degree = 1; degree < order_; ++degree) {
        double carried_value = 0, carried_derivative = 0;
        for (int i = 0; i < degree; ++i) {
            const double left = knots_[span + 1 + i - degree], right = knots_[span + 1 + i];
            // `left` is at most `knots_[span]` and `right` at least `knots_[span + 1]`, so the
            // difference is positive even among repeated knots.
            const double share = sample.values[i] / (right - left);
            // `share` has to be read before this overwrites `values[i]`. The exchange fetches what
            // the previous function passed on and leaves this one's part for the next. For order
            // 2, knots 0 0 1 1 and t = 0.25 the values become 0.75 and 0.25, the derivatives -1
            // and 1.
            sample.values[i] = std::exchange(carried_value, (t - left) * share) + (right - t) * share;
            sample.derivatives[i] = std::exchange(carried_derivative, degree * share) - degree * share;
        }
        sample.values[degree] = carried_value;
        sample.derivatives[degree] = carried_derivative;
    }
    return sample;
}

// The ranges are clamped through the bases, which therefore must be declared before them in the
// class.
zevNurbs_surface::zevNurbs_surface(const nurbs_data& patch)
    : patch_(patch), u_basis_(patch.nu, patch.uorder, patch.uknot),
      v_basis_(patch.nv, patch.vorder, patch.vknot), u_range_{u_basis_.clamp(patch.umin), u_basis_.clamp(patch.umax),
                                                              patch.usegments},
      v_range_{v_basis_.clamp(patch.vmin), v_basis_.clamp(patch.vmax), patch.vsegments}
{
}

zevNurbs_surface::Point zevNurbs_surface::at(float u, float v) const
{
    const zevSpline_basis::Sample in_u = u_basis_.at(u), in_v = v_basis_.at(v);
    Weighted sum, sum_du, sum_dv;
    for (int j = 0; j < patch_.vorder; ++j) {
        Weighted row, row_du;
        for (int i = 0; i < patch_.uorder; ++i) {
            // Control points lie in rows of `nu` along u, one row for each step in v.
            const size_t index = size_t(in_v.first + j) * patch_.nu + in_u.first + i;
            const Weighted control{patch_.control_points[index],
                                   index < patch_.weights.size() ? patch_.weights[index] : 1};
            row.add(control, in_u.values[i]);
            row_du.add(control, in_u.derivatives[i]);
        }
        sum.add(row, in_v.values[j]);
        sum_du.add(row_du, in_v.values[j]);
        sum_dv.add(row, in_v.derivatives[j]);
    }

    // Degeneracy is judged relative to the derivatives, so that it depends on neither the units nor the knots' scale.
    const zevVector position = sum.point / sum.weight;
    // The quotient rule without its division by the weight, which is positive and scales both
    // derivatives alike, so neither the direction nor the ratios below change.
    const zevVector du = sum_du.point - position * sum_du.weight, dv = sum_dv.point - position * sum_dv.weight;
    const zevVector normal = cross(dv, du);
    // Scaled to the whole tessellated range; a range of zero width therefore counts as degenerate.
    const double du_squared = length_squared(du) * square(u_range_.high - u_range_.low);
    const double dv_squared = length_squared(dv) * square(v_range_.high - v_range_.low);
    // The limits apply to squares: one derivative must exceed a millionth of the other, and so
    // must the sine of the angle between them. Strict comparisons reject two zero derivatives.
    const bool is_regular = std::min(du_squared, dv_squared) > 1e-12 * std::max(du_squared, dv_squared) &&
                            length_squared(normal) > 1e-12 * length_squared(du) * length_squared(dv);
    return {zevVectorf(position), is_regular ? zevVectorf(normalized(normal)) : zevVectorf(0, 0, 1)};
}

void zevNurbs_surface::add_vertex(zevTrimesh& mesh, float u, float v) const
{
    const Point point = at(u, v);
    mesh.vertices.push_back(point.position);
    mesh.vnormals.push_back(point.normal);
    mesh.uv_tex.append(std::array{u, v});
    mesh.uv_stride = 2;
}

// Needs knots that fit. `zev_unpack_trim_loops` lets a curve with `min == max` through without
// them.
zevVector2f zevTrim_curve::at(float t) const
{
    const zevSpline_basis::Sample basis = zevSpline_basis(int(w.size()), order, knots).at(t);
    Weighted sum;
    for (int i = 0; i < order; ++i) {
        const int index = basis.first + i;
        sum.add({{u[index], v[index], 0}, w[index]}, basis.values[i]);
    }
    return {float(sum.point.x / sum.weight), float(sum.point.y / sum.weight)};
}

bool zev_unpack_trim_loops(const nurbs_trim& trim, std::vector<zevTrim_loop>& loops)
{
    nurbs_trim rest = trim;
    // The shortest of the four arrays limits the curves, so `next` can index each of them.
    const size_t curve_count = std::min({trim.order.size(), trim.n.size(), trim.min.size(), trim.max.size()});
    size_t next = 0;
    for (const int32_t curves_in_loop : trim.ncurves) {
        if (curves_in_loop < 0 || size_t(curves_in_loop) > curve_count - next)
            return false;
        loops.emplace_back(curves_in_loop);
        for (zevTrim_curve& curve : loops.back()) {
            const int n = trim.n[next];
            curve = {trim.order[next], trim.min[next], trim.max[next]};
            ++next;
            // Curves lie end to end: with n = 4 and order 3, the first takes 7 knots and 4 entries
            // each of u, v and w. A negative n fails at `rest.u`. The difference of the bounds
            // also rejects a range that overflows a float.
            if (!take(rest.knot, int64_t(n) + curve.order, curve.knots) || !take(rest.u, n, curve.u) ||
                !take(rest.v, n, curve.v) || !take(rest.w, n, curve.w) || !std::isfinite(curve.max - curve.min))
                return false;
            const bool is_usable = zevSpline_basis::fits(n, curve.order, curve.knots) && all_finite(curve.u) &&
                                   all_finite(curve.v) && are_weights(curve.w) && is_range(curve.min, curve.max);
            if (curve.min != curve.max && !is_usable)
                return false;
        }
    }
    return true;
}

const char* nurbs_data::find_defect() const
{
    if (!zevSpline_basis::fits(nu, uorder, uknot))
        return "the u knots do not fit the order and the control points";
    if (!zevSpline_basis::fits(nv, vorder, vknot))
        return "the v knots do not fit the order and the control points";
    if (!is_range(umin, umax) || !is_range(vmin, vmax))
        return "a parameter range ends before it begins";
    if (control_points.size() < size_t(nu) * nv)
        return "control points are missing";
    // Tested after conversion to float, so a double too large for single precision is a defect
    // too.
    if (!std::ranges::all_of(control_points, [](const zevVector& point) { return is_finite(zevVectorf(point)); }))
        return "a control point is not finite";
    // Missing weights pass, since the evaluation takes them as 1.
    if (!are_weights(weights))
        return "a weight is not positive";
    if (usegments < 1 || vsegments < 1 || int64_t(usegments) * vsegments > zevTrimesh::max_triangles / 4)
        return "the number of segments is out of range";
    if (std::vector<zevTrim_loop> loops; !zev_unpack_trim_loops(trim, loops))
        return "the arrays of the trim curves do not fit one another";
    return nullptr;
}

bool zev_check_nurbs(const nurbs_data& patch)
{
    const char* defect = patch.find_defect();
    if (defect)
        zev_error("Cannot tessellate NURBS surface: %s\n", defect);
    return !defect;
}
