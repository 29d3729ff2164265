/*
 * Builds the menu bar, the hot keys and the toolbar's buttons from tables of commands. Each table
 * function returns a list of plain records, and addCommands() turns a record into an action, a
 * separator or a submenu, writing the pointers that the window keeps. createMenus() runs the
 * tables in an order that matters, because some submenus are made by one table and filled by a
 * later call. The commands made this way run only while the renderer is up and no scene is
 * loading. The Model Sets and recent files menus are refreshed each time they open, as is the Undo
 * entry.
 */
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/help/about_dialog.h"
#include "desktop/app/main_window/main_window.h"
#include "desktop/app/main_window/stereoscopic_dialog.h"
#include "desktop/app/main_window/tool_bar.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/project/project_window.h"
#include "desktop/widgets/icons.h"
#include "libs/utility/shell.h"

#include <QMenuBar>

/// An entry of a menu, a hot key, and perhaps a button of the toolbar. An empty one is a separator.
struct LumMainWindow::Command {
    // Goes to the toolbar with the action. createMenus() adds the buttons in the order Import,
    // Screenshot, Render, Animation, Vr, Library, Project, which is not the order here, so the
    // rank and not the sequence of calls tells the toolbar which button it gets. NoButton, the
    // default, adds none.
    enum Rank { NoButton, Import, Library, Project, Animation, Screenshot, Render, Vr };

    struct Button {
        Rank rank = NoButton;
        // A name that lumIcon() resolves; the icon shows on the button but is kept out of the
        // menu.
        QString icon = {};
        // The button's own wording, apart from the menu's: "Save Screenshot" in the menu is
        // "Screenshot" on the toolbar.
        QString label = {};
    };

    // The tables fill these fields partly by position and partly by name, so a field inserted or
    // moved here shifts the positional entries. An ampersand marks the letter that picks the entry
    // by keyboard; hot keys leave the text empty.
    QString text = {};
    QKeySequence key = {};
    // Without a function the entry becomes a separator, even if it has a text, unless it opens a
    // submenu.
    std::function<void()> run = {};

    /// The flag that the check mark shows.
    const bool* checked = nullptr;
    Button button = {};

    // Where the window keeps the action, or the submenu that the entry opens
    QAction** action = nullptr;
    // When this is set, addCommands() makes only the submenu from the text and ignores the key,
    // function, check mark, button and action.
    QMenu** submenu = nullptr;

    /// How many of the places where plug-ins may add entries to the File menu follow this entry.
    int insertionPoints = 0;
};

// The insertion points are numbered in the order of this list, so adding, removing or moving an
// entry that has one renumbers the points after it.
QList<LumMainWindow::Command> LumMainWindow::fileCommands()
{
    // Unlike the empty entries in the list, this separator is followed by a place for plug-ins.
    const Command separator{.insertionPoints = 1};
    return {
        {.text = tr("&New..."), .key = {"Ctrl+N"}, .run = [this] { newFile(); }, .insertionPoints = 1},
        separator,
        {.text = tr("&Open..."), .key = {"Ctrl+O"}, .run = [this] { openFile(); }, .insertionPoints = 1},
        {.text = tr("Open recent"), .submenu = &recentMenu_},
        {},
        {.text = tr("Revision Manager..."), .run = [this] { revisionManager(); }, .insertionPoints = 1},
        separator,
        {.text = tr("&Import..."),
         .key = {"Ctrl+I"},
         .run = [this] { importFile(); },
         .button = {Command::Import, "toolbar/import", tr("Import")},
         .insertionPoints = 1},
        {.text = tr("Live Linking"),
         .run = [this] { editLiveLinking(!configuration_.enableLiveLinking); },
         .checked = &configuration_.enableLiveLinking,
         .insertionPoints = 1},
        separator,
        {.text = tr("&Save"), .key = QKeySequence::Save, .run = [this] { saveFile(); }, .insertionPoints = 1},
        {.text = tr("Save as..."), .key = {"Ctrl+Alt+S"}, .run = [this] { saveasFile(); }, .insertionPoints = 1},
        {.text = tr("&Export to OBJ..."), .run = [this] { exportToOBJ(); }, .insertionPoints = 1},
        separator,
        {.text = tr("Open Package..."), .run = [this] { openBundle(); }, .insertionPoints = 1},
        {.text = tr("Save Package..."), .run = [this] { saveBundle(); }, .insertionPoints = 1},
        separator,
        {tr("E&xit"), {"Ctrl+Q"}, [this] { close(); }},
    };
}

// The text given to Undo serves only until the menu first opens, when createMenus() replaces it
// with one that names the step. Redo has no entry here, only a key in hotKeys().
QList<LumMainWindow::Command> LumMainWindow::editCommands()
{
    return {
        {.text = tr("Undo"),
         .key = QKeySequence::Undo,
         .run = [this] { context_.undo->undo(); },
         .action = &undoAction_},
        {},
        {tr("Add Ground Plane"), {}, [this] { context_.sceneModel->addGroundPlane(); }},
        {tr("Clear Geometry"), {}, [this] { clearGeometry(); }},
        {},
        {tr("Set Model Units"), {}, [this] { editModelUnit(); }},
        {},
        // No platform menu renames the entry here, so it speaks the language of the others.
        {tr("Preferences"), {"Ctrl+,"}, [this] { preferenceDialog(); }},
    };
}

// Pause and Performance Mode show flags that the render context owns, so a change made elsewhere
// appears when the menu next opens.
QList<LumMainWindow::Command> LumMainWindow::renderCommands()
{
    return {
        {.text = tr("Save Screenshot"),
         .key = {"P"},
         .run = [this] { takeScreenshot(); },
         .button = {Command::Screenshot, "toolbar/screenshot", tr("Screenshot")}},
        {tr("Pause Realtime Render"), {"Shift+P"}, [this] { pauseRealtimeRender(); }, &render_.paused},
        {},
        {tr("Performance Mode"),
         {"Alt+P"},
         [this] { render_.setPerformanceMode(!render_.performanceMode); },
         &render_.performanceMode},
        {},
        {tr("Realtime Network"), {}, [this] { realtimeNetworkRendering(); }},
        {},
        {.text = tr("Render") + "...",
         .key = {"Ctrl+P"},
         .run = [this] { render(); },
         .button = {Command::Render, "toolbar/render", tr("Render")}},
    };
}

// Toggles that a bool describes pass it for their check mark. For Animation, Library and full
// screen the window keeps the action instead, so that other code can reach it. The Model Sets and
// Project submenus are only created here; createMenus() fills them afterwards.
QList<LumMainWindow::Command> LumMainWindow::viewCommands()
{
    // Capturing the reference by reference binds to the configuration's flag itself, not to this
    // call's parameter, so the function stays valid after the table is built, for as long as the
    // configuration lives. The same flag is both toggled and shown by the check mark.
    const auto displayAid = [this](const QString& text, const QKeySequence& key, bool& shown) {
        return Command{text, key, [this, &shown] { toggleDisplayAid(shown); }, &shown};
    };
    return {
        {.text = tr("Model Sets"), .submenu = &modelSetMenu_},
        {},
        {.text = tr("Project"), .submenu = &projectMenu_},
        {.text = tr("Animation"),
         .key = {"A"},
         .run = [this] { toggleTimeline(); },
         .button = {Command::Animation, "toolbar/timeline", tr("Animation")},
         .action = &timelineAction_},
        {.text = tr("LumetraVR") + "...",
         .key = {"V"},
         .run = [this] { showVRWizard(); },
         .button = {Command::Vr, "toolbar/vr", tr("LumetraVR")}},
        {tr("Log..."), {}, [this] { showLog(); }},
        {.text = tr("Library") + "...",
         .run = [this] { toggleLibrary(); },
         .button = {Command::Library, "toolbar/library", tr("Library")},
         .action = &libraryAction_},
        {},
        {tr("Material Templates"), {}, [this] { editMaterialTemplates(); }},
        {},
        displayAid(tr("Show Coordinate Legend"), {}, configuration_.enableCoordinateLegend),
        displayAid(tr("Heads-Up Display"), {"H"}, configuration_.enableHeadsUpDisplay),
        displayAid(tr("Selection Outlines"), {"Alt+S"}, configuration_.showSelectionOutlines),
        displayAid(tr("Show Light Sources"), {"L"}, configuration_.showLightSources),
        {},
        {.text = tr("Show Fullscreen"),
         .key = {"F"},
         .run = [this] { showFullscreen(); },
         .action = &fullscreenAction_},
        {tr("Presentation Mode"), {"Shift+F"}, [this] { showPresentationMode(); }},
        {tr("Show Toolbar"), {"T"}, [this] { toggleToolbar(); }, &toolbarShown_},
        {tr("Enable Docking"), {}, [this] { enableDocking(); }, &configuration_.enableWindowDocking},
        {.text = tr("Dock Windows"), .run = [this] { docks_.forceDocking(); }, .action = &dockWindowsAction_},
        {},
        {tr("Stereoscopic Settings"),
         {},
         [this] {
             LumStereoscopicDialog dialog(this);
             LumShell::instance().exec(dialog);
         }},
    };
}

QList<LumMainWindow::Command> LumMainWindow::helpCommands()
{
    // The dialog is a temporary made when the entry is chosen, and it lives until exec() has
    // returned. The lambda captures nothing, so the entries can hold copies of it.
    const auto run = [](QDialog&& dialog) { LumShell::instance().exec(dialog); };
    return {
        {tr("Hot Keys Overview..."), {"K"}, [this] { hotkeys(); }},
        {tr("Manual") + "...", {}, [this] { manual(); }},
        {tr("Online Manual"), {}, [this] { online_manual(); }},
        {tr("Quick Start Guide"), {}, [this] { quickstart(); }},
        {},
        {.text = tr("Learning"), .submenu = &learningMenu_},
        {},
        {tr("Check for Updates..."), {}, [this] { check_for_updates_explicit(); }},
        {},
        {tr("Disclaimers"), {}, [this, run] { run(LumDisclaimerDialog(this)); }},
        {tr("About"), {}, [this, run] { run(LumAboutDialog(this)); }},
    };
}

// Keys without a menu entry. Their actions belong to the window itself, so they must not use a
// check mark or a submenu, for which addCommands() needs a menu.
QList<LumMainWindow::Command> LumMainWindow::hotKeys()
{
    return {
        {{}, {"M"}, [this] { toggleMaterials(); }},
        {{}, {"Ctrl+E"}, [this] { loadEnvironment(); }},
        {{}, {"Ctrl+B"}, [this] { loadBackplate(); }},
        {{}, {"Ctrl+R"}, [this] { render_.resetEnvironmentRotation(); }},
        {{}, {"Shift+N"}, [this] { projectWindow_->nextCamera(); }},
        {{}, {"S"}, [this] { render_.setSharpShadows(!render_.sharpShadows()); }},
        {{}, {"G"}, [this] { render_.setFlattenGround(!render_.flattenGround()); }},
        {{}, {"I"}, [this] { render_.toggleDetailedIndirectIllumination(); }},
        {{}, {"E"}, [this] { showBackground(true); }},
        {{}, {"B"}, [this] { render_.setBackplateVisible(true); }},
        {{}, {"C"}, [this] { showBackground(false); }},
        {{}, {"Ctrl+Shift+Z"}, [this] { context_.undo->redo(); }},
        {{}, {"Shift+Space"}, [this] { togglePlayback(); }},
    };
}

// Needs the toolbar and the project window to exist already: buttons are added to the one, and the
// other's visibility is read and its signals connected.
void LumMainWindow::createMenus()
{
    // Lets the window's eventFilter() see the menu bar's events before the bar does.
    menuBar()->installEventFilter(this);
    QMenu* fileMenu = menuBar()->addMenu(tr("&File"));
    int insertionCount = 0;
    // Entries are added one at a time so that the plug-ins' entries land directly after the entry
    // they follow. The count runs on through the whole menu and is passed by reference: New has
    // the first point, the separator below it the next.
    for (const Command& command : fileCommands()) {
        addCommands(fileMenu, {command});
        for (int point = 0; point < command.insertionPoints; ++point)
            addPluginMenuEntries(1, ++insertionCount, fileMenu);
    }
    QMenu* editMenu = menuBar()->addMenu(tr("&Edit"));
    addCommands(editMenu, editCommands());
    addCommands(menuBar()->addMenu(tr("&Render")), renderCommands());
    addCommands(menuBar()->addMenu(tr("&View")), viewCommands());
    addCommands(menuBar()->addMenu(tr("&Help")), helpCommands());
    // The submenu pointer was set while the Help table was added, so this must come after it; the
    // next two calls depend on the View table in the same way.
    addCommands(learningMenu_, {
                                   {tr("Tutorials"), {}, [this] { tutorials(); }},
                                   {tr("Webinars"), {}, [this] { webinars(); }},
                                   {tr("Quicktips"), {}, [this] { quicktips(); }},
                               });
    addCommands(modelSetMenu_, {{tr("Next Model Set"), {"Shift+M"}, [this] { nextModelSet(); }}});
    addCommands(projectMenu_,
                {
                    {.text = tr("Project") + "...",
                     .key = {"Space"},
                     .run = [this] { toggleProject(); },
                     .button = {Command::Project, "toolbar/project", tr("Project")},
                     .action = &projectAction_},
                    {tr("Scene") + "...", {}, [this] { projectWindow_->open(LumProjectWindow::Scene); }},
                    {tr("Material") + "...", {}, [this] { projectWindow_->open(LumProjectWindow::Material); }},
                    {tr("Environment") + "...", {}, [this] { projectWindow_->open(LumProjectWindow::Environment); }},
                    {tr("Realtime Settings") + "...", {}, [this] { projectWindow_->open(LumProjectWindow::Settings); }},
                    {tr("Camera") + "...", {}, [this] { projectWindow_->open(LumProjectWindow::Camera); }},
                });
    // No bool tells whether the project window is open, so its check mark starts from the
    // visibility and then follows the window's signals.
    projectAction_->setCheckable(true);
    projectAction_->setChecked(projectWindow_->isVisible());
    // The project window also closes while the window is being destroyed, when only the action is left to tell.
    connect(projectWindow_, &LumProjectWindow::opened, projectAction_,
            [action = projectAction_] { action->setChecked(true); });
    connect(projectWindow_, &LumProjectWindow::closed, projectAction_,
            [action = projectAction_] { action->setChecked(false); });
    addCommands(this, hotKeys());
    // Dock Windows starts out disabled while docking is switched off.
    dockWindowsAction_->setEnabled(configuration_.enableWindowDocking);

    // Undo then also answers its key while another window of the application is active, where the
    // default context would need this one.
    undoAction_->setShortcutContext(Qt::ApplicationShortcut);
    connect(editMenu, &QMenu::aboutToShow, this, [this] {
        // An empty undo stack gives a reason if an import or an added ground plane emptied it. The
        // entry is disabled only while the menu is open, so at other times the key calls undo()
        // even with nothing on the stack.
        const bool possible = context_.undo->size() > 0;
        if (possible)
            undoAction_->setText(tr("Undo - %1").arg(context_.undo->topName()));
        else if (const LumUndo::Emptied emptied = context_.undo->emptiedBy(); emptied == LumUndo::Emptied::ByImport)
            undoAction_->setText(tr("Undo (an import cannot be undone)"));
        else if (emptied == LumUndo::Emptied::ByGroundPlane)
            undoAction_->setText(tr("Undo (a ground plane added cannot be undone)"));
        else
            undoAction_->setText(tr("Undo"));
        undoAction_->setEnabled(possible);
    });
    // A disabled entry would take its key along.
    connect(editMenu, &QMenu::aboutToHide, this, [this] { undoAction_->setEnabled(true); });
    connect(modelSetMenu_, &QMenu::aboutToShow, this, &LumMainWindow::aboutToShowModelSetMenu);
    connect(recentMenu_, &QMenu::aboutToShow, this, &LumMainWindow::refreshRecentMenu);
}

// The holder is a menu, or the window for hot keys. With the window, `menu` is null, so entries
// with a submenu or a check flag are for menus only.
void LumMainWindow::addCommands(QWidget* holder, const QList<Command>& commands)
{
    auto* menu = qobject_cast<QMenu*>(holder);
    for (const Command& command : commands) {
        if (command.submenu) {
            *command.submenu = menu->addMenu(command.text);
            continue;
        }
        QAction* action = holder->addAction(command.text, command.key);
        action->setSeparator(!command.run);
        // Tested at each trigger, so menu entry, key and button are all ignored during a load,
        // Exit included. The function is copied because the table is gone once the menus are
        // built.
        connect(action, &QAction::triggered, this, [this, run = command.run] {
            if (render_.apiUp && !render_.isLoading())
                run();
        });
        if (const bool* flag = command.checked) {
            action->setCheckable(true);
            action->setChecked(*flag);
            // Choosing a checkable action flips its mark even when the command is then ignored;
            // reading the flag again at each opening corrects that. The flag must outlive the
            // action.
            connect(menu, &QMenu::aboutToShow, action, [action, flag] { action->setChecked(*flag); });
        }
        if (command.button.rank != Command::NoButton) {
            action->setIcon(lumIcon(command.button.icon));
            action->setIconText(command.button.label);
            action->setIconVisibleInMenu(false);
            toolBar_->addButton(action, command.button.rank);
        }
        if (command.action)
            *command.action = action;
    }
}

void LumMainWindow::aboutToShowModelSetMenu()
{
    // Keeps the first entry, Next Model Set, which createMenus() added, and deletes what the last
    // opening left.
    qDeleteAll(modelSetMenu_->actions().mid(1));

    LumSceneModel* model = context_.sceneModel;
    const auto addSet = [&](const QString& text, const QString& name) {
        QAction* entry = modelSetMenu_->addAction(text, model, [model, name] { model->setActiveModelSet(name); });
        // Only the active set's entry is checkable, so the setChecked() that follows shows a mark
        // on that one alone.
        entry->setCheckable(name == model->activeModelSet());
        entry->setChecked(true);
    };
    const std::set<QString> names = model->modelSetNames();
    // The entry for all sets passes an empty name and is marked when the active name is empty.
    // With a single set "A" the menu lists just "A"; with "A" and "B" it lists this entry, then
    // both in sorted order.
    if (names.size() >= 2)
        addSet(tr("Show All Model Sets"), {});
    // A doubled ampersand shows as one instead of marking a shortcut letter: "R&D" becomes "R&&D"
    // in the text, while the model still gets the unchanged name.
    for (const QString& name : names)
        addSet(QString(name).replace("&", "&&"), name);
}
