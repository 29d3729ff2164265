/*
 * Runs a render session in this process from opening the core to releasing it. A session passes
 * through init, which creates state_, then load_scene, which parses a scene file, and setup, which
 * makes ray_; start refuses to run until both state_ and ray_ exist. In batch mode start hands an
 * image to render_image, otherwise it sets the view running, and stop ends that view once no other
 * thread has the scene parked. The cleanup method releases everything and is called both by init
 * and by the destructor, so one object can be initialised repeatedly.
 */
#include "core/raytrace/illum_api.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/modules/module_loader.h"
#include "core/scene/platform/files.h"
#include "core/scene/status.h"
#include "core/scenelang/scene_api.h"
#include "engine_api/realtime/renderer.h"
#include "engine_api/realtime/setup.h"
#include "engine_api/scene_check.h"
#include "engine_api/session/local_api.h"
#include "engine_api/session/preferences.h"

#include <climits>
#include <cstdlib>
#include <utility>

namespace {

/// Far above the indices that render and photon threads take.
constexpr int interface_thread = 1 << 20;

/// Older scenes ask for these; what they did is built in, or gone.
constexpr const char* obsolete_modules[] = {"pelorin.so", "farglideshaders.so", "zevrtrt.so", "zevoutput_wx.so",
                                            "zevoutput_qt.so"};

// Takes off one suffix at most: "room.vorn" does not end in ".vor", so the last entry matches and
// leaves "room", while "room.zsn.vor" becomes "room.zsn". A name without a listed suffix comes
// back unchanged.
std::string without_scene_suffix(std::string path)
{
    for (const std::string_view suffix : {".zsn", ".vor", ".vorn"}) {
        if (path.size() > 4 && path.ends_with(suffix))
            return path.erase(path.size() - suffix.size());
    }
    return path;
}

} // namespace

std::unique_ptr<zevRT_api> zevRT_api_create()
{
    return std::make_unique<zevRT_local_api>();
}

zevRT_local_api::zevRT_local_api()
{
    set_version(4, 1, 0);
}

zevRT_local_api::~zevRT_local_api()
{
    cleanup();
}

// The title is kept in title_ even when there is no session yet, as in the constructor, and init
// copies it into the new state. With 4, 1, 0 it reads "Lumetra [64 bit] v4.1.0".
void zevRT_local_api::set_version(int major, int minor, int build)
{
    major_ = major;
    minor_ = minor;
    build_ = build;
    title_ = zev_format("Lumetra [64 bit] v%d.%d.%d", major, minor, build);
    if (state_) {
        const SessionGuard guard = lock_unless_held();
        state_->title = title_;
    }
}

bool zevRT_local_api::is_initialised() const
{
    if (!state_)
        zev_warning("API not initialized\n");
    return state_ != nullptr;
}

zevRT_status zevRT_local_api::init(const zevRT_init_params& params, LumRenderPaths* paths)
{
    cleanup();
    // Must follow cleanup, which still reads the old batch_mode to decide whether the previous
    // session's preferences are written.
    params_ = params;
    if (const zevRT_status status = start_core(); status != zevRT_OK)
        return status;

    const std::string home = find_home_directory();
    // A failure here leaves the core open but state_ null, so the other operations see no session;
    // the next cleanup releases the core.
    if (!choose_paths(paths, home.empty() ? "." : home))
        return zevRT_NO_PREFERENCES;
    prepare_core(home);

    state_ = std::make_unique<zevRT_state>(*render_->get_scene(), *paths_);
    state_->set_version_stamp(major_, minor_, build_);
    state_->title = title_;
    state_->batch_mode = params_.batch_mode;
    if (render_->begin(true))
        return zevRT_OK;
    zev_critical("Initialization failed...\n");
    // Without this is_initialised would report a session whose core never began.
    state_.reset();
    return zevRT_BEGIN_FAILED;
}

zevRT_status zevRT_local_api::start_core()
{
    if (!zev_cpu_has_sse2())
        return zevRT_NO_SSE2;
    library_ = zev_init();
    render_ = zev_get_render(library_);
    if (!render_)
        return zevRT_CORE_FAILED;
    if (!render_->init(zevVERSION, zevBANNER)) {
        // The core may give no message, and a string_view must not be built from null. The texts
        // are compared whole, so any other wording counts as a general core failure.
        const std::string_view reason = render_->get_error_message() ? render_->get_error_message() : "";
        const bool incompatible = reason == "Incorrect zevrender version" || reason == "Incompatible version";
        return incompatible ? zevRT_INCOMPATIBLE_CORE : zevRT_CORE_FAILED;
    }
    zev_set_verbosity(params_.verbosity);
    zev_info("%s\n", title_.c_str());
    return zevRT_OK;
}

// The folder of the executable wins over the home directory given in the parameters. The result
// can be empty when neither is known.
std::string zevRT_local_api::find_home_directory() const
{
    char folder[PATH_MAX];
    if (!params_.application_path.empty() &&
        zev_find_directory_of_executable(params_.application_path.c_str(), folder, sizeof folder) > 0)
        return folder;
    if (params_.home_directory.empty())
        zev_warning("Assuming . is the home directory\n");
    return params_.home_directory;
}

// With paths from the caller only the pointer is kept, so that record must outlive the session,
// and no preferences are read into it. Otherwise the session owns a record, filled with defaults
// for the home directory before the preferences are read.
bool zevRT_local_api::choose_paths(LumRenderPaths* paths, const std::string& home)
{
    if (!paths) {
        own_paths_ = std::make_unique<LumRenderPaths>();
        zevRT_init_preferences(*own_paths_, home);
    }
    paths_ = paths ? paths : own_paths_.get();
    // Set before the preferences are read, and also written into a record that belongs to the
    // caller.
    if (!params_.settings_folder.empty())
        paths_->resourceFolder = params_.settings_folder;
    return paths || zevRT_read_preferences(*paths_);
}

void zevRT_local_api::prepare_core(const std::string& home)
{
    // Modules are always taken from beside the core library, also when the program lies elsewhere.
    zevScene& scene = *render_->get_scene();
    // The variable may be unset, and std::string must not be built from null.
    const char* resources = std::getenv("LUMETRA");
    for (const std::string& folder : {std::string(resources ? resources : ""), home, paths_->texturesFolder,
                                      paths_->backplatesFolder, paths_->environmentImagesFolder})
        zev_add_path(folder.c_str());

    // Scenes name the environments that come with the program, which the user's folders may lack.
    zev_add_path((home + "/content/Environments").c_str());
    for (const char* name : obsolete_modules)
        zev_no_load_shared_library(scene, name);
    zev_install_globillum(scene);

    if (!params_.batch_mode || params_.no_output_window)
        zevRT_quiet_outputs(scene.options);
    // The parameter beats the preference, and 0 means not given: a thread_count of 0 with
    // renderThreads at 8 gives 8, and with both at 0 the core keeps its own number.
    if (const int threads = params_.thread_count > 0 ? params_.thread_count : paths_->renderThreads; threads > 0)
        scene.options.threads = threads;
    if (!params_.scene_file.empty()) {
        name_input_file(params_.scene_file);
        set_scene_name(params_.scene_file);
    }
}

void zevRT_local_api::name_input_file(const std::string& file)
{
    const size_t slash = file.rfind('/');
    // Here known means that there is no folder to note: the name has no slash or ends in one.
    bool known = slash == file.npos || slash + 1 == file.size();
    if (!known) {
        const std::string_view folder = std::string_view(file).substr(0, slash + 1);
        // The search path has to be looked through before set_input_file changes it, or the new
        // folder would always seem to have been there. Entries are compared with their final
        // slash, so "/a/room.zsn" looks for "/a/". The list ends at a null entry.
        for (int index = 0; const char* entry = zev_get_path(index); ++index)
            known = known || folder == entry;
        if (!known)
            unread_scene_folders_.emplace_back(folder);
    }
    render_->set_input_file(file.c_str());
}

// The list is emptied in either case, so a folder is judged by one load only. One noted during
// init waits here for the first load_scene.
void zevRT_local_api::forget_unread_scene_folders(bool read)
{
    // The folder of a scene that could not be read is no place to look for the files of the next one.
    for (const std::string& folder : std::exchange(unread_scene_folders_, {}))
        if (!read)
            zev_remove_path(folder.c_str());
}

void zevRT_local_api::set_scene_name(const std::string& path)
{
    // Only the first scene of a session names the log and the output; later ones keep that name
    // until cleanup resets the flag.
    if (std::exchange(scene_is_named_, true))
        return;
    const std::string name = without_scene_suffix(path);
    if (params_.log_file)
        render_->open_logfile(name.c_str());
    render_->set_output_name(name.c_str());
}

zevRT_status zevRT_local_api::load_scene(const std::string& path)
{
    if (!is_initialised())
        return zevRT_CORE_FAILED;
    // An empty path loads the file named before, by init or by an earlier call.
    if (!path.empty())
        params_.scene_file = path;
    const std::string& file = params_.scene_file;
    name_input_file(file);
    set_scene_name(file);

    // Checked before parsing, so that a file of the wrong version never reaches the parser.
    if (const zevRT_status status = zevRT_check_scene_version(file); status != zevRT_OK) {
        if (status == zevRT_CANNOT_OPEN)
            zev_critical("Cannot open \"%s\"\n", file.c_str());
        forget_unread_scene_folders(false);
        return status;
    }
    if (state_->options.meter_scale > 0)
        state_->scene.options.meter_scale = state_->options.meter_scale;

    render_->get_scene_api()->set_api_flags(zevAPI_READ_SCENE_FILE);
    zev_info("Begin parsing\n");
    zev_begin_timing();
    const bool parsed = render_->parse();
    zev_end_timing(false);
    zev_print_timing("parsing");
    zev_info("End of parsing\n");

    // An error recorded in the scene outweighs the parser's own result, so a parse that returned
    // true can still end as zevRT_SCENE_ERROR.
    const zevRT_status status = zev_error_get(state_->scene) ? zevRT_SCENE_ERROR
                                : parsed                     ? zevRT_OK
                                                             : zevRT_PARSE_FAILED;
    forget_unread_scene_folders(status == zevRT_OK);
    return status;
}

zevRT_status zevRT_local_api::setup(bool build_acceleration)
{
    if (!is_initialised())
        return zevRT_SETUP_FAILED;
    const SessionGuard guard = lock_unless_held();
    zevRT_state& state = *state_;
    zevScene& scene = state.scene;
    zevOptions& options = scene.options;

    if (build_acceleration && zev_accelerate_root(scene, *render_->get_scene_api(), 0))
        scene.root->install_hierarchy(scene);
    zev_mode_set(scene, "Setup");
    state.hide_objects_by_material();
    for (const std::string& folder : state.options.zev_paths)
        zev_add_path(folder.c_str());

    options.output_flags &= ~(zevOptions::DefaultPicture | zevOptions::DefaultGraphics);
    // In batch mode the scene's own file and display outputs stay; the view drops them as well as
    // the default ones.
    if (!params_.batch_mode)
        options.output_flags &= ~(zevOptions::FileOutputs | zevOptions::DisplayOutputs);
    if (!params_.no_output_window)
        zevRT_state::fit_resolution(options.width, options.height);
    // Also 0, for a scene of unknown units, so that nothing renders it at the size of the scene read before.
    options.meter_scale = state.options.meter_scale;

    // All light of the environment is indirect light to the core.
    options.ambient = true;

    // The threads' storage is made once, as rays are held in it.
    if (!render_->setup(ray_ ? zevINIT_ALL & ~zevINIT_GENERIC : zevINIT_ALL))
        return zevRT_SETUP_FAILED;
    // Happens at the first setup only; later ones keep the ray and leave zevINIT_GENERIC out
    // above. The thread's record must exist before the ray is built on it, and cleanup undoes the
    // two in the opposite order.
    if (!ray_) {
        zev_scene_thread_init(scene, interface_thread);
        ray_.emplace(scene, interface_thread, zevRAY_PRIMARY);
    }

    state.bind_scene();
    zevRT_setup_realtime(state, **ray_);
    if (!params_.batch_mode) {
        state.use_realtime_options();
        state.tell_environment_value(&**ray_, zevEnv_request::SetFinalSharpShadows, false);
    }
    state.renderer->set_size(options.width, options.height);
    state.sync_environment(**ray_);
    state.enable_caustics(state.options.render_focused_caustics, state.renderer->is_started());
    return zevRT_OK;
}

bool zevRT_local_api::start()
{
    if (!is_set_up())
        return false;
    zevRT_state& state = *state_;
    if (params_.batch_mode) {
        if (state.output.direct_render)
            return true;
        // The flag is set on a copy, which render_image receives in place of the session's own
        // settings.
        zevRT_output_settings job = state.output;
        job.direct_render = true;
        return render_image(job);
    }

    if (state.renderer->is_started())
        return true;
    {
        const std::scoped_lock lock(state.settings_lock);
        state.output.animation_set_time = 0;
    }
    // Set before the sampler runs, so that stop after a failed start merely logs instead of
    // reporting that nothing was ever started.
    view_was_started_ = true;
    // The sampler returns 0 for success. Without an illumination it is not run at all, and the
    // start counts as failed.
    if (state.illumination && state.scene.image_sampler->run(state.scene) == 0)
        return true;
    zev_critical("Could not initialize rendering engine\n");
    return false;
}

void zevRT_local_api::stop()
{
    if (!params_.batch_mode && !(state_ && state_->renderer->is_started())) {
        if (view_was_started_)
            zev_log("Rendering threads not started!?\n");
        else
            zev_error("Cannot stop rendering (not started yet)\n");
        return;
    }
    if (!state_)
        return;

    // A final render clears the stop request when it begins a frame, so one request may not be enough.
    const auto scene_is_free = [this] {
        const std::thread::id user = parked_by_;
        // A thread that parked the scene itself must not wait, since nobody else would release it.
        return user == std::thread::id() || user == std::this_thread::get_id();
    };
    // Repeats the request about every 100 ms until the scene is free; a signal ends the wait early
    // only if the condition then holds. The view's threads are stopped after that.
    while (!scene_is_free()) {
        zev_stop_request(state_->scene);
        state_->signal.wait_for(std::chrono::milliseconds(100), scene_is_free);
    }
    state_->renderer->stop_threads();
}

// Each step tests for what it releases and clears it, so this also works after an init that failed
// halfway, or when called twice.
void zevRT_local_api::cleanup()
{
    if (state_) {
        if (locked_by_ != std::thread::id())
            unlock();
        end_material_preview();
        // A write that was accepted is carried out before the threads that would carry it out end.
        if (state_->pending_writes > 0)
            wait_for_commands();
        state_->shutdown();
        zev_call_exit_shaders(state_->scene);
        // The ray is held in the thread's storage, so it goes first, and both go while the scene
        // still exists.
        if (ray_) {
            ray_.reset();
            zev_scene_thread_exit(state_->scene, interface_thread);
        }

        // The methods outlive the state with their scene, which is to find only its own.
        zev_use_renderer(state_->scene, "globillum");
        state_.reset();
    }
    // Only preferences that the session read for itself are written back; a record from the caller
    // is left to the caller.
    if (own_paths_ && !params_.batch_mode)
        zevRT_write_preferences(*own_paths_);
    own_paths_.reset();
    paths_ = nullptr;
    material_files_.clear();
    scene_is_named_ = false;

    if (render_) {
        zev_vnote("Cleanup\n");
        if (render_->get_scene())
            render_->exit(zevRender::FullCleanup);
        // The render object came from the library, so it is freed before zev_exit closes that.
        zev_free_render(std::exchange(render_, nullptr));
    }
    if (library_)
        zev_exit(std::exchange(library_, nullptr));
}

// Only asks and does not wait, and takes no session lock. Without a session it does nothing.
void zevRT_local_api::request_stop()
{
    if (state_)
        zev_stop_request(state_->scene);
}

bool zevRT_local_api::stop_requested()
{
    return state_ && zev_stop_requested(state_->scene);
}

void zevRT_local_api::clear_stop_request()
{
    if (state_)
        zev_stop_request_clear(state_->scene);
}

// Null before init and after cleanup; otherwise the caller's own record or the session's, which
// cleanup destroys.
LumRenderPaths* zevRT_local_api::render_paths()
{
    return paths_;
}

// The pointer is valid only until the next cleanup, which init also performs.
zevScene* zevRT_local_api::scene()
{
    return state_ ? &state_->scene : nullptr;
}
