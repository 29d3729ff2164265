/*
 * Checks diffuse indirect light against results that can be worked out by hand, both with fresh
 * rays for each sample and with cached records. Furnaces, a black sphere over a floor and a tilted
 * normal have exact answers, while the ball over a floor is compared with a picture made from many
 * rays. no_ambient_cache chooses between the two ways, and after a change of scene or options the
 * tests call set_up() or render() before they use the light again.
 */
#include "core/raytrace/globillum/hemisphere_sampler.h"
#include "stage.h"

using testing::Each;
using testing::FloatNear;

namespace {

class Globillum : public Stage {
protected:
    Globillum() { options.ambient = true; }

    /// The irradiance on a floor at z = 0, averaged over samples.
    float floor_irradiance(const zevVector& point, int samples)
    {
        float sum = 0;
        for (int sample = 0; sample < samples; ++sample) {
            // Starts 0.1 above the floor, below whatever hangs over the point.
            zevRay& down = hit(point + zevVector(0, 0, 0.1), {0, 0, -1});
            // The sample number varies the directions, so averaging over the turns brings the
            // noise down.
            down.thread->begin_sample(0, 0, sample);
            zevColor irradiance;
            EXPECT_TRUE(down.compute_indirect_light(irradiance));
            sum += irradiance.r;
        }
        return sum / float(samples);
    }

    // Counts what the last cached render left, so it has to be read before the next one.
    size_t record_count() const { return globillum.ambient_cache()->records().size(); }

    /// A matte ball over a floor of the material, under a sky that grows brighter one way, seen from above, one sample
    /// a pixel and records down to the second bounce.
    void set_up_ball_over(zevMaterial* floor)
    {
        add_plane({0, 0, -1}, {0, 0, 1}, floor, 8);
        // The ball ends at z = -0.7, 0.3 above the floor, so the light changes quickly in the gap
        // beneath it.
        add_sphere({0, 0, 0.3}, 1, lambert(0.7f));
        set_environment([](zevRay& ray) { return zevColor(float(1 + 0.5 * ray.direction.x)); });
        scene.cameras->position = {0, -3, 1};
        scene.cameras->direction = normalized(zevVector(0, 3, -1.5));
        options.samples = 1;
        options.feature_size = 1;
        options.ambient_trace_level = 2;
    }
};

/// The irradiance at a distance from the foot of a black unit sphere whose centre is 2 above the floor.
float under_black_sphere(double aside)
{
    // At distance d the sphere takes pi * cos / (d * d) from the pi of an open sky, and cos is 2 /
    // d, which gives 2 / d^3. Directly below, d = 2 leaves 1 - 2 / 8 = 0.75. This holds because
    // the whole sphere is above the floor's horizon.
    return float(zevPI * (1 - 2 / std::pow(std::hypot(aside, 2), 3)));
}

/// The mean of the relative differences of the picture's values from the reference's, and of their sizes.
std::pair<double, double> relative_difference(const Picture& picture, const Picture& reference)
{
    // Signed differences cancel out and show an overall shift; absolute ones also show noise and
    // blotches. The reference must not contain zeros.
    double bias = 0, error = 0;
    for (size_t i = 0; i < reference.floats.size(); ++i) {
        bias += picture.floats[i] / reference.floats[i] - 1;
        error += std::abs(picture.floats[i] / reference.floats[i] - 1);
    }
    const auto count = double(reference.floats.size());
    return {bias / count, error / count};
}

} // namespace

TEST_F(Globillum, AWhiteBodyVanishesInTheFurnace)
{
    // A surface that reflects everything and receives 1 from all sides shows 1 itself, so it
    // cannot be told from the background.
    add_sphere({}, 2, lambert(1));
    set_environment(1);
    options.no_ambient_cache = true;
    EXPECT_THAT(render(64, 64).floats, Each(FloatNear(1, 1e-4f)));
    options.no_ambient_cache = false;
    EXPECT_THAT(render(64, 64).floats, Each(FloatNear(1, 0.015f)));
}

TEST_F(Globillum, AClosedFurnaceGivesTheTruncatedSeries)
{
    // Each bounce adds half of the previous term to the emission of 1: 1 + 0.5 = 1.5, then 1.75,
    // then 1.875.
    add_sphere({}, 5, lambert(0.5f, 1));
    const struct {
        int bounces;
        // The constant replaces the bounces that are cut off. The endless series adds up to 2,
        // whose irradiance is 2 * pi, so with that constant the result is 2 at any depth.
        float constant, expected;
    } cases[] = {{1, 0, 1.5f}, {2, 0, 1.75f}, {3, 0, 1.875f}, {0, 2 * zevPI, 2}, {2, 2 * zevPI, 2}};

    for (const bool cached : {false, true}) {
        for (const auto [bounces, constant, expected] : cases) {
            options.no_ambient_cache = !cached;
            options.ambient_trace_level = bounces;
            options.ambient_constant = zevColor(constant);
            EXPECT_THAT(render(12, 12).floats, Each(FloatNear(expected, cached ? 0.015f * expected : 1e-4f)))
                << bounces << " bounces, cached: " << cached;
        }
    }
}

TEST_F(Globillum, ABlackSphereTakesItsSolidAngleAwayAtAnyScaleAndBrightness)
{
    const struct {
        double scale;
        float radiance;
    } cases[] = {{1, 1}, {0.01, 2}, {100, 0.5f}};

    add_plane({}, {0, 0, 1}, lambert(0.5f));
    for (const auto [scale, radiance] : cases) {
        zevObject& floor = *scene.objects;
        // Linking the new sphere straight behind the floor drops the sphere of the case before.
        floor.next = &add_sphere({0, 0, 2 * scale}, scale, glowing(0));
        scene.cameras->position = zevVector(0, -4, 1) * scale;
        set_environment(radiance);

        for (const bool cached : {false, true}) {
            options.no_ambient_cache = !cached;
            // The cache option has just changed, so the renderer has to be prepared again.
            set_up();
            for (const double aside : {0.0, 1.0, 3.0}) {
                // From (0, -4, 1) along (aside, 4, -1) the ray meets the floor at (aside, 0, 0),
                // all of it times the scale.
                zevRay& seen = hit(scene.cameras->position, zevVector(aside, 4, -1));
                zevColor sum{}, irradiance;
                for (int sample = 0; sample < 256; ++sample) {
                    seen.thread->begin_sample(0, 0, sample);
                    seen.compute_indirect_light(irradiance);
                    sum += irradiance / 256;
                }
                // Sphere and point are scaled together, so the angles stay the same and the
                // radiance is the only factor.
                const float expected = radiance * under_black_sphere(aside);
                EXPECT_NEAR(sum.r, expected, (cached ? 0.03 : 0.01) * expected) << scale << ", " << aside;
            }
        }
    }
}

TEST_F(Globillum, TheLightFollowsTheShadingNormalAndNoneIsLostInTheSurface)
{
    const zevVector tilted = normalized(zevVector(0.3, 0, 1));
    add_plane({}, {0, 0, 1}, glowing(0), 10);
    // Green grows with x and shows where the hemisphere points; red is constant and shows whether
    // part of it is lost.
    set_environment([](zevRay& ray) { return zevColor(1, float(1 + ray.direction.x), 0); });

    for (const bool cached : {false, true}) {
        options.no_ambient_cache = !cached;
        set_up();
        zevRay& down = hit({0, 0, 1}, {0, 0, -1});
        // Set after hit(), which gives the ray the floor's own normal.
        down.shading_normal = down.object_normal = tilted;
        zevColor mean{}, irradiance;
        for (int sample = 0; sample < 64; ++sample) {
            down.thread->begin_sample(0, 0, sample);
            down.compute_indirect_light(irradiance);
            mean += irradiance * zevINV_PI / 64;
        }
        // Part of the hemisphere round the tilted normal lies below the floor, yet the mean has to
        // stay at the full 1.
        EXPECT_NEAR(mean.r, 1, 0.002) << cached;
        // The cosine-weighted mean direction of a hemisphere is 2/3 of its axis. tilted.x is
        // 0.287, so green comes to about 1.19.
        EXPECT_NEAR(mean.g, 1 + tilted.x * 2 / 3, 0.01) << cached;
    }
}

TEST_F(Globillum, LightGeometryIsBlackToDiffuseRays)
{
    add_plane({}, {0, 0, 1}, lambert(0.5f));
    add_sphere({0, 0, 2}, 1, glowing(100)).set(zevObject::LightGeometry);
    set_environment(1);
    options.no_ambient_cache = true;
    set_up();
    // The sphere blocks a quarter of the sky. If its radiance of 100 counted, it would add 25 *
    // pi.
    EXPECT_NEAR(floor_irradiance({}, 256), 0.75 * zevPI, 0.02);
}

TEST_F(Globillum, ARecordTakesItsStrataAndRefinementFromTheOptions)
{
    int rays = 0;
    add_plane({}, {0, 0, 1}, glowing(0));
    // Counts the rays, and the changing value gives the refinement differences to work on. Nothing
    // stands on the flat floor, so the rays of the hemisphere end here.
    set_environment([&](zevRay&) { return zevColor(float(++rays % 7)); });
    options.ambient_precision = options.ambient_complexity = 1;
    set_up();
    EXPECT_NEAR(globillum.context().accuracy, 0.14005, 1e-5);

    const struct {
        int diffuse_level;
        float weight;
        // Strata plus refinement: 18 * 52 + 500 = 1436 at level 0, with the refinement halved at
        // each further level. The tiny weight gets 4 * 8 strata and no refinement.
        int rays;
    } cases[] = {{0, 1, 18 * 52 + 500}, {1, 1, 12 * 36 + 250}, {2, 1, 8 * 24 + 125}, {0, 0.0002f, 4 * 8}};
    for (const auto& c : cases) {
        zevRay& down = hit({0, 0, 1}, {0, 0, -1});
        down.diffuse_level = c.diffuse_level;
        down.pweight = c.weight;
        rays = 0;
        // Weights below 0.05 are raised, so 0.0002 is recorded as 0.05.
        EXPECT_EQ(zev_compute_ambient_record(down, globillum.context()).weight, std::max(c.weight, 0.05f));
        EXPECT_EQ(rays, c.rays);
    }
}

TEST_F(Globillum, GradientsPointWhereTheLightGrows)
{
    add_plane({}, {0, 0, 1}, glowing(0));
    add_sphere({0, 0, 2}, 1, glowing(0));
    set_environment(1);
    options.ambient_precision = options.ambient_complexity = 3;
    set_up();

    // The sphere hangs over the origin, so the light grows straight away from it, at this point
    // along (1, 2, 0).
    const zevVector outward = normalized(zevVector(1, 2, 0));
    const zevAmbient_record record =
        zev_compute_ambient_record(hit(outward + zevVector(0, 0, 0.1), {0, 0, -1}), globillum.context());
    // Central difference of the formula at distance 1. The division by pi takes it from irradiance
    // to the unit of the gradient; the result is about 0.107.
    const double slope = (under_black_sphere(1.01) - under_black_sphere(0.99)) / 0.02 / zevPI;
    EXPECT_THAT(normalized(record.translational_gradient[0]), IsNear(outward, 0.1));
    EXPECT_NEAR(length(record.translational_gradient[0]), slope, 0.5 * slope);
    EXPECT_GT(dot(zevVector(record.principal_direction[0]), outward), 0.05);
}

TEST_F(Globillum, FewRecordsGiveTheImageOfManyRays)
{
    set_up_ball_over(lambert(0.7f));

    const Picture cached = render(160, 160);
    // Fewer than 2560 records for 25,600 pixels. They are counted here because the next render
    // does without the cache.
    EXPECT_LT(record_count(), 160 * 160 / 10u);

    options.no_ambient_cache = true;
    // Without the cache nothing smooths the noise, so the reference takes more rays.
    options.ambient_complexity = 8;
    const Picture reference = render(160, 160);
    const auto [bias, error] = relative_difference(cached, reference);
    EXPECT_LT(std::abs(bias), 0.015);
    EXPECT_LT(error, 0.03);
}

TEST_F(Globillum, AGrainedSurfaceSharesItsRecordsAsASmoothOneDoes)
{
    // The grain turns the shading normal from pixel to pixel, as a bump does for the scope of its shader.
    bool grained = false;
    // Takes grained by reference, so the flag can be switched after the material has been made.
    const auto grain = [&](zevRay& ray) {
        const zevVector saved = ray.shading_normal;
        if (grained)
            ray.shading_normal =
                normalized(zevVector(0.3 * std::sin(97 * ray.hit_pos.x), 0.3 * std::cos(89 * ray.hit_pos.y), 1));
        zevColor irradiance{};
        ray.compute_indirect_light(irradiance);
        ray.shading_normal = saved;
        // An albedo of 0.7 over pi turns the irradiance into reflected light.
        return irradiance * (0.7f * zevINV_PI);
    };
    set_up_ball_over(material({grain}));

    render(80, 80);
    const size_t smooth_records = record_count();
    grained = true;
    const Picture cached = render(80, 80);
    // A quarter more records is allowed; one for each turn of the grain would go far beyond that.
    EXPECT_LT(record_count(), smooth_records * 5 / 4) << smooth_records << " records without the grain";
    // What the records keep, and the ambient file with them, is the surface's own normal.
    const auto turned =
        std::ranges::count_if(globillum.ambient_cache()->records(), [](const zevAmbient_record& record) {
            // Picks the records on the floor at z = -1. The ball starts at -0.7, and its normals
            // rightly differ from straight up.
            return std::abs(record.position.z + 1) < 1e-3f &&
                   length(record.shading_normal - zevVectorf(0, 0, 1)) > 1e-6f;
        });
    EXPECT_EQ(turned, 0);

    // Shared so, they still give the light of many rays through the grain.
    options.no_ambient_cache = true;
    options.ambient_complexity = 8;
    const Picture reference = render(80, 80);
    const auto [bias, error] = relative_difference(cached, reference);
    EXPECT_LT(std::abs(bias), 0.015);
    EXPECT_LT(error, 0.04);
}

TEST_F(Globillum, EachSceneHasItsOwnRenderer)
{
    zevRender other(*zev_init());
    other.init(zevVERSION, nullptr);
    for (zevScene* installed : {&scene, other.get_scene()}) {
        zev_install_globillum(*installed);
        ASSERT_TRUE(zev_use_renderer(*installed, "globillum"));
    }
    // Equal pointers would let the options and records of one scene reach into the other.
    EXPECT_NE(scene.illum_api, other.get_scene()->illum_api);
    EXPECT_NE(scene.image_sampler, other.get_scene()->image_sampler);
}
