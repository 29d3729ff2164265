#pragma once

#include "libs/utility/local/local_connection.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <memory>

class QLabel;
class QPushButton;

/// The status sheet through which the application reaches the network queue program: it either connects and logs
/// in, starting the program when it does not answer, or sends one job and waits for the verdict. It lives on its
/// caller's stack for one operation. Rejecting it schedules the connection in use for deletion; a retry replaces
/// the connection by a fresh one, which the caller takes back with `connection` after a success.
class LumQueueProgressDialog : public QDialog {
    Q_OBJECT

public:
    LumQueueProgressDialog(LocalConnection* connection, const QString& queueProgram, QWidget* parent);
    ~LumQueueProgressDialog() override;

    bool connectToQueue();

    /// Ownership of the packet passes to the connection.
    bool sendPacket(std::unique_ptr<XMLPacket> packet);

    LocalConnection* connection() const { return connection_; }
    QString statusText() const;

    /// The minimum version of the queue program, as the failure text names it.
    static QString minimumQueueVersion();

private slots:
    void connected();
    void sendQueueLogin();
    void xmlPacket(LocalConnection* connection, const XMLPacket* packet);
    void errorString(const QString& text);
    void retryConnect();
    void disconnected();
    void timeout();

private:
    enum State { Connecting = 0, Sending = 1 };

    void listenTo(LocalConnection* connection, bool withConnected);
    void fail(const QString& text);
    void setStatus(const QString& text);

    QPointer<LocalConnection> connection_;
    QTimer* timer_;
    QLabel* status_;
    QPushButton* close_;
    int state_ = Connecting;
    QString queueProgram_;
    int attempts_ = 0;
};
