/*
 * Runs lumRenderVRStill and lumRenderVRAnimation on small scenes and judges them by what they
 * leave behind: files on disk, titles of the render window, messages shown, and the state of the
 * scene and the output settings. Each test opens a scene in a TestApplication, fills a
 * LumVRSettings and the application's shared output settings, and then makes the call. Whatever
 * records titles, presses buttons or answers questions has to be in place before that call, since
 * it returns only when the set is finished, stopped or refused. Pictures are checked by size,
 * compared with one another or searched for a colour, never matched against stored references.
 */
#include "desktop/render/vr_render.h"

#include "core/scene/hierarchy/animation.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/output/output_window.h"
#include "engine_api/records/output_settings.h"
#include "libs/vr/vr_settings.h"
#include "support/render_window_titles.h"
#include "support/test_application.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include <gmock/gmock.h>

#include <optional>

using namespace testing;

namespace {

/// The distinct pictures among the viewer's frames v_u.jpg, all of which must exist at that size.
size_t distinctFrames(const QString& folder, int columns, int rows, QSize size)
{
    // A set of digests keeps one entry per different picture, so its size is the answer. Missing
    // files load as null images whose empty data all hash alike: they add at most one entry, and
    // each also fails the size check.
    std::set<QByteArray> contents;
    for (int v = 0; v < rows; ++v)
        for (int u = 0; u < columns; ++u) {
            // The row comes first in the name: with 4 columns and 3 rows the files run from
            // 0_0.jpg to 2_3.jpg.
            const QString file = QDir(folder).filePath(QString("%1_%2.jpg").arg(v).arg(u));
            const QImage image(file);
            // An expectation rather than an assertion, so one bad frame is reported by name and
            // the remaining ones are still examined.
            EXPECT_EQ(image.size(), size) << file.toStdString();
            contents.insert(QCryptographicHash::hash(
                QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
                QCryptographicHash::Sha1));
        }
    return contents.size();
}

} // namespace

TEST(VRRender, RendersTheGridIntoTheViewerAndPutsTheSceneBack)
{
    TestApplication app;
    SceneText scene;
    scene.contents = "group \"model\" { animation \"turntable\" \"spin\" {} " +
                     SceneText::square("left", 11, -1.5, "1 0 0") + SceneText::square("right", 12, 0.5, "0 1 0") + "}";
    ASSERT_TRUE(app.open(scene));
    app->configuration->ftpHost.clear();
    LumVRSettings vr;
    vr.folder = QString::fromStdString(app.folder / "vr");
    vr.name = "N";
    vr.hFrames = 4;
    vr.vFrames = 3;
    vr.uAngleBegin = -60;
    vr.uAngleEnd = 60;
    vr.vAngleBegin = 0;
    vr.vAngleEnd = 60;
    vr.width = 32;
    vr.height = 24;
    vr.iBooksWidget = false;
    // A reference into the application's own settings, so the assignments below reach the render,
    // and the checks after it read the same object.
    zevRT_output_settings& output = *app.render.outputSettings;
    output.max_render_time = 0;
    output.max_frames = 4;
    output.render_clown = output.render_depth = true;
    // Copied after the test's own changes and before the render, so the later comparisons show
    // whether the call put back what it found.
    const zevRT_output_settings before = output;

    // Has to exist before the render starts, because the titles are gathered while the call runs.
    RenderWindowTitles titles;
    ASSERT_TRUE(lumRenderVRStill(vr, nullptr)) << app.shell.shown.join("; ").toStdString();
    // Without this check the loop below would pass on an empty list and prove nothing.
    ASSERT_THAT(titles.seen, Not(IsEmpty()));
    // 4 columns by 3 rows make 12 frames, counted from 0, so the title ends in 11.
    for (const QString& title : titles.seen)
        EXPECT_THAT(title.toStdString(), MatchesRegex("\"N \\(Animation frame [0-9]+ / 11\\)\" \\[32 x 24\\]"))
            << "the render window names the set";
    // The squares are flat: the range keeps them from being seen edge on.
    EXPECT_EQ(distinctFrames(vr.folder + "/N/N", 4, 3, QSize(32, 24)), 12u)
        << "every frame shows the model from its own angle";
    // Both extra passes were switched on above, so this shows that they leave no PNG files beside
    // the viewer's JPEGs.
    EXPECT_THAT(QDir(vr.folder + "/N/N").entryList({"*.png"}, QDir::Files), IsEmpty())
        << "the passes of a still are no pictures of the viewer";
    EXPECT_TRUE(QFileInfo::exists(vr.folder + "/N/N.html"));
    EXPECT_THAT(QDir(vr.folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot), ElementsAre("N"))
        << "the frames folder is gone";
    EXPECT_EQ(output.render_folder, before.render_folder) << "the dialog's own settings stay";
    EXPECT_EQ(output.animation_rendering, before.animation_rendering);
    EXPECT_TRUE(output.render_clown && output.render_depth);

    const LumNode* spin = app->sceneModel->root()->findByName("spin");
    // Asserted, since the next line dereferences both the node and its animation.
    ASSERT_TRUE(spin && spin->animation());
    EXPECT_FALSE(spin->animation()->has(zevAnimation::Disabled)) << "the user's animation plays again";

    // A second render over the same output asks first.
    app.shell.shown.clear();
    // The answer is set up before the call, which asks its question and waits for the reply before
    // returning.
    app.shell.pressNext("No");
    EXPECT_FALSE(lumRenderVRStill(vr, nullptr));
    // The list was cleared after the first render, so the single entry is this call's question.
    ASSERT_EQ(app.shell.shown.size(), 1);
    EXPECT_THAT(app.shell.shown[0].toStdString(), HasSubstr("already exists"));

    // As a folder name this would lead to the parent of the chosen folder. The call has to refuse
    // it, and the folder must still hold only the earlier set.
    vr.name = "..";
    EXPECT_FALSE(lumRenderVRStill(vr, nullptr));
    EXPECT_THAT(QDir(vr.folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot), ElementsAre("N"));
}

TEST(VRRender, BuildsTheViewerOfTheTimelinesAnimation)
{
    TestApplication app;
    SceneText scene;
    scene.contents = "group \"model\" { animation \"turntable\" \"spin\" {} " +
                     SceneText::square("left", 11, -1.5, "1 0 0") + SceneText::square("right", 12, 0.5, "0 1 0") + "}";
    ASSERT_TRUE(app.open(scene));
    app->configuration->ftpHost.clear();
    LumVRSettings vr;
    vr.folder = QString::fromStdString(app.folder / "vr");
    vr.name = "A";
    vr.vrType = LumVRSettings::animationType;
    vr.hFrames = 4;
    vr.vFrames = 1;
    vr.width = 32;
    vr.height = 24;
    vr.iBooksWidget = false;
    zevRT_output_settings& output = *app.render.outputSettings;
    output.max_render_time = 0;
    output.max_frames = 4;
    output.animation_begin_time = 0;
    // 0.4 seconds at 10 frames per second give 4 frames, numbered 0 to 3 below, which matches the
    // 4 columns and 1 row of the viewer.
    output.animation_end_time = 0.4f;
    output.fps = 10;
    output.animation_first_frame = 0;
    output.animation_last_frame = 3;

    RenderWindowTitles titles;
    ASSERT_TRUE(lumRenderVRAnimation(vr, nullptr)) << app.shell.shown.join("; ").toStdString();
    ASSERT_THAT(titles.seen, Not(IsEmpty()));
    for (const QString& title : titles.seen)
        EXPECT_THAT(title.toStdString(), StartsWith("\"A (Animation frame ")) << "the render window names the set";
    EXPECT_TRUE(QFileInfo::exists(vr.folder + "/A/A.html"));
    EXPECT_EQ(distinctFrames(vr.folder + "/A/A", 4, 1, QSize(32, 24)), 4u) << "the model turns from frame to frame";
    EXPECT_FALSE(output.video_output) << "the dialog's own settings stay";
}

TEST(VRRender, TurnsEveryModelOfASceneOfSeveral)
{
    TestApplication app;
    SceneText scene;
    // Two models side by side at the top of the scene, as two imports give.
    scene.contents = SceneText::square("left", 11, -1.5, "1 0 0") + "}\ngroup \"other\" { id 20 " +
                     SceneText::square("right", 12, 1.5, "0 1 0");
    ASSERT_TRUE(app.open(scene));
    // The text above closes a group it did not open and leaves "other" open, relying on what
    // SceneText puts around it for both braces. Two children here confirm that the models really
    // are siblings and not nested.
    ASSERT_EQ(app->sceneModel->root()->children.size(), 2u);
    app->configuration->ftpHost.clear();
    LumVRSettings vr;
    vr.folder = QString::fromStdString(app.folder / "vr");
    vr.name = "S";
    vr.hFrames = 2;
    vr.vFrames = 1;
    vr.uAngleBegin = 0;
    vr.uAngleEnd = 60;
    vr.vAngleBegin = vr.vAngleEnd = 0;
    vr.width = 64;
    vr.height = 48;
    vr.iBooksWidget = false;
    zevRT_output_settings& output = *app.render.outputSettings;
    output.max_render_time = 0;
    output.max_frames = 4;
    output.no_wait = false;

    // The set is built when its last frame is done, not once somebody closes the render window.
    bool waited = false;
    QTimer user;
    // The timer fires only while an event loop runs, which here means inside the render call. If
    // the window did stay open, the click would end the wait, and the test would fail on the flag
    // instead of hanging.
    user.callOnTimeout([&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<zevQt_win*>(window))
                for (QPushButton* button : shown->findChildren<QPushButton*>())
                    if (button->text() == "Close") {
                        waited = true;
                        button->click();
                    }
    });
    user.start(50);
    ASSERT_TRUE(lumRenderVRStill(vr, nullptr)) << app.shell.shown.join("; ").toStdString();
    EXPECT_FALSE(waited);

    // Finds the mean x of the pixels in which one colour clearly dominates. Red 200, green 40,
    // blue 30 counts as red, since 200 exceeds both 100 and 80; an even grey never counts.
    const auto columnOf = [&](int column, bool green) {
        const QImage frame(QString("%1/S/S/0_%2.jpg").arg(vr.folder).arg(column));
        double sum = 0, count = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QColor pixel = frame.pixelColor(x, y);
                const int mine = green ? pixel.green() : pixel.red();
                const int other = green ? pixel.red() : pixel.green();
                if (mine > 2 * other + 20 && mine > 2 * pixel.blue() + 20)
                    sum += x, ++count;
            }
        // At least five pixels are needed for a mean. Otherwise the result lies far outside the
        // picture; if neither frame shows the colour, both give -100, the difference is 0 and the
        // check below fails.
        return count > 4 ? sum / count : -100.0;
    };
    for (const bool green : {false, true})
        EXPECT_GT(std::fabs(columnOf(1, green) - columnOf(0, green)), 0.5) << (green ? "right" : "left") << " turns";
}

TEST(VRRender, ASetStoppedPartWayKeepsThePicturesRenderedSoFarOnlyWhenSavedAndMakesNoViewerOfThem)
{
    TestApplication app;
    SceneText scene;
    scene.contents = "group \"model\" { " + SceneText::square("left", 11, -1.5, "1 0 0") + "}";
    ASSERT_TRUE(app.open(scene));
    app->configuration->ftpHost.clear();
    zevRT_output_settings& output = *app.render.outputSettings;
    output.max_render_time = 0;
    output.max_frames = 4;
    output.use_realtime_renderer = true;
    const QString folder = QString::fromStdString(app.folder / "vr");
    // A temporary folder of the test's own, where the animation's frames go and nothing else is.
    const std::optional<QByteArray> temporaryBefore =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    // Set up before the variable is changed, so that a failed assertion, which returns early,
    // restores it too. An unset variable is removed again rather than left empty.
    const auto giveBackTheTemporaryFolder = qScopeGuard([&] {
        if (temporaryBefore)
            qputenv("TMPDIR", *temporaryBefore);
        else
            qunsetenv("TMPDIR");
    });
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(app.folder / "tmp")));
    qputenv("TMPDIR", QByteArray::fromStdString(app.folder / "tmp"));
    // Both kinds of set, each stopped by the user in its render window once three pictures are on disk.
    for (const int type : {0, LumVRSettings::animationType})
        for (const QString answer : {"Stop", "Save and stop"}) {
            SCOPED_TRACE((type == 0 ? "grid, " : "animation, ") + answer.toStdString());
            LumVRSettings vr;
            vr.folder = folder;
            vr.name = QString("S%1").arg(type);
            vr.vrType = type;
            vr.hFrames = 40;
            vr.vFrames = 1;
            vr.width = 160;
            vr.height = 120;
            vr.iBooksWidget = false;
            output.animation_begin_time = 0;
            output.animation_end_time = 4;
            output.fps = 10;
            output.animation_first_frame = 0;
            output.animation_last_frame = 39;
            bool stopped = false;
            QTimer user;
            user.callOnTimeout([&] {
                // The grid's frames go to a folder in the set's folder, the animation's to one in the temporary folder.
                QStringList written;
                // Looks in both places whichever kind is running, so one callback serves both.
                for (const QFileInfo& sub :
                     QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot) +
                         QDir::temp().entryInfoList({"LumetraVR-frames-*"}, QDir::Dirs | QDir::NoDotAndDotDot))
                    written += QDir(sub.filePath()).entryList({"*.jpg", "*.png"}, QDir::Files);
                if (stopped || written.size() < 3)
                    return;
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (auto* output = qobject_cast<zevQt_win*>(window))
                        for (QPushButton* button : output->findChildren<QPushButton*>())
                            if (button->text() == "Stop") {
                                // Set before the click, because the click brings up a question and
                                // the timer may fire again while that is open; the flag keeps a
                                // second tick from clicking again.
                                stopped = true;
                                app.shell.pressNext(answer);
                                button->click();
                                return;
                            }
            });
            user.start(20);
            // Cleared for each run, so a message from the previous one cannot satisfy or spoil the
            // checks below.
            app.context.popupMessage.clear();
            EXPECT_FALSE(type == 0 ? lumRenderVRStill(vr, nullptr) : lumRenderVRAnimation(vr, nullptr));
            // A false result alone could also mean that the render failed for another reason.
            ASSERT_TRUE(stopped) << "the set ended before the click";
            const QString kept = QDir(folder).filePath(vr.name + " (stopped)");
            if (answer == "Stop") {
                EXPECT_THAT(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot), IsEmpty());
                EXPECT_THAT(app.context.popupMessage.toStdString(), Not(HasSubstr("stopped")));
                continue;
            }
            const QStringList pictures = QDir(kept).entryList({"*.jpg", "*.png"}, QDir::Files);
            // Three files were on disk before the click, so at least three must be kept; fewer
            // than 40 shows that the set was really cut short.
            EXPECT_GE(pictures.size(), 3);
            EXPECT_LT(pictures.size(), 40);
            for (const QString& picture : pictures)
                EXPECT_EQ(QImage(QDir(kept).filePath(picture)).size(), QSize(160, 120)) << picture.toStdString();
            EXPECT_THAT(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot), ElementsAre(vr.name + " (stopped)"))
                << "a viewer, or the frames folder, is left";
            // The message has to give the number of files actually kept, so 5 pictures need "5 of
            // 40", along with the folder they are in.
            EXPECT_THAT(app.context.popupMessage.toStdString(),
                        AllOf(HasSubstr(QString("%1 of 40").arg(pictures.size()).toStdString()),
                              HasSubstr(kept.toStdString())));
            // The next kind starts with "Stop", which expects the folder to hold no subfolders at
            // all.
            QDir(kept).removeRecursively();
        }
}
