/*
 * Keeps a scene's utility modules, its one multihost and its list of renderers. Utility modules
 * are held in a vector and also chained through `next_`, both in order of registration. The
 * renderer list is ordered by latest use, while the scene's current pair of renderer pointers is
 * held apart from it.
 */
#include "core/scene/modules/module.h"

#include "core/scene/scene.h"

void zev_register_module(zevScene& scene, zevModule* module, int type)
{
    module->next_ = nullptr;
    if (type == zevMODULE_UTILITY) {
        if (!scene.utility_modules.empty())
            scene.utility_modules.back()->next_ = module;
        scene.utility_modules.push_back(module);
        return;
    }

    const bool is_retired = type == 2 || type == 5;
    if (is_retired)
        zev_error("Unknown module type\n");
    else
        zev_warning("Unknown module type (%d)\n", type);
}

zevMultihost* zev_install_multi_host(zevScene& scene, zevMultihost* multihost)
{
    zevMultihost* installed = scene.multihost;
    if (!installed)
        scene.multihost = multihost;
    return installed;
}

void zev_disable_multi_host(zevScene& scene)
{
    scene.multihost = nullptr;
}

bool zev_network_rendering_done(const zevScene& scene)
{
    return !scene.multihost || scene.multihost->rendering_done();
}

void zev_add_renderer(zevScene& scene, const char* name, zevIllum_api* illum_api, zevImage_sampler* sampler)
{
    // The newest goes to the front, but the current pair is filled only where it is null, so
    // adding a renderer does not switch to it.
    scene.renderers.insert(scene.renderers.begin(), {name, illum_api, sampler});
    if (!scene.illum_api)
        scene.illum_api = illum_api;
    if (!scene.image_sampler)
        scene.image_sampler = sampler;
}

bool zev_find_renderer(zevScene& scene, const char* name, zevIllum_api*& illum_api, zevImage_sampler*& sampler)
{
    const auto found = std::ranges::find(scene.renderers, name, &zevScene::Renderer::name);
    if (found == scene.renderers.end())
        return false;
    // Read before the rotation, after which `found` refers to another entry: finding C in A, B, C
    // leaves C, A, B.
    illum_api = found->illum_api;
    sampler = found->sampler;
    std::rotate(scene.renderers.begin(), found, found + 1);
    return true;
}

bool zev_use_renderer(zevScene& scene, const char* name)
{
    return zev_find_renderer(scene, name, scene.illum_api, scene.image_sampler);
}
