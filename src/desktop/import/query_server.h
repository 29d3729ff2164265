#pragma once

#include <QAbstractSocket>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QXmlStreamAttributes>

#include <map>
#include <memory>
#include <optional>

class LumContext;
class QTcpServer;
class QThread;
class zevMaterial;
class zevRT_api;
class zevScene;
class QTcpSocket;

/// Lets other programs on the machine ask the running program about its scene: the camera, the object tree, a
/// material's parameters and a rendered preview of it. It listens on a port of the loopback address that the system
/// chooses, and announces itself and its ports to the instance daemon, which it starts when none runs.
///
/// Requests and answers are frames: a 32-bit little-endian byte count and that many bytes. Each start element of a
/// request's XML is one command with one answer frame. Commands are answered one at a time, each in an event-loop
/// turn of its own, and a preview renders on a thread of its own while nothing else is answered, so that the window
/// stays alive while a request is answered; a request asks for at most `mostCommands` answers and `previewPixels`
/// pixels of previews. A client is read one request at a time, and one that leaves its answers unread for
/// `unreadLimitMs` is dropped. Made by the application context; GUI thread, apart from the preview's own.
class LumQueryServer final : public QObject {
    Q_OBJECT

public:
    explicit LumQueryServer(LumContext* context);
    ~LumQueryServer() override;

    /// (Re)opens the server on a new port and registers with the daemon again. True when it listens.
    bool start();
    void stop();

    /// Sent to the daemon whenever it changes.
    void setTitle(const QString& text);

    quint16 port() const;

    /// A request is no longer than this, and a rendered preview no larger than this square. While a preview renders
    /// it holds the renderer and marks it busy, and the view draws its picture without what it would read there.
    static constexpr quint32 longestRequest = 1 << 20;
    static constexpr quint32 largestPreview = 512;

    /// What one request may ask for: commands beyond the first `mostCommands` are not answered, and previews
    /// beyond `previewPixels` pixels in all get an error. After a preview the next one waits as long as it took,
    /// so that previews hold the renderer half of the time at most.
    static constexpr int mostCommands = 64;
    static constexpr quint64 previewPixels = quint64(largestPreview) * largestPreview;

    /// A preview renders now.
    bool previewRendering() const { return preview_ != nullptr; }
    /// The clients connected now.
    int clientCount() const { return int(clients_.size()); }

    /// Answers that a client leaves unread beyond `unreadBytes` hold back its next ones; a client that reads none of
    /// them for `unreadLimitMs` is dropped.
    static constexpr qint64 unreadBytes = 1 << 20;
    static constexpr int unreadLimitMs = 5000;

    /// No more than this many clients at once: each may leave a request of up to `longestRequest` bytes waiting in
    /// its buffer. When they are all connected, a newcomer takes the place of the one that has waited longest without
    /// a whole request, so that clients that never finish theirs cannot keep the others out; it is turned away only
    /// while every one of them is being answered.
    static constexpr int mostClients = 64;

    /// A request of which nothing more comes for so long before it is whole has been cut short: the client is told
    /// so, and let go, as is one whose request is too long or not XML.
    static constexpr int idleRequestMs = 30000;
    void setIdleRequestTimeout(int ms) { idleRequestMs_ = ms; }

private slots:
    void sendInstanceInformation();
    void newConnection();
    void clientDisconnected();
    void clientReadyRead();
    void daemonDisconnected();
    void daemonReadyRead();
    void daemonSocketError(QAbstractSocket::SocketError error);
    void startDaemonConnection();

private:
    struct Command {
        QString name;
        QXmlStreamAttributes attributes;
    };
    struct Client;

    /// Has `serve` answer the next command of `client` in a later turn of the event loop, unless it is to already.
    void scheduleServe(QTcpSocket* client, int delayMs = 0);
    /// Answers one command of `client`, taking its next request when the last one is done.
    void serve(QTcpSocket* client);
    /// True when `client` has a request to answer; false when its next one has not arrived whole.
    bool takeRequest(QTcpSocket& socket, Client& client);
    void dropClient(QTcpSocket* client);
    /// Answers why a request cannot be read, and closes the connection, whose next request could not be found.
    void refuseRequest(QTcpSocket& socket, const QString& why);
    /// Waits for the rest of a request that is `whole` bytes long with its count, and refuses it once it stalls.
    void awaitRestOfRequest(QTcpSocket& socket, Client& client, qint64 whole);
    /// Lets go of the connection to the daemon, whose handshake must then be made again.
    void dropDaemon();
    /// Gives up the daemon until the next `start`: what its port file names is no daemon. Says `why` in the log.
    void leaveDaemon(int port, const QString& why);
    /// The next command of the client's request; none once the request is done.
    std::optional<Command> nextCommand(QTcpSocket& socket, Client& client);
    /// Whether the command reads the scene through the renderer, which a preview holds.
    static bool needsRenderer(const QString& command);
    /// The answer, or none when a preview has been started that answers later.
    std::optional<QByteArray> answerCommand(const Command& command, Client& client, QTcpSocket& socket);

    /// Renders the preview on a thread of its own, which answers `client` when it is done.
    void startPreview(QTcpSocket& client, zevMaterial* material, quint32 size);
    void previewFinished();
    /// Cuts a preview short and waits for it: the scene is about to be saved, replaced or shut down.
    void endPreview();

    QByteArray activeCamera() const;
    QByteArray objectList() const;
    QByteArray materialInfo(qint64 id) const;
    std::optional<QByteArray> materialRendering(qint64 id, quint32 size, QTcpSocket& client);

    /// While a file is opened or imported, or a render runs, a request waits, as it could change the scene under it.
    bool isBusy() const;

    LumContext& context_;
    QTcpServer* server_ = nullptr;
    QTcpSocket* daemon_ = nullptr;
    bool acknowledged_ = false;
    int greetings_ = 0;
    int daemonPort_ = 0; ///< of the last connection to the daemon
    int idleRequestMs_ = idleRequestMs;
    std::map<QTcpSocket*, std::unique_ptr<Client>> clients_;
    quint64 turns_ = 0;

    std::unique_ptr<QThread> preview_; ///< none while no preview renders
    QPointer<QTcpSocket> previewClient_;
    QByteArray previewPixels_; ///< written by the preview's thread until it has finished
    zevScene* previewScene_ = nullptr;
    zevRT_api* previewApi_ = nullptr;
    bool busyBeforePreview_ = false; ///< what the renderer's busy mark said before the preview set it
    bool previewCut_ = false;
    quint64 previews_ = 0; ///< previews started
    QElapsedTimer previewTime_;
    QDeadlineTimer nextPreview_; ///< no preview starts before
    bool previewEndsConnected_ = false;
    QString title_;
};
