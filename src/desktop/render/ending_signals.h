#pragma once

#include <QObject>

class QSocketNotifier;

/// How a batch run hears that its queue or its user asks it to end (SIGTERM, SIGINT or SIGHUP). While the object
/// lives, such a signal stops the render as the render window's Stop does, is remembered for the stages that follow
/// the render, and is told on the GUI thread by `endRequested`, so that a movie's encoder stops as well.
///
/// One at a time in a process; made, used and destroyed on the GUI thread. Its destruction gives the signals back
/// their default action.
class LumEndingSignals : public QObject {
    Q_OBJECT

public:
    LumEndingSignals();
    ~LumEndingSignals() override;
    LumEndingSignals(const LumEndingSignals&) = delete;
    LumEndingSignals& operator=(const LumEndingSignals&) = delete;

    /// Whether such a signal has come since the object was made. Safe from any thread and from a signal handler.
    static bool caught();

signals:
    void endRequested();

private:
    void onWoken();

    int wake_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};
