#pragma once

#include "engine_api/records/camera_record.h"
#include "engine_api/records/frame.h"
#include "engine_api/records/settings.h"
#include "network/rtnetwork_api/frame_buffer.h"
#include "network/rtnetwork_api/slave_manager.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QTimer>

/// The master of one realtime network session: slaves connect, load the session's scene, each render a band of the
/// realtime image and stream its rows back, and the master puts them together into frames that the view shows in
/// place of the local renderer's.
///
/// Every change that makes the slaves' rows obsolete advances the frame id, which the packets of that change carry;
/// rows of an older frame id are dropped. Cameras are paced: while a frame for the previous camera is awaited only
/// the latest camera is kept, and it goes out at the next refresh tick or when a frame completes.
///
/// Everything runs on the GUI thread.
class RTNetwork : public QObject {
    Q_OBJECT

public:
    explicit RTNetwork(QObject* parent = nullptr);
    ~RTNetwork() override;

    /// Listens for slaves on `address` alone; port 0 takes a free one. When it fails the session stays inactive.
    bool listen(int port, const QHostAddress& address);

    /// Only the slaves with these machine ids may join (see `RTSlaveManager::acceptOnly`).
    void acceptOnly(const QSet<quint64>& machineIds) { manager_->acceptOnly(machineIds); }

    /// The port really bound; 0 while not listening.
    quint16 serverPort() const { return manager_ ? manager_->serverPort() : 0; }

    /// Listening succeeded; nothing is sent to slaves before.
    bool active() const { return active_; }

    // Statistics and options of the diagnostics

    QList<RTSlave*> slaves() const;
    float averageFps() const;
    void setShowRegions(bool show) { frameBuffer_->setShowRegions(show); }
    void setSyncFrames(bool sync);
    bool autoLoadBalance = true;

    // What the network renderer interface passes on

    void setSceneFile(const QString& fileName);
    int start();
    void stop();
    void setPaused(bool pause);
    bool paused() const { return paused_; }
    void setResolution(int width, int height);

    /// True when the camera went out at once; false when it waits for a frame of the previous one.
    bool setCamera(const LumCameraRecord& camera);
    void useCamera(const QString& name);
    LumCameraRecord lastCamera() const { return lastCamera_; }

    /// The record goes out without the master's pointers, which mean nothing on another machine.
    void sendSettings(const zevRT_settings& settings, int mask, int kind);

    /// Advances the frame id, stamps it on the packet and sends it to every slave. Takes the packet.
    void sendWithFrameId(RTStatePacket* packet);

    /// The last complete frame, bottom row first; none before the first. It stays valid while it is held, also
    /// after a resize or the end of the session.
    zevRT_display_frame frame() const { return frame_; }

    quint32 frameId() const { return frameId_; }
    int width() const { return width_; }
    int height() const { return height_; }

    /// The settings record as it travels: pointers, and items that only a pointer carries, are zero.
    static QByteArray wireSettings(const zevRT_settings& settings, int kind);

signals:
    /// Every slave has loaded the scene.
    void slavesInitialized();
    void sessionAborted(const QString& reason);

    /// A whole frame has been assembled.
    void frameAvailable();

public slots:
    void sendLastCamera();
    void refreshTimer();
    void newCompleteFrame();
    void onSlaveStatePacket(RTSlave* slave, const RTStatePacket* packet);
    void onSlaveFramePacket(RTSlave* slave, QByteArray bytes);
    void onSlaveDisconnected(RTSlave* slave);
    void refresh_loadbalance(bool automatic);
    void refresh_loadbalance() { refresh_loadbalance(true); }

private:
    void checkSlaves();

    /// A slave that cannot render: it is heard no more and gets no band.
    void mute(RTSlave* slave);
    QList<RTSlave*> renderingSlaves() const;
    void startRefreshTimer(int ms);

    RTSlaveManager* manager_;
    QTimer* balanceTimer_;
    QTimer* refreshTimer_;
    bool firstFrameAfterCamera_ = true;
    bool active_ = false;
    bool paused_ = false;
    bool waitingForScene_ = false;
    bool syncFrames_ = false;
    FrameBuffer* frameBuffer_;
    zevRT_display_frame frame_;
    int width_ = 0;
    int height_ = 0;
    LumCameraRecord lastCamera_;
    bool cameraGiven_ = false;
    bool cameraPending_ = false;
    bool waitingForFrame_ = false;
    quint32 frameId_ = 0;
    QElapsedTimer sinceBalance_;
    QSet<const RTSlave*> muted_;
};
