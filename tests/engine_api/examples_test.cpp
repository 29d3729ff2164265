/*
 * Opens each .zsn scene directly in the source tree's examples folder, in a session of its own,
 * and expects success and an empty list of recorded problems.
 */
#include "support/message_recorder.h"
#include "support/test_session.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(Examples, LoadWithoutAWarning)
{
    for (const auto& example : std::filesystem::directory_iterator(LUMETRA_SOURCE_DIR "/examples")) {
        if (example.path().extension() != ".zsn")
            continue;
        MessageRecorder messages;
        TestSession session(2, true);
        EXPECT_TRUE(session.open(read_file(example.path()))) << example;
        EXPECT_EQ(messages.problems(), std::vector<std::string>()) << example;
    }
}
