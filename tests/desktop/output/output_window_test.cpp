/*
 * Tests the image and text functions of the output window directly with hand-made pixel blocks,
 * and the window itself during real renders. The window opens inside render_image, which holds the
 * test's thread until the render has ended, so a timer finds the window and hands it to the test's
 * callback. That callback can run many times per render, so it has to decide from the button's
 * text or its own state whether to act. Answers to message boxes are queued in app.shell before
 * the render starts.
 */
#include "desktop/output/output_window.h"

#include "core/scene/output.h"
#include "core/scene/status.h"
#include "support/test_application.h"

#include <QScreen>
#include <QTest>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// The put functions get just the header, so the pixel values must follow it directly in memory:
// keep the order of the members. The largest area used here, 19 by 8 with one float per pixel,
// takes 152 of the 256 values.
struct Block {
    Block(zevImage_block area, float value) : header(area) { std::ranges::fill(values, value); }

    zevImage_block header;
    float values[256];
};

TEST(OutputImage, LooksValuesUpAndChoosesItsReduction)
{
    const zevQt_image image({4, 4}, 1, 1, 2, nullptr);
    // Half of full scale is 127.5, and the fraction is dropped. Negative values and NaN must end
    // at 0, huge ones at 255.
    const std::pair<float, int> values[] = {{0, 0}, {0.25, 127}, {1, 255}, {-0.5, 0}, {NAN, 0}, {1e30, 255}};
    for (const auto& [value, byte] : values)
        EXPECT_EQ(image.lookup(value), byte) << value;
    // The side that overshoots more decides, here the height. Factors round up to a power of two,
    // 20 to 32, but a quotient of 40 is taken as it is.
    for (const auto& [quotient, factor] : {std::pair{1, 1}, {2, 2}, {3, 4}, {6, 8}, {20, 32}, {40, 40}})
        EXPECT_EQ(zevQt_image::reduction_for({50, 100 * quotient}, {100, 100}), factor);
}

TEST(OutputImage, CellsEndAsTheMeanOfTheFinishedPixels)
{
    // The tiles meet inside a cell, and three columns are left over.
    zevQt_image image({19, 8}, 4, 1, 1, nullptr);
    // With cells of four columns, the second covers columns 4 to 7, two from each tile: (0.21 +
    // 0.41) / 2 * 255 is 79.05, hence 79. Columns 16 to 18 fill no cell.
    const zevImage_block left{0, 0, 6, 8}, right{6, 0, 13, 8};
    const zevQt_pixel_layout grey{.stride = 1, .count = 1};
    // Previews come first with other values, so a preview that is not fully replaced would shift
    // the means below.
    image.put_preview(Block(left, 0.9f).header, grey);
    image.put_preview(Block(right, 0.7f).header, grey);
    image.put_block(Block(left, 0.21f).header, grey);
    image.put_block(Block(right, 0.41f).header, grey);
    const auto row = [&] {
        std::vector<int> bytes;
        for (int x = 0; x < image.picture().width(); ++x)
            bytes.push_back(qRed(image.picture().pixel(x, 0)));
        return bytes;
    };
    EXPECT_THAT(row(), ElementsAre(53, 79, 104, 104));

    // As an effect delivers the frame again.
    image.put_block(Block({0, 0, 19, 8}, 0.5f).header, grey);
    EXPECT_THAT(row(), ElementsAre(127, 127, 127, 127));
}

TEST(OutputWindowStatus, NamesMemoryCoresAndTime)
{
    // 5 << 20 bytes are 5120 KB; the 20 MB below are already given in the larger unit.
    EXPECT_EQ(
        zevQt_win::status_text({.memory = 5 << 20, .mode = "Rendering", .threads = 1, .elapsed_time = 59.94f}, 12),
        "Rendering 12% (5120 KB, 1 core, 59.9 secs)");
    // A finished render reports render_time and no percentage: 3725 seconds are 1 hour, 2 minutes
    // and 5 seconds.
    EXPECT_EQ(zevQt_win::status_text({.memory = 20 << 20, .mode = "Done", .threads = 8, .render_time = 3725}, 100),
              "Done (20 MB, 8 cores,  1:02:05)");
}

class OutputWindow : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.open());
        settings.render_folder = app.folder.path();
    }

    static zevQt_win* window()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<zevQt_win*>(widget))
                return found;
        return nullptr;
    }

    /// Lets `user` act on the window and its button whenever the render handles events.
    void render(const std::function<void(zevQt_win&, QPushButton&)>& user)
    {
        QTimer timer;
        // The timer has no interval, so it fires whenever the render lets Qt handle events. Before
        // the window exists, a tick does nothing.
        timer.callOnTimeout([&] {
            if (zevQt_win* shown = window())
                user(*shown, *shown->findChild<QPushButton*>());
        });
        timer.start();
        app.api().render_image(settings);
        EXPECT_EQ(window(), nullptr);
    }

    TestApplication app;
    zevRT_output_settings settings{.render_filename = "still.png",
                                   .render_width = 64,
                                   .render_height = 48,
                                   .render_output_type = zevRT_OUTPUT_PNG};
};

TEST_F(OutputWindow, ShowsWhatIsSavedAndClosesWithoutAsking)
{
    for (const bool progressive : {false, true}) {
        settings.use_realtime_renderer = progressive;
        settings.max_frames = 4;
        QImage shown;
        render([&](zevQt_win& window, QPushButton& button) {
            if (button.text() != "Close")
                return;
            EXPECT_EQ(window.windowTitle(), "\"still\" [64 x 48]");
            shown = window.image().picture();
            button.click();
        });
        const QImage saved(QString::fromStdString(app.folder / "still.png"));
        // If the callback never met the "Close" button, `shown` is still null, and this stops the
        // test before the pixel loops.
        ASSERT_EQ(shown.size(), QSize(64, 48));
        int worst = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                worst = std::max(worst, std::abs(qRed(shown.pixel(x, y)) - qRed(saved.pixel(x, y))));
        EXPECT_LE(worst, 4);
    }
    EXPECT_TRUE(app.shell.shown.isEmpty());
    EXPECT_FALSE(app.api().stop_requested());
}

TEST_F(OutputWindow, OpensWholeInTheMiddleOfTheScreen)
{
    QRect placed, room;
    render([&](zevQt_win& window, QPushButton& button) {
        if (button.text() != "Close")
            return;
        placed = window.frameGeometry();
        room = window.screen()->availableGeometry();
        button.click();
    });
    // An empty rectangle means that the callback never saw the finished window.
    ASSERT_FALSE(placed.isEmpty());
    EXPECT_TRUE(room.contains(placed));
    EXPECT_LT((placed.center() - room.center()).manhattanLength(), 40)
        << placed.x() << "," << placed.y() << " in " << room.width() << " x " << room.height();
}

TEST_F(OutputWindow, OpensBesideTheWindowThatItsStarterHandedDownWhereItWouldCoverIt)
{
    // The render queue's box in the middle of the screen, as a job of the queue is told it.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // For a free area of 800 by 600 at the origin, the centre is 399,299 and the variable reads
    // "249,249,300,106".
    const QRect box(area.center() - QPoint(150, 50), QSize(300, 106));
    const QByteArray before = qgetenv("LUMETRA_RENDER_KEEP_CLEAR");
    qputenv("LUMETRA_RENDER_KEEP_CLEAR",
            QString::asprintf("%d,%d,%d,%d", box.x(), box.y(), box.width(), box.height()).toLatin1());
    QRect placed;
    render([&](zevQt_win& window, QPushButton& button) {
        if (button.text() != "Close")
            return;
        placed = window.frameGeometry();
        button.click();
    });
    // Restored before the first ASSERT, which would leave the function early and let the box reach
    // later tests.
    qputenv("LUMETRA_RENDER_KEEP_CLEAR", before);
    ASSERT_FALSE(placed.isEmpty());
    EXPECT_FALSE(placed.intersects(box)) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                         << placed.height() << " over the box at " << box.x() << "," << box.y();
    EXPECT_TRUE(area.contains(placed));
}

TEST_F(OutputWindow, StopsOnlyWhenConfirmedAndSavesOnlyWhenAsked)
{
    // Size and frame count keep the render busy long enough to be interrupted twice.
    settings.render_width = settings.render_height = 1500;
    settings.max_render_time = 0;
    settings.max_frames = 100000;
    for (const bool progressive : {false, true})
        for (const QString answer : {"Stop", "Save and stop"}) {
            settings.use_realtime_renderer = progressive;
            app.shell.shown.clear();
            app.shell.pressNext("Continue");
            app.shell.pressNext(answer);
            // Closes at each tick: "Continue" answers the first question, so the render goes on
            // and a later tick asks again.
            render([](zevQt_win& window, QPushButton&) { window.close(); });
            EXPECT_THAT(app.shell.shown, ElementsAre("Stop rendering now?", "Stop rendering now?"));
            // remove returns whether the file was there, and also clears it away for the next
            // round.
            EXPECT_EQ(std::filesystem::remove(app.folder / "still.png"), answer != "Stop");
        }
}

TEST_F(OutputWindow, AnAnimationKeepsItsWindowAndItsGain)
{
    settings.animation_rendering = true;
    settings.animation_last_frame = 2;
    settings.animation_filenames = "frame.%d.png";
    QSet<QString> titles;
    render([&](zevQt_win& window, QPushButton& button) {
        // The key is pressed at the first tick alone; the gain of 2 must then hold through the
        // later frames without another press.
        if (titles.isEmpty())
            QTest::keyClick(&window, Qt::Key_Up);
        titles.insert(window.windowTitle());
        EXPECT_EQ(window.image().gain(), 2);
        if (button.text() == "Close")
            button.click();
    });
    // Frames 0 to 2 each put their own title on the window.
    EXPECT_EQ(titles.size(), 3);
}

} // namespace
