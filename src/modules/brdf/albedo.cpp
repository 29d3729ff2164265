#include "modules/brdf/albedo.h"

#include "modules/brdf/lazy_table.h"
#include "modules/brdf/optics.h"

namespace {

/// The mean of `scattered(view, facet)` over the visible facets, taken on a Fibonacci lattice.
zevVector2f mean_over_facets(const zevGgx& facets, const zevVectorf& view, auto scattered)
{
    constexpr int count = 377, step = 233;
    zevVector2f sum{};
    for (int i = 0; i < count; ++i) {
        const zevVector2f point{(i + 0.5f) / count, (i * step % count + 0.25f) / count};
        sum = sum + scattered(view, facets.sample_facet(view, point));
    }
    return sum * (1.0f / count);
}

/// A view at that cosine to the normal, turned from the X axis by `turn` of a right angle.
zevVectorf view_at(float cosine, float turn = 0)
{
    cosine = std::max(cosine, 1e-3f);
    const float sine = std::sqrt(1 - square(cosine)), angle = turn * zevPI / 2;
    return {sine * std::cos(angle), sine * std::sin(angle), cosine};
}

float escaping_reflection(const zevGgx& facets, const zevVectorf& view, const zevVectorf& facet)
{
    const zevVectorf light = reflect(-view, facet);
    return light.z > 0 ? facets.unshadowed(view, light) : 0;
}

// The axes hold the square roots of the cosine and of the roughnesses, which crowds the nodes where the albedo changes
// fastest. An index ratio lies at eta / (1 + eta).

zevVector2f metal_over_facets(const zevGgx& facets, const zevVectorf& view)
{
    return mean_over_facets(facets, view, [&](const zevVectorf& view, const zevVectorf& facet) {
        return zevVector2f{1, zev_schlick_weight(dot(view, facet))} * escaping_reflection(facets, view, facet);
    });
}

zevVector2f integrate_metal(const std::array<float, 2>& position)
{
    return metal_over_facets(zevGgx(square(position[1])), view_at(square(position[0])));
}

/// An anisotropic metal also depends on where the view lies between the two axes of roughness.
zevVector2f integrate_brushed_metal(const std::array<float, 4>& position)
{
    const zevGgx facets(square(position[2]), square(position[3]));
    return metal_over_facets(facets, view_at(square(position[0]), position[1]));
}

zevVector2f integrate_dielectric(const std::array<float, 3>& position)
{
    const zevGgx facets(square(position[1]));
    const float eta = std::max(position[2], 1e-3f) / std::max(1 - position[2], 1e-3f);
    return mean_over_facets(facets, view_at(square(position[0])), [&](const zevVectorf& view, const zevVectorf& facet) {
        const float reflectance = zev_dielectric_reflectance(dot(view, facet), eta);
        return zevVector2f{escaping_reflection(facets, view, facet), 1} * reflectance;
    });
}

constinit zevLazy_table<32, 32> metal_table;
constinit zevLazy_table<24, 9, 24, 24> brushed_metal_table;
constinit zevLazy_table<32, 32, 81> dielectric_table;

} // namespace

zevMetal_albedo zev_metal_albedo(const zevGgx& facets, const zevVectorf& view)
{
    if (facets.is_smooth())
        return {1, zev_schlick_weight(view.z)};
    if (!facets.is_isotropic()) {
        const float turn = std::atan2(std::abs(view.y), std::abs(view.x)) / (zevPI / 2);
        const auto [total, white] = brushed_metal_table.lookup(
            {std::sqrt(view.z), turn, std::sqrt(facets.roughness_x()), std::sqrt(facets.roughness_y())},
            integrate_brushed_metal);
        return {total, white};
    }
    const auto [total, white] = metal_table.lookup({std::sqrt(view.z), std::sqrt(facets.roughness())}, integrate_metal);
    return {total, white};
}

zevDielectric_albedo zev_dielectric_albedo(const zevGgx& facets, const zevVectorf& view, float eta)
{
    if (facets.is_smooth()) {
        const float reflectance = zev_dielectric_reflectance(view.z, eta);
        return {reflectance, reflectance};
    }
    const auto [reflected, at_facets] = dielectric_table.lookup(
        {std::sqrt(view.z), std::sqrt(facets.roughness()), eta / (1 + eta)}, integrate_dielectric);
    return {reflected, at_facets};
}
