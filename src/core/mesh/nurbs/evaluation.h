#pragma once

#include "core/mesh/nurbs/nurbs_data.h"
#include "core/mesh/trimesh.h"

/// The B-spline basis functions of one order over a knot vector that `fits`.
class zevSpline_basis {
public:
    static constexpr int max_order = 32;

    /// The `order` functions that are not zero at a parameter: those of the control points from `first` on.
    struct Sample {
        int first;
        std::array<double, max_order> values, derivatives;
    };

    /// Whether the knots are finite, do not decrease, span some range and are enough for the control points.
    static bool fits(int point_count, int order, std::span<const float> knots);

    zevSpline_basis(int point_count, int order, std::span<const float> knots)
        : point_count_(point_count), order_(order), knots_(knots)
    {
    }

    /// The nearest parameter at which the functions sum to 1.
    float clamp(float t) const { return std::clamp(t, knots_[order_ - 1], knots_[point_count_]); }

    Sample at(float t) const;

private:
    int find_span(float t) const;

    int point_count_, order_;
    std::span<const float> knots_;
};

/// The part of a parameter's range that is tessellated, and its grid.
struct zevParameter_range {
    float low, high;
    int segments;

    float step() const { return (high - low) / segments; }
    float grid_line(int i) const { return i == segments ? high : std::min(high, low + step() * i); }
    float clamp(float t) const { return std::min(high, std::max(low, t)); }
};

/// Evaluates a patch without defects, polynomial or rational.
class zevNurbs_surface {
public:
    struct Point {
        zevVectorf position;

        /// The unit vector along S_v x S_u; +z where the surface degenerates.
        zevVectorf normal;
    };

    explicit zevNurbs_surface(const nurbs_data& patch);

    const zevParameter_range& u_range() const { return u_range_; }
    const zevParameter_range& v_range() const { return v_range_; }

    Point at(float u, float v) const;

    /// Appends the position, the normal and the parameters as texture coordinates.
    void add_vertex(zevTrimesh& mesh, float u, float v) const;

private:
    const nurbs_data& patch_;
    zevSpline_basis u_basis_, v_basis_;
    zevParameter_range u_range_, v_range_;
};

/// One curve of the trim loops, cut out of their arrays.
struct zevTrim_curve {
    int order;
    float min, max;
    std::span<const float> knots, u, v, w;

    zevVector2f at(float t) const;
};

using zevTrim_loop = std::vector<zevTrim_curve>;

/// False when the arrays do not fit one another.
bool zev_unpack_trim_loops(const nurbs_trim& trim, std::vector<zevTrim_loop>& loops);

/// Reports the defect of a patch as an error, and returns whether there is none.
bool zev_check_nurbs(const nurbs_data& patch);
