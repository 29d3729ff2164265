/*
 * Checks the image loaders against pictures made by a script, against damaged data and against
 * OpenEXR files written here. A fresh folder is filled for each test, and every picture comes with
 * the pixels another reader found in it. Images are freed by name after use wherever the same name
 * is loaded again. Damaged input has to end in a reported problem or in some image, without a
 * crash and without memory taken for sizes that a header merely claims.
 */
#include "core/scene/image/image_db.h"
#include "core/scene/math/sampling.h"
#include "core/scene/platform/text.h"
#include "support/test_scene.h"

#include <ImfChannelList.h>
#include <ImfFrameBuffer.h>
#include <ImfOutputFile.h>
#include <ImfRgbaFile.h>
#include <ImfStandardAttributes.h>
#include <gmock/gmock.h>

#include <cstring>

namespace {

class Loaders : public testing::Test {
protected:
    void SetUp() override
    {
        // The script writes the pictures and, beside each, a file of the same name with .expected
        // added. Those are left out of the list, as they are not images.
        const std::string command = zev_format("/usr/bin/python3 '%s/tests/modules/image/make_pictures.py' '%s'",
                                               LUMETRA_SOURCE_DIR, pictures.path().c_str());
        ASSERT_EQ(std::system(command.c_str()), 0);
        for (const auto& entry : std::filesystem::directory_iterator(pictures.path())) {
            if (entry.path().extension() != ".expected")
                files.push_back(entry.path());
        }
        ASSERT_FALSE(files.empty());
    }

    /// Whether the bytes gave an image.
    bool decodes(const std::string& name, std::string_view bytes)
    {
        const auto* const data = reinterpret_cast<const unsigned char*>(bytes.data());
        const bool decoded = zev_image_load(test.scene(), name.c_str(), data, int(bytes.size()), true);
        // Frees the image under its name, because callers decode other bytes under the same name
        // next.
        zev_image_free(test.scene(), name.c_str());
        return decoded;
    }

    TestScene test;
    TemporaryFolder pictures;
    std::vector<std::string> files;
};

// The expected bytes are floats: first the tolerance for this picture, then four channels for each
// pixel, from the top row down. Row 0 of an image is its bottom row, hence the loop from height -
// 1 to 0. The size is checked before any value is read.
void expect_pixels(const zevImage& image, const std::string& expected_bytes)
{
    std::vector<float> expected(expected_bytes.size() / sizeof(float));
    std::memcpy(expected.data(), expected_bytes.data(), expected_bytes.size());
    ASSERT_EQ(expected.size(), 1 + 4u * image.width() * image.height());

    const float* next = &expected[1];
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            // Starts as opaque black, so a channel that get_pixel() leaves alone compares as 0, or
            // as 1 for alpha.
            float pixel[4] = {0, 0, 0, 1};
            image.get_pixel(pixel, x, y);
            for (const float value : pixel)
                ASSERT_NEAR(value, *next++, expected[0]) << "at " << x << ", " << y;
        }
    }
}

TEST_F(Loaders, AgreeWithAnotherReaderOnEveryFormat)
{
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const zevImage* const image = zev_image_load(test.scene(), file.c_str(), true);
        ASSERT_NE(image, nullptr) << testing::PrintToString(test.messages.problems());
        expect_pixels(*image, read_file(file + ".expected"));
    }
    EXPECT_THAT(test.messages.problems(), testing::IsEmpty());
}

TEST_F(Loaders, ReportMissingAndTruncatedFilesAndSurviveDamagedOnes)
{
    EXPECT_EQ(zev_image_load(test.scene(), "absent.png", true), nullptr);
    EXPECT_TRUE(test.messages.saw("absent.png"));

    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::string bytes = read_file(file);
        EXPECT_TRUE(decodes(file, bytes));
        // Drops what the intact bytes may have reported, so that exactly one problem can be asked
        // of the truncated ones.
        test.messages.clear();
        EXPECT_FALSE(decodes(file, bytes.substr(0, bytes.size() * 2 / 3)));
        EXPECT_THAT(test.messages.problems(), testing::SizeIs(1));

        // Replaces one byte in each round. Place and value come from a hash of the round, so a
        // failure can be repeated. The result is ignored because a picture with one changed byte
        // may still decode.
        for (uint32_t round = 0; round < 20; ++round) {
            std::string damaged = bytes;
            damaged[zev_hash(round, 0) % bytes.size()] = char(zev_hash(round, 1));
            decodes(file, damaged);
        }
    }

    // Headers that claim a gigapixel with a few bytes behind them take no memory for it.
    struct Claim {
        const char* name;
        std::string bytes;
        const char* problem = "ends too early";
    };
    // The magic number and the header take 4 + 124 = 128 bytes. Width and height are 1 << 15 each,
    // which makes 2^30 pixels, and the pixel format starts at byte 76.
    std::string dds(128, '\0');
    const uint32_t fields[] = {0x20534444, 124, 0x1007, 1 << 15, 1 << 15};
    std::memcpy(dds.data(), fields, sizeof fields);
    const uint32_t pixel_format[] = {32, 0x4, 0x31545844};
    std::memcpy(dds.data() + 76, pixel_format, sizeof pixel_format);
    // One strip of 16384 rows of RGB floats, with so many bytes of data behind it.
    const auto tiff = [](uint16_t compression, const std::string& data) {
        // An entry is 12 bytes: the tag with its type in the upper half, a count and a value. The
        // pixel data follows the 8 byte header, the entry count, ten entries and the offset of the
        // next directory, at 8 + 2 + 120 + 4 = 134. The strip claims 16384 * 16384 * 12 bytes,
        // which is 3 GiB.
        const uint32_t entries[][3] = {{256 | 4 << 16, 1, 1 << 14},
                                       {257 | 4 << 16, 1, 1 << 14},
                                       {258 | 3 << 16, 1, 32},
                                       {259 | 3 << 16, 1, compression},
                                       {262 | 3 << 16, 1, 2},
                                       {273 | 4 << 16, 1, 8 + 2 + 10 * 12 + 4},
                                       {277 | 3 << 16, 1, 3},
                                       {278 | 4 << 16, 1, 1 << 14},
                                       {279 | 4 << 16, 1, uint32_t(data.size())},
                                       {339 | 3 << 16, 1, 3}};
        // The length is given because the header contains zero bytes. Its last two bytes hold the
        // number of entries and must agree with the array above.
        std::string file("II*\0\x08\0\0\0\x0a\0", 10);
        for (const auto& entry : entries)
            file.append(reinterpret_cast<const char*>(entry), sizeof entry);
        return file + std::string(4, '\0') + data;
    };
    const Claim claims[] = {
        {"huge.dds", dds + std::string(64, '\1')},
        {"huge.ppm", "P6 32768 32768 255\n" + std::string(64, '\1')},
        {"huge.exr", std::string("\x76\x2f\x31\x01\x02\0\0\0x\0opaque\0\xff\xff\xff\x7f", 21) + std::string(64, '\1'),
         "its header is damaged"},
        {"huge.tif", tiff(1, std::string(64, '\1')), "Read error"},
        {"deflated.tif",
         tiff(8,
              std::string("\x78\xda\xed\xc1\x01\x0d\x00\x00\x00\xc2\xa0\xf7\x4f\x6d\x0f\x07\x14\x00\x00\x00\xf0\x6e\x10"
                          "\x00\x00\x01",
                          26)),
         "Not enough data"},
        {"huge.hdr", "#?RADIANCE\n\n-Y 32768 +X 32768\n" + std::string(64, '\x80')},
    };
    for (const Claim& claim : claims) {
        uint64_t usage = 0, peak = 0, total = 0, peak_after = 0;
        // Compares the peak before and after, so memory that was taken and released again during
        // decoding counts too. The limit is 64 MiB, where one byte for each of 2^30 pixels would
        // already take 1 GiB.
        zev_memory_usage(usage, peak, total);
        test.messages.clear();
        EXPECT_FALSE(decodes(claim.name, claim.bytes)) << claim.name;
        zev_memory_usage(usage, peak_after, total);
        EXPECT_LT(peak_after - peak, uint64_t(64) << 20) << claim.name;
        EXPECT_TRUE(test.messages.saw(claim.problem)) << claim.name << testing::PrintToString(test.messages.problems());
    }
}

TEST_F(Loaders, ReadLuminanceChromaAndHalves)
{
    // Smooth ramps, with chroma at every other pixel and row, in the primaries of HDTV and in wider ones; and the
    // same as RGBA halves, whose four channels the file keeps in another order.
    constexpr int width = 38, height = 22;
    std::vector<Imf::Rgba> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels.emplace_back(0.2f + 2.0f * x / width, 0.5f + 0.5f * y / height, 1.5f - float(x + y) / width,
                                1.0f - 0.5f * y / height);
    }
    // The weights that turn RGB into luminance follow from the primaries, so a reader that assumed
    // those of HDTV for every file would get the wide rounds wrong.
    const Imf::Chromaticities wide({0.708f, 0.292f}, {0.17f, 0.797f}, {0.131f, 0.046f}, {0.3127f, 0.329f});
    for (const auto& [primaries, channels] : {std::pair{Imf::Chromaticities(), Imf::WRITE_YC},
                                              std::pair{wide, Imf::WRITE_YCA}, std::pair{wide, Imf::WRITE_RGBA}}) {
        const std::string name = (pictures.path() / "chroma.exr").string();
        Imf::Header header(width, height);
        Imf::addChromaticities(header, primaries);
        {
            // The file is completed when this object is destroyed, so its scope has to end before
            // the image is loaded.
            Imf::RgbaOutputFile file(name.c_str(), header, channels);
            file.setFrameBuffer(pixels.data(), 1, width);
            file.writePixels(height);
        }
        const zevImage* const image = zev_image_load(test.scene(), name.c_str(), true);
        ASSERT_NE(image, nullptr) << testing::PrintToString(test.messages.problems());
        ASSERT_EQ(image->width(), width);
        ASSERT_EQ(image->height(), height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Imf::Rgba& written = pixels[size_t(y) * width + x];
                float pixel[4] = {0, 0, 0, 1};
                // OpenEXR's first row is the top one while get_pixel() counts from the bottom, so
                // row 0 is compared with row 21 of the image.
                image->get_pixel(pixel, x, height - 1 - y);
                // Without an alpha channel in the file, alpha must read as 1. The tolerance is
                // wide because chroma was stored for one pixel in four and is interpolated for the
                // rest.
                const float expected[] = {written.r, written.g, written.b,
                                          channels & Imf::WRITE_A ? float(written.a) : 1.0f};
                for (int channel = 0; channel < 4; ++channel)
                    ASSERT_NEAR(pixel[channel], expected[channel], 0.05f * std::max(1.0f, expected[channel]))
                        << x << ", " << y << ", " << channel;
            }
        }
        // The next round writes a different picture under the same name.
        zev_image_free(test.scene(), name.c_str());
    }

    // RGB beside a channel that is not read, at every other row.
    const std::string name = (pictures.path() / "depth.exr").string();
    Imf::Header header(width, height);
    Imf::FrameBuffer buffer;
    // Z is sampled at every other row, so 22 rows need 11 rows of values. The slice has to state
    // the same sampling as the channel in the header.
    std::vector<float> depth(size_t(width) * height / 2, 3.0f);
    for (const auto& [channel, first] : {std::pair{"R", &pixels[0].r}, {"G", &pixels[0].g}, {"B", &pixels[0].b}}) {
        header.channels().insert(channel, Imf::Channel(Imf::HALF));
        buffer.insert(channel, Imf::Slice(Imf::HALF, reinterpret_cast<char*>(first), sizeof(Imf::Rgba),
                                          sizeof(Imf::Rgba) * width));
    }
    header.channels().insert("Z", Imf::Channel(Imf::FLOAT, 1, 2));
    buffer.insert(
        "Z", Imf::Slice(Imf::FLOAT, reinterpret_cast<char*>(depth.data()), sizeof(float), sizeof(float) * width, 1, 2));
    {
        Imf::OutputFile file(name.c_str(), header);
        file.setFrameBuffer(buffer);
        file.writePixels(height);
    }
    const zevImage* const image = zev_image_load(test.scene(), name.c_str(), true);
    ASSERT_NE(image, nullptr) << testing::PrintToString(test.messages.problems());
    float pixel[4] = {0, 0, 0, 1};
    // Row 7 is odd and holds no Z samples. A reader that expected Z in each row would take its
    // colours from the wrong place. Halves are stored exactly here, so the tolerance can be tight.
    image->get_pixel(pixel, 5, height - 1 - 7);
    EXPECT_NEAR(pixel[0], pixels[7 * width + 5].r, 1e-6f);
    EXPECT_NEAR(pixel[2], pixels[7 * width + 5].b, 1e-6f);
}

} // namespace
