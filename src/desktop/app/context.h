#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <vector>

class LumCameraContext;
class LumColorLibrary;
class LumColorManagement;
class LumConfigurationContext;
class LumImageCache;
class LumImageLibrary;
class LumInputContext;
class LumLogContext;
class LumMainWindow;
class LumMaterialLibrary;
class LumMaterialTemplateManager;
class LumMoveTool;
class LumPluginContext;
class LumQueryServer;
class LumRealtimeContext;
class LumRenderContext;
class LumSceneModel;
class LumSelection;
class LumTimelineContext;
class LumUndo;
class zevImport_manager;
class zevMaterial_manager;
struct LumImport_parm;

/// The state and the services that all windows share. It belongs to the GUI thread and lives as long as the process.
class LumContext : public QObject {
    Q_OBJECT

public:
    /// The composition grid over the realtime view.
    enum Grid { NoGrid = 0, Quarters = 1, Thirds = 2, Halves = 3 };

    /// The first call makes the context. Its services get it as an argument and may call this while they are made.
    static LumContext* instance();

    void initLibraries();

    /// The material manager of the scene that the main renderer has loaded, in place of any former one. The manager
    /// ends before its renderer does.
    void createMaterialManager();
    void deleteMaterialManager();

    /// Ends the services, newest first: their threads stop, and what they keep is saved. For a normal quit or restart.
    void shutDown();

    void setFilename(const QString& name);
    void restartFramePolling(int interval, bool checkNow);
    void notifyOpenTimelineWindow() { emit openTimelineWindow(); }

    /// Any thread may call it.
    void notifyNewScene();

    // The services, in the order in which they are made. The context owns them.
    LumInputContext* inputContext = nullptr;
    LumLogContext* logContext = nullptr;
    LumConfigurationContext* configuration = nullptr;
    LumRenderContext* renderContext = nullptr;
    LumTimelineContext* timelineContext = nullptr;
    LumRealtimeContext* realtimeContext = nullptr;
    LumPluginContext* pluginContext = nullptr;
    LumImport_parm* importOptions = nullptr;
    LumSelection* selection = nullptr;
    LumCameraContext* cameraContext = nullptr;
    LumMoveTool* moveTool = nullptr;
    LumColorManagement* colorManagement = nullptr;
    LumQueryServer* queryServer = nullptr;
    zevImport_manager* importManager = nullptr;
    LumImageCache* imageCache = nullptr;
    LumUndo* undo = nullptr;
    LumSceneModel* sceneModel = nullptr;

    // Null until `initLibraries`
    LumImageLibrary* environmentLibrary = nullptr;
    LumImageLibrary* backplateLibrary = nullptr;
    LumImageLibrary* textureLibrary = nullptr;
    LumImageLibrary* renderingLibrary = nullptr;
    LumMaterialLibrary* materialLibrary = nullptr;
    LumColorLibrary* colorLibrary = nullptr;
    LumMaterialTemplateManager* materialTemplateManager = nullptr;

    /// Null while a scene is being opened.
    zevMaterial_manager* materialManager = nullptr;

    /// Not owned; null in a process without it.
    LumMainWindow* mainWindow = nullptr;

    // Name filters, joined by ";"
    const QString environmentFilter;
    const QString imageFilter;
    const QString renderingFilter;
    const QString importFilter;

    // The scene
    QString fileName = QStringLiteral("startup.zsn");
    bool applyConfiguredResolution = true;
    bool keepAspect = true;
    bool lockResolution = false;
    double aspectRatio = 1; ///< height / width
    float sceneAnimationTime = 0;
    int copiedMaterialId = -1;

    /// The frames that the view has taken since the scene was loaded.
    std::atomic<int> frameCounter = 0;

    // What the application is busy with
    bool startupImport = false;
    bool sceneLoading = false;       ///< a file is opened or imported, or a preview rendered: the view takes no frames
    bool sceneReplacing = false;     ///< a file is opened, or a network session ended: the view draws no overlay
    bool restartingRenderer = false; ///< the view draws no image
    bool interacting = false;        ///< the camera or the move tool is dragged
    bool textureDialogOpen = false;  ///< drags onto the view are refused
    bool applicationClosing = false;

    // What is dragged over the view
    bool materialDragPreview = false;
    bool environmentDragActive = false;
    bool backplateDragActive = false;

    // What the view shows over the image
    bool groundGridShown = false;
    bool pivotPointsShown = false;
    bool scenePageShown = false;
    bool modelPickMode = false; ///< a page or dialog that picks parts is shown
    bool vrFramesPageShown = false;
    int gridOverlay = NoGrid;
    QString popupMessage;
    static constexpr int defaultPopupDuration = 4000; ///< milliseconds
    int popupDuration = defaultPopupDuration;         ///< milliseconds

    // The windows and the screen
    bool fullScreenMode = false;
    bool presentationMode = false;
    bool glPresenterActive = false;
    bool gpuEffects = false;
    float displayScaleFactor = 1;
    int availableWidth = 0, availableHeight = 0;
    int screenWidth = 0, screenHeight = 0;
    int printSizeUnit = 0; ///< 0 inch, 1 centimetre

    /// Whether the renderer reports in detail.
    bool optionV = true;

signals:
    /// The hierarchy has changed.
    void sceneUpdated();
    void newScene();
    void openTimelineWindow();
    void filenameUpdated();
    /// The shared material manager is about to be deleted: whoever edits through it lets go now, while it is whole.
    void materialManagerClosing();

private:
    LumContext();
    void createServices();
    void connectServices();

    /// Makes a service, which `shutDown` destroys before it clears the member.
    template <class Service, class... Arguments>
    void create(Service*& member, Arguments&&... arguments)
    {
        member = new Service(std::forward<Arguments>(arguments)...);
        endings_.emplace_back([&member] {
            delete member;
            member = nullptr;
        });
    }

    std::vector<std::function<void()>> endings_;
};
