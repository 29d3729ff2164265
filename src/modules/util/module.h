#pragma once

class zevScene;

// The shaders that a camera carries.
void install_envmap(zevScene& scene);
void install_pixel_buffer(zevScene& scene);
void install_thin_lens(zevScene& scene);
