/*
 * Opens a scene that names a shell command, a module beside it and output files in another folder,
 * and checks what came of them in the process's memory map and in that folder.
 */
#include "support/test_session.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace {

// Linux lists the files mapped into the process there, one region a line, so a loaded library
// shows up by its path.
bool mapped(const std::string& name)
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(name) != std::string::npos)
            return true;
    return false;
}

} // namespace

TEST(StrangersScenes, RunNoCommandLoadNoLibraryBesideThemAndWriteNothingOutsideTheirFolder)
{
    unsetenv("ZEV_ALLOW_EXECUTE");
    TestSession session;
    const TemporaryFolder outside;
    // A real module, beside the scene under a name of its own.
    std::filesystem::copy_file(LUMETRA_BIN_DIR "/zevutil.so", session.folder / "zevbeside.so");
    // A command is refused, which fails the open.
    EXPECT_FALSE(session.open(SceneText{}.text() + "#execute \"touch " + (outside / "ran") + "\""));
    // Names the module both bare and by its full path, so that neither form goes untested.
    const std::string text = SceneText{}.text() + R"(
        load "zevbeside.so" {}
        load ")" + (session.folder / "zevbeside.so") +
                             R"(" {}
        options { ambient file ")" +
                             (outside / "cache") + R"(" photonmap file ")" + (outside / "map") + R"(" }
    )";
    ASSERT_TRUE(session.open(text));
    ASSERT_TRUE(session->start());
    session.view_after(16);
    session->save_scene(session.folder / "saved.zsn");
    EXPECT_TRUE(session->wait_for_commands());
    EXPECT_FALSE(session->last_write_failed());

    EXPECT_FALSE(mapped("zevbeside.so"));
    EXPECT_TRUE(std::filesystem::is_empty(outside.path()));
}
