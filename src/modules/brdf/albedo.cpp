#include "modules/brdf/albedo.h"

#include "modules/brdf/optics.h"

#include <array>
#include <atomic>

namespace {

/// A pair of integrals over the unit cube, interpolated between nodes that are worked out when they are first needed.
/// Threads that meet at a missing node store the same value, so nothing is locked.
template <int X, int Y, int Z>
class Lazy_table {
public:
    using Integral = zevVector2f (*)(const zevVectorf& position);

    zevVector2f lookup(const zevVectorf& position, Integral integral)
    {
        const auto [x, tx] = locate(position.x, X);
        const auto [y, ty] = locate(position.y, Y);
        const auto [z, tz] = locate(position.z, Z);
        const auto row = [&](int j, int k) { return mix(node(x, j, k, integral), node(x + 1, j, k, integral), tx); };
        const auto plane = [&](int k) { return mix(row(y, k), row(y + 1, k), ty); };
        return tz > 0 ? mix(plane(z), plane(z + 1), tz) : plane(z);
    }

private:
    static std::pair<int, float> locate(float position, int nodes)
    {
        const float scaled = position > 0 ? std::min(position, 1.0f) * (nodes - 1) : 0;
        const int index = std::min(int(scaled), nodes - 2);
        return {index, scaled - index};
    }

    zevVector2f node(int x, int y, int z, Integral integral)
    {
        std::atomic<zevVector2f>& stored = nodes_[(z * Y + y) * X + x];
        zevVector2f value = stored.load(std::memory_order_relaxed);
        if (value == zevVector2f{}) [[unlikely]] {
            value = integral({float(x) / (X - 1), float(y) / (Y - 1), float(z) / (Z - 1)});
            value.y = std::max(value.y, std::numeric_limits<float>::min()); // zero marks a missing node
            stored.store(value, std::memory_order_relaxed);
        }
        return value;
    }

    std::array<std::atomic<zevVector2f>, X * Y * Z> nodes_{};
};

/// The mean of `scattered(view, facet)` over the visible facets, taken on a Fibonacci lattice.
zevVector2f mean_over_facets(const zevGgx& facets, float cosine, auto scattered)
{
    constexpr int count = 377, step = 233;
    cosine = std::max(cosine, 1e-3f);
    const zevVectorf view(std::sqrt(1 - square(cosine)), 0, cosine);
    zevVector2f sum{};
    for (int i = 0; i < count; ++i) {
        const zevVector2f point{(i + 0.5f) / count, (i * step % count + 0.25f) / count};
        sum = sum + scattered(view, facets.sample_facet(view, point));
    }
    return sum * (1.0f / count);
}

float escaping_reflection(const zevGgx& facets, const zevVectorf& view, const zevVectorf& facet)
{
    const zevVectorf light = reflect(-view, facet);
    return light.z > 0 ? facets.unshadowed(view, light) : 0;
}

// The axes hold the square roots of the cosine and of the roughnesses, which crowds the nodes where the albedo changes
// fastest. An index ratio lies at eta / (1 + eta).

zevVector2f integrate_metal(const zevVectorf& position)
{
    const zevGgx facets(square(position.y));
    return mean_over_facets(facets, square(position.x), [&](const zevVectorf& view, const zevVectorf& facet) {
        return zevVector2f{1, zev_schlick_weight(dot(view, facet))} * escaping_reflection(facets, view, facet);
    });
}

zevVector2f integrate_dielectric(const zevVectorf& position)
{
    const zevGgx facets(square(position.y));
    const float eta = std::max(position.z, 1e-3f) / std::max(1 - position.z, 1e-3f);
    return mean_over_facets(facets, square(position.x), [&](const zevVectorf& view, const zevVectorf& facet) {
        const float reflectance = zev_dielectric_reflectance(dot(view, facet), eta);
        return zevVector2f{escaping_reflection(facets, view, facet), 1} * reflectance;
    });
}

constinit Lazy_table<32, 32, 2> metal_table;
constinit Lazy_table<32, 32, 81> dielectric_table;

} // namespace

zevMetal_albedo zev_metal_albedo(const zevGgx& facets, const zevVectorf& view)
{
    if (facets.is_smooth())
        return {1, zev_schlick_weight(view.z)};
    const auto [total, white] =
        metal_table.lookup({std::sqrt(view.z), std::sqrt(facets.roughness()), 0}, integrate_metal);
    return {total, white};
}

zevDielectric_albedo zev_dielectric_albedo(const zevGgx& facets, const zevVectorf& view, float eta)
{
    if (facets.is_smooth()) {
        const float reflectance = zev_dielectric_reflectance(view.z, eta);
        return {reflectance, reflectance};
    }
    const zevVectorf position(std::sqrt(view.z), std::sqrt(facets.roughness()), eta / (1 + eta));
    const auto [reflected, at_facets] = dielectric_table.lookup(position, integrate_dielectric);
    return {reflected, at_facets};
}
