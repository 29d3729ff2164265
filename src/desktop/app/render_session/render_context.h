#pragma once

#include "engine_api/api.h"
#include "engine_api/records/output_settings.h"
#include "libs/vr/vr_settings.h"

#include <QObject>
#include <QRect>
#include <QTimer>

#include <memory>
#include <optional>

class LumContext;
class LumCredentialStore;
class LumZsnLoaderThread;
class VornMessages;
class QWidget;

/// Starts and stops the renderers, loads scenes into them, and says when to look for a new frame. Pages change the
/// view's settings through it, so that the change can be undone and every page that shows the value follows.
///
/// A scene is opened by `shutdownRenderApi`, `resetFirstFrame`, `initRenderApi` and `loadScene`. For the GUI thread
/// only, which must leave the renderer alone from `loadScene` until `activateWindow` or `waitForLoader`.
class LumRenderContext : public QObject {
    Q_OBJECT

public:
    explicit LumRenderContext(LumContext* owner);
    ~LumRenderContext() override;

    // The session

    void setApplicationPath(const QString& path) { applicationPath_ = path; }
    const QString& applicationPath() const { return applicationPath_; }

    /// After a failure `api` is still there, for `shutdownRenderApi` to release.
    bool initRenderApi();
    void shutdownRenderApi();

    /// Returns at once. When the start-up scene itself fails, the process ends.
    void loadScene(const QString& file);
    void waitForLoader();
    bool isLoading() const { return loading_; }

    /// Whether there is a scene that the GUI thread may use.
    bool hasScene() const { return apiUp && sceneLoaded && !loading_; }
    void resetFirstFrame();
    /// In the box of the program's start.
    void reportApiError(int code);
    /// The box of a scene that the user opened once the window was up and that could not be read. It says that a
    /// blank scene comes in its place, so it waits until `reportFailedLoad`, once that scene shows, over `window`, the
    /// one that opened it.
    void reportFailedLoad(QWidget* window = nullptr);

    /// From now on each scene sees the materials that have been read into the preview renderer.
    void shareMaterialLibrary();

    /// Polling slows down from `interval` milliseconds on, so every edit starts it anew.
    void restartFramePolling(int interval, bool checkNow);
    void setPaused(bool pause);
    void setOpenGLPreviewActive(bool active) { openGLPreviewActive = active; }

    /// The renderer of this process, also while `api` is that of a network session.
    zevRT_api* localRenderApi() const { return localApi_.get(); }

    // The environment and the backplate. An image that cannot be read gives false and changes nothing.

    bool setBackplate(const QString& file);
    void setBackplateVisible(bool visible);
    bool setEnvironmentImage(const QString& file, bool reload);
    float environmentBrightness() const;
    void setEnvironmentBrightness(float brightness);
    void setEnvironmentVisible(bool visible);

    /// About the vertical axis, in degrees from 0 up to 360.
    float environmentRotation() const;

    /// Turns on from where the last call that was not `interactive` left it.
    void setEnvironmentRotation(float degrees, bool interactive, bool notify);
    void resetEnvironmentRotation();

    // The view

    void realtimeImageIntensity(float& gamma, float& brightness) const;
    void setRealtimeImageIntensity(float gamma, float brightness);
    bool sharpShadows() const;
    void setSharpShadows(bool sharp);
    bool flattenGround() const;
    void setFlattenGround(bool flatten);
    void toggleDetailedIndirectIllumination();

    /// Swaps the costly settings for cheap ones, and back. A change that the user makes puts the ray bounces now in
    /// force on the render settings too; one that only stands in for a moment (a save writing the user's settings)
    /// leaves them as they are.
    enum class Bounces { OntoRenderSettings, LeftAlone };
    void setPerformanceMode(bool on, Bounces bounces = Bounces::OntoRenderSettings);

    /// Leaves the mode without restoring anything, for a new scene.
    void resetPerformanceMode();
    void setRealtimeResolution(int width, int height);
    void setFastRealtimeUpdates(bool fast);
    void setStereo(bool on, float eyeDistance);
    void toggleStereo();

    // Relays between pages

    void notifyUpdateDisplay() { emit update_display(); }
    void notifyEnvironmentSettingsUpdated() { emit environmentSettingsUpdated(); }
    void notifyCausticsChanged(bool on) { emit causticsChanged(on); }
    void notifyRegionRendering(bool on, const QRect& region) { emit regionRendering(on, region); }
    void notifyRealtimeRegionChanged(const QRect& region) { emit realtimeRegionChanged(region); }
    void notifyRayBounceUpdated(int bounces) { emit rayBounceUpdated(bounces, false); }
    void notifyShadowQualityUpdated(float quality) { emit shadowQualityUpdated(quality); }

    /// The renderer in use; null while there is none. Never keep the pointer: each scene has a new one.
    zevRT_api* api = nullptr;

    /// Renders material previews, and is paused otherwise.
    std::unique_ptr<zevRT_api> previewApi;
    zevRT_init_params initParams;

    /// Those of the scene, for final renders; null while there is no renderer.
    std::unique_ptr<zevRT_output_settings> outputSettings;

    /// Which sides of a render size the user typed, and the aspect ratio of the view (width over height) when a side
    /// was last typed. A typed side keeps what was typed last into it whatever shape the view takes, and the other
    /// side follows the view until it is typed too, so that a size typed in both fields is the size of the file; a
    /// preset or a print size lets both follow the view again. The scene keeps which sides were typed when it is
    /// saved, and an opened scene brings them back as typed. A size that came with an opened scene is `held`: the
    /// pages offer it unchanged while the view keeps the shape that they first see (`aspect` is 0 until then), and a
    /// view of another shape, or typing either side, lets its untyped sides follow the view again.
    struct TypedSize {
        bool width = false;
        bool height = false;
        double aspect = 0;
        bool held = false;
    };
    TypedSize typedOutputSize;
    TypedSize typedVRSize;

    /// Gives the scene which sides of both sizes were typed, so that a saved scene brings them back as typed.
    void writeTypedSizes();

    /// The VR output of the open scene, which the VR page, the VR wizard and the deployment edit in place.
    LumVRSettings vrSettings;

    /// Takes `vrSettings` from the scene, and its FTP password from the credential store.
    void readVRSettings();

    /// Stores `vrSettings` in the scene, and its FTP password in the credential store only.
    void writeVRSettings();

    /// The render settings that the scene keeps (`outputSettings` and `vrSettings`) are as the program left them:
    /// what it wrote there itself up to now is no change of the user's.
    void noteSettingsAsTheyAre();
    /// The kind of output that the scene keeps: whether it renders a VR set, and else an animation or a still.
    struct OutputKind {
        bool vr = false;
        bool animation = false;
        bool operator==(const OutputKind&) const = default;
    };
    OutputKind outputKind() const;
    /// As `noteSettingsAsTheyAre`, but with the kind of output noted as `kind`: when the user chooses another kind,
    /// what showing its page brings in line is no change of the user's, while the kind itself is one.
    void noteSettingsAsTheyAreWithKind(OutputKind kind);
    /// After a user's edit in a control of the render settings: the scene has a change to save if what it keeps of
    /// them differs from what was noted last.
    void noteUserEdit();

    /// Whether the open scene was read from a file of the user's, whose render settings are those saved with it,
    /// rather than the start-up scene of a new one.
    bool sceneKeepsItsOutput() const;
    /// The open scene was read from a copy of the one that `file` names ("untitled.zsn" for the start-up scene of a
    /// new one): it counts as that scene's again.
    void takeSceneFileOfCopy(const QString& file);

    /// What the log said of the pictures of the scene last opened that are not where it names them, one line each;
    /// empty once taken.
    QStringList takeMissingPictures() { return std::exchange(missingPictures_, {}); }
    /// The pictures that a package put where the scene opened next finds them by their names: none of them is told as
    /// missing from that scene.
    void expectPicturesAt(QStringList files) { packagePictures_ = std::move(files); }

    /// Of the last initialisation or load: a `zevRT_status`.
    int lastResult = zevRT_OK;

    /// From the command line; 0 for the configured number.
    int threadCount = 0;
    int realtimeWidth = 0;
    int realtimeHeight = 0;

    /// The view's width over its height, or `fallback` while it has no size.
    double realtimeAspect(double fallback) const
    {
        return realtimeWidth > 0 && realtimeHeight > 0 ? double(realtimeWidth) / realtimeHeight : fallback;
    }

    /// Until the main window sets it, `setRealtimeResolution` leaves the renderer at the scene's own size.
    bool resolutionRequested = false;

    /// Until the window shows its first scene, a scene that cannot be read is a failure of the start.
    bool starting = true;
    bool apiUp = false;
    bool sceneLoaded = false;
    bool firstFrameEmitted = false;

    /// As the user has asked; edits pause the renderer besides.
    bool paused = false;
    bool stereo = false;
    bool performanceMode = false;
    bool fastUpdates = false;
    bool openGLPreviewActive = false;
    bool networkSessionActive = false;

public slots:
    /// `networkApi` stays its maker's, who may destroy it once the session has ended.
    void onNetworkRTSessionStarted(zevRT_api* networkApi);
    void onNetworkRTSessionEnded();

signals:
    void rtApiChanged();
    void check_for_new_frame(int interval);
    void update_display();

    /// A load has ended, well or badly: see `lastResult`.
    void activateWindow();
    /// A load has failed: at the start, the box saying why is about to be shown; later, `reportFailedLoad` shows it.
    void loadFailed();
    void backplateChanged(const QString& file);
    void backplateVisibilityChanged(bool visible);
    void performanceModeChanged(bool on);
    void environmentImageChanged(const QString& file);
    void environmentImageBrightnessChanged(float brightness);
    void environmentImageVisibilityChanged(bool visible);
    void environmentRotationUpdated(float degrees);
    void environmentSettingsUpdated();
    void realtimeImageIntensityChanged(float gamma, float brightness);
    void sharpShadowsChanged(bool sharp);
    void flattenGroundChanged(bool flatten);
    void detailedIndirectIlluminationChanged(bool detailed);
    void causticsChanged(bool on);
    void apiInitialized();

    /// The renderer is about to stop: let go of everything that belongs to it.
    void apiShutdown();

    /// Once for each scene that has been loaded.
    void firstFrameRendered();

    /// `paused` has changed, either way.
    void renderPaused();
    void rayBounceUpdated(int bounces, bool byPerformanceMode);
    void shadowQualityUpdated(float quality);
    void regionRendering(bool on, const QRect& region);
    void realtimeRegionChanged(const QRect& region);
    void globalIlluminationChanged(bool on);

private:
    /// When a setter makes an undo step.
    enum class Record { Always, IfChanged };

    bool initMaterialPreviewApi();
    void showPreviewEnvironment();
    void refreshOutputSettings();
    void abandonLoad();
    void zsn_loader_finished();
    void announceScene();
    /// Leaves out the output folders that a scene from another computer or home names and this one lacks, so that
    /// the render pages offer this home's folders instead, and logs each.
    void offerOnlyOutputFoldersOfThisComputer();
    /// The renderer draws a part without a picture that it cannot find, and says so only in its own warnings, which
    /// the window leaves out of its log: the log names each such picture of an opened scene once, and the window
    /// then tells the same lines (`takeMissingPictures`).
    void reportMissingPictures();
    void handOverMaterialLibrary();
    QString apiErrorMessage(int code) const;
    void onNewFrameTimeout();
    void switchTo(zevRT_api* renderer);

    zevRT_settings settings(zevRT_settings_mask mask) const;
    void recordSettings(const zevRT_settings& old, zevRT_settings_mask mask);
    template <class T>
    void changeSetting(zevRT_settings_mask mask, T zevRT_settings::*member, T value, Record record = Record::Always);

    /// Returns the rotation that the renderer is about to show.
    float turnEnvironment(float degrees, bool interactive);
    void sendStereo();
    void sendEyeDistance(float distance);

    LumContext* const owner_;
    std::unique_ptr<LumCredentialStore> vrCredentials_;
    QString vrCredentialWritten_;
    const std::unique_ptr<VornMessages> messages_;
    std::unique_ptr<zevRT_api> localApi_;
    const std::unique_ptr<LumZsnLoaderThread> loaderThread_;
    QTimer pollTimer_;
    QString applicationPath_;
    /// What the box of a scene that could not be read will say, with the reader's reasons of that load.
    QString failedLoadReport_;

    /// What the performance mode has put aside or, while it is off, will bring in.
    zevRT_settings swappedSettings_;
    std::optional<float> rotationBeforeDrag_;
    /// The VR folder of the open scene that this computer lacks: left out again whenever the settings are read.
    QString vrFolderElsewhere_;
    bool reportErrors_ = true;
    bool loading_ = false;
    QStringList missingPictures_;
    QStringList packagePictures_;
    bool materialLibraryShared_ = false;
    bool localWasPaused_ = false;

    /// The render settings that the scene keeps, as `noteSettingsAsTheyAre` last saw them.
    struct KeptSettings {
        zevRT_output_settings output;
        QByteArray vr;
    };
    std::optional<KeptSettings> settingsNoted_;
    std::optional<KeptSettings> keptSettings() const;
};
