/*
 * Writes short texts to a file and compares the verdicts of two checks on it, one for opening it
 * as a scene and a laxer one for its version alone.
 */
#include "engine_api/scene_check.h"

#include "support/message_recorder.h"
#include "support/temporary_folder.h"

TEST(SceneCheck, JudgesAFileByItsHeader)
{
    // The header counts as complete for a scene from its 16th character, the second colon.
    // 4294967297 is 2^32 + 1, which would pass as version 1 if cut to 32 bits. The import mark
    // counts on the second line, not on the third.
    const struct {
        const char* text;
        zevRT_status as_scene, as_version;
    } cases[] = {
        {"", zevRT_FILE_TOO_SHORT, zevRT_FILE_TOO_SHORT},
        {"//---orvane:vor", zevRT_FILE_TOO_SHORT, zevRT_OK},
        {"//---orvane:vor:", zevRT_OK, zevRT_OK},
        {"//---orvane:vor:6---\n// Lumetra\n", zevRT_OK, zevRT_OK},
        {"//---orvane:vor:7---\n", zevRT_FILE_TOO_NEW, zevRT_FILE_TOO_NEW},
        {"//---orvane:vor:4294967297---\n", zevRT_FILE_TOO_NEW, zevRT_FILE_TOO_NEW},
        {"//---orvane:vor:6---\r\n//---import:vor:1\n", zevRT_IMPORTER_OUTPUT, zevRT_OK},
        {"//---orvane:vor:6---\n// first\n//---import:vor:1\n", zevRT_OK, zevRT_OK},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", zevRT_NOT_A_SCENE, zevRT_OK},
    };
    const MessageRecorder messages;
    const TemporaryFolder folder;
    for (const auto& [text, as_scene, as_version] : cases) {
        const std::string path = folder.write("file", text);
        EXPECT_EQ(zevRT_check_scene_file(path), as_scene) << text;
        EXPECT_EQ(zevRT_check_scene_version(path), as_version) << text;
    }
    EXPECT_EQ(zevRT_check_scene_file(folder / "absent"), zevRT_CANNOT_OPEN);
}
