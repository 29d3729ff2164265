/*
 * Tests picture output by writing files, decoding them with a Python script and comparing them
 * with a formula or with a second render. The tests on Drivers need no renderer: output() builds
 * the statements, deliver() starts the outputs and feeds them computed element values, the test
 * saves, and expect_file() decodes and compares. Those on AlphaPictures render a scene with alpha,
 * lay the decoded files over a plain colour and compare that with the scene rendered before this
 * colour. The files that output() names lie in the folder of the fixture's own TestScene, where
 * read_back() looks for them, whichever scene wrote them.
 */
#include "core/scene/image/image_db.h"
#include "core/scene/output.h"
#include "core/scene/platform/text.h"
#include "support/disk_faults.h"
#include "support/test_scene.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

constexpr int width = 24;
// Must stay even, since deliver() splits the picture into two blocks of half this height.
constexpr int height = 16;

using Elements = std::function<float(int x, int y, int element)>;

// With the 15 elements used here the values run from 1/128 to (23 + 30 + 56 + 1) / 128 = 110/128.
// They stay below 1, so nothing clips without a gain, and as multiples of 1/128 they are exact
// even in half floats, which lets the EXR checks use the tolerance 0.
float ramps(int x, int y, int element)
{
    return float(x + 2 * y + 4 * element + 1) / 128;
}

struct Picture {
    // Channels are interleaved and rows follow each other: with four channels, channel 3 at (2, 1)
    // is value (24 + 2) * 4 + 3 = 107. A listing that was too short makes at() throw instead of
    // giving a stray number.
    float value(int x, int y, int channel) const { return values.at((y * width + x) * channels.size() + channel); }

    std::string channels;
    std::vector<float> values;
};

class Drivers : public testing::Test {
protected:
    std::string output(const char* file, const char* driver, const char* elements, const char* parameters = "")
    {
        return zev_format("output \"%s\" \"%s\" \"%s\" %s\n", (test.folder / file).c_str(), driver, elements,
                          parameters);
    }

    /// Starts the outputs and hands them the picture in two blocks, the lower one first.
    void deliver(const std::string& outputs, const Elements& elements)
    {
        // The expected display values below rest on this gain and gamma: a linear v shows as
        // sqrt(1.5 * v). A failed assertion here leaves only deliver(), so the calling test still
        // goes on.
        ASSERT_TRUE(test.load(zev_format("image { resolution %d %d gain 1.5 gamma 2.0\n%s}\n", width, height,
                                         outputs.c_str())) &&
                    test.set_up())
            << testing::PrintToString(test.messages.problems());
        ASSERT_TRUE(zev_output_init(test.scene()));

        const int count = test.options().element_count;
        for (const int top : {height / 2, 0}) {
            // One allocation holds the block's header and its pixels; the placement new below
            // constructs just the header at its start.
            void* const memory = zev_malloc(zevImage_block::bytes(width, height / 2, count));
            const zevBlock<zevImage_block> block(new (memory) zevImage_block{0, top, width, height / 2});
            // The elements of a pixel lie together. With 15 elements, index 400 is element 10 of
            // pixel 26, which is x = 2 in the block's second row.
            for (int index = 0; index < width * height / 2 * count; ++index)
                block->pixels()[index] = elements(index / count % width, top + index / count / width, index % count);
            zev_output_block(test.scene(), block.get());
        }
    }

    Picture read_back(const char* file)
    {
        // Each call overwrites the same listing, so it is read in full before the function
        // returns.
        const std::string listing = test.folder / "listing";
        const std::string command = zev_format("/usr/bin/python3 '%s/tests/support/read_picture.py' '%s' > '%s'",
                                               LUMETRA_SOURCE_DIR, (test.folder / file).c_str(), listing.c_str());
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::ifstream text(listing);
        std::pair<int, int> size;
        Picture picture;
        text >> size.first >> size.second >> picture.channels;
        // Reading stops at the end or at the first word that is no number; missing values then
        // show up when Picture::value() asks for them.
        picture.values.assign(std::istream_iterator<float>(text), {});
        EXPECT_EQ(size, std::pair(width, height));
        return picture;
    }

    void expect_file(const char* file, std::string_view channels, float tolerance, const Elements& expected)
    {
        SCOPED_TRACE(file);
        const Picture picture = read_back(file);
        // This has to hold before the loops, which take the number of channels from the expected
        // names and index the values by it.
        ASSERT_EQ(picture.channels, channels);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                for (int c = 0; c < int(channels.size()); ++c)
                    ASSERT_NEAR(picture.value(x, y, c), expected(x, y, c), tolerance) << x << ' ' << y << ' ' << c;
            }
        }
    }

    // A file that cannot be opened gives an empty string, so a lost file also fails a comparison
    // with its earlier contents.
    std::string contents(const char* file) const
    {
        std::ifstream stream(test.folder / file);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    TestScene test;
};

TEST_F(Drivers, EveryFormatAndPassHoldsItsElements)
{
    // The order of the requests fixes the element numbers used below: colour and alpha are 0 to 3,
    // z is 4, n is 5 to 7, f1-3 is 8 to 10 and f4-7 is 11 to 14.
    deliver(output("a.jpg", "jpeg", "rgb") + output("a.png", "png", "rgba") + output("a.tif", "tiff8", "rgba") +
                output("float.tif", "tiff", "rgba") + output("a.exr", "exr", "rgba") + output("z.exr", "exr", "z") +
                output("n.exr", "exr", "n") + output("clown.png", "png", "f1-3") + output("layer.png", "png", "f4-7"),
            ramps);
    ASSERT_TRUE(zev_output_save_images(test.scene()));

    // Rounding to 8 bits is off by at most half a step, 0.5 / 255; the rest leaves room for float
    // arithmetic.
    constexpr float rounding = 0.51f / 255;
    const auto from = [](int first) { return [=](int x, int y, int c) { return ramps(x, y, first + c); }; };
    const auto shown = [](int x, int y, int c) { return std::sqrt(1.5f * ramps(x, y, c)); };
    // The colour of a picture with alpha comes premultiplied, as EXR keeps it; formats of straight alpha divide it,
    // by an alpha that is at least as bright as the colour is shown (here its blue, with the gain 1.5).
    const auto straight = [](int first, float gain) {
        return [=](int x, int y, int c) {
            // At (0, 0) the alpha is 13/128, but blue with the gain is 1.5 * 9/128 = 13.5/128, so
            // alpha rises to 13.5/128. Blue divided by it is 2/3, which shows as sqrt(1.5 * 2/3) =
            // 1 and just fits. Blue decides because ramps() grows with the element.
            const float alpha = std::max(ramps(x, y, first + 3), std::min(1.0f, gain * ramps(x, y, first + 2)));
            return c == 3 ? alpha : ramps(x, y, first + c) / alpha;
        };
    };
    const auto straight_shown = [&](int first) {
        return [=](int x, int y, int c) {
            const float value = straight(first, 1.5f)(x, y, c);
            return c == 3 ? value : std::min(1.0f, std::sqrt(1.5f * value));
        };
    };
    // JPEG is lossy, hence a tolerance of five 8-bit steps rather than of rounding alone.
    expect_file("a.jpg", "RGB", 5.0f / 255, shown);
    expect_file("a.png", "RGBA", rounding, straight_shown(0));
    expect_file("a.tif", "RGBA", rounding, straight_shown(0));
    // Float TIFF stays linear, without gain or gamma. With the gain 1 the alpha is above blue at
    // each pixel, so it is not raised and the colour is simply divided by it.
    expect_file("float.tif", "RGBA", 1e-6f, straight(0, 1));
    expect_file("a.exr", "RGBA", 0, ramps);
    // The single depth element is repeated in R, G and B beside Z, so the channel number is
    // ignored.
    expect_file("z.exr", "RGBZ", 0, [](int x, int y, int) { return ramps(x, y, 4); });
    expect_file("n.exr", "RGB", 0, from(5));
    // This three-element pass gets the gamma but not the gain, while the four-element layer below
    // gets both.
    expect_file("clown.png", "RGB", rounding, [](int x, int y, int c) { return std::sqrt(ramps(x, y, 8 + c)); });
    expect_file("layer.png", "RGBA", rounding, straight_shown(11));
    EXPECT_THAT(test.messages.problems(), testing::IsEmpty());

    // A video tool opens the passes too, as it does the pictures.
    for (const char* pass : {"z.exr", "n.exr"}) {
        // ffmpeg can complain and still return 0, so a single line of output already counts as a
        // failure.
        const std::string decode = zev_format("ffmpeg -v error -i '%s' -f null - 2>&1 | grep -q . && exit 1; exit 0",
                                              (test.folder / pass).c_str());
        EXPECT_EQ(std::system(decode.c_str()), 0) << pass;
    }
}

TEST_F(Drivers, EveryFormatReportsAFullDiskAndAMissingFolderAndKeepsTheEarlierFile)
{
    const std::pair<const char*, const char*> formats[] = {
        {"a.jpg", "jpeg"}, {"a.png", "png"}, {"a.tif", "tiff8"}, {"float.tif", "tiff"}, {"a.exr", "exr"}};
    // The output with the missing folder comes first, so the others must still be tried after it
    // has failed.
    std::string outputs = output("absent/a.png", "png", "rgb");
    for (const auto& [file, driver] : formats) {
        std::ofstream(test.folder / file) << "earlier";
        outputs += output(file, driver, "rgb");
    }
    deliver(outputs, ramps);
    {
        // The braces confine the full disk to the save; the earlier files are written before it
        // and read after it.
        const FullDisk full(64);
        EXPECT_FALSE(zev_output_save_images(test.scene()));
    }
    // Five formats on the full disk and one missing folder make six errors.
    EXPECT_THAT(test.messages.errors(), testing::AllOf(testing::SizeIs(6), Each(testing::HasSubstr("Cannot write"))));
    for (const auto& [file, driver] : formats)
        EXPECT_EQ(contents(file), "earlier") << file;
    // A failed save must not leave its temporary files behind either.
    for (const auto& entry : std::filesystem::directory_iterator(test.folder.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".lumetra-")) << entry.path();
}

TEST_F(Drivers, ASceneWritesOnlyRegularFilesWithTheSuffixOfTheirFormat)
{
    namespace fs = std::filesystem;
    std::ofstream(test.folder / "target.png") << "the user's";
    fs::create_symlink(test.folder / "target.png", test.folder / "link.png");
    // Opening a pipe for writing waits for a reader, so a driver that tried it would hang the
    // test.
    ASSERT_EQ(mkfifo((test.folder / "pipe.png").c_str(), 0600), 0);
    fs::create_directory(test.folder / "folder.png");

    // "plain" has no suffix and gets .png appended, while "shot.JPEG" keeps its name: capitals and
    // the longer spelling are accepted.
    deliver(output("link.png", "png", "rgb") + output("plain", "png", "rgb") + output("shot.JPEG", "jpeg", "rgb") +
                output("pipe.png", "png", "rgb") + output("folder.png", "png", "rgb"),
            ramps);
    // The result is false as soon as some outputs fail, although the other three files are
    // written.
    EXPECT_FALSE(zev_output_save_images(test.scene()));

    // The link itself was replaced by the picture; what it pointed to is untouched.
    EXPECT_EQ(contents("target.png"), "the user's");
    // symlink_status() looks at the link itself; following it would find a regular file in either
    // case.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(test.folder / "link.png")));
    // All values lie between 0 and 1, so with the tolerance 1 only the size and the channels are
    // really checked here.
    expect_file("link.png", "RGB", 1.0f, ramps);
    expect_file("plain.png", "RGB", 1.0f, ramps);
    expect_file("shot.JPEG", "RGB", 1.0f, ramps);
    EXPECT_FALSE(fs::exists(test.folder / "plain"));
    EXPECT_TRUE(fs::is_fifo(test.folder / "pipe.png"));
    EXPECT_THAT(test.messages.errors(),
                testing::UnorderedElementsAre(testing::HasSubstr("pipe.png\": it is not a regular file"),
                                              testing::HasSubstr("folder.png\": it is a folder")));
}

TEST_F(Drivers, BloomSpreadsLightAsTheViewDoesAndLeavesOtherElementsAlone)
{
    constexpr int radius = 6;
    // One pixel of 100 on an even ground of 1, far enough inside the picture that a spread of 6
    // pixels reaches no edge.
    const auto spark = [](int x, int y, int element) { return element == 3 ? 0.5f : x == 9 && y == 7 ? 100.0f : 1.0f; };
    deliver(output("bloom", "zev_bloom", "rgb", R"({ "radius" 6.0, "intensity" 0.8, "vignetting_intensity" 0.5 })") +
                output("a.exr", "exr", "rgba"),
            spark);
    // Saving twice must not bloom the picture twice: the expectation below is that of a single
    // pass.
    ASSERT_TRUE(zev_output_save_images(test.scene()) && zev_output_save_images(test.scene()));

    // The weight at an offset in pixels, as the sum of a wide and a narrow bell. Three pixels away
    // b is 9/36 = 0.25, and the weight is about 0.75 * exp(-4) = 0.014 against 1 in the middle.
    const auto kernel = [](int i, int j) {
        const double b = double(i * i + j * j) / (radius * radius);
        return 0.75 * std::exp(-16 * b) + 0.25 * std::exp(-256 * b);
    };
    // The sum over all 13 by 13 offsets. Dividing by it makes the blur keep the total light, so an
    // even ground stays as it was.
    double volume = 0;
    for (int index = 0; index < square(2 * radius + 1); ++index)
        volume += kernel(index % (2 * radius + 1) - radius, index / (2 * radius + 1) - radius);

    expect_file("a.exr", "RGBA", 1e-4f, [&](int x, int y, int channel) {
        // The fifth power keeps the middle of the picture almost unchanged and darkens its rim:
        // the corner pixel loses about 41 % of its light.
        const auto off_centre = [](double s) { return std::pow(std::abs(s - 0.5) * 1.7, 5); };
        const double darkening = 0.5 * std::sqrt(off_centre((x + 0.5) / width) + off_centre((y + 0.5) / height));
        // The ground of 1 blurs to 1, so only the surplus of 99 at (9, 7) is spread by the kernel.
        const double blurred = 1 + 99 * kernel(x - 9, y - 7) / volume;
        // The intensity 0.8 mixes in the blurred picture with the weight 0.4. Alpha is neither
        // blurred nor darkened.
        return channel == 3 ? 0.5f : float((0.6 * spark(x, y, 0) + 0.4 * blurred) * (1 - darkening));
    });
}

TEST_F(Drivers, ATextureIsThereWithoutSavingAndATemporaryOneGoesWithItsOutput)
{
    // These statements are written out because output() would turn the texture's name into a path
    // in the test folder.
    deliver(R"(output "kept" "texture" "rgba" output "brief" "texture" "rgba" { "temporary" on })", ramps);
    const zevImage* const image = zev_image_find(test.scene(), "brief");
    ASSERT_NE(image, nullptr);
    float pixel[4];
    // Images count their rows from the bottom, outputs from the top, so the last row holds y = 0:
    // red is 4/128 here, where an unflipped picture would give 34/128.
    image->get_pixel(pixel, 3, height - 1);
    EXPECT_THAT(pixel, testing::ElementsAre(ramps(3, 0, 0), ramps(3, 0, 1), ramps(3, 0, 2), ramps(3, 0, 3)));

    // From here on `image` must not be used, since its picture leaves the scene with the output.
    zev_output_exit(test.scene());
    EXPECT_EQ(zev_image_find(test.scene(), "brief"), nullptr);
    EXPECT_NE(zev_image_find(test.scene(), "kept"), nullptr);
}

/// A red ball that casts its shadow onto the ground, before a background of one colour, in pictures of each format.
class AlphaPictures : public Drivers {
protected:
    static constexpr zevColor backdrop_green{0.1f, 0.6f, 0.2f};
    // Differs from the backdrop in each channel, so green left in a file's colour or a wrong alpha
    // shows up.
    static constexpr zevColor plate{0.7f, 0.3f, 0.9f};

    struct Format {
        const char* file;
        const char* driver;
        // Whether the stored colour is already multiplied by alpha, and whether it is the square
        // root of linear light.
        bool premultiplied, display_encoded;
        // Measured in linear light after laying over the plate. Half an 8-bit step near white
        // becomes about 2 * 0.5 / 255 = 0.004 when squared, and the rounding of alpha adds to it.
        float tolerance;
    };
    // OpenEXR's alpha is associated; PNG's and TIFF's (ExtraSamples 2) straight, PNG's and the 8-bit TIFF's colour
    // encoded for the display with the scene's gamma 2.
    static constexpr Format formats[] = {{"a.png", "png", false, true, 0.012f},
                                         {"a.tif", "tiff8", false, true, 0.012f},
                                         {"float.tif", "tiff", false, false, 1e-4f},
                                         {"a.exr", "exr", true, false, 1e-4f}};

    /// The scene before a background of that colour, under a sky that lights it from above; `ground` adds parameters
    /// to the environment.
    static std::string scene(const zevColor& background, const std::string& outputs, const char* ground = "")
    {
        // `ground` is pasted right after the last parameter, so text that is not empty has to
        // begin with a comma.
        return zev_format(R"(
            image { resolution %d %d samples 4 feature size 0.1 gain 1 gamma 2.0
%s}
            camera "Camera" {
                position 0 1.2 7 direction 0 -0.12 -1 up 0 1 0 fov 28
                reflection map "zev_envmap" {
                    "file" "sky.hdr", "background_mode" 0, "background_color" %g %g %g, "ground" on,
                    "ground_shadows" on %s
                }
            }
            object "Ball" {
                translate 0.2 1 0 geometry "sphere" {}
                material "Red" { surface "zev_constant" { "color" 0.8 0.15 0.1 } }
            })",
                          width, height, outputs.c_str(), background.r, background.g, background.b, ground);
    }

    /// A sky that is bright straight above and dim near the horizon, so that the ball's shadow is sharp.
    static void paint_sky(TestScene& stage)
    {
        constexpr int columns = 64, rows = 32;
        zevImage* image = zev_image_create_rgb_float(columns, rows);
        // The environment refers to this image by name; no such file exists on disk.
        zev_image_db_add(stage.scene(), "sky.hdr", image);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x)
                zevColor(y >= rows - 2 ? 40.0f : 0.3f).store(image->row<float>(y) + 3 * x);
    }

    /// Renders the scene and saves its files.
    static void render(TestScene& stage, const std::string& scene_text)
    {
        // The sky has to be in the scene before the text that names it is loaded and set up.
        paint_sky(stage);
        ASSERT_TRUE(stage.load(scene_text) && stage.set_up()) << testing::PrintToString(stage.messages.problems());
        ASSERT_TRUE(stage.facade().render());
        ASSERT_TRUE(zev_output_save_images(stage.scene()));
        stage.facade().close_outputs();
    }

    /// Renders the scene with alpha, before the green backdrop, into a file of each format.
    void render_with_alpha(const std::string& effects = "", const char* ground = "")
    {
        std::string outputs = effects;
        for (const Format& format : formats)
            outputs += output(format.file, format.driver, "rgba");
        render(test, scene(backdrop_green, outputs, ground));
    }

    /// What the camera sees of the scene before that plate, in linear floats, through the same effects.
    TestImage in_front_of(const zevColor& colour, const std::string& effects = "", const char* ground = "")
    {
        // A scene of its own leaves the first one and its files alone, yet front.exr still goes to
        // the fixture's folder, because output() builds the path.
        TestScene stage;
        render(stage, scene(colour, effects + output("front.exr", "exr", "rgb"), ground));
        const Picture picture = read_back("front.exr");
        return {width, height, 3, picture.values};
    }

    /// Lays each pixel of a file over a plate by the rule of its format's alpha, in linear light.
    TestImage laid_over(const zevColor& colour, const Format& format)
    {
        const Picture picture = read_back(format.file);
        EXPECT_EQ(picture.channels, "RGBA");
        TestImage laid{width, height, 3, {}};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const float alpha = picture.value(x, y, 3);
                for (int c = 0; c < 3; ++c) {
                    const float stored = picture.value(x, y, c);
                    // Squaring undoes the gamma 2; the gain is 1 in these scenes and needs no
                    // undoing.
                    const float linear = format.display_encoded ? stored * stored : stored;
                    // A straight 0.5 with alpha 0.4 over a plate of 0.7 gives 0.5 * 0.4 + 0.7 *
                    // 0.6 = 0.62; a premultiplied file stores the 0.2 itself.
                    laid.values.push_back((format.premultiplied ? linear : linear * alpha) + colour[c] * (1 - alpha));
                }
            }
        return laid;
    }

    /// Each file laid over the plate matches `expected` within its format's precision.
    void expect_each_format_laid_over(const zevColor& colour, const TestImage& expected)
    {
        for (const Format& format : formats) {
            SCOPED_TRACE(format.file);
            const TestImage laid = laid_over(colour, format);
            // Only the worst channel of the whole picture is kept, so a mismatch gives one message
            // per format instead of one per pixel.
            int partial = 0, worst_x = 0, worst_y = 0;
            float worst = 0;
            const Picture picture = read_back(format.file);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const float alpha = picture.value(x, y, 3);
                    // Counts pixels that are clearly neither empty nor covered. Without enough of
                    // them the comparison would say little about how alpha is applied.
                    partial += alpha > 0.05f && alpha < 0.95f;
                    for (int c = 0; c < 3; ++c)
                        if (const float error = std::abs(laid.value(x, y, c) - expected.value(x, y, c)); error > worst)
                            std::tie(worst, worst_x, worst_y) = std::tuple(error, x, y);
                }
            // The ball's edge and its shadow on the ground are partly covered.
            EXPECT_GT(partial, 20);
            const auto text = [&](const TestImage& image) {
                const zevColor pixel = image.color(worst_x, worst_y);
                return zev_format("%.4f %.4f %.4f", pixel.r, pixel.g, pixel.b);
            };
            EXPECT_LE(worst, format.tolerance) << "at " << worst_x << ", " << worst_y << ": " << text(laid)
                                               << " laid over the plate, " << text(expected) << " rendered before it";
        }
    }
};

TEST_F(AlphaPictures, EachFormatLaidOverAPlateByItsOwnRuleMatchesTheSceneRenderedInFrontOfIt)
{
    render_with_alpha();
    // The files were rendered before green, so they match only if no green remains in them.
    expect_each_format_laid_over(plate, in_front_of(plate));
}

TEST_F(AlphaPictures, AGlowAroundTheModelLaidOverBlackIsTheGlowOfTheSceneRenderedBeforeBlack)
{
    // The glow reaches past the ball's edge, where nothing covers the picture, and adds to what lies there.
    const std::string bloom = output("bloom", "zev_bloom", "rgb", R"({ "radius" 5.0, "intensity" 1.0 })");
    render_with_alpha(bloom);
    // Black adds nothing through 1 - alpha, so the glow alone is compared, even where a straight
    // format had to raise alpha to hold it.
    expect_each_format_laid_over(zevColor(0), in_front_of(zevColor(0), bloom));
}

TEST_F(AlphaPictures, ATintedShadowLaidOverItsBackdropIsTheShadowRenderedBeforeIt)
{
    // A shadow darkens green most, less than it does red and blue: no channel of the picture may fall below nothing.
    const char* tinted = R"(, "ground_shadow_color" 0.6 0.1 0.8)";
    render_with_alpha("", tinted);
    // One alpha cannot darken three channels by different amounts, so the result is compared over
    // the very backdrop it was rendered before, not over another plate.
    expect_each_format_laid_over(backdrop_green, in_front_of(backdrop_green, "", tinted));
}

} // namespace
