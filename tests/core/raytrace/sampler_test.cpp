/*
 * Checks the statistical quality of the Sobol sampler and the exact state handling of the xorshift
 * sampler. The Sobol tests mostly go through draw(), which builds a fresh sampler for each value,
 * so a point depends on nothing but seed, sample index and call number. The points are then tested
 * for stratification, independence or integration error.
 */
#include "core/raytrace/sampling/sobol_sampler.h"
#include "core/raytrace/sampling/xorshift_sampler.h"

#include <gtest/gtest.h>

#include <set>

namespace {

/// Whether the 2^k points fall one into each cell of every grid of 2^k equal cells.
bool is_net(std::span<const zevVector2f> points)
{
    // Has to be a power of two, or count / columns would round down and the grids would no longer
    // have count cells. Eight points are tested on grids of 1x8, 2x4, 4x2 and 8x1.
    const int count = int(points.size());
    for (int columns = 1; columns <= count; columns *= 2) {
        std::set<std::pair<int, int>> cells;
        for (const zevVector2f p : points)
            cells.emplace(p.x * columns, p.y * (count / columns));
        // The set drops duplicates, so count different cells out of count means exactly one point
        // in each.
        if (std::ssize(cells) != count)
            return false;
    }
    return true;
}

zevVector2f draw(uint32_t seed, int index, int call)
{
    zevSobol_sampler sampler;
    sampler.seed(seed);
    sampler.set_index(index);
    // Earlier calls are spent one by one, so the result is what a shader would get as its draw
    // number call within that sample.
    for (int i = 0; i < call; ++i)
        sampler.next();
    return sampler.next_2d();
}

} // namespace

TEST(SobolSampler, EveryCallIsStratifiedOverTheSamplesOfAPixel)
{
    for (const int call : {0, 1, 3, 4, 37}) {
        std::vector<zevVector2f> points;
        for (int index = 0; index < 1024; ++index)
            points.push_back(draw(call + 5, index, call));
        for (size_t count = 2; count <= points.size(); count *= 2)
            EXPECT_TRUE(is_net(std::span(points).first(count))) << "call " << call << ", " << count << " samples";
    }
}

TEST(SobolSampler, PointsOfOneHitAreStratifiedAmongThemselvesAndOverSamples)
{
    zevSobol_sampler sampler;
    sampler.seed(9);
    std::vector<zevVector2f> points(128);
    for (size_t first = 0; first < points.size(); first += 8) {
        // One value is consumed first, so the points are tested at a later call than the first.
        // Each group of 8 has to be a net, and so do all 16 groups together.
        sampler.next();
        sampler.next_points(std::span(points).subspan(first, 8));
        EXPECT_TRUE(is_net(std::span(points).subspan(first, 8)));
        sampler.start_sample();
    }
    EXPECT_TRUE(is_net(points));
}

TEST(SobolSampler, CallsAndNeighbouringSeedsAreIndependent)
{
    constexpr int cells = 8, count = 16384;
    // Counts pairs in 8x8 cells, each expected to hold 16384 / 64 = 256. If both values were
    // equal, only the 8 diagonal cells would fill, with 2048 each, and the sum would be 114,688.
    // Values must stay below 1 or the index leaves the array.
    const auto chi_square = [](auto pair) {
        int seen[cells][cells]{};
        for (int i = 0; i < count; ++i) {
            const auto [a, b] = pair(i);
            ++seen[int(a * cells)][int(b * cells)];
        }
        double sum = 0;
        for (const auto& row : seen)
            for (const int observed : row)
                sum += square(observed - 256.0) / 256;
        return sum;
    };

    // Independent values give about 60, and calls that share their shuffle more than 100,000.
    constexpr double limit = 150;
    for (int call = 1; call < 10; ++call) {
        EXPECT_LT(chi_square([&](int i) { return std::pair(draw(1, i, 0).x, draw(1, i, call).x); }), limit) << call;
        EXPECT_LT(chi_square([&](int i) { return std::pair(draw(2, i, 1).y, draw(2, i, call + 1).y); }), limit) << call;
        EXPECT_LT(chi_square([&](int i) { return std::pair(draw(i, 0, call).x, draw(i + 1, 0, call).x); }), limit);
        // Varies the seed, not the index: over the samples of one seed x and y are stratified,
        // which would make the sum nearly 0 whatever the seeds do.
        EXPECT_LT(chi_square([&](int i) { return std::pair(draw(i, 3, call).x, draw(i, 3, call).y); }), limit);
    }
}

TEST(SobolSampler, ConvergesAtTheRateOfOwenScrambling)
{
    // Root mean square error over 200 seeds for the integral of x * y, which is 1/4. Owen
    // scrambling lets it fall roughly with count^-1.5, so 64 times the samples gain up to about
    // 512.
    const auto error = [](int count) {
        double squares = 0;
        for (int seed = 0; seed < 200; ++seed) {
            double sum = 0;
            for (int index = 0; index < count; ++index) {
                const zevVector2f p = draw(seed, index, 2);
                sum += p.x * p.y;
            }
            squares += square(sum / count - 0.25);
        }
        return std::sqrt(squares / 200);
    };

    // Random numbers would gain a factor of 8, and points that are merely shifted 64.
    EXPECT_GT(error(16) / error(1024), 200);
}

TEST(XorshiftSampler, ReplaysItsBlockAndThenGoesOn)
{
    zevXorshift_sampler sampler(123456789);
    EXPECT_FLOAT_EQ(sampler.block[0], 3701687786u * 0x1p-32f); // the first value in Marsaglia's paper

    // One value more than the block of 16: the replay has to match up to there, and the 17th has
    // to be new.
    std::vector<float> first(17), second(17);
    std::ranges::generate(first, [&] { return sampler.next(); });
    sampler.start_sample();
    std::ranges::generate(second, [&] { return sampler.next(); });
    EXPECT_EQ(std::ranges::mismatch(first, second).in1 - first.begin(), 16);
}

TEST(XorshiftSampler, StaysBelowOneForTheLargestState)
{
    // This seed makes the first step give 0xffffffff.
    uint32_t t = 0xffffffffu ^ 88675123u ^ (88675123u >> 19);
    // Undoes t ^ t >> 8; further shifts would clear all 32 bits. The seed below undoes x ^ x << 11
    // the same way. Scaled by 2^-32 and rounded to float, 0xffffffff would become exactly 1.
    t ^= t >> 8 ^ t >> 16 ^ t >> 24;
    EXPECT_EQ(zevXorshift_sampler(t ^ t << 11 ^ t << 22).next(), zevONE_MINUS_EPSILON);
}

TEST(XorshiftSampler, MutatesEitherPartBySmallStepsThatGrowWhileAccepted)
{
    zevXorshift_sampler sampler(7);
    // So close to 1 that many upward steps would leave the range. The test never updates previous,
    // so each step starts from 0.98 again, and the median is hardly moved by values that land far
    // away.
    sampler.previous.fill(0.98f);
    const auto median_step = [&] {
        std::vector<float> steps;
        for (int i = 0; i < 1001; ++i) {
            sampler.mutate_first();
            EXPECT_TRUE(sampler.block[0] >= 0 && sampler.block[0] < 1);
            steps.push_back(std::abs(sampler.block[0] - 0.98f));
        }
        std::ranges::sort(steps);
        return steps[500];
    };

    const zevXorshift_sampler::Block before = sampler.block;
    const float at_first = median_step();
    EXPECT_NEAR(at_first, 0.016, 0.008);
    EXPECT_TRUE(std::equal(before.begin() + 2, before.end(), sampler.block.begin() + 2));

    // The acceptance rate is set by hand, as if each mutation had been accepted.
    sampler.first = {.rate = 1};
    EXPECT_GT(median_step(), 3 * at_first);

    const float kept = sampler.block[1];
    sampler.mutate_rest();
    EXPECT_EQ(sampler.block[1], kept);
    EXPECT_NE(sampler.block[2], before[2]);
}
