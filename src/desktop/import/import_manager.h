#pragma once

#include "desktop/import/file_kind.h"
#include "desktop/import/import_options.h"
#include "desktop/import/importer_process.h"
#include "desktop/import/link_receiver.h"

#include <QObject>
#include <QPointer>
#include <QSize>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class LumContext;
class LumLiveLinkListenerThread;
class QEventLoop;
class QMessageBox;
class QWidget;
class zevGroup;
class zevRT_api;
class zevScene;
struct zevCamera;

/// Brings files into the scene, one at a time. The file is read and placed on a thread of its own, while the renderer
/// is paused, locked and marked busy. The public operations are for the GUI thread.
class zevImport_manager : public QObject {
    Q_OBJECT

public:
    explicit zevImport_manager(LumContext* owner);
    ~zevImport_manager() override;

    /// A whole import: shows its progress over `window`, reports a failure unless `quiet`, and brings the camera and
    /// the scene model up to date. False when it was refused or has failed; a cancel is no failure.
    /// One that fails or is cancelled leaves the view where the user had it; `bringBack` first puts back what the
    /// import took away before it started, such as the scene that a new one was to replace, before the failure is told.
    bool import(LumImport_parm& parm, QWidget* window, bool quiet = false, const std::function<void()>& bringBack = {});

    /// Why a file cannot be imported, before anything is started; empty when it can. Classifies it into `kind`.
    static QString refusal(const std::string& file, LumImportFileKind* kind = nullptr);

    /// Of the last import. Leaves `text` alone and returns false unless that has failed.
    bool getError(QString& text) const;
    /// The text of the failure, with the reason below it.
    QString reportedError() const;
    bool wasCancelled() const { return cancelled_; }

    /// The bounds of the importer programs' time and memory.
    LumImporterProcess& importerProcess() { return importer_; }

    /// While set, an import dresses the new models with the current material template.
    void setUseMaterialTemplate(bool on) { useMaterialTemplate_ = on; }
    bool useMaterialTemplate() const { return useMaterialTemplate_; }

    /// Where the importer programs lie.
    QString programFolder;

    /// Listens for live-link clients on `port`, or with -1 on the one of the setting "LiveLinkPort", or stops.
    void setLiveLinkEnabled(bool enabled, int port);
    bool liveLinkEnabled() const { return liveLinkEnabled_; }

    /// The port that the live link listens on, or -1 while it is off or could not get its port.
    int liveLinkPort() const;
    /// While live linking is on and cannot listen, why, in the user's words; empty otherwise.
    QString liveLinkTrouble() const;

    /// On the import thread, in place of reading a file: feeds the client's scene to `target`. Without a listener it
    /// waits for a client itself, at most `linkedClientWaitMs`. True when the client ended the transfer.
    bool receiveLiveLinkScene(zevScene_api& target);
    void stopLiveLink();
    static constexpr int linkedClientWaitMs = 60000;
    zevLink_receiver& liveLinkReceiver() { return receiver_; }

    /// The live-link port that the setting gives.
    static int configuredLiveLinkPort();

    /// Fills in how a scene from the live link enters: into a fresh scene as a new model, otherwise as an update of
    /// the geometry that came the last time.
    static void prepareLiveLinkImport(LumImport_parm& parm, bool freshScene);

public slots:
    /// A live-link client has connected: its scene is imported, and then the next one is waited for.
    void incomingLiveLinkData();

signals:
    /// The imported scene file asks for this size of the view.
    void resolutionRequested(int width, int height);
    /// An import that replaces the scene has removed what was in it, its materials too unless they are retained.
    void sceneCleared();

private:
    bool useMaterialTemplate_ = false;
    /// What a scene file wants done once it is in.
    struct StoredView {
        QString cameraName;
        float gamma = 0;
        QSize resolution;
    };

    // On the GUI thread
    bool startImport(LumImport_parm& parm);
    void prepareScene();
    void cancelImport();
    void finishImport();
    /// Keeps the events flowing while the import thread comes to its end.
    void waitForImportThread();
    void adjustView();
    /// Notes the pictures of the file just imported that are not where it names them, as the user is told them.
    void notePicturesNotWhereNamed();
    void keepCameraInsideEnvironment(const zevBox& bounds);
    void updateApplication();
    /// After an import that brought something: the camera that the scene stored for it, or the one in use.
    void lookThroughTheImportsCamera();
    /// The import added to the scene, yet neither framed the view nor named a camera of its own, and the camera in
    /// use is still the one that the user's unsaved view had moved away from: that view stays. A new scene has no
    /// such view: the camera in use went with the scene before it.
    bool keepsTheUsersView() const;

    // On the import thread
    void run();
    void chooseMerging();
    void readSceneFile();
    void fail(const QString& text);

    void runImporter(const QByteArray& program);
    void runMayaImporter();
    QByteArrayList importerArguments(const QByteArray& program) const;
    void waitForImporter();

    /// Reads the stream, which it closes, or without one the record's file.
    void readScene(FILE* stream);
    uint32_t prepareBuilder();
    void judgeReading(bool parsed);
    void takeStoredSettings();
    void registerMaterials();
    void settleMeterScale(float formerMeterScale);
    void placeImportedGeometry(zevGroup& group, zevCamera* lastCamera);

    LumContext& owner_;
    zevRT_api* api_ = nullptr;
    zevScene* scene_ = nullptr;
    LumImport_parm* parm_ = nullptr;
    LumImportFileKind kind_;
    StoredView storedView_;

    /// The scene as an addition found it: one that fails or is cancelled and leaves the same parts gives back what
    /// was saved as saved.
    struct Before {
        bool unchanged = false;
        int parts = 0;
        unsigned triangles = 0;
    };
    Before before_;
    void keepSavedUnlessChanged();
    /// The import failed or was cancelled: it brings nothing into the scene.
    bool broughtNothing() const { return failed_ || cancelled_; }

    void startListening();
    /// Listens for the next live-link client unless the live link is off or already listens.
    void resumeLiveLink();
    bool isBusy() const;
    /// Shows why an import failed; that of a live-link push in the one box that such failures share.
    void reportFailure(QWidget* window, const QString& text, bool liveLink);

    LumImporterProcess importer_;
    std::thread thread_;
    std::atomic<bool> threadEnded_ = false;
    QEventLoop* threadWait_ = nullptr; ///< while the GUI thread waits for the import thread to end

    zevLink_receiver receiver_;
    std::unique_ptr<LumLiveLinkListenerThread> listener_;
    QPointer<QMessageBox> liveLinkErrorBox_; ///< while a failed push is shown
    bool liveLinkEnabled_ = false;
    int requestedLiveLinkPort_ = -1;
    int unavailableLiveLinkPort_ = -1; ///< the port that live linking could not have when it was last switched on
    bool framedCamera_ = false;        ///< the view was framed on what this import brought in
    QString movedFromCamera_;          ///< the camera in use that the view had been moved away from as the import began
    std::atomic<bool> cancelRequested_ = false;

    // The import thread's, until it has been joined
    bool cancelled_ = false;
    bool failed_ = false;
    QString errorText_;
    /// Why, in the words of the importer or of the scene reader: lines that the error box shows below the text.
    QStringList errorDetails_;
    /// What a box says after an import that succeeded with the reader's errors.
    QString warning_;
    /// What a box says after an import whose file names pictures that are not where it names them.
    QStringList missingPictures_;
};
