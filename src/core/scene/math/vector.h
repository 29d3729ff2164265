#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

inline constexpr float zevPI = std::numbers::pi_v<float>;
inline constexpr float zevINV_PI = std::numbers::inv_pi_v<float>;

/// The far end of a fresh ray, and the corner of an empty box.
inline constexpr float zevHUGE = 1e20f;

template <class T>
constexpr T zev_radians(T degrees)
{
    return degrees * (std::numbers::pi_v<T> / 180);
}

template <class T>
constexpr T zev_degrees(T radians)
{
    return radians * (180 / std::numbers::pi_v<T>);
}

template <class T>
constexpr T square(T x)
{
    return x * x;
}

/// Linear interpolation of anything that can be added and scaled: `a` at t = 0, `b` at t = 1.
template <class T, class Scalar>
constexpr T mix(const T& a, const T& b, Scalar t)
{
    return a + (b - a) * t;
}

/// A point or direction. Trivial, so that arrays of it can be read from files; write `zevVector v{}` for zero.
template <class T>
struct zevVector3 {
    T x, y, z;

    zevVector3() = default;
    constexpr zevVector3(T x, T y, T z) : x(x), y(y), z(z) {}
    constexpr explicit zevVector3(T all) : x(all), y(all), z(all) {}

    /// Widening is implicit, narrowing is not.
    template <class U>
    constexpr explicit(sizeof(U) > sizeof(T)) zevVector3(const zevVector3<U>& v) : x(T(v.x)), y(T(v.y)), z(T(v.z))
    {
    }

    constexpr T& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr T operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr zevVector3 operator-() const { return {-x, -y, -z}; }
    constexpr zevVector3& operator+=(const zevVector3& v) { return *this = *this + v; }
    constexpr zevVector3& operator-=(const zevVector3& v) { return *this = *this - v; }
    constexpr zevVector3& operator*=(T s) { return *this = *this * s; }
    constexpr zevVector3& operator/=(T s) { return *this = *this / s; }
    constexpr bool operator==(const zevVector3&) const = default;

    using Vector = zevVector3;
    friend constexpr Vector operator+(const Vector& a, const Vector& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector operator-(const Vector& a, const Vector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector operator*(const Vector& v, T s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector operator*(T s, const Vector& v) { return v * s; }
    friend constexpr Vector operator/(const Vector& v, T s) { return {v.x / s, v.y / s, v.z / s}; }

    friend constexpr T dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    friend constexpr Vector cross(const Vector& a, const Vector& b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    friend constexpr T length_squared(const Vector& v) { return dot(v, v); }
    friend T length(const Vector& v) { return std::sqrt(dot(v, v)); }

    /// The unit vector along `v`; the zero vector stays zero.
    friend Vector normalized(const Vector& v)
    {
        const T squared = dot(v, v);
        return squared > 0 ? v * (1 / std::sqrt(squared)) : v;
    }

    /// `direction` mirrored at the plane with the unit normal `normal`.
    friend constexpr Vector reflect(const Vector& direction, const Vector& normal)
    {
        return direction - normal * (2 * dot(direction, normal));
    }

    friend constexpr Vector min(const Vector& a, const Vector& b)
    {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    friend constexpr Vector max(const Vector& a, const Vector& b)
    {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
    friend Vector abs(const Vector& v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }
    friend constexpr T max_component(const Vector& v) { return std::max({v.x, v.y, v.z}); }
    friend constexpr int largest_axis(const Vector& v) { return v.x >= v.y && v.x >= v.z ? 0 : v.y >= v.z ? 1 : 2; }
    friend bool is_finite(const Vector& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
};

using zevVector = zevVector3<double>;
using zevVectorf = zevVector3<float>;

/// A texture coordinate, or a point of the unit square or disc.
struct zevVector2f {
    float x, y;

    constexpr bool operator==(const zevVector2f&) const = default;
    friend constexpr zevVector2f operator+(zevVector2f a, zevVector2f b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr zevVector2f operator-(zevVector2f a, zevVector2f b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr zevVector2f operator*(zevVector2f v, float s) { return {v.x * s, v.y * s}; }
    friend constexpr float dot(zevVector2f a, zevVector2f b) { return a.x * b.x + a.y * b.y; }
    friend float length(zevVector2f v) { return std::sqrt(dot(v, v)); }
};

/// An axis-aligned box, empty at first.
template <class T>
struct zevBox3 {
    zevVector3<T> lower{T(zevHUGE)};
    zevVector3<T> upper{T(-zevHUGE)};

    constexpr bool is_empty() const { return lower.x > upper.x || lower.y > upper.y || lower.z > upper.z; }
    constexpr zevVector3<T> center() const { return (lower + upper) * T(0.5); }
    constexpr zevVector3<T> size() const { return upper - lower; }

    /// Corner 0 to 7: bits 0, 1 and 2 choose the upper side of x, y and z.
    constexpr zevVector3<T> corner(int index) const
    {
        return {index & 1 ? upper.x : lower.x, index & 2 ? upper.y : lower.y, index & 4 ? upper.z : lower.z};
    }

    constexpr void extend(const zevVector3<T>& point)
    {
        lower = min(lower, point);
        upper = max(upper, point);
    }
    constexpr void extend(const zevBox3& box)
    {
        lower = min(lower, box.lower);
        upper = max(upper, box.upper);
    }
    constexpr bool contains(const zevVector3<T>& point) const { return min(max(point, lower), upper) == point; }
};

using zevBox = zevBox3<double>;
using zevBoxf = zevBox3<float>;

static_assert(sizeof(zevVectorf) == 12 && sizeof(zevVector) == 24 && std::is_trivial_v<zevVector>);
