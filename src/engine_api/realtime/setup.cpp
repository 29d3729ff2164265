/*
 * Prepares a scene for the realtime session: it activates a camera, announces realtime use to the
 * environment and registers the session's renderers. These pair an illumination method with an
 * image sampler, and the session's own samplers just forward their run to a function that takes
 * the state. The steps build on each other, since the new renderers wrap the illumination and the
 * sampler that "globillum" has put in place.
 */
#include "engine_api/realtime/setup.h"

#include "engine_api/realtime/illumination.h"
#include "engine_api/realtime/renderer.h"
#include "engine_api/render/final_render.h"
#include "engine_api/session/cameras.h"
#include "engine_api/session/state.h"

namespace {

/// An image sampler that hands its work to the session.
class SessionSampler final : public zevImage_sampler {
public:
    using Work = int (*)(zevRT_state&);

    SessionSampler(const char* name, zevRT_state& state, Work work) : name_(name), state_(state), work_(work) {}
    const char* name() const override { return name_; }
    int run(zevScene&) override { return work_(state_); }

private:
    // The pointer is kept, not the text, so the name must outlive the sampler; string literals do.
    const char* name_;
    zevRT_state& state_;
    Work work_;
};

zevImage_sampler* add_sampler(zevRT_state& state, const char* name, SessionSampler::Work work)
{
    zevImage_sampler* sampler = state.scene.make_owned<SessionSampler>(name, state, work);
    state.scene.image_samplers.push_back(sampler);
    return sampler;
}

void register_renderers(zevRT_state& state, zevIllum_api& base, zevImage_sampler* tiles)
{
    zevScene& scene = state.scene;
    zevRT_illumination& methods = *scene.make_owned<zevRT_illumination>(base, state);
    state.illumination = &methods;

    // Running this sampler returns once the leading thread has started, without waiting for a
    // picture; 0 means success.
    zevImage_sampler* view =
        add_sampler(state, "rtrt", [](zevRT_state& owner) { return owner.renderer->start_threads() ? 0 : 1; });
    zevImage_sampler* progressive =
        add_sampler(state, "random_progressive", [](zevRT_state& owner) { return zevRT_progressive_render(owner); });
    zev_add_renderer(scene, "rtrt_fast", &methods.fast, view);
    zev_add_renderer(scene, "rtrt_gi", &methods.gi, view);
    zev_add_renderer(scene, "rtrt_realtime_render_direct", &methods.fast, progressive);
    zev_add_renderer(scene, "rtrt_realtime_render", &methods.gi, progressive);
    zev_add_renderer(scene, "rtrt_advanced_render", &methods.advanced, tiles);
    zev_add_renderer(scene, "rtrt_advanced_render_sharp_shadows", &methods.advanced_sharp, tiles);
}

} // namespace

void zevRT_setup_realtime(zevRT_state& state, const zevRay& ray)
{
    zevScene& scene = state.scene;
    zevRT_camera_first(state, ray);
    if (!zev_camera_get(scene)) {
        zev_critical("No camera available?\n");
        return;
    }
    if (!state.tell_environment(&ray, zevEnv_request::SupportsRealtime))
        zev_critical("Environment shader is not optimized for realtime\n");

    // Must succeed before the registration below, which dereferences the scene's illumination and
    // hands on its image sampler.
    if (!zev_use_renderer(scene, "globillum")) {
        zev_warning("No illumination api installed\n");
        return;
    }
    if (!scene.image_sampler)
        zev_warning("No image rendering module installed???\n");
    // The registration sets this pointer, so a second setup of the same state does not add the
    // renderers twice.
    if (!state.illumination)
        register_renderers(state, *scene.illum_api, scene.image_sampler);
    if (!state.batch_mode)
        state.use_realtime_renderer();
}
