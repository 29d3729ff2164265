/*
 * Brings the settings of a render into usable ranges and computes the fields derived from them.
 * `zev_options_update` runs groups of checks over one `zevOptions`, and they correct it in place.
 * Some groups rely on earlier ones: the region is clamped against a width and height that the
 * image check has already raised to at least 4. Derived fields never overwrite their sources, so
 * the update can be repeated after further changes.
 */
#include "core/scene/options.h"

#include "core/scene/scene.h"

namespace {

void limit_trace_level(int& level, const char* name)
{
    constexpr int highest = 65535;
    if (level > highest) {
        zev_warning("%s %d is too high (using %d)\n", name, level, highest);
        level = highest;
    }
}

void require_photons(zevOptions::Photons& photons, const char* kind)
{
    constexpr int fewest = 20;
    if (photons.per_estimate < fewest) {
        zev_warning("Photonmap %s photons is %d (using %d)\n", kind, photons.per_estimate, fewest);
        photons.per_estimate = fewest;
    }
}

void require_at_least(int& value, int least, const char* name)
{
    if (value < least) {
        zev_warning("%s must be at least %d (using %d)\n", name, least, least);
        value = least;
    }
}

void require_ambient_quality(float& value, const char* name)
{
    // Written as a negation so that NaN, which fails every comparison, is replaced too.
    if (!(value >= 0.2f)) {
        zev_warning("Cannot have ambient %s less than 0.2 (using 0.2)\n", name);
        value = 0.2f;
    }
}

void check_tracing(zevOptions& options)
{
    limit_trace_level(options.trace_level, "Trace level");
    limit_trace_level(options.ambient_trace_level, "Ambient trace level");

    // Photon mapping stays on only if indirect light or caustics use it. This comes first, so that
    // the photon counts of unused maps raise no warning.
    options.photonmap &= options.ambient || options.caustics;
    if (options.photonmap && options.caustics)
        require_photons(options.caustic_photons, "caustic");
    if (options.photonmap && options.ambient)
        require_photons(options.global_photons, "global");
}

void check_sampling(zevOptions& options)
{
    if (!(options.feature_size > 0)) {
        zev_warning("Feature size must be positive (using 1)\n");
        options.feature_size = 1;
    }
    if (!(options.filter_width >= 1)) {
        zev_warning("Filter width less than 1 is not supported (using 1)\n");
        options.filter_width = 1;
    }
    require_at_least(options.samples, 1, "Samples");
    require_at_least(options.block_size, 4, "Block size");

    // Limits the radius before the conversion to int, which is undefined for values that an int
    // cannot hold, such as those from an infinite filter width.
    constexpr float widest_radius = 1 << 20;
    // The smallest square grid that holds the samples: 5 samples give 3 per side. Needs `samples`
    // to be at least 1 already.
    options.samples_per_side = int(std::ceil(std::sqrt(double(options.samples))));
    // Half of the filter's width beyond one pixel, in sub-pixels: a width of 3 with 2 samples per
    // side gives 2, and a width of 1 gives 0.
    const float radius = (options.filter_width - 1) * float(options.samples_per_side) / 2;
    options.filter_radius = int(std::ceil(std::min(radius, widest_radius)));
}

void check_image(zevOptions& options)
{
    const auto take_aspect_from_size = [&] {
        if (options.aspect == 0 && options.width > 0 && options.height > 0)
            options.aspect = float(options.width) / float(options.height);
    };
    // Runs before the size is corrected, so that an 8 by 2 image keeps its aspect of 4 although
    // its height becomes 4. If a side was zero or negative, the second call uses the corrected
    // size instead.
    take_aspect_from_size();
    require_at_least(options.width, 4, "Image width");
    require_at_least(options.height, 4, "Image height");
    take_aspect_from_size();

    // Zero silently selects 2, while a negative value or NaN is an error and becomes 1. Either way
    // the division below has a positive divisor.
    if (options.gamma == 0) {
        options.gamma = 2;
    } else if (!(options.gamma > 0)) {
        zev_warning("Gamma must be positive (using 1.0)\n");
        options.gamma = 1;
    }
    options.inverse_gamma = 1 / options.gamma;
}

constexpr int image_edge = -1;

void check_region_start(int& start, int size, char axis)
{
    // Needs a size of at least 1, or the bounds of `clamp` would cross. In a width of 640, a start
    // of 700 becomes 639 and -5 becomes 0, but -1 stays as the mark for the image's edge.
    if (const int inside = std::clamp(start, 0, size - 1); start != image_edge && start != inside) {
        zev_warning("Sample region starts at %c = %d (using %d)\n", axis, start, inside);
        start = inside;
    }
}

void check_region_end(int start, int& end, int size, char axis)
{
    // The end is exclusive, so it may equal the size. With a start of 100, an end of 50 becomes
    // 101, which still fits because the start was held below the size.
    if (end > size) {
        zev_warning("Sample region ends at %c = %d (using %d)\n", axis, end, size);
        end = size;
    } else if (end != image_edge && end < start) {
        zev_warning("Sample region %c start (%d) > %c end (%d) (setting end to %d)\n", axis, start, axis, end,
                    start + 1);
        end = start + 1;
    }
}

void check_region(zevOptions& options)
{
    zevOptions::Region& region = options.region;
    check_region_start(region.x0, options.width, 'x');
    check_region_start(region.y0, options.height, 'y');
    check_region_end(region.x0, region.x1, options.width, 'x');
    check_region_end(region.y0, region.y1, options.height, 'y');
}

void check_shutter(zevOptions& options)
{
    if (options.shutter_start > options.shutter_end) {
        zev_warning("shutter start time cannot be great than shutter closing time (using 0.0 - 1.0)\n");
        options.shutter_start = 0;
        options.shutter_end = 1;
    }
    // The shutter time that one sample covers, which is the least feature size allowed. An
    // interval of 1 with 6 samples gives about 0.17, so a feature size of 0.1 is raised to that.
    const float step = (options.shutter_end - options.shutter_start) / float(std::max(options.time_samples, 1));
    if (step > options.time_feature_size) {
        zev_warning("time feature size is less than the number of samples (adjusting)\n");
        options.time_feature_size = step;
    }
}

void check_shadows(zevOptions& options)
{
    // Comes before the contrast check, so spectral sampling replaces sorted shadows without a
    // warning about their contrast.
    if (options.spectral_sampling && options.shadow_mode != zevShadow_mode::Off)
        options.shadow_mode = zevShadow_mode::Accurate;
    if (options.shadow_mode == zevShadow_mode::Sorted && !(options.shadow_contrast > 0)) {
        zev_warning("Shadow sorting contrast is %g (disabling sorting)\n", options.shadow_contrast);
        options.shadow_mode = zevShadow_mode::On;
    }
}

void check_weights(zevOptions& options)
{
    if (!(options.gain > 0)) {
        zev_warning("Gain is %g (using 1.0)\n", options.gain);
        options.gain = 1;
    }
    // The gain must be positive by now. A gain of 2 halves the threshold, so 1e-5 becomes 5e-6.
    options.effective_min_weight = options.min_weight / options.gain;

    if (!(options.start_weight > 0 && options.start_weight <= 1)) {
        zev_warning("Illegal start weight %g (using 1.0)\n", options.start_weight);
        options.start_weight = 1;
    }
}

} // namespace

zevOptions& zev_options_get(zevScene& scene)
{
    return scene.options;
}

void zev_options_update(zevOptions& options)
{
    check_tracing(options);
    check_sampling(options);
    check_image(options);
    check_region(options);
    check_shutter(options);
    check_shadows(options);
    check_weights(options);
    require_ambient_quality(options.ambient_precision, "precision");
    require_ambient_quality(options.ambient_complexity, "complexity");
    if (options.geometry_min_feature_size <= 0)
        options.geometry_min_feature_size = 2;
}
