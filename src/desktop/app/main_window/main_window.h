#pragma once

#include "desktop/app/input_context.h"
#include "desktop/app/main_window/dock_places.h"
#include "desktop/app/startup_options.h"
#include "desktop/widgets/color.h"

#include <QEventLoopLocker>
#include <QMainWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>
#include <optional>

class LumAbstractProgressBar;
class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class LumCentralWidget;
class LumConfigurationContext;
class LumContext;
class LumHotkeyDialog;
class LumLibraryWindow;
class LumLogWindow;
class LumMainToolBar;
class LumProjectWindow;
class LumRenderContext;
class LumRealtimeNetworkDialog;
class LumRenderDialog;
class LumVRWizard;
class Zip;
class LumMaterialTemplateDialog;
struct LumConflictState;
class LumTimelineWindow;
struct LumImport_parm;

/// The shell of the application: the realtime view with its menus and toolbar, and every command on the scene's file.
/// Making it starts the renderer and loads the first scene; it shows itself once that has arrived.
///
/// Opening, saving and importing run event loops of their own. While one of them does, the window refuses to close and
/// takes no dropped file.
class LumMainWindow : public QMainWindow {
    Q_OBJECT

public:
    LumMainWindow(const QString& programPath, const LumStartupOptions& options);
    ~LumMainWindow() override;

    /// Offers to save a modified scene, or with `askQuit` asks whether to quit. On consent the renderer is shut down.
    bool maybeQuit(bool askQuit);

    /// An empty name starts a new scene. Returns when the scene has been loaded.
    void openScene(const QString& file);
    void newFile() { openScene({}); }
    void openFile();

    // False when the user has cancelled, or has been told why nothing was written.
    bool saveFile(bool newRevision = true);
    bool saveasFile();
    bool saveScene(const QString& file, bool newRevision);

    /// Saves the scene, then writes it with the files that it uses into one archive.
    void saveBundle();
    void openBundle();

    /// Copies the files into the library folders, or keeps them in one folder, and then opens the scene.
    void openBundle(const QString& package);
    void revisionManager();

    /// Gives the scene a thumbnail of the view, which is saved with it.
    void setIconData();

    void importFile();
    void importFile(const QString& file);
    /// Whether File > Open or a drop on the window takes the file.
    static bool opensLikeADrop(const QString& file);
    /// `bringBack` puts back what was taken away for an import that then brings nothing, before its box shows.
    bool import(LumImport_parm& parm, const std::function<void()>& bringBack = {});
    /// Without a scene before the import, `formerModels` is -1.
    void applyMaterialTemplateToImport(int formerModels);

    /// Imports every file of the current folder, each into a new scene, and writes what became of it to "report1.txt".
    /// -1 when the folder is empty.
    int perform_test(int test);
    void exportToOBJ();

    /// Imports the scene that a live-link client sends, which has connected already. False when it failed.
    bool importLiveLinkScene();
    void editLiveLinking(bool on);

    /// Resizes the window around a view of that size, as a step that can be undone.
    void setResolution(int width, int height, bool fitToScreen = false);

    /// Shrinks a size of the view, at the context's aspect ratio, until the window fits the screen.
    QSize adjust_resolution(QSize size) const;
    void takeScreenshot();

    /// Hands a description of this installation to the updater program: when one is due, or when the user asks.
    void checkForUpdates(bool explicitCheck, bool automatic);
    void check_for_updates() { checkForUpdates(false, true); }
    void check_for_updates_explicit() { checkForUpdates(true, false); }

    /// Runs the preferences, and hands what they changed to the objects that live outside them.
    void preferenceDialog();

    void showFullscreen();
    void showPresentationMode();

    /// Made when first needed, and dropped whenever another scene is opened.
    void createRenderDialog();
    void render();
    void showVRWizard();

    // The manual and the help pages
    void manual();
    void online_manual();
    void quickstart();
    void tutorials();
    void webinars();
    void quicktips();
    void realtimeNetworkRendering();

    /// Ends a realtime network session and drops its dialog, before a scene is replaced or the program ends.
    void endNetworkSession();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    /// Installs the catalogues of the configured language, once in a process; a first start takes the system's.
    void loadTranslators();

public slots:
    void setLanguage(LumInput::Action, const QString& key);

    // Drags over the realtime view, which is the second argument
    void dragEnter(QDragEnterEvent* event, const QWidget* view);
    void dragMove(QDragMoveEvent* event, const QWidget* view);
    void dragLeave(QDragLeaveEvent* event, const QWidget* view);
    void drop(QDropEvent* event, const QWidget* view);

    /// Shows the colour that is being dropped in the parameter of a hovered entry of the drop's colour menu.
    void hoverColorMenu(QAction* action);

    // Diagnostics for support, on no menu or key: they report on the renderer and change its illumination.
    void enable_motion();
    void toggle_caustics();
    /// Sets the illumination modes in turn, beginning with the bounces.
    void toggle_interior();
    void increase_indirect_bounces();
    void toggle_stereo();

private slots:
    void changeResolution(LumInput::Action, QSize size);
    void changeAspectRatio(LumInput::Action);

private:
    struct Command;

    static constexpr const char* startupScene = "startup.zsn";
    static constexpr const char* untitledScene = "untitled.zsn";

    // Start-up
    void connectContexts();
    void start_zsn_loader();
    void firstFrameInitialization();
    void initializeFirstFrame();
    void importAtStart();
    void adjustTitle();
    /// Says in a box why Live Linking, switched on, does not listen; nothing when it does.
    void reportLiveLinkTrouble();

    // Menus, hot keys and the toolbar
    void createMenus();
    void addCommands(QWidget* holder, const QList<Command>& commands);
    QList<Command> fileCommands();
    QList<Command> editCommands();
    QList<Command> renderCommands();
    QList<Command> viewCommands();
    QList<Command> helpCommands();
    QList<Command> hotKeys();
    void aboutToShowModelSetMenu();

    // Opening
    bool checkSceneFile(const QString& file);
    /// The windows that a scene's load hides or closes, as they were before it.
    struct SceneWindows {
        bool timeline = false;
        bool renderOptions = false;
        int renderOptionsPage = 0;
    };
    SceneWindows sceneWindows() const;
    void showAgain(const SceneWindows& windows);
    /// False when the scene did not come: the renderer could not start, or the file could not be read, and then the
    /// blank start-up scene is open in its place. `windows` are shown again once the scene is in, before any box about
    /// it: for a scene that comes back as it was. The blank scene that stands in for a file that could not be read
    /// keeps the windows shown before, so that only another scene that opens starts without them.
    bool replaceScene(const std::optional<SceneWindows>& windows = std::nullopt);
    bool loadInPlaceOfTheScene();
    void openBlankSceneInstead(const std::optional<SceneWindows>& windows = std::nullopt);
    /// A box names the pictures of the scene just opened that are not where it names them, as the log does.
    void tellMissingPictures();

    /// A copy of the scene that an import is to replace, and what the window knew of it.
    struct KeptScene {
        QString copy;
        QString fileName;
        bool untitled = false;
        bool modified = false;
        /// The timeline's work area and where it was scrolled to, which the scene file does not keep.
        float workAreaStart = 0;
        float workAreaEnd = -1;
        float scrollTime = 0;
    };
    /// None for an empty scene, and when no copy could be written.
    std::optional<KeptScene> keepScene(const QTemporaryDir& folder);
    /// Opens the copy in place of what the import left, as the scene of its own file and as modified as it was.
    void bringBack(const KeptScene& kept);
    void progressTimer();
    void endProgress();
    void done_loading_zsn();
    void placeOnScreen();
    /// Stores how the window and its docks are shown (maximized, full screen, which docks are hidden) and the window's
    /// size and place beneath a maximized or full screen state, for the next start to show them so again.
    void rememberWindowState() const;
    /// At a quit or a restart: stores the docks, the window's state and the tool bar's side, and hides the plug-ins'
    /// windows.
    void leaveWindowsForTheNextStart();
    /// Shows the window for the first time, maximized or full screen when it was left so. `onLastViewSize` tells that
    /// the view has the size that it was left at: a window left neither maximized nor full screen then also takes
    /// back its width, and the docks beside the view theirs.
    void showAsLeft(bool onLastViewSize);
    /// The steps that placing the window first shown records are forgotten at the user's first input, unless a
    /// scene has replaced the first before.
    void forgetPlacementUntilFirstInput();
    /// Gives the window the size and place that it had before it was last maximized or made full screen, kept on the
    /// screen that holds that place.
    void restoreNormalGeometry(const QRect& normal);
    void addRecentFile(const QString& file);
    void refreshRecentMenu();
    void recentFileHovered(const QString& file);
    void openDroppedFile(const QString& file);
    /// Loads the file that the command line names as the first scene, or keeps a package, model or environment for
    /// the first frame.
    void chooseStartScene(const QString& file);

    // Drops on the view
    bool canDrop(const QMimeData* data) const;
    bool dropsReachScene() const;
    /// Before each undo step of a preview.
    void recordDropPreview();
    void undoDropPreviews();

    /// Shows the colour or the texture on the material of the part at the point of the view; false over background.
    bool previewDrop(bool isColor, const QString& path, const LumColor& color, const QString& colorName, QPoint point);
    void dropColor(QDropEvent* event, QPoint point);
    void dropTexture(const QString& path, QPoint point);

    /// Leaves the dropped-on material open, and tells its editors.
    void commitDrop();

    /// Runs a file that a drop posted; false for another event.
    bool openFileEvent(QEvent* event);

    // Plug-ins
    void addPluginMenuEntries(int menuId, int& count, QMenu* menu);
    void importUriThroughPlugins();

    /// Hands the environment editors' state to the scene before any save.
    void collectPluginSceneData();
    void notifySceneSaved(const QString& file);

    // Packages
    bool confirmPackageContents(const QStringList& files, const QStringList& missing);
    bool writePackage(const QString& package, const QStringList& files);

    /// False when the open must end; `extracted` receives the files that this open wrote.
    bool extractPackage(Zip& zip, const QString& package, const QStringList& entries, const QString& destination,
                        bool sceneMayConflict, QStringList& extracted);

    /// Returns the scene to open; `placed` receives where the package's other files went.
    QString moveIntoLibraries(const QStringList& extracted, const QString& workingFolder, bool folderExisted,
                              const QString& sceneEntry, QStringList& placed);

    /// False when the file could not be moved; a skipped file counts as done.
    bool moveWithConflictPrompt(const QString& source, const QString& target, LumConflictState& state);

    // Saving
    bool hasUnsavedWork() const;

    /// True when the scene may go: nothing was modified, or the user has discarded it, or it has been written.
    bool offerToSave(const QString& question);

    /// Whether the renderer could write the file.
    bool waitWhileSaving();
    void reportWriteFailure(const QString& file);

    // The size of the view
    void applySceneResolution();
    void resizeAroundView(QSize size);
    /// The room that the window's menus, bars and docks take around a view of the given size.
    QSize sizeAroundView(QSize view) const;
    void keepOnScreen();
    void fitOnceFramed();
    void updateBackplate(const QString& file);

    // Small commands
    void clearGeometry();
    void editModelUnit();
    void nextModelSet();
    void loadEnvironment();
    void loadBackplate();
    void showBackground(bool environment);
    void toggleDisplayAid(bool& shown);
    void toggleToolbar();
    void showToolbar(bool shown);
    void leavePresentationMode();
    void applyWindowMode();
    void showLog();
    void editMaterialTemplates();
    void createLibraryWindow();
    void toggleLibrary();
    /// Brings the library's materials into view, or hides the library when they are already in view.
    void toggleMaterials();
    void enableDocking();
    void hotkeys();
    void createDocks();
    void toggleProject();

    // The timeline
    void createTimelineWindow();
    void toggleTimeline();
    void togglePlayback();
    void pauseRealtimeRender();

    LumContext& context_;
    LumConfigurationContext& configuration_;
    QTranslator qtTranslator_;
    QTranslator ownTranslator_;
    LumRenderContext& render_;
    LumStartupOptions options_;
    /// Put back when the window goes.
    QtMessageHandler formerMessageHandler_ = nullptr;
    LumDockPlaces docks_;

    LumCentralWidget* central_ = nullptr;
    LumMainToolBar* toolBar_ = nullptr;
    /// Whether the toolbar is shown, for the check of "Show Toolbar".
    bool toolbarShown_ = true;
    bool toolbarShownBeforePresentation_ = false;
    LumLogWindow* logWindow_ = nullptr;
    LumMaterialTemplateDialog* materialTemplates_ = nullptr;
    LumLibraryWindow* libraryWindow_ = nullptr;
    LumHotkeyDialog* hotkeyDialog_ = nullptr;
    LumRenderDialog* renderDialog_ = nullptr;
    LumVRWizard* vrWizard_ = nullptr;
    LumRealtimeNetworkDialog* networkDialog_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu* modelSetMenu_ = nullptr;
    QMenu* projectMenu_ = nullptr;
    QMenu* learningMenu_ = nullptr;
    LumProjectWindow* projectWindow_ = nullptr;
    QAction* projectAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* fullscreenAction_ = nullptr;
    QAction* timelineAction_ = nullptr;
    QAction* dockWindowsAction_ = nullptr;
    QAction* libraryAction_ = nullptr;
    LumTimelineWindow* timelineWindow_ = nullptr;

    /// The splash or the loading dialog while a scene is loaded; not owned.
    LumAbstractProgressBar* progressSink_ = nullptr;
    QTimer progressTimer_;

    /// A package, model or environment named on the command line, opened at the first frame.
    QString startFile_;
    /// Watches for the user's first input after the window first showed, until a scene replaces the first.
    QPointer<QObject> placementSteps_;

    /// Whether the next import replaces the scene.
    bool untitled_ = false;
    /// Whether the window was maximized when full screen or presentation mode took the screen: leaving them gives
    /// the window back as it was.
    bool maximizedBeforeFullScreen_ = false;
    bool positionTracking_ = false;
    bool fileOperationRunning_ = false;
    /// Off while a scene that was open already comes back, whose pictures were told when it was opened.
    bool tellsMissingPictures_ = true;
    /// Held from a failed first load until the blank scene in its place shows.
    std::unique_ptr<QEventLoopLocker> keepRunning_;

    /// While it is not 0, imports show no message boxes.
    int importTestMode_ = 0;
    /// While a package is saved, its scene's save tells the plug-ins nothing.
    bool suppressPostSaveEvent_ = false;

    /// The material that shows what is dragged, while the pointer is over one of its parts.
    std::optional<int> dropPreviewMaterial_;
    /// The undo steps of the previews that must be taken back before a real change.
    int dropPreviewCount_ = 0;
    /// Whether the scene had nothing to save before the first of them: taken back, they leave it so.
    bool unchangedBeforePreviews_ = false;
    /// What the drop's colour menu shows while an entry is hovered.
    LumColor dropColor_;
};
