/*
 * Blends a stack of shaders by how much of a hit each one covers. One walk from the top down gives
 * every visible layer, and the hole if there is one, its share. Shading and shadows add up results
 * by these shares, photons choose a single layer with them, and radiance requests are scaled by
 * the material's share. The material is the last shader, and null layers are allowed.
 */
#include "modules/brdf/paths.h"
#include "modules/brdf/requests.h"
#include "modules/materials/module.h"
#include "modules/materials/wrapper.h"

namespace {

/// A material with labels on it, and with holes where an opacity layer says so.
class Composite final : public Wrapper {
public:
    ZEV_PARAMETERS(Composite,
                   (int, opacity_map, "opacity_map", 0, "1 when the first shader is the opacity layer"),
                   (zevArray<zevShader*>, shaders, "shaders", {}, "Opacity layer, labels from the top down, material"))

    void shade(void* result, zevRay& hit) const override
    {
        zevColor sum{};
        float coverage = 0;
        for_each_layer(hit, [&](zevShader* layer, float share) {
            const zevScoped_weight weight(hit, share);
            zevColor colour{};
            // A layer may lower the coverage, so each starts from full. The blended value is
            // written back after the last one.
            hit.coverage = 1;
            if (layer)
                zev_call_shader(&colour, hit, layer);
            else
                colour = zev_shade_invisible(hit);
            sum += colour * share;
            coverage += hit.coverage * share;
        });
        hit.coverage = coverage;
        zev_result(result) = sum;
    }

    void shadow(zevColor& light, zevRay& hit) const override
    {
        zevColor* const carried = hit.shadow_colour;
        zevColor transmittance{};
        for_each_layer(hit, [&](zevShader* layer, float share) {
            // Each layer filters its own share instead of the light itself. A hole calls nothing
            // and passes its share whole.
            zevColor passed(share);
            hit.shadow_colour = &passed;
            if (layer)
                zev_call_shadow_shader(passed, hit, layer);
            // A layer blocks all light by setting the pointer to null, and its share then adds
            // nothing.
            if (hit.shadow_colour)
                transmittance += passed;
        });
        // The pointer still refers to a local of the walk or is null, so it must be restored
        // before the light is filtered.
        hit.shadow_colour = carried;
        zev_filter_shadow(light, hit, transmittance);
    }

    void photon(const zevColor* power, zevRay& ray) const override
    {
        // Without power there is no hit to weigh layers at, so only the material is asked.
        if (!power) {
            if (wrapped())
                zev_call_photon_shader(nullptr, ray, wrapped());
            return;
        }
        zevShader* chosen = nullptr;
        float point = ray.sampler().next();
        for_each_layer(ray, [&](zevShader* layer, float share) {
            // With shares of 0.2, 0.2 and 0.6, a point of 0.3 falls to 0.1 and then -0.1, which
            // leaves the second layer chosen. The chance equals the share, so the power needs no
            // scaling. If rounding keeps the point from going negative, the last layer stays
            // chosen.
            if (point >= 0)
                chosen = layer;
            point -= share;
        });
        if (chosen)
            zev_call_photon_shader(power, ray, chosen);
        else
            zev_pass_photon(ray, *power);
    }

    void exit(zevScene& scene) override
    {
        for (zevShader* child : shaders) {
            if (child)
                zev_call_exit_shader(scene, child);
        }
    }

    int info(const zevRay* ray, zevShader_info kind, void* data) override
    {
        if (kind == zevINFO_IS_SHADOW_SHADER && has_opacity_layer())
            return true;
        const int answer = Wrapper::info(ray, kind, data);
        // The answer is the material's alone, so labels and holes above it must reduce it. The
        // cast is there because asking for coverage takes a ray that can be changed.
        if (kind == zevINFO_RADIANCE && answer && ray->object)
            zev_result(data) *= share_of_material(const_cast<zevRay&>(*ray));
        return answer;
    }

private:
    zevShader* wrapped() const override { return shaders.empty() ? nullptr : shaders[shaders.size() - 1]; }
    bool has_opacity_layer() const { return opacity_map && shaders.size() > 1; }

    static float coverage_of(zevShader* layer, zevRay& hit)
    {
        // A layer that leaves the value alone counts as covering everything, a null one as
        // covering nothing.
        float coverage = layer ? 1 : 0;
        if (layer)
            zev_call_info_and_sub_shader(hit, layer, zevINFO_COVERAGE, &coverage);
        return coverage;
    }

    /// Visits the layers that show at a hit, from the top down, with shares that add up to 1. Null stands for a hole.
    void for_each_layer(zevRay& hit, auto visit) const
    {
        // With an opacity of 0.8 and a label that covers 0.25, the hole gets 0.2, the label 0.8 *
        // 0.25 = 0.2 and the material the remaining 0.6.
        float remaining = has_opacity_layer() ? coverage_of(shaders[0], hit) : wrapped() ? 1 : 0;
        if (remaining < 1)
            visit(nullptr, 1 - remaining);
        // The flag converts to 1, which skips the opacity layer, as that one is not to be seen
        // itself.
        for (size_t i = has_opacity_layer(); i < shaders.size() && remaining > 0; ++i) {
            // The last shader takes all that remains, whatever coverage it would report, so that
            // the shares reach 1.
            const float share = remaining * (i + 1 == shaders.size() ? 1 : coverage_of(shaders[i], hit));
            if (share > 0)
                visit(shaders[i], share);
            remaining -= share;
        }
    }

    float share_of_material(zevRay& hit) const
    {
        float found = 0;
        // Stays 0 when the layers above hide the material completely.
        for_each_layer(hit, [&](zevShader* layer, float share) { found = layer == wrapped() ? share : found; });
        return found;
    }
};

} // namespace

void install_composite(zevScene& scene)
{
    zev_install_shader<Composite>(scene, "zev_composite");
}
