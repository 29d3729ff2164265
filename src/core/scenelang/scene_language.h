#pragma once

#include "core/scene/scene.h"
#include "core/scenelang/scene_api.h"

#include <cstdio>
#include <memory>
#include <string>

// The ways into the scene language: the parser, and the three implementations of the interface that it drives.

class zevSafe_file;

/// The highest version that a file's header or version statement may name.
inline constexpr int zevSCENE_FILE_VERSION = 6;

/// The port on which the receiver of a link listens.
inline constexpr int zevSCENE_LINK_PORT = 3141;

/// Describes the file at `path` ("-": the standard input) to `api`. When a stream is given it is read instead, and
/// closed. False when part of the input could not be read; errors that were recovered from are only reported.
/// Several parses may run at once, each with its own scene.
bool zev_scene_parse(zevScene& scene, const char* path, zevScene_api& api, zevVariables& variables, zevOptions& options,
                     FILE* stream);

/// The first problem that the last parse on this thread reported, such as "Line 12: syntax error"; empty when it
/// reported none.
std::string zev_scene_parse_problem();

/// Later parses take their top input from `streamer`, which returns the number of bytes it delivered, 0 at the end.
/// Null goes back to files.
void zev_set_input_streamer(int (*streamer)(char* buffer, int size));

/// Builds into `scene`, which owns everything that is built.
std::unique_ptr<zevScene_api> zev_make_scene_builder(zevScene& scene);

/// The writer owns the stream and closes it when it is destroyed. Ask `good` after `finish` for the outcome.
std::unique_ptr<zevScene_api> zev_make_scene_writer(FILE* stream, bool binary_arrays);
std::unique_ptr<zevScene_api> zev_make_scene_writer(const char* path, bool binary_arrays);

/// The file stays the caller's, who commits it after `finish` when the writer is `good`.
std::unique_ptr<zevScene_api> zev_make_scene_writer(zevSafe_file& file, bool binary_arrays);

/// Sends nothing before `connect`.
std::unique_ptr<zevScene_api> zev_make_scene_link();
