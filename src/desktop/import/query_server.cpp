#include "desktop/import/query_server.h"

#include "core/scene/scene.h"
#include "core/scene/shading/material.h"
#include "desktop/app/camera/camera_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/node.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/import/import_manager.h"
#include "desktop/material_manager/material_manager.h"
#include "engine_api/api.h"
#include "libs/utility/instance_daemon.h"
#include "libs/utility/product.h"
#include "libs/utility/shell.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtEndian>

#include <algorithm>
#include <mutex>

namespace {

constexpr int reconnectDelayMs = 500;
constexpr int daemonStartDelayMs = 100;
constexpr int busyRetryMs = 250;

/// A daemon answers the greeting at once; what leaves it unanswered for so long is something else.
constexpr int daemonAnswerMs = 10000;

/// Without an acknowledgement this many times, the daemon is given up until the next `start`.
constexpr int mostGreetings = 10;

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

/// Answers are indented, one element a line, and carry no declaration.
class Answer {
public:
    Answer() : xml_(&bytes_) { xml_.setAutoFormatting(true); }
    QXmlStreamWriter& xml() { return xml_; }
    QByteArray bytes() { return bytes_; }

private:
    QByteArray bytes_;
    QXmlStreamWriter xml_;
};

void writeVector(QXmlStreamWriter& xml, const char* name, const zevVectorf& vector)
{
    xml.writeEmptyElement(name);
    xml.writeAttribute("x", number(vector.x));
    xml.writeAttribute("y", number(vector.y));
    xml.writeAttribute("z", number(vector.z));
}

bool isListed(const LumNode& node)
{
    return node.shown && !node.deleted;
}

/// The subtree from a stack of the walk's own, so that no depth of nesting exhausts the thread's.
void writeNode(QXmlStreamWriter& xml, const LumNode& top)
{
    // A node is met once on the way down and once, with the elements that it opened, on the way up.
    struct Step {
        const LumNode* node;
        int openElements = -1;
    };
    std::vector<Step> pending{{&top}};
    while (!pending.empty()) {
        const Step step = pending.back();
        pending.pop_back();
        if (step.openElements >= 0) {
            for (int i = 0; i < step.openElements; ++i)
                xml.writeEndElement();
            continue;
        }
        const LumNode& node = *step.node;
        const bool opensGroup = isListed(node) && node.kind == LumNode::Group;
        if (opensGroup) {
            xml.writeStartElement("group");
            xml.writeAttribute("name", node.name);
        } else if (isListed(node) && node.kind == LumNode::Object) {
            xml.writeEmptyElement("object");
            xml.writeAttribute("name", node.name);
            if (node.materialId != -1)
                xml.writeAttribute("material_id", QString::number(node.materialId));
        }

        const bool enclosed = node.children.size() >= 2 && isListed(*node.children.front());
        if (enclosed)
            xml.writeStartElement("group");
        pending.push_back({&node, int(enclosed) + int(opensGroup)});
        for (auto child = node.children.rbegin(); child != node.children.rend(); ++child)
            pending.push_back({child->get()});
    }
}

/// Replies go to the client program, not to the user, so they are never translated.
QByteArray text(const QString& words)
{
    return words.toUtf8();
}

QByteArray previewRefused(const QString& why)
{
    Answer answer;
    answer.xml().writeStartElement("image_data");
    answer.xml().writeTextElement("error", why);
    answer.xml().writeEndElement();
    return answer.bytes();
}

} // namespace

LumQueryServer::LumQueryServer(LumContext* context) : context_(*context) {}

LumQueryServer::~LumQueryServer()
{
    stop();
}

quint16 LumQueryServer::port() const
{
    return server_ ? server_->serverPort() : 0;
}

bool LumQueryServer::start()
{
    if (server_)
        server_->deleteLater();
    server_ = new QTcpServer(this);
    connect(server_, &QTcpServer::newConnection, this, &LumQueryServer::newConnection);
    // Only programs of this machine ask, and they must not be reached from elsewhere.
    if (!server_->listen(QHostAddress::LocalHost, 0)) {
        qWarning() << "Query server failed to listen on any port";
        return false;
    }
    qDebug() << "Query server is listening on port:" << server_->serverAddress().toString() << server_->serverPort();
    // A daemon given up before is looked for again: the ports that made its port file stale may have changed.
    greetings_ = 0;
    startDaemonConnection();
    return true;
}

void LumQueryServer::stop()
{
    endPreview();
    // Closed without the reconnection that a lost daemon brings.
    if (daemon_) {
        daemon_->disconnect(this);
        daemon_->close();
    }
    dropDaemon();
    if (server_) {
        server_->deleteLater();
        server_ = nullptr;
    }
    for (const auto& [client, state] : clients_) {
        client->disconnect(this);
        client->flush();
        client->close();
        client->deleteLater();
    }
    clients_.clear();
}

void LumQueryServer::setTitle(const QString& text)
{
    if (text == title_)
        return;
    title_ = text;
    sendInstanceInformation();
}

void LumQueryServer::dropDaemon()
{
    if (daemon_) {
        daemon_->disconnect(this);
        std::exchange(daemon_, nullptr)->deleteLater();
    }
    acknowledged_ = false;
}

void LumQueryServer::startDaemonConnection()
{
    if (greetings_ > mostGreetings)
        return;
    dropDaemon();

    const int port = LumDaemonProtocol::port();
    // A port that this instance holds itself cannot be a daemon's: the port file is stale.
    if (port == this->port() || port == context_.importManager->liveLinkPort())
        return leaveDaemon(port, QStringLiteral("which this instance holds itself"));
    daemonPort_ = port;
    qDebug() << "Trying to connect to daemon on port" << port;
    daemon_ = new QTcpSocket(this);
    connect(daemon_, &QTcpSocket::connected, this, &LumQueryServer::sendInstanceInformation);
    connect(daemon_, &QTcpSocket::disconnected, this, &LumQueryServer::daemonDisconnected);
    connect(daemon_, &QTcpSocket::readyRead, this, &LumQueryServer::daemonReadyRead);
    connect(daemon_, &QTcpSocket::errorOccurred, this, &LumQueryServer::daemonSocketError);
    daemon_->connectToHost(QHostAddress::LocalHost, quint16(port), QIODevice::ReadWrite);
}

void LumQueryServer::sendInstanceInformation()
{
    if (!daemon_ || daemon_->state() != QAbstractSocket::ConnectedState)
        return;
    if (!acknowledged_) {
        ++greetings_;
        daemon_->write(LumDaemonProtocol::greeting, sizeof LumDaemonProtocol::greeting - 1);
        daemon_->flush();
        // What does not answer the greeting in time is no daemon.
        QTimer::singleShot(daemonAnswerMs, daemon_, [this] {
            if (!acknowledged_)
                leaveDaemon(daemonPort_, QStringLiteral("where nothing answers as a daemon does"));
        });
        return;
    }

    greetings_ = 0;
    QByteArray description;
    QXmlStreamWriter xml(&description);
    xml.writeStartElement("lumetra_instance");
    xml.writeTextElement("title", title_);
    xml.writeTextElement("version_major", QString::number(LumProduct::majorVersion));
    xml.writeTextElement("version_minor", QString::number(LumProduct::minorVersion));
    xml.writeTextElement("version_build", QString::number(LumProduct::buildNumber));
    xml.writeTextElement("process_id", QString::number(QCoreApplication::applicationPid()));
    xml.writeTextElement("livelink_port", QString::number(context_.importManager->liveLinkPort()));
    xml.writeTextElement("query_port", QString::number(port()));
    xml.writeEndElement();
    daemon_->write(QByteArray(LumDaemonProtocol::instanceTag) + LumDaemonProtocol::frame(description));
    daemon_->flush();
}

/// The acknowledgement may arrive in pieces: it is judged once all of it is there.
void LumQueryServer::daemonReadyRead()
{
    constexpr qsizetype size = sizeof LumDaemonProtocol::acknowledgement - 1;
    if (acknowledged_ || daemon_->bytesAvailable() < size)
        return;
    if (daemon_->read(size) == LumDaemonProtocol::acknowledgement) {
        acknowledged_ = true;
        sendInstanceInformation();
        return;
    }
    // Another answer would come again on every try.
    qWarning() << "Handshake with Lumetra Daemon failed!";
    leaveDaemon(daemonPort_, {});
}

void LumQueryServer::daemonDisconnected()
{
    qDebug() << "Lost connection to daemon";
    // Only a daemon that has answered is looked for anew at once; what closes before it answers uses up the tries.
    if (acknowledged_)
        greetings_ = 0;
    dropDaemon();
    if (greetings_ > mostGreetings)
        return leaveDaemon(daemonPort_, QStringLiteral("where nothing answers as a daemon does"));
    qDebug() << "try reconnecting to daemon...";
    QTimer::singleShot(reconnectDelayMs, this, &LumQueryServer::startDaemonConnection);
}

void LumQueryServer::leaveDaemon(int port, const QString& why)
{
    if (daemon_) {
        daemon_->disconnect(this);
        daemon_->abort();
    }
    dropDaemon();
    greetings_ = mostGreetings + 1;
    if (!why.isEmpty())
        qWarning().noquote() << QStringLiteral("The instance daemon's port file names port %1, %2: this instance is "
                                               "not announced")
                                    .arg(port)
                                    .arg(why);
}

void LumQueryServer::daemonSocketError(QAbstractSocket::SocketError error)
{
    if (error != QAbstractSocket::ConnectionRefusedError)
        return;
    qDebug() << "Connection refused. Try to start Lumetra Daemon process.";
    const QString path = QCoreApplication::applicationDirPath() + "/lumetra_daemon";
    if (!QFileInfo::exists(path)) {
        qWarning() << "Could not find and start:" << path;
        return;
    }
    // Each refusal counts as a greeting, so that a daemon that never comes up is not started for ever.
    if (++greetings_ > mostGreetings)
        return leaveDaemon(daemonPort_, QStringLiteral("where no daemon can be started"));
    qDebug() << "Trying to start" << path;
    // The daemon waits for this instance only while it runs, however it ends before it has registered.
    LumShell::instance().startDetached(
        path, {LumDaemonProtocol::startedByInstance, QString::number(QCoreApplication::applicationPid())});
    qDebug() << "try reconnecting to daemon...";
    QTimer::singleShot(daemonStartDelayMs, this, &LumQueryServer::startDaemonConnection);
}

/// What the server knows of one client: the request that it is answering, read one command at a time.
struct LumQueryServer::Client {
    std::unique_ptr<QXmlStreamReader> request; ///< none between requests
    std::optional<Command> next;               ///< read and not yet answered
    int commands = 0;
    quint64 previewPixels = 0;
    bool scheduled = false;
    QElapsedTimer unread; ///< since the client last read, while too much waits to be read
    qint64 unreadBytes = 0;
    quint64 waitingSince = 0; ///< the turn at which it connected or had its last request answered
    QElapsedTimer partial;    ///< since the bytes of a request that is not whole last grew
    qint64 partialBytes = 0;
    QTimer restTimer; ///< looks again when the rest of a request is due

    /// Whether it only holds what it has sent of a request so far, or nothing.
    bool waitsForRequest() const { return !request && !next; }
};

void LumQueryServer::newConnection()
{
    QTcpSocket* client = server_ ? server_->nextPendingConnection() : nullptr;
    if (!client)
        return;
    if (clients_.size() >= size_t(mostClients)) {
        const auto longest = std::ranges::min_element(clients_, [](const auto& a, const auto& b) {
            if (a.second->waitsForRequest() != b.second->waitsForRequest())
                return a.second->waitsForRequest();
            return a.second->waitingSince < b.second->waitingSince;
        });
        if (!longest->second->waitsForRequest()) {
            qWarning() << "Turned away a query client:" << mostClients << "are being answered";
            client->abort();
            client->deleteLater();
            return;
        }
        qWarning() << "Let go of a query client that sent no whole request:" << mostClients << "are connected";
        dropClient(longest->first);
    }
    qDebug() << "New client connected";
    // The server's own, it would go with the server when that starts again on a new port, as switching the live link
    // does, and leave its place in the list behind; the client stays until it leaves or the server stops.
    client->setParent(this);
    // The next request is read once the last one is answered; until then the system holds what the client sends.
    client->setReadBufferSize(4 + longestRequest);
    connect(client, &QTcpSocket::disconnected, this, &LumQueryServer::clientDisconnected);
    connect(client, &QTcpSocket::readyRead, this, &LumQueryServer::clientReadyRead);
    Client& state = *clients_.emplace(client, std::make_unique<Client>()).first->second;
    state.waitingSince = ++turns_;
    state.restTimer.setSingleShot(true);
    connect(&state.restTimer, &QTimer::timeout, client, [this, client] { scheduleServe(client); });
}

void LumQueryServer::clientDisconnected()
{
    auto* client = qobject_cast<QTcpSocket*>(sender());
    if (!client)
        return;
    qDebug() << "Client disconnected";
    clients_.erase(client);
    client->deleteLater();
}

void LumQueryServer::clientReadyRead()
{
    auto* client = qobject_cast<QTcpSocket*>(sender());
    if (!client || !clients_.contains(client))
        return;
    qDebug() << "Receiving data from client";
    scheduleServe(client);
}

void LumQueryServer::dropClient(QTcpSocket* client)
{
    clients_.erase(client);
    client->disconnect(this);
    client->abort();
    client->deleteLater();
}

void LumQueryServer::scheduleServe(QTcpSocket* client, int delayMs)
{
    const auto found = clients_.find(client);
    if (found == clients_.end() || std::exchange(found->second->scheduled, true))
        return;
    QTimer::singleShot(delayMs, client, [this, client] { serve(client); });
}

void LumQueryServer::serve(QTcpSocket* socket)
{
    const auto found = clients_.find(socket);
    if (found == clients_.end())
        return;
    Client& client = *found->second;
    client.scheduled = false;

    if (const qint64 unread = socket->bytesToWrite(); unread > unreadBytes) {
        if (!client.unread.isValid() || unread < client.unreadBytes)
            client.unread.start();
        client.unreadBytes = unread;
        if (client.unread.hasExpired(unreadLimitMs)) {
            qWarning() << "Dropped a query client that does not read its answers";
            return dropClient(socket);
        }
        constexpr int unreadRetryMs = 100;
        return scheduleServe(socket, unreadRetryMs);
    }
    client.unread.invalidate();
    if (isBusy())
        return scheduleServe(socket, busyRetryMs);
    if (!client.next) {
        if (!client.request && !takeRequest(*socket, client))
            return;
        if (!clients_.contains(socket))
            return;
        std::optional<Command> next = nextCommand(*socket, client);
        if (!clients_.contains(socket))
            return;
        if (!(client.next = std::move(next)))
            return scheduleServe(socket);
    }
    // A preview holds the renderer: what needs it waits, and goes on once the preview has finished.
    if (preview_ && needsRenderer(client.next->name))
        return;
    if (client.next->name == u"get_material_rendering" && !nextPreview_.hasExpired())
        return scheduleServe(socket, int(nextPreview_.remainingTime()));
    const Command command = *std::exchange(client.next, std::nullopt);
    if (const std::optional<QByteArray> answer = answerCommand(command, client, *socket)) {
        socket->write(LumDaemonProtocol::frame(*answer));
        socket->flush();
        scheduleServe(socket);
    }
}

std::optional<LumQueryServer::Command> LumQueryServer::nextCommand(QTcpSocket& socket, Client& client)
{
    QXmlStreamReader& xml = *client.request;
    while (!xml.atEnd() && !xml.hasError()) {
        // The first start element is the one that holds the commands.
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.qualifiedName() == u"lumetra_request")
            continue;
        if (++client.commands <= mostCommands)
            return Command{xml.name().toString(), xml.attributes()};
        if (client.commands == mostCommands + 1)
            socket.write(LumDaemonProtocol::frame(
                text(QStringLiteral("A request is answered for its first %1 commands only").arg(mostCommands))));
        xml.skipCurrentElement();
    }
    // Whatever came before the fault has been answered; the rest cannot be read.
    if (xml.hasError())
        refuseRequest(socket, QStringLiteral("The request is not well-formed XML: %1").arg(xml.errorString()));
    else if (client.commands == 0)
        refuseRequest(socket, QStringLiteral("The request holds no command"));
    else {
        client.request.reset();
        client.waitingSince = ++turns_;
    }
    return std::nullopt;
}

void LumQueryServer::refuseRequest(QTcpSocket& socket, const QString& why)
{
    qWarning().noquote() << "Refused a query:" << why;
    socket.write(LumDaemonProtocol::frame(text(why)));
    clients_.erase(&socket);
    socket.disconnect(this);
    // The answer goes out before the connection closes; one that is never read is not waited for long.
    connect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
    QTimer::singleShot(unreadLimitMs, &socket, &QTcpSocket::abort);
    socket.disconnectFromHost();
}

bool LumQueryServer::needsRenderer(const QString& command)
{
    return command == u"get_material_info" || command == u"get_material_rendering";
}

/// A request may hold several commands side by side, which makes no XML document: they are read as the children of
/// an element of their own.
bool LumQueryServer::takeRequest(QTcpSocket& socket, Client& client)
{
    if (socket.bytesAvailable() < 4) {
        if (socket.bytesAvailable() > 0)
            awaitRestOfRequest(socket, client, 4);
        return false;
    }
    quint32 size = 0;
    socket.peek(reinterpret_cast<char*>(&size), 4);
    size = qFromLittleEndian(size);
    if (size > longestRequest) {
        refuseRequest(
            socket,
            QStringLiteral("A request holds at most %1 bytes; this one claims %2").arg(longestRequest).arg(size));
        return false;
    }
    if (socket.bytesAvailable() < 4 + qint64(size)) {
        awaitRestOfRequest(socket, client, 4 + qint64(size));
        return false;
    }
    client.partial.invalidate();
    socket.skip(4);
    QByteArray request = socket.read(size);
    if (request.startsWith("<?xml"))
        request.remove(0, request.indexOf("?>") + 2);
    client.request = std::make_unique<QXmlStreamReader>("<lumetra_request>" + request + "</lumetra_request>");
    client.commands = 0;
    client.previewPixels = 0;
    return true;
}

/// A request whose bytes stop coming before it is whole has been cut short: it is refused once nothing more has come
/// for `idleRequestMs`.
void LumQueryServer::awaitRestOfRequest(QTcpSocket& socket, Client& client, qint64 whole)
{
    const qint64 arrived = socket.bytesAvailable();
    if (!client.partial.isValid() || arrived != client.partialBytes) {
        client.partial.start();
        client.partialBytes = arrived;
    }
    const qint64 left = idleRequestMs_ - client.partial.elapsed();
    if (left > 0)
        return client.restTimer.start(int(left));
    if (whole == 4)
        return refuseRequest(socket, QStringLiteral("The request was cut short inside its byte count"));
    refuseRequest(socket,
                  QStringLiteral("The request was cut short after %1 of its %2 bytes").arg(arrived - 4).arg(whole - 4));
}

std::optional<QByteArray> LumQueryServer::answerCommand(const Command& order, Client& client, QTcpSocket& socket)
{
    const QXmlStreamAttributes& attributes = order.attributes;
    const QString& command = order.name;
    if (command == u"get_active_camera")
        return activeCamera();
    if (command == u"get_object_list")
        return objectList();
    if (command == u"get_material_info") {
        if (!attributes.hasAttribute("id"))
            return text(QStringLiteral("<get_material_info/> is missing the id attribute"));
        return materialInfo(attributes.value("id").toLongLong(nullptr, 10));
    }
    if (command == u"get_material_rendering") {
        if (!attributes.hasAttribute("id") || !attributes.hasAttribute("size"))
            return text(QStringLiteral("<get_material_rendering/> is missing the id and/or size attribute"));
        const quint32 size = attributes.value("size").toUInt();
        const quint64 pixels = quint64(size) * size;
        if (size > 0 && size <= largestPreview && client.previewPixels + pixels > previewPixels)
            return previewRefused(
                QStringLiteral("The previews of one request hold at most %1 pixels").arg(previewPixels));
        client.previewPixels += pixels;
        return materialRendering(attributes.value("id").toLongLong(nullptr, 10), size, socket);
    }
    qWarning() << "Unknown xml token";
    return text(QStringLiteral("Unknown command: %1").arg(command));
}

QByteArray LumQueryServer::activeCamera() const
{
    Answer answer;
    QXmlStreamWriter& xml = answer.xml();
    const LumCameraContext& camera = *context_.cameraContext;
    xml.writeStartElement("camera");
    writeVector(xml, "position", camera.position());
    writeVector(xml, "direction", camera.direction());
    writeVector(xml, "up", camera.up());
    xml.writeEndElement();
    return answer.bytes();
}

QByteArray LumQueryServer::objectList() const
{
    Answer answer;
    QXmlStreamWriter& xml = answer.xml();
    xml.writeStartElement("objects");
    if (const LumNode* root = context_.sceneModel->root())
        for (const auto& node : root->children)
            writeNode(xml, *node);
    xml.writeEndElement();
    return answer.bytes();
}

QByteArray LumQueryServer::materialInfo(qint64 id) const
{
    Answer answer;
    QXmlStreamWriter& xml = answer.xml();
    xml.writeStartElement("material_info");
    zevRT_api& api = *context_.renderContext->api;
    const bool found = [&] {
        const std::lock_guard lock(api);
        return id >= 0 && id <= INT32_MAX && zev_material_get(*api.scene(), int(id));
    }();
    if (!found) {
        xml.writeTextElement("error", QStringLiteral("Could not find material_id: %1").arg(id));
    } else {
        // A manager of its own, so that the editor's open material stays as it is.
        zevMaterial_manager manager(&context_, &api);
        manager.openMaterial(int(id), -1);
        xml.writeTextElement("name", QString::fromUtf8(manager.materialName()));
        xml.writeTextElement("type", QString::fromUtf8(manager.shaderName() ? manager.shaderName() : ""));
        manager.writeParameters(xml);
    }
    xml.writeEndElement();
    return answer.bytes();
}

std::optional<QByteArray> LumQueryServer::materialRendering(qint64 id, quint32 size, QTcpSocket& client)
{
    zevRT_api& api = *context_.renderContext->api;
    zevMaterial* material = nullptr;
    {
        const std::lock_guard lock(api);
        material = id >= 0 && id <= INT32_MAX ? zev_material_get(*api.scene(), int(id)) : nullptr;
    }
    if (!material)
        return previewRefused(QStringLiteral("Could not find material: %1").arg(id));
    if (size == 0 || size > largestPreview)
        return previewRefused(QStringLiteral("The size must lie between 1 and %1").arg(largestPreview));
    startPreview(client, material, size);
    return std::nullopt;
}

void LumQueryServer::startPreview(QTcpSocket& client, zevMaterial* material, quint32 size)
{
    if (!std::exchange(previewEndsConnected_, true)) {
        // Whatever replaces or saves the scene waits for the preview, which renders one of its materials.
        connect(context_.renderContext, &LumRenderContext::apiShutdown, this, &LumQueryServer::endPreview);
        connect(context_.sceneModel, &LumSceneModel::aboutToSave, this, &LumQueryServer::endPreview);
        connect(context_.sceneModel, &LumSceneModel::viewNeeded, this, &LumQueryServer::endPreview);
    }
    zevRT_api& api = *context_.renderContext->api;
    previewClient_ = &client;
    previewScene_ = api.scene();
    previewApi_ = &api;
    // The preview swaps the scene for its own while it holds the renderer: what would read the scene, such as the
    // view's marks and guides, keeps away from a busy one and does not wait.
    busyBeforePreview_ = api.set_busy(true);
    previewCut_ = false;
    previewPixels_ = QByteArray(qsizetype(size) * size * 4, '\0');
    auto* pixels = reinterpret_cast<uint8_t*>(previewPixels_.data());
    preview_.reset(QThread::create([&api, material, size, pixels] {
        api.begin_material_preview(zevRT_preview_quality::High);
        api.render_material_preview(material, int(size), int(size), pixels);
        api.end_material_preview();
    }));
    // A preview that was cut short has been answered already; its late signal must not end the next one.
    previewTime_.start();
    connect(preview_.get(), &QThread::finished, this, [this, generation = ++previews_] {
        if (generation == previews_)
            previewFinished();
    });
    preview_->start();
}

void LumQueryServer::previewFinished()
{
    if (!preview_)
        return;
    preview_->wait();
    preview_.reset();
    std::exchange(previewApi_, nullptr)->set_busy(busyBeforePreview_);
    nextPreview_.setRemainingTime(previewTime_.elapsed());
    QByteArray answer;
    if (previewCut_) {
        answer = previewRefused(QStringLiteral("The preview was cut short, as the scene changed"));
    } else {
        Answer image;
        image.xml().writeStartElement("image_data");
        image.xml().writeCharacters(QString::fromLatin1(previewPixels_.toBase64()));
        image.xml().writeEndElement();
        answer = image.bytes();
    }
    previewPixels_.clear();
    if (previewClient_ && clients_.contains(previewClient_)) {
        previewClient_->write(LumDaemonProtocol::frame(answer));
        previewClient_->flush();
    }
    previewClient_.clear();
    for (const auto& [client, state] : clients_)
        scheduleServe(client);
}

void LumQueryServer::endPreview()
{
    if (!preview_)
        return;
    previewCut_ = true;
    // The preview clears a stop that comes before it renders, so it is asked again until it has ended.
    constexpr int stopRepeatMs = 20;
    while (!preview_->wait(stopRepeatMs))
        zev_stop_request(*previewScene_);
    zev_stop_request_clear(*previewScene_);
    previewFinished();
}

bool LumQueryServer::isBusy() const
{
    return context_.sceneLoading || (context_.renderContext && context_.renderContext->isLoading());
}
