#pragma once

// The contract between Lumetra and a plug-in library. A plug-in is built against this header, the same Qt and the
// same compiler, and links the small library that holds these classes. The host calls the virtual operations by their
// place in the table, so their order and their signatures must never change; add nothing in between.
//
// A library exports three plain functions:
//     extern "C" int version();                        // LumPluginInterface::Version
//     extern "C" LumPluginInfo* info();                // stays valid while the library is loaded; the host never frees
//     it extern "C" LumPluginInterface* createPlugin();   // a new object or null; the host deletes it after `shutdown`
//
// The host calls every operation on the GUI thread, and connects the signals with Qt's automatic connection type.

#include <QObject>
#include <QString>

#if defined(LUMETRA_PLUGIN_INTERFACE_LIBRARY)
#define LUMETRA_PLUGIN_EXPORT Q_DECL_EXPORT
#else
#define LUMETRA_PLUGIN_EXPORT Q_DECL_IMPORT
#endif

class QAction;

/// What a library says of itself before any of its objects exists. The fields keep this order.
struct LumPluginInfo {
    QString id; ///< keys the stored enabled state and settings block
    QString name;
    QString description;
    int capabilities = 0;
    int type = 1;
    int attributes = 0;
};

/// An event that the host hands to `LumPluginInterface::handleEvent` and destroys after the call. The data is the
/// host's and valid only during the call.
struct LUMETRA_PLUGIN_EXPORT LumPluginEvent {
    enum Type : int {
        RenderingsSelected = 0, ///< data: QStringList*, the selected files of the library's Renderings tab
        SceneSaved = 1,         ///< data: QString*, the saved scene file
        PackageSaved = 2,       ///< data: QStringList*, the package file, then the scene it was made from
    };

    LumPluginEvent(int type, void* data) : type(type), data(data) {}
    virtual ~LumPluginEvent();

    int type;
    void* data;
};

/// An entry that a plug-in offers for a program menu or for the Renderings tab's context menu.
class LUMETRA_PLUGIN_EXPORT LumPluginMenuEntry {
public:
    enum Menu : int { FileMenu = 1 };
    enum Separators : int { SeparatorBefore = 1, SeparatorAfter = 2 };
    enum Kind : int { Plain = 0, ShowsRenderings = 1, TakesSelectedRenderings = 2 };

    virtual ~LumPluginMenuEntry();
    virtual int menu() = 0;

    /// Non-zero: the entry is offered at every insertion point.
    virtual int anyPosition() = 0;
    virtual int position() = 0;
    virtual int separators() = 0;
    virtual int kind() = 0;

    /// The plug-in's own.
    virtual QAction* action() = 0;

    /// False: the host deletes the entry once it has used it.
    virtual bool retained() = 0;
};

/// Turns a URI into a local file. Once handed out it belongs to the host.
class LUMETRA_PLUGIN_EXPORT uriImporter {
public:
    virtual ~uriImporter();
    virtual bool import(const QString& uri, const QString& tempFolder, QString& outFile) = 0;
};

/// The keys of `setValue` (what the host hands over) and `getValue` (what it asks for).
struct LumPluginKey {
    enum : int {
        Language = 2,        ///< set: QString*, the interface language setting
        SettingsBlock = 3,   ///< set and get: QByteArray*, the block that the host stores under the plug-in's id
        ExtraData = 4,       ///< get: QByteArray*
        SettingsDialog = 5,  ///< get: QDialog**, which the host runs and deletes
        FileMenuEntry = 6,   ///< get: LumPluginMenuEntry**
        RenderingsEntry = 7, ///< get: LumPluginMenuEntry**
        CameraProxy = 8,     ///< get: LumPluginCameraProxy**, which stays the plug-in's
        UriImporter = 9,     ///< get: uriImporter**, which becomes the host's
        EnvironmentGamma = 256,
        EnvironmentBrightness = 257,
        ImageGamma = 258,
        ImageBrightness = 259,
        EnvironmentFile = 260,    ///< QString*, native separators
        NewEnvironmentFile = 261, ///< QString*, native separators
        ParentWindow = 265,       ///< the QWidget* itself
        AddHighlight = 272,       ///< float[3], a direction in environment space
        PlaceHighlight = 273,     ///< float[3]
        BackingScale = 274,       ///< float*
    };
};

/// The object that a library's "createPlugin" makes.
class LUMETRA_PLUGIN_EXPORT LumPluginInterface : public QObject {
    Q_OBJECT

public:
    /// The only interface version that this host loads.
    static constexpr int Version = 11;

    enum Type : int { Generic = 1, Environment = 2, DataIntegration = 4, CameraInputDevice = 8, AnyType = 15 };

    enum Capability : int {
        SettingsDialog = 1,
        EditHdrImage = 2,
        AddHighlight = 4,
        ProgramMenuItem = 8,
        RenderingsMenuItem = 16,
        CameraProxy = 32,
        UriImport = 64,
        PostSceneSave = 128,
        PostPackageSave = 256,
    };

    enum Attribute : int { AutoLoad = 1, HasWindow = 4, TiedToScene = 8 };

    ~LumPluginInterface() override;

    virtual QString id();
    virtual QString name();
    virtual QString description();
    virtual bool isInitialized() = 0;
    virtual int type();
    virtual int capabilities();
    virtual int attributes();
    virtual bool setValue(int key, void* data) = 0;
    virtual bool getValue(int key, void* out) = 0;
    virtual bool initialize() = 0;
    virtual bool shutdown() = 0;
    virtual void showWindow() = 0;
    virtual void hideWindow() = 0;
    virtual void onDisable();
    virtual void onEnable();
    virtual bool handleEvent(LumPluginEvent* event) = 0;
    virtual LumPluginInfo* info() = 0;

signals:
    void windowClosed();
};

/// The interface object of every environment plug-in, which edits the scene's environment image.
class LUMETRA_PLUGIN_EXPORT LumHDRPluginInterface : public LumPluginInterface {
    Q_OBJECT

public:
    ~LumHDRPluginInterface() override;

    /// Never called; it keeps a place in the table.
    virtual void reserved() = 0;

    /// Hand the edits over before the host saves, renders or switches cameras.
    virtual void commit() = 0;

    /// The editing state for the scene, stored in it as Latin-1 text when the answer is true and the text not empty.
    virtual bool sceneData(QString& out) = 0;
    virtual void setSceneData(const QString& data) = 0;

signals:
    /// A new environment image: width times height pixels of red, green and blue, row after row, the top row first.
    /// With `hostFrees` the host deletes the buffer with `delete[]` once it has copied it.
    void onUpdate(int width, int height, float* rgb, bool hostFrees = false);

    /// The edited environment as a file; empty: nothing to load.
    void onFileUpdate(QString file);
    void onUnload();
    void enableHighlightMode();
};

/// Lets a plug-in steer the camera of the realtime view. It stays the plug-in's.
class LUMETRA_PLUGIN_EXPORT LumPluginCameraProxy : public QObject {
    Q_OBJECT

public:
    ~LumPluginCameraProxy() override;

public slots:
    /// Called after every camera change of the application: position, view direction, up vector.
    virtual void absoluteViewChanged(float x, float y, float z, float dx, float dy, float dz, float ux, float uy,
                                     float uz);

signals:
    /// A relative step, like one sample of a 3D mouse: three rotations, then three translations.
    void rotationTranslation(float rx, float ry, float rz, float tx, float ty, float tz);

    /// Position, view direction and up vector of the camera to take.
    void absoluteView(float x, float y, float z, float dx, float dy, float dz, float ux, float uy, float uz);

    /// Frames the scene.
    void reset();
};
