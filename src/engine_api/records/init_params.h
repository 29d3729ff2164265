#pragma once

#include <cstdint>
#include <string>

/// The `verbosity` that the programs give a session: errors alone, or, with -V, notes too.
inline constexpr int16_t zevRT_QUIET = 0;
inline constexpr int16_t zevRT_VERBOSE = 2;

/// How a session is started.
struct zevRT_init_params {
    /// The executable. Its folder is the home directory, where the renderer modules lie.
    std::string application_path;

    /// The home directory when `application_path` gives none.
    std::string home_directory;

    /// What `load_scene` reads when it is given no path.
    std::string scene_file;

    /// Replaces the resource folder of the render paths.
    std::string settings_folder;

    /// 0 takes the number of the render paths, or else every processor.
    int thread_count = 0;
    int major_version = 4;

    /// Of the whole process: 0 only errors, 1 also warnings and information, 2 also notes.
    int16_t verbosity = 1;

    /// No realtime view: `start` renders the scene's job on the calling thread.
    bool batch_mode = false;

    /// Writes a log file that is named after the scene.
    bool log_file = false;
    bool no_output_window = false;
};
