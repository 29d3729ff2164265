/*
 * Measures how much light survives the way to a point, first along one hand-made shadow ray and
 * then through the full shading of a floor lit by point lights. The Shadows fixture lays the floor
 * through the origin, and its helpers call set_up() again before each measurement, so a test can
 * keep adding objects or switch the shadow mode in between.
 */
#include "stage.h"

namespace {

class Shadows : public Stage {
protected:
    Shadows() { add_plane({0, 0, 0}, {0, 0, 1}, lambert(1), 10); }

    /// The share of a light at the height 10 that reaches the origin.
    float transmittance(std::span<const zevObject* const> ignored = {}, zevShader* medium = nullptr)
    {
        set_up();
        const zevScoped_ray shadow(ray({}, {0, 0, -1}), zevRAY_SHADOW);
        // Written on each call, so a list from an earlier call does not linger. The span only
        // refers to the caller's array, which has to outlive the trace.
        shadow->thread->ignored_objects = ignored;
        shadow->origin = {};
        shadow->direction = {0, 0, 1};
        shadow->distance = 10;
        shadow->volume = medium;
        zevColor light(1);
        const bool arrives = shadow->trace_shadow(light);
        // The trace may shorten the ray on its way but has to restore the length.
        EXPECT_EQ(shadow->distance, 10);
        return arrives ? light.r : 0;
    }

    zevMaterial* absorbing(float sigma)
    {
        zevMaterial* made = glowing(0);
        made->volume =
            shader({.filter = [=](zevColor& light, zevRay& ray) { light *= std::exp(-sigma * ray.distance); }});
        return made;
    }

    zevMaterial* tinted(float share)
    {
        zevMaterial* made = material({.filter = [=](zevColor& light, zevRay&) { light *= share; }});
        // Without a shadow shader the plate would block like glowing(0). The same instance serves
        // for both, and its filter dims the light.
        made->shadow = made->surface;
        return made;
    }

    float irradiance_at_origin()
    {
        set_up();
        // The floor's albedo is 1 and it reflects irradiance / pi, so multiplying by pi gives the
        // irradiance back.
        return see({0, -1, 1}, {0, 1, -1}) * zevPI;
    }

    uint64_t traced_rays() const { return zev_tls_base(scene, 0)->traced_rays; }
};

} // namespace

TEST_F(Shadows, MediaAbsorbOverTheLengthInsideThem)
{
    EXPECT_NEAR(transmittance({}, absorbing(0.1f)->volume), std::exp(-1), 1e-4);

    // The farther one is met first, and the light lies inside the last.
    add_sphere({0, 0, 6}, 1, absorbing(0.5f));
    add_sphere({0, 0, 2}, 0.5, absorbing(0.25f));
    // Path length times density adds up in the exponent: 2 * 0.5 + 1 * 0.25 = 1.25. The sphere
    // around the light adds 1 * 0.75, from height 9 to 10.
    EXPECT_NEAR(transmittance(), std::exp(-1.25), 1e-4);
    add_sphere({0, 0, 10}, 1, absorbing(0.75f));
    EXPECT_NEAR(transmittance(), std::exp(-2), 1e-4);
}

TEST_F(Shadows, AnOpaquePlateBlocksOnEitherSideOfGlass)
{
    add_plane({0, 0, 3}, {0, 0, 1}, tinted(0.5f), 1);
    add_sphere({0, 0, 5}, 1, absorbing(0));
    EXPECT_EQ(transmittance(), 0.5f);

    for (const double height : {1, 8}) {
        zevObject& plate = add_plane({0, 0, height}, {0, 0, 1}, glowing(0), 1);
        EXPECT_EQ(transmittance(), 0) << height;
        // The plate stays in the scene for the next round, where it no longer casts a shadow.
        plate.set(zevObject::LightGeometry);
        EXPECT_EQ(transmittance(), 0.5f) << height;
    }
}

TEST_F(Shadows, IgnoredObjectsAndTheLightsOwnSurfaceCastNone)
{
    add_plane({0, 0, 10}, {0, 0, -1}, glowing(0), 1);
    const zevObject* const ball[] = {&add_sphere({0, 0, 5}, 1, glowing(0))};
    EXPECT_EQ(transmittance(), 0);
    EXPECT_EQ(transmittance(ball), 1);

    add_plane({0, 0, 2}, {0, 0, 1}, glowing(0), 1);
    EXPECT_EQ(transmittance(ball), 0);
}

TEST_F(Shadows, PointLightsAddUpUnderEveryMode)
{
    add_point_light({0, 0, 2}, 8);
    add_point_light({3, 0, 4}, 50);
    add_point_light({0, 0, -1}, 100);
    // Intensity over squared distance times cosine: 8 / 4 = 2 from above, and 50 / 25 * 4 / 5 =
    // 1.6 from the side. The third light lies below the floor and adds nothing.
    const float above = 8.0f / 4, aside = 50.0f / 25 * 0.8f;
    EXPECT_NEAR(irradiance_at_origin(), above + aside, 1e-5);

    add_sphere({0, 0, 1.5}, 0.1, glowing(0));
    using enum zevShadow_mode;
    for (const zevShadow_mode mode : {On, Sorted, Accurate, Off}) {
        options.shadow_mode = mode;
        EXPECT_NEAR(irradiance_at_origin(), mode == Off ? above + aside : aside, 1e-5) << int(mode);
    }
}

TEST_F(Shadows, OnlyTheAccurateModeKeepsFaintLight)
{
    add_point_light({0, 0, 1}, 1e-6f);
    EXPECT_EQ(irradiance_at_origin(), 0);
    options.shadow_mode = zevShadow_mode::Accurate;
    EXPECT_FLOAT_EQ(irradiance_at_origin(), 1e-6f);
}

TEST_F(Shadows, SortedShadowsExtrapolateFromTheBrightestLight)
{
    options.shadow_mode = zevShadow_mode::Sorted;
    add_point_light({0, 0, 2}, 400);
    add_point_light({0, 0, 4}, 16);
    add_sphere({0, 0, 3}, 0.1, glowing(0));
    // The lights bring 400 / 4 = 100 and 16 / 16 = 1. The ball hides only the fainter one, yet its
    // 1 is added untraced because the brightest got through. The two rays are the one from the eye
    // and one shadow.
    EXPECT_NEAR(irradiance_at_origin(), 101, 1e-4);
    EXPECT_EQ(traced_rays(), 2u);

    // Now the brightest is blocked, so the second light is traced as well and found hidden too.
    add_sphere({0, 0, 1.5}, 0.1, glowing(0));
    EXPECT_EQ(irradiance_at_origin(), 0);
    EXPECT_EQ(traced_rays(), 3u);
}

TEST_F(Shadows, LightSamplesCanBeWalkedOneByOne)
{
    const auto walk = [&] {
        set_up();
        zevRay& shaded = hit({0, -1, 1}, {0, 1, -1});
        zevColor sum{}, light;
        for (int i = 0; zevRay* shadow = shaded.get_light_sample(light, i); ++i)
            shadow->evaluate_shadow(sum, light, shaded);
        // Walking to the end has to give the shadow ray back, leaving only the root ray on the
        // stack.
        EXPECT_EQ(shaded.thread->rays.depth(), 1u);
        return sum.r;
    };
    EXPECT_EQ(walk(), 0);

    add_point_light({0, 0, 2}, 4);
    add_point_light({0, 0, 4}, 160);
    add_sphere({0, 0, 3}, 0.1, glowing(0));
    EXPECT_FLOAT_EQ(walk(), 1);

    // Makes 4097 lights in all, more than fit, which has to give one warning instead of an
    // overflow.
    for (int i = 0; i < 4095; ++i)
        add_point_light({0, 0, -1}, 1);
    walk();
    EXPECT_THAT(messages.warnings(), testing::ElementsAre(testing::HasSubstr("Maximum shadow capacity reached!")));
}
