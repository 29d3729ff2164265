#pragma once

#include <QDialog>
#include <QTimer>

class QComboBox;
class QLabel;
class QListWidget;

/// An editor for the render clusters of realtime sessions: a cluster is a named set of slaves, each known by a name
/// and an identifier. It stores nothing and talks to nobody; every change leaves as a signal for its owner.
class LumRTClusterSettingsDialog : public QDialog {
    Q_OBJECT

public:
    explicit LumRTClusterSettingsDialog(QWidget* parent = nullptr);

    QComboBox* clusterChoice() const { return clusters_; }
    QListWidget* clusterSlaves() const { return clusterSlaves_; }
    QListWidget* availableSlaves() const { return available_; }

signals:
    void clusterDetailsRequest(const QString& cluster);
    void createCluster(const QString& name);
    void removeCluster(const QString& name);
    void saveCluster(const QString& name, const QList<QVariant>& slaveIds);

public slots:
    void onClusterListReceived(const QStringList& clusters);
    void onClusterDetailsReceived(const QString& cluster, const QStringList& slaves, const QList<QVariant>& ids);
    void onSlaveListReceived(const QStringList& slaves, const QList<QVariant>& ids);
    void onClusterSettingsMessage(const QString& title, const QString& text);

    void requestSlaveListForCluster(const QString& cluster);
    void createCluster();
    void deleteCluster();
    void addSlaveToCluster();
    void removeSlaveFromCluster();
    void saveCluster();
    void removeMessageText();

private:
    static void fill(QListWidget* list, const QStringList& names, const QList<QVariant>& ids);
    bool hasChosenCluster();

    QComboBox* clusters_;
    QListWidget* clusterSlaves_;
    QListWidget* available_;
    QLabel* message_;
    QTimer messageTimer_;
};
