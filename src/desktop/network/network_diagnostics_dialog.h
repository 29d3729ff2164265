#pragma once

#include <QDialog>
#include <QPointer>
#include <QTimer>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class RTNetwork;

/// How the slaves of a running realtime network session perform, refreshed every second while shown, and the
/// master's balancing and synchronisation controls. Without a session it shows nothing and its controls do nothing.
class LumRealtimeNetworkDiagnosticsDialog : public QDialog {
    Q_OBJECT

public:
    explicit LumRealtimeNetworkDiagnosticsDialog(QWidget* parent);

    /// Set and cleared by the session dialog.
    QPointer<RTNetwork> network;

    QTreeWidget* slaveTable() const { return table_; }
    QString fpsText() const;

public slots:
    void onStatisticsTimeout();
    void onSlaveRegionsClicked();
    void onSyncFramesClicked();
    void onLoadBalance();
    void onEnableLoadBalancingClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QCheckBox* syncFrames_;
    QCheckBox* autoBalance_;
    QCheckBox* showRegions_;
    QPushButton* balance_;
    QLabel* fps_;
    QTreeWidget* table_;
    QTimer timer_;
};
