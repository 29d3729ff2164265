#pragma once

#include <string>

class zevRT_state;
struct zevRay;

// The executor calls these between two passes, under the session and the scene lock. They report a failure, return
// false and leave an earlier file of the name as it was.

bool zevRT_write_scene_file(zevRT_state& state, const std::string& path);

/// Writes a job for the state's output settings, and starts a process for it or else adds it to the queue file.
bool zevRT_write_temporary_scene(zevRT_state& state, const std::string& path, bool background);

bool zevRT_export_obj(zevRay& ray, const std::string& path);
