#pragma once

#include "core/raytrace/sampler.h"

#include <array>

/// A sampler whose first numbers can be replayed, or replaced by a slightly changed copy: the steps of a Markov chain
/// over photon paths. One thread at a time uses it.
class zevXorshift_sampler final : public zevSampler {
public:
    using Block = std::array<float, 16>;

    /// Tunes the size of one kind of mutation towards the best acceptance rate.
    struct Adaptation {
        float rate = 0.25f;
        float drift = 0.2f;
        int tries = 0;
        int accepted = 1;

        void accept() { rate = float(++accepted) / float(tries); }
    };

    explicit zevXorshift_sampler(uint32_t value);

    /// The numbers of `block`, then fresh ones.
    float next() override { return cursor_ < block.size() ? block[cursor_++] : fresh(); }

    /// Replays `block`.
    void start_sample() override { cursor_ = 0; }

    /// Leaves `block` as it is.
    void seed(uint32_t value) override;

    /// A number that is no part of the replayed path.
    float fresh();

    /// Starts an unrelated path.
    void refill();

    /// Replace the first two numbers of `block`, or all the others, by mutations of `previous`.
    void mutate_first();
    void mutate_rest();

    Block block;
    Block previous{}; ///< the last accepted path
    Adaptation first, rest;
    bool started = false; ///< the chain has found a useful path
    bool frozen = true;   ///< mutations are off

private:
    void mutate(Adaptation& adaptation, size_t begin, size_t end);

    std::array<uint32_t, 4> state_;
    size_t cursor_ = 0;
};
