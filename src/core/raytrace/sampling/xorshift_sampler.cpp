/*
 * Supplies the numbers of a Markov chain over paths: a replayable block, filled afresh or
 * perturbed from the last accepted path. Replays aside, every number advances the same xorshift
 * state.
 */
#include "core/raytrace/sampling/xorshift_sampler.h"

#include "core/scene/math/sampling.h"

namespace {

/// The optimal acceptance rate of a random-walk Metropolis step.
constexpr float target_rate = 0.234f;
constexpr size_t first_numbers = 2;

} // namespace

zevXorshift_sampler::zevXorshift_sampler(uint32_t value)
{
    seed(value);
    refill();
}

void zevXorshift_sampler::seed(uint32_t value)
{
    // The nonzero constants keep the state from being all zero, even for the value 0; xorshift
    // could not leave that state.
    state_ = {value, 362436069, 521288629, 88675123};
}

float zevXorshift_sampler::fresh()
{
    const auto [x, y, z, w] = state_;
    const uint32_t t = x ^ (x << 11);
    state_ = {y, z, w, w ^ (w >> 19) ^ t ^ (t >> 8)};
    return std::min(float(state_.back()) * 0x1p-32f, zevONE_MINUS_EPSILON);
}

void zevXorshift_sampler::refill()
{
    for (float& number : block)
        number = fresh();
}

void zevXorshift_sampler::mutate_first()
{
    mutate(first, 0, first_numbers);
}

void zevXorshift_sampler::mutate_rest()
{
    mutate(rest, first_numbers, block.size());
}

void zevXorshift_sampler::mutate(Adaptation& adaptation, size_t begin, size_t end)
{
    const int tries = ++adaptation.tries;
    adaptation.drift += (adaptation.rate - target_rate) * (tries > 9 ? 0.1f / float(tries) : 0.01f);
    // An acceptance rate above the target raises the drift, and a larger positive drift lowers the
    // exponent and so lengthens the steps: 0.2 gives an exponent of about 6.
    const float exponent = 1 / (std::abs(adaptation.drift) + 1e-5f) + 1;

    for (size_t k = begin; k < end; ++k) {
        const float step = std::pow(fresh(), exponent);
        // Values past either end are reflected back: 0.9 + 0.3 = 1.2 becomes 0.8, and -0.1 becomes
        // 0.1.
        const float moved = std::abs(previous[k] + (fresh() >= 0.5f ? step : -step));
        block[k] = std::min(moved < 1 ? moved : 2 - moved, zevONE_MINUS_EPSILON);
    }
}
