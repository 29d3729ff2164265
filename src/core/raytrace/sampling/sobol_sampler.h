#pragma once

#include "core/raytrace/sampler.h"
#include "core/scene/math/sampling.h"

/// The generator of a render thread. Every call draws from a two-dimensional Sobol sequence of its own, shuffled and
/// Owen-scrambled by the seed and by the number of calls since the sample began (Burley, "Practical Hash-based Owen
/// Scrambling", 2020). The points that one call gives over the first 2^k samples form a (0, k, 2)-net, while different
/// calls and different seeds are unrelated.
class zevSobol_sampler final : public zevSampler {
public:
    float next() override { return next_2d().x; }

    zevVector2f next_2d() override
    {
        const uint32_t lane = dimension_++ % batch;
        if (lane == 0)
            draw_batch();
        return {x_[lane], y_[lane]};
    }

    void next_points(std::span<zevVector2f> points) override;

    void start_sample() override { set_index(index_ + 1); }

    /// Both begin sample 0 of the sequence that the values choose. Neighbouring values give unrelated sequences.
    void seed(uint32_t value) override { begin(zev_hash(value), 0); }
    void seed(uint32_t first, uint32_t second) { begin(zev_hash(first, second), 0); }

    void set_index(uint32_t index) override { begin(scramble_, index); }

    /// `scramble` must be a hashed value.
    void begin(uint32_t scramble, uint32_t index)
    {
        scramble_ = scramble;
        index_ = index;
        dimension_ = 0;
    }

private:
    /// The points of this many calls are computed at once, each in a lane of a vector register.
    static constexpr uint32_t batch = 4;

    void draw_batch();

    float x_[batch]{}, y_[batch]{};
    uint32_t scramble_ = 0;
    uint32_t index_ = 0;
    uint32_t dimension_ = 0;
};

/// Point `index` of the sequence that `seed` chooses, for tables whose every prefix must be well spread.
zevVector2f zev_sobol_point(uint32_t index, uint32_t seed);
