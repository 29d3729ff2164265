#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

/// How a batch run hears that its queue or its user asks it to end (SIGTERM, SIGINT or SIGHUP). While the object
/// lives, such a signal stops the render as the render window's Stop does, is remembered for the stages that follow
/// the render, and is told on the GUI thread by `endRequested`, so that a movie's encoder stops as well.
///
/// One at a time in a process; made, used and destroyed on the GUI thread. Its destruction gives the signals back
/// the action they had before it.
class LumEndingSignals : public QObject {
    Q_OBJECT

public:
    LumEndingSignals();
    ~LumEndingSignals() override;
    LumEndingSignals(const LumEndingSignals&) = delete;
    LumEndingSignals& operator=(const LumEndingSignals&) = delete;

    /// For a process that will be a batch run, at its start, before the application that the object needs exists:
    /// from now on such a signal no longer ends the process, and the object made next counts it as caught. The
    /// signals keep this handling for the rest of the process.
    static void catchFromTheStart();

    /// Whether such a signal has come since the object was made, or since `catchFromTheStart`. Safe from any thread
    /// and from a signal handler.
    static bool caught();

signals:
    void endRequested();

private:
    void onWoken();

    int wake_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction before_[3] = {};
};
