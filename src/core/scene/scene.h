#pragma once

#include "core/scene/camera.h"
#include "core/scene/options.h"
#include "core/scene/platform/memory.h"
#include "core/scene/platform/messages.h"
#include "core/scene/platform/string_db.h"
#include "core/scene/status.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

class zevAnimation_evaluator;
class zevBake_vertices_api;
class zevGroup;
class zevIdentifiers;
class zevIllum_api;
class zevImage_db;
class zevImage_sampler;
class zevImage_tiles;
class zevLight;
class zevMaterial_library;
class zevModule;
class zevModule_loader;
class zevMultihost;
class zevObject;
class zevObject_registry;
class zevOutput_registry;
class zevPixel_filter;
class zevRender;
class zevRepositories;
class zevScene_api;
class zevShader_registry;
class zevThread_storage;
class zevWorker_pool;
struct zevIcon;
struct zevOutput;

/// The variables of the scene language, as texts that live as long as the scene.
using zevVariables = zevString_db<const char>;

using zevParser = bool (*)(zevScene&, const char* file, zevScene_api&, zevVariables& variables, zevOptions&,
                           FILE* stream);

/// The steps of `zev_scene_setup`.
enum zevSetup_flag : uint32_t {
    zevINIT_OBJECTS = 0x01,
    zevINIT_LIGHTS = 0x02,
    zevINIT_VIEW = 0x04,
    zevINIT_ILLUMINATION = 0x08,
    zevINIT_GENERIC = 0x10,
    zevINIT_MARKER = 0x20,
    zevINIT_UPDATE_OBJECTS = 0x40,
    zevINIT_ALL = ~0u,
};

/// A named piece of geometry that instances can refer to. The scene owns it.
struct zevGeometry_instance {
    const char* name;
    zevObject* object;
};

/// The geometry definitions of a scene, the newest last. An import may bring one for each of its parts.
class zevGeometry_instances {
public:
    void push_back(const zevGeometry_instance& definition);

    /// The newest of that name; for a null name, the newest of all.
    zevGeometry_instance* find(const char* name);

    size_t size() const { return definitions_.size(); }
    auto begin() const { return definitions_.begin(); }
    auto end() const { return definitions_.end(); }

private:
    std::deque<zevGeometry_instance> definitions_;
    zevString_db<zevGeometry_instance> by_name_;
};

/// Whether the render waits, as while the user is asked whether to stop it, for how long it has waited in all, and who
/// is told when it begins or ends to wait.
class zevScene_hold {
public:
    using Clock = std::chrono::steady_clock;
    /// Called on the thread that holds or lets go, with whether the render is held now.
    using Listener = std::function<void(bool held)>;

    bool is_on() const { return on_.load(std::memory_order_relaxed); }
    void set(bool on);
    /// All the time that the render has been held, the hold that lasts now included.
    Clock::duration held() const;

    int listen(Listener listener);
    void stop_listening(int id);

private:
    std::atomic<bool> on_ = false;
    mutable std::mutex lock_;
    Clock::time_point since_;
    Clock::duration before_{};
    std::vector<std::pair<int, Listener>> listeners_;
    int next_id_ = 0;
};

/// Everything that one render facade knows. One thread builds and edits it; while it renders, the render threads read
/// it and change only their own storage and what is atomic or has a lock.
class zevScene {
public:
    struct Renderer {
        std::string name;
        zevIllum_api* illum_api;
        zevImage_sampler* sampler;
    };

    /// The size of one sub-pixel at unit distance.
    struct Pixel_factors {
        float horizontal = 0, vertical = 0, largest = 0;
        float cosine = 1; ///< of the smaller angle between neighbouring pixels
    };

    zevScene();
    ~zevScene();
    zevScene(const zevScene&) = delete;
    zevScene& operator=(const zevScene&) = delete;

    /// Makes an object that is destroyed with the scene, before the modules are closed.
    template <class T, class... Arguments>
    T* make_owned(Arguments&&... arguments)
    {
        auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        owned_.push_back(object);
        return object.get();
    }

    // What rays need
    zevObject* objects = nullptr; ///< the top level: usually one accelerator
    zevLight* lights = nullptr;
    std::vector<zevObject*> emissive_objects;
    zevIllum_api* illum_api = nullptr;
    int trace_level = 4;
    float min_weight = 1e-5f;
    float epsilon = 0; ///< the shadow bias
    zevView view;
    zevOptions options;
    Pixel_factors pixel_factors;
    zevBox bounds;
    double extent = 0; ///< the longest side of the bounds

    // Contents
    zevGroup* root = nullptr;
    zevGroup* last_import = nullptr;
    zevCamera* cameras = nullptr; ///< never empty; the first is the active one
    zevLight* parked_lights = nullptr;
    std::vector<zevObject*> renderable_objects;
    zevGeometry_instances geometry_instances;
    std::unique_ptr<zevIdentifiers> identifiers;
    std::unique_ptr<zevMaterial_library> materials;
    std::unique_ptr<zevImage_db> images;
    zevBlock<zevIcon> icon;
    int geometry_updates = 0;
    /// The objects that the edits since the last set-up of objects moved, hid or showed, when nothing else changed;
    /// unset when anything may have changed. Whoever edits sets it before the set-up with `zevINIT_UPDATE_OBJECTS`,
    /// which then need not go over the other objects, and which clears it.
    std::optional<std::vector<zevObject*>> edited_objects;

    // What modules have installed
    zevModule_loader* module_loader = nullptr;
    std::unique_ptr<zevShader_registry> shader_registry;
    std::unique_ptr<zevObject_registry> object_registry;
    std::unique_ptr<zevOutput_registry> output_registry;
    std::vector<Renderer> renderers;
    std::vector<zevImage_sampler*> image_samplers;
    std::vector<void (*)(zevScene&)> exit_functions;
    zevString_db<zevPixel_filter> pixel_filters;
    std::vector<zevModule*> utility_modules;
    zevAnimation_evaluator* animation_evaluator = nullptr;
    zevBake_vertices_api* bake_vertices_api = nullptr;
    zevMultihost* multihost = nullptr;

    // Rendering
    zevImage_sampler* image_sampler = nullptr;
    zevOutput* outputs = nullptr;
    std::unique_ptr<zevImage_tiles> tiles;
    std::unique_ptr<zevThread_storage> thread_storage;
    std::unique_ptr<zevWorker_pool> worker_pool;
    int threads = zev_cpu_count();
    std::recursive_mutex shader_lock;
    std::vector<zevShader*> exit_shaders; ///< those initialised; under `shader_lock`
    std::atomic<bool> stop = false;
    std::atomic<bool> save = false;
    zevScene_hold hold;
    zevScene_status status;
    uint32_t setup_flags = 0; ///< the steps asked for since the last render
    uint32_t init_state = 0;  ///< the steps that have ever run

    // Services
    zevRender* render = nullptr;
    zevScene_api* scene_api = nullptr;
    zevParser parser = nullptr;
    std::unique_ptr<zevRepositories> repositories;
    zevMemory_pool pool{8192};
    std::string application_path;
    const char* error_text = nullptr;

    /// What `zev_push_scene` has put aside.
    struct Pushed_lists {
        zevObject* objects;
        zevLight* lights;
        std::vector<zevObject*> emissive_objects;
    };
    std::optional<Pushed_lists> pushed;

    std::vector<zevBlock<void>> auto_free_blocks;

private:
    std::vector<std::shared_ptr<void>> owned_;
};

/// Copies the trace level and the minimum weight from the options to where rays read them.
void zev_scene_set_options(zevScene& scene);

/// `flags` holds `zevSetup_flag` bits. A step that has run before first exits what it initialised then.
void zev_scene_setup(zevScene& scene, uint32_t flags);

/// Takes up changes of the options, the active camera and the outputs.
void zev_render_update(zevScene& scene);

/// Removes objects, lights, the hierarchy and the images. Cameras and materials stay.
void zev_clear_scene(zevScene& scene, bool keep_locked_images);

/// Makes the object and those chained behind it all that rays meet, without lights. Pushes do not nest.
void zev_push_scene(zevScene& scene, zevObject* object);
void zev_pop_scene(zevScene& scene);

/// Enters an object into `renderable_objects` if it has that flag.
void zev_add_renderable_object(zevScene& scene, zevObject* object);
bool zev_scene_has_geometry(const zevScene& scene);
int zev_scene_geometry_update(const zevScene& scene);

/// The newest definition of that name; for a null name, the newest of all.
zevGeometry_instance* zev_geometry_find_instance(zevScene& scene, const char* name);

/// A new unit sphere with its poles on the y axis, which the caller destroys; null without the geometry module.
zevObject* zev_get_sphere(zevScene& scene);

void zev_stop_request();
void zev_stop_request(zevScene& scene);
void zev_stop_request_clear(zevScene& scene);

inline bool zev_stop_requested(const zevScene& scene)
{
    return scene.stop.load(std::memory_order_relaxed) || zev_stop_signal_caught.load(std::memory_order_relaxed);
}

void zev_save_request(zevScene& scene);
void zev_save_request_clear(zevScene& scene);
bool zev_save_requested(const zevScene& scene);

/// While the scene is held, the render threads take on no further work, as while the user is asked whether to stop.
void zev_hold_request(zevScene& scene, bool hold);
/// Returns once the scene is no longer held, or a stop is requested.
void zev_wait_while_held(const zevScene& scene);
/// How long the scene has been held in all.
double zev_held_seconds(const zevScene& scene);

/// The seconds since it was made, less the time that the scene was held meanwhile: the time that a render has had
/// for its work, which is what a time limit counts.
class zevWork_clock {
public:
    explicit zevWork_clock(const zevScene& scene);
    double seconds() const;

private:
    const zevScene& scene_;
    const zevScene_hold::Clock::time_point start_;
    const zevScene_hold::Clock::duration held_at_start_;
};

/// The text is not copied.
void zev_error_set(zevScene& scene, const char* text);
const char* zev_error_get(const zevScene& scene);

/// The folder that modules are loaded from; at first, that of the core library.
void zev_application_path_set(zevScene& scene, const char* path);
const char* zev_application_path_get(const zevScene& scene);

void zev_install_parser(zevScene& scene, zevParser parser);

/// Reports what each render thread was doing.
void zev_crash_report(zevScene& scene);

/// A copy that lives as long as the scene.
char* zev_string_dup(zevScene& scene, const char* text);

/// Hands a `zev_malloc` block to the scene.
void zev_memory_auto_free(zevScene& scene, void* block);

/// Every thread that traces rays brackets its work with these.
void zev_scene_thread_init(zevScene& scene, int thread);
void zev_scene_thread_exit(zevScene& scene, int thread);

/// The renderer's parts must live as long as the scene.
void zev_add_renderer(zevScene& scene, const char* name, zevIllum_api* illum_api, zevImage_sampler* sampler);
bool zev_find_renderer(zevScene& scene, const char* name, zevIllum_api*& illum_api, zevImage_sampler*& sampler);
bool zev_use_renderer(zevScene& scene, const char* name);
