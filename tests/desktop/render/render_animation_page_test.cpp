/*
 * Checks the animation page against the output settings record that it writes: the frame range
 * with its count and duration, the file names, and the switch to an animation job. The fixture
 * opens an application, sets what the names are built from, and each test gives the page a
 * callback that returns the current timeline timing. That timing is a plain struct whose change
 * notifies nobody, so a test follows it with an update call or a click before it compares the
 * labels and the record.
 */
#include "desktop/render/render_animation_page.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/render/frame_names.h"
#include "engine_api/records/output_settings.h"
#include "support/test_application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gmock/gmock.h>

namespace {

using Labels = std::pair<std::string, std::string>;

class AnimationPage : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on an
        // application that did not open.
        ASSERT_TRUE(app.open());
        app->configuration->screenshotNumber = 2;
        app->configuration->animationsFolder = "/A";
        output().render_filename = "car.jpg";
        output().animation_filenames = "car.%d.jpg";
    }

    zevRT_output_settings& output() const { return *app.render.outputSettings; }

    /// The line edits in the order of the page: width, height, first and last frame, then the movie's name and folder
    /// and the frames' name and folder.
    QLineEdit* edit(int index) const { return page->findChildren<QLineEdit*>().at(index); }
    /// What typing into a field and leaving it does.
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        // setText clears the modified flag, so it is set afterwards; in the other order the field
        // would look untouched by the user.
        edit->setModified(true);
        QMetaObject::invokeMethod(edit, "editingFinished");
    }
    Labels labels() const { return {page->frameCountText().toStdString(), page->durationText().toStdString()}; }

    TestApplication app;
    // At 25 frames a second this gives 250 frames, 0 to 249, and a work area of frames 50 to 99:
    // frame 100, at the end second itself, is left out.
    LumAnimationTiming timing{.fps = 25, .duration = 10, .workAreaStart = 2, .workAreaEnd = 4, .animations = 1};
    // Declared last and so destroyed first, while the timing that its callback reads still exists.
    std::optional<LumRenderAnimationWidget> page;
};

} // namespace

TEST_F(AnimationPage, TheRangeFollowsTheModeAndTheTimeline)
{
    page.emplace([this] { return timing; });
    page->timeRangeClicked(LumRenderAnimationWidget::EntireDuration);
    EXPECT_EQ(labels(), Labels("250", "00:00:10:000"));
    EXPECT_EQ(
        std::tuple(output().animation_first_frame, output().animation_last_frame, output().animation_number_of_frames),
        std::tuple(0, 249, 250));

    timing.fps = 30;
    page->fpsUpdated(LumInput::FpsChanged);
    EXPECT_EQ(page->frameCountText(), "300");
    EXPECT_EQ(std::pair(output().animation_number_of_frames, output().animation_last_frame), std::pair(300, 299));
    // No update call follows: the click below has to read the timing again, and 2 seconds at 25
    // give 50 frames.
    timing.fps = 25;

    page->findChildren<QRadioButton*>().at(1)->click(); // "Work area"
    EXPECT_EQ(labels(), Labels("50", "00:00:02:000"));
    EXPECT_EQ(std::pair(output().animation_first_frame, output().animation_last_frame), std::pair(50, 99));
    timing.workAreaEnd = 6;
    page->durationUpdated(LumInput::AnimationDurationChanged);
    EXPECT_EQ(std::pair(output().animation_first_frame, output().animation_last_frame), std::pair(50, 149))
        << "the work area's frames, not the whole range";

    page->timeRangeClicked(LumRenderAnimationWidget::FrameRange);
    type(edit(3), "19");
    type(edit(2), "10");
    EXPECT_EQ(labels(), Labels("10", "00:00:00:400"));
    // Past the end, so it is held at the last frame of the timeline, 250 - 1.
    type(edit(3), "400");
    EXPECT_EQ(output().animation_last_frame, 249);
    type(edit(2), "-5");
    EXPECT_EQ(output().animation_first_frame, 0);
    // Held at the last frame, 249, so that the range never turns round.
    type(edit(2), "300");
    EXPECT_EQ(output().animation_first_frame, 249);
}

TEST_F(AnimationPage, AFrameRangeKeepsItsCountWhenThePageIsShownAgain)
{
    page.emplace([this] { return timing; });
    page->show();
    page->findChildren<QRadioButton*>().at(2)->click(); // "Frame range"
    type(edit(2), "0");
    type(edit(3), "119");
    EXPECT_EQ(labels(), Labels("120", "00:00:04:800"));

    // Another page of the dialog, such as Quality, and back.
    page->hide();
    page->show();
    EXPECT_EQ(labels(), Labels("120", "00:00:04:800"));
    // The typed range fixes the count, so only the duration changes: 120 / 30 is 4 seconds, where
    // 120 / 25 was 4.8.
    timing.fps = 30;
    page->fpsUpdated(LumInput::FpsChanged);
    EXPECT_EQ(labels(), Labels("120", "00:00:04:000"));
    EXPECT_EQ(std::pair(output().animation_first_frame, output().animation_last_frame), std::pair(0, 119));
}

TEST_F(AnimationPage, NamesTheMovieAndTheFramesAfterTheCounter)
{
    page.emplace([this] { return timing; });
    EXPECT_EQ(page->videoName(), "car.2.mp4");
    EXPECT_EQ(page->videoFolder(), "/A/car");
    EXPECT_EQ(page->framesFolder(), "/A/car/frames");
    QComboBox* formats = page->findChildren<QComboBox*>().at(0);
    formats->setCurrentIndex(4);
    // setCurrentIndex does not emit activated as a user's choice does, so the handler is called
    // directly.
    page->videoType(4);
    EXPECT_EQ(page->videoName(), "car.2.flv");

    // After a movie the names move on; the scene keeps the next movie and its frames beside it.
    output().animation_rendering = true;
    output().render_folder = "/A/car.2/frames";
    output().render_filename = "car.3.jpg";
    app->configuration->screenshotNumber = 3;
    page->reloadNames();
    EXPECT_EQ(page->videoFolder(), "/A/car.3");
    EXPECT_EQ(page->framesFolder(), "/A/car.3/frames");
    EXPECT_EQ(output().render_folder, "/A/car.3/frames");
    EXPECT_EQ(output().video_filename, "/A/car.3/car.3.flv");

    // Type 0 ends in .jpg here and 5 in .png. A missing counter is added, %04d keeps its zeros but
    // %4d becomes %d, and a capital suffix stays, with .jpg added only when it names another
    // format.
    const std::tuple<const char*, int, const char*> patterns[] = {
        {"render", 0, "render.%d.jpg"}, {"car.%04d.png", 0, "car.%04d.jpg"}, {"shot.jpg", 5, "shot.%d.png"},
        {"x.%4d", 0, "x.%d.jpg"},       {"a.%d.JPG", 0, "a.%d.JPG"},         {"b.%d.PNG", 0, "b.%d.PNG.jpg"},
    };
    for (const auto& [typed, type, pattern] : patterns)
        EXPECT_EQ(lumFramePattern(typed, type).toStdString(), pattern) << typed;
}

TEST_F(AnimationPage, ShowingItMakesTheJobAnAnimation)
{
    page.emplace([this] { return timing; });
    output().render_output_type = zevRT_OUTPUT_PNG;
    output().render_output_alpha = true;
    page->show();
    EXPECT_TRUE(output().animation_rendering);
    EXPECT_EQ(output().animation_filenames, "car.%d.png");
    EXPECT_EQ(output().render_folder, "/A/car/frames");
    QComboBox* frames = page->findChildren<QComboBox*>().at(1);
    page->framesType(0);
    // framesType takes a position in the box, so the entry that carries 5 is looked up first.
    // Going to the first entry and back must not lose the alpha set above.
    page->framesType(frames->findData(5));
    EXPECT_TRUE(page->findChild<QCheckBox*>()->isChecked()) << "the record's alpha shows again";
}
