#pragma once

#include <QAbstractSocket>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class LumContext;
class QTcpServer;
class QTcpSocket;
class QXmlStreamReader;

/// Lets other programs on the machine ask the running program about its scene: the camera, the object tree, a
/// material's parameters and a rendered preview of it. It listens on a port of the loopback address that the system
/// chooses, and announces itself and its ports to the instance daemon, which it starts when none runs.
///
/// Requests and answers are frames: a 32-bit little-endian byte count and that many bytes. Each start element of a
/// request's XML is one command with one answer frame. Made by the application context; GUI thread.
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

    /// A request is no longer than this, and a rendered preview no larger than this square.
    static constexpr quint32 longestRequest = 1 << 20;
    static constexpr quint32 largestPreview = 2048;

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
    /// Answers the whole requests that `client` has sent; later ones wait while the program is busy.
    void serve(QTcpSocket& client);
    /// Lets go of the connection to the daemon, whose handshake must then be made again.
    void dropDaemon();
    void answer(QTcpSocket& client, QByteArray request);
    QByteArray answerCommand(QXmlStreamReader& request);

    QByteArray activeCamera() const;
    QByteArray objectList() const;
    QByteArray materialInfo(qint64 id) const;
    QByteArray materialRendering(qint64 id, quint32 size) const;

    /// While a file is opened or imported, or a render runs, a request waits, as it could change the scene under it.
    bool isBusy() const;

    LumContext& context_;
    QTcpServer* server_ = nullptr;
    QTcpSocket* daemon_ = nullptr;
    bool acknowledged_ = false;
    int greetings_ = 0;
    QHash<QTcpSocket*, QByteArray> clients_; ///< what each client has sent and is not answered yet
    QString title_;
};
