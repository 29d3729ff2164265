/*
 * Tests photon mapping from the bottom up: the search for the nearest photons, the octree that
 * threads fill, the maps in a render and on file, and the caches that take the place of repeated
 * sampling. Many tests load a scene with a lamp beside a mirror and compare the irradiance in the
 * middle of the floor with known amounts of light. A substitute illumination has to be installed
 * after a first set-up. Recorded messages are checked as well, because the light alone does not
 * tell whether photons were emitted, loaded or given up.
 */
#include "core/raytrace/globillum/globillum.h"
#include "core/raytrace/photons/photon_map_set.h"
#include "core/raytrace/photons/photon_octree.h"
#include "core/scene/output.h"
#include "core/scene/platform/memory.h"
#include "core/scene/platform/system.h"
#include "core/scene/platform/text.h"
#include "core/scene/scene.h"
#include "support/caustic_scene.h"
#include "support/message_recorder.h"
#include "support/resident_memory.h"
#include "support/temporary_folder.h"
#include "support/test_scene.h"

#include <gmock/gmock.h>

#include <chrono>
#include <ctime>
#include <limits>
#include <random>
#include <thread>
#include <utility>

namespace {

/// Sets the scene up and makes the renderer render with `illumination`. The first set-up installs the renderer of the
/// module, which would take the place of one installed before.
void render_with(TestScene& test, zevIllum_api& illumination)
{
    EXPECT_TRUE(test.set_up());
    test.scene().illum_api = &illumination;
}

/// The irradiance in the middle of the floor, by "globillum" or else by `illumination`.
float irradiance(TestScene& test, const std::string& options, const char* more_objects = "",
                 zevIllum_api* illumination = nullptr)
{
    // A diffuse surface that reflects all light sends out its irradiance divided by pi, so the
    // average times pi gives the irradiance back. The narrow view keeps the average to the middle
    // of the floor.
    EXPECT_TRUE(test.load(zev_format(R"(
        image { resolution 24 24 samples 1 feature size 1 }
        options { %s }
        camera "Camera" { position 0 0 1.5 direction 0 0 -1 up 0 1 0 fov 14 }
        group "All" { %s %s accel "auto2" })",
                                     options.c_str(), lamp_beside_mirror, more_objects)));
    if (illumination)
        render_with(test, *illumination);
    return test.render("rgb").average().r * zevPI;
}

const std::string caustics = "caustics on photonmap on photonmap caustic 100000 photonmap caustic photons 200 ";

TEST(PhotonIndex, FindsWhatBruteForceFinds)
{
    std::mt19937 random;
    std::normal_distribution<float> normal;
    const auto point = [&] { return zevVectorf(normal(random), normal(random) * 0.01f, normal(random)); };
    std::vector<zevPhoton> photons(5000);
    // A hundred photons share one position and the others lie in a thin slab, so the index is
    // tried with duplicates and with an axis that hardly tells photons apart.
    for (size_t i = 0; i < photons.size(); ++i)
        photons[i].position = i < 100 ? zevVectorf(0.5f) : point();
    zevPhoton_index index;
    index.build(photons);

    // The largest radius takes in all 5000 photons, and 6000 wanted is more than there are, so the
    // room is filled in some searches and not in others.
    for (const float radius : {0.01f, 0.3f, 100.0f})
        for (const size_t wanted : {1, 20, 6000}) {
            const zevVectorf centre = point();
            std::vector<float> expected, found;
            for (const zevPhoton& photon : photons)
                if (const float distance2 = length_squared(photon.position - centre); distance2 < square(radius))
                    expected.push_back(distance2);
            // Sorted distances are compared, not photons, so neither the order of the result nor
            // the choice among equally distant photons matters.
            std::ranges::sort(expected);
            expected.resize(std::min(expected.size(), wanted));

            std::vector<zevFound_photon> room(wanted);
            const zevNearest_photons nearest = index.locate(centre, square(radius), room);
            std::ranges::transform(nearest.found, std::back_inserter(found), &zevFound_photon::distance2);
            std::ranges::sort(found);
            EXPECT_EQ(found, expected);
            // Once the room is full, the search radius has shrunk to the farthest photon kept;
            // otherwise it stays as given. With 300 photons in range and 20 wanted, radius2 is the
            // 20th smallest squared distance.
            EXPECT_EQ(nearest.radius2, found.size() == wanted ? found.back() : square(radius));
        }
}

TEST(PhotonOctree, ThreadsCannotOverfillIt)
{
    TestScene test(TestScene::Modules::None);
    zevPhoton_octree octree;
    octree.resize(1000);
    zevRay landing = *test.ray();
    landing.type = zevPHOTON_REFLECTED;
    landing.direction = landing.shading_normal = landing.hit_pos = {0, 0, 1};

    std::atomic<int> stored = 0;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread)
        threads.emplace_back([&] {
            // Each thread counts in a path of its own, and only the sum is shared, so the tally
            // needs no lock.
            zevPhoton_path path;
            for (int i = 0; i < 1000; ++i)
                octree.store(landing, zevColor(1), path);
            stored += path.count;
        });
    // Destroying a jthread joins it, so both counts are final when they are read.
    threads.clear();
    // Room planned for 1000 photons comes with a tenth more. Of the 4000 offered, 1100 get in and
    // 2900 are refused.
    EXPECT_EQ(stored, 1100);
    EXPECT_EQ(octree.count(), 1100);
}

TEST(PhotonOctree, RoomTakesMemoryAsPhotonsFillItAndStaysWithinTheMachine)
{
    TestScene test(TestScene::Modules::None);
    zevRay landing = *test.ray();
    landing.type = zevPHOTON_REFLECTED;
    landing.direction = landing.shading_normal = landing.hit_pos = {0, 0, 1};

    // Room for 25 million photons, a gigabyte, as a high caustics quality plans it.
    constexpr int planned = 25'000'000;
    // With a record of 40 bytes and an int, a photon takes 44 bytes, so the room is 1.1 GB and an
    // eighth of it about 137 MB. The 100000 photons stored below fill 4.4 MB, so the limits are
    // passed only if much of the empty room becomes resident.
    constexpr uint64_t room_bytes = uint64_t(planned) * (sizeof(zevPhoton) + sizeof(int));
    zevPhoton_octree octree;
    // An earlier, higher peak would hide a rise caused by the resize, so the peak is restarted
    // before it is read.
    restartPeakResidentBytes();
    const uint64_t before = residentBytes(), peak_before = peakResidentBytes();
    octree.resize(planned);
    EXPECT_GE(octree.capacity(), planned);
    zevPhoton_path path;
    for (int i = 0; i < 100000; ++i)
        octree.store(landing, zevColor(1), path);
    EXPECT_EQ(octree.count(), 100000);
    EXPECT_LT(residentBytes() - before, room_bytes / 8);
    EXPECT_LT(peakResidentBytes() - peak_before, room_bytes / 8);

    // More than the machine holds is bounded, and the map still takes photons.
    octree.resize(std::numeric_limits<int>::max());
    // At most half the physical memory may be planned. With 16 GiB that is 8 GiB / 44 bytes, about
    // 195 million photons, far fewer than the largest int asked for above.
    const uint64_t most = zev_physical_memory() / 2 / (sizeof(zevPhoton) + sizeof(int));
    EXPECT_GT(octree.capacity(), 0);
    EXPECT_LE(uint64_t(octree.capacity()), most);
    octree.store(landing, zevColor(1), path);
    // The resize dropped the 100000 photons stored before, so just the new one counts.
    EXPECT_EQ(octree.count(), 1);
}

TEST(PhotonMaps, CausticOfAMirrorIsTheLightOfTheMirrorImage)
{
    // The expected light is the same for both estimate modes and with visual importance, so one
    // tolerance serves the three runs.
    for (const auto& [smooth, importance] : {std::pair{0, false}, {1, false}, {0, true}}) {
        TestScene test;
        test.options().photon_estimate_mode = smooth;
        test.options().visual_importance = importance;
        // The direct light is taken away first, so the tolerance of 4% applies to the caustic
        // alone.
        EXPECT_NEAR((irradiance(test, caustics) - light_of_lamp) / light_of_mirror_image, 1, 0.04);
        EXPECT_TRUE(test.messages.saw("to get 100000 caustic photons"));
        EXPECT_THAT(test.messages.problems(), testing::IsEmpty());
    }
}

TEST(PhotonMaps, GlobalMapSuppliesTheBouncesBeyondTheFirst)
{
    // In a closed sphere of albedo 1/2, the light that arrives after bounces equals the direct light.
    TestScene test(R"(
        image { resolution 16 16 samples 1 }
        options { ambient on ambient trace level 1 photonmap on photonmap trace level 20 photonmap global 50000 }
        camera "Camera" { position 0 0 0 direction 0 0 -1 up 0 1 0 fov 10 }
        light "Lamp" { material "Lamp" { surface "zev_point_light" { "power" 12.566371 } } }
        object "Room" { geometry "sphere" {} material "Grey" { surface "zev_diffuse" { "diffuse" 0.5 0.5 0.5 } } })");
    // The lamp has intensity 12.566 / (4 pi) = 1 and the wall is at distance 1, so the direct
    // light is 1 and the bounces add 1/2 + 1/4 + ... = 1. Multiplying by pi / 0.5 turns radiance
    // into irradiance, which gives 2. With no more than the first bounce it would be 1.5.
    EXPECT_NEAR(test.render("rgb").average().r * zevPI / 0.5f, 2, 0.06);
}

TEST(PhotonMaps, FileStandsInForEmissionUnlessItIsCutOff)
{
    const TemporaryFolder folder;
    const std::string options = caustics + "photonmap file \"" + (folder / "map") + '"';
    // The scene is new in each call, so photons pass from one render to the next only through the
    // file. The calls save a map, load it, and then find it cut short and emit again.
    const auto render = [&](bool expect_emission, const char* expected_message) {
        TestScene test;
        EXPECT_NEAR((irradiance(test, options) - light_of_lamp) / light_of_mirror_image, 1, 0.04);
        EXPECT_EQ(test.messages.saw("photons from"), expect_emission);
        EXPECT_TRUE(test.messages.saw(expected_message));
    };
    render(true, "Saving photon map with 100000 photons");
    const std::string bytes = read_file(folder / "map");
    // A header of 8 bytes, a count of 4 bytes for each of three sections, and 40 bytes a photon.
    EXPECT_EQ(bytes.size(), 8 + 3 * 4 + 100000 * 40);
    // Counts are stored one too high: the empty global section reads 1 and the caustics read
    // 0x186a1 = 100001. The length is passed because the string contains zero bytes.
    EXPECT_EQ(bytes.substr(0, 16), std::string("PHOT\4\0\0\0\0\0\0\1\0\1\x86\xa1", 16));

    render(false, "Loading photon map");
    // After 16 bytes of header and counts, the cut leaves 24 whole photons and part of the next.
    folder.write("map", bytes.substr(0, 1000));
    render(true, "Photonmap file is truncated! (after caustics photons)");
}

/// A section of the file: its count, big-endian and one too high, and as many photon records as are given.
std::string photon_section(uint32_t count, size_t records)
{
    // Shifting fixes the byte order whatever the machine uses; a count of 3 becomes 0, 0, 0, 4.
    const unsigned char field[4] = {uint8_t((count + 1) >> 24), uint8_t((count + 1) >> 16), uint8_t((count + 1) >> 8),
                                    uint8_t(count + 1)};
    std::string bytes(reinterpret_cast<const char*>(field), sizeof field);
    for (size_t i = 0; i < records; ++i) {
        // x is the number of the record, which lets a test recognise the third photon by its 2.
        const zevPhoton photon{.position = {float(i), 0, 0}, .power = {1, 1, 1}, .flags = zevPhoton::stored};
        bytes.append(reinterpret_cast<const char*>(&photon), sizeof photon);
    }
    return bytes;
}

TEST(PhotonMaps, FileCutShortKeepsTheWholeSectionsBeforeTheCut)
{
    const TemporaryFolder folder;
    const std::string header("PHOT\4\0\0\0", 8);
    const std::string global = photon_section(3, 3);
    struct Case {
        std::string bytes;
        bool loaded;
        size_t global_photons;
        std::vector<std::string> warnings;
    };
    // A section is kept only if it is whole. In the first case 5 caustic photons are announced and
    // 2 follow, so these are dropped while the 3 global ones stay. In the last the global section
    // itself is cut and loading fails. Sections after a cut find nothing left to read and add
    // their own warnings.
    const Case cases[] = {
        {header + global + photon_section(5, 2),
         true,
         3,
         {"Photonmap file is truncated! (after caustics photons)\n",
          "Photonmap file is truncated! (Reading volume photons)\n"}},
        {header + global + photon_section(0, 0), true, 3, {"Photonmap file is truncated! (Reading volume photons)\n"}},
        {header + photon_section(3, 1),
         false,
         0,
         {"Photonmap file is truncated! (after global photons)\n",
          "Photonmap file is truncated! (Reading caustics photons)\n",
          "Photonmap file is truncated! (Reading volume photons)\n"}},
    };
    for (const Case& c : cases) {
        const MessageRecorder messages;
        zevOptions options;
        const std::string file = folder.write("map", c.bytes);
        options.photon_file = file.c_str();
        zevPhoton_map_set maps(options);
        EXPECT_EQ(maps.load(options), c.loaded);
        // This check ends the test on failure, because the next one indexes the third photon.
        ASSERT_EQ(maps[zevPHOTONMAP_GLOBAL].photons.size(), c.global_photons);
        if (c.global_photons) {
            EXPECT_EQ(maps[zevPHOTONMAP_GLOBAL].photons[2].position.x, 2);
        }
        EXPECT_TRUE(maps[zevPHOTONMAP_CAUSTIC].photons.empty());
        EXPECT_EQ(messages.warnings().size(), c.warnings.size());
        for (const std::string& warning : c.warnings)
            EXPECT_TRUE(messages.saw(warning)) << warning;
    }
}

TEST(PhotonMaps, LightThatStoresNothingIsGivenUp)
{
    TestScene test;
    // With the lamp shaded, no photon is stored and the 100000 asked for are out of reach, so this
    // limit is what ends the emission.
    test.options().max_unstored_photons = 1000;
    const char* shade = R"(object "Shade" { scale 0.1 0.1 0.1 translate 0 0 2 geometry "sphere" {} material "White" })";
    EXPECT_EQ(irradiance(test, caustics, shade), 0);
    EXPECT_TRUE(test.messages.saw("stored none! Stopping"));
}

/// A render window as the core sees it: the first time it is heard, the user reads the question whether to stop for a
/// while, the render held meanwhile, and then answers with Save and stop.
class AskingWindow final : public zevOutput_driver {
public:
    // Both references have to outlive the window, which leaves the processor time it measured in
    // busy_while_asked.
    AskingWindow(zevScene& scene, double& busy_while_asked) : scene_(scene), busy_while_asked_(busy_while_asked) {}

    bool init(zevScene&, int, int, const char*, int, float, int) override { return true; }
    void output_block(const zevImage_block*) override {}

    bool check_input(zevOutput_event& event) override
    {
        // std::exchange returns the old value, so the question comes up in the first call and
        // later calls answer at once.
        if (!std::exchange(asked_, true)) {
            zev_hold_request(scene_, true);
            // The threads get a moment to come to rest before the measurement starts.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // std::clock counts the processor time of the whole process, so this thread adds
            // almost nothing while it sleeps and threads that are still busy show up.
            const std::clock_t before = std::clock();
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            busy_while_asked_ = double(std::clock() - before) / CLOCKS_PER_SEC;
            zev_hold_request(scene_, false);
        }
        event.kind = zevOutput_event::SaveAndStop;
        return true;
    }

private:
    zevScene& scene_;
    double& busy_while_asked_;
    bool asked_ = false;
};

TEST(PhotonMaps, EmissionWaitsWhileTheStopQuestionIsUpAndEndsAtSaveAndStop)
{
    TestScene test;
    test.options().threads = 4;
    ASSERT_TRUE(test.load(R"(
        image { resolution 24 24 samples 1 feature size 1 }
        options { caustics on photonmap on photonmap caustic 3000000 photonmap caustic photons 200 }
        camera "Camera" { position 0 0 1.5 direction 0 0 -1 up 0 1 0 fov 14 }
        group "All" { )" + std::string(lamp_beside_mirror) +
                          R"( accel "auto2" })"));
    double busy_while_asked = -1;
    zev_output_add(test.scene(), new (zev_malloc(sizeof(AskingWindow))) AskingWindow(test.scene(), busy_while_asked),
                   nullptr, "", "asking", "rgb");
    ASSERT_TRUE(test.set_up());
    test.facade().render();
    test.facade().close_outputs();

    // Three threads that went on emitting would have used 1.8 s of processor time.
    EXPECT_LT(busy_while_asked, 0.3);
    EXPECT_TRUE(zev_save_requested(test.scene()));
    // The emission ended at the answer, far from the photons asked for.
    EXPECT_FALSE(test.messages.saw("to get 3000000 caustic photons"));
}

TEST(DirectLightCache, GivesTheLightThatSamplingGives)
{
    const auto render = [](bool cached) {
        TestScene test;
        zevGlobillum_api& globillum =
            *test.scene().make_owned<zevGlobillum_api>(zevGlobillum_params{.direct_light_cache = cached});
        const char* wall = R"(object "Wall" { translate -1.7 0 0.6 geometry "sphere" {} material "White" })";
        const float light = irradiance(test, "ambient on ambient trace level 1", wall, &globillum);
        EXPECT_EQ(globillum.direct_cache() != nullptr, cached);
        // A failed EXPECT does not end the test, so the pointer is checked again before it is
        // used.
        if (cached && globillum.direct_cache()) {
            EXPECT_GT(globillum.direct_cache()->size(), 0u);
        }
        return light;
    };
    const float sampled = render(false), cached = render(true);
    // More light than the lamp gives alone means that light bounced off the wall is part of the
    // comparison below.
    EXPECT_GT(sampled, light_of_lamp);
    EXPECT_NEAR(cached / sampled, 1, 0.01);
}

TEST(SideCaches, AGrainedSurfaceSharesItsRecordsAsASmoothOneDoes)
{
    // The leather's bump turns the shading normal from point to point; without it the hide is smooth. Its coat is
    // left out and its two colours are one, so that only the normal differs. Pixels this coarse let a record reach
    // far, so a smooth hide shares its records widely.
    enum Cache { None, Direct, Photons };
    const auto render = [](Cache cache, float bumpiness) {
        TestScene test;
        // Direct switches its cache on here. Photons gets a global photon map from the options
        // instead, and its records are counted in the irradiance cache.
        zevGlobillum_api& globillum =
            *test.scene().make_owned<zevGlobillum_api>(zevGlobillum_params{.direct_light_cache = cache == Direct});
        EXPECT_TRUE(test.load(zev_format(R"(
            image { resolution 32 32 samples 1 feature size 1 }
            options { ambient on ambient trace level 2 %s }
            camera "Camera" { position 0 0 0 direction 0 0 -1 up 0 1 0 fov 60 }
            light "Lamp" { material "Lamp" { surface "zev_point_light" { "power" 12.566371 } } }
            object "Room" { geometry "sphere" {} material "Hide" { surface "zev_leather" {
                "color1" 0.5 0.5 0.5, "color2" 0.5 0.5 0.5, "specularity" 0, "bumpiness" %g } } })",
                                         cache == Photons ? "photonmap on photonmap global 20000" : "", bumpiness)));
        render_with(test, globillum);
        const float light = test.render("rgb").average().r;
        size_t records = 0;
        if (cache == Direct && globillum.direct_cache())
            records = globillum.direct_cache()->size();
        if (cache == Photons && globillum.irradiance_cache())
            records = globillum.irradiance_cache()->size();
        return std::pair{records, light};
    };

    // The grain turns the hide from the lamp a little; each cache must darken it as much as sampling does.
    const float darkening = render(None, 1).second / render(None, 0).second;
    for (const Cache cache : {Direct, Photons}) {
        const auto [smooth_records, smooth_light] = render(cache, 0);
        const auto [grained_records, grained_light] = render(cache, 1);
        EXPECT_GT(smooth_records, 0u) << "cache " << cache;
        // The grain may cost less than a quarter more records: 400 without it allow up to 499 with
        // it.
        EXPECT_LT(grained_records, smooth_records * 5 / 4)
            << smooth_records << " records without the grain, cache " << cache;
        // If sampling darkens the hide to 0.97 of its light, the cached renders must come to about
        // 0.97 as well, and dividing by the darkening turns that into 1.
        EXPECT_NEAR(grained_light / smooth_light / darkening, 1, 0.02) << "cache " << cache;
    }
}

} // namespace
