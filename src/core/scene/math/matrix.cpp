/*
 * Implements the 4 x 4 transform for row vectors, where points are multiplied from the left and
 * later steps are appended on the right. Products send each row through `transform_wpos`, and the
 * rotations are built as separate matrices and then multiplied on. Scaling and translation edit
 * the elements directly, with the same effect as such a product. Inversion goes through the
 * adjoint, which is made of 3 x 3 cofactors.
 */
#include "core/scene/math/matrix.h"

#include "core/scene/platform/messages.h"

#include <charconv>
#include <utility>

namespace {

constexpr double identity_tolerance = 1e-10f;
constexpr double uniform_scale_tolerance = 1e-5f;
constexpr double smallest_determinant = 1e-30f;

// Visits the elements row by row, an order that the text form relies on.
template <class Function>
void for_each_element(Function function)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            function(r, c);
}

double cofactor(const zevMatrix& matrix, int row, int column)
{
    // The rows or columns that are left when one is struck out.
    static constexpr int left[4][3] = {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}};
    const int(&rows)[3] = left[row];
    const int(&columns)[3] = left[column];
    zevVector minor[3];
    for (int r = 0; r < 3; ++r)
        minor[r] = {matrix.m[rows[r]][columns[0]], matrix.m[rows[r]][columns[1]], matrix.m[rows[r]][columns[2]]};
    // The scalar triple product of the three rows is the 3 x 3 determinant. The sign then
    // alternates like a chessboard, so element (0, 1) is negated.
    const double determinant = dot(minor[0], cross(minor[1], minor[2]));
    return (row + column) % 2 ? -determinant : determinant;
}

/// The rotation that turns axis `from` towards axis `to`.
zevMatrix plane_rotation(int from, int to, double angle)
{
    // Starts as the identity. Row `from` is the image of that axis, so at 90 degrees it becomes
    // axis `to`.
    zevMatrix rotation;
    rotation.m[from][from] = rotation.m[to][to] = std::cos(angle);
    rotation.m[from][to] = std::sin(angle);
    rotation.m[to][from] = -std::sin(angle);
    return rotation;
}

} // namespace

void zevMatrix::set(const float* elements)
{
    for_each_element([&](int r, int c) { m[r][c] = elements[4 * r + c]; });
}

void zevMatrix::set_basis(const zevVector& a, const zevVector& b, const zevVector& c)
{
    // Column 3 and the translation keep their values.
    set_row(0, a);
    set_row(1, b);
    set_row(2, c);
}

void zevMatrix::set_row(int r, const zevVector& v)
{
    for (int c = 0; c < 3; ++c)
        m[r][c] = v[c];
}

void zevMatrix::copy_to_array(float* elements) const
{
    for_each_element([&](int r, int c) { elements[4 * r + c] = float(m[r][c]); });
}

std::string zevMatrix::get_transform() const
{
    std::string text = "transform";
    for_each_element([&](int r, int c) {
        // The leading space separates the numbers, and `to_chars` writes after it. Six significant
        // digits with sign and exponent fit easily, and the output does not depend on the locale.
        char number[32] = " ";
        text.append(number, std::to_chars(number + 1, std::end(number), m[r][c], std::chars_format::general, 6).ptr);
    });
    return text;
}

void zevMatrix::print() const
{
    zev_info(" [ %f %f %f %f ]\n [ %f %f %f %f ]\n [ %f %f %f %f ]\n [ %f %f %f %f ]\n", //
             m[0][0], m[0][1], m[0][2], m[0][3], m[1][0], m[1][1], m[1][2], m[1][3],     //
             m[2][0], m[2][1], m[2][2], m[2][3], m[3][0], m[3][1], m[3][2], m[3][3]);
}

zevMatrix zevMatrix::operator*(const zevMatrix& other) const
{
    zevMatrix product;
    // Row r of the product is row r of this matrix transformed by `other`. Writing to a separate
    // matrix lets `a *= a` work.
    for (int r = 0; r < 4; ++r)
        other.transform_wpos(m[r], product.m[r]);
    return product;
}

zevMatrix& zevMatrix::operator+=(const zevMatrix& other)
{
    for_each_element([&](int r, int c) { m[r][c] += other.m[r][c]; });
    return *this;
}

zevMatrix& zevMatrix::operator-=(const zevMatrix& other)
{
    for_each_element([&](int r, int c) { m[r][c] -= other.m[r][c]; });
    return *this;
}

bool zevMatrix::is_identity() const
{
    bool close = true;
    // An element that is NaN fails the comparison, so the matrix does not count as the identity.
    for_each_element([&](int r, int c) { close &= std::abs(m[r][c] - (r == c)) <= identity_tolerance; });
    return close;
}

bool zevMatrix::is_translation() const
{
    // Compares exactly and looks only at the upper 3 x 3 part, so a zero translation counts too.
    return row(0) == zevVector(1, 0, 0) && row(1) == zevVector(0, 1, 0) && row(2) == zevVector(0, 0, 1);
}

bool zevMatrix::is_deforming() const
{
    // An appended scale multiplies columns, so column lengths show it. The tolerance applies to
    // squared lengths: 1 against 1.00001 differs by about 0.00002 and already counts as deforming.
    const double first = length_squared(column(0));
    return std::abs(first - length_squared(column(1))) > uniform_scale_tolerance ||
           std::abs(first - length_squared(column(2))) > uniform_scale_tolerance;
}

double zevMatrix::largest_scale_factor() const
{
    return std::max(largest_xy_scale_factor(), length(column(2)));
}

double zevMatrix::largest_xy_scale_factor() const
{
    return std::max(length(column(0)), length(column(1)));
}

void zevMatrix::transpose()
{
    // Visits only the elements below the diagonal, since swapping each pair twice would undo the
    // change.
    for (int r = 1; r < 4; ++r)
        for (int c = 0; c < r; ++c)
            std::swap(m[r][c], m[c][r]);
}

void zevMatrix::normalize()
{
    for (int c = 0; c < 3; ++c) {
        const zevVector unit = normalized(column(c));
        for (int r = 0; r < 3; ++r)
            m[r][c] = unit[r];
    }
    set_row(3, {});
}

void zevMatrix::scale(double x, double y, double z)
{
    // Includes row 3, so an existing translation is scaled too: (1, 0, 0) scaled by 2 becomes (2,
    // 0, 0). Column 3 stays.
    for (int r = 0; r < 4; ++r)
        set_row(r, {m[r][0] * x, m[r][1] * y, m[r][2] * z});
}

void zevMatrix::scale4(double factor)
{
    for_each_element([&](int r, int c) { m[r][c] *= factor; });
}

void zevMatrix::translate(const zevVector& offset)
{
    // Weighting by column 3 equals appending a translation matrix. For an affine matrix only row 3
    // has a weight of 1, so only the translation moves.
    for (int r = 0; r < 4; ++r)
        set_row(r, row(r) + offset * m[r][3]);
}

void zevMatrix::perspective(double distance)
{
    make_identity();
    // Makes w = 1 + y / distance. With a distance of 2, a point at y = 2 gets w = 2 and shrinks to
    // half after the division; w is 0 at the eye.
    m[1][3] = 1 / distance;
}

// The factors apply from left to right. The y rotation goes from axis 2 to axis 0, not the
// reverse, to keep the same handedness as the others.
void zevMatrix::rotate(double x, double y, double z)
{
    *this *= plane_rotation(1, 2, x) * plane_rotation(2, 0, y) * plane_rotation(0, 1, z);
}

void zevMatrix::rotate_deg(double x, double y, double z)
{
    rotate(zev_radians(x), zev_radians(y), zev_radians(z));
}

void zevMatrix::rotate_around_axis(double angle, const zevVector& axis)
{
    // Returning before the normalisation means the axis does not matter for a zero angle.
    if (angle == 0)
        return;
    const zevVector unit = normalized(axis);
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    zevMatrix rotation;
    for (int r = 0; r < 3; ++r) {
        // Each row is still a unit axis when it is read. Rodrigues' formula rotates it, and its
        // image becomes that row of the rotation.
        const zevVector v = rotation.row(r);
        rotation.set_row(r, v * cosine + cross(unit, v) * sine + unit * (dot(unit, v) * (1 - cosine)));
    }
    *this *= rotation;
}

void zevMatrix::rotate_around_axis_deg(double angle, const zevVector& axis)
{
    rotate_around_axis(zev_radians(angle), axis);
}

void zevMatrix::set_transformation(const zevVector& scale, const zevVector& rotation, const zevVector& translation)
{
    // The order matters: scaling after the translation would scale the offset too.
    make_identity();
    rotate_deg(rotation.x, rotation.y, rotation.z);
    this->scale(scale.x, scale.y, scale.z);
    translate(translation);
}

void zevMatrix::get_transformation(zevVector& scale, zevVector& rotation, zevVector& translation) const
{
    zevVector axes[3];
    for (int r = 0; r < 3; ++r) {
        // Gram-Schmidt: the parts along earlier axes are removed before measuring, so shear
        // affects neither the axes nor the rotation.
        zevVector axis = row(r);
        for (int earlier = 0; earlier < r; ++earlier)
            axis -= axes[earlier] * dot(row(r), axes[earlier]);
        scale[r] = length(axis);
        axes[r] = normalized(axis);
    }
    // Reads the angles back from the x, y, z order of `rotate`, in which `axes[0].z` is -sin(y).
    // The clamp keeps rounding just past 1 from giving NaN. With y at 90 degrees either way, x and
    // z turn about the same line and cannot be told apart.
    rotation = {std::atan2(axes[1].z, axes[2].z), -std::asin(std::clamp(axes[0].z, -1.0, 1.0)),
                std::atan2(axes[0].y, axes[0].x)};
    translation = row(3);
}

zevBox zevMatrix::transform_box(const zevBox& box) const
{
    zevBox result;
    if (!box.is_empty())
        for (int corner = 0; corner < 8; ++corner)
            result.extend(transform_pos(box.corner(corner)));
    return result;
}

void zevMatrix::transform_wpos(const double* point, double* result) const
{
    // Reading all four components first allows `point` and `result` to be the same array.
    const double x = point[0], y = point[1], z = point[2], w = point[3];
    for (int c = 0; c < 4; ++c)
        result[c] = x * m[0][c] + y * m[1][c] + z * m[2][c] + w * m[3][c];
}

void zevMatrix::transform_wdir(const double* direction, double* result) const
{
    // A fourth component of 0 cancels row 3, so directions are not translated.
    const double point[4] = {direction[0], direction[1], direction[2], 0};
    transform_wpos(point, result);
}

void zevMatrix::adjoint()
{
    // The cofactors need the old elements while the new ones are written. Passing (c, r)
    // transposes them, as the adjoint requires.
    const zevMatrix original = *this;
    for_each_element([&](int r, int c) { m[r][c] = cofactor(original, c, r); });
}

double zevMatrix::det4x4() const
{
    double determinant = 0;
    for (int c = 0; c < 4; ++c)
        determinant += m[0][c] * cofactor(*this, 0, c);
    return determinant;
}

bool zevMatrix::invert()
{
    // Works on a copy, so that a failure leaves this matrix untouched.
    zevMatrix inverse = *this;
    inverse.adjoint();
    // The first column of the adjoint holds the cofactors of the first row, so the determinant comes out as `det4x4`
    // gives it, to the last bit.
    double determinant = 0;
    for (int c = 0; c < 4; ++c)
        determinant += m[0][c] * inverse.m[c][0];
    // The negated test also rejects a NaN determinant. The limit is absolute: a uniform scale of
    // 1e-11 has a determinant of 1e-33 and is refused, although it is mathematically invertible.
    if (!(std::abs(determinant) >= smallest_determinant)) {
        zev_warning("Cannot invert singular matrix\n");
        return false;
    }
    for_each_element([&](int r, int c) { inverse.m[r][c] /= determinant; });
    *this = inverse;
    return true;
}

zevMatrix zevMatrix::inverse() const
{
    // For a singular matrix the result is an unchanged copy, so callers that must detect this need
    // `invert` and its return value.
    zevMatrix result = *this;
    result.invert();
    return result;
}
