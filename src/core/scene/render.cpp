/*
 * Carries one scene through its life. `zev_init` hands out the library of the process, and a
 * facade built on it makes the scene in `init`. `begin` then picks the receiver of the scene and
 * loads modules, `parse` feeds that receiver, `setup` prepares outputs and illumination, and
 * `render` runs the installed sampler. `end_scene` takes the scene down in a fixed order and is
 * shared by `init`, `exit` and the destructor. The message counters belong to the process, so
 * `begin` and `parse` hold one common lock while they reset and judge them.
 */
#include "core/scene/render.h"

#include "core/raytrace/illum_api.h"
#include "core/raytrace/image/pixel_filter.h"
#include "core/scene/math/procedural.h"
#include "core/scene/modules/module.h"
#include "core/scene/modules/module_loader.h"
#include "core/scene/output.h"
#include "core/scene/platform/files.h"
#include "core/scenelang/scene_language.h"

#include <utility>

struct zevLibrary {
    // Makes the check of `initialised` and the start or shutdown that follows one step in
    // `zev_init` and `zev_exit`.
    std::mutex state_lock;
    // Atomic because `library_is_ready` reads it without taking `state_lock`.
    std::atomic<bool> initialised = false;
    // Counts the living facades: `zev_exit` leaves the core up while it is above 0, and `exit`
    // frees tracked memory when it is 1.
    std::atomic<int> facades = 0;

    /// The counts of warnings and errors, and the position before a message, exist once in the process. Whoever reads
    /// input and judges it by them holds this lock.
    std::mutex input_lock;
};

namespace {

// The caller must hold `input_lock`, or it would wipe the counts that another facade is about to
// judge.
void reset_problem_counts()
{
    zev_warning_count = 0;
    zev_error_count = 0;
}

const char* plural_ending(int count)
{
    return count > 1 ? "s" : "";
}

/// The number in a header such as "//---orvane:vor:6---"; 0 for a text without one.
int header_version(std::string_view text)
{
    // The first colon must follow "orvane" and the second "vor", with a dash somewhere after them.
    // In the example above, the text after the second colon is "6---", and its leading digits give
    // 6.
    const size_t first = text.find(':');
    if (first == text.npos || !text.substr(0, first).ends_with("orvane"))
        return 0;
    const size_t second = text.find(':', first + 1);
    if (second == text.npos || !text.substr(0, second).ends_with("vor") || text.find('-', second) == text.npos)
        return 0;

    text.remove_prefix(second + 1);
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    // Digits that do not fit an int become the largest int, so that an absurdly high version is
    // refused as too new instead of passing as 0.
    return digits.empty() ? 0 : zev_parse_number<int>(digits).value_or(std::numeric_limits<int>::max());
}

} // namespace

zevRender::zevRender(zevLibrary& library) : library_(library)
{
    ++library_.facades;
}

zevRender::~zevRender()
{
    // The scene goes while this facade still counts, so `zev_exit` cannot find a count of 0 and
    // shut the core down in the middle of it.
    end_scene();
    --library_.facades;
}

bool zevRender::library_is_ready() const
{
    if (!library_.initialised) {
        // The core is down here, so it is started for this one message and shut again;
        // `initialised` stays false.
        zev_aux_init();
        zev_error("Vorn is not initialized with zev_init()\n");
        zev_aux_exit();
    }
    return library_.initialised;
}

bool zevRender::init(int version, const char* banner)
{
    if (version != zevVERSION) {
        error_message_ = "Incompatible version";
        return false;
    }
    if (!library_is_ready())
        return false;

    // Allows `init` to be called again: the earlier scene is taken down first. A wrong banner is
    // found after this point and therefore leaves the facade without a scene.
    end_scene();
    zev_memory_detach_all();
    zev_set_verbosity(verbosity_);
    zev_note("Initializing render\n");
    if (banner && std::string_view(banner) != zevBANNER) {
        error_message_ = "Incorrect zevrender version";
        return false;
    }

    // The loader is made before the scene, which keeps a plain pointer to it, and `end_scene`
    // destroys it after the scene.
    module_loader_ = std::make_unique<zevModule_loader>();
    variables_ = std::make_unique<zevVariables>();
    scene_ = std::make_unique<zevScene>();
    scene_->render = this;
    scene_->module_loader = module_loader_.get();
    zev_progress_set(*scene_, "Initialization", 0);
    zev_install_parser(*scene_, zev_scene_parse);
    zev_noise_init();
    zev_pixel_filters_init(*scene_);
    return true;
}

bool zevRender::set_input_file(const char* file)
{
    scene_->options.input_file = zev_string_dup(*scene_, file);
    const std::string_view path = file ? file : "";
    // "/a/b.vor" adds "/a/" to the front of the search path. A bare file name adds nothing, nor
    // does a path that ends in a slash.
    if (const size_t slash = path.rfind('/'); slash != path.npos && slash + 1 < path.size())
        zev_add_path_first(std::string(path.substr(0, slash + 1)).c_str());
    return true;
}

void zevRender::add_path(const char* directory)
{
    zev_add_path(directory);
}

bool zevRender::open_logfile(const char* name)
{
    // A slave opens no logfile, yet the call still counts as a success.
    if (!scene_->options.slave_mode)
        zev_open_logfile(name);
    return true;
}

bool zevRender::set_output_name(const char* name)
{
    if (!name)
        zev_warning("Empty output name? Using \"untitled\"\n");
    scene_->options.output_name = name ? zev_string_dup(*scene_, name) : "untitled";
    return true;
}

bool zevRender::begin(bool load_modules, const char* path, bool binary_arrays)
{
    if (!library_is_ready() || !scene_)
        return false;
    const zevOptions& options = scene_->options;
    if (!options.slave_mode && !status_clear_)
        return false;

    zev_info("\n%s%s\n", zevBANNER_TITLE, options.slave_mode ? " (slave mode)" : "");
    zev_log("%s\n", zevBANNER_TITLE);

    // A second `begin` on the same scene keeps the receiver it has, and its `path` and
    // `binary_arrays` then have no effect.
    if (!scene_api_)
        make_scene_api(path, binary_arrays);
    scene_->scene_api = scene_api_.get();
    zev_scene_set_options(*scene_);
    if (options.memory_debug)
        zev_memory_debug(true);
    if (options.crash_report)
        zev_set_fault_handler(*scene_, zev_crash_report);

    // Held until the return value has been computed, so the error count tested at the end covers
    // this start and no parse of another facade.
    const std::scoped_lock guard(library_.input_lock);
    reset_problem_counts();
    const bool started = !load_modules || start_modules();
    if (options.progress_window)
        load_and_build("zevprogress.so", "progress window");
    return started && scene_api_->good() && !zev_stop_requested(*scene_) && zev_error_count == 0;
}

void zevRender::make_scene_api(const char* path, bool binary_arrays)
{
    constexpr int connection_tries = 4;
    writes_scene_ = path != nullptr;
    // The link needs both a path and the socket option. The path then merely selects writing: the
    // connection is made to the fixed port, and no file of that name is written here.
    linked_ = writes_scene_ && scene_->options.socket_link;

    if (linked_) {
        scene_api_ = zev_make_scene_link();
        scene_api_->connect(nullptr, zevSCENE_LINK_PORT, connection_tries);
    } else {
        scene_api_ = writes_scene_ ? zev_make_scene_writer(path, binary_arrays) : zev_make_scene_builder(*scene_);
    }
}

bool zevRender::start_modules()
{
    const zevOptions& options = scene_->options;
    if (!options.spectral_sampling)
        module_loader_->load_defaults(*scene_);
    // With neither option set the multihost step is skipped and counts as done.
    return !(options.multi_host || options.slave_mode) || start_multihost();
}

bool zevRender::start_multihost()
{
    zevOptions& options = scene_->options;
    // A client that has provided its own multihost object sets the option, and the module is then
    // not loaded over it.
    if (!options.multihost_provided && module_loader_->load(*scene_, "zevmultihost.so", false))
        module_loader_->build(*scene_);
    if (!scene_->multihost || scene_->multihost->init(*scene_))
        return true;

    // A master whose multihost fails to start goes on alone, with the option off so that
    // `active_multihost` returns null from now on. A slave has no work without its master and
    // reports failure.
    zev_warning("Failed initializing the multihost module (disabling)\n");
    options.multi_host = false;
    zev_disable_multi_host(*scene_);
    return !options.slave_mode;
}

zevMultihost* zevRender::active_multihost() const
{
    return scene_->options.multi_host || scene_->options.slave_mode ? scene_->multihost : nullptr;
}

void zevRender::load_and_build(const char* name, const char* description)
{
    module_loader_->load_described(*scene_, name, description, false);
    module_loader_->build(*scene_);
}

bool zevRender::load_module(const char* name)
{
    load_and_build(name, name);
    return true;
}

bool zevRender::parse(const char* path, FILE* stream)
{
    // Takes the stream over before anything can fail, so that the early returns close it too.
    zevFile input(stream);
    // Held for the whole parse, so facades read their input one after another. The mutex is not
    // recursive: nothing called from here may enter `begin` or `parse` on the same thread.
    const std::scoped_lock guard(library_.input_lock);
    reset_problem_counts();
    zev_error_set(*scene_, nullptr);

    if (!scene_->parser || !scene_api_) {
        zev_error_set(*scene_, "Fatal error (missing read capability)");
        zev_error("No installed parser!\n");
        return false;
    }

    const char* name = path ? path : scene_->options.input_file;
    // A path alone is read by name. No path, or a path with a stream, goes to `read_input_file`,
    // where the path merely serves as the name in messages and the input file option must still be
    // set.
    if (!(path && !input ? read_named_file(path) : read_input_file(name, std::move(input))))
        return false;

    zev_progress_set(*scene_, 1);
    if (!report_parse_problems(name))
        return false;
    zev_flush_logfile();
    return !zev_stop_requested(*scene_);
}

bool zevRender::read_named_file(const char* path)
{
    // The version is tested first, so a file that is too new adds nothing to the scene.
    if (!check_file_version(path)) {
        zev_warning("Cannot parse \"%s\"\n", path);
        return false;
    }
    zev_progress_set(*scene_, "Reading data", 0);
    return scene_->parser(*scene_, path, *scene_api_, *variables_, scene_->options, nullptr);
}

bool zevRender::read_input_file(const char* shown_name, zevFile stream)
{
    const char* file = scene_->options.input_file;
    if (!file) {
        zev_warning("No input filename specified\n");
        return false;
    }
    zev_progress_set(*scene_, zev_format("Importing \"%.60s\"", zev_get_filename_from_path(shown_name)).c_str(), 0);

    // The other hosts get the file name before the local parse starts.
    if (zevMultihost* multihost = active_multihost())
        multihost->parse(file);
    // `release` gives the stream away, so from here on the parser answers for closing it. After a
    // failure or a stop the scene is left unfinished.
    if (!scene_->parser(*scene_, file, *scene_api_, *variables_, scene_->options, stream.release()) ||
        zev_stop_requested(*scene_))
        return false;
    scene_api_->finish();
    return scene_api_->good();
}

bool zevRender::report_parse_problems(const char* name) const
{
    // Copied before the summaries are printed, so that nothing these do to the counters can alter
    // the numbers or the result. Three warnings and no error still give true.
    const int warnings = zev_warning_count, errors = zev_error_count;
    if (warnings > 0)
        zev_warning("Input file \"%s\" has %d warning%s\n", name, warnings, plural_ending(warnings));
    if (errors > 0)
        zev_error("Input file \"%s\" has %d error%s\n", name, errors, plural_ending(errors));
    return errors == 0;
}

bool zevRender::check_file_version(const char* file)
{
    const auto fail = [&](const char* reason) {
        zev_error_set(*scene_, reason);
        return false;
    };

    const char* name = file ? file : scene_->options.input_file;
    const zevFile stream(name ? zev_fopen(name, "rb") : nullptr);
    if (!stream)
        return fail("Cannot open file");

    constexpr size_t shortest_file = 8, header_size = 200;
    // One byte longer than what is read and filled with zeros, so the text is terminated even when
    // all 200 bytes arrive.
    char header[header_size + 1] = {};
    if (zev_fread(header, 1, header_size, stream.get()) < shortest_file)
        return fail("Cannot read from file");

    // A file without a recognised header has version 0 and passes; the test is for files that are
    // too new.
    if (const int version = header_version(header); version > zevSCENE_FILE_VERSION) {
        zev_critical("Unsupported file version (%d)\n", version);
        return fail("Unsupported file version");
    }
    return true;
}

bool zevRender::setup(uint32_t flags)
{
    zevScene& scene = *scene_;
    // A stop left over from an earlier run must not end this one. Another thread may ask again at
    // once, hence the test that follows.
    zev_stop_request_clear(scene);
    zev_rendering_done(scene, false);
    if (zev_stop_requested(scene) || !library_is_ready())
        return false;

    zev_mode_set(scene, "Setup");
    zev_info("Begin setup\n");
    zev_begin_timing();
    if (zevMultihost* multihost = active_multihost())
        multihost->setup(scene, flags);

    zev_options_update(scene.options);
    zev_output_create_defaults(scene);
    zev_output_layout(scene);
    zev_scene_set_options(scene);

    // Skipped when modules loaded earlier have already installed both the sampler and the
    // illumination interface.
    if (!scene.image_sampler || !scene.illum_api)
        load_and_build("zevglobillum.so", "global illumination");
    if (scene.options.opengl)
        load_and_build("zevopengl.so", "opengl");
    zev_scene_setup(scene, flags);

    zev_end_timing(true);
    zev_info("End of setup\n");
    zev_print_timing("setup");
    return !zev_stop_requested(scene);
}

bool zevRender::render()
{
    zevScene& scene = *scene_;
    zev_rendering_done(scene, false);
    // The scene went to a file or over the link, so there is nothing to render here and that is no
    // failure.
    if (writes_scene_)
        return true;

    zev_stop_request_clear(scene);
    if (!scene.image_sampler) {
        zev_warning("No rendering (no image sampler has been installed).\n");
        return false;
    }
    zev_output_init(scene);

    // With photon mapping the init shaders run twice, once before the maps are built and once
    // after.
    if (scene.options.photonmap)
        zev_call_init_shaders(scene);
    if (scene.illum_api)
        scene.illum_api->build_photon_maps(scene);
    zev_call_init_shaders(scene);

    // A stop or the `NoRendering` flag leaves out the sampler and still counts as success; the
    // exit shaders run in any case, to match the init shaders above.
    const bool skipped = zev_stop_requested(scene) || (scene.options.output_flags & zevOptions::NoRendering);
    const bool succeeded = skipped || run_sampler();

    zev_mode_set(scene, zev_stop_requested(scene) ? "Rendering stopped" : "Rendering done");
    zev_call_exit_shaders(scene);
    scene.setup_flags = 0;
    zev_rendering_done(scene, true);
    return succeeded;
}

bool zevRender::run_sampler()
{
    zev_progress_set(*scene_, "Rendering", 0);
    zev_info("Begin rendering\n");
    zev_flush_logfile();

    // The timing is that of the whole process, and another facade may start it again meanwhile.
    zev_begin_timing();
    // A separate measure for this scene, which a restart of the shared timing cannot disturb.
    const double start = zev_get_time();
    const int result = scene_->image_sampler->run(*scene_);
    zev_set_render_time(*scene_, float(zev_get_time() - start));
    zev_end_timing(true);

    zev_info("End of rendering\n");
    zev_print_timing("rendering");
    return result == 0;
}

bool zevRender::exit(int kind)
{
    zev_flush_logfile();
    zev_note("Render exit [%x]\n", kind);
    if (scene_) {
        zev_progress_set(*scene_, "Exiting", 0.9f);
        // The pointer is cleared first, so a second `exit` does not disconnect again. The object
        // itself needs the scene, and so leaves before `end_scene`.
        if (zevMultihost* multihost = std::exchange(scene_->multihost, nullptr)) {
            multihost->disconnect();
            multihost->exit(*scene_);
        }
    }
    // Returns before the logfile, the message sink and the verbosity are touched, so all three
    // stay in use.
    if (kind == NoCleanup) {
        zev_warning("No cleanup in exit()\n");
        return true;
    }

    end_scene();
    zev_note("Closing logfile\n");
    zev_close_logfile();
    zev_register_messages_class(nullptr);
    verbosity_ = default_verbosity;
    zev_set_verbosity(verbosity_);
    if (kind == KeepMemory)
        return true;

    // Tracked memory is shared by the process. With two facades alive the count is 2 and nothing
    // is freed; a later full exit, with one left, does it.
    if (library_.facades == 1) {
        zev_memory_free_auto_free();
        zev_memory_free_all();
    }
    zev_note("Exit done\n");
    return true;
}

void zevRender::end_scene()
{
    // Makes repeated calls harmless, such as an `exit` followed by the destructor.
    if (!scene_)
        return;
    // The maps are deleted while the scene and the module that built them still exist.
    if (scene_->illum_api)
        scene_->illum_api->delete_photon_maps(*scene_);
    if (std::exchange(linked_, false))
        scene_api_->disconnect();

    // The builder may hold unfinished parts of the scene, and the scene holds code of the modules.
    scene_->scene_api = nullptr;
    scene_api_.reset();
    variables_.reset();
    zev_pixel_filters_exit(*scene_);
    scene_.reset();
    module_loader_.reset();
}

bool zevRender::check_input(zevOutput_event& event)
{
    // When a stop is pending the outputs are not asked and `event` keeps its old content.
    return zev_stop_requested(*scene_) || zev_output_check_input(*scene_, event);
}

void zevRender::close_outputs()
{
    zev_note("Close outputs\n");
    zev_output_remove_all(*scene_);
}

void zevRender::stop()
{
    // Just raises a flag that running work polls. `setup` and `render` lower it when they start,
    // so a stop sent before them is lost.
    zev_stop_request(*scene_);
}

zevRender::Status* zevRender::status_word()
{
    // Records the state at this moment for `begin`. If the caller writes 1 to `code` afterwards,
    // `begin` does not notice until `status_word` is called again.
    status_clear_ = status_.code == 0;
    return &status_;
}

zevMessages* zevRender::set_messages_class(zevMessages* sink, int verbosity)
{
    if (verbosity > 0) {
        // Kept in the facade because `init` applies it again; `exit` puts back the default unless
        // it skips the cleanup.
        verbosity_ = int16_t(verbosity);
        zev_set_verbosity(verbosity_);
    }
    return zev_register_messages_class(sink);
}

int zevRender::set_option(int kind, intptr_t value)
{
    if (kind == ClientValue)
        scene_->options.client_value = value;
    return 0;
}

zevLibrary* zev_init()
{
    static zevLibrary library;
    const std::scoped_lock guard(library.state_lock);
    if (!library.initialised) {
        zev_aux_init();
        // Set after the start has finished, since readers without the lock take it as proof that
        // the core is up.
        library.initialised = true;
    }
    return &library;
}

void zev_exit(zevLibrary* library)
{
    if (!library)
        return;
    const std::scoped_lock guard(library->state_lock);
    // The exchange lets the first of several calls do the shutdown. A later `zev_init` finds the
    // flag false and starts the core again.
    if (library->facades == 0 && library->initialised.exchange(false))
        zev_aux_exit();
}

zevRender* zev_get_render(zevLibrary* library)
{
    return library ? new zevRender(*library) : nullptr;
}

void zev_free_render(zevRender* render)
{
    if (!render)
        zev_warning("Trying to free NULL render?\n");
    delete render;
}

const char* zev_error_string()
{
    return "Out of memory";
}

zevRender* zev_get_scene_render(const zevScene& scene)
{
    return scene.render;
}

bool zev_check_signature(const zevScene&, const char* text)
{
    // The whole banner must match, both lines of it; null does not match.
    return text && std::string_view(text) == zevBANNER;
}

int zev_get_version()
{
    return zevVERSION;
}

std::unique_ptr<zevScene_api> zev_scene_api_file(FILE* stream, bool binary_arrays, zevScene&)
{
    return zev_make_scene_writer(stream, binary_arrays);
}
