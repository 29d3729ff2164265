/*
 * Checks the store of indirect light records: which records a lookup blends, whether records can
 * be found while other threads insert, and what the ambient file holds after each write mode,
 * failure or damage. record_at() makes records for a black floor at z = 0, and look_up() queries a
 * cache through a ray shot straight down at it. For the file tests, render_frame() plays one
 * frame: load, collect, insert two records, save. The records carry the frame number as their
 * value, so a later load shows which frames were read back.
 */
#include "stage.h"
#include "support/disk_faults.h"
#include "support/temporary_folder.h"

#include <cstring>
#include <filesystem>
#include <thread>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr float accuracy = 0.2f;
constexpr zevVectorf up{0, 0, 1};

zevAmbient_record record_at(const zevVectorf& position, float value, float weight = 1)
{
    // The reach equals the accuracy, so a record serves points up to 0.2 away.
    return {.weight = weight,
            .lookup_radius = accuracy,
            .inverse_radius = 1,
            .position = position,
            .geometric_normal = up,
            .shading_normal = up,
            .value = zevColor(value),
            .principal_direction = {up * 0.999f, up * 0.999f, up * 0.999f}};
}

class AmbientCache : public Stage {
protected:
    AmbientCache()
    {
        add_plane({}, up, glowing(0), 10);
        set_up();
    }

    /// The red channel that the cache gives on the floor; -1 when it has none.
    float look_up(const zevAmbient_cache& cache, double x, int count = 1, int level = 0, double side = 1)
    {
        zevRay& down = hit({x, 0, 5}, -up);
        down.diffuse_level = level;
        // A side of -1 turns the normals against the record's, as on the back of the surface.
        down.hit_norm = down.shading_normal = down.object_normal = down.hit_norm * side;
        zevColor colour;
        return cache.lookup(colour, down, globillum.context(), accuracy, count) ? colour.r : -1;
    }
};

class AmbientFile : public AmbientCache {
protected:
    AmbientFile() { options.ambient_file = path.c_str(); }

    /// Loads the file, adds a converged and a rough record with the frame's number as their value, and saves.
    /// Returns the values that were loaded.
    std::vector<float> render_frame(int frame, zevFile_mode mode)
    {
        options.frame_number = frame;
        options.ambient_file_mode = mode;
        zevAmbient_cache cache(scene);
        cache.load(scene, accuracy);
        std::vector<float> loaded;
        // Collected before the inserts, so the list holds just what came from the file.
        for (const zevAmbient_record& record : cache.records())
            loaded.push_back(record.value.r);

        cache.insert(record_at({}, float(frame)), accuracy);
        cache.insert(record_at({1, 0, 0}, float(frame), 0.5f), accuracy);
        cache.save(scene);
        return loaded;
    }

    // Must be declared before path, which is built from it. Both exist before the constructor's
    // body runs, so the pointer stored there stays valid as long as the fixture.
    const TemporaryFolder folder;
    const std::string path = folder / "light.amb";
};

template <class T>
T value_at(const std::string& bytes, size_t offset)
{
    T value;
    // at() checks the last byte needed, so a short file throws before anything is copied; stepping
    // back from there gives the start. Copying avoids a misaligned read.
    std::memcpy(&value, &bytes.at(offset + sizeof value - 1) - (sizeof value - 1), sizeof value);
    return value;
}

} // namespace

TEST_F(AmbientCache, InterpolatesOnlyRecordsThatFitTheHit)
{
    zevAmbient_cache cache(scene);
    EXPECT_EQ(look_up(cache, 0), -1);

    zevAmbient_record sloped = record_at({}, 2);
    // Red grows by 10 per unit along x, so at x = 0.1 the record gives 2 + 10 * 0.1 = 3.
    sloped.translational_gradient[0] = {10, 0, 0};
    cache.insert(sloped, accuracy);
    EXPECT_NEAR(look_up(cache, 0), 2, 1e-5);
    EXPECT_NEAR(look_up(cache, 0.1), 3, 1e-5);
    // Refused in turn: a point beyond the reach, two records wanted where there is one, another
    // diffuse level, and the opposite side.
    EXPECT_EQ(look_up(cache, 0.25), -1);
    EXPECT_EQ(look_up(cache, 0, 2), -1);
    EXPECT_EQ(look_up(cache, 0, 1, 1), -1);
    EXPECT_EQ(look_up(cache, 0, 1, 0, -1), -1);

    // At x = 0.1 this record is 0.05 away and the sloped one 0.1, so it weighs twice as much: (3 +
    // 2 * 6) / 3 = 5. The two records of value 100, one rough and one lifted off the floor, would
    // drive the result far above 5 if they took part.
    cache.insert(record_at({0.15f, 0, 0}, 6), accuracy);
    cache.insert(record_at({0.1f, 0, 0}, 100, 0.5f), accuracy);
    cache.insert(record_at({0.1f, 0, 0.05f}, 100), accuracy);
    EXPECT_NEAR(look_up(cache, 0.1, 2), (3 + 2 * 6) / 3.0, 1e-4);

    zevAmbient_record deep = record_at({5, 0, 0}, 9);
    deep.level = 5;
    cache.insert(deep, accuracy);
    // A record of level 5 answers a ray of level 2, although the one of level 0 did not answer
    // level 1 above.
    EXPECT_NEAR(look_up(cache, 5, 1, 2), 9, 1e-5);

    options.no_ambient_records = true;
    zevAmbient_cache switched_off(scene);
    switched_off.insert(sloped, accuracy);
    EXPECT_EQ(look_up(switched_off, 0), -1);
}

TEST(RecordOctree, FindsEveryRecordThatReachesAPointWhileOthersAreInserted)
{
    const MessageRecorder messages;
    const auto random = [](int a, int b) { return zev_unit_float(zev_hash(a, b)); };
    // Filled before the threads start: the search recognises a record by its address, so the
    // vector must not grow later.
    std::vector<zevVectorf> points;
    for (int i = 0; i < 20000; ++i)
        points.emplace_back(random(i, 0), random(i, 1), random(i, 2) * 0.01f);

    zevRecord_octree<zevVectorf> octree({}, 1);
    // Declared after the octree and the points, so the threads are joined before either is
    // destroyed.
    std::vector<std::jthread> threads;
    for (int first = 0; first < 4; ++first) {
        threads.emplace_back([&, first] {
            for (int i = first; i < std::ssize(points); i += 4) {
                // Sizes run from about 0.05 down to 0.000005, four powers of ten.
                const float size = std::pow(10.0f, -1.3f - 4 * random(i, 3));
                octree.insert(points[i], points[i], size);

                // The offset stays within 0.475 of the size on each axis, so the record still
                // reaches the point and must turn up exactly once.
                const zevVectorf offset = zevVectorf(random(i, 4), random(i, 5), random(i, 6)) - zevVectorf(0.5f);
                int found = 0;
                octree.search(points[i] + offset * (0.95f * size), 0, [&](const auto& list) {
                    list.for_each([&](const zevVectorf& record) { found += &record == &points[i]; });
                    return true;
                });
                ASSERT_EQ(found, 1) << i;
            }
        });
    }
}

TEST_F(AmbientFile, FramesAppendBlocksAndLoadTheirNeighbours)
{
    for (const int frame : {1, 2, 3})
        render_frame(frame, zevFile_mode::Append);

    const std::string bytes = read_file(path);
    // The file has a header of 8 bytes and for each frame 12 bytes of block header and one record
    // of 188. The rough record is not stored here.
    ASSERT_EQ(bytes.size(), 8 + 3 * (12 + 188u));
    EXPECT_EQ(bytes.substr(0, 8), std::string("zevA\1\0\0\0", 8));
    for (const int frame : {1, 2, 3}) {
        // Blocks are 200 bytes long, so frame 2 starts at 208.
        const size_t block = 8 + (frame - 1) * 200;
        EXPECT_THAT((value_at<std::array<int32_t, 3>>(bytes, block)), ElementsAre(0x12345678, frame, 1));
        EXPECT_EQ(value_at<float>(bytes, block + 12 + 124), frame);
    }

    // Frame 2 gets the records of frames 1 and 3 but not those stored under its own number.
    EXPECT_THAT(render_frame(2, zevFile_mode::ReadOnly), ElementsAre(1, 3));
    EXPECT_THAT(render_frame(0, zevFile_mode::Append), ElementsAre(1));
    // Frame 0 stored both its records, and they reach the distant frame 9 along with the one of
    // frame 3.
    EXPECT_THAT(render_frame(9, zevFile_mode::ReadOnly), ElementsAre(0, 0, 3));
}

TEST_F(AmbientFile, IsWrittenOnceUnlessItIsCleared)
{
    render_frame(4, zevFile_mode::Write);
    // The file exists since frame 4, so this frame loads it but writes nothing: frame 6 still
    // finds only the value 4.
    EXPECT_THAT(render_frame(5, zevFile_mode::Write), ElementsAre(4, 4));
    EXPECT_THAT(render_frame(6, zevFile_mode::Append), ElementsAre(4, 4));
    // Clear loads nothing and replaces the file, so frame 8 sees neither 4 nor 6.
    EXPECT_THAT(render_frame(7, zevFile_mode::Clear), ElementsAre());
    EXPECT_THAT(render_frame(8, zevFile_mode::ReadOnly), ElementsAre(7, 7));

    const std::string before = read_file(path);
    {
        // The disk is full only within this block, so the file can be compared normally
        // afterwards.
        const FullDisk full(64);
        render_frame(1, zevFile_mode::Append);
    }
    EXPECT_THAT(messages.warnings().back(), HasSubstr("Could not write"));
    EXPECT_EQ(read_file(path), before) << "a full disk leaves the earlier cache";
}

TEST_F(AmbientFile, IsOnlyEverARegularFileThatReplacesALinkInsteadOfFollowingIt)
{
    const std::string target = folder.write("the user's", "kept");
    const std::string link = folder / "link.amb";
    std::filesystem::create_symlink(target, link);
    options.ambient_file = link.c_str();
    render_frame(3, zevFile_mode::Clear);
    EXPECT_EQ(read_file(target), "kept");
    EXPECT_FALSE(std::filesystem::is_symlink(link));
    EXPECT_THAT(render_frame(4, zevFile_mode::Append), ElementsAre(3, 3));

    // Opening /dev/full works and writing to it fails, so the message shows that the device is
    // turned down before a write is tried.
    const std::string device = "/dev/full";
    options.ambient_file = device.c_str();
    render_frame(1, zevFile_mode::Append);
    EXPECT_THAT(messages.warnings().back(), HasSubstr("Could not open"));
}

TEST_F(AmbientFile, DamageIsReportedAndWholeRecordsBeforeItAreKept)
{
    // Frame 0 stores both records, which makes 8 + 12 + 2 * 188 = 396 bytes.
    render_frame(0, zevFile_mode::Clear);
    const std::string good = read_file(path);
    const auto patched = [&](size_t offset, std::string_view bytes) {
        return std::string(good).replace(offset, bytes.size(), bytes);
    };

    // Offset 16 holds the record count of the block: a huge count still yields the two records
    // present, a negative one yields none. Records start at 20, so 20 + 188 + 4 lies in the second
    // and the first survives. Cutting off 8 bytes leaves the second with 180 of its 188.
    const struct {
        std::string bytes;
        const char* warning;
        size_t records;
    } cases[] = {
        {"ze", "Error reading header", 0},
        {patched(0, "PHOT"), "is not an ambient file", 0},
        {patched(4, "\2"), "Unsupported version", 0},
        {good + "rubbish", "Bad identifier", 2},
        {good.substr(0, good.size() - 8), "truncated since 180<188", 1},
        {patched(16, "\xff\xff\xff\x7f"), "truncated since 0<188", 2},
        {patched(16, "\xff\xff\xff\xff"), "Something is wrong", 0},
        {patched(20 + 188 + 4, "\xff\xff\xff\xff"), "Something is wrong", 1},
    };
    for (const auto& [bytes, warning, records] : cases) {
        folder.write("light.amb", bytes);
        // Each case has to bring exactly one warning, so those of the case before must go.
        messages.clear();
        EXPECT_EQ(render_frame(0, zevFile_mode::ReadOnly).size(), records) << warning;
        EXPECT_THAT(messages.warnings(), ElementsAre(HasSubstr(warning)));
    }
}
