#pragma once

#include <QString>

#include <optional>
#include <utility>

class zevRT_api;
struct zevRT_output_settings;
struct zevRT_settings;

/// The VR output of one scene: the frame grid and the angles that the render covers, the frame size and quality, how
/// the viewer page behaves, where it is written and where it is deployed. It travels inside the scene file as the
/// renderer's "vr_data" item: the lower-case hex form of one "vr_data" XML element. A plain value; one thread.
struct LumVRSettings {
    LumVRSettings() { setDefaults(); }

    void setDefaults();
    void resetFtpSettings();

    /// Replaces the whole record by what the renderer's "vr_data" item holds; defaults where it holds nothing.
    void readFromScene(const zevRT_settings& settings);

    /// Stores the record, without its password, as the scene's "vr_data" item.
    void writeToScene(zevRT_api* api) const;

    /// The "vr_data" text itself, and back.
    QByteArray toHex() const;
    void fromHex(const QByteArray& hex);

    /// The account and password that belong in the credential store when the record is written: the password never
    /// goes into the scene. Nothing without host, user name and password.
    std::optional<std::pair<QString, QString>> credential() const;
    static QString credentialAccount(const QString& host, const QString& user);

    // Rendering the frames and building the viewer from them

    /// A new, empty folder for the frames inside `folder`, of this render alone; false when none could be made.
    bool createTempFolder(QString& path) const;

    /// Removes the folder's files, and the folder when that leaves it empty.
    static void removeFolder(const QString& path);

    /// Prepares a render of the frame grid into `framesFolder` (none: the output settings' own); false when the
    /// record cannot be rendered, leaving the settings as they were.
    bool setupRenderOutput(zevRT_output_settings& output, const QString* framesFolder) const;

    /// Prepares a render of the timeline's animation, over the time range and from the first frame that the caller
    /// has set, into a new folder of its own, which `framesFolder` receives; false when none could be made. Without
    /// `framesFolder` no folder is made and the output names none: a job rendered later, by another process, makes
    /// its own. The render makes the set's `hFrames` frames.
    bool setupAnimationRenderOutput(zevRT_output_settings& output, QString* framesFolder);

    /// The pictures that a render of the set makes: one a column of the animation, the whole grid otherwise.
    int renderedFrames() const;

    /// Has an animation render make the set's frames from `firstFrame` on. Its last frame lies one frame before the
    /// end of the time span: the end itself, which in a full turn shows the first frame again, is no frame of the set.
    void renderAnimationFramesFrom(zevRT_output_settings& output, int firstFrame) const;

    /// Has the render window and the log call the frames of a prepared render after the set; the frames keep
    /// their plain numbers.
    void nameRenderAfterSet(zevRT_output_settings& output) const;

    /// Writes the viewer, and the widget bundle when one is asked for. The start-at-end flags make the viewer begin
    /// at the last column or row; otherwise it begins where the camera stands. False when part of the output could
    /// not be written: the frames must then be kept.
    bool buildOutput(const QString& framesFolder, bool openWhenDone, bool& wroteWidget, bool uStartAtEnd,
                     bool vStartAtEnd, float azimuth, float inclination) const;

    /// Builds the viewer of an animation render, whose last frame comes first. The frames are removed only when
    /// the viewer was written.
    bool buildAnimationOutput(const QString& framesFolder, bool& wroteWidget) const;

    /// Removes the files that an earlier build of this name wrote.
    void removeExistingOutput() const;

    /// The viewer page that a build writes, absolute.
    QString viewerPage() const;

    /// Where the viewer begins, for a camera at `azimuth` and `inclination` (degrees).
    int uStartIndex(float azimuth) const;
    int vStartIndex(float inclination) const;

    /// A name that can stand for a file or folder of the output: not "." or "..", and without "/", "\" or control
    /// characters.
    static bool isSafeName(const QString& text);

    QString name;
    QString folder;
    QString divName;
    QString imageExtension; ///< "jpg" or "png"; set before each build, never stored
    QString loadingIcon;
    int hFrames;
    int vFrames;
    int quality; ///< 0 to 100
    int width, height;
    int viewportWidth, viewportHeight;
    int rotationDamping;  ///< percent
    int mouseSensitivity; ///< percent
    int zoomOut, zoomIn;  ///< percent
    int vrType;
    int vrCenterType;
    int centerNodeId;
    float uAngleBegin, uAngleEnd;                         ///< degrees
    float vAngleBegin, vAngleEnd;                         ///< degrees
    float backgroundBlue, backgroundGreen, backgroundRed; ///< captured after a render, never stored
    bool addResizableGUIButton;
    bool addPlayGUIButton;
    bool windowSize;
    bool zoomOutEnabled, zoomInEnabled;
    bool vrEnabled;
    bool cameraSettingsChanged;
    bool showLoading;
    bool allowFullscreen;
    QString ftpHost;
    QString ftpUsername;
    QString ftpPassword; ///< only in memory and in the credential store
    QString ftpRemoteRoot;
    quint16 ftpPort;
    bool iBooksWidget;
    bool iBooksShowDialog;
    int animTimeRange; ///< 0 the whole animation, 1 the work area
    bool animLoop;

    /// The VR kind whose frames come from the timeline.
    static constexpr int animationType = 6;
};
