#pragma once

#include "core/scene/math/vector.h"

#include <string>

/// A 4 x 4 transform that acts on row vectors: `a * b` applies `a` first, and row 3 holds the translation.
/// Every operation that appends (`scale`, `translate`, `rotate` ...) acts after what the matrix already does.
struct zevMatrix {
    double m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    void make_identity() { *this = {}; }
    void set(const float* elements);
    void set_basis(const zevVector& a, const zevVector& b, const zevVector& c);

    /// The sixteen elements row by row, which is also the order that OpenGL expects.
    void copy_to_array(float* elements) const;
    void copy_to_glmatrix(float* elements) const { copy_to_array(elements); }

    /// The scene-language statement that describes the matrix.
    std::string get_transform() const;
    void print() const;

    /// The first three elements of a row or column.
    zevVector row(int r) const { return {m[r][0], m[r][1], m[r][2]}; }
    zevVector column(int c) const { return {m[0][c], m[1][c], m[2][c]}; }
    void set_row(int r, const zevVector& v);
    zevVector translation() const { return row(3); }

    zevMatrix operator*(const zevMatrix& other) const;
    zevMatrix& operator*=(const zevMatrix& other) { return *this = *this * other; }
    zevMatrix& operator+=(const zevMatrix& other);
    zevMatrix& operator-=(const zevMatrix& other);
    bool operator==(const zevMatrix&) const = default;

    bool is_identity() const;
    bool is_translation() const;

    /// Whether the scale differs between the axes.
    bool is_deforming() const;
    double largest_scale_factor() const;
    double largest_xy_scale_factor() const;

    void transpose();

    /// Removes scale and translation.
    void normalize();

    void scale(double x, double y, double z);
    void scale(double factor) { scale(factor, factor, factor); }
    void scale4(double factor);
    void scale_pos(double factor) { set_row(3, row(3) * factor); }
    void translate(const zevVector& offset);
    void translate(double x, double y, double z) { translate({x, y, z}); }

    /// Becomes the projection of an eye that lies `distance` behind the origin and looks along +y.
    void perspective(double distance);

    /// Turns about x, then y, then z, counter-clockwise as seen from the positive axis; in radians.
    void rotate(double x, double y, double z);
    void rotate_deg(double x, double y, double z);
    void rotate_left(double x, double y, double z) { rotate(-x, -y, -z); }
    void rotate_around_axis(double angle, const zevVector& axis);
    void rotate_around_axis_deg(double angle, const zevVector& axis);

    /// Becomes a rotation (in degrees), followed by a scale and a translation.
    void set_transformation(const zevVector& scale, const zevVector& rotation, const zevVector& translation);

    /// Splits the matrix into a scale, followed by a rotation (in radians) and a translation.
    void get_transformation(zevVector& scale, zevVector& rotation, zevVector& translation) const;

    template <class T>
    zevVector3<T> transform_pos(const zevVector3<T>& point) const
    {
        return zevVector3<T>(transform_dir(zevVector(point)) + row(3));
    }

    template <class T>
    zevVector3<T> transform_dir(const zevVector3<T>& direction) const
    {
        return zevVector3<T>(row(0) * direction.x + row(1) * direction.y + row(2) * direction.z);
    }

    /// To be called on the inverse of the matrix that transforms the points. The result is not normalised.
    template <class T>
    zevVector3<T> transform_normal(const zevVector3<T>& normal) const
    {
        const zevVector n(normal);
        return zevVector3<T>(zevVector(dot(row(0), n), dot(row(1), n), dot(row(2), n)));
    }

    /// The smallest axis-aligned box around the transformed box.
    zevBox transform_box(const zevBox& box) const;

    zevVector translate_pos(const zevVector& point) const { return point + row(3); }
    zevVector translate_neg_pos(const zevVector& point) const { return point - row(3); }

    /// Homogeneous forms with four results and no division; a point has four components, a direction three.
    void transform_wpos(const double* point, double* result) const;
    void transform_wdir(const double* direction, double* result) const;

    void adjoint();
    double det4x4() const;

    /// A singular matrix gives a warning and false, and stays as it is.
    bool invert();
    zevMatrix inverse() const;
};

static_assert(sizeof(zevMatrix) == 128 && std::is_trivially_copyable_v<zevMatrix>);
