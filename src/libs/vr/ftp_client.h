#pragma once

#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

/// A queue of FTP commands over one connection, run one after another on a thread of the client's own. Each command
/// gets an identifier when it is queued, and the signals report on the owner's thread what became of it. When a
/// command fails, those queued after it are dropped and `done` reports the error.
///
/// Folders are named relative to the one that the server puts the user in after the login, which is "/" here. The
/// client follows the current folder itself, so that each command can name its folder in full.
class LumFtpClient final : public QObject {
    Q_OBJECT

public:
    enum State { Unconnected, HostLookup, Connecting, Connected, LoggedIn, Closing };

    struct Entry {
        QString name;
        bool isDir = false;
        qint64 size = 0;
    };

    explicit LumFtpClient(QObject* parent = nullptr);
    ~LumFtpClient() override;

    int connectToHost(const QString& host, quint16 port);
    int login(const QString& user, const QString& password);

    /// The entries of the current folder, one `listInfo` each; "." and ".." are left out.
    int list();
    int cd(const QString& name);
    int mkdir(const QString& name);

    /// Uploads a local file under `name` into the current folder. The file is opened when its turn comes, so that a
    /// long queue keeps no more than one open.
    int put(const QString& localPath, const QString& name);
    int close();

    State state() const { return state_; }
    int currentCommand() const { return current_; }
    QString errorString() const { return error_; }

signals:
    void stateChanged(int state);
    void commandStarted(int id);
    void commandFinished(int id, bool error);
    void done(bool error);
    void listInfo(const LumFtpClient::Entry& entry);
    void dataTransferProgress(qint64 done, qint64 total);

private:
    class Session;

    /// Runs on the client's thread; its result is the error text, empty on success.
    using Work = std::function<QString(Session&)>;

    int queue(Work work);
    void run();

    // The owner's thread
    void setState(State state);
    void finished(int id, const QString& error, int dropped);

    std::unique_ptr<Session> session_;
    State state_ = Unconnected;
    int current_ = 0;
    int pending_ = 0; ///< queued or running
    QString error_;

    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::pair<int, Work>> commands_;
    int lastId_ = 0;
    bool ending_ = false;
    std::thread thread_;
};

Q_DECLARE_METATYPE(LumFtpClient::Entry)
