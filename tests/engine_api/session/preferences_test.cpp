/*
 * Reads and writes the preferences file, first directly and then through a session that is given
 * no paths. Values that cannot be read must not stop the reading, while a broken element does.
 */
#include "engine_api/session/preferences.h"

#include "engine_api/api.h"
#include "support/message_recorder.h"
#include "support/temporary_folder.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(Preferences, ReadingSkipsUnknownElementsAndStopsAtAMalformedOne)
{
    const MessageRecorder messages;
    const TemporaryFolder folder;
    // "abc" and -3 end as 0, and "7th" gives its leading 7. The width is closed by the wrong tag,
    // so it keeps its 800 and the element behind it is not read.
    folder.write("lumetra.xml", "<texturesfolder>/a/b</texturesfolder>\n<colour>red</colour>\n<height>abc</height>\n"
                                "<renderthreads>-3</renderthreads><screenshotnumber>7th</screenshotnumber>\n"
                                "<width>5</height>\n<pauseafterseconds>9</pauseafterseconds>\n");
    LumRenderPaths paths;
    // There is no file in this folder, so it has to be found in the application folder.
    paths.resourceFolder = folder / "elsewhere";
    paths.applicationFolder = folder.path();

    ASSERT_TRUE(zevRT_read_preferences(paths));
    EXPECT_EQ(paths.texturesFolder, "/a/b");
    EXPECT_EQ(paths.height, 0);
    EXPECT_EQ(paths.renderThreads, 0);
    EXPECT_EQ(paths.screenshotNumber, 7);
    EXPECT_EQ(paths.width, 800);
    EXPECT_EQ(paths.pauseAfterSeconds, 0);
    EXPECT_THAT(messages.warnings(),
                ElementsAre(HasSubstr("Unknown token \"colour\""), HasSubstr("XML token \"width\"")));
}

TEST(Preferences, ASessionWithoutPathsKeepsItsOwnFile)
{
    const MessageRecorder messages;
    const TemporaryFolder folder;
    zevRT_init_params params;
    params.home_directory = params.settings_folder = folder.path();
    const std::unique_ptr<zevRT_api> api = zevRT_api_create();

    // The folder is still empty, which init reports. Cleanup then leaves a file behind, and the
    // next init finds it.
    EXPECT_EQ(api->init(params, nullptr), zevRT_NO_PREFERENCES);
    api->cleanup();
    EXPECT_THAT(read_file(folder / "lumetra.xml"), Not(HasSubstr("renderthreads")));

    ASSERT_EQ(api->init(params, nullptr), zevRT_OK);
    api->render_paths()->screenshotNumber = 12;
    // Repeats init without a cleanup in between; the changed number must survive it.
    ASSERT_EQ(api->init(params, nullptr), zevRT_OK);
    EXPECT_EQ(api->render_paths()->screenshotNumber, 12);
}
