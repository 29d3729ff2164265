#pragma once

#include "engine_api/commands/run.h"

// The commands that edit objects, materials and the hierarchy. Each tells whether it has found something to do.
namespace zevRT_edit {

bool assign_material(zevRT_run& run, zevRT_command& command);
bool mark_material(zevRT_run& run, int material_id, uint32_t marks, bool on);
bool mark_materials_by_name(zevRT_run& run, std::string_view pattern, bool on);
bool apply_material_parameters(zevRT_run& run, zevRT_command& command);
bool apply_object_parameters(zevRT_run& run, zevRT_command& command);

bool mark_object(zevRT_run& run, int object_id, uint32_t marks, bool on);
bool set_rounded_edges(zevRT_run& run, zevRT_command& command);
bool place_object(zevRT_run& run, zevRT_command& command);
bool move_group(zevRT_run& run, zevRT_command& command);
bool move_light(zevRT_run& run, zevRT_command& command);
bool move_node(zevRT_run& run, zevRT_command& command);
bool clear_scene(zevRT_run& run, zevRT_command& command);

} // namespace zevRT_edit
