/*
 * Keeps the list of a scene's outputs and passes image blocks, input events and requests to save
 * between the render and their drivers. An output is created and put at the front of the list,
 * begun by `zev_output_init` or `zev_output_begin`, ended, and finally destroyed together with its
 * driver. Its `state` follows these steps and decides which calls reach the driver. The drivers
 * also form a chain of their own, which mirrors the list and carries the blocks. On a slave the
 * outputs stay in the list but are neither begun nor given blocks.
 */
#include "core/scene/output.h"

#include "core/scene/modules/registries.h"
#include "core/scene/platform/files.h"
#include "core/scene/platform/linked_range.h"
#include "core/scene/scene.h"

#include <cctype>
#include <utility>

namespace {

/// A slave delivers its pixels to its master instead.
zevLinked_range<zevOutput> active_outputs(const zevScene& scene)
{
    return zev_linked(scene.options.slave_mode ? nullptr : scene.outputs);
}

// The caller must have unlinked the output first. A missing driver is fine.
void destroy(zevOutput* output)
{
    zev_output_driver_destroy(output->driver);
    delete output;
}

// Rebuilds the drivers' chain from the list of outputs. An output without a driver cuts the chain
// there, until `zev_output_begin` removes that output and chains again.
void chain_drivers(zevScene& scene)
{
    for (zevOutput& output : zev_linked(scene.outputs)) {
        if (output.driver)
            output.driver->next = output.next ? output.next->driver : nullptr;
    }
}

void move_first_outputs_to_front(zevScene& scene)
{
    std::vector<zevOutput*> outputs;
    for (zevOutput& output : zev_linked(scene.outputs))
        outputs.push_back(&output);
    // Stable, so that outputs keep their relative order within both groups.
    std::ranges::stable_partition(outputs, [](const zevOutput* output) {
        return output->installer && (output->installer->flags() & zevInstaller::FirstOutput);
    });

    // Relinks from the copied pointers, as the old links are overwritten on the way. `link` is the
    // place where the next output's address belongs, so an empty list needs no special case.
    zevOutput** link = &scene.outputs;
    for (zevOutput* output : outputs) {
        *link = output;
        link = &output->next;
    }
    *link = nullptr;
}

bool initialise(zevScene& scene, zevOutput& output)
{
    if (!output.driver) {
        zev_error("Missing output driver for \"%s\"\n", output.file.c_str());
        return false;
    }
    zev_vnote("Initializing output for \"%s\"\n", output.file.c_str());

    const zevOptions& options = scene.options;
    // Each beginning replaces this text, so a pointer that a driver kept from the previous frame
    // must not be used after it.
    output.frame_file =
        options.output_numbering ? zev_format_frame_name(output.file, options.frame_number) : output.file;
    const char* file = output.frame_file.c_str();
    if (options.output_flags & zevOptions::StripDirectories)
        file = zev_get_filename_from_path(file);
    return output.driver->init(scene, options.width, options.height, file, output.first_element, options.gamma,
                               output.element_count);
}

const zevRegistry_entry* find_display_driver(const zevOutput_registry& registry, uint32_t flags)
{
    const bool x11_only = flags & zevOptions::UseX11;
    // The first registered name wins. Null entries are passed over because `find` returns null for
    // them: `UseX11` leaves "x11" and "gfx", and `PreferGl` drops only "glgui".
    const char* const candidates[] = {x11_only || (flags & zevOptions::PreferGl) ? nullptr : "glgui",
                                      x11_only ? nullptr : "gl", "x11", "gfx"};
    for (const char* name : candidates) {
        if (const zevRegistry_entry* entry = registry.find(name))
            return entry;
    }
    return nullptr;
}

std::string picture_file_name(std::string_view name)
{
    const size_t dot = name.find('.');
    // A final digit suggests a frame number rather than an extension: "view.0001" becomes
    // "view.0001.pic", while "view.png" stays. The test for a dot comes first, so `back` is not
    // called on an empty name.
    const bool has_extension = dot != name.npos && !std::isdigit(static_cast<unsigned char>(name.back()));
    return std::string(name) + (has_extension ? "" : ".pic");
}

/// Every set-up asks for the default outputs, which must not pile up.
void create_once(zevScene& scene, const std::string& file, const char* type)
{
    // Compares the type as it was asked for: an output made for "gfx" keeps that type, whichever
    // display driver was found.
    const auto is_same = [&](const zevOutput& output) { return output.file == file && output.type == type; };
    if (std::ranges::none_of(zev_linked(scene.outputs), is_same))
        zev_output_create(scene, file.c_str(), type);
}

} // namespace

void zev_output_driver_destroy(zevOutput_driver* driver)
{
    if (!driver)
        return;
    // The block came from `zev_malloc`, so `delete` would not fit. The virtual destructor still
    // runs the derived driver's clean-up.
    std::destroy_at(driver);
    zev_free(driver);
}

bool zev_output_init(zevScene& scene)
{
    // The order must be settled before `zev_output_begin`, which chains the drivers in list order.
    if (!scene.options.slave_mode)
        move_first_outputs_to_front(scene);
    return zev_output_begin(scene);
}

bool zev_output_begin(zevScene& scene)
{
    if (scene.options.slave_mode)
        return true;

    bool all_begun = true;
    chain_drivers(scene);
    // `link` points at the pointer that leads to the current output. After a failure it stays
    // where it is, since that pointer then leads to the next output.
    for (zevOutput** link = &scene.outputs; zevOutput* output = *link;) {
        if (initialise(scene, *output)) {
            output->state = zevOutput::State::Initialised;
            link = &output->next;
            continue;
        }
        zev_warning("Could not initialize %s driver for \"%s\" (removing it)\n", output->type.c_str(),
                    output->file.c_str());
        *link = output->next;
        destroy(output);
        // The driver before the removed one still points at it, so the chain is rebuilt before the
        // next driver begins.
        chain_drivers(scene);
        all_begun = false;
    }
    return all_begun;
}

void zev_output_end(zevScene& scene)
{
    for (zevOutput& output : active_outputs(scene)) {
        // Only a begun output is ended, and only once: a second call finds it `Ended` and just
        // leaves a note.
        if (output.state == zevOutput::State::Initialised) {
            output.driver->end(scene);
            output.state = zevOutput::State::Ended;
        } else {
            zev_vnote("Output driver for file \"%s\" has not been initialized\n", output.file.c_str());
        }
    }
}

void zev_output_exit(zevScene& scene)
{
    if (!scene.options.slave_mode)
        zev_output_remove_all(scene);
}

void zev_output_remove_all(zevScene& scene)
{
    zev_output_end(scene);
    // The list is detached first, so the scene no longer leads to outputs that are being
    // destroyed. This also frees a slave's outputs, which were never begun.
    for (zevOutput& output : zev_linked(std::exchange(scene.outputs, nullptr)))
        destroy(&output);
}

void zev_output_block(zevScene& scene, const zevImage_block* block)
{
    for (zevOutput_driver& driver : zev_output_drivers(scene))
        driver.output_block(block);
}

void zev_show_block(zevScene& scene, const zevImage_block* block)
{
    for (zevOutput_driver& driver : zev_output_drivers(scene))
        driver.show_block(block);
}

bool zev_output_shows_blocks(const zevScene& scene)
{
    return std::ranges::any_of(zev_output_drivers(scene),
                               [](const zevOutput_driver& driver) { return driver.shows_blocks(); });
}

bool zev_output_save_images(zevScene& scene)
{
    bool all_saved = true;
    for (zevOutput& output : active_outputs(scene)) {
        // Ended outputs are saved too. `&=` does not short-circuit, so one failure does not keep
        // the others from being saved.
        if (output.state != zevOutput::State::Created)
            all_saved &= output.driver->save_images();
    }
    return all_saved;
}

bool zev_output_check_input(zevScene& scene, zevOutput_event& event)
{
    // With nothing to ask, the answer is that the window has closed, so callers that must tell the
    // two apart test for outputs first.
    if (scene.options.slave_mode || !scene.outputs) {
        event.kind = zevOutput_event::Closed;
        return true;
    }
    bool any_input = false;
    // Every driver is asked, even after one had input. They share the event, so a later driver may
    // overwrite it.
    for (zevOutput& output : zev_linked(scene.outputs))
        any_input |= output.driver && output.driver->check_input(event);
    return any_input;
}

bool zev_render_hears_outputs(zevScene& scene)
{
    // A render without outputs, or a slave's, has no window to hear: it is not taken to have been closed.
    zevOutput_event event;
    if (scene.outputs && !scene.options.slave_mode && zev_output_check_input(scene, event)) {
        if (event.kind == zevOutput_event::SaveAndStop)
            zev_save_request(scene);
        zev_stop_request(scene);
    }
    return !zev_stop_requested(scene);
}

zevRender_checkpoint::zevRender_checkpoint(zevScene& scene, bool drives) : scene_(scene), drives_(drives) {}

bool zevRender_checkpoint::goes_on()
{
    if (!drives_) {
        zev_wait_while_held(scene_);
    } else if (const Clock::time_point now = Clock::now(); now >= next_hearing_) {
        zev_render_hears_outputs(scene_);
        // Counted from the end of the hearing, which may have waited for the user, and not from
        // `now`.
        next_hearing_ = Clock::now() + hearing_interval;
    }
    return !zev_stop_requested(scene_);
}

zevOutput* zev_output_get(zevScene& scene)
{
    return scene.outputs;
}

zevLinked_range<zevOutput_driver> zev_output_drivers(const zevScene& scene)
{
    // The first output speaks for all, as beginning goes through the whole list. An output added
    // later stands in front as `Created`, so no driver gets blocks until the outputs begin again.
    const zevOutput* first = scene.options.slave_mode ? nullptr : scene.outputs;
    return zev_linked(first && first->state != zevOutput::State::Created ? first->driver : nullptr);
}

void zev_output_add(zevScene& scene, zevOutput_driver* driver, const zevInstaller* installer, const char* file,
                    const char* type, const char* elements)
{
    const auto text = [](const char* given) { return std::string(given ? given : ""); };
    auto* output = new zevOutput;
    output->driver = driver;
    output->installer = installer;
    output->file = text(file);
    output->type = text(type);
    output->elements = text(elements);
    // New outputs go to the front, so the list runs from the newest to the oldest.
    output->next = std::exchange(scene.outputs, output);
}

void zev_output_create(zevScene& scene, const char* file, const char* type)
{
    const zevOutput_registry& registry = *scene.output_registry;
    const zevRegistry_entry* entry = std::string_view(type) == "gfx"
                                         ? find_display_driver(registry, scene.options.output_flags)
                                         : registry.find(type);
    // An unknown type adds nothing. If the build fails, the output is added without a driver, and
    // `zev_output_begin` reports and removes it.
    if (entry) {
        zevOutput_driver* driver = registry.build(scene, entry, registry.new_parameter_block(entry));
        zev_output_add(scene, driver, entry->installer, file, type, "rgb");
    }
}

void zev_output_create_defaults(zevScene& scene)
{
    const zevOptions& options = scene.options;
    if ((options.output_flags & zevOptions::DefaultGraphics) && !(options.output_flags & zevOptions::NoDefaultGraphics))
        create_once(scene, options.output_name, "gfx");
    if (options.output_flags & zevOptions::DefaultPicture)
        create_once(scene, picture_file_name(options.output_name), "pic");
}
