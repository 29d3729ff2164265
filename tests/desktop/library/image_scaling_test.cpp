#include "desktop/library/image_scaling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(ImageScaling, FilterWeightsFollowTheQuadraticSpline)
{
    // Enlarging by 2 across; rows keep their size, so row 0 of the target takes half of each of two equal rows.
    std::vector<float> wide(4 * 2 * 3);
    const std::vector<float> tall = {1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0};
    scaleImageFloat(tall.data(), wide.data(), 2, 2, 4, 2);
    const std::vector<float> tallSecond = {0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1};
    std::vector<float> wideSecond(4 * 2 * 3);
    scaleImageFloat(tallSecond.data(), wideSecond.data(), 2, 2, 4, 2);
    EXPECT_NEAR(wide[0], 0.6875f, 1e-6f);
    EXPECT_NEAR(wideSecond[0], 0.28125f, 1e-6f);

    // Same size: the mean of a pixel and the next, so the last column gets half its value.
    const std::vector<float> ones(3 * 2 * 3, 1.0f);
    std::vector<float> same(3 * 2 * 3);
    scaleImageFloat(ones.data(), same.data(), 3, 2, 3, 2);
    EXPECT_NEAR(same[0], 1.0f, 1e-6f);
    EXPECT_NEAR(same[2 * 3], 0.5f, 1e-6f);
    EXPECT_NEAR(same[(3 + 2) * 3], 0.25f, 1e-6f);
}

TEST(ImageScaling, ReducedWhiteStaysWhiteAndRgbeDecodes)
{
    const std::vector<unsigned char> white(100 * 100 * 3, 255);
    std::vector<unsigned char> small(37 * 37 * 3);
    scaleImageRgb8(white.data(), small.data(), 100, 100, 37, 37);
    // The weights sum to a little more or less than 1 from place to place; more must not wrap round.
    int full = 0;
    for (int y = 2; y < 35; ++y)
        for (int x = 2; x < 35; ++x) {
            ASSERT_GE(small[(y * 37 + x) * 3], 250) << x << ", " << y;
            full += small[(y * 37 + x) * 3] == 255;
        }
    EXPECT_GT(full, 0);

    // Mantissas 127 with exponent 129, and an exponent of 0, scaled by a ratio of 1 over a 3 x 3 image: the middle
    // pixel takes a quarter of itself and of each neighbour to the right, below and diagonally.
    std::vector<unsigned char> rgbe(3 * 3 * 4);
    for (int p = 0; p < 9; ++p) {
        rgbe[p * 4 + 0] = rgbe[p * 4 + 1] = rgbe[p * 4 + 2] = 127;
        rgbe[p * 4 + 3] = 129;
    }
    std::vector<float> decoded(9 * 3);
    scaleImageRgba8ToFloat(rgbe.data(), decoded.data(), 3, 3, 3, 3);
    EXPECT_FLOAT_EQ(decoded[4 * 3], 127.5f / 128);
    for (int p = 0; p < 9; ++p)
        rgbe[p * 4 + 3] = 0;
    scaleImageRgba8ToFloat(rgbe.data(), decoded.data(), 3, 3, 3, 3);
    EXPECT_EQ(decoded[4 * 3], 0.0f);
}

TEST(ImageScaling, CentringLeavesTheOddPixelAfterTheImage)
{
    const std::vector<unsigned char> source(100 * 50 * 3, 9);
    std::vector<unsigned char> target(101 * 51 * 4, 7);
    EXPECT_FALSE(centerImageRgb8(source.data(), target.data(), 100, 50, 99, 51));
    EXPECT_EQ(target[0], 7);
    ASSERT_TRUE(centerImageRgb8(source.data(), target.data(), 100, 50, 101, 51));
    EXPECT_EQ(target[3], 255);
    EXPECT_EQ(target[100 * 4 + 3], 0);
    EXPECT_EQ(target[(50 * 101) * 4 + 3], 0);
}

TEST(ImageScaling, GammaTableClampsAndInterpolates)
{
    LumGammaTable table;
    table.set(0, 1);
    EXPECT_FLOAT_EQ(table.exposure(), 1e-5f);
    EXPECT_NEAR(table.scale(), 0.00511f, 1e-7f);
    table.set(1, 1);
    const float rgb[3] = {-1, 0.5f, 2};
    unsigned char out[3];
    table.map(rgb, out);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 127);
    EXPECT_EQ(out[2], 255);
    const float nan[3] = {std::nanf(""), 0, 1};
    table.map(nan, out);
    EXPECT_EQ(out[0], 0);
}
