/*
 * Sends messages through the free zev_ functions and checks what arrives in a sink, in the log
 * file and on standard output, then checks how text is parsed and formatted. A MessageRecorder,
 * alive for the length of a test, lets the test read back messages by kind. File name, line
 * number, verbosity, counters and the stop flag belong to the process and not to a test, so
 * leftovers can reach the next one. That is why line numbers go back to -1.
 */
#include "core/scene/platform/message_sinks.h"
#include "core/scene/platform/system.h"
#include "core/scene/platform/text.h"
#include "support/message_recorder.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using Kind = MessageRecorder::Kind;

TEST(Messages, AControllingProgramGetsMarkedLines)
{
    const MessageRecorder services;
    // This level marks lines for a reading program: 0.5 becomes "p: 50.00", and the info message
    // is left out although the warning comes through.
    zev_set_verbosity(zevVERBOSITY_MACHINE);
    zev_set_file_name("scene");
    zev_set_lineno(12);
    testing::internal::CaptureStdout();
    zev_messages_progress(0.5f);
    zev_info("not shown\n");
    zev_warning("bad %d\n", 7);
    // A line number of -1 drops the whole place, file name included, so the error has no "scene:"
    // in front.
    zev_set_lineno(-1);
    zev_error("worse\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "p: 50.00\nw: Warning: scene:12: bad 7\n\ne: Error: worse\n\n");
}

TEST(Messages, AFileGetsNoColours)
{
    zevMessages_terminal terminal;
    testing::internal::CaptureStdout();
    terminal.warning("careful\n");
    terminal.error("broken\n");
    terminal.vnote("detail\n");
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "careful\nbroken\ndetail\n");
}

TEST(Messages, TheFileBeingReadIsNamedWholeInFrontOfEveryKind)
{
    const MessageRecorder messages;
    // The blank and the nested folders would expose a prefix that is cut at a space or down to the
    // last part of the path.
    const std::string path = "/home/someone/Product shots/spring/camera_body_cut.zsn";
    zev_set_file_name(path.c_str());
    zev_set_lineno(928);
    zev_note("n\n");
    zev_info("i\n");
    zev_warning("w\n");
    zev_error("e\n");
    zev_set_lineno(-1);

    const std::string at = path + ":928: ";
    EXPECT_THAT(messages.texts(Kind::Note), ElementsAre(at + "n\n"));
    EXPECT_THAT(messages.texts(Kind::Info), ElementsAre(at + "i\n"));
    EXPECT_THAT(messages.warnings(), ElementsAre("Warning: " + at + "w\n"));
    EXPECT_THAT(messages.errors(), ElementsAre("Error: " + at + "e\n"));
}

TEST(Messages, VerbositySortsThemIntoSinkAndLog)
{
    const TemporaryFolder folder;
    const MessageRecorder messages;
    zev_open_logfile((folder / "run").c_str());
    // At 0 the sink gets nothing while info and log text go to the file. At 2 the sink gains notes
    // and info, and at 4 verbose and log text too, where "l4" arrives as a note.
    for (const int level : {0, 2, 4}) {
        zev_set_verbosity(int16_t(level));
        zev_vnote("v%d ", level);
        zev_note("n%d ", level);
        zev_info("i%d ", level);
        zev_log("l%d ", level);
    }
    // Closed before reading, so that no text is still held in a buffer.
    zev_close_logfile();

    EXPECT_THAT(read_file(folder / "run.log"), testing::EndsWith("\n\ni0 l0 i2 l2 v4 n4 i4 l4 "));
    EXPECT_THAT(messages.texts(Kind::Verbose), ElementsAre("v4 "));
    EXPECT_THAT(messages.texts(Kind::Note), ElementsAre("n2 ", "n4 ", "l4 "));
    EXPECT_THAT(messages.texts(Kind::Info), ElementsAre("i2 ", "i4 "));
}

TEST(Messages, OnlyErrorsCountAsErrorsAndOnlyFatalOnesStop)
{
    const MessageRecorder messages;
    zev_warnings_off();
    zev_warning("hidden\n");
    zev_error("%s", std::string(600, 'x').c_str());
    EXPECT_EQ(zev_stop_signal_caught, 0);
    // Reported and turned into a stop request, but not added to zev_error_count, which stays at 1.
    // The hidden warning is still counted, and the 600 characters are cut to 511.
    zev_fatal("end\n");

    EXPECT_THAT(messages.problems(), ElementsAre(testing::SizeIs(511), "end\n"));
    EXPECT_EQ(zev_warning_count, 1);
    EXPECT_EQ(zev_error_count, 1);
    // Reads the flag and clears it in one step, or later tests in this process would find a stop
    // request.
    EXPECT_EQ(zev_stop_signal_caught.exchange(0), 1);
}

TEST(Text, OnlyANumberFieldTakesTheFrameNumber)
{
    // Just the first usable field is replaced, and other fields stay as text: "%5d" has no leading
    // zero and is passed over, and in "a%%d" the second percent sign starts the field.
    const std::pair<const char*, const char*> cases[] = {
        {"a.%d.png", "a.7.png"}, {"%04d-%d", "0007-%d"}, {"100%s%n_%d", "100%s%n_7"}, {"%", "%"},
        {"%999d", "%999d"},      {"%5d.%d", "%5d.7"},    {"%-d%+d% d", "%-d%+d% d"},  {"a%%d", "a%7"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(zev_format_frame_name(name, 7), expected);
}

TEST(Text, NumbersAndDurations)
{
    EXPECT_EQ(zev_parse_number<float>(" +1.5e1"), 15.0f);
    // Too small for a float, which gives 0, whereas an integer that does not fit gives no value.
    EXPECT_EQ(zev_parse_number<float>("1e-60"), 0.0f);
    EXPECT_EQ(zev_parse_number<float>("1,5"), std::nullopt);
    EXPECT_EQ(zev_parse_number<int>("4294967296"), std::nullopt);
    EXPECT_EQ(zev_format_number(1234567.0), "1.23457e+06");
    EXPECT_EQ(zev_format_duration(59.9), "59.900 seconds");
    EXPECT_EQ(zev_format_duration(61), "61.00 seconds (1 min. and 1 s.)");
    EXPECT_EQ(zev_format_duration(7260), "7260.00 seconds (2 hours, 1 min. and 0 s.)");
}

} // namespace
