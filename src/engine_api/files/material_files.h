#pragma once

#include "engine_api/records/material_library.h"

#include <optional>
#include <span>

class zevRT_state;

// These run under the session lock, while the view may be tracing.

/// Adds the file's materials to the scene as library materials.
std::optional<zevRT_material_library_entry> zevRT_read_material_file(zevRT_state& state, const std::string& path);

/// The same for every material file of the folder, up to version 3. A damaged file gives what could be read of it.
std::vector<zevRT_material_library_entry> zevRT_read_material_library(zevRT_state& state, const std::string& folder);

/// Up to version 3 the file has the thumbnail; from 4 on each material has its own icon.
bool zevRT_write_material_file(zevRT_state& state, const std::string& path, int version,
                               std::span<const zevRT_named_material> materials, std::span<const uint8_t> thumbnail);
