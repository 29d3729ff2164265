// The environment shader: it keeps the parameters and answers requests, and leaves the work to `Environment`.

#include "core/scene/platform/repository.h"
#include "modules/util/environment/environment.h"
#include "modules/util/module.h"

#include <map>
#include <utility>

namespace {

constexpr const char* shader_name = "zev_envmap";

/// The environments of one scene, by the address of their shader. A shader cannot own its environment: another's bytes
/// may be copied over it while it is initialised.
using Environments = std::map<const void*, Environment>;

// Dereferences the stored map without a check, so install_envmap() must have run for the scene
// before a shader is initialised or exits.
Environments& environments_of(zevScene& scene)
{
    return *zevRepository_access(scene, shader_name).get<Environments>();
}

// Requests carry untyped `data`, and nothing checks it: the caller must point to the type that the
// kind calls for. Answers are written back through the same pointer.
template <class T>
T& as(void* data)
{
    return *static_cast<T*>(data);
}

class Envmap final : public Environment_parameters {
public:
    void init(zevScene& scene, const zevRay*) override
    {
        // An environment left from an earlier init() must go first, because try_emplace() would
        // keep an existing entry and ignore the new arguments.
        exit(scene);
        // The nodes of a std::map stay where they are when others come and go, so the pointer
        // holds until exit() takes this shader's entry out.
        environment_ = &environments_of(scene).try_emplace(this, scene, *this).first->second;
    }

    void exit(zevScene& scene) override
    {
        // Taking the node out keeps the environment alive until the end of the `if`, so that it
        // can be released before it is destroyed. Without an entry the node is empty, and a second
        // exit() does nothing.
        if (auto node = environments_of(scene).extract(this))
            node.mapped().release();
    }

    void shade(void* result, zevRay& ray) const override { zev_result(result) = environment_->shade(ray); }

    // Only a call without power emits a photon from the environment; one that brings power is
    // ignored.
    void photon(const zevColor* power, zevRay& ray) const override
    {
        if (!power)
            environment_->emit_photon(ray);
    }

    // Returns 1 for a request that was handled, else 0. The kinds that need the ray come first,
    // then those that only read, and last the changes, which alone lead to an update.
    int info(const zevRay* ray, zevShader_info kind, void* data) override
    {
        if (kind == zevEnv_request::RealtimeLight || kind == zevEnv_request::SharpLight) {
            const bool shadowed = sharp_shadows || kind == zevEnv_request::SharpLight;
            as<zevColor>(data) = shadowed ? environment_->irradiance(*ray) : environment_->unshadowed_irradiance(*ray);
            return 1;
        }
        // Only shadowed light can be shared with the bounces, whose rays find the model's shadows too.
        if (kind == zevEnv_request::RealtimeLightWithBounces) {
            if (!sharp_shadows || !environment_->shares_with_bounces())
                return 0;
            auto& query = as<zevEnv_sky_light>(data);
            query.irradiance = environment_->irradiance(*ray, query.bounces, &query.samples);
            return 1;
        }
        if (kind == zevEnv_request::EscapedBounce) {
            auto& query = as<zevEnv_escaped_bounce>(data);
            query.irradiance =
                environment_->escaped_bounce(*ray, zevVectorf(query.direction), query.samples, query.bounces);
            return 1;
        }
        // A missing name makes answer() return false; change() does not know that kind either, so
        // the caller gets 0.
        if (answer(kind, data))
            return 1;
        if (!change(kind, data))
            return 0;
        // The new value is stored in either case; the environment is updated only while the shader
        // is live.
        if (zev_shader_get(this)->is_live())
            environment_->update();
        return 1;
    }

private:
    /// Handles the requests that change nothing.
    bool answer(int kind, void* data) const
    {
        using namespace zevEnv_request;
        switch (kind) {
        case zevINFO_ENVIRONMENT_LIGHT:
            as<const zevEnvironment_light*>(data) = environment_;
            return true;
        case zevINFO_POWER:
            as<float>(data) = environment_->flux().average();
            return true;
        case zevINFO_TEXTURE_COUNT:
            as<int>(data) = int(files().size());
            return true;
        case zevINFO_TEXTURE_NAMES:
            // The caller's array needs room for as many names as zevINFO_TEXTURE_COUNT gives. The
            // list is temporary, but the texts it points to are not part of it.
            std::ranges::copy(files(), static_cast<const char**>(data));
            return true;
        case GetSettings:
            as<zevRT_environment_settings>(data) = settings();
            return true;
        case GetImageName:
            as<const char*>(data) = file;
            return file != nullptr;
        case GetBackplateName:
            as<const char*>(data) = backplate;
            return backplate != nullptr;
        case GetBackplateSize:
            // Writes two ints, width and then height; without a backplate image `data` stays
            // untouched.
            if (const zevImage* image = environment_->backplate_image())
                std::ranges::copy(std::array{image->width(), image->height()}, static_cast<int*>(data));
            return environment_->backplate_image() != nullptr;

        // Nothing here depends on these events.
        case SupportsRealtime:
        case ImageSizeChanged:
        case ClearingScene:
        case BeginPhotons:
        case EndPhotons:
        case BeginCopy:
        case BeginCameraSwitch:
        case PrepareCameraSwitch:
        case SetOutgoingGamma:
            return true;
        default:
            return false;
        }
    }

    bool change(int kind, void* data)
    {
        using namespace zevEnv_request;
        const auto flag = [&] { return as<int>(data) != 0; };

        // clang-format off
        switch (kind) {
        case SetImageName:           file = keep(data); break;
        case SetBackplateName:       backplate = keep(data); break;
        case LoadImage:              file = keep(data); break;
        // Unlike SetBackplateName, loading also decides visibility: a name shows the backplate, an
        // empty or null one hides it.
        case LoadBackplate:          backplate = keep(data); backplate_visible = backplate != nullptr; break;
        case ReloadImage:            environment_->reload_image(); break;
        case ReloadBackplate:        environment_->reload_backplate(); break;
        case ImageChangedInMemory:   environment_->rebuild_tables(); break;
        // Sets nothing, but the `true` at the end makes info() update a live environment.
        case Refresh:                break;
        case SetBrightness:          brightness = as<float>(data); break;
        case SetGamma:               gamma = as<float>(data); break;
        case DragTransform:
        case SetTransform:           transform = as<zevMatrix>(data); break;
        case ResetTransform:         transform = {}; break;
        case SetSize:                radius = as<zevRT_environment_settings>(data).size; break;
        case SetHeight:              height = as<float>(data); break;
        case SetVisible:             background_mode = flag() ? Image : PlainColour; break;
        // The caller gets the previous mode back in `data`, and can restore it with the same
        // request.
        case ExchangeMode:           std::swap(background_mode, as<int>(data)); break;
        case SetBackgroundColor:     background_color = as<zevColor>(data); break;
        case SetBackplateVisible:    backplate_visible = flag(); break;
        case SetBackplateGamma:      backplate_gamma = as<float>(data); break;
        case SetBackplateBrightness: backplate_brightness = as<float>(data); break;
        case SetSharpShadows:        sharp_shadows = flag(); break;
        case SetFinalSharpShadows:   final_sharp_shadows = flag(); break;
        case SetShadowQuality:       shadow_quality = as<float>(data); break;
        case SetDofSamples:          lens_samples = std::max(1, as<int>(data)); break;
        // Also returns the previous state in `data`: with the ground on, a request with 0 turns it
        // off and leaves 1 behind.
        case SetGround:              ground = std::exchange(as<int>(data), ground) != 0; break;
        case SetGroundSize:          ground_size = as<float>(data); break;
        case SetFlattenGround:       flatten_ground = flag(); break;
        case SetGroundShadowColor:   ground_shadow_color = as<zevColor>(data); break;
        // Turning shadows on brings the ground with them, since they cannot show without it;
        // turning them off leaves the ground as it is. Reflections below work the same way.
        case SetGroundShadows:       ground_shadows = flag(); ground = ground || ground_shadows; break;
        case SetGroundReflections:   ground_reflections = flag(); ground = ground || ground_reflections; break;
        case SetGroundIndirect:      ground_indirect = flag(); break;
        case SetShaderFlag:          client_flag = flag(); break;
        default:                     return false;
        }
        // clang-format on
        return true;
    }

    /// A copy of a request's text that lives as long as the shader; null for none.
    const char* keep(const void* data) const
    {
        const auto* text = static_cast<const char*>(data);
        // Empty text counts as none, so that change() needs to compare with null alone.
        return text && *text ? zev_string_dup(*zev_shader_get(this)->definition->scene, text) : nullptr;
    }

    std::vector<const char*> files() const
    {
        std::vector<const char*> names{file, backplate};
        std::erase_if(names, [](const char* name) { return !name || !*name; });
        return names;
    }

    // Shadows and reflections are reported as off while the ground is off, though their own flags
    // keep their values and take effect again with the ground.
    zevRT_environment_settings settings() const
    {
        return {.transform = transform,
                .flatten_ground = flatten_ground,
                .ground_shadows = ground && ground_shadows,
                .ground_size = ground_size,
                .size = radius,
                .visible = background_mode == Image,
                .backplate_visible = backplate_visible,
                .ground_reflections = ground && ground_reflections,
                .sharp_shadows = sharp_shadows,
                .shader_flag = client_flag,
                .background_color = background_color,
                .ground_shadow_color = ground_shadow_color,
                .gamma = gamma,
                .brightness = brightness,
                .shadow_quality = shadow_quality,
                .height = height};
    }

    // Owned by the scene's map, not by the shader. init() sets it, and shade(), photon() and
    // info() use it without a check.
    Environment* environment_ = nullptr;
};

} // namespace

void install_envmap(zevScene& scene)
{
    zevRepository_access(scene, shader_name).set(scene.make_owned<Environments>());
    zev_install_shader<Envmap>(scene, shader_name);
}
