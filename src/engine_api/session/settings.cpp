/*
 * Copies settings between a caller's record and the state that the threads of a session share. Two
 * tables pair each plainly copied member of the record with its place in the session and a
 * command; `reader` walks them one way and `writer` the other, so both directions stay in step.
 * Values that need a range, a conversion or an answer from the renderer or the scene are handled
 * beside the tables, in `read_item`, `apply_settings` and `apply_item`. A write stores the value
 * at once and queues a command where the table names one, under the session lock and then the
 * settings lock.
 */
#include "core/scene/hierarchy/group.h"
#include "engine_api/realtime/renderer.h"
#include "engine_api/session/local_api.h"

#include <utility>

namespace {

using Command = zevRT_command;
using Kind = zevRT_settings_kind;
using Settings = zevRT_settings;

constexpr Command::Kind no_command{};

/// Calls `pair` with the mask bit, the record's member, the session's value and the command of each setting that is
/// kept as it is given, in the order in which the commands are to be applied.
void for_each_plain_setting(auto& record, zevRT_state& state, auto pair)
{
    zevRT_environment_settings& environment = state.environment;
    zevRT_scene_options& options = state.options;
    zevRT_view_settings& view = state.view;

    // Brightness and gamma share one bit, so a caller that sets one must fill in the other as
    // well. Neither has a command: `apply_settings` raises `display_changed` for them after the
    // walk.
    pair(ZEVRT_SETTINGS_IMAGE_INTENSITY, record.brightness, view.brightness, no_command);
    pair(ZEVRT_SETTINGS_IMAGE_INTENSITY, record.gamma, view.gamma, no_command);
    pair(ZEVRT_SETTINGS_BACKGROUND_COLOR, record.background_color, environment.background_color,
         Command::SetBackgroundColor);
    pair(ZEVRT_SETTINGS_SHADOW_COLOR, record.shadow_color, environment.ground_shadow_color,
         Command::SetGroundShadowColor);
    pair(ZEVRT_SETTINGS_RAY_BOUNCES, record.ray_bounces, options.realtime_trace_level, Command::SetRayBounces);
    pair(ZEVRT_SETTINGS_GROUND_SHADOWS, record.ground_shadows, environment.ground_shadows, Command::SetGroundShadows);
    pair(ZEVRT_SETTINGS_GROUND_REFLECTIONS, record.ground_reflections, environment.ground_reflections,
         Command::SetGroundReflections);
    pair(ZEVRT_SETTINGS_FLATTEN_GROUND, record.flatten_ground, environment.flatten_ground, Command::SetFlattenGround);
    pair(ZEVRT_SETTINGS_ENVIRONMENT_VISIBLE, record.environment_visible, environment.visible,
         Command::SetEnvironmentVisible);
    pair(ZEVRT_SETTINGS_BACKPLATE_VISIBLE, record.backplate_visible, environment.backplate_visible,
         Command::SetBackplateVisible);
    pair(ZEVRT_SETTINGS_ENVIRONMENT_BRIGHTNESS, record.environment_brightness, environment.brightness,
         Command::SetEnvironmentBrightness);
    pair(ZEVRT_SETTINGS_ENVIRONMENT_GAMMA, record.environment_gamma, environment.gamma, Command::SetEnvironmentGamma);
    pair(ZEVRT_SETTINGS_ENVIRONMENT_SIZE, record.environment_size, environment.size, Command::SetEnvironmentSize);
    pair(ZEVRT_SETTINGS_ENVIRONMENT_HEIGHT, record.environment_height, environment.height,
         Command::SetEnvironmentHeight);
    pair(ZEVRT_SETTINGS_SHADOW_QUALITY, record.shadow_quality, environment.shadow_quality, Command::SetShadowQuality);
    pair(ZEVRT_SETTINGS_SHARP_SHADOWS, record.sharp_shadows, environment.sharp_shadows, Command::SetSharpShadows);
    pair(ZEVRT_SETTINGS_GROUND_INDIRECT, record.ground_indirect, options.ground_indirect_illumination,
         Command::SetGroundIndirect);
    pair(ZEVRT_SETTINGS_DETAILED_INDIRECT, record.detailed_indirect, options.detailed_indirect_illumination,
         Command::SetDetailedIndirect);
    pair(ZEVRT_SETTINGS_FAST_UPDATES, record.fast_updates, options.fast_updates, Command::SetFastUpdates);
    pair(ZEVRT_SETTINGS_TINT, record.tint, view.tint, Command::SetTint);
    // Stored here without a command because `apply_settings` queues `AdjustBackplate` itself, with
    // a gamma and brightness that this table cannot supply.
    pair(ZEVRT_SETTINGS_ADJUST_BACKPLATE, record.adjust_backplate, options.adjust_backplate, no_command);
    pair(ZEVRT_SETTINGS_FLAG_19, record.flag_19, environment.shader_flag, Command::SetEnvironmentFlag);
    pair(ZEVRT_SETTINGS_ALPHA_CHANNEL, record.alpha_channel, view.alpha_channel, Command::SetAlphaChannel);
    pair(ZEVRT_SETTINGS_FLOAT_DISPLAY, record.float_display, view.float_display, Command::SetFloatDisplay);
    pair(ZEVRT_SETTINGS_CAMERA_ABOVE_GROUND, record.camera_above_ground, options.camera_above_ground, no_command);
    pair(ZEVRT_SETTINGS_KEEP_ASPECT, record.keep_aspect, options.keep_aspect_ratio, no_command);
    pair(ZEVRT_SETTINGS_EFFECTS, record.effects, options.effects, no_command);
    pair(ZEVRT_SETTINGS_EFFECTS, record.bloom_radius, options.bloom_radius, no_command);
    pair(ZEVRT_SETTINGS_EFFECTS, record.bloom_intensity, options.bloom_intensity, no_command);
    pair(ZEVRT_SETTINGS_EFFECTS, record.vignetting_intensity, options.vignetting_intensity, no_command);
    pair(ZEVRT_SETTINGS_GROUND_SIZE, record.ground_size, environment.ground_size, Command::SetGroundSize);
    pair(ZEVRT_SETTINGS_IMPORT_TRANSFORM, record.import_transform, options.import_transform, no_command);
    // The rate goes to the output settings and not to `options.fps`; `options_to_save` copies it
    // back into the scene options for the file.
    pair(ZEVRT_SETTINGS_ANIMATION_FPS, record.fps, state.output.fps, no_command);
}

/// The same for the single items, by their kind.
void for_each_plain_item(auto& record, zevRT_state& state, auto pair)
{
    // Several kinds use the same member, such as `item.real` for `EyeDistance` and `MeterScale`,
    // so the selector has to match one kind at a time. Otherwise one number would land in several
    // settings.
    zevRT_scene_options& options = state.options;
    pair(Kind::Stereo, record.stereo, state.view.stereo, Command::SetStereo);
    pair(Kind::EyeDistance, record.item.real, state.view.eye_distance, Command::SetEyeDistance);
    pair(Kind::LockResolution, record.lock_resolution, options.lock_resolution, no_command);
    pair(Kind::MeterScale, record.item.real, options.meter_scale, Command::SetMeterScale);
    pair(Kind::FocusedCaustics, record.item.flag, options.render_focused_caustics, Command::SetFocusedCaustics);
    pair(Kind::CausticsQuality, record.item.real, options.render_caustics_quality, no_command);
    pair(Kind::ReplaceSamples, record.item.flag, state.view.replace_samples, Command::SetReplaceSamples);
    pair(Kind::RespectAnimationOrder, record.item.flag, options.animation_respect_ordering, no_command);
    pair(Kind::SceneRevision, record.item.integer, options.revision, no_command);
    pair(Kind::IndirectTraceLevel, record.item.integer, options.indirect_trace_level, Command::Restart);
    pair(Kind::TypedSize, record.item.integer, options.render_size_typed, no_command);
}

/// For the two functions above: copies the selected values into the record.
auto reader(auto is_selected)
{
    return [=](auto selector, auto& member, const auto& value, Command::Kind) {
        if (is_selected(selector))
            member = value;
    };
}

/// Copies them into the session, and queues their commands.
auto writer(zevRT_state& state, auto is_selected)
{
    // The state is captured by reference and changed without a lock here; the caller must hold
    // `settings_lock` for the whole walk.
    return [&state, is_selected](auto selector, const auto& member, auto& value, Command::Kind command) {
        if (!is_selected(selector))
            return;
        value = member;
        if (command != no_command)
            state.commands.push({command, member});
    };
}

bool is_among(Kind kind, std::initializer_list<Kind> kinds)
{
    return std::ranges::find(kinds, kind) != kinds.end();
}

bool is_read_without_mask(Kind kind)
{
    return is_among(kind, {Kind::VrData, Kind::Stereo, Kind::EyeDistance, Kind::LockResolution, Kind::FrameNumber,
                           Kind::RenderLayerNames});
}

bool is_set_without_mask(Kind kind)
{
    // Whatever can be read without the bit can be set without it too, and four more kinds besides.
    // `ThreadCount` with a mask of 0 is thus applied by `set_settings` but not answered by
    // `get_settings`.
    return is_read_without_mask(kind) ||
           is_among(kind, {Kind::ThreadCount, Kind::FocusedCaustics, Kind::CausticsQuality, Kind::ReplaceSamples});
}

/// Not a number takes the lower limit.
float within(float value, float lowest, float highest)
{
    // The order of the calls matters for a value that is not a number: `fmax` returns its other
    // operand, `lowest`, before `fmin` could turn the value into `highest`.
    return std::fmin(std::fmax(value, lowest), highest);
}

const char* text_or_null(const std::string& text)
{
    // The pointer belongs to the string and must not be used after the next change to it. An empty
    // text reads as null, which `text_of` turns back into an empty one.
    return text.empty() ? nullptr : text.c_str();
}

std::string text_of(const char* text)
{
    return text ? text : "";
}

/// The power of ten that brings the diagonal of the scene between a tenth and ten.
float scene_scale(const zevGroup& root)
{
    // The small addend keeps the diagonal above zero. For a scene shrunk to a point, the second
    // loop would otherwise divide until the scale was too small for a float, and return 0.
    const double diagonal = length(root.world_bounds.size()) + 1e-10;
    double scale = 1;
    if (root.is_empty() || root.world_bounds.is_empty() || !std::isfinite(diagonal))
        return 1;
    // For a diagonal of 250 the scale grows from 1 to 10 and 100 and stops there, since 1000 is
    // not below 250; 250 / 100 is 2.5.
    while (10 * scale < diagonal)
        scale *= 10;
    // For 0.03 it shrinks to 0.1 and stops, since 0.01 is not above 0.03. After the loop above has
    // run, this one finds nothing to do.
    while (scale / 10 > diagonal)
        scale /= 10;
    return float(scale);
}

void read_import_settings(Settings& record, const zevRT_scene_options& options)
{
    record.import_settings = options.import_settings;
    record.import_merge_groups = options.import_merge_groups;
    record.import_merge_objects = options.import_merge_objects;
    record.import_up_axis = options.import_up_axis;
    record.import_keep_size = options.import_keep_size;
    record.import_center = options.import_center;
    record.import_snap_to_ground = options.import_snap_to_ground;
    record.import_camera = text_or_null(options.import_camera);
    record.import_gamma = options.import_gamma;
    record.import_width = options.import_width;
    record.import_height = options.import_height;
    record.fps = options.fps;
}

void reset_import_settings(zevRT_scene_options& options, const Settings& record)
{
    options.import_settings = options.import_keep_size = false;
    options.import_merge_groups = options.import_merge_objects = true;
    options.import_up_axis = 1;
    // Centring and snapping are taken from the caller's record; the other values set here are
    // fixed. No command is queued, so the reset touches the stored options alone.
    options.import_center = record.import_center;
    options.import_snap_to_ground = record.import_snap_to_ground;
    options.import_camera.clear();
    options.import_gamma = 0;
    options.import_width = options.import_height = -1;
}

std::vector<std::string> texts_of(const Settings& record)
{
    std::vector<std::string> texts;
    for (int i = 0; record.item.texts && i < record.item_count; ++i)
        texts.push_back(text_of(record.item.texts[i]));
    return texts;
}

} // namespace

bool zevRT_local_api::get_settings(zevRT_settings& settings, zevRT_settings_mask mask, zevRT_settings_kind kind)
{
    if (!is_initialised())
        return false;
    if (mask & ZEVRT_SETTINGS_RESOLUTION)
        get_resolution(settings.width, settings.height);

    const bool has_item = (mask & ZEVRT_SETTINGS_BY_KIND) || is_read_without_mask(kind);
    // `SceneScale` reads the scene's bounds, which the session lock keeps from changing; other
    // kinds make do with an empty guard and do not wait for it. It comes before `settings_lock`,
    // as the lock order demands.
    const SessionGuard guard = has_item && kind == Kind::SceneScale ? lock_unless_held() : SessionGuard();
    const std::scoped_lock lock(state_->settings_lock);
    for_each_plain_setting(settings, *state_, reader([mask](zevRT_settings_mask bit) { return mask & bit; }));
    if (mask & ZEVRT_SETTINGS_HDRI_DATA)
        settings.hdri_data = text_or_null(state_->options.hdri_data);
    if (has_item)
        read_item(settings, kind);
    return true;
}

void zevRT_local_api::read_item(zevRT_settings& settings, zevRT_settings_kind kind)
{
    const zevRT_scene_options& options = state_->options;
    const zevRT_renderer& renderer = *state_->renderer;
    switch (kind) {
    case Kind::ImportSettings:
        read_import_settings(settings, options);
        break;
    case Kind::RowRange:
        settings.first_row = renderer.status().region.y0;
        settings.end_row = renderer.status().region.y1;
        break;
    case Kind::VrData:
        settings.item.text = text_or_null(options.vr_data);
        break;
    case Kind::ThreadCount:
        settings.item.integer = renderer.status().thread_count;
        break;
    case Kind::FrameNumber:
        settings.item.integer = renderer.frame_number();
        break;
    case Kind::RenderLayerNames:
        // The caller gets an array of pointers, which `layer_names_` keeps alive after the call.
        // The next request for the layer names overwrites it, and setting new names ends the texts
        // it points to.
        layer_names_.resize(options.render_layer_names.size());
        std::ranges::transform(options.render_layer_names, layer_names_.begin(),
                               [](const std::string& name) { return name.c_str(); });
        settings.item.texts = layer_names_.data();
        settings.item_count = int(layer_names_.size());
        break;
    case Kind::SceneScale:
        settings.item.real = scene_scale(*state_->scene.root);
        break;
    case Kind::IndirectTraceLevel:
        // A negative level is reported as 1, the depth that `zevRT_valid_trace_level` gives it in
        // use; the stored value stays negative.
        settings.item.integer = options.indirect_trace_level < 0 ? 1 : options.indirect_trace_level;
        break;
    default:
        for_each_plain_item(settings, *state_, reader([kind](Kind item) { return item == kind; }));
    }
}

bool zevRT_local_api::set_settings(const zevRT_settings& settings, zevRT_settings_mask mask, zevRT_settings_kind kind)
{
    if (!is_initialised())
        return false;
    const SessionGuard guard = lock_unless_held();
    const std::scoped_lock lock(state_->settings_lock);

    // The three forms that an import uses stand alone.
    const bool by_kind = mask & ZEVRT_SETTINGS_BY_KIND;
    // The order of the tests decides when forms are combined: `MeterScaleOnly` wins over the frame
    // rate bit, and this bit over `ResetImportSettings`. Whatever else the mask selects is then
    // ignored.
    if (by_kind && kind == Kind::MeterScaleOnly) {
        apply_item(settings, kind);
    } else if (mask & ZEVRT_SETTINGS_ANIMATION_FPS) {
        // The bit is passed instead of `mask`, so a mask that also selects the resolution changes
        // the rate and nothing else.
        apply_settings(settings, ZEVRT_SETTINGS_ANIMATION_FPS);
    } else if (by_kind && kind == Kind::ResetImportSettings) {
        reset_import_settings(state_->options, settings);
    } else {
        apply_settings(settings, mask);
        if (by_kind || is_set_without_mask(kind))
            apply_item(settings, kind);
    }
    return true;
}

void zevRT_local_api::apply_settings(const zevRT_settings& settings, zevRT_settings_mask mask)
{
    zevRT_state& state = *state_;
    if (mask & ZEVRT_SETTINGS_RESOLUTION)
        set_resolution(settings.width, settings.height);

    // The limits are applied to a copy, so the session and the command receive the same corrected
    // value and the caller's record stays as it was.
    Settings valid = settings;
    valid.environment_size = within(settings.environment_size, 5, 100000);
    valid.shadow_quality = within(settings.shadow_quality, 0.5f, 5);
    for_each_plain_setting(std::as_const(valid), state,
                           writer(state, [mask](zevRT_settings_mask bit) { return mask & bit; }));

    if (mask & ZEVRT_SETTINGS_HDRI_DATA)
        state.options.hdri_data = text_of(settings.hdri_data);
    if (mask & ZEVRT_SETTINGS_ADJUST_BACKPLATE) {
        // The walk has stored a new gamma and brightness by now, so a call that changes them
        // together with this switch sends the new pair. With gamma 2 and brightness 1.5 the
        // command carries {2, 1.5} when the switch is off, and the neutral {1, 1} when it is on.
        const Command::Intensity none{1, 1}, display{state.view.gamma, state.view.brightness};
        queue({Command::AdjustBackplate, settings.adjust_backplate ? none : display});
    }
    if (mask & ZEVRT_SETTINGS_IMAGE_INTENSITY) {
        state.display_changed = true;
        state.signal.notify();
    }
}

// Applies one kind, with both locks held by `set_settings`. Rows, regions, thread count and
// illumination mode go out as commands and are not stored in the settings.
void zevRT_local_api::apply_item(const zevRT_settings& settings, zevRT_settings_kind kind)
{
    zevRT_scene_options& options = state_->options;
    const zevRT_rectangle region{settings.first_column, settings.end_column, settings.first_row, settings.end_row};
    switch (kind) {
    case Kind::RowRange:
        queue({Command::SetRowRange, region});
        break;
    case Kind::Region:
        queue({Command::SetRegion, region});
        break;
    case Kind::VrData:
        options.vr_data = text_of(settings.item.text);
        break;
    case Kind::ThreadCount:
        queue({Command::SetThreadCount, settings.item.integer});
        break;
    case Kind::MeterScaleOnly:
        options.meter_scale = settings.item.real;
        // The scene is written directly, without a command, which the session lock permits. A
        // scale of 0.01 reaches both places; 0 is kept in the options, and the scene stays at its
        // former scale.
        if (options.meter_scale > 0)
            state_->scene.options.meter_scale = options.meter_scale;
        break;
    case Kind::FrameNumber:
        zev_warning("Cannot set frame number\n");
        break;
    case Kind::RenderLayerNames:
        options.render_layer_names = texts_of(settings);
        break;
    case Kind::IlluminationMode:
        queue({Command::SetIlluminationMode, settings.item.integer});
        break;
    default:
        for_each_plain_item(settings, *state_, writer(*state_, [kind](Kind item) { return item == kind; }));
    }
}
