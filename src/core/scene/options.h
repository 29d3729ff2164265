#pragma once

#include "core/scene/math/color.h"
#include "core/scene/math/vector.h"
#include "core/scene/platform/system.h"

#include <cstdint>

class zevScene;

enum class zevShadow_mode : char { Off = 0, On = 1, Sorted = 's', Accurate = 'a' };

/// What happens to the file of a photon map or an ambient cache.
enum class zevFile_mode : char { Write = 'w', Clear = 'c', ReadOnly = 'r', Append = 'a' };

/// The settings of a render. Texts lie in the scene's string pool. After changing fields, run `zev_options_update` and
/// `zev_render_update`; render threads only read them.
struct zevOptions {
    enum Output_flag : uint32_t {
        DefaultPicture = 0x1,
        DefaultGraphics = 0x2,
        FileOutputs = 0x4,
        DisplayOutputs = 0x8,
        UseX11 = 0x10,
        PreferGl = 0x20,
        NoDefaultGraphics = 0x40,
        NoRendering = 0x80,
        StripDirectories = 0x100,
    };

    /// The groups of floats in a pixel, in the order in which they lie there.
    enum Element : uint32_t {
        Rgb = 0x1,
        Alpha = 0x2,
        Depth = 0x4,
        Normal = 0x8,
        Motion = 0x10,
        Ambient = 0x20, ///< the indirect light
        Direct = 0x40,
        Illumination = 0x80, ///< both together
        Floats = 0x100,
    };

    /// Pixel corners; -1 where the image's own edge holds.
    struct Region {
        int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
    };

    /// The settings of one kind of photon map.
    struct Photons {
        int per_estimate = 80;
        float search_distance = 0; ///< 0: derived from the map
        int total = 0;
    };

    // Rays
    int trace_level = 4;
    int ambient_trace_level = 3;
    int photon_trace_level = 4;
    float min_weight = 1e-5f;
    float effective_min_weight = 1e-5f; ///< derived
    float start_weight = 1;
    bool spectral_sampling = false;

    // Shadows
    zevShadow_mode shadow_mode = zevShadow_mode::On;
    float shadow_precision = 0.5f;
    float shadow_contrast = 0.04f;
    float shadow_feature_size = 2;
    int shadow_max_samples = 64;

    // Indirect light
    bool ambient = false;
    bool ambient_hints = false; ///< global photons are stored only on objects that ask for them
    bool no_ambient_cache = false;
    bool no_ambient_records = false;
    bool ground_indirect = false;
    zevColor ambient_constant{};
    float ambient_precision = 0.6f;
    float ambient_complexity = 1;
    float ambient_feature_size = 4;
    const char* ambient_file = nullptr;
    zevFile_mode ambient_file_mode = zevFile_mode::Write;

    // Photons
    bool photonmap = false;
    bool photon_backface = false;
    bool caustics = false;
    bool caustics_hints = false; ///< caustic photons are stored only on objects that ask for them
    bool progressive_caustics = false;
    bool visual_importance = false;
    int photon_estimate_mode = 0;
    Photons caustic_photons, global_photons, volume_photons;
    int max_unstored_photons = 250000;
    const char* photon_file = nullptr;
    zevFile_mode photon_file_mode = zevFile_mode::Write;

    // Textures and geometry
    float texture_scale = 1;
    int texture_filter = 1;
    float geometry_feature_size = 8;
    float geometry_min_feature_size = 2;
    int geometry_max_level = 10;
    float geometry_crease_angle = zevPI / 4;
    float meter_scale = 1;

    // Image
    int width = 640, height = 480;
    int realtime_width = 0, realtime_height = 0;
    Region region;
    float aspect = 0; ///< 0: width / height
    float gain = 1;
    float gamma = 2;
    float inverse_gamma = 0.5f; ///< derived

    // Sampling of the image
    int samples = 4;
    int samples_per_side = 1; ///< derived
    float feature_size = 4;
    float jitter = 0;
    zevColor contrast{0.03f};
    const char* filter = "box";
    float filter_width = 1;
    int filter_radius = 0; ///< derived, in sub-pixels
    int block_size = 32;
    bool presample = true;
    int sample_offset = 0;
    float time_limit = 0; ///< seconds; 0: none

    /// A realtime illumination method renders the view or the final image: shaders follow one lobe for each hit.
    bool realtime = false;
    bool realtime_view = false;

    // Time
    bool motion = false;
    int time_samples = 6;
    zevColor time_contrast{0.1f};
    float time_feature_size = 0.5f;
    float shutter_start = 0, shutter_end = 1;
    float animation_time = 0;
    float animation_time_step = 0;
    int frame_number = 0;

    // Outputs
    const char* output_name = "default";
    uint32_t output_flags = DefaultPicture | DefaultGraphics | FileOutputs | DisplayOutputs;
    bool output_numbering = false;
    uint32_t element_flags = 0; ///< derived from the outputs, as are the next two
    int element_count = 0;
    int float_elements = 0; ///< also the size of each thread's pixel buffer

    // Process
    const char* input_file = nullptr;
    int threads = zev_cpu_count();
    int priority = 1;
    int thread_block_size = 1 << 20;
    intptr_t client_value = 0;
    bool default_shader_fallback = true;
    bool skip_objects = false;
    bool socket_link = false;
    bool opengl = false;
    bool progress_window = false;
    bool multi_host = false;
    bool multihost_provided = false;
    bool slave_mode = false;
    bool no_wait = false;

    // Diagnosis
    bool memory_debug = false;
    bool shader_debug = false;
    bool crash_report = true;
    bool profile = false;
};

zevOptions& zev_options_get(zevScene& scene);

/// Corrects impossible values, with a warning, and computes the derived ones.
void zev_options_update(zevOptions& options);
