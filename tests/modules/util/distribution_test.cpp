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

} // namespace
