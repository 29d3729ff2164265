// A render slave of the realtime network: it connects to a master, loads the scene that the master names from its
// scene folder, renders the band of rows it is given with the local renderer and streams the rows back, tagged with
// the frame id of the change they show. It has no window, and exits when the master goes.

#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/identifiers.h"
#include "engine_api/api.h"
#include "libs/utility/product.h"
#include "network/rtnetwork_common/transport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

struct Options {
    QString host;
    int port = 0;
    QString sceneFolder;
    int threads = 0;
    std::optional<quint64> machineId;
};

/// Mask bits that would change the frame layout or the band the master gave, or carry a pointer of the master's.
constexpr uint32_t localOnlyBits =
    ZEVRT_SETTINGS_RESOLUTION | ZEVRT_SETTINGS_ALPHA_CHANNEL | ZEVRT_SETTINGS_FLOAT_DISPLAY | ZEVRT_SETTINGS_HDRI_DATA;

bool isLocalOnlyKind(zevRT_settings_kind kind)
{
    using K = zevRT_settings_kind;
    return kind == K::RowRange || kind == K::VrData || kind == K::Stereo || kind == K::ThreadCount ||
           kind == K::Region || kind == K::RenderLayerNames;
}

/// How long a slave waits for its master: one started by hand before the session waits for the session to begin.
constexpr int masterWaitMs = 60000;

/// A connection and its handshake, tried again while the master is slow to answer; false when it never answers.
bool connectWithHandshake(RTTcpSocket& socket, const Options& options, RTConnectionType type)
{
    const QDeadlineTimer deadline(masterWaitMs);
    do {
        socket.connectToHost(options.host, quint16(options.port));
        if (socket.waitForConnected(3000) && requestHandshake(&socket, type, options.machineId)) {
            socket.setOwnState(RTTcpSocket::Connected);
            return true;
        }
        socket.abort();
        // Soon again: the master takes the slaves that are there when the session begins.
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return false;
}

class Slave : public QObject {
public:
    explicit Slave(Options options) : options_(std::move(options))
    {
        poll_.setInterval(10);
        connect(&poll_, &QTimer::timeout, this, &Slave::sendNewFrame);
        fpsTimer_.setInterval(1000);
        connect(&fpsTimer_, &QTimer::timeout, this, &Slave::sendFps);
    }

    ~Slave() override { shutDownRenderer(); }

    bool connectToMaster()
    {
        auto* stateSocket = new RTTcpSocket;
        if (!connectWithHandshake(*stateSocket, options_, RTConnectionType::State)) {
            qCritical().noquote() << "No master answers at" << options_.host << options_.port << "within"
                                  << masterWaitMs / 1000 << "s";
            delete stateSocket;
            return false;
        }
        // The master pairs the frame connection with the state connection that it already knows.
        frameSocket_ = new RTTcpSocket;
        if (!connectWithHandshake(*frameSocket_, options_, RTConnectionType::Frame)) {
            qCritical() << "The master refused the frame connection";
            delete stateSocket;
            return false;
        }
        state_ = std::make_unique<RTStateConnection>(stateSocket);
        frame_ = std::make_unique<RTFrameConnection>(frameSocket_);
        connect(state_.get(), &RTStateConnection::packetAvailable, this, &Slave::onPacket);
        connect(state_.get(), &RTStateConnection::disconnected, this, &Slave::onMasterGone);
        // A master that refuses the slave says why on the state connection, which may reach here after the frame
        // connection's end: the slave reads what is there first.
        connect(frame_.get(), &RTFrameConnection::disconnected, this, [this, stateSocket] {
            stateSocket->onDataAvailable();
            if (!refused_ && stateSocket->state() == QAbstractSocket::ConnectedState)
                stateSocket->waitForReadyRead(1000);
            onMasterGone();
        });

        auto* cores = new RTStatePacket(RTStatePacket::Cores);
        (*cores)["cores"] = std::max(options_.threads > 0 ? options_.threads : QThread::idealThreadCount(), 1);
        (*cores)["refresh_balance"] = true;
        state_->send(cores);
        fpsTimer_.start();
        // Whoever started the slave learns that both connections are open.
        std::fputs("lumetra4_slave: connected\n", stdout);
        std::fflush(stdout);
        return true;
    }

private:
    void send(int type, const QMap<QString, QVariant>& values = {})
    {
        auto* packet = new RTStatePacket(type);
        for (auto it = values.begin(); it != values.end(); ++it)
            (*packet)[it.key()] = it.value();
        state_->send(packet);
    }

    void fail(const QString& error, const QString& code)
    {
        qWarning().noquote() << "Cannot render:" << error;
        send(RTStatePacket::Error, {{"error", error}, {"code", code}});
    }

    void onMasterGone()
    {
        if (refused_)
            return;
        qDebug() << "The master has gone";
        QCoreApplication::exit(0);
    }

    void onPacket(const RTStatePacket* packet)
    {
        // Every change that carries a frame id makes the rows rendered so far obsolete.
        if (packet->value("rt_frame_id").isValid()) {
            latestId_ = packet->value("rt_frame_id").toUInt();
            changePending_ = true;
        }
        switch (packet->type()) {
        case RTStatePacket::SceneFile:
            return loadScene(packet->value("filename").toString());
        case RTStatePacket::Region: {
            const Band band{packet->value("screen_x").toInt(), packet->value("screen_y").toInt(),
                            packet->value("y_min").toInt(), packet->value("y_max").toInt()};
            if (!band.isWithinFrame())
                return rejected(*packet);
            band_ = band;
            return applyBand();
        }
        case RTStatePacket::Start:
            wanted_ = true;
            return startRendering();
        case RTStatePacket::Stop:
            wanted_ = false;
            poll_.stop();
            if (rendering_)
                api_->set_paused(true, false);
            return;
        case RTStatePacket::Pause:
            pausedByMaster_ = packet->value("pause").toBool();
            return applyPause();
        case RTStatePacket::SyncFrame:
            syncFrame_ = packet->value("sync_frame").toUInt();
            return applyPause();
        case RTStatePacket::FrameAssembled:
            return;
        case RTStatePacket::Error:
            // The master does not take this slave, and says why.
            refused_ = true;
            qCritical().noquote() << "The master refused this slave:" << packet->value("error").toString();
            QCoreApplication::exit(1);
            return;
        default:
            break;
        }
        if (!loaded_)
            return;
        apply(*packet);
    }

    /// What the master's renderer did; only once the scene is there.
    void apply(const RTStatePacket& packet)
    {
        switch (packet.type()) {
        case RTStatePacket::Camera: {
            const QByteArray bytes = packet.value("rt_cam").toByteArray();
            LumCameraRecord camera;
            if (bytes.size() != qsizetype(sizeof camera))
                return rejected(packet);
            std::memcpy(static_cast<void*>(&camera), bytes.constData(), sizeof camera);
            api_->set_camera(camera);
            return;
        }
        case RTStatePacket::UseCamera:
            api_->use_camera(packet.value("cam_name").toString().toStdString());
            return;
        case RTStatePacket::HideObject:
            api_->hide_object(packet.value("obj_id").toInt());
            return;
        case RTStatePacket::ShowObject:
            api_->show_object(packet.value("obj_id").toInt());
            return;
        case RTStatePacket::DeleteObject:
            api_->delete_object(packet.value("obj_id").toInt());
            return;
        case RTStatePacket::UndeleteObject:
            api_->undelete_object(packet.value("obj_id").toInt());
            return;
        case RTStatePacket::EnvironmentImage:
            api_->set_environment_image(packet.value("filename").toString().toStdString(),
                                        packet.value("force_reload").toBool());
            return;
        case RTStatePacket::EnvironmentTransform: {
            const QByteArray bytes = packet.value("T").toByteArray();
            zevMatrix matrix;
            if (bytes.size() != qsizetype(sizeof matrix))
                return rejected(packet);
            std::memcpy(static_cast<void*>(&matrix), bytes.constData(), sizeof matrix);
            api_->set_environment_transform(matrix, packet.value("fast").toBool());
            return;
        }
        case RTStatePacket::ReloadEnvironment:
            api_->reload_environment();
            return;
        case RTStatePacket::RefreshEnvironment:
            api_->refresh_environment();
            return;
        case RTStatePacket::Settings:
            return applySettings(packet);
        default:
            qDebug() << "Unknown packet from the master:" << packet.type();
        }
    }

    void rejected(const RTStatePacket& packet) { qWarning() << "A packet of type" << packet.type() << "is malformed"; }

    void applySettings(const RTStatePacket& packet)
    {
        const QByteArray record = packet.value("settings").toByteArray();
        const QByteArray flags = packet.value("flags").toByteArray();
        const QByteArray flags2 = packet.value("flags2").toByteArray();
        zevRT_settings settings;
        uint32_t mask = 0;
        int kind = 0;
        if (record.size() != qsizetype(sizeof settings) || flags.size() != 4 || flags2.size() != 4)
            return rejected(packet);
        std::memcpy(static_cast<void*>(&settings), record.constData(), sizeof settings);
        std::memcpy(&mask, flags.constData(), 4);
        std::memcpy(&kind, flags2.constData(), 4);

        // Pointers of another process mean nothing here.
        settings.hdri_data = nullptr;
        settings.import_camera = nullptr;
        mask &= ~localOnlyBits;
        if (isLocalOnlyKind(zevRT_settings_kind(kind))) {
            // Among them are the items that carry texts, by pointers into the master.
            mask &= ~uint32_t(ZEVRT_SETTINGS_BY_KIND);
            kind = 0;
            settings.item = {};
        }
        if (mask != 0)
            api_->set_settings(settings, zevRT_settings_mask(mask), zevRT_settings_kind(kind));
    }

    void loadScene(const QString& name)
    {
        send(RTStatePacket::Loading);
        // A bare file name of the scene folder, nothing else.
        const QString path = QDir(options_.sceneFolder).filePath(name);
        if (name.isEmpty() || QFileInfo(name).fileName() != name || name == "." || name == ".." ||
            !QFileInfo(path).isFile())
            return fail(QString("Scene file not found: %1").arg(name), "1");
        shutDownRenderer();

        api_ = zevRT_api_create();
        api_->set_version(LumProduct::majorVersion, LumProduct::minorVersion, LumProduct::buildNumber);
        paths_ = std::make_unique<LumRenderPaths>();
        paths_->applicationFolder = QCoreApplication::applicationDirPath().toStdString();
        paths_->renderThreads = std::max(options_.threads, 0);
        zevRT_init_params params{.application_path = QCoreApplication::applicationFilePath().toStdString(),
                                 .scene_file = path.toStdString(),
                                 .thread_count = std::max(options_.threads, 0)};
        if (const zevRT_status status = api_->init(params, paths_.get()); status != zevRT_OK)
            return fail("The renderer did not start", QString::number(int(status)));
        if (const zevRT_status status = api_->load_scene(path.toStdString()); status != zevRT_OK)
            return fail(QString("Failed reading %1").arg(name), QString::number(int(status)));
        zevScene& scene = *api_->scene();
        // As the application does, so that object identifiers mean the same objects on both sides.
        zev_scene_hierarchy_check_and_fix_meshes(scene);
        zev_scene_hierarchy_remap_identifiers(scene, nullptr);
        if (const zevRT_status status = api_->setup(true); status != zevRT_OK)
            return fail(QString("Failed to set up %1").arg(name), QString::number(int(status)));
        loaded_ = true;
        applyBand();
        send(RTStatePacket::Loaded);
    }

    void applyBand()
    {
        if (!loaded_ || band_.width <= 0 || band_.height <= 0)
            return;
        api_->set_resolution(band_.width, band_.height);
        if (band_.endRow > band_.firstRow) {
            zevRT_settings rows;
            rows.first_row = band_.firstRow;
            rows.end_row = band_.endRow;
            api_->set_settings(rows, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::RowRange);
        }
        api_->restart_render();
        changePending_ = true;
    }

    void startRendering()
    {
        if (!loaded_ || !wanted_)
            return;
        if (!rendering_) {
            if (!api_->start())
                return fail("The realtime view did not start", "2");
            rendering_ = true;
            applyBand();
        }
        applyPause();
        poll_.start();
    }

    void applyPause()
    {
        const bool held = syncFrame_ > 0 && frameCount_ >= syncFrame_;
        if (rendering_ && api_->is_paused() != (pausedByMaster_ || held))
            api_->set_paused(pausedByMaster_ || held, false);
    }

    void sendNewFrame()
    {
        if (!rendering_ || !frame_)
            return;
        if (changePending_) {
            // Rows count for the newest change only once it has taken effect: what was rendered before goes.
            api_->wait_for_commands();
            api_->new_frame(true);
            stampedId_ = latestId_;
            frameCount_ = 0;
            changePending_ = false;
            applyPause();
            return;
        }
        const zevRT_display_frame frame = api_->new_frame(true);
        if (!frame || frame.width != band_.width || frame.height != band_.height || band_.endRow <= band_.firstRow)
            return;
        ++frameCount_;
        frame_->onClearQueuedFrames();
        frame_->onSendFrame(RTFramePacket::ofBand({.width = frame.width,
                                                   .firstRow = band_.firstRow,
                                                   .endRow = band_.endRow,
                                                   .frameCount = int(frameCount_),
                                                   .dataType = RTFramePacket::Color8,
                                                   .frameId = stampedId_},
                                                  bandPixels(frame)));
        applyPause();
    }

    /// The band's rows in the frame's order, three bytes a pixel.
    QByteArray bandPixels(const zevRT_display_frame& frame) const
    {
        const int rows = band_.endRow - band_.firstRow;
        QByteArray pixels(qsizetype(rows) * frame.width * 3, Qt::Uninitialized);
        char* out = pixels.data();
        if (frame.channels == 3) {
            std::memcpy(out, frame.pixel(0, band_.firstRow), pixels.size());
            return pixels;
        }
        for (int row = band_.firstRow; row < band_.firstRow + rows; ++row)
            for (int x = 0; x < frame.width; ++x, out += 3)
                std::memcpy(out, frame.pixel(x, row), 3);
        return pixels;
    }

    void sendFps() { send(RTStatePacket::Fps, {{"fps", rendering_ ? api_->frame_rate() : 0.0f}}); }

    void shutDownRenderer()
    {
        poll_.stop();
        if (api_) {
            api_->stop();
            api_->cleanup();
            api_.reset();
        }
        loaded_ = rendering_ = false;
    }

    struct Band {
        int width = 0;
        int height = 0;
        int firstRow = 0;
        int endRow = 0;

        /// The rows are read from a frame of this size, so they must lie within it. An empty band is one to wait with.
        bool isWithinFrame() const { return width >= 0 && firstRow >= 0 && firstRow <= endRow && endRow <= height; }
    };

    const Options options_;
    std::unique_ptr<RTStateConnection> state_;
    RTTcpSocket* frameSocket_ = nullptr;
    std::unique_ptr<RTFrameConnection> frame_;
    std::unique_ptr<LumRenderPaths> paths_;
    std::unique_ptr<zevRT_api> api_;
    QTimer poll_;
    QTimer fpsTimer_;
    Band band_;
    bool loaded_ = false;
    bool wanted_ = false;
    bool rendering_ = false;
    bool pausedByMaster_ = false;
    bool refused_ = false;
    bool changePending_ = true;
    quint32 latestId_ = 0;
    quint32 stampedId_ = 0;
    unsigned frameCount_ = 0;
    unsigned syncFrame_ = 0;
};

std::optional<Options> parse(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Renders a band of a realtime network session for its master.");
    parser.addHelpOption();
    const QCommandLineOption host("host", "The master's address.", "address", "127.0.0.1");
    const QCommandLineOption port("port", "The master's port.", "port");
    const QCommandLineOption folder("scene-folder", "Where the session's scene files are.", "folder",
                                    QDir::currentPath());
    const QCommandLineOption threads("threads", "Render threads; 0 for every processor.", "count", "0");
    const QCommandLineOption id("machine-id",
                                "The number that pairs the two connections and that the master knows the slave by; "
                                "LUMETRA_MACHINE_ID, else the machine's, by default.",
                                "id");
    parser.addOptions({host, port, folder, threads, id});
    parser.process(app);

    Options options;
    bool ok = false;
    options.host = parser.value(host);
    options.port = parser.value(port).toInt(&ok);
    if (!ok || options.port <= 0 || options.port > 0xffff) {
        qCritical().noquote() << "A port from 1 to 65535 is needed (--port)";
        return std::nullopt;
    }
    options.sceneFolder = parser.value(folder);
    options.threads = parser.value(threads).toInt(&ok);
    if (!ok || options.threads < 0) {
        qCritical().noquote() << "The thread count must be a number of 0 or more";
        return std::nullopt;
    }
    const QString given = parser.isSet(id) ? parser.value(id) : qEnvironmentVariable("LUMETRA_MACHINE_ID");
    if (!given.isEmpty()) {
        const quint64 value = given.toULongLong(&ok, 0);
        if (!ok) {
            qCritical().noquote() << "The machine id must be a number";
            return std::nullopt;
        }
        options.machineId = value;
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    // A master that goes while a frame is on its way is a normal end, not a reason to die of the signal.
    std::signal(SIGPIPE, SIG_IGN);
    // The render engine's lines reach a log file as they are made, not when the slave ends.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    QCoreApplication app(argc, argv);
    app.setApplicationName("lumetra4_slave");
    const std::optional<Options> options = parse(app);
    if (!options)
        return 2;
    Slave slave(*options);
    if (!slave.connectToMaster())
        return 1;
    return app.exec();
}
