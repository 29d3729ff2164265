/*
 * Checks how the render context loads scenes, reports failures, undoes its settings and names
 * pictures that it cannot find. Each test builds its own TestApplication, writes scenes and images
 * into that application's folder, and reads the outcome from signals, from the texts and exit
 * status that the shell records, from the log or from rendered pixels. Log checks come in pairs:
 * markLog before the scene is opened, warningsSince after it.
 */
#include "desktop/app/log/log_context.h"
#include "desktop/app/render_session/missing_pictures.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "support/test_application.h"

#include <QSignalSpy>
#include <QUuid>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Writes a 16 by 8 picture of one colour and returns its path. The name may contain folders; they
// are created first, because QImage::save does not create them.
QString writeImage(const TestApplication& app, const char* name, QColor color)
{
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(color);
    const QString path = QString::fromStdString(app.folder / name);
    QDir().mkpath(QFileInfo(path).path());
    image.save(path);
    return path;
}

TEST(RenderContext, LoadsTheStartupSceneAndAnnouncesItOnce)
{
    TestApplication app;
    QStringList events;
    // Declared after the list that the lambdas write to, so it is destroyed first and takes its
    // connections with it.
    QObject listener;
    QObject::connect(&app.context, &LumContext::newScene, &listener, [&] { events << "scene"; });
    QObject::connect(&app.render, &LumRenderContext::firstFrameRendered, &listener, [&] { events << "frame"; });
    QObject::connect(&app.render, &LumRenderContext::activateWindow, &listener, [&] { events << "window"; });

    ASSERT_TRUE(app.openFile("untitled.zsn"));
    // ElementsAre is exact in order and number, so a signal that came twice would fail here as
    // well.
    EXPECT_THAT(events, ElementsAre("scene", "frame", "window"));
    EXPECT_TRUE(app.shell.shown.isEmpty());
    EXPECT_TRUE(app.render.previewApi->is_paused());
    app.render.previewApi->wait_for_commands();
    EXPECT_THAT(app.render.previewApi->environment_image(), HasSubstr("Materials 2k.hdr"));
    const zevRT_float_frame frame = app.view();
    EXPECT_EQ(QSize(frame.width, frame.height), QSize(800, 450));
    EXPECT_GT(colour_at(frame, 400, 100).g, 0.01);
}

TEST(RenderContext, PollingSlowsDown)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    app.render.restartFramePolling(20, false);
    QSignalSpy polls(&app.render, &LumRenderContext::check_for_new_frame);
    // The interval doubles from 20 with each poll that finds nothing new and stays at 640 once it
    // is there, which is why 640 stands twice.
    for (const int interval : {20, 40, 80, 160, 320, 640, 640}) {
        ASSERT_TRUE(polls.wait());
        EXPECT_EQ(polls.takeFirst().first(), interval);
    }
}

TEST(RenderContext, AnyFailureOfTheStartupSceneEndsTheProcess)
{
    // Three ways to fail: an empty file, a block that breaks off, and a version number of 99 in
    // the header.
    for (const char* text :
         {"", "//---orvane:vor:2--\nimage { nonsense", "//---orvane:vor:99--\n// From the future\n"}) {
        TestApplication app;
        app.folder.write("startup.zsn", text);
        QSignalSpy activated(&app.render, &LumRenderContext::activateWindow);
        EXPECT_FALSE(app.openFile("startup.zsn")) << text;
        EXPECT_THAT(app.shell.shown.join('|').toStdString(), HasSubstr("startup.zsn, is missing or unreadable"));
        // The test's shell records the status instead of ending the process, so the checks can go
        // on after it.
        EXPECT_EQ(app.shell.exitStatus, 255);
        EXPECT_TRUE(activated.isEmpty());
    }
}

TEST(RenderContext, ReportsAMissingSceneAndPassesTheCoresErrorOn)
{
    // Static because a message handler is a plain function pointer: the lambda can capture
    // nothing. The thread test inside it keeps messages from other threads from touching the list
    // at the same time.
    static QStringList critical;
    const QtMessageHandler former = qInstallMessageHandler([](QtMsgType type, auto&, const QString& text) {
        if (type == QtCriticalMsg && QThread::currentThread() == qApp->thread())
            critical << text;
    });
    TestApplication app;
    QSignalSpy scenes(&app.context, &LumContext::newScene);
    EXPECT_FALSE(app.openFile("blå.zsn"));
    // The former handler is back before the checks, so their own messages no longer land in the
    // list.
    qInstallMessageHandler(former);

    EXPECT_THAT(app.shell.shown, ElementsAre("Cannot open file blå.zsn"));
    // Unlike a broken startup scene, a missing scene of another name sets no exit status.
    EXPECT_FALSE(app.shell.exitStatus);
    EXPECT_TRUE(scenes.isEmpty());
    ASSERT_EQ(critical.size(), 1);
    EXPECT_TRUE(critical.first().contains("blå.zsn"));
}

TEST(RenderContext, ASceneCutOffInItsPictureIsReportedAndTheApplicationGoesOn)
{
    TestApplication app;
    const std::string header = "//---orvane:vor:6---\n// Lumetra Scene File - cut\n\n";
    app.folder.write("cut.zsn", header + "icon bX" + std::string(30001, 'c'));
    EXPECT_FALSE(app.openFile("cut.zsn"));
    // The box names the file once, with the reason and the line, as one sentence each.
    const std::string box = app.shell.shown.join('|').toStdString();
    EXPECT_THAT(box, HasSubstr("cut.zsn is broken and contains invalid data"));
    EXPECT_THAT(box, HasSubstr("Error reading the file at line 4: unexpected end of file"));
    EXPECT_EQ(QString::fromStdString(box).count("cut.zsn"), 1) << box;
    EXPECT_FALSE(app.shell.exitStatus);
    // The failed load must leave the context able to open the next scene.
    EXPECT_TRUE(app.openFile("startup.zsn"));
}

TEST(RenderContext, SurvivesShutdownsAtAnyPointOfALoad)
{
    TestApplication app;
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(app.render.initRenderApi());
        app.render.loadScene("startup.zsn");
        // The delay grows from 0 to 57 milliseconds in steps of 3, so the shutdown meets the load
        // at a different point each round. The sleep blocks this thread, which handles no events
        // meanwhile.
        QThread::msleep(round * 3);
        app.render.shutdownRenderApi();
    }
    EXPECT_TRUE(app.shell.shown.isEmpty());
    // After twenty broken-off loads an ordinary one must still succeed.
    EXPECT_TRUE(app.open());
}

TEST(RenderContext, SettingsAreUndone)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    const float first = app.render.environmentBrightness();
    app.render.setEnvironmentBrightness(2 * first);
    app.render.setEnvironmentBrightness(3 * first);
    // The corner shows the environment, whose green is 1 at the first brightness and so 3 at three
    // times that.
    EXPECT_NEAR(colour_at(app.view(), 1, 1).g, 3, 0.05);
    app.render.setBackplateVisible(false);
    // Two changes of brightness and one of the backplate merge into a single step, so one undo
    // goes back past 2 * first to the first value.
    EXPECT_EQ(app->undo->size(), 1u);
    app->undo->undo();
    EXPECT_NEAR(colour_at(app.view(), 1, 1).g, 1, 0.05);

    QSignalSpy turned(&app.render, &LumRenderContext::environmentRotationUpdated);
    app.render.setEnvironmentRotation(-50, true, true);
    app.render.setEnvironmentRotation(30, true, true);
    app.render.setEnvironmentRotation(30, false, false);
    // The signal carries the angle brought into one full turn: -50 + 360 = 310.
    EXPECT_NEAR(turned.first().first().toFloat(), 310, 1e-3);
    EXPECT_NEAR(app.render.environmentRotation(), 30, 1e-3);
    // One undo passes over all the turns and lands on the angle from before the first, 0.
    app->undo->undo();
    EXPECT_NEAR(app.render.environmentRotation(), 0, 1e-3);
}

TEST(RenderContext, PerformanceModeRestoresEverything)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    const auto all = zevRT_settings_mask(0x46038);
    // Reads seven settings back as integers, so that switches and the bounce count can be compared
    // in one list.
    const auto read = [&] {
        zevRT_settings s;
        app.api().get_settings(s, all | ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::FocusedCaustics);
        return std::vector<int>{s.ray_bounces,       s.ground_shadows,  s.ground_reflections, s.sharp_shadows,
                                s.detailed_indirect, s.ground_indirect, s.item.flag};
    };
    zevRT_settings costly{.ray_bounces = 9, .item = {.flag = true}};
    costly.ground_shadows = costly.ground_reflections = costly.sharp_shadows = true;
    costly.detailed_indirect = costly.ground_indirect = true;
    app.api().set_settings(costly, all, zevRT_settings_kind::FocusedCaustics);

    app.render.setPerformanceMode(true);
    // Entering the mode again must not take the reduced values for the ones to restore; otherwise
    // leaving it would give 2 bounces and no switches instead of 9 and all of them.
    app.render.setPerformanceMode(true);
    EXPECT_THAT(read(), ElementsAre(2, 0, 0, 0, 0, 0, 0));
    app.render.setPerformanceMode(false);
    EXPECT_THAT(read(), ElementsAre(9, 1, 1, 1, 1, 1, 1));
}

/// Marks the end of the log for `warningsSince`. The log keeps only its newest entries, so once it is full a count of
/// them no longer says where a test's own begin.
QString markLog(const TestApplication& app)
{
    // The unique id keeps the search from stopping at the mark of another test.
    const QString mark = "test mark " + QUuid::createUuid().toString();
    // Logged below warning level, so the mark never appears in the result of warningsSince.
    app->logContext->addMessage(mark, LogEntry::Debug);
    return mark;
}

/// The warnings that the log took after the mark.
std::vector<std::string> warningsSince(const TestApplication& app, const QString& mark)
{
    // The list is held in a local variable because the iterators below point into it.
    const QList<LogEntry> entries = app->logContext->entries();
    const auto after = std::ranges::find(entries, mark, &LogEntry::text);
    // With the mark gone the result is empty, which alone could pass for a load without warnings;
    // this check tells the two apart.
    EXPECT_NE(after, entries.end()) << "the mark is gone from the log";
    std::vector<std::string> warnings;
    for (auto entry = after; entry != entries.end(); ++entry)
        if (entry->level == LogEntry::Warning)
            warnings.push_back(entry->text.toStdString());
    return warnings;
}

// A material that takes its colour from a picture; it goes where SceneText::square otherwise takes
// three colour numbers. The path is inserted as it is, without escaping.
std::string textured(const std::string& picture)
{
    return "! \"texture_rgb\" { \"texture\" \"" + picture + "\" }";
}

TEST(RenderContext, AnOpenedScenesPicturesThatCannotBeFoundAreLoggedOnce)
{
    TestApplication app;
    const QString found = writeImage(app, "found.png", Qt::blue);
    // Only the path is made up; neither the folder nor the picture is created.
    const std::string missing = app.folder / "moved away/pad.png";
    // Two parts show the missing picture, one shows a picture that is there.
    const QString logged = markLog(app);
    ASSERT_TRUE(app.open(SceneText{.contents = SceneText::square("pad", 11, -2, textured(missing)) +
                                               SceneText::square("sole", 12, 2, textured(missing)) +
                                               SceneText::square("lens", 13, 0, textured(found.toStdString()))}));
    EXPECT_THAT(warningsSince(app, logged), ElementsAre("Could not find texture " + missing));
    // Parts whose picture is missing are still loaded.
    EXPECT_EQ(app->sceneModel->objectCount(), 3);
}

TEST(RenderContext, AMissingBackplateOrEnvironmentImageIsNamedAsWhatItIsFor)
{
    TestApplication app;
    // Three missing files with three roles, so that each must get its own wording.
    const std::string plate = app.folder / "moved away/plate.jpg", sky = app.folder / "moved away/sky.hdr",
                      pad = app.folder / "moved away/pad.png";
    ASSERT_TRUE(app.open(SceneText{.environment = "\"file\" \"" + sky + "\", \"backplate\" \"" + plate + "\",",
                                   .contents = SceneText::square("pad", 11, 0, textured(pad))}));
    // The lines of the box that the window shows, and of the warnings that the log takes.
    EXPECT_THAT(lumMissingPictures(app.api()),
                testing::UnorderedElementsAre(QString::fromStdString("Could not find texture " + pad),
                                              QString::fromStdString("Could not find the backplate " + plate),
                                              QString::fromStdString("Could not find the environment image " + sky)));
}

TEST(RenderContext, APictureIsNotTakenFromTheFolderOfASceneThatCouldNotBeRead)
{
    // A cut scene lies beside a picture of the name that the next scene's dial names in a folder where it is gone.
    TestApplication app;
    const std::string header = "//---orvane:vor:6---\n// Lumetra Scene File - cut\n\n";
    app.folder.write("broken/cut.zsn", header + "icon bX" + std::string(30001, 'c'));
    // The bait: a search that still looked in the folder of the failed scene would find this
    // picture, and the warning expected at the end would change.
    writeImage(app, "broken/dial.png", Qt::blue);
    EXPECT_FALSE(app.openFile(QString::fromStdString(app.folder / "broken/cut.zsn")));

    const std::string gone = app.folder / "Models/dial.png";
    const std::string watch = SceneText{.contents = SceneText::square("dial", 11, 0, textured(gone))}.text();
    const QString logged = markLog(app);
    ASSERT_TRUE(app.openFile(QString::fromStdString(app.folder.write("watch/watch.zsn", watch))));
    // The plain text, without a replacement named, shows that the picture beside the cut scene was
    // not used.
    EXPECT_THAT(warningsSince(app, logged), ElementsAre("Could not find texture " + gone));
}

TEST(RenderContext, APictureFoundByItsNameInAnotherFolderIsLogged)
{
    // The scene's folder holds a picture of the name of one that is gone, and one that the scene names by its name.
    TestApplication app;
    // The scene asks for pad.png in Models, which does not exist, so this file can only be found
    // through its name.
    const QString taken = writeImage(app, "watch/pad.png", Qt::blue);
    writeImage(app, "watch/lens.png", Qt::green);
    const std::string gone = app.folder / "Models/pad.png";
    const QString logged = markLog(app);
    ASSERT_TRUE(app.openFile(QString::fromStdString(app.folder.write(
        "watch/watch.zsn", SceneText{.contents = SceneText::square("pad", 11, -2, textured(gone)) +
                                                 SceneText::square("sole", 12, 2, textured(gone)) +
                                                 SceneText::square("lens", 13, 0, textured("lens.png"))}
                               .text()))));
    // Two parts use the lost picture but one line is logged, and it names the file taken instead.
    // The picture given as a bare name lies beside the scene and gives no warning.
    EXPECT_THAT(warningsSince(app, logged), ElementsAre("Could not find texture " + gone + ": " + taken.toStdString() +
                                                        " of the same name is used in its place."));
}

TEST(RenderContext, ImagesAreSetOnlyWhenTheyCanBeRead)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    const QString broken = QString::fromStdString(app.folder.write("red.png", "not a picture"));
    EXPECT_FALSE(app.render.setEnvironmentImage(broken, false));
    EXPECT_FALSE(app.render.setBackplate("missing.png"));
    // Refused images must leave no undo step behind.
    EXPECT_EQ(app->undo->size(), 0u);

    // This overwrites the unreadable red.png with a real picture, so the same path that was
    // refused before must now be accepted.
    EXPECT_TRUE(app.render.setEnvironmentImage(writeImage(app, "red.png", Qt::red), false));
    EXPECT_TRUE(app.render.setBackplate(writeImage(app, "blue.png", Qt::blue)));
    const auto background = [&] { return colour_at(app.view(), 32, 2); };
    // The backplate hides the environment image. The first undo removes it and shows the red
    // environment; the second brings back the neutral one, where red equals blue.
    EXPECT_GT(background().b, background().r + 0.2);
    app->undo->undo();
    EXPECT_GT(background().r, background().b + 0.2);
    app->undo->undo();
    EXPECT_NEAR(background().r, background().b, 0.01);
}

} // namespace
