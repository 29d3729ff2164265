/*
 * Checks the image sampler: which sub-pixels and times it traces, how it fills in the rest, and
 * how it copes with filters, tiles, threads, further channels, stop requests and lack of memory.
 * Many tests replace the scene by an environment callback: paint() makes the colour a function of
 * the sub-pixel, animate() a function of time. Both log the requests, in traced and times, which
 * go on collecting over several renders until a test clears them. Picture and log together show
 * that work is saved without spoiling the result.
 */
#include "core/raytrace/image/pixel_buffer.h"
#include "stage.h"

#include <set>

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace {

class Bsm : public Stage {
protected:
    /// Makes the image a function of the sub-pixel, and notes which are traced.
    void paint(std::function<float(int x, int y)> grey)
    {
        // The colour function is copied into the callback, which runs after this method has
        // returned.
        set_environment([=, this](zevRay& ray) {
            // Render threads call this at the same time. The lock also covers grey(), so a colour
            // function may read traced.
            const std::scoped_lock guard(mutex_);
            traced.emplace(ray.thread->pixel_x, ray.thread->pixel_y);
            return zevColor(grey(ray.thread->pixel_x, ray.thread->pixel_y));
        });
    }

    /// Makes the first pixel, the only one rendered, a function of time, and notes when it is asked.
    void animate(std::function<float(float)> grey)
    {
        options.motion = true;
        options.samples = 1;
        // With a single pixel, times keeps the order in which the sampler asks.
        options.region = {0, 0, 1, 1};
        set_environment([=, this](zevRay& ray) {
            // Without this mark the sampler takes the pixel as still and asks once.
            ray.thread->time_dependent = true;
            times.push_back(ray.thread->time);
            return zevColor(grey(ray.thread->time));
        });
    }

    // A multiset, so that a sub-pixel traced twice is counted twice.
    std::multiset<std::pair<int, int>> traced;
    std::vector<float> times;

private:
    std::mutex mutex_;
};

} // namespace

TEST_F(Bsm, AFlatTileIsTracedOnlyOnTheStaggeredGrid)
{
    options.samples = 1;
    paint([](int, int) { return 0.5f; });
    const Picture picture = render(11, 10);

    std::vector<std::string> rows(10, std::string(11, '.'));
    for (const auto& [x, y] : traced)
        rows.at(y).at(x) = traced.count({x, y}) == 1 ? 'o' : '!';
    // Samples lie four apart in each fourth row, with the middle row shifted by two. The outer
    // columns and the last row are added so that the remaining pixels lie between samples. That
    // makes 16 of 110.
    EXPECT_THAT(rows, ElementsAre("o...o...o.o", //
                                  "...........", //
                                  "...........", //
                                  "...........", //
                                  "o.o...o...o", //
                                  "...........", //
                                  "...........", //
                                  "...........", //
                                  "o...o...o.o", //
                                  "o...o...o.o"));
    EXPECT_THAT(picture.floats, Each(0.5f));
    EXPECT_EQ(picture.previews, 1);
}

TEST_F(Bsm, AConstantFieldStaysConstantUnderEveryFilterAndTileShape)
{
    set_environment(0.7f);
    options.block_size = 16;
    int variant = 0;
    // mitchell and catmull-rom have negative weights, so the constant survives only if the weights
    // in use add up to one, at the borders too.
    for (const char* filter : {"box", "gauss", "triangle", "mitchell", "catmull-rom"}) {
        for (const int samples : {1, 4, 9}) {
            ++variant;
            options.filter = filter;
            options.samples = samples;
            options.filter_width = 1 + 0.5f * (variant % 4);
            options.feature_size = 0.6f * variant;
            options.presample = variant % 2;
            // Sizes run from 1 by 38 to 43 by 10, so the tiles of 16 are cut off in many ways.
            EXPECT_THAT(render(3 * variant - 2, 40 - 2 * variant).floats, Each(FloatNear(0.7f, 1e-6f))) << variant;
        }
    }
}

TEST_F(Bsm, SlantedEdgesComeOutAsWithEverySubPixelSampledAndWithoutSeams)
{
    options.samples = 16;
    options.filter = "gauss";
    options.filter_width = 2;
    for (const float slope : {0.3f, -0.8f, 1.0f, -2.7f}) {
        // 16 samples are 4 by 4 sub-pixels, so the picture has 300 by 280 of them and the edge
        // passes near its middle.
        paint([=](int x, int y) { return y - 150 > slope * (x - 140) ? 1.0f : 0.1f; });
        options.feature_size = 0.1f;
        options.block_size = 128;
        const Picture exhaustive = render(75, 70);

        // Other tiles than in the reference, so a seam between tiles would show as a difference.
        options.feature_size = 4;
        options.block_size = 32;
        traced.clear();
        EXPECT_THAT(render(75, 70).floats, Pointwise(FloatNear(1e-6f), exhaustive.floats)) << slope;
        // Fewer than 4200 of the 84,000 sub-pixels, one in twenty.
        EXPECT_LT(traced.size(), 75 * 70 * 16 / 20u);
    }
}

TEST_F(Bsm, GentleSlopesAreInterpolated)
{
    options.samples = 1;
    const auto slope = [](int x, int y) { return 100 + 0.2f * x + 0.1f * y; };
    paint(slope);
    const Picture picture = render(50, 37);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            ASSERT_NEAR(*picture.at(x, y), slope(x, y), 0.3f) << x << ", " << y;
    // 1850 / 8 = 231; more would mean that the slope is treated like an edge.
    EXPECT_LT(traced.size(), 50 * 37 / 8u);
}

TEST_F(Bsm, AnEdgeThatOnlyAlphaShowsIsFollowedAsAColourEdgeIs)
{
    // A shadow on the ground of a picture with alpha has the colour 0 on both sides: only its alpha tells it.
    options.samples = 1;
    constexpr int edge = 23;
    set_environment([](zevRay& ray) {
        ray.coverage = ray.thread->pixel_x < edge ? 1.0f : 0.0f;
        return zevColor{};
    });
    const Picture picture = render(50, 37, "rgba");
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Columns 22 to 24 are left out, since filtering may mix both sides there.
            if (std::abs(x - edge) > 1) {
                ASSERT_EQ(picture.at(x, y)[3], x < edge ? 1 : 0) << x << ", " << y;
            }
        }
    }
}

TEST_F(Bsm, NoSubPixelOfANoisyTileIsTracedTwice)
{
    options.samples = 64;
    paint([](int x, int y) { return zev_unit_float(zev_hash(x, y)); });
    // With no contrast tolerated, the noise forces refinement down to each of the 8 by 8
    // sub-pixels of a pixel.
    options.contrast = {};
    render(32, 32);
    EXPECT_EQ(traced.size(), 256 * 256u);
    // The set drops repeats, so equal sizes mean that there were none.
    EXPECT_EQ(std::set(traced.begin(), traced.end()).size(), 256 * 256u);
}

TEST_F(Bsm, TheImageDoesNotDependOnTheThreads)
{
    add_sphere({}, 2, lambert(0.8f));
    add_plane({0, 0, -2}, {0, 0, 1}, lambert(0.5f));
    set_environment(1);
    // Threads would fill a shared ambient cache in a changing order, so it is switched off.
    options.ambient = options.no_ambient_cache = true;
    options.jitter = 1;
    options.block_size = 8;

    options.threads = 1;
    const Picture alone = render(40, 40);
    options.threads = 8;
    EXPECT_EQ(render(40, 40).floats, alone.floats);
    options.profile = true;
    EXPECT_EQ(render(40, 40).floats, alone.floats);
    EXPECT_EQ(alone.blocks, 25);
}

TEST_F(Bsm, EveryElementOfASphereMatchesItsFormula)
{
    zevMaterial* matte = lambert(0.5f);
    add_sphere({}, 2, matte);
    add_point_light({0, -4, 0}, 4);
    set_environment(1);
    options.ambient = options.no_ambient_cache = true;
    options.samples = 1;
    options.feature_size = 1;
    // Runs for pixels that miss the sphere as well: (40, 1) below still carries its own position.
    scene.cameras->pixel_shader = shader({.filter = [](zevColor&, zevRay& ray) {
        const float position[] = {float(ray.thread->pixel_x), float(ray.thread->pixel_y)};
        zev_pixel_buffer_put(ray, position, zev_pixel_buffer_get_id(ray, "f1-2"));
    }});
    const Picture picture = render(41, 41, "rgbaznADIf1-2");
    // rgba makes 4, z 1, n, A, D and I 3 each, and f1-2 makes 2.
    ASSERT_EQ(picture.elements, 19);

    // Pixel (25, 17) is 5 to the right of and 3 above the central pixel (20, 20). The image plane
    // is 2 wide at distance 1, hence 2 * 5 / 41.
    const zevVector eye(0, -4, 0), direction = normalized(zevVector(2.0 * 5 / 41, 1, 2.0 * 3 / 41));
    // The nearer root of z * z - 8 * direction.y * z + 12 = 0, where 12 is the squared distance 16
    // less the squared radius 4.
    const float z = float(4 * direction.y - std::sqrt(square(4 * direction.y) - 12));
    const zevVectorf n((eye + direction * z) / 2);
    // The light sits at the eye, so z is its distance too.
    const float direct = 4 * -dot(n, zevVectorf(direction)) / square(z) * zevINV_PI;
    // A convex body sees nothing but the white surroundings, so its ambient irradiance is pi;
    // divided by pi, that is the 1 in grey.
    const float grey = 0.5f * (1 + direct), both = zevPI + direct;
    const auto pixel = [&](int x, int y) { return std::vector(picture.at(x, y), picture.at(x, y) + 19); };
    EXPECT_THAT(pixel(25, 17), Pointwise(FloatNear(1e-4f),
                                         std::vector<float>{grey, grey, grey, 1, z, n.x, n.y, n.z, zevPI, zevPI, zevPI,
                                                            direct, direct, direct, both, both, both, 25, 17}));
    EXPECT_THAT(pixel(40, 1), ElementsAre(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 1));

    scene.cameras->pixel_shader = nullptr;
    const Picture depth = render(41, 41, "z");
    EXPECT_EQ(depth.elements, 1);
    EXPECT_NEAR(*depth.at(25, 17), z, 1e-4);
}

TEST_F(Bsm, TimeSamplesGoWhereTheColourChanges)
{
    options.shutter_start = 1;
    options.shutter_end = 3;
    animate([](float time) { return 2 * time; });
    // The mean of 2 * time from 1 to 3 is 4.
    EXPECT_NEAR(render(4, 4).floats[0], 4, 1e-6);

    options.time_feature_size = 1;
    animate([](float time) { return time > 2.7f; });
    times.clear();
    render(4, 4);
    // Start, middle and end come first. The colour changes between 2 and 3, so 2.5 follows; it is
    // still dark, so 2.75 is next, and then 2.625 between those two. The remaining gap of 0.125 is
    // not split again.
    EXPECT_THAT(times, ElementsAre(1, 2, 3, 2.5f, 2.75f, 2.625f));
}

TEST_F(Bsm, MotionCopesWithAnInstantShutterStillScenesAndFurtherElements)
{
    // A shutter that opens for no time still has to give the colour of that instant.
    options.shutter_start = options.shutter_end = 0.5f;
    animate([](float time) { return time; });
    const Picture picture = render(4, 4, "rgbaz");
    EXPECT_THAT(std::vector(picture.at(0, 0), picture.at(1, 0)), ElementsAre(0.5f, 0.5f, 0.5f, 0, 0));
    EXPECT_TRUE(messages.saw("motion blur sampling currently requires rgb output"));

    options.shutter_end = 1;
    paint([](int, int) { return 1; });
    render(4, 4);
    // animate() has narrowed the region to one pixel, and paint() does not mark its rays as time
    // dependent, so one sample is enough.
    EXPECT_EQ(traced.size(), 1u);
}

TEST_F(Bsm, AnOutputOrAStopRequestEndsTheRenderWithoutHalfDoneTiles)
{
    paint([&](int x, int y) {
        // traced grows by one under the lock before this runs, so the size 20000 is met once.
        if (traced.size() == 20000)
            zev_stop_request(scene);
        // The added 1 tells traced pixels from those left at 0.
        return zev_unit_float(zev_hash(x, y)) + 1;
    });
    const Picture stopped = render(320, 320);
    EXPECT_LT(stopped.blocks, 6);
    // A tile cut short would leave values in the picture without counting as a block.
    EXPECT_EQ(std::ranges::count_if(stopped.floats, [](float v) { return v >= 1; }), stopped.blocks * 32 * 32 * 3);
    EXPECT_FALSE(zev_save_requested(scene));

    output_event = zevOutput_event::SaveAndStop;
    EXPECT_EQ(render(320, 320).blocks, 0);
    EXPECT_TRUE(zev_save_requested(scene) && zev_stop_requested(scene));
}

TEST_F(Bsm, ARenderWhoseThreadsGetNoMemoryStopsInsteadOfWaiting)
{
    set_up();
    // Set after set_up(), directly before the sampler runs. 2^17 sub-pixels a side are 2^34 for a
    // single pixel, too much to allocate.
    options.samples_per_side = 1 << 17;
    EXPECT_NE(scene.image_sampler->run(scene), 0);
    EXPECT_TRUE(messages.saw("Out of memory allocating image buffer"));
}
