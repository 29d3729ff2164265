/*
 * Checks the cutting of an image into tiles, the weights of the pixel filters, the float buffers
 * of rays and the files of the frame writers. The tests built on Stage first change its options
 * and then initialise the part under test from them. The writers are judged from outside: libtiff
 * and libjpeg decode a frame that is red above and blue below, so a flipped picture or swapped
 * channels would show.
 */
#include "core/raytrace/image/frame_writers.h"
#include "core/raytrace/image/pixel_buffer.h"
#include "core/raytrace/image/pixel_filter.h"
#include "core/raytrace/image/tiles.h"
#include "stage.h"
#include "support/temporary_folder.h"

#include <jpeglib.h>
#include <tiffio.h>

#include <numeric>

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

namespace {

class Tiles : public Stage {
protected:
    // Takes tiles until zev_image_tiles_get returns null and checks that as many came as the init
    // call announced. The size of the grid is left in columns and rows.
    std::vector<zevImage_tile> split(int width, int height)
    {
        options.width = width;
        options.height = height;
        set_up();
        const int count = zev_image_tiles_init(scene, false, &columns, &rows);
        std::vector<zevImage_tile> tiles;
        while (const zevImage_tile* tile = zev_image_tiles_get(scene))
            tiles.push_back(*tile);
        EXPECT_EQ(std::ssize(tiles), count);
        return tiles;
    }

    int columns = 0, rows = 0;
};

class Filters : public Stage {
protected:
    std::vector<float> table(const char* name, float width, int samples)
    {
        options.filter = name;
        options.filter_width = width;
        options.samples = samples;
        zev_options_update(options);
        // samples_per_side and filter_radius depend on the options set above, so the update has to
        // come first. Four samples are two per side, and a radius of 1 adds one weight at each
        // end, which makes 4 weights.
        std::vector<float> weights(options.samples_per_side + 2 * options.filter_radius);
        zev_pixel_filter_eval1d(scene, weights);
        return weights;
    }
};

using PixelBuffers = Stage;

/// Sixteen red rows above sixteen blue ones.
std::vector<uint8_t> two_coloured_frame()
{
    std::vector<uint8_t> pixels(16 * 32 * 3);
    // Bytes run blue, green, red: pixel 0 sets byte 2, and pixel 256, the first of the lower half,
    // sets byte 768.
    for (int i = 0; i < 16 * 32; ++i)
        pixels[3 * i + (i < 16 * 16 ? 2 : 0)] = 255;
    return pixels;
}

} // namespace

TEST_F(Tiles, SpiralOutFromTheCentre)
{
    std::vector<std::pair<int, int>> order;
    for (const zevImage_tile& tile : split(640, 480))
        order.emplace_back(tile.column, tile.row);
    EXPECT_EQ(order.size(), 300u);
    order.resize(8);
    // The path starts in the middle tile and turns after runs of 1, 1, 2 and 2 steps.
    EXPECT_EQ(order, (decltype(order){{10, 7}, {9, 7}, {9, 6}, {10, 6}, {11, 6}, {11, 7}, {11, 8}, {10, 8}}));
}

TEST_F(Tiles, CoverEveryPixelOnce)
{
    // A width of 650 is 20 tiles of 32 and a rest of 10, which gets its own column. At 642 the
    // rest is only 2, and a tile grows to 34 instead.
    const struct {
        int width, height, columns, rows, widest;
    } cases[] = {{650, 70, 21, 3, 32}, {642, 20, 20, 1, 34}, {5, 400, 1, 13, 5}, {4, 4, 1, 1, 4}};

    for (const auto& c : cases) {
        std::vector<int> visits(c.width * c.height);
        for (const zevImage_tile& tile : split(c.width, c.height))
            for (int i = 0; i < tile.block.width * tile.block.height; ++i)
                ++visits.at((tile.block.y + i / tile.block.width) * c.width + tile.block.x + i % tile.block.width);
        EXPECT_THAT(visits, Each(1));
        EXPECT_EQ(std::tie(columns, rows, scene.tiles->largest_width), std::tie(c.columns, c.rows, c.widest));
    }
}

TEST_F(Tiles, ARegionIsCutToTheImage)
{
    // The region is given by its start and its end, the end excluded: x from 90 to 500 is cut at
    // 100 and leaves 10, y from 10 to 30 leaves 20. Where start and end are equal, there are no
    // tiles.
    options.region = {90, 10, 500, 30};
    const std::vector<zevImage_tile> tiles = split(100, 100);
    ASSERT_EQ(tiles.size(), 1u);
    const auto [x, y, width, height] = tiles.front().block;
    EXPECT_THAT((std::array{x, y, width, height}), ElementsAre(90, 10, 10, 20));

    options.region = {50, 10, 50, 30};
    EXPECT_TRUE(split(100, 100).empty());
}

TEST_F(Filters, TablesFollowTheirKernels)
{
    const float e = std::exp(-1.0f);
    // Proportions are kernel values at the samples. A triangle of width 2 has samples 1/4 and 3/4
    // from the centre, which weigh 3/4 and 1/4, hence 1, 3, 3, 1; at width 1.1 the neighbours at
    // distance 1 fall outside. Mitchell is 7x³ - 12x² + 16/3 at x = 1/2 and x = 0. An unknown name
    // gets the weights of "gauss".
    const struct {
        const char* name;
        float width;
        int samples;
        std::vector<float> proportions;
    } cases[] = {
        {"box", 2, 4, {1, 1, 1, 1}},
        {"gauss", 2, 1, {e, 1, e}},
        {"unheard of", 2, 1, {e, 1, e}},
        {"triangle", 2, 4, {1, 3, 3, 1}},
        {"triangle", 1.1f, 1, {0, 1, 0}},
        {"mitchell", 2, 1, {7.0f / 8 - 3 + 16.0f / 3, 16.0f / 3, 7.0f / 8 - 3 + 16.0f / 3}},
        {"catmull-rom", 2, 4, {-1, 9, 9, -1}},
    };
    for (auto [name, width, samples, expected] : cases) {
        const float sum = std::accumulate(expected.begin(), expected.end(), 0.0f);
        for (float& weight : expected)
            weight /= sum;
        EXPECT_THAT(table(name, width, samples), Pointwise(FloatNear(1e-6f), expected)) << name;
    }
    EXPECT_THAT(messages.warnings(), ElementsAre(HasSubstr("Cannot find pixel filter \"unheard of\"")));
}

TEST_F(PixelBuffers, RequestsNameRangesThatTheOutputsHave)
{
    set_up();
    EXPECT_EQ(zev_pixel_buffer_get_id(ray({}, {}), "f1-3"), zevNO_PIXEL_BUFFER);

    options.float_elements = 5;
    zev_scene_thread_init(scene, 0);
    const zevRay& primary = ray({}, {});
    // The id holds the zero-based start above the low 16 bits and the length within them: elements
    // 3 to 5 start at 2 and are 3 long. A range without an end runs to the last element.
    EXPECT_EQ(zev_pixel_buffer_get_id(primary, "f3-5"), 0x20003);
    EXPECT_EQ(zev_pixel_buffer_get_id(primary, "f3-"), 0x20003);
    for (const char* request : {"g1-3", "f3", "f0-2", "f5-3", "f4-6"})
        EXPECT_EQ(zev_pixel_buffer_get_id(primary, request), zevNO_PIXEL_BUFFER) << request;
    EXPECT_THAT(messages.warnings(), ElementsAre(HasSubstr("Missing 'f'"), HasSubstr("Wrong f"), HasSubstr("Bad float"),
                                                 HasSubstr("Bad float"), HasSubstr("with 6 elements")));

    const float values[] = {1, 2, 3};
    // The first id fits, with start 1 and length 3. The second would end at 3 + 3 = 6, past the 5
    // elements, and changes nothing, like the missing id.
    for (const int id : {0x10003, 0x30003, zevNO_PIXEL_BUFFER})
        zev_pixel_buffer_put(primary, values, id);
    std::array<float, 5> buffer;
    EXPECT_EQ(zev_pixel_buffer_get(primary, buffer.data()), 5);
    EXPECT_THAT(buffer, ElementsAre(0, 1, 2, 3, 0));
}

TEST(FrameWriters, LibtiffReadsTheTopRowFirst)
{
    const MessageRecorder messages;
    const TemporaryFolder folder;
    const std::string path = folder / "frame.tif";
    ASSERT_TRUE(zev_write_tiff_rgba(path.c_str(), 1, 1, two_coloured_frame().data()));
    EXPECT_EQ(read_file(path).size(), 164u);

    ASSERT_TRUE(zev_write_tiff_rgba(path.c_str(), 16, 32, two_coloured_frame().data()));
    const std::unique_ptr<TIFF, void (*)(TIFF*)> file(TIFFOpen(path.c_str(), "r"), TIFFClose);
    std::vector<uint32_t> pixels(16 * 32);
    ASSERT_TRUE(file && TIFFReadRGBAImageOriented(file.get(), 16, 32, pixels.data(), ORIENTATION_TOPLEFT));
    // libtiff packs red into the lowest byte and alpha into the highest, so these are opaque red
    // and opaque blue.
    EXPECT_EQ(pixels.front(), 0xff0000ffu);
    EXPECT_EQ(pixels.back(), 0xffff0000u);
}

TEST(FrameWriters, LibjpegReadsTheTopRowFirst)
{
    const MessageRecorder messages;
    const TemporaryFolder folder;
    const std::string path = folder / "frame.jpg";
    ASSERT_TRUE(zev_write_jpeg(path.c_str(), 16, 32, two_coloured_frame().data()));

    const std::string bytes = read_file(path);
    jpeg_decompress_struct codec;
    jpeg_error_mgr errors;
    codec.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    jpeg_read_header(&codec, TRUE);
    jpeg_start_decompress(&codec);
    EXPECT_EQ(codec.output_height, 32u);

    JSAMPLE row[16 * 3];
    JSAMPROW rows[] = {row};
    jpeg_read_scanlines(&codec, rows, 1);
    EXPECT_GT(row[0], 250);
    EXPECT_LT(row[2], 5);
    // Just one of the 32 rows was read, which jpeg_finish_decompress would treat as an error, so
    // the codec is destroyed directly.
    jpeg_destroy_decompress(&codec);
}

TEST(FrameWriters, ReportAFullDiskAndAMissingFolder)
{
    const MessageRecorder messages;
    // /dev/full can be opened but fails on writing, while the other path fails on opening. Two
    // writers and two paths make the 4 warnings.
    for (const auto write : {zev_write_tiff_rgba, zev_write_jpeg})
        for (const char* path : {"/dev/full", "/no such folder/frame"})
            EXPECT_FALSE(write(path, 16, 32, two_coloured_frame().data())) << path;
    EXPECT_EQ(messages.warnings().size(), 4u);
}
