#include "modules/util/environment/light_table.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

constexpr int outcomes = 8;
using Weights = std::array<float, outcomes>;
using Eight = Distribution<outcomes>;

/// Draws at points spread evenly over [0, 1), four to a unit of the distribution, and counts the draws that disagree
/// with the chances it states or that leave the points out of order. Returns how many points fell on each outcome.
std::array<int, outcomes> draw_everywhere(const Eight& distribution, int& disagreements)
{
    constexpr int points = 4 * Eight::units;
    std::array<int, outcomes> drawn{};
    int last_index = -1;
    float last_u = 0;
    for (int i = 0; i < points; ++i) {
        float u = (float(i) + 0.5f) / float(points);
        const auto choice = distribution.choose(u);
        // Within an outcome the stretched points keep their order, and the outcomes come in theirs.
        const bool in_order = choice.index > last_index || (choice.index == last_index && u > last_u);
        disagreements +=
            choice.probability != distribution.probability(choice.index) || !(u >= 0 && u < 1) || !in_order;
        last_index = choice.index, last_u = u;
        ++drawn[size_t(choice.index)];
    }
    return drawn;
}

TEST(Distribution, DrawsEachOutcomeByTheChanceItStatesAndLosesNoneOfPositiveWeight)
{
    constexpr float infinity = std::numeric_limits<float>::infinity();
    constexpr float none = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        Weights weights;
    } cases[] = {
        {"even", {1, 1, 1, 1, 1, 1, 1, 1}},
        {"uneven", {5, 0.5f, 3, 0.25f, 7, 1, 2, 9}},
        {"nothing at the ends", {0, 0, 2, 3, 0, 1, 0, 0}},
        {"a sun and a faint sky", {1e-7f, 2e-9f, 1e6f, 3e-8f, 1e-9f, 0, 4e-8f, 1e-9f}},
        {"one alone", {0, 0, 0, 0, 0, 0, 0, 4}},
        {"no weight", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"weights that are no numbers", {1, none, 1, 1, 1, 1, 1, 1}},
        {"an infinite weight", {1, 1, infinity, 1, 1, 1, 1, 1}},
    };
    for (const auto& [name, weights] : cases) {
        SCOPED_TRACE(name);
        Eight distribution;
        distribution.assign(weights);

        double total = 0, sum = 0;
        for (const float weight : weights)
            total += weight > 0 ? weight : 0;
        const bool usable = total > 0 && std::isfinite(total);
        for (int i = 0; i < outcomes; ++i) {
            const double chance = distribution.probability(i), weight = weights[size_t(i)];
            sum += chance;
            // Rounding to units, and the unit that each positive weight keeps, are made up by the largest.
            const double leeway = 1.5 * outcomes / Eight::units;
            if (!usable)
                EXPECT_NEAR(chance, 1.0 / outcomes, 1e-3) << i;
            else if (weight > 0) {
                EXPECT_GT(chance, 0) << i;
                EXPECT_NEAR(chance, weight / total, leeway) << i;
            } else
                EXPECT_EQ(chance, 0) << i;
        }
        EXPECT_EQ(sum, 1);

        int disagreements = 0;
        const auto drawn = draw_everywhere(distribution, disagreements);
        EXPECT_EQ(disagreements, 0);
        for (int i = 0; i < outcomes; ++i)
            EXPECT_EQ(drawn[size_t(i)], 4 * Eight::units * distribution.probability(i)) << i;
    }
}

TEST(BilinearPatch, DrawsEachPartOfTheSquareByItsShareOfTheInterpolation)
{
    const struct {
        const char* name;
        Bilinear_patch patch;
    } cases[] = {
        {"even", {1, 1, 1, 1}},
        {"uneven", {0.2f, 3, 5, 0.7f}},
        {"nothing along one side", {0, 2, 0, 1}},
        {"one corner alone", {0, 0, 0, 4}},
        {"nearly even", {1, 1.0001f, 1, 1}},
        {"the edge of a sun", {9000, 0.1f, 9000, 0.08f}},
        {"no weight", {0, 0, 0, 0}},
    };
    // Points spread evenly over the square, and the share of them that each of 8 x 8 parts should get: the
    // interpolation is exact at a part's middle.
    constexpr int side = 256, parts = 8;
    for (const auto& [name, patch] : cases) {
        SCOPED_TRACE(name);
        std::array<int, parts * parts> drawn{};
        int outside = 0;
        for (int i = 0; i < side; ++i)
            for (int j = 0; j < side; ++j) {
                const zevVector2f at = patch.sample({(float(i) + 0.5f) / side, (float(j) + 0.5f) / side});
                outside += !(at.x >= 0 && at.x < 1 && at.y >= 0 && at.y < 1);
                ++drawn[size_t(std::min(int(at.y * parts), parts - 1) * parts +
                               std::min(int(at.x * parts), parts - 1))];
            }
        EXPECT_EQ(outside, 0);

        double total = 0;
        for (int y = 0; y < parts; ++y)
            for (int x = 0; x < parts; ++x) {
                const zevVector2f middle{(float(x) + 0.5f) / parts, (float(y) + 0.5f) / parts};
                const double expected = patch.density(middle) / square(parts) * square(side);
                total += expected;
                // A row of points falls on a part's edge at most.
                EXPECT_NEAR(drawn[size_t(y * parts + x)], expected, side / parts + 1) << x << ' ' << y;
            }
        EXPECT_NEAR(total, square(side), 1e-3 * square(side));
    }
}

} // namespace
