#pragma once

class zevRT_state;
struct zevRay;

/// Applies all queued commands, then brings the scene up to date once for all of them, and restarts the refinement if
/// the picture has changed. No ray may be under way, and the caller must hold none of the session's locks.
void zevRT_execute_commands(zevRT_state& state, zevRay& ray);

/// To be called between any two passes, with or without commands.
void zevRT_count_down_image_release(zevRT_state& state);
