#pragma once

#include "libs/utility/local/local_connection.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

/// The "Network" page of the render dialog: whether the network queue program is installed and connected, a button
/// that connects, starting the program when needed, and one that points at the program when it cannot be found.
class LumRenderNetworkTab : public QWidget {
    Q_OBJECT

public:
    LumRenderNetworkTab();

    /// The connection is shared with the render dialog.
    void setConnection(LocalConnection* connection);
    LocalConnection* connection() const { return connection_; }

    static bool isQueueInstalled();

    /// The newest registered release whose program exists, else the program beside this one, else the configured
    /// location, which may be empty.
    static QString queueApplicationPath();

    QString statusText() const;
    QPushButton* openButton() const { return open_; }

signals:
    void newConnection(LocalConnection* connection);

public slots:
    void openQueue();
    void findQueue();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refreshStatus();

    QPointer<LocalConnection> connection_;
    QLabel* status_;
    QPushButton* open_;
    QPushButton* find_;
};
