/*
 * Runs scenes through the scene writer and compares the text or bytes that come out. Scene text
 * goes in through copy, direct API calls go in through written, and the writers that cannot open
 * or fill their file are made by hand. Output is often fed back into copy, because what the writer
 * produces must read back as the same scene. What was reported on the way is looked up in
 * messages.
 */
#include "core/scenelang/language_test.h"

#include <fcntl.h>
#include <unistd.h>

#include <clocale>
#include <cmath>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Writer = LanguageTest;

TEST_F(Writer, LaysOutNestedShaders)
{
    const std::string text =
        copy("#define material m { displace mix { a tint { k 1 }, k ! noise, s [ x {}, y {} ] } }");
    EXPECT_EQ(text, R"(
#define material "m" {
  displace   "mix" {
    "a"   "tint" {
      "k" 1,
    },
    "k" !   "noise" {
    }  ,
    "s" [
        "x" {
    },   "y" {
    } ],
  }  
}
)");
    EXPECT_THAT(copy(text), HasSubstr("\"k\" !   \"noise\""));
    EXPECT_THAT(messages.problems(), IsEmpty());
}

TEST_F(Writer, CopiesTheSampleSceneFaithfully)
{
    const std::string text = copy(sample_scene);
    EXPECT_THAT(text, HasSubstr("\"vertices\" [\n        -1 -0.5 0, -1 1 0,\n        0.5 1 0, 0.5 -0.5 0 ],\n"));
    EXPECT_EQ(copy(text), text);

    const std::string binary = copy(sample_scene, zevAPI_BINARY_ARRAYS);
    EXPECT_THAT(binary, HasSubstr(block_of<int32_t>('i', {0, 1, 2, 2, 3, 0})));

    // A block is passed on as a whole array, which has other white space around it than one given by its elements.
    const std::string again = copy(binary, zevAPI_BINARY_ARRAYS);
    const auto without_spacing = [](std::string bytes) {
        // Block bytes that happen to equal a space or a line break are dropped too, but from both
        // sides alike, so the comparison still holds.
        std::erase_if(bytes, [](char c) { return c == ' ' || c == '\n'; });
        return bytes;
    };
    EXPECT_EQ(without_spacing(again), without_spacing(binary));
    EXPECT_EQ(copy(again, zevAPI_BINARY_ARRAYS), again);
    EXPECT_THAT(messages.problems(), IsEmpty());
}

TEST_F(Writer, ScramblesArraysAndGetsThemBackBitForBit)
{
    std::vector<float> values(50000);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = std::sin(float(i));

    for (const auto& [flags, kind] : {std::pair(26u, 'G'), std::pair(6u, 'F')}) {
        const std::string text = written(
            [&](zevScene_api& api) {
                api.begin_load("m");
                api.parameter("v", std::span<const float>(values));
                api.end_load();
            },
            flags);
        // The letter after the bytes 1, 2 and 3 has to match the flags the writer was given.
        EXPECT_THAT(text, HasSubstr(std::string("[ \x01\x02\x03") + kind));
        EXPECT_EQ(text.find(block_of(kind, values)), std::string::npos);
        // Copied back to plain 'f' blocks, the array must have its exact bytes again, so one float
        // that is off in its last bit fails here.
        EXPECT_NE(copy(text, zevAPI_BINARY_ARRAYS).find(block_of('f', values)), std::string::npos);
    }
}

TEST_F(Writer, KeepsTheScramblingOfStoredFiles)
{
    const std::string stored = read_file(LUMETRA_SOURCE_DIR "/tests/core/scenelang/scrambled_arrays.zsn");
    const std::string values = "[ 1,2,3,4,5,6,7,8,9, 10 ] ,";
    EXPECT_EQ(understood(stored), "load \"m\" { \"a\" " + values + " \"b\" " + values + " }");
}

TEST_F(Writer, TurnsAMixedArrayIntoFloats)
{
    EXPECT_THAT(copy("load m { a [ 1, 0.5, 2 ] }", zevAPI_BINARY_ARRAYS), HasSubstr(block_of<float>('f', {1, 0.5, 2})));
    // A string among the numbers rules out a block, so the array stays text although binary arrays
    // were asked for.
    EXPECT_THAT(copy("load m { a [ 1, two, 3 ] }", zevAPI_BINARY_ARRAYS), HasSubstr("1, \"two\", 3 ]"));
}

TEST_F(Writer, KeepsAnyTextWhateverTheLocale)
{
    const std::string long_text(3 << 20, 'x');
    const locale_t comma = newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr);
    ASSERT_TRUE(comma);
    // German number formatting writes 0,5 for 0.5, which would break the syntax. uselocale changes
    // the calling thread alone, and the earlier locale must be back in place before this one is
    // freed.
    const locale_t before = uselocale(comma);

    const std::string text = written([&](zevScene_api& api) {
        api.begin_shader("a\"é", "tint");
        api.parameter("gain", 0.5f);
        api.parameter("empty", "");
        api.parameter("long", long_text);
        api.end_shader(true);
        api.progress("p", 0.25f);
    });
    // The name holds a quote, so it is written as xX and the hex of its UTF-8 bytes: a is 61, the
    // quote 22 and é c3 a9. Comparing inside EXPECT_TRUE keeps a failure from printing three
    // megabytes.
    EXPECT_TRUE(text == "#define shader xX6122c3a9 \"tint\" {\n  \"gain\" 0.5,\n  \"empty\" \"\",\n  \"long\" \"" +
                            long_text + "\",\n}\nprogress \"p\" 0.250000\n\n");
    EXPECT_TRUE(copy(text) == text);

    uselocale(before);
    freelocale(comma);
}

TEST_F(Writer, RefusesACameraInsideAnObject)
{
    const std::string text = written([](zevScene_api& api) {
        api.begin_object("o", true);
        // A refused begin_camera has no matching end, and the object around it must still close
        // properly.
        EXPECT_FALSE(api.begin_camera("c"));
        api.end_object();
    });
    EXPECT_EQ(text, "\nobject \"o\" {\n}\n");
    EXPECT_THAT(messages.errors(), ElementsAre(HasSubstr("Cannot swith to camera mode here")));
}

TEST_F(Writer, ReportsWhatCouldNotBeWritten)
{
    const auto full = zev_make_scene_writer("/dev/full", false);
    parse(sample_scene, *full);
    // Writes to /dev/full fail for lack of space, but buffered output may not notice until it is
    // flushed, so good is asked after finish.
    full->finish();
    EXPECT_FALSE(full->good());
    EXPECT_THAT(messages.errors(), ElementsAre(HasSubstr("Cannot write")));

    EXPECT_FALSE(zev_make_scene_writer((folder / "no/such/folder").c_str(), false)->good());
    // F_GETFD gives -1 for a closed descriptor. A writer that failed to open its file must not
    // have closed standard output on its way out.
    EXPECT_NE(fcntl(STDOUT_FILENO, F_GETFD), -1);
}
