#pragma once

#include "engine_api/records/init_params.h"
#include "libs/utility/local/local_connection.h"

#include <QDialog>
#include <QPointer>

class LumIntegerEdit;
class LumRealtimeNetworkDiagnosticsDialog;
class LumRenderDialog;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class RTNetwork;
class zevRT_api;
class zevRT_network_api;

/// Runs the realtime view on a render cluster of the network queue program: it saves the scene for the session,
/// submits a realtime job, listens for the cluster's slaves, and once they have all loaded the scene hands the
/// network renderer interface to the render context. Ending the session, from either side, gives the local
/// renderer back and tears the master down.
class LumRealtimeNetworkDialog : public QDialog {
    Q_OBJECT

public:
    LumRealtimeNetworkDialog(QWidget* parent, LumRenderDialog* renderDialog);
    ~LumRealtimeNetworkDialog() override;

    /// Ends a session in any state; safe when none runs.
    void endSession();
    bool isRunning() const { return running_; }

    /// The machine's first IPv4 address that others can reach; loopback only when there is no other.
    static QString localIPv4Address();

    QString statusText() const;
    QListWidget* clusterList() const { return clusters_; }
    QPushButton* sessionButton() const { return start_; }
    LumRealtimeNetworkDiagnosticsDialog* diagnostics() const { return diagnostics_; }
    RTNetwork* network() const { return network_; }

    int port = 33331;

signals:
    void networkRTSessionStarted(zevRT_api* api);
    void networkRTSessionEnded();

public slots:
    void sendSlaveClusterRequest();
    void onRTSessionButton();
    void onItemSelectionChanged();
    void onItemDoubleClicked(QListWidgetItem* item);
    void xmlPacket(LocalConnection* connection, const XMLPacket* packet);
    void disconnected(LocalConnection* connection);
    void errorString(const QString& text);
    void onSlavesInitialized();
    void onSessionAborted(const QString& reason);
    void showDiagnostics();

private:
    bool ensureQueueConnection();
    void generateSessionScene();
    void startListening(LocalConnection* connection, const XMLPacket& announcement);
    void createNetworkApi();
    void setStatus(const QString& text);

    bool running_ = false;
    QPointer<LocalConnection> queue_;
    QString sessionScene_;
    QPointer<LumRenderDialog> renderDialog_;
    zevRT_init_params initParams_;
    zevRT_network_api* networkApi_ = nullptr;
    RTNetwork* network_ = nullptr;

    QLabel* status_;
    QListWidget* clusters_;
    QPushButton* start_;
    QPushButton* refresh_;
    LumIntegerEdit* portEdit_;
    QPushButton* showDiagnostics_;
    LumRealtimeNetworkDiagnosticsDialog* diagnostics_;
};
