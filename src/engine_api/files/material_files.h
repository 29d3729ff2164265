#pragma once

#include "engine_api/records/material_library.h"

#include <optional>
#include <span>

class zevRT_state;

// Both run under the session lock, while the view may be tracing.

/// Adds the file's materials to the scene as library materials.
std::optional<zevRT_material_library_entry> zevRT_read_material_file(zevRT_state& state, const std::string& path);

bool zevRT_write_material_file(zevRT_state& state, const std::string& path, int version,
                               std::span<const zevRT_named_material> materials, std::span<const uint8_t> thumbnail);
