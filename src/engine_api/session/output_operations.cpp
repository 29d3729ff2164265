/*
 * Turns requests for output into queued commands or into work done before the call returns. Saves,
 * exports and background or queued renders go through queue_write, which counts them so that
 * is_busy can report them; other renders, screenshots and material previews run within the call.
 * Output settings reach the shared state through store_output_settings, under settings_lock.
 * Renders and previews park first and unpark when they are done, and a preview stays parked from
 * its begin call to its end call.
 */
#include "core/scene/platform/messages.h"
#include "engine_api/files/material_files.h"
#include "engine_api/files/screenshot.h"
#include "engine_api/realtime/renderer.h"
#include "engine_api/render/final_render.h"
#include "engine_api/session/local_api.h"

#include <unistd.h>

namespace {

using Command = zevRT_command;

constexpr int smallest_image = 16;

/// What a final render holds for each pixel at the least: the linear colour with alpha, in floats.
constexpr uint64_t least_bytes_per_pixel = 16;

/// A size that is no whole number of pixels within the dialog's bounds, or that could not be held in the memory of
/// this machine, is refused with a message.
bool is_renderable(int width, int height)
{
    if (width < 1 || height < 1 || width > zevRT_LARGEST_IMAGE_SIDE || height > zevRT_LARGEST_IMAGE_SIDE) {
        zev_error("Cannot render an image of %d x %d pixels: each side must be from 1 to %d pixels\n", width, height,
                  zevRT_LARGEST_IMAGE_SIDE);
        return false;
    }
    // Both sides are widened before multiplying, so the product cannot overflow an int. An image
    // of 1000 x 1000 needs 16,000,000 bytes, which the message would show as 15 MB.
    const uint64_t needed = uint64_t(width) * uint64_t(height) * least_bytes_per_pixel;
    const long pages = sysconf(_SC_PHYS_PAGES), page_size = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 when it cannot tell. Memory then counts as 0, meaning unknown, and the size
    // is let through.
    const uint64_t memory = pages > 0 && page_size > 0 ? uint64_t(pages) * uint64_t(page_size) : 0;
    if (memory > 0 && needed > memory) {
        constexpr uint64_t megabyte = 1 << 20;
        zev_error("Cannot render an image of %d x %d pixels: it needs at least %llu MB, and this machine has %llu MB\n",
                  width, height, static_cast<unsigned long long>(needed / megabyte),
                  static_cast<unsigned long long>(memory / megabyte));
        return false;
    }
    return true;
}

std::string path_in(const std::string& folder, const std::string& name)
{
    // An empty folder must not add the slash, which would turn a relative name into one at the
    // file system's root.
    return folder.empty() ? name : folder + "/" + name;
}

/// The process that renders the job removes its file, which must therefore not be the image's.
std::string job_path(const zevRT_output_settings& settings)
{
    // A job filename of fewer than two characters counts as not given. Folder "out" and image
    // "a.png" then lead to "out/a.png.job.zsn".
    if (settings.job_filename.size() >= 2)
        return settings.job_filename;
    return path_in(settings.render_folder, settings.render_filename + ".job.zsn");
}

// Runs the action on whichever way the scope is left, early returns included. Copying is deleted
// because a copy would run the action a second time.
template <class Action>
class OnExit {
public:
    explicit OnExit(Action action) : action_(action) {}
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;
    ~OnExit() { action_(); }

private:
    Action action_;
};

} // namespace

// The flag from set_busy counts even before there is a state; queued writes count only once there
// is one.
bool zevRT_local_api::is_busy()
{
    return busy_ || (state_ && state_->pending_writes > 0);
}

// Returns the earlier value in the same step, so a caller that passes true and gets false back
// knows that it was the one to raise the flag.
bool zevRT_local_api::set_busy(bool busy)
{
    return busy_.exchange(busy);
}

bool zevRT_local_api::last_write_failed()
{
    return state_ && state_->write_failed;
}

void zevRT_local_api::store_output_settings(const zevRT_output_settings& settings, bool with_path)
{
    const SessionGuard guard = lock_unless_held();
    const std::scoped_lock lock(state_->settings_lock);
    // An empty driver name means "keep the present one", so it is worked out before the whole
    // record is overwritten.
    const std::string driver = settings.output_driver.empty() ? state_->output.output_driver : settings.output_driver;
    state_->output = settings;
    state_->output.output_driver = driver;
    if (!with_path)
        return;

    // The path and the render options follow the settings only on request; a direct render leaves
    // them as they were.
    state_->output_path = path_in(settings.render_folder, settings.animation_rendering ? settings.animation_filenames
                                                                                       : settings.render_filename);
    state_->options.max_render_time = settings.max_render_time;
    state_->options.use_realtime_renderer = settings.use_realtime_renderer;
    state_->options.render_caustics_quality = settings.render_caustics_quality;
}

bool zevRT_local_api::set_output_settings(const zevRT_output_settings& settings)
{
    if (!is_initialised())
        return false;
    store_output_settings(settings, true);
    return true;
}

bool zevRT_local_api::get_output_settings(zevRT_output_settings& settings)
{
    if (!is_initialised())
        return false;
    const std::scoped_lock lock(state_->settings_lock);
    settings = state_->output;
    return true;
}

// Takes one of three ways: only store the settings, store them and queue a job, or park and render
// here. Only the last one returns the renderer's own result; the other two return true once the
// settings are stored.
bool zevRT_local_api::render_image(const zevRT_output_settings& settings)
{
    if (!is_set_up())
        return false;
    // apply_only wins over direct_render, so such a call stores the settings and renders nothing.
    const bool is_direct = settings.direct_render && !settings.apply_only;
    const bool is_handed_over = !is_direct && (settings.render_in_background || settings.add_to_queue);

    zevRT_output_settings job = settings;
    // A level of -1 takes over the one from the session's options; an option below -1 still ends
    // up as -1.
    if (job.render_indirect_trace_level == -1)
        job.render_indirect_trace_level = std::max(-1, state_->options.indirect_trace_level);
    // Outside direct renders a small side is raised, so 0 x 200 becomes 16 x 200. A direct render
    // keeps its size, and a side of 0 is refused by the check below.
    if (!is_direct) {
        job.render_width = std::max(job.render_width, smallest_image);
        job.render_height = std::max(job.render_height, smallest_image);
    }
    if (!settings.apply_only && !is_renderable(job.render_width, job.render_height))
        return false;
    if (settings.apply_only || is_handed_over) {
        store_output_settings(job, true);
        if (!settings.apply_only)
            queue_write(settings.add_to_queue ? Command::AddToQueue : Command::RenderInBackground, job_path(settings));
        return true;
    }

    // The settings are stored behind the queued commands, some of which change them.
    if (!park())
        return false;
    // Declared only after park has succeeded, so each unpark here has its park. It also puts the
    // caller's trace level back: a -1 that was filled in from the options for this render reads as
    // -1 again afterwards. Unparking comes last, once the state is restored.
    const OnExit give_scene_back([&] {
        state_->restart_caustics();
        {
            const std::scoped_lock lock(state_->settings_lock);
            state_->output.render_indirect_trace_level = settings.render_indirect_trace_level;
        }
        unpark(true);
    });
    store_output_settings(job, !is_direct);
    if (!is_direct)
        zev_info("Rendering image\n");
    const bool finished = zevRT_render_image(*state_, **ray_);
    if (!is_direct)
        zev_info("Done rendering image\n");
    return finished;
}

void zevRT_local_api::queue_write(zevRT_command::Kind kind, const std::string& path)
{
    // Counted before it is queued; the other way round, is_busy could say no while the write was
    // already waiting.
    ++state_->pending_writes;
    queue({kind, path});
}

// There is no return value, so a refusal after initialisation is left in write_failed, where
// last_write_failed finds it.
void zevRT_local_api::queue_export(zevRT_command::Kind kind, const std::string& path)
{
    if (!is_initialised())
        return;
    if (is_busy() || path.empty()) {
        zev_warning(is_busy() ? "Busy\n" : "Missing filename\n");
        state_->write_failed = true;
        return;
    }
    // A session whose scene was never set up (its file could not be read) has nothing to write and no thread to
    // write it: the writer would wait for ever, or put an empty scene over the file.
    if (!is_set_up()) {
        zev_warning("No scene to write\n");
        state_->write_failed = true;
        return;
    }
    queue_write(kind, path);
    // Without render threads, nothing else carries the write out.
    if (!state_->renderer->is_started() && !state_->final_render_active)
        wait_for_commands();
}

void zevRT_local_api::save_scene(const std::string& path)
{
    queue_export(Command::SaveScene, path);
}

void zevRT_local_api::export_obj(const std::string& path)
{
    queue_export(Command::ExportObj, path);
}

// Returns the flag as it was before the call. With set it becomes true, even if clear is given
// too; with clear alone it becomes false; with neither it is only read. Clearing does not touch
// the count of edits.
bool zevRT_local_api::scene_modified(bool clear, bool set)
{
    if (!is_initialised())
        return false;
    if (set)
        ++state_->edits_made;
    return clear || set ? state_->modified.exchange(set) : state_->modified.load();
}

std::uint64_t zevRT_local_api::edits_made()
{
    return is_initialised() ? state_->edits_made.load() : 0;
}

bool zevRT_local_api::save_screenshot(const std::string& name, bool store_camera, const zevRT_display_frame& frame)
{
    if (!is_initialised())
        return false;
    // An empty frame stands for the latest one displayed.
    const zevRT_display_frame picture = frame ? frame : state_->renderer->frames().latest_display_frame();
    const SessionGuard guard = lock_exclusively();
    const std::scoped_lock lock(state_->scene_lock);
    return zevRT_screenshot(*state_, name, store_camera, picture);
}

const zevRT_material_library_entry* zevRT_local_api::read_material_file(const std::string& path)
{
    if (!is_initialised())
        return nullptr;
    const SessionGuard guard = lock_unless_held();
    std::optional<zevRT_material_library_entry> entry = zevRT_read_material_file(*state_, path);
    // The session keeps the entry in material_files_ and hands out a pointer to it, so the caller
    // must not delete it.
    return entry ? &material_files_.emplace_back(std::move(*entry)) : nullptr;
}

bool zevRT_local_api::write_material_file(const std::string& path, int version,
                                          std::span<const zevRT_named_material> materials,
                                          std::span<const uint8_t> thumbnail)
{
    if (!is_initialised())
        return false;
    const SessionGuard guard = lock_unless_held();
    return zevRT_write_material_file(*state_, path, version, materials, thumbnail);
}

void zevRT_local_api::begin_material_preview(zevRT_preview_quality quality)
{
    // This park outlasts the call; end_material_preview undoes it.
    if (!is_set_up() || !park())
        return;
    const SessionGuard guard = lock_exclusively();
    preview_ = std::make_unique<zevRT_preview>(*state_, **ray_, quality);
}

void zevRT_local_api::render_material_preview(zevMaterial* material, int width, int height, uint8_t* rgba)
{
    if (!is_initialised() || width <= 0 || height <= 0)
        return;
    constexpr int channels = 4;
    // Four floats for each pixel, zeroed at first: 64 x 32 pixels take 8192. Without a preview
    // they stay zero and are still converted into the caller's buffer.
    std::vector<float> pixels(size_t(width) * height * channels);
    const SessionGuard guard = lock_exclusively();
    if (preview_)
        preview_->render(material, width, height, pixels);
    const zevRT_view_settings& view = state_->view;
    zevGamma_table(view.brightness, view.gamma, view.tint).to_bytes(pixels, channels, rgba);
}

void zevRT_local_api::end_material_preview()
{
    if (!state_)
        return;
    {
        const SessionGuard guard = lock_exclusively();
        // No preview means that there is no park of ours to undo, so unpark must be skipped.
        if (!preview_)
            return;
        preview_.reset();
    }
    // Reached only after the block above has released the exclusive lock.
    unpark();
}
