#pragma once

#include <optional>
#include <string>

class zevRT_state;
class zevScene;
class zevScene_api;
struct zevRT_output_settings;
struct zevShader;

// The outputs of a final render. They are declared through the scene-building interface, so that the same code serves
// a render in this process and the scene file of a job for another.

struct zevRT_image_format {
    const char* driver;
    const char* elements;
    const char* extension;
};

/// None for a format number without a driver.
std::optional<zevRT_image_format> zevRT_output_format(const zevRT_output_settings& settings);

/// What the output window and the log call the image. Stills have the frame and count -1.
std::string zevRT_render_title(const std::string& path, const zevRT_output_settings& settings, int frame, int count);

int zevRT_block_size(int width, int height);

// What the quality settings come to.
float zevRT_gi_quality(const zevRT_output_settings& settings);
int zevRT_lens_samples(const zevRT_output_settings& settings);
int zevRT_texture_filter(const zevRT_output_settings& settings);

/// The handle of a new shader that fills the channels of the clown and layer passes; null when there are none.
zevShader* zevRT_render_pixel_buffer(const zevScene& scene, zevScene_api& api, const zevRT_output_settings& settings);

/// Bloom and vignetting, when the scene has them.
void zevRT_render_effects_output(zevScene_api& api, const zevRT_state& state, const std::string& title);

/// The image at `path` and the passes beside it. False when one of them was refused.
bool zevRT_render_file_outputs(zevScene_api& api, const zevRT_state& state, const std::string& path);
