/*
 * Gives access to the scene's light method, image samplers and exit functions, which are plain
 * pointers held in the scene. The sampler registry is ordered, with the latest added or found in
 * front. Direct irradiance comes from the ray's own light loop, with a white diffuse response in
 * place of the surface's shader.
 */
#include "core/raytrace/illum_api.h"

#include "core/raytrace/ray.h"
#include "core/scene/scene.h"
#include "core/scene/shading/shader.h"

#include <utility>

namespace {

/// A white diffuse surface.
class Irradiance_response final : public zevShader_class {
public:
    // A light behind the surface counts as zero instead of taking light away. Light of 1 at 60
    // degrees from the normal gives 0.5 / pi, about 0.16.
    void illum(zevColor& light, const zevRay& ray, zevRay& light_ray) const override
    {
        light *= std::max(0.0f, float(dot(ray.shading_normal, light_ray.direction))) * zevINV_PI;
    }
};

constexpr Irradiance_response irradiance_response;

} // namespace

void zev_install_illum_api(zevScene& scene, zevIllum_api* api)
{
    scene.illum_api = api;
}

zevIllum_api* zev_get_illum_api(const zevScene& scene)
{
    return scene.illum_api;
}

bool zev_compute_direct_irradiance(zevColor& result, zevRay& ray)
{
    result = {};
    return ray.compute_direct_light(result, irradiance_response);
}

zevImage_sampler* zev_add_image_sampler(zevScene& scene, zevImage_sampler* sampler)
{
    auto& samplers = scene.image_samplers;
    zevImage_sampler* const former = samplers.empty() ? nullptr : samplers.front();
    samplers.insert(samplers.begin(), sampler);
    return former;
}

zevImage_sampler* zev_find_image_sampler(zevScene& scene, const char* name)
{
    auto& samplers = scene.image_samplers;
    const auto found = std::ranges::find(samplers, std::string_view(name), &zevImage_sampler::name);
    if (found == samplers.end())
        return nullptr;
    // The others keep their order: finding c in a, b, c leaves c, a, b.
    std::rotate(samplers.begin(), found, found + 1);
    return samplers.front();
}

// Reads a field of its own, which adding or finding a sampler in the registry does not change.
zevImage_sampler* zev_get_image_sampler(const zevScene& scene)
{
    return scene.image_sampler;
}

void zev_add_exit_function(zevScene& scene, void (*function)(zevScene&))
{
    scene.exit_functions.insert(scene.exit_functions.begin(), function);
}

void zev_run_exit_functions(zevScene& scene)
{
    // The list is emptied before the first call, so a function that registers another one does not
    // disturb this loop; the new one waits for the next run.
    for (const auto function : std::exchange(scene.exit_functions, {}))
        function(scene);
}
