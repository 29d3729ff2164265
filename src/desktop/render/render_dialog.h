#pragma once

#include "desktop/app/camera/camera_context.h"
#include "libs/utility/local/local_connection.h"

#include <QDialog>
#include <QPointer>

#include <optional>

class LumRenderMainTab;
class LumRenderNetworkTab;
class LumRenderPassesTab;
class LumRenderQualityTab;
class LumRenderQueueTab;
class LumRenderRegionTab;
class LumSceneModel;
class QDateTime;
class QListWidget;
class QPushButton;
class QStackedWidget;
struct LumVRSettings;
struct zevRT_output_settings;

/// The window through which every final render starts: its pages edit the render context's output settings, and its
/// button renders now, hands the job to a background process or adds it to the local queue.
class LumRenderDialog : public QDialog {
    Q_OBJECT

public:
    /// Whether a job renders here and now, or later in a run of its own, which makes the folders it writes into.
    enum class Runs { Now, Later };
    explicit LumRenderDialog(QWidget* parent);
    ~LumRenderDialog() override;

    /// The output file name for the render counter, which `next` first advances.
    static QString makeOutputFileName(bool next);

    /// When the scene takes another name, before it is written under it.
    void onSceneFileRenamed();
    /// Shows again the names that the output settings and the running number give, as after a rename taken back.
    void reloadNames();

    bool startRender();
    bool renderInBackground();

    /// For the VR wizard: renders the VR output with the dialog's checks and messages, then hides the dialog again
    /// where it was closed before; one that was open stays open where it was.
    bool renderVRFromWizard();
    void showVRSettings();
    void refreshVRPage();

    LumRenderMainTab* mainTab() const { return main_; }
    LumRenderQueueTab* queueTab() const { return queue_; }
    LumRenderQualityTab* qualityTab() const { return quality_; }
    LumRenderRegionTab* regionTab() const { return region_; }
    void showPage(QWidget* page);
    /// The row of the page list that shows, for a later dialog to open at the same page.
    int pageRow() const;
    void showPageRow(int row);

signals:
    /// Just before a job goes to the local queue, so that its file carries a thumbnail.
    void saveIconData();

public slots:
    void actionClicked();
    void renderAction();
    bool addToQueue();
    void setCurrentWidget(int row);
    void renderMode(int mode, int previous);
    void renderingAction(bool rendering);

    /// Sends the queue page's selected jobs to the network queue program; `addCurrent` first queues the scene's
    /// job and selects it.
    void addNetworkJob(bool addCurrent);
    void onNewConnection(LocalConnection* connection);
    void onTrayDisconnected(LocalConnection* connection);
    /// Tells the view and the log how a job that this window sent to the network queue ended.
    void onQueueMessage(LocalConnection* connection, const XMLPacket* packet);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void keepPlaceOnceFramed(int reshowing, int waitedMs = 0);
    void keepTitleBarOnScreen();
    /// Moves the dialog sideways from where the toolkit centred it to where it covers the least of the program's other
    /// windows, such as a floating Library, within its screen; the nearest such place among equals.
    void keepOtherWindowsInSight();
    /// Names that the pages offered from the running number and that another window, a batch run or the queue has
    /// written since move on to the next number that is free; a name that the user typed stays, and is asked about.
    void offerFreeNames();
    /// Hears the connection to the network queue: when it goes, and how the jobs sent through it end.
    void watchConnection();

    /// Where an animation's movie and frames go.
    struct AnimationOutput {
        QString videoFolder;
        QString videoName;
        QString framesFolder;
        QString framePattern;
        int videoFormat = 0;
    };

    static zevRT_output_settings& output();
    static LumVRSettings& vr();
    AnimationOutput animationOutput() const;
    bool validateAnimation(bool& targetExists, Runs runs);
    bool renderAnimation();
    bool renderMovieFrames(LumSceneModel& model);
    bool makeMovie(const AnimationOutput& animation);
    void removeFrames(const AnimationOutput& animation, const QDateTime& started);
    void tellSaved(const QString& saved);
    void tellMovieSaved(const QString& videoFolder);
    void initialiseOutput();
    /// Every running environment plug-in hands its edits of the environment over before a job starts.
    bool validateRender(Runs runs = Runs::Now);
    bool checkJob(Runs runs);
    void giveBackTheStillsName();
    /// After a job, the view shows again what the user looked at before an animated camera was looked through.
    void giveBackTheView();
    bool validateVR(Runs runs);
    /// False when the user keeps an earlier output of the name; `overwrite` says whether there is one to replace.
    bool confirmVROverwrite(bool& overwrite);

    /// Prepares a job that another process renders: the VR animations go into the job's scene.
    void prepareVRJob(zevRT_output_settings& job);
    void finishVRJob();
    bool renderStill();
    bool savedByStop() const;
    /// Moves the running number on past the one that the job just taken was named by.
    void advanceName();
    /// The running number in the name of the still or movie that the record describes, or -1.
    int runningNumberOfJob() const;
    /// The scene file of a job that another process renders, in the queue's folder: named after the still, the movie
    /// or the set that it writes ("chair.1.jpg.ext", "chair.2.mp4.ext").
    QString jobFileFor(const zevRT_output_settings& job) const;
    QString scenesFolder() const;
    void waitWhileBusy(int intervalMs) const;

    QListWidget* pageList_;
    QStackedWidget* pages_;
    LumRenderMainTab* main_;
    LumRenderQualityTab* quality_;
    LumRenderQueueTab* queue_;
    LumRenderRegionTab* region_;
    LumRenderPassesTab* passes_;
    LumRenderNetworkTab* network_;
    QPointer<LocalConnection> connection_;
    QPushButton* action_;
    bool rendering_ = false;
    bool reshownForRender_ = false;
    /// The inside's place that a render's start or end last showed the dialog again at, whether the window manager
    /// has framed it there since, and how many times it was shown again so.
    std::optional<QRect> reshownAt_;
    bool reshownFramed_ = false;
    int reshowing_ = 0;
    /// The dialog has been open: only then its place is stored for the next scene's.
    bool opened_ = false;
    QString outputPath_;
    /// The folders that the animation being rendered made for its frames and movie, deepest first: a render stopped
    /// without its output leaves none of them behind.
    QStringList madeFolders_;
    /// The name of the still or the movie while a VR set lends the record its own for a render.
    std::string namedBeforeVR_;
    /// What the view showed while a job looks through the animated camera as it is stored.
    std::optional<LumCameraContext::Look> lookBeforeJob_;
};
