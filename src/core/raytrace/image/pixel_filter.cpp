/*
 * Provides the named kernels that weight sub-pixel samples and evaluates the chosen one as a row
 * of weights. The built-in filters wrap a plain function of the distance in half widths and are
 * registered by `zev_pixel_filters_init`, which must run before a filter is looked up. Evaluation
 * sets the width on the chosen filter, samples it around the centre and scales the row to a sum of
 * 1.
 */
#include "core/raytrace/image/pixel_filter.h"

#include "core/scene/scene.h"

namespace {

// The kernels take the distance from the centre in half widths.

float box(float)
{
    return 1;
}

// Does not fall to zero at the half width, where it is still about 0.37.
float gauss(float x)
{
    return std::exp(-x * x);
}

float triangle(float x)
{
    return std::max(0.0f, 1 - x);
}

/// The cubics of Mitchell and Netravali, which end at 2.
float cubic(float t, float b, float c)
{
    // `t` must not be negative. At 0 the result is (6 - 2b) / 6, so 1 for a `b` of 0.
    if (t < 1)
        return (((12 - 9 * b - 6 * c) * t + (12 * b + 6 * c - 18)) * t * t + (6 - 2 * b)) / 6;
    if (t < 2)
        return ((((-b - 6 * c) * t + (6 * b + 30 * c)) * t - (12 * b + 48 * c)) * t + (8 * b + 24 * c)) / 6;
    return 0;
}

float mitchell(float x)
{
    return cubic(x / 2, 1.0f / 3, 1.0f / 3);
}

// Doubling puts the end of the cubic at the half width. The outer part is negative: at 0.75 it
// gives -0.0625.
float catmull_rom(float x)
{
    return cubic(2 * x, 0, 0.5f);
}

class Built_in_filter final : public zevPixel_filter {
public:
    explicit Built_in_filter(float (*kernel)(float)) : kernel_(kernel) {}

    // Turns pixels into half widths, so the half width must not be 0. At the default of 0.5, a
    // distance of 0.25 pixels reaches the kernel as 0.5.
    float evaluate(float x) const override { return kernel_(std::abs(x) / half_width_); }
    void set_width(float half_width) override { half_width_ = half_width; }

private:
    float (*kernel_)(float);
    float half_width_ = 0.5f;
};

constexpr std::pair<const char*, float (*)(float)> built_in_kernels[] = {
    {"box", box},           {"gauss", gauss},       {"gaussian", gauss},
    {"triangle", triangle}, {"mitchell", mitchell}, {"catmull-rom", catmull_rom},
};

// Null when the registry does not hold even "gauss", as after `zev_pixel_filters_exit`.
zevPixel_filter* chosen_filter(const zevScene& scene)
{
    const char* name = scene.options.filter ? scene.options.filter : "box";
    if (zevPixel_filter* filter = scene.pixel_filters.find(name))
        return filter;
    zev_warning("Cannot find pixel filter \"%s\" (using a gauss filter)\n", name);
    return scene.pixel_filters.find("gauss");
}

} // namespace

void zev_pixel_filters_init(zevScene& scene)
{
    for (const auto& [name, kernel] : built_in_kernels)
        scene.pixel_filters.add(name, scene.make_owned<Built_in_filter>(kernel));
}

void zev_pixel_filters_exit(zevScene& scene)
{
    scene.pixel_filters.clear();
}

void zev_add_pixel_filter(zevScene& scene, const char* name, zevPixel_filter* filter)
{
    scene.pixel_filters.add(name, filter);
    zev_vnote("Registered pixel filter \"%s\"\n", name);
}

void zev_pixel_filter_eval1d(zevScene& scene, std::span<float> weights)
{
    zevPixel_filter* filter = chosen_filter(scene);
    if (!filter) {
        zev_error("Could not find Gauss filter???\n");
        return;
    }

    filter->set_width(scene.options.filter_width / 2);
    // With an even count the centre falls between two samples: 1.5 for four weights.
    const float centre = float(weights.size() - 1) / 2;
    float sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        // Five weights at two samples per side lie at -1, -0.5, 0, 0.5 and 1 pixels. A triangle of
        // half width 1 gives 0, 0.5, 1, 0.5, 0, which becomes 0, 0.25, 0.5, 0.25, 0 below.
        weights[i] = filter->evaluate((float(i) - centre) / float(scene.options.samples_per_side));
        sum += weights[i];
    }
    // Where the kernel sums to zero, equal weights avoid the division by zero.
    for (float& weight : weights)
        weight = sum != 0 ? weight / sum : 1 / float(weights.size());
}
