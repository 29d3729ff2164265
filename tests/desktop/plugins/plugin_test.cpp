/*
 * Runs the plug-in system against small test libraries that log each call they receive, and checks
 * which calls arrive, in what order, and what the configuration, pages and menus make of them.
 * Tests copy libraries into a folder of their own and then load them, either through the fixture's
 * own context or by swapping the application's context, which the pages and the main window use.
 * The logs live inside the loaded libraries, so tests clear them just before the step they
 * examine. Further tests feed pixel buffers to the HDR image class, and the last ones drive a
 * whole main window and the environment page.
 */
#include "desktop/plugins/plugin.h"

#include "desktop/app/camera/camera_context.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/main_window/main_window.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/library/image_library.h"
#include "desktop/library/library_list_widget.h"
#include "desktop/library/library_page.h"
#include "desktop/library/library_window.h"
#include "desktop/plugins/hdr_plugin_image.h"
#include "desktop/plugins/plugin_context.h"
#include "desktop/preferences/plugin_page.h"
#include "desktop/project/environment_page.h"
#include "desktop/project/settings_page.h"
#include "desktop/realtime/central_widget.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/render/render_dialog.h"
#include "engine_api/api.h"
#include "engine_api/records/output_settings.h"
#include "support/picture_file.h"
#include "support/test_application.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

/// A plug-in folder of its own, filled with copies of the test libraries, and the call logs of those.
class Plugins : public testing::Test {
protected:
    // The folder has to exist before install, because QFile::copy creates no directories.
    Plugins() { QDir().mkpath(folder64()); }

    QString folder() const { return QString::fromStdString(app.folder / "plugins"); }
    QString folder64() const { return folder() + "/64"; }

    // Returns the path of the copy. QFile::copy refuses to overwrite, so a library can be
    // installed just once per test.
    QString install(const char* library)
    {
        const QString target = folder64() + "/" + library + ".so";
        EXPECT_TRUE(QFile::copy(QString(LUMETRA_TEST_PLUGIN_DIR "/") + library + ".so", target));
        return target;
    }

    /// What the library of that copy was asked; cleared when `clear`.
    QStringList& log(const char* library)
    {
        // Opening the same path again reaches the library instance that the plug-in context uses,
        // so both see one list. QLibrary's destructor does not unload it, which keeps the returned
        // reference valid.
        const QString path = folder64() + "/" + library + ".so";
        auto* calls = reinterpret_cast<QStringList* (*)()>(QLibrary(path).resolve("callLog"));
        // Stands in for a library that is not installed or has no such entry point, so clearLogs
        // can go through its fixed names in any test. An empty log therefore says something only
        // about an installed library.
        static QStringList none;
        return calls ? *calls() : none;
    }

    void clearLogs()
    {
        for (const char* library : {"generic_plugin", "environment_plugin", "old_plugin"})
            log(library).clear();
    }

    // Replaces the fixture's context and scans at once. Settings that a plug-in should see while
    // it loads must be made before this call.
    LumPluginContext& loaded()
    {
        plugins.emplace(&app.context, folder());
        plugins->loadPlugins();
        return *plugins;
    }

    // Dereferences the search result unchecked, so the id must belong to a plug-in that the
    // fixture's context has found.
    LumPlugin& plugin(const char* id) { return *plugins->findPlugin(id, LumPluginContext::ById); }

    /// The application's own plug-ins, from that folder; the default one when empty.
    void replacePluginContext(const QString& pluginFolder)
    {
        // The old context goes before the new one is made, so two contexts never run the same
        // plug-ins here. No scan happens yet: tests call loadPlugins, or let a page do it.
        delete app->pluginContext;
        app->pluginContext = new LumPluginContext(&app.context, pluginFolder);
    }

    TestApplication app;
    LumConfigurationContext& configuration = *app->configuration;
    // Declared after `app`, so it is destroyed first, while the application context it points to
    // still exists.
    std::optional<LumPluginContext> plugins;
};

TEST_F(Plugins, ListsEveryLibraryAndLoadsOnlyThoseOfTheRightVersion)
{
    install("generic_plugin");
    install("old_plugin");
    QFile junk(folder64() + "/not a library.so");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("these bytes are no library");
    junk.close();
    clearLogs();

    LumPluginContext& context = loaded();
    // The false asks for disabled plug-ins too; of the three found, just one is enabled.
    ASSERT_EQ(context.pluginsOfType(LumPluginInterface::AnyType, false).size(), 3);
    EXPECT_TRUE(plugin("generic").enabled);
    EXPECT_TRUE(configuration.pluginEnabled.value("generic"));
    // Loading creates the object and asks for its state, but does not initialise it yet.
    EXPECT_THAT(log("generic_plugin"), ElementsAre("createPlugin", "isInitialized", "isInitialized"));

    EXPECT_FALSE(plugin("old").enabled);
    // The default of true makes a missing entry fail the check: the refusal has to be stored, not
    // merely absent.
    EXPECT_FALSE(configuration.pluginEnabled.value("old", true));
    // The empty log shows that the version is judged before createPlugin is called.
    EXPECT_THAT(log("old_plugin"), IsEmpty());

    // A file that is no library can name no id, so the SHA-1 of its file name serves as one, and
    // its full path as its name.
    const QString junkId = QCryptographicHash::hash("not a library.so", QCryptographicHash::Sha1).toHex();
    ASSERT_NE(context.findPlugin(junkId, LumPluginContext::ById), nullptr);
    EXPECT_EQ(context.findPlugin(junkId, LumPluginContext::ById)->name(), junk.fileName());
    EXPECT_EQ(context.findPlugin(junkId, LumPluginContext::ById)->version(), -1);
    EXPECT_THAT(app.shell.shown, UnorderedElementsAre("Version mismatch. Cannot load plugin old_plugin.so.",
                                                      "Version mismatch. Cannot load plugin not a library.so."));

    // A second scan finds nothing new, and the stored states keep the libraries quiet.
    app.shell.shown.clear();
    context.loadPlugins();
    EXPECT_EQ(context.plugins().size(), 3);
    EXPECT_THAT(app.shell.shown, IsEmpty());
    EXPECT_THAT(log("old_plugin"), IsEmpty());

    // Enabling it on the preferences page is refused too, and leaves it disabled.
    context.enablePlugin(&plugin("old"));
    EXPECT_FALSE(plugin("old").enabled);
    EXPECT_THAT(log("old_plugin"), IsEmpty());
}

TEST_F(Plugins, AStoredVersionMismatchStaysDisabled)
{
    install("old_plugin");
    // The stored state claims the opposite of what the version allows, and loading has to correct
    // it.
    configuration.pluginEnabled["old"] = true;
    loaded();
    EXPECT_FALSE(plugin("old").enabled);
    EXPECT_FALSE(configuration.pluginEnabled.value("old"));
    EXPECT_EQ(plugin("old").pluginInterface(), nullptr);
}

TEST_F(Plugins, InitialiseOnFirstUseOrAtOnceWithAutoLoad)
{
    install("generic_plugin");
    install("environment_plugin");
    clearLogs();
    // Set before the load because the language is handed over as key 2 right after a plug-in is
    // initialised.
    configuration.language = "german";
    loaded();

    // Enabling asks again, once in the scan and once as the stored states are applied; then the block is stored.
    EXPECT_THAT(log("environment_plugin"),
                ElementsAre("createPlugin", "initialize", "isInitialized", "key 2: german", "isInitialized", "onEnable",
                            "isInitialized", "onEnable", "get 3"))
        << log("environment_plugin").join(", ").toStdString();
    EXPECT_TRUE(plugin("environment").initialised);

    EXPECT_THAT(log("generic_plugin"), Not(Contains("initialize")));
    EXPECT_FALSE(plugin("generic").initialised);
    clearLogs();
    // Asking for the interface is the first use that initialises a plug-in without auto-load. The
    // log was cleared above, so it holds just the calls this causes.
    ASSERT_NE(plugin("generic").pluginInterface(), nullptr);
    EXPECT_THAT(log("generic_plugin"), ElementsAre("initialize", "isInitialized", "key 2: german"));
    EXPECT_TRUE(plugin("generic").initialised);
    EXPECT_EQ(plugin("generic").capabilitiesText(),
              "Provides settings dialog, Adds menu item to program menu, Adds menu item to context menus of items in "
              "the Rendering tab in the Library window, Performs action on post scene save, "
              "Performs action on post package save");
    EXPECT_EQ(plugin("environment").typeName(), "Environment Plugin");
}

TEST_F(Plugins, SettingsBlocksSurviveARestartByteForByte)
{
    install("generic_plugin");
    loaded();
    ASSERT_NE(plugin("generic").pluginInterface(), nullptr);
    // The byte e9 is not valid UTF-8 in this place, so a detour through UTF-8 text would change
    // the block.
    const char block[] = "zoom=2;caf\xe9";
    auto setBlock = reinterpret_cast<void (*)(const char*)>(
        QLibrary(folder64() + "/generic_plugin.so").resolve("setSettingsBlock"));
    ASSERT_NE(setBlock, nullptr);
    setBlock(block);

    // Switching it off on the page ends it, and keeps what it had.
    plugins->disablePlugin(&plugin("generic"));
    EXPECT_FALSE(plugin("generic").initialised);
    EXPECT_EQ(configuration.pluginConfig.value("generic"), QByteArray(block));
    plugins->enablePlugin(&plugin("generic"));
    // Ends the context before the save, so that what it stores on its way out is in the
    // configuration by then.
    plugins.reset();
    ASSERT_TRUE(configuration.save());

    // The library stays loaded and keeps its block, so both this copy and the configuration in
    // memory are replaced; the old block can then come back from the saved file alone.
    setBlock("");
    configuration.pluginEnabled.clear();
    configuration.pluginConfig.clear();
    ASSERT_TRUE(configuration.load());
    clearLogs();
    loaded();
    ASSERT_NE(plugin("generic").pluginInterface(), nullptr);
    // Latin-1 maps each byte to one character, so the comparison covers the block byte by byte.
    EXPECT_THAT(log("generic_plugin"), Contains(QString("key 3: ") + QString::fromLatin1(block)));
}

TEST_F(Plugins, ThePreferencesPageSaysWhenNoneIsInstalled)
{
    replacePluginContext(folder());
    LumPluginPage page;
    // The page is never shown, so isVisible would be false throughout; isVisibleTo tells what
    // would be seen if the page were.
    const auto said = [&] {
        for (QLabel* label : page.findChildren<QLabel*>())
            if (label->text() == "No plug-ins are installed.")
                return label->isVisibleTo(&page);
        return false;
    };
    page.refresh();
    EXPECT_TRUE(said());
    EXPECT_FALSE(page.findChild<QListWidget*>()->isVisibleTo(&page)) << "an empty list";

    install("generic_plugin");
    // refresh also has to notice a library that was copied in after the page was made.
    page.refresh();
    EXPECT_FALSE(said());
    EXPECT_TRUE(page.findChild<QListWidget*>()->isVisibleTo(&page));
    replacePluginContext({});
}

TEST_F(Plugins, ThePreferencesPageSwitchesAtOnce)
{
    install("generic_plugin");
    replacePluginContext(folder());
    LumPluginPage page;
    page.refresh();
    auto* list = page.findChild<QListWidget*>();
    ASSERT_EQ(list->count(), 1);
    LumPlugin& generic = *app->pluginContext->findPlugin("generic", LumPluginContext::ById);
    // Initialises the plug-in, since the status below is to start as "Loaded".
    ASSERT_NE(generic.pluginInterface(), nullptr);
    const auto status = [&] { return page.findChild<QLabel*>("status")->text().toStdString(); };
    // Imitates a click on the check box in two steps: the state changes first, then the list
    // reports the click, and the handler reads the new state.
    const auto click = [&](Qt::CheckState state) {
        list->item(0)->setCheckState(state);
        QMetaObject::invokeMethod(list, "itemClicked", Q_ARG(QListWidgetItem*, list->item(0)));
    };
    list->setCurrentRow(0);
    EXPECT_EQ(status(), "Loaded");
    EXPECT_TRUE(page.findChild<QPushButton*>()->isVisibleTo(&page));

    click(Qt::Unchecked);
    EXPECT_EQ(status(), "Unloaded");
    EXPECT_FALSE(generic.enabled);
    EXPECT_FALSE(configuration.pluginEnabled.value("generic"));
    EXPECT_FALSE(page.findChild<QPushButton*>()->isVisibleTo(&page));

    click(Qt::Checked);
    EXPECT_TRUE(generic.enabled);
    replacePluginContext({});
}

TEST_F(Plugins, EventsReachOnlyEnabledPluginsWithTheCapability)
{
    install("generic_plugin");
    install("environment_plugin");
    loaded();
    // Loading has already filled both logs; from here on they hold nothing but the effects of the
    // event.
    clearLogs();
    QString scene = "/somewhere/car.zsn";
    plugins->sendEvent(LumPluginInterface::PostSceneSave, LumPluginEvent::SceneSaved, &scene);
    EXPECT_THAT(log("generic_plugin"), Contains("event 1: /somewhere/car.zsn"));
    EXPECT_THAT(log("environment_plugin"), IsEmpty());

    clearLogs();
    plugins->disablePlugin(&plugin("generic"));
    plugins->sendEvent(LumPluginInterface::PostSceneSave, LumPluginEvent::SceneSaved, &scene);
    // Disabling leaves calls of its own in the log, so the check looks for the word "event" and
    // not for an empty log.
    EXPECT_FALSE(log("generic_plugin").join("\n").contains("event"));

    // Tied to the scene: a new scene brings a new object.
    clearLogs();
    plugins->reloadScenePlugins();
    // The old object is asked for its settings block before it is shut down and deleted; then the
    // new one is created and initialised.
    EXPECT_THAT(log("environment_plugin"),
                ElementsAre("get 3", "shutdown", "deleted", "createPlugin", "initialize", "isInitialized", "key 2: "));
}

TEST_F(Plugins, ARenderAsksTheRunningEnvironmentEditorsForTheirEditsFirst)
{
    install("environment_plugin");
    replacePluginContext(folder());
    // The guard puts the default context back even when an ASSERT below leaves the test early.
    const auto restore = qScopeGuard([this] { replacePluginContext({}); });
    app->pluginContext->loadPlugins();
    ASSERT_TRUE(app.open(SceneText{}));
    configuration.renderingsFolder = QString::fromStdString(app.folder / "renders");
    LumPlugin* environment = app->pluginContext->findPlugin("environment", LumPluginContext::ById);
    ASSERT_TRUE(environment && environment->initialised);

    LumRenderDialog dialog(nullptr);
    zevRT_output_settings& output = *app.render.outputSettings;
    output.render_width = 32;
    output.render_height = 24;
    output.no_wait = true;
    clearLogs();
    ASSERT_TRUE(dialog.startRender());
    // Exactly one commit: the render has to fetch the edits, but not ask twice.
    EXPECT_EQ(log("environment_plugin").count("commit"), 1) << log("environment_plugin").join(", ").toStdString();

    // A plug-in that is switched off is neither asked nor started again.
    app->pluginContext->disablePlugin(environment);
    clearLogs();
    ASSERT_TRUE(dialog.startRender());
    EXPECT_THAT(log("environment_plugin"), Not(Contains("commit")));
    EXPECT_THAT(log("environment_plugin"), Not(Contains("initialize")));
}

TEST_F(Plugins, TheRenderingsTabOffersTheEntriesOfPluginsAndHandsThemTheSelectedFiles)
{
    install("generic_plugin");
    install("environment_plugin");
    replacePluginContext(folder());
    app->pluginContext->loadPlugins();
    // Relative to the current directory; `root` below turns it into the absolute path that the
    // plug-in receives.
    QDir().mkpath("Renderings");
    for (const char* name : {"first.png", "second.png"}) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::gray);
        ASSERT_TRUE(image.save(QString("Renderings/") + name));
    }
    const QString root = QDir::current().absoluteFilePath("Renderings");
    LumImageLibrary renderings({new LumLibraryFolder(root, false)}, {32, 32}, QDir::current().absoluteFilePath("cache"),
                               "*.png");
    LumLibraryPage page(&renderings, "lumetra/texture-data", "lumetra/multi-texture-data", Renderings, 1);
    page.initializeData();
    ASSERT_EQ(page.iconList()->count(), 2);

    // Builds a fresh menu on each call and returns copies of the texts, since the menu and its
    // actions die with the lambda.
    const auto entries = [&] {
        QStringList texts;
        const std::unique_ptr<QMenu> shown = page.contextMenu();
        for (const QAction* action : shown->actions())
            if (action->text().startsWith("Send renderings"))
                texts.append(action->text());
        return texts;
    };
    EXPECT_THAT(entries(), IsEmpty()) << "nothing is selected";
    page.iconList()->selectAll();
    clearLogs();
    // Kept until the end of the test, because the actions in `offered` belong to this menu.
    const std::unique_ptr<QMenu> menu = page.contextMenu();
    QList<QAction*> offered = menu->actions();
    offered.removeIf([](const QAction* action) { return !action->text().startsWith("Send renderings"); });
    ASSERT_EQ(offered.size(), 1) << "only the enabled plug-in with the capability";
    // The plug-in's entry object is gone once the menu is built, so the action triggered below
    // must work without it.
    EXPECT_THAT(log("generic_plugin"), Contains("entry deleted"));
    offered.first()->trigger();
    // Both selected files travel in one event, as absolute paths in the order of the list.
    EXPECT_THAT(log("generic_plugin"), Contains("event 0: " + root + "/first.png " + root + "/second.png"));

    // Offered again, the entry still sends once per trigger; a disabled plug-in offers nothing.
    page.contextMenu();
    clearLogs();
    offered.first()->trigger();
    // Building a second menu must not connect the first action again, which would send the event
    // twice.
    EXPECT_EQ(log("generic_plugin").filter("event 0").size(), 1);
    app->pluginContext->disablePlugin(app->pluginContext->findPlugin("generic", LumPluginContext::ById));
    EXPECT_THAT(entries(), IsEmpty());
    replacePluginContext({});
}

TEST_F(Plugins, AHighlightClickSendsTheMirroredDirection)
{
    install("environment_plugin");
    ASSERT_TRUE(app.open());
    loaded();
    LumRealtimeContext& realtime = *app->realtimeContext;
    realtime.setClickMode(RealtimeImageClickMode::Highlight);

    const QPoint onLeftSquare(19, 24);
    // The camera at z = 5 sees 10 by 7.5 units at z = 0, where the square faces it; the pick goes through the
    // pixel's centre.
    const double x = (onLeftSquare.x() + 0.5) / 64 * 10 - 5, y = 3.75 - (onLeftSquare.y() + 0.5) / 48 * 7.5;
    const double length = std::sqrt(x * x + y * y + 25);
    const QString mirrored =
        QString(": %1 %2 %3").arg(x / length, 0, 'f', 3).arg(y / length, 0, 'f', 3).arg(5 / length, 0, 'f', 3);

    // Clears the logs first, so each click is judged by its own calls.
    const auto click = [&](QPoint point, Qt::KeyboardModifiers modifiers) {
        clearLogs();
        Qt::MouseButtons buttons = Qt::LeftButton;
        realtime.imageClick(point, buttons, modifiers);
        return log("environment_plugin");
    };
    EXPECT_THAT(click(onLeftSquare, Qt::NoModifier), ElementsAre("key 273" + mirrored));
    EXPECT_THAT(click(onLeftSquare, Qt::ControlModifier), ElementsAre("key 272" + mirrored));
    // This pixel lies above the square; a click that hits nothing must not reach the plug-in.
    EXPECT_THAT(click({32, 5}, Qt::NoModifier), IsEmpty());
    realtime.clearClickMode();
}

TEST_F(Plugins, ACameraPluginSteersTheViewAndHearsOfEveryMove)
{
    install("camera_plugin");
    // This second plug-in has no proxy to give, and the view must cope with that beside one that
    // has.
    install("proxyless_camera_plugin");
    const char* lastActive = R"(camera "last_active" { position 0.0 0.0 5.0 direction 0.0 0.0 -1.0 up 0.0 1.0 0.0 })";
    ASSERT_TRUE(app.open(SceneText().text() + lastActive));
    replacePluginContext(folder());
    app->pluginContext->loadPlugins();
    LumCameraContext& camera = *app->cameraContext;
    // Remembered as the place to which the proxy's reset has to return.
    const zevVectorf start = camera.position();

    const QString library = folder64() + "/camera_plugin.so";
    // The test calls the copy's extra entry points directly. They stay usable after the proxy is
    // dropped, since the library itself remains loaded.
    auto* proxy = reinterpret_cast<LumPluginCameraProxy* (*)()>(QLibrary(library).resolve("cameraProxy"));
    auto* views = reinterpret_cast<QStringList* (*)()>(QLibrary(library).resolve("viewLog"));
    auto* drop = reinterpret_cast<void (*)()>(QLibrary(library).resolve("dropCameraProxy"));
    ASSERT_TRUE(proxy && views && drop);
    // Creating the view makes it ask the plug-in for its proxy, which the plug-in creates on that
    // request; before this, cameraProxy returns null.
    auto view = std::make_unique<LumCentralWidget>(&app.context);
    ASSERT_NE(proxy(), nullptr);

    emit proxy()->absoluteView(1, 2, 9, 0, 0, -1, 0, 1, 0);
    EXPECT_NEAR(camera.position().x, 1, 1e-4);
    EXPECT_NEAR(camera.position().z, 9, 1e-4);
    ASSERT_FALSE(views()->isEmpty());
    // The move comes back to the plug-in that caused it, as position, direction and up vector with
    // three decimals.
    EXPECT_EQ(views()->last(), "1.000 2.000 9.000 0.000 0.000 -1.000 0.000 1.000 0.000");

    // The plug-in counts the second and third rotation and the first translation the other way round.
    const auto distance = [](const zevVectorf& a, const zevVectorf& b) { return length(a - b); };
    // One axis per step, so a wrong sign shows up in the step that has it.
    const std::array<float, 6> steps[] = {
        {0.5f, 0, 0, 0, 0, 0}, {0, 0.5f, 0, 0, 0, 0}, {0, 0, 0, 3, 0, 0}, {0, 0, 0, 0, 2, 0}};
    for (const auto& [rx, ry, rz, tx, ty, tz] : steps) {
        SCOPED_TRACE(testing::Message() << rx << ' ' << ry << ' ' << tx << ' ' << ty);
        const zevVectorf before = camera.position();
        emit proxy()->rotationTranslation(rx, ry, rz, tx, ty, tz);
        const zevVectorf moved = camera.position();
        EXPECT_GT(distance(moved, before), 0.01);
        EXPECT_TRUE(views()->last().startsWith(QString::number(moved.x, 'f', 3)));
        // Undoes the step with the signs the camera uses: a translation of 3 on the first axis
        // reached it as -3, so +3 takes it back. Ending near `before` proves each sign.
        camera.navigate3dMouse(-rx, ry, rz, tx, -ty, -tz);
        EXPECT_LT(distance(camera.position(), before), 1e-3);
    }
    const zevVectorf before = camera.position();

    // While locked, the camera has to ignore the device completely.
    camera.setLocked(true);
    emit proxy()->rotationTranslation(0.5f, 0, 0, 3, 2, 0);
    EXPECT_LT(distance(camera.position(), before), 1e-6);
    camera.setLocked(false);

    emit proxy()->reset();
    EXPECT_NEAR(camera.position().z, start.z, 1e-4);

    // A plug-in may take its proxy away while the view lives.
    drop();
    views()->clear();
    // Moves the camera after the proxy's deletion: the view must have noticed, and must neither
    // call it nor report anywhere.
    camera.setPosition(zevVector(0, 0, 7));
    EXPECT_TRUE(views()->isEmpty());
    // The view goes before the plug-in context from which it got its proxy.
    view.reset();
    replacePluginContext({});
}

class HdrPluginImage : public testing::Test {
protected:
    TestApplication app;
};

TEST_F(HdrPluginImage, BecomesTheEnvironmentAndUpdatesInPlace)
{
    ASSERT_TRUE(app.open(SceneText{.contents = ""}));
    LumHDRPluginImage image(app.render.api);
    int counter = 1;
    // Three floats per pixel; the loop sets every third one, which is the red channel.
    std::vector<float> red(8 * 4 * 3);
    for (size_t i = 0; i < red.size(); i += 3)
        red[i] = 2;
    image.create(&counter, red.data(), 8, 4);
    EXPECT_EQ(image.name(), "hdri_internal1.hdr");
    EXPECT_EQ(app.api().environment_image(), "hdri_internal1.hdr");
    const zevColor background = colour_at(app.view(), 32, 24);
    // The input of 2 has to come through above 1, so the image is not clamped to the displayable
    // range.
    EXPECT_GT(background.r, 1);
    EXPECT_LT(background.g, 0.01f);

    std::vector<float> green(red.size());
    for (size_t i = 1; i < green.size(); i += 3)
        green[i] = 2;
    // The name stays the same while the pixels change, so the scene must pick up the new content
    // without a new image.
    image.update(green.data());
    EXPECT_EQ(app.api().environment_image(), "hdri_internal1.hdr");
    EXPECT_LT(colour_at(app.view(), 32, 24).r, 0.01f);

    // Another size makes a new image; a name that is taken is passed over.
    LumHDRPluginImage other(app.render.api);
    // Set back to 1 on purpose: "hdri_internal1.hdr" is taken, so create moves on to 2 and leaves
    // the counter at the number it used.
    counter = 1;
    other.create(&counter, red.data(), 2, 2);
    EXPECT_EQ(other.name(), "hdri_internal2.hdr");
    EXPECT_EQ(counter, 2);
}

TEST_F(HdrPluginImage, WritesRadianceFilesWithTheBuffersFirstRowOnTop)
{
    ASSERT_TRUE(app.open(SceneText{.contents = ""}));
    int counter = 1;
    // Each call overwrites the same file, so its content has to be read before the next call.
    const auto radiance = [&](const std::vector<float>& rgb, int width, int height) {
        LumHDRPluginImage image(app.render.api);
        image.create(&counter, rgb.data(), width, height);
        const std::string file = app.folder / "written.hdr";
        image.writeRadiance(file.c_str());
        return file;
    };

    const std::string white = read_file(radiance({1, 1, 1}, 1, 1));
    EXPECT_TRUE(white.starts_with("#?RADIANCE\n# Generated by Orvane Lumetra\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 1\n"));
    // A value of 1 is 0.5 times 2 to the power of 1: the mantissa is 0.5 * 256 = 128, hex 80, and
    // the exponent 1 + 128 = 129, hex 81.
    EXPECT_EQ(white.substr(white.size() - 4), "\x80\x80\x80\x81");
    const std::string black = read_file(radiance({0, -1, 0}, 1, 1));
    // The negative green is written as 0, like the black around it. The length is given because
    // the text contains zero bytes, at which a plain literal would end.
    EXPECT_EQ(black.substr(black.size() - 4), std::string("\0\0\0\x80", 4));

    // Row 0 red, row 1 blue, as the plug-in hands them over.
    const PictureFile picture(radiance({1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1}, 2, 2));
    ASSERT_EQ(picture.height, 2);
    // Column 1 of row 0 is red and column 0 of row 1 is blue; rows written upside down would swap
    // the two.
    EXPECT_NEAR(picture.value(1, 0, 0), 1, 0.01);
    EXPECT_NEAR(picture.value(1, 0, 2), 0, 0.01);
    EXPECT_NEAR(picture.value(0, 1, 2), 1, 0.01);

    const std::string nowhere = app.folder / "missing/folder/x.hdr";
    LumHDRPluginImage image(app.render.api);
    // The vector dies at the end of this statement, so writeRadiance cannot rely on the caller's
    // buffer.
    image.create(&counter, std::vector<float>(3, 1.f).data(), 1, 1);
    image.writeRadiance(nowhere.c_str());
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

} // namespace

namespace {

/// The main window with the test plug-ins in place of the installed ones.
class PluginsInTheMainWindow : public Plugins {
protected:
    PluginsInTheMainWindow()
    {
        install("generic_plugin");
        install("environment_plugin");
        clearLogs();
        // Has to come before the window, which builds its menu from the context in place at that
        // time.
        replacePluginContext(folder());
        configuration.defaultWidth = 320;
        configuration.defaultHeight = 180;
        configuration.enableAutoUpdate = false;
        window.emplace(LUMETRA_BIN_DIR "/lumetra4", LumStartupOptions{.showSplash = false});
        QByteArray bytes;
        auto* view = window->findChild<LumCentralWidget*>();
        // Waits up to a minute for the first picture, so the tests start with a running view.
        // ASSERT cannot be used in a constructor, hence EXPECT.
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->grabImage(&bytes, {}, "PNG"); }, 60'000));
    }

    ~PluginsInTheMainWindow() override
    {
        // This body runs before the members are destroyed, so without the explicit reset the
        // window would outlive the plug-in context it uses.
        window.reset();
        replacePluginContext({});
    }

    // Reads the first menu of the bar as texts, with "-" for a separator, so that the order can be
    // compared as a whole.
    QStringList fileMenu() const
    {
        QStringList texts;
        for (QAction* action : window->menuBar()->actions().first()->menu()->actions())
            texts.append(action->isSeparator() ? "-" : action->text());
        return texts;
    }

    std::optional<LumMainWindow> window;
};

TEST_F(PluginsInTheMainWindow, AnEntryTakesItsPlaceInTheFileMenu)
{
    EXPECT_THAT(fileMenu().mid(0, 7),
                ElementsAre("&New...", "-", "&Open...", "-", "Test plug-in entry generic", "-", "Open recent"));
    EXPECT_THAT(log("generic_plugin"), Contains("entry deleted"));

    // This entry also shows the library's renderings.
    QList<QAction*> actions = window->menuBar()->actions().first()->menu()->actions();
    actions.removeIf([](const QAction* action) { return action->text() != "Test plug-in entry generic"; });
    ASSERT_EQ(actions.size(), 1);
    actions.first()->trigger();
    auto* library = window->findChild<LumLibraryWindow*>();
    ASSERT_TRUE(library);
    EXPECT_TRUE(library->isVisible());
    EXPECT_EQ(library->currentPage(), LumLibraryWindow::RenderingsPage);
}

TEST_F(PluginsInTheMainWindow, EverySaveTakesTheEditorsStateAndIsAnnounced)
{
    clearLogs();
    const QString file = QString::fromStdString(app.folder / "car.zsn");
    // Queues the answer to the file dialog that saveFile opens for a scene without a name.
    app.shell.chooseNext({file});
    ASSERT_TRUE(window->saveFile());
    EXPECT_THAT(log("generic_plugin"), Contains("event 1: " + file));
    EXPECT_THAT(log("environment_plugin"), Contains("commit"));
    // The editor's state has to be fetched before the file is written, or this text would be
    // missing from it.
    EXPECT_THAT(read_file(file.toStdString()), HasSubstr("edited by environment"));

    // A failed write is no save.
    clearLogs();
    // The folder does not exist, so the write fails after the name was chosen, and the event must
    // not be sent.
    app.shell.chooseNext({QString::fromStdString(app.folder / "missing/car.zsn")});
    EXPECT_FALSE(window->saveasFile());
    EXPECT_FALSE(log("generic_plugin").join("\n").contains("event"));

    // A scene that opens brings the plug-ins that are tied to scenes a new start.
    clearLogs();
    window->openScene(file);
    // Opening a scene creates the environment plug-in anew, while the generic one, which is not
    // tied to scenes, keeps its object.
    EXPECT_THAT(log("environment_plugin"), Contains("createPlugin"));
    EXPECT_THAT(log("generic_plugin"), Not(Contains("createPlugin")));

    clearLogs();
    EXPECT_TRUE(window->maybeQuit(false));
    // Closing the main window has to hide the windows of both plug-ins as well.
    window->close();
    EXPECT_THAT(log("environment_plugin"), Contains("hideWindow"));
    EXPECT_THAT(log("generic_plugin"), Contains("hideWindow"));
}

TEST_F(Plugins, TheEnvironmentPageStartsTheEditorAndTakesItsImages)
{
    install("environment_plugin");
    replacePluginContext(folder());
    ASSERT_TRUE(app.open());
    LumEnvironmentPage page(&app.context);
    page.show();
    clearLogs();

    // The only environment plug-in starts at once, and learns the window, the display values and the file in order.
    page.editPopupMenu();
    QStringList keys;
    // Other calls are left out, since only the order of the handed-over values matters here.
    for (const QString& call : log("environment_plugin"))
        if (call.startsWith("key "))
            keys.append(call);
    EXPECT_EQ(keys, QStringList({"key 265", "key 256", "key 257", "key 258", "key 259", "key 274", "key 260"}));
    EXPECT_THAT(log("environment_plugin"), Contains("showWindow"));
    LumPlugin* environment = app->pluginContext->findPlugin("environment", LumPluginContext::ById);
    ASSERT_TRUE(environment);
    // The images and files arrive as signals of this interface, so the test can emit them in place
    // of the real editor.
    auto* editor = qobject_cast<LumHDRPluginInterface*>(environment->pluginInterface());
    ASSERT_TRUE(editor);

    // Two images of one size are one image of the scene; another size makes a new one.
    std::vector<float> pixels(8 * 4 * 3, 0.5f);
    emit editor->onUpdate(8, 4, pixels.data(), false);
    ASSERT_TRUE(page.liveImage());
    const QString first = page.liveImage()->name();
    EXPECT_EQ(QString::fromStdString(app.api().environment_image()), first);
    emit editor->onUpdate(8, 4, pixels.data(), false);
    EXPECT_EQ(page.liveImage()->name(), first);
    // The last argument passes ownership: the test does not free this array, so the receiver has
    // to, whereas `pixels` above stays with the test.
    emit editor->onUpdate(4, 2, new float[4 * 2 * 3]{}, true);
    EXPECT_NE(page.liveImage()->name(), first);
    // The name of the live image is internal and must not appear in the file field.
    EXPECT_NE(page.environmentFileEdit()->text(), first);

    // A saved file becomes the environment with its undo step; its name is read as UTF-8, and it is not sent back.
    const QString saved = QString::fromStdString(app.folder / "Stüdio.hdr");
    ASSERT_TRUE(QFile::copy(LUMETRA_BIN_DIR "/content/Environments/startup.hdr", saved));
    clearLogs();
    emit editor->onFileUpdate(saved);
    // The file takes the place of the live image, which the page then gives up.
    EXPECT_EQ(page.liveImage(), nullptr);
    EXPECT_EQ(page.environmentFileEdit()->text(), "Stüdio.hdr");
    EXPECT_EQ(app->undo->topType(), LumUndo::NewEnvironment);
    EXPECT_THAT(log("environment_plugin"), Not(Contains("key 261")));
    EXPECT_THAT(log("environment_plugin"), Contains("sceneData"));
    // Reads the editor's data back from the scene, where the file update must have stored it
    // together with the environment.
    zevRT_settings stored{};
    app.api().get_settings(stored, ZEVRT_SETTINGS_HDRI_DATA);
    ASSERT_TRUE(stored.hdri_data);
    EXPECT_STREQ(stored.hdri_data, "edited by environment");

    // A file loaded elsewhere is.
    clearLogs();
    ASSERT_TRUE(app.render.setEnvironmentImage(LUMETRA_BIN_DIR "/content/Environments/Sunny Sky.hdr", false));
    EXPECT_THAT(log("environment_plugin"), Contains("key 261"));

    // The realtime picture's gamma and brightness follow from the settings page.
    clearLogs();
    LumSettingsPage settings(&app.context);
    settings.applySettings(ZEVRT_SETTINGS_IMAGE_INTENSITY);
    // Other calls may come along; just the two display values are required.
    EXPECT_THAT(log("environment_plugin"), testing::IsSupersetOf({"key 258", "key 259"}));

    // The editor asks for a highlight click; closing its window ends only that mode.
    LumRealtimeContext& realtime = *app->realtimeContext;
    emit editor->enableHighlightMode();
    EXPECT_EQ(realtime.clickMode(), RealtimeImageClickMode::Highlight);
    emit editor->windowClosed();
    EXPECT_EQ(realtime.clickMode(), RealtimeImageClickMode::None);
    // A mode that the editor did not ask for has to survive the closing of its window.
    realtime.setClickMode(RealtimeImageClickMode::LookAt);
    emit editor->windowClosed();
    EXPECT_EQ(realtime.clickMode(), RealtimeImageClickMode::LookAt);
    realtime.clearClickMode();

    // Reloading the environment hides the editor's window.
    page.reloadEnvironment();
    EXPECT_THAT(log("environment_plugin"), Contains("hideWindow"));
}

TEST_F(Plugins, AnEnvironmentEditorThatCannotStartIsDisabledWithItsMessage)
{
    install("failing_editor");
    replacePluginContext(folder());
    ASSERT_TRUE(app.open());
    LumEnvironmentPage page(&app.context);
    page.show();
    // Queued beforehand, because the message box opens inside editPopupMenu and waits for its
    // answer there.
    app.shell.pressNext("OK");
    page.editPopupMenu();
    EXPECT_THAT(app.shell.shown, Contains("An error occurred loading the Studio Light Editor, please reinstall it"));
    LumPlugin* editor = app->pluginContext->findPlugin("failing", LumPluginContext::ById);
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->enabled);
    // With true as the default, this passes only if the disabling was really stored.
    EXPECT_FALSE(configuration.pluginEnabled.value("failing", true));
    // The failing path must also take back a busy cursor set for the start.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
