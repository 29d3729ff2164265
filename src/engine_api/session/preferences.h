#pragma once

#include "engine_api/records/render_paths.h"

#include <string_view>

// "lumetra.xml" is a flat list of `<tag>value</tag>` elements, without a root and without escapes.

/// Makes a fresh record look for its file in the folder that LUMETRA names, and in the application's.
void zevRT_init_preferences(LumRenderPaths& paths, const std::string& application_folder);

/// False when neither folder has the file. A malformed element ends the reading with a warning, not with a failure.
bool zevRT_read_preferences(LumRenderPaths& paths);

/// Refuses a record that was never read, whose defaults would overwrite the user's file.
bool zevRT_write_preferences(LumRenderPaths& paths);

/// False for an unknown tag.
bool zevRT_set_preference(LumRenderPaths& paths, std::string_view tag, std::string_view text);
