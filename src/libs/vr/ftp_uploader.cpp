/*
 * Uploads a local folder tree to an FTP server, creating the remote folders that are absent.
 * `start` adds up the local files and connects; from there the client's signals drive the work,
 * and `phase_` goes from Walking along the target path, through Listing what lies below it, to
 * Transferring. `listings_` collects the folders known to exist and decides what must be created.
 * Commands are queued far ahead of the server, so `currentFolder_` and `depth_` describe where the
 * queued folder changes will have led, not where the server stands now. A run that only tests the
 * settings ends after the login.
 */
#include "libs/vr/ftp_uploader.h"

#include "libs/utility/texts.h"
#include "libs/vr/vr_settings.h"

#include <QDebug>

namespace {

// The least time between two progress reports, so at most two a second.
constexpr qint64 progressIntervalMs = 500;

// Empty parts vanish: "/a//b/" gives a and b, and "/" gives an empty list.
QStringList componentsOf(const QString& path)
{
    return path.split('/', Qt::SkipEmptyParts);
}

// The keys of `listings_` end in a slash, so a path goes through here before it is looked up or
// recorded.
QString withSlash(QString path)
{
    if (!path.endsWith('/'))
        path += '/';
    return path;
}

/// A text that would end an FTP command early and start another one.
bool breaksCommands(const QString& text)
{
    return text.contains('\r') || text.contains('\n');
}

// Shared by the count and the upload, so that both see the same files; hidden ones are left out of
// both. Without the exclusion of "." and ".." the recursion would not end.
constexpr QDir::Filters entries = QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot;

} // namespace

// The scene's host decides for all five values: once it is set, an empty user name in the scene
// stays empty and is not filled from the preferences. `fromScene` may be null.
LumVRFtpSettings LumVRFtpSettings::resolve(const LumVRSettings& vr, const LumVRFtpSettings& preferences,
                                           bool* fromScene)
{
    LumVRFtpSettings settings = preferences;
    const bool scene = !vr.ftpHost.isEmpty();
    if (scene) {
        settings.host = vr.ftpHost;
        settings.port = vr.ftpPort;
        settings.userName = vr.ftpUsername;
        settings.password = vr.ftpPassword;
        settings.remoteRoot = vr.ftpRemoteRoot;
    }
    if (fromScene)
        *fromScene = scene;
    return settings;
}

// Both settings pointers are dereferenced at once and must not be null. The client lives on this
// object's thread, so the slots run inside its signals: what `onCommandFinished` queues is counted
// before the client decides whether its queue is done.
LumVRFtpUploader::LumVRFtpUploader(const LumVRSettings* vrSettings, const LumVRFtpSettings* ftpSettings, bool testOnly,
                                   QObject* parent)
    : QObject(parent), ftp_(new LumFtpClient(this)), vrSettings_(*vrSettings), ftpSettings_(*ftpSettings),
      testOnly_(testOnly)
{
    connect(ftp_, &LumFtpClient::stateChanged, this, &LumVRFtpUploader::onStateChanged);
    connect(ftp_, &LumFtpClient::done, this, &LumVRFtpUploader::onDone);
    connect(ftp_, &LumFtpClient::listInfo, this, &LumVRFtpUploader::onListInfo);
    connect(ftp_, &LumFtpClient::commandFinished, this, &LumVRFtpUploader::onCommandFinished);
    connect(ftp_, &LumFtpClient::dataTransferProgress, this, &LumVRFtpUploader::onDataTransferProgress);
}

void LumVRFtpUploader::start()
{
    startTime_ = QDateTime::currentDateTime();
    for (const QString& text : {vrSettings_.name, ftpSettings_.remoteRoot, ftpSettings_.userName, ftpSettings_.host})
        if (breaksCommands(text))
            return fail(tr("The FTP settings hold a line break"));
    if (testOnly_) {
        ftp_->connectToHost(ftpSettings_.host, ftpSettings_.port);
        return;
    }

    // Tested before the name becomes part of the local path and of `remoteTarget_`. A name that
    // fails is reported like an absent folder.
    if (!LumVRSettings::isSafeName(vrSettings_.name))
        return emit statusUpdate(VRFtpNoDataDirectory);
    localFolder_ = QDir(vrSettings_.folder + "/" + vrSettings_.name);
    if (!localFolder_.exists())
        return emit statusUpdate(VRFtpNoDataDirectory);
    qDebug() << "local root:" << localFolder_.absolutePath();
    emit statusUpdate(VRFtpLocalIndexed);

    bytesToTransfer = filesToTransfer = 0;
    indexLocalFolder(localFolder_);
    // Makes the target absolute with one closing slash: root "www" and name "tour" give
    // "/www/tour/", an empty root gives "/tour/".
    QString root = ftpSettings_.remoteRoot;
    if (!root.startsWith('/'))
        root.prepend('/');
    remoteTarget_ = withSlash(withSlash(root) + vrSettings_.name);
    ftp_->connectToHost(ftpSettings_.host, ftpSettings_.port);
}

// Adds to the totals and does not reset them, because it calls itself for subfolders; `start` sets
// them to zero first.
void LumVRFtpUploader::indexLocalFolder(const QDir& folder)
{
    for (const QFileInfo& entry : folder.entryInfoList(entries)) {
        if (entry.isDir()) {
            indexLocalFolder(QDir(entry.filePath()));
        } else {
            bytesToTransfer += entry.size();
            ++filesToTransfer;
        }
    }
}

void LumVRFtpUploader::onStateChanged(int state)
{
    switch (state) {
    case LumFtpClient::Unconnected:
        qDebug() << "FTP - Connection closed:" << ftp_->errorString() << ", Command:" << ftp_->currentCommand();
        // Uploads are registered from `beginTransfer` on, so a connection that closes while some
        // remain has broken off the transfer.
        if (!uploads_.empty())
            fail(QString("%1,%2").arg(ftp_->errorString()).arg(ftp_->currentCommand()));
        break;
    case LumFtpClient::HostLookup:
        qDebug() << "FTP - Looking up host";
        break;
    case LumFtpClient::Connecting:
        qDebug() << "FTP - Connecting to host";
        emit statusUpdate(VRFtpConnecting);
        break;
    case LumFtpClient::Connected:
        qDebug() << "FTP - Connected!";
        emit statusUpdate(VRFtpConnected);
        emit statusUpdate(VRFtpAuthenticating);
        // This event comes before the end of the connect command, so the login is already pending
        // then and the client does not report its queue as done.
        ftp_->login(ftpSettings_.userName, ftpSettings_.password);
        break;
    case LumFtpClient::LoggedIn:
        qDebug() << "FTP - Logged in!";
        if (testOnly_) {
            emit statusUpdate(VRFtpSettingsValid);
        } else {
            emit statusUpdate(VRFtpAuthenticated);
            beginIndexing();
        }
        break;
    case LumFtpClient::Closing:
        qDebug() << "FTP - Closing the FTP connection";
        break;
    default:
        qDebug() << "FTP - Unhandled state:" << state;
    }
}

// Starts at the top folder and goes down one component per listing; for "/www/tour/" the
// components are www and tour.
void LumVRFtpUploader::beginIndexing()
{
    emit statusUpdate(VRFtpIndexing);
    listings_.clear();
    walkComponents_ = componentsOf(remoteTarget_);
    walkPath_ = "/";
    listingCommands_.clear();
    phase_ = Walking;
    recordListing("/", nullptr);
    queueListing("/");
}

// Remembers which folder each list command is for, since the entries arrive without one.
void LumVRFtpUploader::queueListing(const QString& folder)
{
    lastListingId_ = ftp_->list();
    listingCommands_[lastListingId_] = folder;
}

// A null entry records just that the folder exists, which matters for an empty or newly created
// one. Names already known are not added twice.
void LumVRFtpUploader::recordListing(QString folder, const LumFtpClient::Entry* entry)
{
    folder = withSlash(folder);
    QList<LumFtpClient::Entry>& list = listings_[folder];
    if (entry && std::ranges::none_of(list, [&](const auto& known) { return known.name == entry->name; }))
        list.append(*entry);
}

void LumVRFtpUploader::onListInfo(const LumFtpClient::Entry& entry)
{
    if (phase_ != Walking && phase_ != Listing)
        return;
    // The client sets its current command before the entries of that command arrive, so the
    // identifier leads to the folder they belong to.
    const auto folder = listingCommands_.find(ftp_->currentCommand());
    if (folder == listingCommands_.end())
        return;
    recordListing(folder->second, &entry);
    if (phase_ == Listing && entry.isDir)
        listRemoteDir(withSlash(folder->second) + entry.name);
}

void LumVRFtpUploader::listRemoteDir(const QString& path)
{
    // Recorded first, because `changeToPath` ignores a folder that is not known.
    recordListing(path, nullptr);
    changeToPath(path);
    ++outstandingListings_;
    queueListing(withSlash(path));
}

void LumVRFtpUploader::onCommandFinished(int id, bool error)
{
    if (error)
        qDebug() << "Command Finished Error:" << ftp_->errorString();

    // The test on the identifier skips the ends of the folder changes queued in between; only a
    // complete listing can tell whether the next component exists.
    if (phase_ == Walking && id == lastListingId_ && !error) {
        if (!walkComponents_.isEmpty()) {
            const QString next = walkComponents_.takeFirst();
            walkPath_ += next + "/";
            // The parent's listing has just arrived. For "/www/tour/", if "/" holds www, the walk
            // enters and lists it; if tour is then absent, nothing below it can exist, so it is
            // created and the transfer begins without further listings.
            if (remoteDirExists(walkPath_)) {
                changeDir(next);
                recordListing(walkPath_, nullptr);
                queueListing(walkPath_);
            } else {
                makeRemotePath(remoteTarget_);
                beginTransfer();
            }
            return;
        }
        emit statusUpdate(VRFtpPostIndexing);
        phase_ = Listing;
        listingCommands_.clear();
        outstandingListings_ = 0;
        // Loops over a copy, as `listRemoteDir` writes to `listings_` meanwhile.
        for (const LumFtpClient::Entry& entry : QList(listings_[remoteTarget_]))
            if (entry.isDir)
                listRemoteDir(remoteTarget_ + entry.name);
        // Without subfolders no further listing will end and start the transfer, so it starts
        // here.
        if (outstandingListings_ == 0)
            beginTransfer();
        return;
    }
    if (phase_ == Listing && listingCommands_.contains(id)) {
        // A subfolder is counted when its entry arrives, before the listing that contains it ends,
        // so zero means that the whole tree is known. With b inside a the count goes 1, 2 when b
        // is found, 1 when a ends, 0 when b ends.
        if (--outstandingListings_ == 0 && !error)
            beginTransfer();
        return;
    }
    if (phase_ == Transferring && uploads_.contains(id)) {
        qDebug() << "FTP - Transfer completed" << id << (error ? "true" : "false");
        uploads_.erase(id);
        // Only a file that arrived counts, and only a run without a failure is complete.
        if (!error)
            ++filesTransferred;
        reportProgress();
        // `sendDir` registers the uploads in one go, before any of their ends can be delivered, so
        // an empty map means that the last one is over. The two durations run from the first
        // upload and from `start`.
        if (uploads_.empty() && !failed_) {
            endTime_ = QDateTime::currentDateTime();
            emit onTransferComplete(durationText(transferStart_.msecsTo(endTime_)),
                                    durationText(startTime_.msecsTo(endTime_)));
        } else if (!uploads_.empty()) {
            qDebug() << "FTP - Files remaining:" << uploads_.size();
        }
    }
}

// A folder exists if it was recorded itself or if its parent's listing holds it as a folder; a
// file of that name does not count. A path without a leading slash is taken from `currentFolder_`:
// "tour" in "/www/" is looked for as "/www/tour/" and then among the entries of "/www/".
bool LumVRFtpUploader::remoteDirExists(const QString& path) const
{
    if (path.isEmpty())
        return false;
    const auto known = [this](const QString& folder) { return listings_.contains(withSlash(folder)); };
    if (known(path) || (!path.startsWith('/') && known(currentFolder_ + path)))
        return true;

    const QStringList components = componentsOf(path);
    if (components.isEmpty())
        return false;
    QString parent = path.startsWith('/') ? QStringLiteral("/") : currentFolder_;
    for (qsizetype i = 0; i + 1 < components.size(); ++i)
        parent += components[i] + "/";
    const auto listing = listings_.find(parent);
    return listing != listings_.end() && std::ranges::any_of(listing->second, [&](const auto& entry) {
               return entry.isDir && entry.name == components.last();
           });
}

// Updates the local picture at once and queues the same step for the server, which keeps both in
// line. An unknown folder changes nothing and returns false. From "/www/", "tour" leads to
// "/www/tour/", and ".." back to "/www/".
bool LumVRFtpUploader::changeDir(const QString& name)
{
    if (name != u".." && !remoteDirExists(name))
        return false;
    if (currentFolder_.endsWith('/'))
        currentFolder_.chop(1);
    if (name == u"..") {
        --depth_;
        if (const qsizetype last = currentFolder_.lastIndexOf('/'); last >= 0)
            currentFolder_.truncate(last);
    } else {
        ++depth_;
        currentFolder_ += "/" + name;
    }
    currentFolder_ = withSlash(currentFolder_);
    ftp_->cd(name);
    return true;
}

void LumVRFtpUploader::cdUpTo(int depth)
{
    while (depth_ > depth)
        changeDir("..");
}

// An absolute path is reached by climbing to the top and going down again, so the result does not
// depend on where the queue stands. An unknown path leaves the folder as it is.
void LumVRFtpUploader::changeToPath(const QString& path)
{
    if (!remoteDirExists(path))
        return;
    if (path.startsWith('/'))
        cdUpTo(0);
    for (const QString& component : componentsOf(path))
        changeDir(component);
}

void LumVRFtpUploader::makeRemotePath(const QString& path)
{
    if (path.isEmpty() || remoteDirExists(path))
        return;
    if (path.startsWith('/'))
        cdUpTo(0);
    // Taken after the climb, so an absolute path ends at the top folder, while a relative one
    // returns to where it began.
    const int formerDepth = depth_;
    QString level = currentFolder_;
    for (const QString& component : componentsOf(path)) {
        level += component + "/";
        if (!remoteDirExists(level)) {
            // Recorded before the server has created it: `changeDir` would otherwise refuse to
            // enter, and a later call would create it again. If the creation fails, the client
            // drops the commands queued behind it.
            recordListing(level, nullptr);
            qDebug() << "FTP - mkdir :" << component;
            ftp_->mkdir(component);
        }
        changeDir(component);
    }
    cdUpTo(formerDepth);
}

void LumVRFtpUploader::beginTransfer()
{
    transferStart_ = QDateTime::currentDateTime();
    emit statusUpdate(VRFtpTransferring);
    cdUpTo(0);
    qDebug() << "FTP - Beginning transfer..";
    phase_ = Transferring;
    uploads_.clear();
    filesTransferred = bytesTransferred = 0;
    previousAmount_ = 0;
    lastProgressReport_ = 0;
    qDebug() << "FTP - Current dir:" << currentFolder_;
    savedFolder_ = currentFolder_;
    sendDir(localFolder_, remoteTarget_);
    changeToPath(savedFolder_);
    qDebug() << "FTP - LAST PWD" << currentFolder_;
}

// Leaves the queue in the parent of `remote`. `sendFile` names no folder and relies on this: after
// the subfolder "/tour/a" the closing ".." leads back to "/tour/", where the next file belongs.
void LumVRFtpUploader::sendDir(const QDir& local, const QString& remote)
{
    qDebug() << "FTP - Send dir:" << local.absolutePath() << ",remote dir:" << remote;
    makeRemotePath(remote);
    changeToPath(remote);
    for (const QFileInfo& entry : local.entryInfoList(entries)) {
        if (entry.isDir())
            sendDir(QDir(entry.filePath()), withSlash(remote) + entry.fileName());
        else
            sendFile(entry.absoluteFilePath());
    }
    changeDir("..");
}

/// The file is opened when its turn comes; one that cannot be read then ends the upload with an error.
void LumVRFtpUploader::sendFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    if (breaksCommands(name)) {
        qDebug() << "Could not read from file:" << path;
        return fail(tr("The file name %1 holds a line break").arg(name));
    }
    const int id = ftp_->put(path, name);
    uploads_[id] = path;
    qDebug() << "FTP - Send ID:" << id << ", file:" << path << currentFolder_;
}

void LumVRFtpUploader::onDataTransferProgress(qint64 done, qint64)
{
    const int command = ftp_->currentCommand();
    // `done` counts from the start of one file, while the total needs the increase: reports of 100
    // and 250 add 100 and 150. A new command, or a count that falls back, starts again from zero.
    if (command != previousAmountCommand_ || done < previousAmount_) {
        previousAmountCommand_ = command;
        previousAmount_ = 0;
    }
    bytesTransferred += done - previousAmount_;
    previousAmount_ = done;
    reportProgress();
}

void LumVRFtpUploader::reportProgress()
{
    const qint64 elapsed = elapsedMs();
    if (elapsed - lastProgressReport_ < progressIntervalMs)
        return;
    lastProgressReport_ = elapsed;
    // With nothing but empty files the total is 0, and the answer is 100 instead of a division by
    // zero.
    emit onProgress(bytesToTransfer > 0 ? double(bytesTransferred) / double(bytesToTransfer) * 100 : 100);
}

void LumVRFtpUploader::onDone(bool error)
{
    if (!error) {
        qDebug() << "FTP - Upload done";
        return;
    }
    qDebug() << "FTP - Error (" << ftp_->errorString() << "):";
    fail(ftp_->errorString());
}

void LumVRFtpUploader::fail(const QString& text)
{
    // One broken connection can arrive both as a state change and through `onDone`; the first
    // report wins and the others are dropped. The flag also keeps `onTransferComplete` from being
    // emitted.
    if (std::exchange(failed_, true))
        return;
    emit uploadError(text);
}
