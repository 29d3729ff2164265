/*
 * Handles the blocks for options, image, camera, outputs and modules. The first three bind named
 * keys to fields, collect values while the block is open, and write them back when it ends; the
 * end method then derives whatever the keys do not state directly. Outputs and modules fill a
 * parameter block instead, from which the registry or the loader builds at the end. A begin that
 * skips its block still opens one, so that begins and ends stay paired.
 */
#include "core/scene/modules/module_loader.h"
#include "core/scenelang/builder/scene_builder.h"

#include <algorithm>

using namespace scenelang;

namespace {

/// The module that takes the application's own settings, and the only one that material files and imports may load.
constexpr std::string_view settings_module = "zevrtopt.so";

// A driver missing from this list counts as a file output. The list also decides how loudly
// begin_output() reports a driver that it cannot find.
constexpr std::string_view display_drivers[] = {"gfx", "gl", "glgui", "qtgui", "x11"};
constexpr const char* orthographic_projection = "orthographic";

bool is_output_allowed(std::string_view driver, uint32_t output_flags)
{
    // File outputs depend on one flag. A display driver such as "x11" needs DisplayOutputs and is
    // still refused when NoDefaultGraphics is set.
    if (std::ranges::count(display_drivers, driver) == 0)
        return output_flags & zevOptions::FileOutputs;
    return (output_flags & zevOptions::DisplayOutputs) && !(output_flags & zevOptions::NoDefaultGraphics);
}

void apply_field_of_view(const CameraBlock& block, zevCamera& camera)
{
    const auto [left, top, right, bottom] = block.half_angles;
    // The four angles win over the single one if each corner has a non-zero part. Left 30, top 20,
    // right 30, bottom 20 becomes {30, 30, 20, 20}, as the camera wants left, right, bottom, top.
    // Otherwise a single angle of 90 gives 45 on each side, and without a positive one the camera
    // keeps what it has.
    if ((left != 0 || top != 0) && (right != 0 || bottom != 0))
        camera.fov = {left, right, bottom, top};
    else if (const float half = block.fov / 2; half > 0)
        camera.fov = {half, half, half, half};
}

} // namespace

/// Opens a block in any case. Null when it is skipped, because the mode ignores it or another one is in the way.
template <class State>
State* zevScene_builder::open_settings(const char* what, uint32_t ignoring_mode)
{
    // The search has to come before open(), or it would find the new block itself. A mode that
    // ignores the block accepts it anywhere, without an error.
    const bool accepted = in_mode(ignoring_mode) || (!innermost<Settings>() && !innermost<ObjectBlock>());
    if (!accepted)
        zev_error("Cannot swith to %s mode here\n", what);
    State& state = open<State>(what);
    state.skipped = !accepted || in_mode(ignoring_mode);
    return state.skipped ? nullptr : &state;
}

/// Writes the keys back and leaves the block open. A block that was skipped is closed, and gives null.
template <class State>
State* zevScene_builder::commit_settings(const char* what, uint32_t ignoring_mode)
{
    // Looks at the innermost block alone: if another kind is open there, nothing is committed or
    // closed. The `skipped` mark holds the decision made at the begin, even if the mode has
    // changed since.
    State* const state = top<State>();
    if (state && !state->skipped) {
        state->keys->commit();
        // The caller still needs the block's state and matrices, and has to call close() itself.
        return state;
    }
    if (!in_mode(ignoring_mode))
        zev_warning("Ending %s block without a begin %s?\n", what, what);
    if (state)
        close();
    return nullptr;
}

void zevScene_builder::bind(Settings& settings, std::vector<BoundParameters::Binding> keys)
{
    // Keys may refer to members of the block itself, such as the camera's look_at. That works
    // because blocks_ is a deque: opening or closing further blocks at its end does not move this
    // one.
    BoundParameters& bound = settings.keys.emplace(block_name(), std::move(keys));
    take_parameters(bound.definitions(), bound.block());
}

bool zevScene_builder::begin_options()
{
    auto* const block = open_settings<OptionsBlock>("options", zevAPI_SKIP_OPTIONS);
    // A block that the mode ignores counts as success, though it has no keys bound; one refused
    // for its place gives false.
    if (!block)
        return in_mode(zevAPI_SKIP_OPTIONS);

    zevOptions& options = scene_.options;
    // Two sets of photon keys look alike: "photonmap caustic photons" sets the number per
    // estimate, "photonmap caustic" the total. The same goes for the global ones.
    bind(*block, {
                     {"ambient", options.ambient},
                     {"caustics", options.caustics},
                     {"photonmap", options.photonmap},
                     {"motion", options.motion},
                     {"trace level", options.trace_level},
                     {"photonmap trace level", options.photon_trace_level},
                     {"photonmap backface", options.photon_backface},
                     {"photonmap file", options.photon_file},
                     {"photonmap global photons", options.global_photons.per_estimate},
                     {"photonmap caustic photons", options.caustic_photons.per_estimate},
                     {"ambient trace level", options.ambient_trace_level},
                     {"ambient precision", options.ambient_precision},
                     {"ambient complexity", options.ambient_complexity},
                     {"ambient feature size", options.ambient_feature_size},
                     {"ambient constant", options.ambient_constant},
                     {"ambient file", options.ambient_file},
                     {"shadows", options.shadow_mode, zevBOOLEAN},
                     {"shadows feature size", options.shadow_feature_size},
                     {"shadows precision", options.shadow_precision},
                     {"shadows contrast", options.shadow_contrast},
                     {"shadows max samples", options.shadow_max_samples},
                     {"priority", options.priority},
                     {"photonmap caustic", options.caustic_photons.total},
                     {"photonmap global", options.global_photons.total},
                     {"photonmap volume", options.volume_photons.total},
                     {"multi_host", options.multi_host},
                 });
    return true;
}

void zevScene_builder::end_options()
{
    if (const auto* const block = commit_settings<OptionsBlock>("options", zevAPI_SKIP_OPTIONS)) {
        // The last material named in the block becomes the default. A block without one leaves the
        // earlier default in place.
        if (!block->materials.empty())
            default_material_ = block->materials.back();
        close();
    }
}

bool zevScene_builder::begin_image()
{
    auto* const block = open_settings<ImageBlock>("image", zevAPI_SKIP_IMAGE);
    if (!block)
        return in_mode(zevAPI_SKIP_IMAGE);

    // An accepted image block starts a new list of outputs. A skipped one returns above and leaves
    // the existing outputs alone.
    zev_output_remove_all(scene_);
    zevOptions& options = scene_.options;
    // These three settings are single bits of one word, which a key cannot refer to, so they pass
    // through booleans in the block. "output" has the opposite sense of its bit: with NoRendering
    // set it starts as false.
    block->output = !(options.output_flags & zevOptions::NoRendering);
    block->default_graphics = options.output_flags & zevOptions::DefaultGraphics;
    block->default_picture = options.output_flags & zevOptions::DefaultPicture;
    bind(*block, {
                     {"width", options.width},
                     {"height", options.height},
                     {"aspect", options.aspect},
                     {"gamma", options.gamma},
                     {"gain", options.gain},
                     {"feature size", options.feature_size},
                     {"samples", options.samples},
                     {"block size", options.block_size},
                     {"jitter", options.jitter},
                     {"contrast", options.contrast},
                     {"time contrast", options.time_contrast},
                     {"time feature size", options.time_feature_size},
                     {"time samples", options.time_samples},
                     {"shutter start", options.shutter_start},
                     {"shutter end", options.shutter_end},
                     {"filter", options.filter},
                     {"filter width", options.filter_width},
                     {"output numbering", options.output_numbering},
                     {"output", block->output},
                     {"default graphics", block->default_graphics},
                     {"default pic", block->default_picture},
                     {"region", options.region, zevINT4},
                 });
    return true;
}

void zevScene_builder::end_image()
{
    if (const auto* const block = commit_settings<ImageBlock>("image", zevAPI_SKIP_IMAGE)) {
        uint32_t& flags = scene_.options.output_flags;
        // Since the booleans started from the same bits, a key that the block did not mention
        // writes its old value back.
        zev_set_bits(flags, zevOptions::NoRendering, !block->output);
        zev_set_bits(flags, zevOptions::DefaultGraphics, block->default_graphics);
        zev_set_bits(flags, zevOptions::DefaultPicture, block->default_picture);
        close();
    }
}

bool zevScene_builder::begin_camera(const char* name)
{
    auto* const block = open_settings<CameraBlock>("camera", zevAPI_SKIP_CAMERAS);
    if (!block)
        return in_mode(zevAPI_SKIP_CAMERAS);

    changes_ |= CameraChanged;
    // A camera that the scene already has under this name is edited in place, so keys left out
    // keep their values. A new one belongs to the block until add_camera() hands it over, and goes
    // with the block if that is abandoned.
    block->camera = zev_camera_get(scene_, name);
    if (!block->camera) {
        block->created = std::make_unique<zevCamera>();
        block->camera = block->created.get();
        block->camera->name = name ? zev_string_dup(scene_, name) : nullptr;
    }

    zevCamera& camera = *block->camera;
    // The near and far distances share one key, and the projection is given as a string, so both
    // go through the block. Loading the current values first keeps them when the keys are not
    // given.
    block->clipping[0] = camera.near;
    block->clipping[1] = camera.far;
    block->projection = camera.orthographic ? orthographic_projection : nullptr;
    bind(*block, {
                     {"position", camera.position},
                     {"direction", camera.direction},
                     {"look_at", block->look_at},
                     {"up", camera.up},
                     {"pivot", camera.pivot},
                     {"has_pivot", camera.has_pivot},
                     {"flags", camera.flags, zevINT},
                     {"fov", block->fov},
                     {"fov4", block->half_angles, zevFLOAT4},
                     {"clipping", block->clipping, zevFLOAT2},
                     {"window", camera.window, zevFLOAT4},
                     {"projection", block->projection},
                     {"reflection map", camera.reflection_map},
                     {"lens", camera.lens},
                     {"pixel_shader", camera.pixel_shader},
                 });
    return true;
}

void zevScene_builder::end_camera()
{
    if (auto* const block = commit_settings<CameraBlock>("camera", zevAPI_SKIP_CAMERAS)) {
        // Both steps need the block open: the first reads its matrices, the second takes the
        // camera and its animations out of it.
        complete_camera(*block);
        add_camera(*block);
        close();
    }
}

void zevScene_builder::complete_camera(CameraBlock& block)
{
    zevCamera& camera = *block.camera;
    // matrix_ holds what was set inside the camera block, outer_matrix what applied around it.
    // close() would overwrite the former with the latter.
    camera.transform = blocks_.back().outer_matrix * matrix_;
    if (block.motion.size() > 1)
        zev_warning("No support for motion segments in the camera block yet\n");
    // Just the first motion key is used: with three keys the warning appears and the other two
    // have no effect.
    if (!block.motion.empty()) {
        camera.motion_transform *= block.motion[0].matrix;
        camera.motion = true;
    }

    // A zero look_at counts as not given. Otherwise it overrides the direction: position (0, 0, 5)
    // and look_at (0, 0, 1) give (0, 0, -4), which is not normalised here. The position must have
    // been committed by then.
    if (block.look_at != zevVector{})
        camera.direction = block.look_at - camera.position;
    apply_field_of_view(block, camera);
    camera.near = block.clipping[0];
    camera.far = block.clipping[1];
    // Any other string, or none, turns the orthographic projection off.
    camera.orthographic = block.projection && std::string_view(block.projection) == orthographic_projection;
}

void zevScene_builder::add_camera(CameraBlock& block)
{
    zevCamera* const camera = block.camera;
    zevGroup_item* const animations = make_animation_items(block, zevITEM_CAMERA_ANIMATION);
    if (block.created) {
        camera->animations = animations;
        // A detached camera is added to the scene but not to the current group.
        if (!in_mode(zevAPI_DETACHED))
            current_group().add_camera(camera, true);
        // The block gives up ownership here, so its closing no longer deletes the camera.
        zev_camera_add(scene_, block.created.release(), in_mode(zevAPI_KEEP_ACTIVE_CAMERA));
    } else {
        // A camera that was already there may have animations of its own, so the new ones are
        // merged with them instead of replacing them.
        camera->animations = zev_merge_camera_animations(camera->animations, animations, &scene_);
        if (!in_mode(zevAPI_KEEP_ACTIVE_CAMERA))
            zev_camera_use(scene_, camera->name);
    }
}

/// "gfx" stands for the best display driver that there is.
const zevRegistry_entry* zevScene_builder::find_output(const char* driver) const
{
    const zevOutput_registry& registry = *scene_.output_registry;
    const uint32_t flags = scene_.options.output_flags;
    const Entry* entry = nullptr;
    // Tries "glgui", then "gl", then a driver registered as "gfx" itself. PreferGl leaves out the
    // first step, and UseX11 the first two.
    if (std::string_view(driver) == "gfx" && !(flags & zevOptions::UseX11)) {
        entry = flags & zevOptions::PreferGl ? nullptr : registry.find("glgui");
        entry = entry ? entry : registry.find("gl");
    }
    return entry ? entry : registry.find(driver);
}

bool zevScene_builder::begin_output(const char* file, const char* driver, const char* elements)
{
    // Taken before the output block is opened, because element() searches from the top of the
    // stack down.
    const bool ignored = innermost<ImageBlock>() && element().skipped;
    OutputBlock& block = open<OutputBlock>(driver);
    // The block is already open, but without an entry, so end_output() will close it and add
    // nothing.
    if (ignored || !is_output_allowed(driver, scene_.options.output_flags))
        return false;
    if (!construct(block, *scene_.output_registry, find_output(driver))) {
        // A window that this run cannot show, as in a batch run without a display, is no fault of the file.
        if (std::ranges::count(display_drivers, std::string_view(driver)) != 0)
            zev_vnote("No output window \"%s\" here\n", driver);
        else
            zev_warning("Unknown output type \"%s\"\n", driver);
        return false;
    }
    block.file = file ? file : "";
    block.elements = elements ? elements : "";
    return true;
}

void zevScene_builder::end_output()
{
    OutputBlock* const block = top<OutputBlock>();
    if (!block)
        return;
    // No entry means that the output was refused or not found. The parameter block passes to the
    // registry, which builds the driver from it; block_name() is the driver name as requested, so
    // "gfx" stays "gfx" even where "gl" was found.
    if (const Entry* const entry = block->entry) {
        if (zevOutput_driver* const driver = scene_.output_registry->build(scene_, entry, block->unbuilt.release()))
            zev_output_add(scene_, driver, entry->installer, block->file.c_str(), block_name(),
                           block->elements.c_str());
    }
    close();
}

bool zevScene_builder::begin_load(const char* module)
{
    LoadBlock& block = open<LoadBlock>(module);
    // The load is passed over but reported as a success. The settings module is exempt from this
    // mode.
    if (in_mode(zevAPI_SKIP_MODULES) && module != settings_module)
        return true;

    // The loader holds one module's parameters at a time.
    const bool nested = std::ranges::count_if(blocks_, [](Block& open) { return open.as<LoadBlock>() != nullptr; }) > 1;
    zevModule_loader& loader = *scene_.module_loader;
    // The count above includes the block just opened: 1 means this load alone, 2 that it lies
    // within another. A nested load does not reach the loader, so the outer module's parameters
    // stay intact.
    block.loaded = !nested && loader.load(scene_, module, false);
    if (block.loaded)
        take_parameters(loader.parameters(), loader.parameter_block());
    else if (loader.skipped())
        zev_vnote("Did not reload shared library \"%s\"\n", module);
    else
        zev_warning("Could not open shared library \"%s\"\n", module);
    return block.loaded;
}

void zevScene_builder::end_load()
{
    const LoadBlock* const block = top<LoadBlock>();
    if (!block)
        return;
    // Copied because close() destroys the block that holds it. The module is built after its block
    // has gone from the stack.
    const bool loaded = block->loaded;
    close();
    if (loaded)
        scene_.module_loader->build(scene_);
}
