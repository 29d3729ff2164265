#include "core/scene/image/image_db.h"
#include "core/scene/math/sampling.h"
#include "core/scene/platform/text.h"
#include "core/scene/records/environment_settings.h"
#include "core/scene/shading/environment_light.h"
#include "support/test_scene.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using namespace zevEnv_request;

constexpr const char* black_ball = R"(
    object "Ball" { translate 0 2 0 geometry "sphere" {} material "Black" { surface "zev_constant" { "color" 0 0 0 } } })";

constexpr const char* ball_under_roof = R"(
    object "Ball" { translate 0 1 0 geometry "sphere" {} material "Red" { surface "zev_diffuse" { "diffuse" .8 .2 .2 } } })";

/// Sums `term(direction, solid angle)` over the texels of a 512 x 256 panorama, from its lowest row `first_row` up.
template <class Term>
double sum_over_texels(Term term, int first_row = 0)
{
    constexpr int columns = 512, rows = 256;
    double sum = 0;
    for (int y = first_row; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const float longitude = ((x + 0.5f) / columns - 0.5f) * 2 * zevPI;
            const float latitude = ((y + 0.5f) / rows - 0.5f) * zevPI;
            const zevVectorf d(std::cos(latitude) * std::sin(longitude), std::sin(latitude),
                               -std::cos(latitude) * std::cos(longitude));
            sum += term(d, std::cos(latitude) * (2 * zevPI / columns) * (zevPI / rows));
        }
    return sum;
}

/// The light that a shading normal gathers above the real surface of normal `real`, each direction that the real
/// surface hides taken from its mirror image: summed over the texels of the panorama.
template <class Sky>
double light_through_the_mirror(const Sky& sky, const zevVectorf& real, const zevVectorf& shading)
{
    return sum_over_texels([&](const zevVectorf& d, float solid_angle) {
        if (dot(d, real) < 0)
            return 0.0f;
        const float seen = std::max(0.0f, dot(shading, d)) + std::max(0.0f, dot(shading, reflect(d, real)));
        return sky(d).r * seen * solid_angle;
    });
}

/// A scene seen through an environment shader, whose image "sky.hdr" exists only in memory.
class Stage : public TestScene {
public:
    using Radiance = std::function<zevColor(const zevVectorf&)>;

    Stage(const Radiance& radiance, const char* parameters, const char* objects = "")
    {
        paint("sky.hdr", radiance);
        EXPECT_TRUE(load(zev_format(R"(
            image { resolution 48 32 samples 1 }
            camera "Camera" {
                position 0 3 9 direction 0 -0.25 -1 up 0 1 0 fov 50
                reflection map "zev_envmap" { "file" "sky.hdr", %s }
            } %s)",
                                    parameters, objects)));
        EXPECT_TRUE(set_up());
    }

    void paint(const char* name, const Radiance& radiance)
    {
        constexpr int width = 512, height = 256;
        zevImage* image = zev_image_find(scene(), name);
        if (!image)
            zev_image_db_add(scene(), name, image = zev_image_create_rgb_float(width, height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const float longitude = ((x + 0.5f) / width - 0.5f) * 2 * zevPI;
                const float latitude = ((y + 0.5f) / height - 0.5f) * zevPI;
                const float reach = std::cos(latitude);
                radiance({reach * std::sin(longitude), std::sin(latitude), -reach * std::cos(longitude)})
                    .store(image->row<float>(y) + 3 * x);
            }
    }

    zevShader* environment() { return scene().view.reflection_map; }

    template <class T>
    void tell(zevShader_info request, T value)
    {
        if constexpr (std::is_pointer_v<T>)
            EXPECT_TRUE(zev_call_info_shader(nullptr, environment(), request, const_cast<char*>(value)));
        else
            EXPECT_TRUE(zev_call_info_shader(nullptr, environment(), request, &value));
    }

    /// The mean of `measure` over the samples of one pixel.
    zevColor mean(int samples, const std::function<zevColor(zevRay&)>& measure)
    {
        zevColor sum{};
        for (int i = 0; i < samples; ++i) {
            const zevScoped_ray primary = ray();
            primary->sampler().set_index(i);
            sum += measure(*primary);
        }
        return sum / float(samples);
    }

    zevColor seen(const zevVector& origin, const zevVector& direction, int samples = 1)
    {
        return mean(samples, [&](zevRay& ray) {
            ray.origin = origin;
            ray.direction = normalized(direction);
            zevColor colour{};
            ray.trace(colour);
            return colour;
        });
    }

    zevColor irradiance(const zevVector& position, const zevVector& normal, int samples = 256)
    {
        return mean(samples, [&](zevRay& ray) {
            ray.hit_pos = position;
            ray.hit_norm = ray.shading_normal = normalized(normal);
            zevColor colour{};
            EXPECT_TRUE(zev_call_info_shader(&ray, environment(), RealtimeLight, &colour));
            return colour;
        });
    }
};

zevColor white(const zevVectorf&)
{
    return zevColor(1);
}

/// Each channel rises along one axis, so its irradiance is pi + 2 pi / 3 times the normal's component.
zevColor gradient(const zevVectorf& d)
{
    return {1 + d.x, 1 + d.y, 1 + d.z};
}

const zevVectorf sun_direction = normalized(zevVectorf(1, 1.2f, 0.5f));

zevColor sunny(const zevVectorf& d)
{
    return dot(d, sun_direction) > std::cos(zev_radians(2.0f)) ? zevColor(500) : gradient(d) * 0.2f;
}

MATCHER_P2(IsNear, expected, tolerance, "")
{
    *result_listener << arg.r << ' ' << arg.g << ' ' << arg.b;
    return abs(arg - expected).max_channel() <= tolerance;
}

TEST(Envmap, ImageLiesAroundTheSceneAndTurnsWithItsTransform)
{
    Stage stage(gradient, R"("ground" off)");
    EXPECT_THAT(stage.seen({}, {0, 0, -1}), IsNear(zevColor(1, 1, 0), 0.01f));
    EXPECT_THAT(stage.seen({}, {1, 0, 0}), IsNear(zevColor(2, 1, 1), 0.01f));
    EXPECT_THAT(stage.seen({}, {0, 1, 0}), IsNear(zevColor(1, 2, 1), 0.01f));

    zevMatrix quarter_turn;
    quarter_turn.rotate_deg(0, 90, 0);
    stage.tell(SetTransform, quarter_turn);
    EXPECT_THAT(stage.seen({}, {0, 0, -1}), IsNear(zevColor(2, 1, 1), 0.01f));
    EXPECT_THAT(stage.irradiance({}, {0, 0, -1}) / zevPI, IsNear(zevColor(5 / 3.f, 1, 1), 0.01f));
}

TEST(Envmap, IrradianceIsExactForEveryNormalWithAndWithoutSelfShadows)
{
    Stage stage(gradient, R"("ground" off)");
    for (int i = 0; i < 60; ++i) {
        const zevVectorf n = zev_sample_sphere(zev_spread_sample({0.3f, 0.5f}, i, 60));
        const zevColor expected = zevColor(1) + zevColor(n.x, n.y, n.z) * (2 / 3.f);
        stage.tell(SetSharpShadows, 1);
        EXPECT_THAT(stage.irradiance({}, n) / zevPI, IsNear(expected, 0.01f));
        stage.tell(SetSharpShadows, 0);
        EXPECT_THAT(stage.irradiance({}, n, 1) / zevPI, IsNear(expected, 0.02f));
    }
}

TEST(Envmap, SmallSunLightsWithLittleNoiseDownToTheHorizon)
{
    Stage stage([](const zevVectorf& d) { return zevColor(sunny(d).r > 100 ? 500 : 0); }, R"("ground" off)");
    const float head_on = stage.irradiance({}, sun_direction).r;
    EXPECT_NEAR(head_on, 500 * zevPI * square(std::sin(zev_radians(2.0f))), 0.1);

    const zevFramef frame = zevFramef::around(sun_direction);
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const zevVectorf across =
            frame.u * std::cos(zev_radians(1.f * degrees)) + frame.v * std::sin(zev_radians(1.f * degrees));
        EXPECT_NEAR(stage.irradiance({}, across + sun_direction * 0.05f, 4).r / head_on, 0.05, 0.005) << degrees;
    }
}

TEST(Envmap, DirectionsMirroredOutOfTheRealSurfaceFindTheSunWithoutFlashes)
{
    // The shading normal leans 30 degrees from the real surface's towards a low sun, so that the sun's mirror image
    // through the real surface lies in the dim sky that the shading normal still sees.
    const zevVectorf sun(std::cos(zev_radians(15.0f)), std::sin(zev_radians(15.0f)), 0);
    const auto sky = [&](const zevVectorf& d) {
        return zevColor(dot(d, sun) > std::cos(zev_radians(5.0f)) ? 500 : 0.2f);
    };
    Stage stage(sky, R"("ground" off)");
    stage.tell(SetSharpShadows, 1);
    const zevVectorf real(0, 1, 0), shading(std::sin(zev_radians(30.0f)), std::cos(zev_radians(30.0f)), 0);

    // The light that the shading normal gathers, each direction that the real surface hides taken from its mirror
    // image: summed over the texels of the image.
    const double expected = light_through_the_mirror(sky, real, shading);

    float brightest = 0;
    const float mean =
        stage
            .mean(4096,
                  [&](zevRay& ray) {
                      ray.hit_pos = {};
                      ray.hit_norm = zevVector(real);
                      ray.shading_normal = zevVector(shading);
                      zevColor colour{};
                      EXPECT_TRUE(zev_call_info_shader(&ray, stage.environment(), RealtimeLight, &colour));
                      brightest = std::max(brightest, colour.r);
                      return colour;
                  })
            .r;
    EXPECT_NEAR(mean / expected, 1, 0.02);
    EXPECT_LT(brightest, 3 * mean);
}

TEST(Envmap, AHitInTheShadeOfTheSunFindsTheSkyInEveryPass)
{
    // The sun and the sky each bring about half of the light on a floor, and a black ball hides the sun from a point.
    const zevVectorf sun = normalized(zevVectorf(1, 1, 0));
    const auto sky = [&](const zevVectorf& d) {
        return zevColor(dot(d, sun) > std::cos(zev_radians(5.0f)) ? 37 : 0.2f);
    };
    Stage stage(sky, R"("ground" off)", black_ball);
    stage.options().realtime = true;
    stage.tell(SetSharpShadows, 1);
    const zevVector ball(0, 2, 0), point = ball - zevVector(sun) * 3;

    // The light of the texels that the ball leaves open.
    const double expected = sum_over_texels(
        [&](const zevVectorf& direction, float solid_angle) {
            const zevVector d(direction);
            const double along = dot(ball - point, d);
            if (along > 0 && length_squared(ball - point) - square(along) < 1)
                return 0.0f;
            return sky(direction).r * direction.y * solid_angle;
        },
        128);

    int dark = 0;
    const float mean =
        stage
            .mean(4096,
                  [&](zevRay& ray) {
                      ray.hit_pos = point;
                      ray.hit_norm = ray.shading_normal = {0, 1, 0};
                      zevColor colour{};
                      EXPECT_TRUE(zev_call_info_shader(&ray, stage.environment(), RealtimeLight, &colour));
                      dark += colour.r == 0;
                      return colour;
                  })
            .r;
    EXPECT_NEAR(mean / expected, 1, 0.02);
    // Were both samples of a pass free to go to the hidden sun, a fifth of the passes would be black.
    EXPECT_LT(dark, 4096 / 8);
}

/// The sky's light at a hit that sends `bounces` cosine-distributed bounces, each mirrored out of the real surface as
/// the renderer's are: the light's own samples, and what each bounce that `escapes` brings.
zevColor shared_with_bounces(Stage& stage, zevRay& ray, int bounces,
                             const std::function<bool(const zevVector&)>& escapes)
{
    zevEnv_sky_light light{bounces};
    EXPECT_TRUE(zev_call_info_shader(&ray, stage.environment(), RealtimeLightWithBounces, &light));
    zevColor sum = light.irradiance;
    for (int i = 0; i < bounces; ++i) {
        const zevVector2f point = zev_sample_disc(ray.sampler().next_2d());
        const double height = std::sqrt(std::max(0.0, 1 - square(double(point.x)) - square(double(point.y))));
        const zevVector towards =
            ray.kept_above_surface(zevFrame::around(ray.shading_normal).to_world({point.x, point.y, height}));
        if (!escapes(towards))
            continue;
        zevEnv_escaped_bounce escaped{towards, light.samples, bounces};
        EXPECT_TRUE(zev_call_info_shader(&ray, stage.environment(), EscapedBounce, &escaped));
        sum += escaped.irradiance;
    }
    return sum;
}

TEST(Envmap, LightSharedWithTheBouncesKeepsItsMeanWhereTheShadingNormalLeans)
{
    // A sun and a sky of a gradient; the shading normal leans 30 degrees from the real surface's, so that both the
    // samples and the bounces are mirrored out of the surface in some directions.
    const zevVectorf sun(std::cos(zev_radians(40.0f)), std::sin(zev_radians(40.0f)), 0);
    const auto sky = [&](const zevVectorf& d) {
        return dot(d, sun) > std::cos(zev_radians(3.0f)) ? zevColor(300) : gradient(d);
    };
    Stage stage(sky, R"("ground" off)");
    stage.tell(SetSharpShadows, 1);
    const zevVectorf real(0, 1, 0), shading(std::sin(zev_radians(30.0f)), std::cos(zev_radians(30.0f)), 0);
    const double expected = light_through_the_mirror(sky, real, shading);

    const auto at_hit = [&](zevRay& ray) {
        ray.hit_pos = {};
        ray.hit_norm = zevVector(real);
        ray.shading_normal = zevVector(shading);
    };
    zevEnv_sky_light refused{2};
    const zevScoped_ray final_ray = stage.ray();
    at_hit(*final_ray);
    EXPECT_FALSE(zev_call_info_shader(&*final_ray, stage.environment(), RealtimeLightWithBounces, &refused))
        << "a final render counts the sky that its bounces find in their own way";

    stage.options().realtime = true;
    for (const int bounces : {1, 2}) {
        const float mean =
            stage
                .mean(8192,
                      [&](zevRay& ray) {
                          at_hit(ray);
                          return shared_with_bounces(stage, ray, bounces, [](const zevVector&) { return true; });
                      })
                .r;
        EXPECT_NEAR(mean / expected, 1, 0.02) << bounces;
    }
}

TEST(Envmap, LightSharedWithTheBouncesHasLessNoiseInTheShadeOfABall)
{
    // An even sky, a ball that hides part of it from a point below: the bounces that escape add their rays to the
    // light's samples, which alone find the same shadow with twice the spread.
    Stage stage(white, R"("ground" off)", black_ball);
    stage.options().realtime = true;
    stage.tell(SetSharpShadows, 1);
    const zevVector ball(0, 2, 0), point(0.6, 0, 0);
    const auto escapes = [&](const zevVector& d) {
        const double along = dot(ball - point, d);
        return !(along > 0 && length_squared(ball - point) - square(along) < 1);
    };
    const double expected = sum_over_texels(
        [&](const zevVectorf& d, float solid_angle) { return escapes(zevVector(d)) ? d.y * solid_angle : 0.0f; }, 128);

    struct Spread {
        double sum = 0, squares = 0;
        void add(float value) { sum += value, squares += square(double(value)); }
    };
    constexpr int count = 4096;
    Spread alone, shared;
    stage.mean(count, [&](zevRay& ray) {
        ray.hit_pos = point;
        ray.hit_norm = ray.shading_normal = {0, 1, 0};
        zevColor light{};
        EXPECT_TRUE(zev_call_info_shader(&ray, stage.environment(), RealtimeLight, &light));
        alone.add(light.r);
        return light;
    });
    stage.mean(count, [&](zevRay& ray) {
        ray.hit_pos = point;
        ray.hit_norm = ray.shading_normal = {0, 1, 0};
        const zevColor light = shared_with_bounces(stage, ray, 2, escapes);
        shared.add(light.r);
        return light;
    });
    const auto variance = [&](const Spread& spread) { return spread.squares / count - square(spread.sum / count); };
    EXPECT_NEAR(alone.sum / count / expected, 1, 0.02);
    EXPECT_NEAR(shared.sum / count / expected, 1, 0.02);
    EXPECT_LT(variance(shared), 0.7 * variance(alone));
}

TEST(Envmap, SamplesForGlossyLobesAgreeWithTheirDensity)
{
    Stage stage(sunny, R"("ground" off)");
    int disagreements = 0;
    const zevColor sphere = stage.mean(4096, [&](zevRay& ray) {
        const zevEnvironment_light& light = *zev_environment_light(ray);
        const auto sample = light.sample(ray, ray.sampler().next_2d());
        disagreements += std::abs(light.density(ray, sample.direction) / sample.density - 1) > 0.02f;
        return zevColor(1 / sample.density);
    });
    EXPECT_NEAR(sphere.r, 4 * zevPI, 0.1);
    EXPECT_LT(disagreements, 10); // those on the very edge of a texel
}

TEST(Envmap, GlossyLobesFindASunOfLittlePowerInHalfTheirDraws)
{
    // A sun of 2 degrees that brings a tenth of the sphere's light: drawn by brightness alone, nine of ten draws for
    // a glossy lobe would miss it.
    const zevVectorf sun = normalized(zevVectorf(-1, 1, 0.3f));
    const float sun_radiance = 100, sky_radiance = 0.3f, sun_cosine = std::cos(zev_radians(2.0f));
    Stage stage([&](const zevVectorf& d) { return zevColor(dot(d, sun) > sun_cosine ? sun_radiance : sky_radiance); },
                R"("ground" off)");
    int on_the_sun = 0, disagreements = 0;
    const zevColor total = stage.mean(4096, [&](zevRay& ray) {
        const zevEnvironment_light& light = *zev_environment_light(ray);
        const auto sample = light.sample(ray, ray.sampler().next_2d());
        on_the_sun += sample.radiance.r > sun_radiance / 2;
        disagreements += std::abs(light.density(ray, sample.direction) / sample.density - 1) > 0.02f;
        return sample.radiance / sample.density;
    });
    const float expected = sky_radiance * 4 * zevPI + (sun_radiance - sky_radiance) * 2 * zevPI * (1 - sun_cosine);
    EXPECT_NEAR(total.r / expected, 1, 0.03);
    EXPECT_LT(disagreements, 10);
    EXPECT_GT(on_the_sun, 4096 * 0.35);
    EXPECT_LT(on_the_sun, 4096 * 0.6); // the rest of the sky keeps its share
}

TEST(Envmap, GroundAndSurfacesShowTheShadowOfABall)
{
    Stage stage(white, R"("ground_size" 40)", black_ball);
    for (const bool self_shadows : {true, false})
        for (const double x : {0.0, 1.5, 4.0}) {
            const auto open = float(1 - 2 / std::pow(std::hypot(x, 2), 3));
            stage.options().realtime = true;
            stage.tell(SetSharpShadows, int(self_shadows));
            EXPECT_THAT(stage.seen({x, 0.5, 0}, {0, -1, 0}, 1024),
                        IsNear(zevColor(open), self_shadows ? 0.005f : 0.04f));
            EXPECT_THAT(stage.irradiance({x, 0, 0}, {0, 1, 0}, 1024) / zevPI,
                        IsNear(zevColor(self_shadows ? open : 1), 0.01f));
        }
    EXPECT_EQ(stage.seen({21, 0.5, 0}, {0, -1, 0}), zevColor(1));
}

TEST(Envmap, ShadowEdgeOfASmallSunLiesWhereTheImageShowsIt)
{
    // A sun of 1.5 degrees' radius, about four texels of the sky's light table across, and a black ball before it.
    const float sun_radius = zev_radians(1.5f);
    const auto sun = [&](const zevVectorf& d) {
        return zevColor(dot(d, sun_direction) > std::cos(sun_radius) ? 2000 : 0);
    };
    Stage stage(sun, R"("ground" off)", black_ball);
    Stage open(sun, R"("ground" off)");
    stage.tell(SetSharpShadows, 1);

    // The light of the image as the camera sees it, summed over a fine grid around the sun, with the ball's shadow.
    const zevFramef frame = zevFramef::around(sun_direction);
    constexpr int steps = 240;
    const float reach = 2.2f * sun_radius, step = 2 * reach / steps;
    std::vector<std::pair<zevVectorf, float>> light; // direction and radiance times solid angle
    for (int i = 0; i < steps; ++i)
        for (int j = 0; j < steps; ++j) {
            const float u = -reach + (float(i) + 0.5f) * step, v = -reach + (float(j) + 0.5f) * step;
            const zevVectorf d = normalized(sun_direction + frame.u * u + frame.v * v);
            const float radiance = open.seen({}, zevVector(d)).r;
            if (radiance > 0)
                light.emplace_back(d, radiance * square(step) / std::pow(1 + u * u + v * v, 1.5f));
        }
    const zevVectorf centre(0, 2, 0);
    const auto expected = [&](const zevVectorf& position) {
        const zevVectorf to_centre = centre - position;
        double sum = 0;
        for (const auto& [d, power] : light) {
            const float along = dot(to_centre, d);
            if (!(along > 0 && length_squared(to_centre - d * along) < 1))
                sum += power * dot(d, sun_direction);
        }
        return sum;
    };

    // Points from which the ball hides all of the sun, part of it or none, across its penumbra.
    const float distance = 4, edge = std::asin(1 / distance);
    const double unshadowed = expected({0, -100, 0});
    for (int k = -4; k <= 4; ++k) {
        const float angle = edge + float(k) * 0.4f * sun_radius;
        const zevVectorf towards_ball = sun_direction * std::cos(angle) + frame.u * std::sin(angle);
        const zevVectorf position = centre - towards_ball * distance;
        const float seen = stage.irradiance(zevVector(position), zevVector(sun_direction), 2048).r;
        EXPECT_NEAR(seen / unshadowed, expected(position) / unshadowed, 0.003) << k;
    }
}

TEST(Envmap, GroundShadowsEnterTheAlphaChannel)
{
    Stage stage(white, R"("background_mode" 0)", ball_under_roof);
    const TestImage seen = stage.render("rgb");
    const TestImage image = stage.render("rgba");
    EXPECT_EQ(image.alpha(2, 2), 0);
    EXPECT_NEAR(image.alpha(24, 22), 1 - seen.color(24, 22).r, 1e-3);
    EXPECT_GT(image.alpha(24, 22), 0.1);
    // The shadow of a black shadow colour over the white background: laid over another picture, it darkens that.
    EXPECT_THAT(image.color(24, 22), IsNear(zevColor(0), 1e-3f));
    EXPECT_THAT(image.color(2, 2), IsNear(zevColor(0), 1e-6f));
    EXPECT_THAT(seen.color(2, 2), IsNear(zevColor(1), 1e-6f));
}

TEST(Envmap, EachSettingChangesThePictureAndLivesInTheParameters)
{
    Stage stage(sunny, R"("radius" 12)", ball_under_roof);
    stage.paint("other.hdr", gradient);
    stage.options().ambient = true;
    stage.options().no_ambient_cache = true;
    stage.options().ambient_complexity = 0.2f;
    zevMatrix turn;
    turn.rotate_deg(0, 70, 0);

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"brightness", [&] { stage.tell(SetBrightness, 0.7f); }},
        {"gamma", [&] { stage.tell(SetGamma, 1.5f); }},
        {"rotation", [&] { stage.tell(DragTransform, turn); }},
        {"size", [&] { stage.tell(SetSize, zevRT_environment_settings{.size = 30}); }},
        {"height", [&] { stage.tell(SetHeight, 0.2f); }},
        {"flattening", [&] { stage.tell(SetFlattenGround, 1); }},
        {"shadow colour", [&] { stage.tell(SetGroundShadowColor, zevColor(0, 0, 0.8f)); }},
        {"shadow quality", [&] { stage.tell(SetShadowQuality, 0.1f); }},
        {"ground illumination", [&] { stage.tell(SetGroundIndirect, 1); }},
        {"reflections", [&] { stage.tell(SetGroundReflections, 1); }},
        {"ground size", [&] { stage.tell(SetGroundSize, 4.0f); }},
        {"shadows", [&] { stage.tell(SetGroundShadows, 0); }},
        {"ground", [&] { stage.tell(SetGround, 0); }},
        {"no rotation", [&] { stage.tell(ResetTransform, 0); }},
        {"image", [&] { stage.tell(LoadImage, "other.hdr"); }},
        {"visibility", [&] { stage.tell(SetVisible, 0); }},
        {"background", [&] { stage.tell(SetBackgroundColor, zevColor(0, 1, 0)); }},
        {"backplate", [&] { stage.tell(LoadBackplate, "sky.hdr"); }},
        {"backplate brightness", [&] { stage.tell(SetBackplateBrightness, 2.0f); }},
        {"hidden backplate", [&] { stage.tell(SetBackplateVisible, 0); }},
    };
    TestImage before = stage.render("rgb");
    for (const auto& [name, change] : changes) {
        change();
        const TestImage after = stage.render("rgb");
        EXPECT_FALSE(after.values == before.values) << name;

        stage.scene().cameras->reflection_map = zev_shader_clone(stage.scene(), stage.environment());
        before = stage.render("rgb");
        EXPECT_TRUE(after.values == before.values) << name;
    }
    EXPECT_THAT(stage.messages.problems(), testing::IsEmpty());
}

TEST(Envmap, BackplateFillsTheImageUpright)
{
    Stage stage(white, R"("ground" off)");
    stage.paint("plate.hdr", [](const zevVectorf& d) { return zevColor(d.x > 0, d.y > 0, 0); });
    stage.tell(LoadBackplate, "plate.hdr");
    const TestImage image = stage.render("rgb");
    EXPECT_THAT(image.color(40, 4), IsNear(zevColor(1, 1, 0), 1e-4f));
    EXPECT_THAT(image.color(8, 28), IsNear(zevColor(0), 1e-4f));
}

TEST(Envmap, APictureThatCannotBeLoadedIsNamedAsWhatItIsFor)
{
    Stage stage(white, R"("ground" off)");
    stage.tell(LoadBackplate, "gone.jpg");
    stage.tell(LoadImage, "missing.hdr");
    EXPECT_THAT(stage.messages.warnings(),
                testing::IsSupersetOf({testing::EndsWith("gone.jpg\" of the backplate\n"),
                                       testing::EndsWith("missing.hdr\" of the environment\n")}));
}

TEST(Envmap, ABackplateWhosePictureIsMissingLeavesTheLightingEnvironmentBehindTheModel)
{
    // As the window chooses a backplate: the environment hidden, beside a background colour that is not to show.
    Stage stage(gradient, R"("ground" off)", ball_under_roof);
    const TestImage environment = stage.render("rgb");
    stage.tell(SetBackgroundColor, zevColor(0, 1, 0));
    stage.tell(SetVisible, 0);
    stage.tell(LoadBackplate, "gone.jpg");
    const TestImage missing = stage.render("rgb");
    EXPECT_THAT(missing.color(0, 0), IsNear(environment.color(0, 0), 1e-6f));
    EXPECT_TRUE(missing.values == environment.values);

    // Without a backplate chosen, the colour is the background.
    stage.tell(SetBackplateVisible, 0);
    EXPECT_THAT(stage.render("rgb").color(0, 0), IsNear(zevColor(0, 1, 0), 1e-4f));
}

TEST(Envmap, FollowsAnImageThatChangesInMemoryAndSurvivesAMissingOne)
{
    Stage stage(white, R"("ground" off)");
    EXPECT_THAT(stage.irradiance({}, {0, 1, 0}), IsNear(zevColor(zevPI), 0.02f));
    stage.paint("sky.hdr", [](const zevVectorf&) { return zevColor(2, 0, NAN); });
    stage.tell(ImageChangedInMemory, 0);
    EXPECT_THAT(stage.irradiance({}, {0, 1, 0}), IsNear(zevColor(2 * zevPI, 0, 0), 0.04f));

    stage.tell(LoadImage, "missing.hdr");
    EXPECT_TRUE(stage.messages.saw("missing.hdr"));
    EXPECT_EQ(stage.seen({}, {0, 1, 0}), zevColor(0.5f));
}

} // namespace
