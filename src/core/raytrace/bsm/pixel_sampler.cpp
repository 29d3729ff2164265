/*
 * Traces the primary rays of one sub-pixel and writes the result as floats.
 * `zev_new_pixel_sampler` picks one of three samplers from the scene's options: plain colour, all
 * requested elements, or colour averaged over the shutter time. Each seeds the thread's random
 * sequence for the sub-pixel before it traces, and then traces through the shared base. The ray
 * and its thread data are changed by every sample, so a sampler cannot be shared between threads.
 */
#include "core/raytrace/bsm/pixel_sampler.h"

#include "core/raytrace/image/pixel_buffer.h"
#include "core/raytrace/ray.h"
#include "core/scene/scene.h"

namespace {

// Rounds down for a positive divisor, where plain division rounds towards zero: -1 by 4 gives -1,
// and so does -4 by 4. Sub-pixels in the border left of or above the picture have negative
// coordinates and need this.
constexpr int floor_divide(int value, int divisor)
{
    return value / divisor - (value % divisor < 0);
}

/// What the samplers share: seeding, jitter and the primary trace.
class Primary_tracer : public zevPixel_sampler {
protected:
    Primary_tracer(zevRay& ray, float jitter) : ray_(ray), thread_(*ray.thread), jitter_(jitter) {}

    /// The sub-pixels of a pixel are successive samples of one sequence, so that their errors cancel.
    void seed(int x, int y)
    {
        const int side = ray_.scene->options.samples_per_side;
        const int pixel_x = floor_divide(x, side), pixel_y = floor_divide(y, side);
        // With 4 samples per side, sub-pixel (-1, 2) belongs to pixel (-1, 0) and is sample 2 * 4
        // + 3 = 11 of its 16.
        thread_.begin_sample(pixel_x, pixel_y, (y - pixel_y * side) * side + (x - pixel_x * side));
    }

    bool trace(zevColor& colour, int x, int y)
    {
        zevVector2f offset{0.5f, 0.5f};
        // Jitter 0 keeps the ray at the centre and draws no random number; 1 takes the random
        // offset as it is.
        if (jitter_ != 0)
            offset = mix(offset, ray_.sampler().next_2d(), jitter_);
        return ray_.trace_primary(colour, x, y, offset.x, offset.y);
    }

    zevColor colour_at(int x, int y)
    {
        zevColor colour{};
        // A failed trace counts as black, whatever it left in `colour`.
        return trace(colour, x, y) ? colour : zevColor{};
    }

    zevRay& ray_;
    zevThread_data& thread_;

private:
    float jitter_;
};

class zevPixel_sampler_rgb final : public Primary_tracer {
public:
    zevPixel_sampler_rgb(zevRay& ray, float jitter) : Primary_tracer(ray, jitter) {}

    void sample(std::span<float> vector, int x, int y) override
    {
        seed(x, y);
        colour_at(x, y).store(vector.data());
    }
};

class zevPixel_sampler_elements final : public Primary_tracer {
public:
    zevPixel_sampler_elements(zevRay& ray, float jitter) : Primary_tracer(ray, jitter) {}

    void sample(std::span<float> vector, int x, int y) override
    {
        seed(x, y);
        zevColor colour{};
        if (trace(colour, x, y))
            zev_write_elements(ray_, colour, vector.data());
        else
            std::ranges::fill(vector, 0.0f);
    }
};

/// Integrates the colour over the exposure, placing time samples where it changes most.
class zevPixel_sampler_motion final : public Primary_tracer {
public:
    zevPixel_sampler_motion(zevRay& ray, const zevOptions& options)
        : Primary_tracer(ray, options.jitter), contrast_(options.time_contrast), start_(options.shutter_start),
          exposure_(options.shutter_end - start_), samples_(exposure_ > 0 ? options.time_samples : 1),
          has_rgb_(options.element_flags == 0 || (options.element_flags & zevOptions::Rgb))
    {
        if (samples_ < 2)
            return;
        // `n` segments need `n + 1` colours, hence the limit of one less than the samples.
        // Exposure 1 with feature size 0.25 and 10 samples gives 4.5, so 4 segments, which leaves
        // 5 samples for splitting.
        const float wanted = std::min(float(samples_ - 1), exposure_ / options.time_feature_size + 0.5f);
        segments_ = int(std::max(1.0f, wanted));
        intervals_.reserve(samples_);
    }

    void sample(std::span<float> vector, int x, int y) override
    {
        // This must be cleared before the first ray. If it is still false afterwards, the colour
        // at shutter start serves for the whole exposure and no more rays are spent.
        thread_.time_dependent = false;
        seed(x, y);
        zevColor colour = colour_at_time(start_, x, y);
        if (thread_.time_dependent && samples_ > 1)
            colour = integrate(colour, x, y);

        std::ranges::fill(vector, 0.0f);
        if (has_rgb_)
            colour.store(vector.data());
    }

private:
    struct Interval {
        float change;
        float start, length;
        zevColor first, last;
    };

    zevColor colour_at_time(float time, int x, int y)
    {
        thread_.time = time;
        return colour_at(x, y);
    }

    void push(float start, float length, const zevColor& first, const zevColor& last)
    {
        // Weighting by length makes a long interval with a moderate change as urgent as a short
        // one with a strong change.
        intervals_.push_back({(abs(first - last) * contrast_).sum() * length, start, length, first, last});
        std::ranges::push_heap(intervals_, {}, &Interval::change);
    }

    void split_most_changing_interval(int x, int y)
    {
        std::ranges::pop_heap(intervals_, {}, &Interval::change);
        // A copy, since the entry is removed before the two halves are pushed. Each split costs
        // one trace, as the halves reuse the colours at the ends.
        const Interval whole = intervals_.back();
        intervals_.pop_back();

        const float half = whole.length / 2;
        const zevColor middle = colour_at_time(whole.start + half, x, y);
        push(whole.start, half, whole.first, middle);
        push(whole.start + half, half, middle, whole.last);
    }

    zevColor integrate(zevColor first, int x, int y)
    {
        intervals_.clear();
        const float length = exposure_ / float(segments_);
        for (int i = 0; i < segments_; ++i) {
            const zevColor last = colour_at_time(start_ + float(i + 1) * length, x, y);
            push(start_ + float(i) * length, length, first, last);
            first = last;
        }
        // `taken` starts with the colours already traced, one at the start and one at the end of
        // each segment. A largest change that is negative or NaN ends the splitting early.
        for (int taken = segments_ + 1; taken < samples_ && intervals_.front().change >= 0; ++taken)
            split_most_changing_interval(x, y);

        // The trapezoid rule, divided by the exposure to give a mean. Colours 0, 1, 1 at the ends
        // of two halves of exposure 1 sum to 0.5 + 1, and the result is 0.75.
        zevColor sum{};
        for (const Interval& interval : intervals_)
            sum += (interval.first + interval.last) * interval.length;
        return sum * (0.5f / exposure_);
    }

    const zevColor contrast_;
    // The constructor computes `exposure_` from `start_` and `samples_` from `exposure_`, so they
    // must stay declared in this order.
    const float start_, exposure_;
    const int samples_;
    const bool has_rgb_;
    int segments_ = 1;
    std::vector<Interval> intervals_; ///< a heap
};

} // namespace

std::unique_ptr<zevPixel_sampler> zev_new_pixel_sampler(zevRay& primary)
{
    const zevOptions& options = primary.scene->options;
    const bool plain_rgb = (options.element_flags & ~zevOptions::Rgb) == 0;
    // Motion takes precedence over other outputs: elements besides the colour are then written as
    // zeros.
    if (options.motion) {
        if (!plain_rgb)
            zev_warning("motion blur sampling currently requires rgb output\n");
        return std::make_unique<zevPixel_sampler_motion>(primary, options);
    }

    const float jitter = std::max(0.0f, options.jitter);
    if (plain_rgb)
        return std::make_unique<zevPixel_sampler_rgb>(primary, jitter);
    return std::make_unique<zevPixel_sampler_elements>(primary, jitter);
}
