/*
 * Checks noise, cellular features, refraction and colour formulas against known properties:
 * statistics over many scattered points for the first two, and textbook values for the others. The
 * points come from a hash, so each run tests the same ones.
 */
#include "core/scene/math/procedural.h"

#include "core/scene/math/sampling.h"

#include <gmock/gmock.h>

namespace {

// Maps a unit value to -100 to 100 on each axis, so that 0.75 becomes 50. One index gives one
// point however often it is asked for, and the tests rely on that when they call it twice.
zevVectorf scattered_point(uint32_t index)
{
    const auto coordinate = [&](uint32_t axis) { return 200 * zev_unit_float(zev_hash(index, axis)) - 100; };
    return {coordinate(0), coordinate(1), coordinate(2)};
}

TEST(Noise, IsSmoothAndCentredAndVanishesOnTheLattice)
{
    zev_noise_init();
    EXPECT_EQ(zev_noise(zevVectorf(3, -5000, 7)), 0);
    double sum = 0, squares = 0;
    constexpr int count = 20000;
    for (int index = 0; index < count; ++index) {
        const float value = zev_noise(scattered_point(index));
        // A tiny step may change the value by 0.01 at most, which catches jumps at cell borders.
        ASSERT_NEAR(zev_noise(scattered_point(index) + zevVectorf(1e-3f)), value, 1e-2);
        sum += value;
        squares += value * value;
    }
    EXPECT_NEAR(sum / count, 0, 0.01);
    // With a mean near 0, this root of the mean square is the spread of the values.
    EXPECT_NEAR(std::sqrt(squares / count), 0.18, 0.03);
}

TEST(Cellular, FindsTheSameFeatureFromItsOwnPlaceAtAMeanDistanceOfOne)
{
    double sum = 0;
    constexpr int count = 5000;
    for (int index = 0; index < count; ++index) {
        float distances[3];
        zevVectorf offsets[3];
        uint32_t ids[3];
        zev_cellular(scattered_point(index), 3, distances, offsets, ids);
        ASSERT_TRUE(std::ranges::is_sorted(distances));
        ASSERT_NEAR(length(offsets[1]), distances[1], 1e-4);
        sum += distances[0];

        // Moves onto the second nearest feature, which must now be the nearest, at a distance of
        // about 0. One result is asked for, so slot 1 still holds the id from the first call for
        // the comparison.
        zev_cellular(scattered_point(index) + offsets[1], 1, distances, offsets, ids);
        ASSERT_LT(distances[0], 1e-3);
        ASSERT_EQ(ids[0], ids[1]);
    }
    EXPECT_NEAR(sum / count, 1, 0.05);
}

TEST(Refraction, FollowsSnellAndFresnel)
{
    const zevVector normal(0, 0, 1);
    // A direction that goes down onto the surface, with the angle measured from the normal: 0
    // gives (0, 0, -1).
    const auto falling = [](double angle) { return zevVector(std::sin(angle), 0, -std::cos(angle)); };
    // Straight on, the reflected part is (0.5 / 2.5)² = 0.04.
    EXPECT_NEAR(zev_fresnel(falling(0), normal, 1, 1.5f), 0.04, 1e-6);
    // At Brewster's angle one polarisation is not reflected, so the average is half of the other
    // one, about 0.074.
    EXPECT_NEAR(zev_fresnel(falling(std::atan(1.5)), normal, 1, 1.5f), square(1.25 / 3.25) / 2, 1e-6);
    EXPECT_EQ(zev_fresnel(-falling(0.3), normal, 1, 1.5f), 0);
    // Total reflection: from the denser side the critical angle is asin(1 / 1.5), about 0.73, and
    // 0.8 lies beyond it. For the same reason zev_refract_dir finds no direction below.
    EXPECT_EQ(zev_fresnel(falling(0.8), normal, 1.5f, 1), 1);

    zevVector refracted;
    EXPECT_FALSE(zev_refract_dir(falling(0.8), normal, 1.5f, 1, refracted));
    ASSERT_TRUE(zev_refract_dir(falling(0.8), normal, 1, 1.5f, refracted));
    EXPECT_LT(length(refracted - falling(std::asin(std::sin(0.8) / 1.5))), 1e-7);
}

TEST(Colorimetry, MatchesTheStandardIlluminantsAndTheGlossScale)
{
    float chromaticity[3];
    // The temperature of illuminant A. The D series follows, with D65 at 6504 and D75 at 7504.
    zev_temperature_to_xyz(2856, chromaticity);
    EXPECT_THAT(chromaticity, testing::Pointwise(testing::FloatNear(5e-4f), {0.4476f, 0.4074f, 0.1450f}));
    zev_cie_d_temperature_to_xy(6504, chromaticity);
    EXPECT_NEAR(chromaticity[0], 0.3127, 2e-4);
    EXPECT_NEAR(chromaticity[1], 0.3291, 2e-4);
    zev_cie_d_temperature_to_xy(7504, chromaticity);
    EXPECT_NEAR(chromaticity[0], 0.2990, 2e-4);

    EXPECT_NEAR(zev_roughness_from_gloss(50), 0.0544, 1e-4);
    EXPECT_NEAR(zev_roughness_from_gloss(0.482994f), 1, 1e-5);
    EXPECT_NEAR(zev_gloss_from_roughness(0.5f), 1.59, 0.01);
    // A roughness below 0 is held at the top of the gloss scale.
    EXPECT_EQ(zev_gloss_from_roughness(-1), 100);
}

} // namespace
