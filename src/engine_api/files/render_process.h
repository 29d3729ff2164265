#pragma once

#include <string>

struct LumRenderPaths;

// The two ways of handing a job's scene file to others. Both report a failure.

/// Starts another instance of the program, which renders the file and then removes it. Does not wait for it.
bool zevRT_start_render_process(const LumRenderPaths& paths, const std::string& scene_file);

/// Adds the file to the list of the network render queue.
bool zevRT_append_to_queue_file(const LumRenderPaths& paths, const std::string& scene_file);
