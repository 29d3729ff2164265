/*
 * Drives the renderer through its facade, from init and parse to render and exit, and judges
 * pictures by counting wrong pixels. TestScene brings a ready facade with its scene, folder and
 * message recorder, while tests of init and begin make a bare facade themselves. Several facades
 * may live at once in a process, so some tests keep one alive to see that another leaves it
 * unharmed.
 */
#include "core/scene/hierarchy/group.h"
#include "support/sample_scene.h"
#include "support/test_scene.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// The pixels of a picture of the sample scene that are not as they should be.
int wrong_pixels(const TestImage& image)
{
    // Starts with the number of missing pixels, so an empty picture counts as 12288 wrong ones
    // instead of passing unseen.
    int wrong = 128 * 96 - image.width * image.height;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The object covers 48 by 48 pixels, both limits included.
            const bool inside = x >= 32 && x <= 79 && y >= 16 && y <= 63;
            const zevColor expected = inside ? zevColor(0.8f, 0.1f, 0.1f) : zevColor(0);
            // Written as a negated "less than" so that a difference of NaN counts as wrong too.
            wrong += !(abs(image.color(x, y) - expected).max_channel() < 1e-4f);
        }
    }
    return wrong;
}

TEST(Facade, RendersTheSampleSceneAgainAndAgain)
{
    TestScene test(sample_scene);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(wrong_pixels(test.render()), 0);

    zev_status_info status;
    zev_get_status(test.scene(), status);
    EXPECT_EQ(status.mode, "Rendering done");
    EXPECT_GT(status.rays, 0u);
    EXPECT_TRUE(zev_rendering_done(test.scene()));
    EXPECT_THAT(test.messages.problems(), IsEmpty());
}

TEST(Facade, OneIsMadeAgainManyTimesWhileAnotherStaysUsable)
{
    TestScene lasting(sample_scene);
    lasting.render();
    // Measured after the first picture, so that whatever the lasting scene allocates for rendering
    // is already included.
    const uint64_t memory_before = tracked_memory();

    for (int i = 0; i < 20; ++i) {
        TestScene passing(sample_scene);
        EXPECT_EQ(wrong_pixels(passing.render()), 0);
        // Exits by hand, so the destructor at the end of the round meets a facade that has been
        // shut down already.
        EXPECT_TRUE(passing.facade().exit(zevRender::FullCleanup));
    }
    EXPECT_EQ(tracked_memory(), memory_before);
    EXPECT_EQ(wrong_pixels(lasting.render()), 0);
}

TEST(Facade, RefusesAClientOfAnotherReleaseAndHarmsNoOther)
{
    TestScene other(TestScene::Modules::None);
    // Taken while the other scene is alive. The refused calls and the extra init and exit pair
    // must leave this count as it is.
    const int services = zev_aux_init_count();
    const std::unique_ptr<zevRender> facade(zev_get_render(zev_init()));

    EXPECT_FALSE(facade->init(0x20004, zevBANNER));
    EXPECT_STREQ(facade->get_error_message(), "Incompatible version");
    EXPECT_FALSE(facade->init(zevVERSION, "Another banner"));
    EXPECT_STREQ(facade->get_error_message(), "Incorrect zevrender version");
    EXPECT_EQ(facade->get_scene(), nullptr);

    zev_exit(zev_init());
    EXPECT_EQ(zev_aux_init_count(), services);
    // A refusal does not spoil the facade: a later init succeeds, and a null banner is accepted.
    EXPECT_TRUE(facade->init(zevVERSION, nullptr));
}

TEST(Facade, ChecksTheHeaderOfAFileBeforeParsingIt)
{
    // A null error means that parsing succeeds. The second header lacks the full marker, so its 7
    // is not read as a version. The last number is too large for 32 bits and must be refused, not
    // wrapped round to a small one.
    const std::pair<std::string, const char*> cases[] = {
        {"//---orvane:vor:6---\n", nullptr},
        {"// no header: vor:7-\n", nullptr},
        {"//---orvane:vor:7---\n", "Unsupported file version"},
        {"//---orvane:vor:99999999999---\n", "Unsupported file version"},
    };
    for (const auto& [header, error] : cases) {
        TestScene test(TestScene::Modules::None);
        const std::string file = test.folder.write("a.zsn", header + "image { resolution 10 10 }");
        EXPECT_EQ(test.facade().parse(file.c_str()), error == nullptr) << header;
        EXPECT_STREQ(zev_error_get(test.scene()), error);
        // The width tells whether the body was read: 10 comes from the file, while 640 shows that
        // parsing stopped at the header.
        EXPECT_EQ(test.options().width, error ? 640 : 10);
    }

    TestScene test(TestScene::Modules::None);
    EXPECT_FALSE(test.facade().parse((test.folder / "absent.zsn").c_str()));
    EXPECT_STREQ(zev_error_get(test.scene()), "Cannot open file");
    // The file exists, but its two characters are too few for the header check, which gives a
    // different error from a missing file.
    EXPECT_FALSE(test.facade().parse(test.folder.write("short.zsn", "//").c_str()));
    EXPECT_STREQ(zev_error_get(test.scene()), "Cannot read from file");
}

TEST(Facade, AParseSumsUpItsWarningsAndFailsOnInputThatBreaksOff)
{
    TestScene test(TestScene::Modules::None);
    // A module that cannot be loaded is worth warnings, not a failure. The summary comes last, so
    // it is the one at the back.
    EXPECT_TRUE(test.load(R"(load "absent.so" { })"));
    EXPECT_THAT(test.messages.warnings().back(), HasSubstr(".zsn\" has 2 warnings"));
    EXPECT_FALSE(test.load(R"(group "open" {)"));
}

TEST(Facade, BegunWithAPathItWritesTheSceneInsteadOfRenderingIt)
{
    // Made first because its folder holds both files and has to outlast the writer.
    TestScene reader;
    const std::string copy = reader.folder / "copy.zsn";
    {
        const std::unique_ptr<zevRender> writer(zev_get_render(zev_init()));
        ASSERT_TRUE(writer->init(zevVERSION, zevBANNER));
        writer->set_input_file(reader.folder.write("original.zsn", sample_scene).c_str());
        ASSERT_TRUE(writer->begin(false, copy.c_str()));
        EXPECT_TRUE(writer->parse());
        EXPECT_TRUE(writer->render());
        // Parsed items went out to the copy and were not kept, so the root is still empty even
        // after render.
        EXPECT_EQ(writer->get_scene()->root->first_item, nullptr);

        ASSERT_TRUE(writer->init(zevVERSION, zevBANNER));
        // A path that cannot be opened is reported by begin, before anything is parsed.
        EXPECT_FALSE(writer->begin(false, (reader.folder / "no folder/copy.zsn").c_str()));
    }
    ASSERT_TRUE(reader.load_file(copy));
    EXPECT_EQ(wrong_pixels(reader.render()), 0);
}

TEST(Facade, TheStopRequestOfTheProcessOutlastsThatOfTheScene)
{
    TestScene test(TestScene::Modules::None);
    // This request ends with the next set-up, which succeeds, whereas the one for the process
    // makes set-up fail until the flag is cleared.
    test.facade().stop();
    EXPECT_TRUE(test.set_up());

    zev_stop_request();
    EXPECT_FALSE(test.set_up());
    // Cleared by hand, or the tests that follow in this process could not set up a scene.
    zev_stop_signal_caught = 0;
}

} // namespace
