#pragma once

#include "core/scenelang/scene_api.h"

#include <functional>

// The statements that scene files and material files have in common, given to a scene writer.

/// Writes the shader with all shaders below it, as a definition when it gets a name. Null gives a null handle.
zevShader_handle zevRT_write_shader(zevScene_api& writer, const zevShader* shader, const char* name = nullptr);

/// A material that is not `placed` is only defined. A null name stands for its own.
void zevRT_write_material(zevScene_api& writer, const zevMaterial* material, bool placed, const char* name,
                          bool with_icon);

void zevRT_write_animation(zevScene_api& writer, const zevAnimation& animation);

/// Those of an object or a camera, from the first item on.
void zevRT_write_animations(zevScene_api& writer, const struct zevGroup_item* first);

enum class zevRT_write_result { Written, NotOpened, Failed };

/// Replaces the file with what `write` gives to the writer, or else leaves it as it was. Reporting that it could not be
/// opened is up to the caller.
zevRT_write_result zevRT_write_statements(const std::string& path, const std::function<void(zevScene_api&)>& write);
