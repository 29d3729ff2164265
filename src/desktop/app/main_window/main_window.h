#pragma once

#include "desktop/app/input_context.h"
#include "desktop/app/main_window/dock_places.h"
#include "desktop/app/startup_options.h"

#include <QMainWindow>
#include <QTimer>

class LumAbstractProgressBar;
class LumCentralWidget;
class LumConfigurationContext;
class LumContext;
class LumHotkeyDialog;
class LumLogWindow;
class LumMainToolBar;
class LumRenderContext;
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
    void revisionManager();

    /// Gives the scene a thumbnail of the view, which is saved with it.
    void setIconData();

    void importFile();
    void importFile(const QString& file);
    bool import(LumImport_parm& parm);
    void exportToOBJ();

    /// Imports the scene that a live-link client sends, which has connected already. False when it failed.
    bool importLiveLinkScene();
    void editLiveLinking(bool on);

    /// Resizes the window around a view of that size, as a step that can be undone.
    void setResolution(int width, int height, bool fitToScreen = false);

    /// Shrinks a size of the view, at the context's aspect ratio, until the window fits the screen.
    QSize adjust_resolution(QSize size) const;
    void takeScreenshot();

    void showFullscreen();
    void showPresentationMode();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void changeResolution(LumInput::Action, QSize size) { setResolution(size.width(), size.height()); }
    void changeAspectRatio(LumInput::Action);

private:
    struct Command;

    static constexpr const char* startupScene = "startup.zsn";
    static constexpr const char* untitledScene = "untitled.zsn";

    // Start-up
    void connectContexts();
    void start_zsn_loader();
    void firstFrameInitialization();
    void importAtStart();
    void adjustTitle();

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
    bool replaceScene();
    void progressTimer();
    void endProgress();
    void done_loading_zsn();
    void placeOnScreen();
    void addRecentFile(const QString& file);
    void refreshRecentMenu();
    void recentFileHovered(const QString& file);
    void openDroppedFile(const QString& file);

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
    QSize sizeAroundView() const;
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
    void applyWindowMode();
    void showLog();
    void hotkeys();

    LumContext& context_;
    LumConfigurationContext& configuration_;
    LumRenderContext& render_;
    LumStartupOptions options_;
    LumDockPlaces docks_;

    LumCentralWidget* central_ = nullptr;
    LumMainToolBar* toolBar_ = nullptr;
    LumLogWindow* logWindow_ = nullptr;
    LumHotkeyDialog* hotkeyDialog_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu* modelSetMenu_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* fullscreenAction_ = nullptr;

    /// The splash or the loading dialog while a scene is loaded; not owned.
    LumAbstractProgressBar* progressSink_ = nullptr;
    QTimer progressTimer_;

    /// Whether the next import replaces the scene.
    bool untitled_ = false;
    bool positionTracking_ = false;
    bool fileOperationRunning_ = false;
};
