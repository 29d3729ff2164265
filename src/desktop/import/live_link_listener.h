#pragma once

#include <QThread>

class zevLink_receiver;

/// Waits on its own thread for one live-link client, and says so when one has connected; then it ends. Made, started
/// and deleted by the import manager on the GUI thread.
class LumLiveLinkListenerThread final : public QThread {
    Q_OBJECT

public:
    /// The receiver is the manager's and outlives the thread.
    LumLiveLinkListenerThread(zevLink_receiver* receiver, int port) : receiver_(receiver), port_(port) {}

signals:
    /// A client is connected and waits for its scene to be read.
    void incomingLiveLinkData();

protected:
    void run() override;

private:
    zevLink_receiver* const receiver_;
    const int port_;
};
