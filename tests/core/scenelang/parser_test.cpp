/*
 * Checks the parser by what it makes of a text. understood() parses the text into a scene writer
 * and returns the written copy with its white space evened out, so the tests compare a normal form
 * in which names have quotes and expressions have become values. The flag parsed holds the outcome
 * of the latest parse. Messages pile up until they are cleared, so tests that expect messages from
 * several texts clear them in between.
 */
#include "core/scenelang/language_test.h"

#include <cstdlib>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Parser = LanguageTest;
using Case = std::pair<std::string, std::string>;

TEST_F(Parser, EvaluatesValues)
{
    // A variable holds a value, not a piece of text: $a is 3 and $b is 6, so ($a + $b) gives 9.
    // Pasted in as text, 2 + 1 + 2 + 1 * 2 would give 7.
    const std::string variables = "#define $a 2 + 1  #define $t \"te\"  #define $b $a * 2  #define $u ($t + \"xt\")\n";
    // The first cases fix how operators group. The conditional groups from the left, so (1 ? 2 :
    // 0) ? 5 : 6 gives 5; the power groups from the right, so 2 ^ 9 gives 512; and the sign comes
    // after the power, which gives -4. int() and itoa() cut off the fraction: 4 + 1 - 2 gives 3,
    // and 7.9 becomes 7.
    for (const auto& [value, expected] : std::initializer_list<Case>{
             {"(1 ? 2 : 0 ? 5 : 6)", "5"},
             {"(2 ^ 3 ^ 2)", "512"},
             {"(- 2 ^ 2)", "-4"},
             {"(5 < 2 ? 7 : 8)", "8"},
             {"(2 - 3 * 4 / 2 - 1)", "-5"},
             {"(sqrt(16) + cos(0) + int(-2.9))", "3"},
             {"($a + $b)", "9"},
             {"(atoi(\"12x\") + atof(\".5\"))", "12.5"},
             {"$u", "\"text\""},
             {"($u + itoa(7.9) + ftoa(0.5) + $frame)", "\"text70.5000000\""},
             {"-2147483648", "-2147483648"},
             {"- 3 +.5 1e2", "-3 0.5 100"},
             {"10000000000", "1e+10"},
             {"TRUE", "on"},
             {"xX41g1", "\"A\x01\""},
             {"xXAF", "\"xXAF\""},
             {"xX414", "\"A@\""},
             {std::string(1200, 'w'), '"' + std::string(1000, 'w') + '"'},
             {"[ ]", "[ ]"},
             {"[ 1, on, 0.5, word, ]", "[ 1, 1, 0.5, \"word\" ]"},
         }) {
        // The variables are defined anew in front of each value, so the cases do not depend on
        // each other. An integer too large for 32 bits comes back as a floating-point number, a
        // word is cut after 1000 characters, and within an array on becomes 1.
        EXPECT_EQ(understood(variables + "load m { v " + value + " }"), "load \"m\" { \"v\" " + expected + ", }");
        EXPECT_THAT(messages.problems(), IsEmpty()) << value;
    }
}

TEST_F(Parser, TranslatesStatements)
{
    options().motion = true;
    // Many statements come back in another form. A look_at becomes a direction, target minus
    // position: 0 0 0 less 1 0 0 gives -1 0 0. Two fov values are repeated to make four. In the
    // motion block the set transform discards the scale before it, and the translation after it
    // ends up in the last row of the matrix.
    for (const auto& [text, expected] : std::initializer_list<Case>{
             {"// only\n/* comments *\n*/", ""},
             {"#ifdef NOT_SET_ANYWHERE\n#ifdef PATH\n#endif \nrender\n#endif\n#ifdef PATH\ncamera a\n#endif",
              "camera \"a\""},
             {"image { shutter 0 2 filter gauss 3 region 1 2 3 4 output off output a b c }",
              "image { shutter start 0 shutter end 2 filter \"gauss\" filter width 3 region 1 2 3 4 output off "
              "output \"a\" \"b\" \"c\" { } }"},
             {"camera a { position 1 0 0 look_at 0 0 0 } camera b { fov 10 20 pivot 1 2 3 pixel p }",
              "camera \"a\" { position 1 0 0 direction -1 0 0 } camera \"b\" { fov4 10 20 10 20 pivot 1 2 3 pixel "
              "\"p\" { } }"},
             {"#modify camera", "#modify camera"},
             {"#define matrix m { scale 2 } object o { set transform m caustics store off }",
              "#define matrix \"m\" { scale 2 2 2 } object \"o\" { set transform 2 0 0 0 0 2 0 0 0 0 2 0 0 0 0 1 "
              "caustics store off }"},
             {"object o { motion 0.5 { scale 9 set transform 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 translate 1 2 3 } }",
              "object \"o\" { motion 0.5 { transform 1 0 0 0 0 1 0 0 0 0 1 0 1 2 3 1 } }"},
             {"group g { id 4294967295 attribute a b light l { global photons (2 * 3) material m { } } }",
              "group \"g\" { id 4294967295 attribute \"a\" \"b\" light \"l\" { global photons 6 material \"m\" } }"},
         }) {
        EXPECT_EQ(understood(text), expected);
        EXPECT_TRUE(parsed);
        // The written form must come back unchanged when it is parsed again, or a scene would
        // alter each time it is saved and loaded.
        EXPECT_EQ(understood(expected), expected);
        EXPECT_THAT(messages.problems(), IsEmpty()) << text;
    }
}

TEST_F(Parser, WritesSomeOptionsDirectly)
{
    // Only the global photons reach the copy. The other settings bypass the writer and are stored
    // in the options of the scene, where the checks below find them.
    EXPECT_EQ(understood("options { photonmap volume photons 7 photonmap global photons 8 shadows sort 0.25\n"
                         "ambient file \"cache\" append geometry feature size 3 }"),
              "options { photonmap global photons 8 }");
    const zevOptions& options = scene().options;
    EXPECT_EQ(options.volume_photons.per_estimate, 7);
    EXPECT_EQ(options.shadow_mode, zevShadow_mode::Sorted);
    EXPECT_EQ(options.shadow_contrast, 0.25f);
    EXPECT_STREQ(options.ambient_file, "cache");
    EXPECT_EQ(options.ambient_file_mode, zevFile_mode::Append);
    EXPECT_EQ(options.geometry_min_feature_size, 3);
}

TEST_F(Parser, RecoversInsideBlocks)
{
    struct Recovery {
        const char *text, *expected, *complaint;
    };
    // After a mistake the parser drops as little as it can and goes on in the same block, so the
    // entries behind the mistake are still expected. An empty light block counts as a mistake too,
    // and filter cannot name a parameter because it is a word of the language.
    for (const auto& [text, expected, complaint] : std::initializer_list<Recovery>{
             {"options { sparkle 3 { x } trace level 2 }", "options { trace level 2 }", "Unknown option"},
             {"camera { fov 1 2 3 up 0 0 1 }", "camera { up 0 0 1 }", "Unknown camera option"},
             {"object o { shiny [ 1, 2 ] id 3 }", "object \"o\" { id 3 }", "Unknown object option"},
             {"group g { id 1 object 5 { id 2 } flags 4 }", "group \"g\" { id 1 flags 4 }", "Unknown group option"},
             {"light l { }", "light \"l\" { }", "Unknown light option"},
             {"load m { a (2-3), b 1 }", "load \"m\" { \"b\" 1, }", "Bad parameter\n"},
             {"load m { filter 1, b 1 }", "load \"m\" { \"b\" 1, }", "Bad parameter\n"},
             {"load m { a 1 b 2, c 3 }", "load \"m\" { \"a\" 1, \"c\" 3, }", "Bad parameter list"},
             {"load m { a [ 1 on, 2 ] }", "load \"m\" { \"a\" [ 1, 2 ], }", "Bad array parameter"},
         }) {
        messages.clear();
        EXPECT_EQ(understood(std::string("/*\n*/\n") + text + " render"), expected + std::string(" render"));
        // A mistake that the parser recovers from does not make the parse fail.
        EXPECT_TRUE(parsed);
        EXPECT_THAT(messages.problems(),
                    ElementsAre(HasSubstr("scene.zsn\" at line 3: syntax error"), HasSubstr(complaint)));
    }
}

TEST_F(Parser, FailsWhenPartOfTheFileIsNotRead)
{
    const std::vector<float> values(10);
    // A file cut short is told where it ends and no more; any other failure also that the file could not be parsed.
    struct Case {
        std::string text, message;
        bool cut;
    };
    // The blocks hold ten values but claim others: 20 and 268435455 run past the end of the file,
    // while -1 is refused as a count. The last case nests its parentheses deeper than the parser's
    // stack can grow.
    for (const auto& [text, message, cut] : std::initializer_list<Case>{
             {"group g { object o { }", "unexpected end of file", true},
             {"camera", "unexpected end of file", true},
             {"camera a } camera b camera c", "Unknown option", false},
             {"version 7 camera a", "Unsupported version 7", false},
             {"load m { a [ " + block_of('f', values, 20), "It is truncated", true},
             {"load m {\n a [ " + block_of('f', values, 20), "scene.zsn\" at line 2: unexpected end of file", true},
             {"load m { a [ " + block_of('f', values, INT32_MAX / 8) + " ] }", "It is truncated", true},
             {"load m { a [ " + block_of('f', values, -1) + " ] }", "has -1 values", false},
             {"#print " + std::string(100000, '('), "memory exhausted", false},
         }) {
        messages.clear();
        // No part of an array that could not be read in full may be passed on.
        EXPECT_THAT(understood(text), testing::Not(HasSubstr("[")));
        EXPECT_FALSE(parsed) << text;
        EXPECT_TRUE(messages.saw(message)) << message;
        EXPECT_EQ(messages.saw("scene.zsn\" failed"), !cut) << message;
    }

    // The warning and the error about values cut short name the same line: the one where the values begin.
    messages.clear();
    understood("load m {\n a [ " + block_of('f', values, 20));
    EXPECT_THAT(messages.problems(), testing::Contains(HasSubstr(":2: Input file is truncated")));
}

TEST_F(Parser, NamesTheLinesOfTheFileAfterBinaryBlocksWhoseBytesHoldLineEnds)
{
    // Values whose bytes hold line ends, as stored values often do, and more of them than six to a line; some beside
    // bytes that differ from a line end by one bit or by one.
    std::vector<int32_t> values(600, 0x3f800000);
    // Of every seven values two are replaced. That makes 86 values with four line ends and 86 with
    // one, or 430 in each block, so counting them as lines would put every later message far off.
    for (size_t i = 0; i < values.size(); i += 7) {
        values[i] = 0x0a0a0a0a;
        values[(i + 3) % values.size()] = 0x0b0a8a0b;
    }
    const std::string blocks = "load m {\n a [ " + block_of('f', values) + " ] ,\n b [ " + block_of('f', values) +
                               " ] ,\n c [ " + block_of('f', values) + " ] ,\n";
    // The line of the file where a place begins, as an editor counts it.
    const auto line_of = [](const std::string& text, size_t place) {
        return std::to_string(1 + std::count(text.begin(), text.begin() + place, '\n'));
    };

    // Claims 2000 values where 600 follow, so the file ends within this block.
    const std::string cut = blocks + " d [ " + block_of('f', values, 2000);
    messages.clear();
    understood(cut);
    // The last marker is where the cut block begins, and that is the line to be named, not the one
    // where the file ends.
    const std::string cut_line = line_of(cut, cut.rfind("\x01\x02\x03"));
    EXPECT_THAT(messages.texts(MessageRecorder::Kind::Critical),
                ElementsAre(HasSubstr("It is truncated"),
                            HasSubstr("scene.zsn\" at line " + cut_line + ": unexpected end of file")));
    EXPECT_THAT(messages.problems(), testing::Contains(HasSubstr(":" + cut_line + ": Input file is truncated")));

    const std::string wrong = blocks + " }\n}\n";
    messages.clear();
    understood(wrong);
    // The first brace closes the parameters and the second closes nothing. The latter is the last
    // character but one, before the final line end.
    EXPECT_TRUE(messages.saw("scene.zsn\" at line " + line_of(wrong, wrong.size() - 2) + ": syntax error"));
}

TEST_F(Parser, ASavedSceneCutWithinALineIsReportedAsCutNotAsWrongOrEmpty)
{
    const std::string header = "//---orvane:vor:6---\n// Lumetra Scene File - Lumetra\n// Created Wed Dec 30\n";
    // The line where each is cut, or 0 for a whole file.
    const std::pair<std::string, int> cases[] = {
        {header.substr(0, 10), 1},
        {header.substr(0, 22), 2},
        {header.substr(0, 60), 3},
        {header.substr(0, header.size() - 1), 3},
        // A word or a number broken off is a statement left incomplete, not a wrong one.
        {header + "version 4\n#define mater", 5},
        {header + "camera \"a\" { fov 5", 4},
        {header + "version 4\nload \"zevrt", 5},
        // A file of comments alone is an empty scene, and so is one whose last line has no end but holds statements.
        {header, 0},
        {header + "\nrender", 0},
        {"// notes\n// without the writer's first line", 0},
    };
    for (const auto& [text, line] : cases) {
        messages.clear();
        understood(text);
        EXPECT_EQ(parsed, line == 0) << text;
        if (line > 0) {
            EXPECT_THAT(
                messages.texts(MessageRecorder::Kind::Critical),
                ElementsAre(HasSubstr("scene.zsn\" at line " + std::to_string(line) + ": unexpected end of file")))
                << text;
        }
    }

    // A file that the writer did not make may well end within a line, and its mistakes are its own.
    messages.clear();
    understood("version 4\n#define mater");
    EXPECT_TRUE(messages.saw("scene.zsn\" at line 2: syntax error"));
}

TEST_F(Parser, EchoesOnlyThePrintableCharactersThatItSkips)
{
    testing::internal::CaptureStdout();
    // Two of the skipped characters can be printed. The other four bytes must vanish without a
    // trace, from the copy as well as from the output.
    EXPECT_EQ(understood("% camera a \x1b\x07\x89\xff . render"), "camera \"a\" render");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "%.");

    // So are the kind letters of binary blocks that it does not know.
    const std::vector<float> values(2);
    for (const auto& [kind, shown] : {std::pair{'\x1b', "'\\x1b'"}, std::pair{'Q', "'Q'"}}) {
        messages.clear();
        understood("load m { a [ " + block_of(kind, values) + " ] }");
        EXPECT_TRUE(messages.saw(std::string("Unknown binary type ") + shown)) << shown;
        // The byte itself must not appear in the message, as a terminal would take it for the
        // start of a control sequence.
        EXPECT_FALSE(messages.saw("\x1b"));
    }
}

TEST_F(Parser, StopsOnRequest)
{
    // The request is made before parsing starts, so not even the first statement may reach the
    // writer.
    zev_stop_request(scene());
    EXPECT_EQ(copy(sample_scene), "");
    EXPECT_FALSE(parsed);
    EXPECT_THAT(messages.problems(), ElementsAre(HasSubstr("Stopped while parsing"), HasSubstr("stopped early")));
}

TEST_F(Parser, IncludesTwelveLevelsDeep)
{
    const std::string path = folder / "again.zsn";
    // The file includes itself before it renders, so each level that is opened adds one render
    // statement once the levels below it have ended.
    folder.write("again.zsn", "#include \"" + path + "\"\nrender\n");
    const std::string text = understood("\n#include \"" + path + "\" #include none");

    EXPECT_EQ(std::ranges::count(text, 'd'), 12);
    EXPECT_THAT(messages.problems(),
                ElementsAre(HasSubstr("Includes nested to deeply"), HasSubstr(":2: Cannot open include file")));
}

TEST_F(Parser, RunsCommandsOnlyWhenAllowed)
{
    const std::string text = "#execute \"echo camera a\" render";
    EXPECT_EQ(understood(text), "render");
    EXPECT_THAT(messages.errors(), ElementsAre(HasSubstr("Cannot execute \"echo camera a\"")));

    // Now the command runs, and what it prints is parsed in place of the statement.
    setenv("ZEV_ALLOW_EXECUTE", "1", true);
    EXPECT_EQ(understood(text), "camera \"a\" render");

    const auto builder = zev_make_scene_builder(scene());
    // Reading a material file rules commands out even while the variable allows them, so the file
    // must not be created.
    builder->set_api_flags(zevAPI_READ_MATERIAL_FILE);
    parse("#execute \"touch " + folder / "ran" + "\"", *builder);
    EXPECT_FALSE(std::filesystem::exists(folder / "ran"));
    // The environment belongs to the whole process, so later tests would otherwise run with
    // commands allowed.
    unsetenv("ZEV_ALLOW_EXECUTE");
}

TEST_F(Parser, ReadsTokensAndBlocksAcrossTheEndsOfItsBuffer)
{
    // Static, because the lambda below captures nothing and could not reach a local variable.
    static std::string_view rest;
    const std::string text = "load \"module\" { a 1.5e+1, b [ " + block_of<int32_t>('i', {1, 2}) +
                             block_of<int32_t>('i', {3}) + " ], c [ " + block_of<float>('c', {1, 2, 3, 4}) + " ] }";
    rest = text;
    zev_set_input_streamer([](char* buffer, int size) {
        // Hands out three characters at a time at most, so words, numbers, block headers and the
        // values themselves are split between calls. At the end it returns 0.
        const size_t count = rest.copy(buffer, std::min(size, 3));
        rest.remove_prefix(count);
        return int(count);
    });
    // The text comes from the function, not from the file, which is empty. The two integer blocks
    // join into one array, and the fourth float is dropped because it does not fill another group
    // of three.
    EXPECT_EQ(understood(""), "load \"module\" { \"a\" 15, \"b\" [ 1,2,3 ] , \"c\" [ 1 2 3 ] , }");
    // The function stays set beyond this test unless it is removed, and later parses would read
    // from it.
    zev_set_input_streamer(nullptr);
}
