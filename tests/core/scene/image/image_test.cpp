/*
 * Checks filtered lookups, mipmaps, gamma and the RGBE encoding on tiny images whose results can
 * be worked out by hand. make_image fills an image from a function of column and row and prepares
 * it for filtering, and look_up calls one of the lookup methods through a member pointer and
 * returns the first channel. Byte images read back as value / 255, float images as they are.
 */
#include "core/scene/image/image.h"

#include "core/scene/image/rgbe.h"

#include <gmock/gmock.h>

namespace {

using Lookup_function = bool (zevImage::*)(float*, const zevImage_lookup&) const;

constexpr Lookup_function all_lookups[] = {&zevImage::lookup_nearest, &zevImage::lookup_bilinear,
                                           &zevImage::lookup_mipmap,  &zevImage::lookup_anisotropic,
                                           &zevImage::lookup_ewa,     &zevImage::lookup_ewa_full};

/// A prepared grey image of floats, or of bytes when the values are integers.
zevImage_ptr make_image(int width, int height, auto value_at)
{
    using Sample = std::conditional_t<std::is_integral_v<decltype(value_at(0, 0))>, uint8_t, float>;
    // The type that `value_at` returns chooses the format: integers give bytes, anything else
    // floats.
    zevImage_ptr image((sizeof(Sample) == 1 ? zev_image_create_rgb_byte : zev_image_create_rgb_float)(width, height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            std::fill_n(image->row<Sample>(y) + 3 * x, 3, Sample(value_at(x, y)));
    }
    // Comes after the filling, as the mipmap is made from the texels that are there at this point.
    image->prepare(zevImage::Filtered);
    return image;
}

/// The first channel, or -1 for a lookup that fails.
float look_up(const zevImage& image, Lookup_function function, const zevImage_lookup& lookup)
{
    float channels[zevImage::MaxChannels];
    return (image.*function)(channels, lookup) ? channels[0] : -1;
}

TEST(Image, OddEdgesCountTowardsTheLastTexelsOfALevel)
{
    const zevImage_ptr image = make_image(5, 3, [](int x, int y) { return float(x + 10 * y); });
    const auto at_level = [&](int level, float u) {
        // A footprint of 2 texels selects level 1 and one of 4 texels level 2.
        return look_up(*image, &zevImage::lookup_mipmap, {.u = u, .interpolate = false, .du_dx = (1 << level) / 5.0f});
    };
    // Level 1 has two texels. The first covers columns 0 and 1 and all three rows: 0.5 + 10 =
    // 10.5. The second takes columns 2 to 4: 3 + 10 = 13.
    EXPECT_NEAR(at_level(1, 0.1f), 10.5, 1e-4);
    EXPECT_NEAR(at_level(1, 0.5f), 13, 1e-4);
    // Each level averages the one before it without weights: (10.5 + 13) / 2 = 11.75, whereas the
    // mean of all the texels would be 12.
    EXPECT_NEAR(at_level(2, 0), 11.75, 1e-4);

    const zevImage_ptr bytes = make_image(2, 2, [](int x, int) { return 1 + x; });
    // The mean of 1 and 2 is 1.5, which is rounded up.
    EXPECT_FLOAT_EQ(look_up(*bytes, &zevImage::lookup_mipmap, {.du_dx = 1}), 2 / 255.0f);
}

TEST(Image, RgbeEncoding)
{
    // Decoding adds half a step to the mantissa: 128.5 / 256 = 0.501953125. An exponent byte of 0
    // means black whatever the mantissas are.
    EXPECT_EQ((zevRgbe{128, 128, 128, 128}.decode()), zevColor(0.501953125f));
    EXPECT_EQ((zevRgbe{9, 9, 9, 0}.decode()), zevColor(0));
    // 1 is 0.5 * 2^1, which gives the exponent 129 and the mantissa 128. Negative numbers and NaN
    // become 0, and infinity takes the largest code.
    EXPECT_EQ(zevRgbe::encode({1, 0.5f, -1}), (zevRgbe{128, 64, 0, 129}));
    EXPECT_EQ(zevRgbe::encode({INFINITY, NAN, 0}), (zevRgbe{255, 0, 0, 255}));
}

TEST(Image, GammaReachesTheMipmapAndMakesNoNan)
{
    const auto after_gamma = [](auto first, auto second, bool use_table, float du_dx = 0) {
        const zevImage_ptr image = make_image(2, 1, [&](int x, int) { return x == 0 ? first : second; });
        image->apply_gamma(use_table, 2);
        return look_up(*image, &zevImage::lookup_mipmap, {.du_dx = du_dx});
    };
    // sqrt(64 / 255) * 255 is 127.75, and the fraction is cut off. The wide footprint reads a
    // coarse level, so the mipmap must have been changed too.
    EXPECT_FLOAT_EQ(after_gamma(64, 64, false, 9), 127 / 255.0f);
    // Without the table, floats are scaled by the largest value: 16 * sqrt(4 / 16) = 8. With the
    // table the result is the plain root, 2.
    EXPECT_FLOAT_EQ(after_gamma(4.0f, 16.0f, false), 8);
    EXPECT_NEAR(after_gamma(4.0f, 16.0f, true), 2, 1e-5);
    for (const bool use_table : {false, true}) {
        // An all-black image has 0 as its largest value, so the scaling must not divide by it.
        EXPECT_EQ(after_gamma(0.0f, 0.0f, use_table), 0);
        EXPECT_EQ(after_gamma(-1.0f, 1.0f, use_table), 0);
    }
}

TEST(ImageLookup, BordersWrapOrClamp)
{
    // Texel centres lie at half columns. Column 1.75 is a quarter of the way from 2 to 3, hence
    // 2.25; column 0.25 with wrapping mixes 0.75 * 1 + 0.25 * 4 = 1.75.
    const zevImage_ptr image = make_image(4, 1, [](int x, int) { return float(x + 1); });
    const struct {
        Lookup_function function;
        float column;
        bool wrap;
        float expected;
    } cases[] = {
        {&zevImage::lookup_nearest, 4, false, -1},     {&zevImage::lookup_nearest, 4, true, 1},
        {&zevImage::lookup_nearest, -0.5f, true, 4},   {&zevImage::lookup_bilinear, 1.75f, false, 2.25f},
        {&zevImage::lookup_bilinear, 0.25f, false, 1}, {&zevImage::lookup_bilinear, 0.25f, true, 1.75f},
        {&zevImage::lookup_bilinear, 4, false, -1},    {&zevImage::lookup_mipmap, -2.5f, false, 1},
    };
    for (const auto& [function, column, wrap, expected] : cases)
        EXPECT_EQ(look_up(*image, function, {.u = column / 4, .v = 0.5f, .wrap = wrap}), expected) << column;
}

TEST(ImageLookup, AnisotropicProbesLieAlongTheLongerSide)
{
    // Probes at 32 ± 1.6 and 32 ± 4.8, with the weights 0.359 and 0.0000994, each shared by two columns.
    const auto weight_of_column = [](int column) {
        // One column is 1 and the rest are 0, so the result is the weight of that column.
        const zevImage_ptr image = make_image(64, 64, [&](int x, int) { return float(x == column); });
        return look_up(*image, &zevImage::lookup_anisotropic, {.u = 0.5f, .du_dx = 8 / 64.0f, .dv_dy = 1 / 64.0f});
    };
    EXPECT_NEAR(weight_of_column(32), 0, 1e-5);
    // The probe at 30.4 gives column 30 a share of 0.6. Each inner probe carries 0.359 / 0.718, or
    // half of the total.
    EXPECT_NEAR(weight_of_column(30), 0.5 * 0.6, 1e-3);
    EXPECT_NEAR(weight_of_column(33), 0.5 * 0.4, 1e-3);
    EXPECT_NEAR(weight_of_column(37), 0.8 * 0.0000994 / 0.718, 2e-6);
}

TEST(ImageLookup, EllipticalFiltersBlurAcrossStripesButNotAlongThem)
{
    constexpr int size = 512;
    // The stripe is narrow compared with the footprint, so a filter that ignores direction would
    // blur both cases alike.
    const zevImage_ptr diagonal = make_image(size, size, [](int x, int y) { return std::abs(x - y) < 14 ? 255 : 0; });
    for (const Lookup_function function : {&zevImage::lookup_ewa, &zevImage::lookup_ewa_full}) {
        const auto along = [&](float u, float v) {
            return look_up(*diagonal, function, {.u = 0.5f, .v = 0.5f, .du_dx = u / size, .dv_dx = v / size});
        };
        EXPECT_GT(along(120, 120), 0.95);
        EXPECT_LT(along(120, -120), 0.7);
    }
}

TEST(ImageLookup, NoCoordinateOrDerivativeLeavesTheImage)
{
    // Any proper average of a constant image is 51 / 255 = 0.2, so a texel from outside, weights
    // that do not add up to 1 or a failed lookup would show.
    const zevImage_ptr image = make_image(7, 5, [](int, int) { return 51; });
    constexpr float values[] = {0, 0.3f, -40, 1e9f, -1e30f, INFINITY, NAN};
    for (const Lookup_function function : all_lookups) {
        for (const float u : values) {
            for (const float step : values) {
                const zevImage_lookup lookup{.u = u, .v = 0.5f, .du_dx = step, .dv_dx = step / 99, .dv_dy = 0.5f};
                ASSERT_NEAR(look_up(*image, function, lookup), 0.2, 1e-5) << u << ' ' << step;
            }
        }
    }
}

TEST(ImageLookup, GradientsAreCentralDifferencesOfByteImages)
{
    const zevImage_ptr ramp = make_image(8, 4, [](int x, int y) { return 10 * x + 20 * y; });
    float du[3], dv[3];
    ASSERT_TRUE(ramp->gradient(du, dv, {.u = 0.5f, .v = 0.5f}));
    // Gradients are per unit of u and v, not per texel: 10 * 8 columns and 20 * 4 rows both give
    // 80.
    EXPECT_NEAR(du[0], 80 / 255.0, 1e-6);
    EXPECT_NEAR(dv[0], 80 / 255.0, 1e-6);
    // Without wrapping, the first column has no left neighbour to take a difference with.
    EXPECT_FALSE(ramp->gradient(du, dv, {.u = 0, .v = 0.5f, .wrap = false}));
    EXPECT_FALSE(make_image(4, 4, [](int, int) { return 1.0f; })->gradient(du, dv, {.u = 0.5f, .v = 0.5f}));
}

} // namespace
