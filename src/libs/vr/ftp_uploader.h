#pragma once

#include "libs/vr/ftp_client.h"

#include <QDateTime>
#include <QDir>
#include <QObject>

#include <map>

struct LumVRSettings;

/// Where a VR output is deployed. The password lives in memory only.
struct LumVRFtpSettings {
    QString host;
    QString userName;
    QString password;
    QString remoteRoot = QStringLiteral("/");
    quint16 port = 21;
    bool confirmDeployment = true;
    bool generateTag = true;

    /// The settings that a deployment of `vr` uses: the connection from the scene when it names a host, else from
    /// `preferences`, and the confirmation and tag flags always from `preferences`. `fromScene` receives which.
    static LumVRFtpSettings resolve(const LumVRSettings& vr, const LumVRFtpSettings& preferences,
                                    bool* fromScene = nullptr);
};

/// Copies a finished VR output, the folder `folder`/`name`, to an FTP server below the remote root, keeping its
/// structure: it finds out which remote folders exist, makes the missing ones, and uploads every file. In test mode
/// it only logs in. Made by the deployment window, which shows its signals and ends it by destroying it. GUI thread.
class LumVRFtpUploader final : public QObject {
    Q_OBJECT

public:
    enum VRFtpState {
        VRFtpNoDataDirectory = 0,
        VRFtpIndexing = 1,
        VRFtpPostIndexing = 2,
        VRFtpSpare3 = 3,
        VRFtpSettingsValid = 4,
        VRFtpConnected = 5,
        VRFtpAuthenticated = 6,
        VRFtpAuthenticating = 7,
        VRFtpConnecting = 8,
        VRFtpLocalIndexed = 9,
        VRFtpTransferring = 10,
    };
    Q_ENUM(VRFtpState)

    /// Both records are read during the upload and must outlive it.
    LumVRFtpUploader(const LumVRSettings* vrSettings, const LumVRFtpSettings* ftpSettings, bool testOnly,
                     QObject* parent = nullptr);

    void start();
    QString localFolder() const { return localFolder_.absolutePath(); }
    qint64 elapsedMs() const { return transferStart_.msecsTo(QDateTime::currentDateTime()); }

    qint64 bytesTransferred = 0, filesTransferred = 0;
    qint64 bytesToTransfer = 0, filesToTransfer = 0;

signals:
    void statusUpdate(LumVRFtpUploader::VRFtpState state);
    void uploadError(const QString& text);
    void onProgress(double percent);
    void onTransferComplete(const QString& transferTime, const QString& totalTime);

private slots:
    void onStateChanged(int state);
    void onDone(bool error);
    void onListInfo(const LumFtpClient::Entry& entry);
    void onCommandFinished(int id, bool error);
    void onDataTransferProgress(qint64 done, qint64 total);

private:
    enum VRFtpPhase { Idle = 0, Walking = 1, Listing = 2, Transferring = 3 };

    void indexLocalFolder(const QDir& folder);
    void beginIndexing();
    void recordListing(QString folder, const LumFtpClient::Entry* entry);
    void listRemoteDir(const QString& path);
    void queueListing(const QString& folder);
    bool remoteDirExists(const QString& path) const;
    bool changeDir(const QString& name);
    void cdUpTo(int depth);
    void changeToPath(const QString& path);
    void makeRemotePath(const QString& path);
    void beginTransfer();
    void sendDir(const QDir& local, const QString& remote);
    void sendFile(const QString& path);
    void reportProgress();
    void fail(const QString& text);

    VRFtpPhase phase_ = Idle;
    LumFtpClient* ftp_;
    const LumVRSettings& vrSettings_;
    const LumVRFtpSettings& ftpSettings_;
    std::map<QString, QList<LumFtpClient::Entry>> listings_;
    QString walkPath_;
    QStringList walkComponents_;
    int lastListingId_ = 0;
    int outstandingListings_ = 0;
    std::map<int, QString> listingCommands_;
    std::map<int, QString> uploads_; ///< the local file of each queued upload
    QDir localFolder_;
    QString remoteTarget_;
    QString currentFolder_ = QStringLiteral("/");
    QString savedFolder_;
    int depth_ = 0;
    bool testOnly_;
    bool failed_ = false;
    QDateTime startTime_, transferStart_, endTime_;
    qint64 previousAmount_ = 0;
    int previousAmountCommand_ = 0;
    qint64 lastProgressReport_ = 0;
};
