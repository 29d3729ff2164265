#pragma once

#include <span>

class zevScene;

/// A kernel that weights the samples around a pixel. It need not be normalised.
class zevPixel_filter {
public:
    virtual ~zevPixel_filter() = default;

    /// At `x` pixels from the centre.
    virtual float evaluate(float x) const = 0;
    virtual void set_width(float half_width) = 0;
};

void zev_pixel_filters_init(zevScene& scene);
void zev_pixel_filters_exit(zevScene& scene);

/// The filter must live as long as the scene.
void zev_add_pixel_filter(zevScene& scene, const char* name, zevPixel_filter* filter);

/// The options' filter at a row of sub-pixels around the pixel's centre, normalised. It changes the shared filter
/// object, so call it before the render threads start.
void zev_pixel_filter_eval1d(zevScene& scene, std::span<float> weights);
