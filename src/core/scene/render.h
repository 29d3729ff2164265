#pragma once

#include "core/scene/installer.h"
#include "core/scene/platform/files.h"
#include "core/scene/scene.h"

#include <memory>
#include <string>

struct zevOutput_event;

/// The core of one process, as `zev_init` hands it out.
struct zevLibrary;

/// What the engine prints about itself. A client passes its own copy to `zevRender::init`, which proves that both were
/// built from one release.
inline constexpr const char* zevBANNER_TITLE = "Vorn 2.5 (64-bit), the render engine of Lumetra 4";
inline constexpr const char* zevBANNER = "Vorn 2.5 (64-bit), the render engine of Lumetra 4\n"
                                         "Copyright the Lumetra authors";

/// Drives one scene from start to end: `init`, `begin`, `parse`, then `setup` and `render` any number of times, `exit`.
/// One thread at a time calls it; `stop` and `check_input` may come from any.
class zevRender final {
public:
    /// How much `exit` cleans up.
    enum Exit_kind : int {
        NoCleanup = 1,  ///< leaves the scene and the modules in place
        KeepMemory = 2, ///< ends the scene
        FullCleanup = 3 ///< and, in the last facade of the process, frees all tracked memory
    };

    enum Option : int { ClientValue = 1 };

    /// While `code` is not 0, and that has been seen through `status_word`, only a slave may begin.
    struct Status {
        int code = 0;
        int count = 1;
        int index = -1;
    };

    explicit zevRender(zevLibrary& library);

    /// Ends a scene that is still there.
    ~zevRender();
    zevRender(const zevRender&) = delete;
    zevRender& operator=(const zevRender&) = delete;

    /// Makes the scene. A null banner is not checked. After a failure, see `get_error_message`.
    bool init(int version, const char* banner);

    /// The file's folder joins the search path.
    bool set_input_file(const char* file);
    void add_path(const char* directory);
    bool open_logfile(const char* name);
    bool set_output_name(const char* name);

    /// Chooses what receives the scene: without a path the builder, otherwise a writer to that file or the socket link.
    bool begin(bool load_modules, const char* path = nullptr, bool binary_arrays = true);

    /// Reads the file at `path`, and leaves it to the caller to finish the scene. Without a path it reads the input
    /// file, or else the stream under that name, and finishes the scene. The stream is closed in any case.
    bool parse(const char* path = nullptr, FILE* stream = nullptr);

    /// False, with the scene's error text set, for a file that cannot be read or is too new. Null: the input file.
    bool check_file_version(const char* file);

    /// `flags` holds `zevSetup_flag` bits.
    bool setup(uint32_t flags);
    bool render();
    bool exit(int kind);

    bool check_input(zevOutput_event& event);
    void close_outputs();
    void stop();

    /// Null before `init` and after `exit`.
    zevScene* get_scene() const { return scene_.get(); }
    zevOptions* get_options() const { return scene_ ? &scene_->options : nullptr; }
    zevScene_api* get_scene_api() const { return scene_api_.get(); }
    zevVariables* get_variables() const { return variables_.get(); }

    Status* status_word();
    const char* get_error_message() const { return error_message_; }

    /// Returns the previous sink. A verbosity of 0 or less keeps the current one.
    zevMessages* set_messages_class(zevMessages* sink, int verbosity);
    bool load_module(const char* name);
    int set_option(int kind, intptr_t value);

private:
    static constexpr int16_t default_verbosity = 2;

    bool library_is_ready() const;
    void make_scene_api(const char* path, bool binary_arrays);
    bool start_modules();
    bool start_multihost();
    zevMultihost* active_multihost() const;
    void load_and_build(const char* name, const char* description);
    bool read_named_file(const char* path);
    bool read_input_file(const char* shown_name, zevFile stream);
    bool report_parse_problems(const char* name) const;
    bool run_sampler();
    void end_scene();

    zevLibrary& library_;
    std::unique_ptr<zevModule_loader> module_loader_;
    std::unique_ptr<zevScene> scene_;
    std::unique_ptr<zevScene_api> scene_api_;
    std::unique_ptr<zevVariables> variables_;
    bool writes_scene_ = false;
    bool linked_ = false;
    const char* error_message_ = nullptr;
    int16_t verbosity_ = default_verbosity;
    Status status_;
    bool status_clear_ = true;
};

/// Starts the core, once; always the same handle.
zevLibrary* zev_init();

/// Shuts the core down, unless a facade is still there.
void zev_exit(zevLibrary* library);

/// A new facade, to be ended by `zev_free_render`; null for a null handle.
zevRender* zev_get_render(zevLibrary* library);
void zev_free_render(zevRender* render);

const char* zev_error_string();
zevRender* zev_get_scene_render(const zevScene& scene);
bool zev_check_signature(const zevScene& scene, const char* text);
int zev_get_version();

/// A writer of scene text, which takes the stream over.
std::unique_ptr<zevScene_api> zev_scene_api_file(FILE* stream, bool binary_arrays, zevScene& scene);
