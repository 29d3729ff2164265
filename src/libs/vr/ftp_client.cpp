/*
 * Queues FTP commands from the owner's thread and runs them one at a time on a worker thread that
 * drives a curl handle. A public call wraps its arguments in a closure and hands it to `queue`;
 * `run` takes it out and executes it against the `Session`, where `perform` does the blocking
 * transfer. Results travel back as queued events in the order they were posted, so `state_`,
 * `current_`, `error_` and `pending_` are touched on the owner's thread alone and need no lock.
 * `lock_` guards the command deque, the identifier counter and the ending flag, which both threads
 * use.
 */
#include "libs/vr/ftp_client.h"

#include "core/scene/platform/socket.h"

#include <QFile>
#include <QLibrary>
#include <QStringList>
#include <QUrl>

#include <curl/curl.h>

#include <atomic>
#include <type_traits>

namespace {

// Used in two units: `connectTo` passes it to the probe as 20 * 1000 = 20000 milliseconds, while
// curl takes it as seconds.
constexpr long connectTimeoutSeconds = 20;

/// A transfer that moves less than a byte a second for this long has failed.
constexpr long stalledSeconds = 60;

/// The reply of a server that does not know a command.
constexpr long notUnderstood = 500;

/// One line of a machine-readable listing: "type=dir;size=0;modify=20240101000000; name".
std::optional<LumFtpClient::Entry> machineEntry(const QString& line)
{
    // The first "; " ends the facts, so a name with blanks or semicolons of its own stays whole. A
    // line without it, such as the empty piece after the last line break, gives no entry.
    const qsizetype gap = line.indexOf("; ");
    if (gap < 0)
        return std::nullopt;
    LumFtpClient::Entry entry{line.mid(gap + 2)};
    for (const QString& fact : line.left(gap).split(';', Qt::SkipEmptyParts)) {
        // Fact names may come in any case, so "Type=dir" has to match as well. The value is all
        // that follows the first '='.
        const QString key = fact.section('=', 0, 0).toLower(), value = fact.section('=', 1);
        if (key == u"type") {
            entry.isDir = value.toLower() == u"dir";
            // These two types mark the listed folder itself and its parent. They may carry a real
            // name instead of "." or "..", which the test in `list` would let through.
            if (value == u"cdir" || value == u"pdir")
                return std::nullopt;
        } else if (key == u"size") {
            entry.size = value.toLongLong();
        }
    }
    return entry;
}

/// One line of a listing in the form of "ls -l": "drwxr-xr-x 2 owner group 4096 Jan 01 12:00 name".
std::optional<LumFtpClient::Entry> unixEntry(const QString& line)
{
    // Collapsing the blanks makes the columns countable, but would also alter a name holding two
    // blanks in a row, so the name is cut from the untouched line below. Nine fields are eight
    // columns and at least one word of name.
    const QStringList fields = line.simplified().split(' ');
    if (fields.size() < 9 || line.startsWith("total"))
        return std::nullopt;
    // The name is what follows the eighth field, and may hold blanks of its own.
    qsizetype at = 0;
    // Each search starts where the previous field ended, so a value that occurs twice is not found
    // too early. For "drwxr-xr-x 2 owner group 4096 Jan 01 12:00 my  docs" the loop stops at "my
    // docs", with both blanks kept.
    for (int field = 0; field < 8; ++field) {
        at = line.indexOf(fields[field], at) + fields[field].size();
        while (at < line.size() && line[at] == u' ')
            ++at;
    }
    // Whatever does not begin with 'd', a link included, counts as a file. A size that is no
    // number becomes 0.
    return LumFtpClient::Entry{line.mid(at), line.startsWith('d'), fields[4].toLongLong()};
}

/// The transfer library's functions. The library is loaded when the first client is made, not with the program: it
/// brings a score of libraries of its own, whose loading every start of the program would otherwise wait for.
struct Curl {
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_reset) easy_reset = nullptr;
    // Variadic, so the compiler converts nothing to the type that curl reads: numeric options need
    // a long, hence 1L and the casts in `perform`, and the upload size needs a curl_off_t.
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;

    /// Why the library cannot be used; empty when it can.
    QString problem;
};

/// Loads the library once, on the thread of the first client, before any transfer runs.
const Curl& curl()
{
    static const Curl loaded = [] {
        constexpr int interfaceVersion = 4;
        Curl functions;
        // Destroying a QLibrary does not unload the library, so the resolved pointers outlive this
        // local object.
        QLibrary library("curl", interfaceVersion);
        decltype(&curl_global_init) globalInit = nullptr;
        const auto find = [&library](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            return function != nullptr;
        };
        // The chain stops at the first function that is absent, so the error string taken next
        // describes that one. By the time `globalInit` runs, `easy_strerror` has been resolved and
        // can explain its failure.
        if (!library.load() || !find(globalInit, "curl_global_init") || !find(functions.easy_init, "curl_easy_init") ||
            !find(functions.easy_cleanup, "curl_easy_cleanup") || !find(functions.easy_reset, "curl_easy_reset") ||
            !find(functions.easy_setopt, "curl_easy_setopt") || !find(functions.easy_getinfo, "curl_easy_getinfo") ||
            !find(functions.easy_perform, "curl_easy_perform") ||
            !find(functions.easy_strerror, "curl_easy_strerror")) {
            functions.problem = library.errorString();
        } else if (const CURLcode result = globalInit(CURL_GLOBAL_DEFAULT); result != CURLE_OK) {
            functions.problem = QString::fromUtf8(functions.easy_strerror(result));
        }
        // A null `easy_init` is the mark of an unusable library: `newHandle` then gives null, and
        // `perform` answers with `problem` instead of calling through a null pointer.
        if (!functions.problem.isEmpty())
            functions.easy_init = nullptr;
        return functions;
    }();
    return loaded;
}

CURL* newHandle()
{
    return curl().easy_init ? curl().easy_init() : nullptr;
}

// Curl's write callback. Returning less than was offered would make curl abort the transfer, so
// the full count is returned.
size_t collect(char* data, size_t size, size_t count, void* bytes)
{
    static_cast<QByteArray*>(bytes)->append(data, qsizetype(size * count));
    return size * count;
}

// Curl's read callback. Zero tells curl that the file is at its end, so a read error must become
// an abort; otherwise a file cut short would pass as a complete upload.
size_t readFrom(char* data, size_t size, size_t count, void* file)
{
    const qint64 read = static_cast<QFile*>(file)->read(data, qint64(size * count));
    return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

} // namespace

/// The connection and where it stands, on the client's thread.
class LumFtpClient::Session {
public:
    // Runs on the thread that creates the client, before the worker starts. From then on the
    // handle belongs to the worker, until the destructor runs after the join.
    explicit Session(LumFtpClient& client) : client_(client), curl_(newHandle()) {}
    ~Session() { release(); }

    // Leaves the curl handle alone: the probe is a local socket that is gone on return, and curl
    // opens its own connection when `login` performs the first request.
    QString connectTo(const QString& host, quint16 port)
    {
        host_ = host;
        port_ = port;
        folders_.clear();
        post([this] { client_.setState(HostLookup); });
        post([this] { client_.setState(Connecting); });
        zevSocket probe;
        if (!probe.bind_to(host.toUtf8().constData(), port, true, int(connectTimeoutSeconds * 1000)))
            return unreachable(QObject::tr("Connection refused to host %1").arg(host));
        post([this] { client_.setState(Connected); });
        return {};
    }

    // Keeps the name and password because `perform` sets them again for each request. Asking for
    // the start folder without any data makes curl connect and log in, so wrong credentials show
    // up here.
    QString login(const QString& user, const QString& password)
    {
        user_ = user;
        password_ = password;
        if (QString error = perform(folderUrl(folders_), Request::Nothing); !error.isEmpty())
            return unreachable(error);
        post([this] { client_.setState(LoggedIn); });
        return {};
    }

    QString list()
    {
        QByteArray listing;
        QString error = perform(folderUrl(folders_), Request::MachineListing, &listing);
        const bool machineReadable = error.isEmpty();
        // Only the reply "command unknown" leads to the older listing; another failure is returned
        // as it is. `machineReadable` stays false, which picks the matching parser below.
        if (!machineReadable && response() == notUnderstood) {
            listing.clear();
            error = perform(folderUrl(folders_), Request::Listing, &listing);
        }
        if (!error.isEmpty())
            return error;
        for (const QByteArray& line : listing.split('\n')) {
            const QString text = QString::fromUtf8(line).remove('\r');
            auto entry = machineReadable ? machineEntry(text) : unixEntry(text);
            if (!entry || entry->name.isEmpty() || entry->name == u"." || entry->name == u"..")
                continue;
            // Posted before `run` posts the end of this command, so the owner receives each entry
            // before `commandFinished`.
            post([this, found = *entry] { emit client_.listInfo(found); });
        }
        return {};
    }

    // The new folder is adopted once the server has let curl enter it; after a failure `folders_`
    // is unchanged. From a, "b/c" leads to a/b/c and ".." from there to a/b. At the top ".." stays
    // where it is.
    QString cd(const QString& name)
    {
        QStringList target = folders_;
        if (name == u"..") {
            if (!target.isEmpty())
                target.removeLast();
        } else {
            target += name.split('/', Qt::SkipEmptyParts);
        }
        if (QString error = perform(folderUrl(target), Request::Nothing); !error.isEmpty())
            return error;
        folders_ = target;
        return {};
    }

    // Curl creates the folder when it cannot enter it, so a folder that exists already is a
    // success too. The current folder does not change; that takes a `cd`.
    QString mkdir(const QString& name)
    {
        return perform(folderUrl(folders_ + QStringList(name)), Request::CreateFolder);
    }

    // Runs on the worker. `perform` blocks until the transfer ends, so the local `file` outlives
    // the reads of `readFrom`.
    QString put(const QString& localPath, const QString& name)
    {
        QFile file(localPath);
        if (!file.open(QIODevice::ReadOnly))
            return QObject::tr("Cannot read %1: %2").arg(localPath, file.errorString());
        return perform(folderUrl(folders_) + QUrl::toPercentEncoding(name), Request::Upload, nullptr, &file);
    }

    // Cleaning up the handle ends its connection. A fresh handle takes its place, so that the same
    // client can connect again.
    void close()
    {
        post([this] { client_.setState(Closing); });
        release();
        curl_ = newHandle();
        folders_.clear();
        post([this] { client_.setState(Unconnected); });
    }

    // Set by the destructor on the owner's thread while `progress` reads it on the worker, hence
    // atomic.
    std::atomic<bool> stopping = false;

private:
    enum class Request { Nothing, MachineListing, Listing, CreateFolder, Upload };

    void release()
    {
        if (curl_)
            curl().easy_cleanup(curl_);
        curl_ = nullptr;
    }

    // Delivers the event on the thread of the client. Events still waiting are discarded along
    // with the client, so a closure may hold `this` of the session that the client owns.
    template <class Event>
    void post(Event event)
    {
        QMetaObject::invokeMethod(&client_, std::move(event), Qt::QueuedConnection);
    }

    // Hands the error back so that a caller can report and return in one statement. Used for a
    // failed connection or login; a later command that fails leaves the state as it was.
    QString unreachable(const QString& error)
    {
        post([this] { client_.setState(Unconnected); });
        return error;
    }

    QByteArray folderUrl(const QStringList& folders) const
    {
        QByteArray url = "ftp://" + QUrl::toAce(host_) + ":" + QByteArray::number(port_) + "/";
        // Encoding keeps characters such as '#' and '?' in a folder name from being read as URL
        // syntax: the folders "a b" and "c" give the path /a%20b/c/. The closing slash tells curl
        // that the last part is a folder, not a file.
        for (const QString& folder : folders)
            url += QUrl::toPercentEncoding(folder) + "/";
        return url;
    }

    long response() const
    {
        long code = 0;
        if (curl_)
            curl().easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &code);
        return code;
    }

    // Blocks until the request is over and returns the error text, empty on success. A listing
    // needs `received`, and an upload needs `upload` open for reading.
    QString perform(const QByteArray& url, Request request, QByteArray* received = nullptr, QFile* upload = nullptr)
    {
        if (!curl_)
            return QObject::tr("Cannot load the file transfer library: %1").arg(curl().problem);
        const Curl& library = curl();
        // A reset keeps the connection, which the next command uses again.
        library.easy_reset(curl_);
        char details[CURL_ERROR_SIZE] = "";
        const QByteArray user = user_.toUtf8(), password = password_.toUtf8();
        library.easy_setopt(curl_, CURLOPT_URL, url.constData());
        library.easy_setopt(curl_, CURLOPT_USERNAME, user.constData());
        library.easy_setopt(curl_, CURLOPT_PASSWORD, password.constData());
        library.easy_setopt(curl_, CURLOPT_ERRORBUFFER, details);
        // Keeps curl from using signals for its timeouts, which does not suit a thread that is not
        // the main one.
        library.easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
        library.easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
        library.easy_setopt(curl_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        library.easy_setopt(curl_, CURLOPT_LOW_SPEED_TIME, stalledSeconds);
        library.easy_setopt(curl_, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_MULTICWD));
        // Curl leaves its progress callback off by default. Without this line there would be no
        // upload progress, and the destructor could not interrupt a transfer.
        library.easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
        library.easy_setopt(curl_, CURLOPT_XFERINFODATA, this);
        library.easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, &Session::progress);

        switch (request) {
        case Request::Nothing:
            // Moves no data: curl just enters the folders of the URL, so success means that the
            // folder can be reached.
            library.easy_setopt(curl_, CURLOPT_NOBODY, 1L);
            break;
        case Request::CreateFolder:
            library.easy_setopt(curl_, CURLOPT_NOBODY, 1L);
            library.easy_setopt(curl_, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR));
            break;
        case Request::MachineListing:
        case Request::Listing:
            library.easy_setopt(curl_, CURLOPT_CUSTOMREQUEST, request == Request::MachineListing ? "MLSD" : "LIST");
            library.easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &collect);
            library.easy_setopt(curl_, CURLOPT_WRITEDATA, received);
            break;
        case Request::Upload:
            library.easy_setopt(curl_, CURLOPT_UPLOAD, 1L);
            library.easy_setopt(curl_, CURLOPT_READFUNCTION, &readFrom);
            library.easy_setopt(curl_, CURLOPT_READDATA, upload);
            library.easy_setopt(curl_, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload->size()));
            // Curl reports progress for listings as well; this flag lets through the reports of
            // uploads alone. The worker sets and reads it, so it needs no lock.
            uploading_ = true;
            break;
        }
        const CURLcode result = library.easy_perform(curl_);
        uploading_ = false;
        if (result == CURLE_OK)
            return {};
        const QString reason = QString::fromUtf8(library.easy_strerror(result));
        return details[0] ? reason + ": " + QString::fromUtf8(details).trimmed() : reason;
    }

    // Called by curl during a transfer. A result other than zero makes `easy_perform` return with
    // an error, which is how `stopping` ends a long upload.
    static int progress(void* self, curl_off_t, curl_off_t, curl_off_t total, curl_off_t sent)
    {
        auto& session = *static_cast<Session*>(self);
        if (session.uploading_)
            session.post([&client = session.client_, sent, total] { emit client.dataTransferProgress(sent, total); });
        return session.stopping ? 1 : 0;
    }

    LumFtpClient& client_;
    CURL* curl_;
    QString host_, user_, password_;
    quint16 port_ = 21;
    QStringList folders_; ///< the current folder, below the one that the login gives
    bool uploading_ = false;
};

// The thread starts last, when the session and all other members that `run` uses are in place.
LumFtpClient::LumFtpClient(QObject* parent) : QObject(parent), session_(std::make_unique<Session>(*this))
{
    qRegisterMetaType<LumFtpClient::Entry>();
    thread_ = std::thread(&LumFtpClient::run, this);
}

// Both flags are needed: `ending_` wakes and ends an idle worker, `stopping` interrupts a running
// transfer. `ending_` changes under the lock so that the worker cannot miss it between its test
// and its wait. The join comes before the members are destroyed, as the worker uses them to the
// end.
LumFtpClient::~LumFtpClient()
{
    {
        const std::scoped_lock guard(lock_);
        ending_ = true;
        commands_.clear();
    }
    session_->stopping = true;
    wake_.notify_all();
    thread_.join();
}

// Copies the arguments into the closure, as do the commands below, because it runs after this call
// has returned.
int LumFtpClient::connectToHost(const QString& host, quint16 port)
{
    return queue([host, port](Session& session) { return session.connectTo(host, port); });
}

int LumFtpClient::login(const QString& user, const QString& password)
{
    return queue([user, password](Session& session) { return session.login(user, password); });
}

int LumFtpClient::list()
{
    return queue([](Session& session) { return session.list(); });
}

int LumFtpClient::cd(const QString& name)
{
    return queue([name](Session& session) { return session.cd(name); });
}

int LumFtpClient::mkdir(const QString& name)
{
    return queue([name](Session& session) { return session.mkdir(name); });
}

int LumFtpClient::put(const QString& localPath, const QString& name)
{
    return queue([localPath, name](Session& session) { return session.put(localPath, name); });
}

int LumFtpClient::close()
{
    return queue([](Session& session) {
        session.close();
        return QString();
    });
}

// Must be called on the owner's thread, since `pending_` has no lock. The command's signals arrive
// as queued events, so the caller can store the returned identifier before the first of them.
int LumFtpClient::queue(Work work)
{
    ++pending_;
    const std::scoped_lock guard(lock_);
    commands_.emplace_back(++lastId_, std::move(work));
    wake_.notify_all();
    return lastId_;
}

void LumFtpClient::run()
{
    while (true) {
        std::pair<int, Work> command;
        {
            std::unique_lock guard(lock_);
            wake_.wait(guard, [this] { return ending_ || !commands_.empty(); });
            if (ending_)
                return;
            command = std::move(commands_.front());
            commands_.pop_front();
        }
        const int id = command.first;
        // `current_` is set by an event rather than by the worker, so that it names the command
        // whose entries and progress are being delivered, even if the worker has moved on.
        QMetaObject::invokeMethod(
            this,
            [this, id] {
                current_ = id;
                emit commandStarted(id);
            },
            Qt::QueuedConnection);
        // Runs without the lock, so that the owner can go on queueing during a long transfer.
        const QString error = command.second(*session_);

        size_t dropped = 0;
        if (!error.isEmpty()) {
            // A failure drops what was queued behind it.
            const std::scoped_lock guard(lock_);
            dropped = commands_.size();
            commands_.clear();
        }
        QMetaObject::invokeMethod(
            this, [this, id, error, dropped] { finished(id, error, int(dropped)); }, Qt::QueuedConnection);
    }
}

// Repeated states are swallowed, so receivers hear of changes alone.
void LumFtpClient::setState(State state)
{
    if (state == state_)
        return;
    state_ = state;
    emit stateChanged(state);
}

/// The queue is done when nothing is left once the command's receivers have queued what follows from it.
void LumFtpClient::finished(int id, const QString& error, int dropped)
{
    // The dropped commands never report an end of their own, so they are counted off here: with
    // three pending and the first failing, 3 - (1 + 2) leaves 0.
    pending_ -= 1 + dropped;
    // Stored before the signals, whose receivers read `errorString`. A later success does not
    // clear it.
    if (!error.isEmpty())
        error_ = error;
    emit commandFinished(id, !error.isEmpty());
    if (!error.isEmpty())
        emit done(true);
    else if (pending_ == 0)
        emit done(false);
}
