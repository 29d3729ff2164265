/*
 * Declares what a final render writes: the image, the passes beside it, the bloom effect and the
 * shader that fills the pass channels, along with the numbers that the quality settings come to.
 * The list of passes and the pixel buffer shader both take their channel numbers from the same
 * helper, so a file reads the channels that the shader was told to fill. The clown pass comes
 * first and the active render layers follow. An animation that goes to video alone gets neither
 * pass files nor that shader.
 */
#include "engine_api/render/outputs.h"

#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/platform/text.h"
#include "core/scenelang/scene_api.h"
#include "engine_api/records/output_settings.h"
#include "engine_api/session/state.h"

#include <filesystem>

namespace {

constexpr int clown_channels = 3;
constexpr int layer_channels = 4;
constexpr size_t longest_layer_name = 120;

// Both ends are included: first 4 and count 4 give "f4-7".
std::string channel_range(int first, int count)
{
    return zev_format("f%d-%d", first, first + count - 1);
}

/// For each render layer its channels, behind those of the clown pass; empty for a layer without objects.
std::vector<std::string> channels_of_layers(const zevScene& scene, const zevRT_output_settings& settings)
{
    // With layers switched off the list has no entries at all, which callers can tell from a list
    // of empty ones.
    std::vector<std::string> channels(settings.render_render_layers ? zev_object_render_layer_count(scene) : 0);
    // Channels count from 1. With the clown pass on it holds 1 to 3 and the first active layer
    // gets "f4-7"; without it that layer gets "f1-4".
    int next = 1 + (settings.render_clown ? clown_channels : 0);
    for (size_t layer = 0; layer < channels.size(); ++layer)
        if (zev_object_render_layer_active(scene, int(layer))) {
            // Only an active layer uses up channels, so the ranges stay adjacent while the index
            // remains the layer's number.
            channels[layer] = channel_range(next, layer_channels);
            next += layer_channels;
        }
    return channels;
}

/// The name comes from a scene file, so it must not lead into another folder.
std::string layer_file_name(const std::vector<std::string>& names, size_t layer)
{
    // Names may be fewer than layers. A missing or empty one becomes the index, such as "layer2".
    if (layer >= names.size() || names[layer].empty())
        return "layer" + std::to_string(layer);
    // Cut before the base path and ".png" are added, so the extension is never lost.
    std::string name = names[layer].substr(0, longest_layer_name);
    std::ranges::replace(name, '/', '_');
    return name;
}

// Closes the output even when the driver was refused, so each begin has its end, and reports the
// refusal before returning it.
bool declare_output(zevScene_api& api, const std::string& file, const char* driver, const std::string& elements)
{
    const bool accepted = api.begin_output(file.c_str(), driver, elements.c_str());
    api.end_output();
    if (!accepted)
        zev_error("Cannot write \"%s\": there is no output driver \"%s\"\n", file.c_str(), driver);
    return accepted;
}

struct pass_output {
    std::string file;
    const char* driver;
    std::string elements;
};

// Lists the files in a fixed order: depth, normals, clown, then active layers by index. Both the
// declarations and the list of file names come from here, so they agree.
std::vector<pass_output> pass_outputs(const zevScene& scene, const std::vector<std::string>& layer_names,
                                      const zevRT_output_settings& settings, const std::string& path)
{
    // The extension goes and an underscore comes: "out/car.jpg" with the depth pass gives
    // "out/car_depth.exr".
    const std::string base = std::filesystem::path(path).replace_extension().string() + '_';
    std::vector<pass_output> passes;
    if (!zevRT_renders_passes(settings))
        return passes;
    if (settings.render_depth)
        passes.push_back({base + "depth.exr", "exr", "z"});
    if (settings.render_normals)
        passes.push_back({base + "normals.exr", "exr", "n"});
    if (settings.render_clown)
        passes.push_back({base + "clown.png", "png", channel_range(1, clown_channels)});

    // An empty entry is a layer without objects, which gets no file.
    const std::vector<std::string> channels = channels_of_layers(scene, settings);
    for (size_t layer = 0; layer < channels.size(); ++layer)
        if (!channels[layer].empty())
            passes.push_back({base + layer_file_name(layer_names, layer) + ".png", "png", channels[layer]});
    return passes;
}

bool zevRT_render_pass_outputs(zevScene_api& api, const zevRT_state& state, const std::string& path)
{
    bool accepted = true;
    // The &= has no short circuit, so after one refusal the remaining passes are still declared
    // and each refused one is reported.
    for (const pass_output& pass : pass_outputs(state.scene, state.options.render_layer_names, state.output, path))
        accepted &= declare_output(api, pass.file, pass.driver, pass.elements);
    return accepted;
}

} // namespace

bool zevRT_renders_passes(const zevRT_output_settings& settings)
{
    // Passes are left out only when all three hold: an animation is rendered, it becomes a video,
    // and its single frames are not kept. A still has its passes whatever the video setting says.
    return !(settings.animation_rendering && settings.video_output && !settings.frames_output);
}

std::vector<std::string> zevRT_render_pass_files(const zevScene& scene, const std::vector<std::string>& layer_names,
                                                 const zevRT_output_settings& settings, const std::string& path)
{
    std::vector<std::string> files;
    // The list is a temporary of this loop, so the names can be moved out of it.
    for (pass_output& pass : pass_outputs(scene, layer_names, settings, path))
        files.push_back(std::move(pass.file));
    return files;
}

std::optional<zevRT_image_format> zevRT_output_format(const zevRT_output_settings& settings)
{
    // The alpha setting counts for all formats but JPEG, which is given "rgb" in any case.
    const char* elements = settings.render_output_alpha ? "rgba" : "rgb";
    switch (settings.render_output_type) {
    case zevRT_OUTPUT_JPEG:
        return {{"jpeg", "rgb", "jpg"}};
    case zevRT_OUTPUT_TIFF:
        return {{"tiff8", elements, "tif"}};
    case zevRT_OUTPUT_EXR:
        return {{"exr", elements, "exr"}};
    case zevRT_OUTPUT_TIFF_FLOAT:
        return {{"tiff", elements, "tif"}};
    case zevRT_OUTPUT_PNG:
        return {{"png", elements, "png"}};
    default:
        return std::nullopt;
    }
}

std::string zevRT_render_title(const std::string& path, const zevRT_output_settings& settings, int frame, int count)
{
    // The stem drops the folder and the last extension, so a still at "out/car.jpg" is titled
    // "car".
    std::filesystem::path name = std::filesystem::path(path).stem();
    if (!settings.animation_rendering)
        return name;

    // In "frame.%d.jpg" the number has a suffix of its own. A pattern of the number alone, as a VR set's frames
    // have, names no picture: the render's file name does.
    const bool is_number_alone = name.stem() == "%d" && !settings.render_filename.empty();
    // The second stem removes the number's own suffix: "frame.%d.jpg" has become "frame.%d" and
    // now becomes "frame".
    const std::string title = is_number_alone ? std::filesystem::path(settings.render_filename).stem().string()
                                              : zev_format_frame_name(name.stem().string(), frame);
    // A background or queued render keeps a literal "%d" in the title for the frame number to be
    // filled in later. Otherwise frame 7 of 30 ends in "(Animation frame 7 / 30)".
    const bool numbered_later = settings.render_in_background || settings.add_to_queue;
    const std::string number = numbered_later ? "%d" : std::to_string(frame);
    return title + zev_format(" (Animation frame %s / %d)", number.c_str(), count);
}

// Doubles the block's side from 16 until the image has at most 65536 blocks or the side is 64. An
// 8192 by 8192 image would have 262144 blocks of 16, so it gets 32, which makes exactly 65536.
int zevRT_block_size(int width, int height)
{
    constexpr int64_t most_tiles = 65536;
    constexpr int largest = 64;
    int size = 16;
    // The product is taken in 64 bits, since width times height can exceed an int.
    while (size < largest && int64_t(width) * height / (size * size) > most_tiles)
        size *= 2;
    return size;
}

float zevRT_gi_quality(const zevRT_output_settings& settings)
{
    constexpr float lowest = 0.04f;
    return std::max(lowest, settings.render_gi_quality);
}

int zevRT_lens_samples(const zevRT_output_settings& settings)
{
    constexpr float most = 256;
    // The samples grow with the square of the quality, held between 1 and 256: 4 gives 16, while
    // 20 would give 400 and gets 256.
    return int(std::fmax(1.0f, std::fmin(square(settings.render_dof_quality), most)));
}

int zevRT_texture_filter(const zevRT_output_settings& settings)
{
    return settings.render_sharper_texture_filtering ? 4 : 3;
}

zevShader* zevRT_render_pixel_buffer(const zevScene& scene, zevScene_api& api, const zevRT_output_settings& settings)
{
    // Without clown or layers no extra channels are needed; depth and normals use elements of
    // their own.
    if ((!settings.render_clown && !settings.render_render_layers) || !zevRT_renders_passes(settings))
        return nullptr;
    api.begin_shader(nullptr, "pixel_buffer");
    if (settings.render_clown)
        api.parameter("clown_material", channel_range(1, clown_channels).c_str());

    const std::vector<std::string> channels = channels_of_layers(scene, settings);
    if (!channels.empty()) {
        api.begin_array("render_layers");
        // Empty ranges are appended too, so that an entry's position in the array is still its
        // layer number.
        for (const std::string& range : channels)
            api.array_append(zevSTRING, range.c_str());
        api.end_array();
    }
    api.end_shader(true);
    return api.current_shader();
}

void zevRT_render_effects_output(zevScene_api& api, const zevRT_state& state, const std::string& title)
{
    const zevRT_scene_options& options = state.options;
    // Either effect is enough for the output, and the other is then passed on with its own
    // intensity. The general effects switch overrides both.
    const bool wanted = options.effects && (options.bloom_intensity > 0 || options.vignetting_intensity > 0);
    if (!wanted)
        return;
    api.begin_output(title.c_str(), "zev_bloom", "rgb");
    api.parameter("radius", options.bloom_radius);
    api.parameter("intensity", options.bloom_intensity);
    api.parameter("vignetting_intensity", options.vignetting_intensity);
    api.end_output();
}

bool zevRT_render_file_outputs(zevScene_api& api, const zevRT_state& state, const std::string& path)
{
    const std::optional<zevRT_image_format> format = zevRT_output_format(state.output);
    // A format number without a driver leaves out the image but not the passes. If the image
    // itself is refused, the passes are not declared.
    return (!format || declare_output(api, path, format->driver, format->elements)) &&
           zevRT_render_pass_outputs(api, state, path);
}
