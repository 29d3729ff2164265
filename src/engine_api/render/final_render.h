#pragma once

class zevRT_state;
struct zevRay;

/// Renders the still or the animation of the state's output settings, on the calling thread and threads of its own.
/// The realtime view is parked or absent, and finds its options as it left them. `ray` serves for shader requests.
bool zevRT_render_image(zevRT_state& state, zevRay& ray);

/// The work of the image sampler "random_progressive". Non-zero when it was stopped.
int zevRT_progressive_render(zevRT_state& state);
