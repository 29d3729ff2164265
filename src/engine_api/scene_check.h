#pragma once

#include "engine_api/records/status.h"

#include <string>

/// Tells from its first lines whether a file is a scene that can be read, the output of an importer, or neither.
zevRT_status zevRT_check_scene_file(const std::string& path);

/// Refuses only a file that cannot be read or is too new; a scene needs no header.
zevRT_status zevRT_check_scene_version(const std::string& path);
