#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class LumCredentialStore;
struct zevRT_output_settings;

/// One job of the render queue: a scene file frozen when it was queued, and what it makes.
struct LumRenderQueueJob {
    enum Type { Image = 1, Animation = 2, VR = 16 };

    explicit LumRenderQueueJob(const QString& file = {}) : file(file) {}

    /// The path of what the job writes: `writes`, or the `output` of a still.
    QString written() const { return writes.isEmpty() ? output : writes; }

    QString file; ///< the absolute path of the job's scene file, which names the job everywhere
    QString output;
    QString video_output;
    /// What the job writes, as its row names it: a movie, its frames' pattern or a set's viewer page; empty for a
    /// still, which writes its `output`.
    QString writes;
    QStringList textures;
    int turntable_frames = -1;
    int type = Image;
    bool enabled = true;
    bool create_video = false;
    bool save_frames = false;
    bool use_max_time = false;
    int total_frames = -1;

    // Where a VR job's viewer is deployed
    QString vrFTPHost;
    QString vrFTPPort;
    QString vrFTPRemoteRoot;
    QString vrFTPUsername;
    QString vrFTPPassword; ///< kept in the credential store, never in the list file
};

/// What a job queued now takes from the scene that is loaded.
struct LumQueuedScene {
    /// A VR job's image set and where it is deployed; none for stills and animations.
    struct VrJob {
        QString output; ///< the absolute path of the VR name with ".png" in the VR folder
        QString page;   ///< the absolute path of the set's viewer page
        int frames = 1; ///< the pictures that the set's render makes
        QString ftpHost, ftpPort, ftpRemoteRoot, ftpUsername, ftpPassword;
    };

    const zevRT_output_settings* output = nullptr;
    QStringList textures;
    std::optional<VrJob> vr;
};

/// The local render queue in its folder: the list file "q.xml", the jobs that the renderer has added to "q.ext" since,
/// and the job scene files. For the GUI thread only.
class LumRenderQueue {
public:
    enum class ReadResult { Missing, Read, Damaged };

    /// Without a store, passwords go to the desktop's.
    explicit LumRenderQueue(const QString& folder, std::unique_ptr<LumCredentialStore> credentials = nullptr);
    ~LumRenderQueue();

    QString folder() const { return folder_; }
    QString listFile() const;
    QString pendingFile() const;

    /// Replaces the jobs by those of the list file whose scene files exist. A damaged file keeps the jobs read before
    /// the damage.
    ReadResult read();
    bool write();

    /// Appends the jobs named in the pending-jobs file; each takes the settings of the scene loaded now.
    void readExternalJobs(const QString& path, const LumQueuedScene& scene);

    /// Merges and deletes the pending-jobs file, and writes the list; false when the list could not be written.
    bool merge(const LumQueuedScene& scene);

    /// Deletes the job files of the folder that belong to no job and were not handed to another process.
    void removeStaleJobFiles() const;

    /// A job file that a background render or the network queue took over, which is not ours to delete.
    static void markHandedOver(const QString& jobFile);

    /// Only a job file of this folder is deleted, never a file elsewhere that the list happens to name.
    bool deleteJobFile(const QString& file) const;
    bool isJobFileHere(const QString& file) const;

    /// Forgets the job's password.
    void forget(const LumRenderQueueJob& job);

    QList<LumRenderQueueJob> jobs;

private:
    void fetchPassword(LumRenderQueueJob& job);
    LumCredentialStore& credentials();

    QString folder_;
    std::unique_ptr<LumCredentialStore> credentials_;
};

/// The thumbnail that a job file carries in its header: image data behind the byte "0", written as hexadecimal digits.
QByteArray lumJobIconData(const QString& jobFile);
