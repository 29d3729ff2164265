// Figures of the application: its start, and the scene tree of a model with many parts.

#include "bench/figures.h"
#include "bench/scenes.h"
#include "core/scene/platform/text.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/main_window/main_window.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/app/startup_options.h"
#include "desktop/project/scene_page.h"
#include "desktop/project/scene_tree.h"
#include "desktop/widgets/search_line_edit.h"
#include "libs/utility/installation.h"
#include "libs/utility/product.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

/// A home, resource root and XDG folders of its own, so that the measured application neither sees nor changes the
/// user's settings.
std::vector<std::string> own_home(const BenchFolder& folder)
{
    // The entries have the form NAME=value for `run_child`. They point into `folder`, which must
    // therefore outlive every child started with them.
    std::vector<std::string> environment;
    for (const auto& [variable, name] : {std::pair{"HOME", "home"},
                                         {"LUMETRA4", "resources"},
                                         {"XDG_CONFIG_HOME", "config"},
                                         {"XDG_DATA_HOME", "data"},
                                         {"XDG_CACHE_HOME", "cache"},
                                         {"XDG_RUNTIME_DIR", "run"},
                                         {"TMP", "tmp"}}) {
        const std::filesystem::path path = folder.path() / name;
        std::filesystem::create_directory(path);
        // The runtime folder in particular has to be closed to other users, as the XDG rules
        // demand; the others get the same rights.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        environment.push_back(std::string(variable) + "=" + path.string());
    }
    // Without an X display the children draw offscreen, so the measurement also works on a machine
    // with no desktop session.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        environment.emplace_back("QT_QPA_PLATFORM=offscreen");
    // An instance daemon that the application starts ends soon after it.
    environment.emplace_back("LUMETRA_DAEMON_IDLE_MS=1000");
    return environment;
}

/// The program's start-up scene, which lies beside the program.
void provideStartupScene()
{
    QFile builtIn(":/res/startup.zsn");
    QSaveFile copy(QCoreApplication::applicationDirPath() + "/startup.zsn");
    // An existing file is left as it is. `QSaveFile` writes to a temporary file and puts it in
    // place on `commit`, so no other process sees half a scene. The application object must exist
    // by now, since the target is found from its folder. When either file cannot be opened,
    // nothing is written and no error is raised.
    if (!QFile::exists(copy.fileName()) && builtIn.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly)) {
        copy.write(builtIn.readAll());
        copy.commit();
    }
}

/// Parts of two triangles each, a hundred to a group, with two materials between them.
std::string manyPartsScene(int parts)
{
    // The parts name one of only two materials, so unlike the scenes of `BenchParts` this one
    // grows in nodes and not in materials.
    std::string text = R"(//---orvane:vor:6---
version 4
load "zevrtopt.so" { "no_wait" on }
camera "Camera 1" { position 0.0 0.0 50.0 direction 0.0 0.0 -1.0 up 0.0 1.0 0.0 fov 60.0
  reflection map "zev_envmap" { "brightness" 1.0, "ground" off, "flatten_ground" off, "radius" 1000.0 } }
image { resolution 320 180 gain 1.0 gamma 1.0 }
group "model" {
id 10
)";
    // The inner limit cuts the last group short: 250 parts give groups 0, 1 and 2, the last with
    // 50.
    for (int first = 0; first < parts; first += 100) {
        text += zev_format("group \"group_%d\" {\n", first / 100);
        for (int index = first; index < std::min(parts, first + 100); ++index) {
            // Each group fills one row of the grid. Part 250 is "grey", has the id 1250 and sits
            // at x = 250 % 100 - 50 = 0 and y = 250 / 100 - 50 = -48. Starting at 1000 keeps the
            // ids clear of the outer group's 10.
            text += zev_format(R"(object "part_%d" { id %d
geometry "triangles" { "vertices" [ -0.4 -0.4 0, -0.4 0.4 0, 0.4 0.4 0, 0.4 -0.4 0 ], "triangles" [ 0, 1, 2, 0, 2, 3 ] }
material "%s" { surface "zev_diffuse" {} } translate %d %d 0.0 }
)",
                               index, 1000 + index, index % 2 ? "steel" : "grey", index % 100 - 50, index / 100 - 50);
        }
        text += "}\n";
    }
    return text + "}\n";
}

} // namespace

// Runs in a process of its own, so that each measured start is a complete one. It ends through one
// of the two timers: with success at the first frame, or with status 1 when none comes.
int run_window_start_child(int argc, char** argv)
{
    const LumStartupOptions options = LumStartupOptions::parse({"lumetra4", "-nosplash"});
    QApplication application(argc, argv);
    // On Unix the constructor of `QApplication` adopts the user's locale, so this must follow it;
    // otherwise C functions could write and expect a comma as the decimal sign.
    std::setlocale(LC_NUMERIC, "C");
    setLibraryPathToApplicationDir();
    QApplication::setOrganizationName(LumProduct::organization);
    QApplication::setApplicationName(QString("Lumetra %1").arg(LumProduct::majorVersion));
    provideStartupScene();

    LumMainWindow window(QCoreApplication::applicationFilePath(), options);
    const LumContext& context = *LumContext::instance();
    // The frame counter is polled every millisecond, which is also about how late a frame may be
    // noticed.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&context] {
        if (context.frameCounter == 0)
            return;
        // The value is a mere zero because `measure_window_start` reads the entry "frame@" and not
        // "frame".
        report_figure("frame", 0);
        // Quitting would ask the user; what the window keeps of this run, it has saved at its start.
        std::_Exit(0);
    });
    poll.start(1);
    // Keeps a start that hangs from blocking the whole benchmark.
    QTimer::singleShot(120000, [] {
        std::fprintf(stderr, "no frame in two minutes\n");
        std::_Exit(1);
    });
    return QApplication::exec();
}

std::vector<BenchRow> measure_window_start(const BenchOptions& options)
{
    // All starts share this folder, so those after the first find the resources that it left
    // there.
    const BenchFolder folder;
    const std::vector<std::string> environment = own_home(folder);

    // The first start makes the resource folders and their content; a user sees that once.
    const ChildFigures first = run_child({"--child", "window"}, environment);
    // At least five starts are made whatever the options say, and their median keeps one slow
    // start from deciding the result.
    std::vector<double> starts;
    for (int run = 0; run < std::max(options.runs, 5); ++run)
        starts.push_back(run_child({"--child", "window"}, environment)["frame@"]);
    const double start = median(starts);
    // The goal is stated as about 2 s, and the row passes up to 2.5 s.
    return {{"Start to the first frame in the window, without the splash",
             zev_format("%s (the very first start: %s)", format_milliseconds(start).c_str(),
                        format_milliseconds(first["frame@"]).c_str()),
             "about 2 s", start <= 2.5}};
}

// Measures the steps of the scene tree in one process, in a fixed order, as each builds on the
// state that the one before left: hiding acts on the selection, and undoing takes back the hiding.
// After most steps a check makes sure that the work was done, so that a step which did nothing
// cannot pass as a fast one.
int run_scene_tree_child(int argc, char** argv, const std::vector<std::string>& arguments)
{
    const int parts = std::stoi(arguments.at(0));
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const BenchFolder folder;
    // Files written under relative names land in the temporary folder and vanish with it.
    std::filesystem::current_path(folder.path());
    provideStartupScene();
    const std::string scene = folder.write("parts.zsn", manyPartsScene(parts));

    LumContext& context = *LumContext::instance();
    LumRenderContext& render = *context.renderContext;
    context.optionV = false;
    render.setApplicationPath(QCoreApplication::applicationDirPath() + "/lumetra4");
    render.resetFirstFrame();
    if (!render.initRenderApi())
        throw std::runtime_error("the renderer did not start");
    render.loadScene(QString::fromStdString(scene));
    // Sleeps until events arrive instead of spinning, and handles them here, as no event loop of
    // the application is running.
    while (render.isLoading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!render.sceneLoaded)
        throw std::runtime_error("the scene did not load");
    context.sceneModel->rebuild();
    context.createMaterialManager();

    {
        // The page has a scope of its own so that it is destroyed before the renderer is shut
        // down.
        LumScenePage page;
        page.show();
        QCoreApplication::processEvents();
        // The renderer's first turn after a load prepares the environment; a rebuild would wait for it.
        render.api->wait_for_commands();
        LumSceneTreeWidget& tree = *page.tree();
        QElapsedTimer clock;
        // Handling the pending events counts as part of the step, so updates that a widget has
        // only queued are included and do not slip into the next figure.
        const auto timed = [&clock](const char* name, const auto& step) {
            clock.start();
            step();
            QCoreApplication::processEvents();
            report_figure(name, clock.nsecsElapsed() * 1e-9);
        };
        // Counts the parts that meet the test; groups are skipped. The checks below ask for parts
        // in the wrong state and expect zero.
        const auto count = [&context](auto test) {
            int found = 0;
            context.sceneModel->root()->visit([&](LumNode& node) { found += node.isPart() && test(node); });
            return found;
        };

        timed("rebuild", [&] {
            context.sceneModel->rebuild();
            page.rebuildTree();
        });
        // Calls the page's action directly, so the figure does not depend on when an event would
        // trigger it.
        timed("search", [&] {
            page.searchEdit()->setText("PART_1");
            page.selectionTimerAction();
        });
        // Resets the search and the selection outside the clock, so that selecting starts from
        // nothing.
        page.searchEdit()->clear();
        tree.clearSelection();
        QCoreApplication::processEvents();
        // As the view's and the menu's selections do: the tree follows the application's selection.
        timed("select", [&] {
            context.sceneModel->root()->visit([&context](LumNode& node) {
                if (node.isPart())
                    context.selection->add(&node, true);
            });
        });
        // Both the application's selection and the tree's own must hold the parts. More entries
        // than parts are accepted.
        if (int(context.selection->nodes().size()) < parts || tree.selectedItems().size() < parts)
            throw std::runtime_error("selecting all missed parts");
        timed("hide", [&] { page.hideAction(); });
        if (count([](const LumNode& node) { return !node.hidden; }) != 0)
            throw std::runtime_error("hiding all left parts shown");
        timed("undo", [&] { context.undo->undo(); });
        if (count([](const LumNode& node) { return node.hidden; }) != 0)
            throw std::runtime_error("undoing the hiding left parts hidden");
        // As "Expand" in the menu of the Models row does, from a tree of closed groups.
        page.collapseAll();
        QCoreApplication::processEvents();
        timed("expand", [&] { LumSceneTreeWidget::expandSubtree(page.modelsItem()); });
        if (count([](const LumNode& node) { return !node.isExpanded(); }) != 0)
            throw std::runtime_error("expanding all left parts closed");
    }
    render.shutdownRenderApi();
    render.previewApi.reset();
    // Leaves the temporary folder before the destructor of `folder` removes it.
    std::filesystem::current_path("/");
    return 0;
}

std::vector<BenchRow> measure_scene_tree(const BenchOptions& options)
{
    const BenchFolder folder;
    const std::vector<std::string> environment = own_home(folder);
    // Each call measures one size in children of its own and returns the medians, so the two sizes
    // share no state but the home folder.
    const auto figures = [&](int parts) {
        return median_figures(options.runs, {"--child", "tree", std::to_string(parts)}, environment);
    };
    // Each step has a part that does not grow with the parts, so doubling them tells more than a tenfold.
    auto half = figures(5000), all = figures(10000);

    std::vector<BenchRow> rows;
    // The first name of each pair must match the one given to `timed` in the child; the second is
    // for the report.
    for (const auto& [name, text] : {std::pair{"rebuild", "rebuild the tree"},
                                     {"search", "search"},
                                     {"select", "select all"},
                                     {"hide", "hide all"},
                                     {"undo", "undo the hiding"},
                                     {"expand", "expand every group"}}) {
        // Linear work gives about 2 and quadratic work about 4, so the limit of 2.5 tells them
        // apart with room for noise. A step that goes from 0.3 s to 0.8 s fails at 2.7 times
        // although it stays under a second. The lower bound avoids a division by zero.
        const double growth = all[name] / std::max(half[name], 1e-6);
        rows.push_back({zev_format("10,000 parts: %s", text),
                        zev_format("%s (5,000 parts: %s, %.1f times)", format_milliseconds(all[name]).c_str(),
                                   format_milliseconds(half[name]).c_str(), growth),
                        "under 1 s, growing linearly", all[name] < 1 && growth <= 2.5});
    }
    return rows;
}
