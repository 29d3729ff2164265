#pragma once

#include "core/scene/math/color.h"
#include "core/scene/math/matrix.h"

#include <cstddef>
#include <cstdint>

/// The members of `zevRT_settings` that a call reads or changes.
enum zevRT_settings_mask : uint32_t {
    ZEVRT_SETTINGS_NONE = 0,
    ZEVRT_SETTINGS_RESOLUTION = 0x1,
    ZEVRT_SETTINGS_IMAGE_INTENSITY = 0x2,
    ZEVRT_SETTINGS_BACKGROUND_COLOR = 0x4,
    ZEVRT_SETTINGS_RAY_BOUNCES = 0x8,
    ZEVRT_SETTINGS_GROUND_SHADOWS = 0x10,
    ZEVRT_SETTINGS_GROUND_REFLECTIONS = 0x20,
    ZEVRT_SETTINGS_FLATTEN_GROUND = 0x40,
    ZEVRT_SETTINGS_ENVIRONMENT_VISIBLE = 0x80,
    ZEVRT_SETTINGS_ENVIRONMENT_SIZE = 0x100,
    ZEVRT_SETTINGS_ENVIRONMENT_BRIGHTNESS = 0x200,
    ZEVRT_SETTINGS_ENVIRONMENT_GAMMA = 0x400,
    ZEVRT_SETTINGS_ENVIRONMENT_HEIGHT = 0x800,
    ZEVRT_SETTINGS_SHADOW_QUALITY = 0x1000,
    ZEVRT_SETTINGS_SHARP_SHADOWS = 0x2000,
    ZEVRT_SETTINGS_DETAILED_INDIRECT = 0x4000,
    ZEVRT_SETTINGS_FAST_UPDATES = 0x8000,
    ZEVRT_SETTINGS_TINT = 0x10000,
    ZEVRT_SETTINGS_ADJUST_BACKPLATE = 0x20000,
    ZEVRT_SETTINGS_GROUND_INDIRECT = 0x40000,
    ZEVRT_SETTINGS_FLAG_19 = 0x80000,
    ZEVRT_SETTINGS_ALPHA_CHANNEL = 0x100000,
    ZEVRT_SETTINGS_FLOAT_DISPLAY = 0x200000,
    ZEVRT_SETTINGS_KEEP_ASPECT = 0x400000,
    ZEVRT_SETTINGS_BACKPLATE_VISIBLE = 0x800000,
    ZEVRT_SETTINGS_CAMERA_ABOVE_GROUND = 0x1000000,
    ZEVRT_SETTINGS_EFFECTS = 0x2000000,
    ZEVRT_SETTINGS_SHADOW_COLOR = 0x4000000,
    ZEVRT_SETTINGS_GROUND_SIZE = 0x8000000,
    ZEVRT_SETTINGS_IMPORT_TRANSFORM = 0x10000000,
    ZEVRT_SETTINGS_HDRI_DATA = 0x20000000,

    /// When setting, this bit makes all others count for nothing.
    ZEVRT_SETTINGS_ANIMATION_FPS = 0x40000000,

    /// The item that the `zevRT_settings_kind` names.
    ZEVRT_SETTINGS_BY_KIND = 0x80000000,
};

constexpr zevRT_settings_mask operator|(zevRT_settings_mask a, zevRT_settings_mask b)
{
    return zevRT_settings_mask(uint32_t(a) | uint32_t(b));
}

/// Single items, each with the member that carries it. Those marked * act even without `ZEVRT_SETTINGS_BY_KIND`,
/// those marked + do so when they are set.
enum class zevRT_settings_kind : int {
    None = 0,
    ImportSettings = 1,         ///< the `import_` members and `fps`; read only
    RowRange = 2,               ///< `first_row`, `end_row`
    VrData = 3,                 ///< * `item.text`
    Stereo = 4,                 ///< * `stereo`
    EyeDistance = 5,            ///< * `item.real`
    LockResolution = 6,         ///< * `lock_resolution`
    ThreadCount = 7,            ///< + `item.integer`
    MeterScale = 8,             ///< `item.real`
    MeterScaleOnly = 9,         ///< `item.real`; set only, and the view is not updated
    Region = 10,                ///< `first_row` to `end_column`; set only
    FocusedCaustics = 11,       ///< + `item.flag`
    CausticsQuality = 12,       ///< + `item.real`
    ReplaceSamples = 13,        ///< + `item.flag`: each pass replaces the picture
    FrameNumber = 14,           ///< * `item.integer`: the samples that a pixel has; read only
    RenderLayerNames = 15,      ///< * `item.texts`, `item_count`
    RespectAnimationOrder = 16, ///< `item.flag`
    SceneScale = 17,            ///< `item.real`: the scene's size as a power of ten; read only
    IlluminationMode = 18,      ///< `item.integer`, a `zevRT_illumination_mode`; set only
    ResetImportSettings = 19,   ///< keeps `import_center` and `import_snap_to_ground` of the record; set only
    SceneRevision = 20,         ///< `item.integer`
    IndirectTraceLevel = 21,    ///< `item.integer`
    TypedSize = 22,             ///< `item.integer`: which sides of the render sizes the user typed
};

enum zevRT_illumination_mode : int {
    zevRT_ILLUMINATION_STANDARD = 0,
    zevRT_ILLUMINATION_BOUNCES = 1,
    zevRT_ILLUMINATION_PHOTONS = 2,
};

/// The settings of the view and the scene. The bytes travel to render slaves as they are.
///
/// The record owns no text. `set_settings` copies what it is given; a text from `get_settings` (null when there is
/// none) lasts until the same setting changes or the session ends.
struct zevRT_settings {
    zevMatrix import_transform;
    const char* hdri_data = nullptr;
    const char* import_camera = nullptr;

    // ZEVRT_SETTINGS_RESOLUTION
    int width = 0;
    int height = 0;

    // ZEVRT_SETTINGS_IMAGE_INTENSITY
    float brightness = 1;
    float gamma = 1;

    // Rows count from the bottom; the ends are exclusive.
    int first_row = 0;
    int end_row = 0;
    int first_column = 0;
    int end_column = 0;

    zevColor background_color{};
    zevColor shadow_color{};
    int ray_bounces = 0;

    /// Kept within 5 to 100000.
    float environment_size = 0;
    float environment_brightness = 0;
    float environment_gamma = 0;
    float environment_height = 0;
    float ground_size = 0;

    /// Kept within 0.5 to 5.
    float shadow_quality = 0;

    // ZEVRT_SETTINGS_EFFECTS, with `effects`
    float bloom_radius = 0;
    float bloom_intensity = 0;
    float vignetting_intensity = 0;

    float fps = 0;
    float import_gamma = 0;
    int import_up_axis = 0;

    bool ground_shadows = false;
    bool ground_reflections = false;
    bool flatten_ground = false;
    bool backplate_visible = false;
    bool environment_visible = false;
    bool sharp_shadows = false;
    bool detailed_indirect = false;
    bool fast_updates = false;

    /// Shows the view in a warm grey.
    bool tint = false;
    bool adjust_backplate = false;
    bool ground_indirect = false;

    /// Goes to the environment shader.
    bool flag_19 = false;
    bool alpha_channel = false;

    /// No 8-bit frames are made, because the application converts the float ones itself.
    bool float_display = false;
    bool keep_aspect = false;
    bool camera_above_ground = false;
    bool effects = false;
    bool stereo = false;
    bool lock_resolution = false;

    /// Whether the file that was read has import settings.
    bool import_settings = false;
    bool import_merge_groups = false;
    bool import_merge_objects = false;
    bool import_keep_size = false;
    bool import_center = false;
    bool import_snap_to_ground = false;
    int import_width = 0;
    int import_height = 0;
    bool reserved = false;

    union Item {
        const char* text;
        const char* const* texts;
        int integer;
        float real;
        bool flag;
    } item{};
    int item_count = 0;
};

static_assert(sizeof(zevRT_settings) == 312 && std::is_trivially_copyable_v<zevRT_settings>);
static_assert(offsetof(zevRT_settings, brightness) == 152 && offsetof(zevRT_settings, background_color) == 176);
static_assert(offsetof(zevRT_settings, fps) == 240 && offsetof(zevRT_settings, item) == 296);
