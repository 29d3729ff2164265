#pragma once

#include "core/scene/math/vector.h"

#include <cstdint>
#include <span>

/// Closed loops of rational curves in the parameter plane of a patch. The curves of all loops follow one another in
/// each array.
struct nurbs_trim {
    /// For each loop, the number of its curves.
    std::span<const int32_t> ncurves;

    /// For each curve: its order, its `n + order` knots, its parameter range and its number of control points.
    std::span<const int32_t> order;
    std::span<const float> knot;
    std::span<const float> min, max;
    std::span<const int32_t> n;

    /// For each control point; u and v are multiplied by w.
    std::span<const float> u, v, w;
};

/// A NURBS patch and how finely to tessellate it. It borrows its arrays.
struct nurbs_data {
    /// In each direction: the number of control points, the order (degree + 1), the `n + order` knots and the range to
    /// tessellate, which is cut to where the surface is defined.
    int nu = 0;
    int uorder = 0;
    std::span<const float> uknot;
    float umin = 0, umax = 1;

    int nv = 0;
    int vorder = 0;
    std::span<const float> vknot;
    float vmin = 0, vmax = 1;

    /// With u varying fastest, each multiplied by its weight. Weights that are left out are 1.
    std::span<const zevVector> control_points;
    std::span<const float> weights;

    int usegments = 1;
    int vsegments = 1;

    nurbs_trim trim;

    /// What is wrong with the patch, such as "the u knots do not fit the control points"; null when it is sound.
    const char* find_defect() const;
};
