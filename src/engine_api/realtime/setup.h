#pragma once

class zevRT_state;
struct zevRay;

/// Activates the scene's first camera and registers the session's renderers around "globillum", which stays the
/// current one in batch mode:
///
/// | Renderer                                                     | Image sampler        |
/// |--------------------------------------------------------------|----------------------|
/// | "rtrt_fast", "rtrt_gi"                                       | the realtime view    |
/// | "rtrt_realtime_render_direct", "rtrt_realtime_render"        | "random_progressive" |
/// | "rtrt_advanced_render", "rtrt_advanced_render_sharp_shadows" | that of "globillum"  |
void zevRT_setup_realtime(zevRT_state& state, const zevRay& ray);
