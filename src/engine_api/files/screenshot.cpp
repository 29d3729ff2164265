/*
 * Writes a finished frame to an image file, as JPEG or TIFF by the suffix of its path, and can
 * keep the view as a camera. The path is built first, since it decides the writer and names the
 * camera.
 */
#include "engine_api/files/screenshot.h"

#include "core/raytrace/image/frame_writers.h"
#include "core/scene/platform/files.h"
#include "engine_api/session/cameras.h"
#include "engine_api/session/state.h"

namespace {

std::string screenshot_path(const std::string& folder, const std::string& name, int number)
{
    // A name with a slash is the whole path, suffix included. Any other goes into the folder as a
    // JPEG: an empty name with number 7 ends in "/default.7.jpg".
    if (name.find('/') != std::string::npos)
        return name;
    return folder + '/' + (name.empty() ? "default" : name) + '.' + std::to_string(number) + ".jpg";
}

bool names_jpeg(const std::string& path)
{
    const size_t dot = path.rfind('.');
    const std::string suffix = dot == std::string::npos ? "" : zev_to_lower(path.substr(dot + 1));
    return suffix.starts_with("jpg") || suffix == "jpeg";
}

/// Of a stereo frame, the left eye's.
std::vector<uint8_t> rgb_pixels(const zevRT_display_frame& frame)
{
    std::vector<uint8_t> pixels;
    pixels.reserve(size_t(3) * frame.width * frame.height);
    for (int row = 0; row < frame.height; ++row)
        for (int x = 0; x < frame.width; ++x)
            std::copy_n(frame.pixel(x, row), 3, std::back_inserter(pixels));
    return pixels;
}

} // namespace

bool zevRT_screenshot(zevRT_state& state, const std::string& name, bool store_camera, const zevRT_display_frame& frame)
{
    if (!frame) {
        zev_warning("There is no picture for a screenshot yet\n");
        return false;
    }
    // The number is used up even when the name is a full path or the write fails.
    const std::string path = screenshot_path(state.paths.screenshotsFolder, name, state.paths.screenshotNumber++);
    const auto write = names_jpeg(path) ? zev_write_jpeg : zev_write_tiff_rgba;
    const bool written = write(path.c_str(), frame.width, frame.height, rgb_pixels(frame).data());

    // The camera is stored whether or not the file was written; the result speaks for the file
    // alone.
    if (store_camera)
        zevRT_camera_store(state.scene, zev_format("Screenshot: %s", zev_get_filename_from_path(path.c_str())));
    return written;
}
