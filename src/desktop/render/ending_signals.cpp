/*
 * Turns SIGTERM, SIGINT and SIGHUP into a flag, a stop request to the renderer and a Qt signal.
 * The handler sets the flag, asks for the stop and writes a byte to a pipe; a notifier on the read
 * end then runs `onWoken` from the event loop, which empties the pipe and emits `endRequested`.
 * Before an object has made its pipe, a signal still sets the flag and asks for the stop.
 */
#include "desktop/render/ending_signals.h"

#include "core/scene/scene.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <iterator>
#include <type_traits>
#include <utility>

namespace {

constexpr int endingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Lock-free, so that the handler may touch them.
std::atomic<bool> endAsked = false;
std::atomic<int> wakeEnd = -1;
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

/// Set from `catchFromTheStart` until the object is made, which then keeps what was heard meanwhile.
bool caughtFromTheStart = false;

extern "C" void askToEnd(int)
{
    // The interrupted code may be about to look at errno, which the write below can change.
    const int savedErrno = errno;
    endAsked = true;
    zev_stop_request();
    // A full pipe has woken the GUI thread already.
    if (const int end = wakeEnd.load(); end >= 0) [[maybe_unused]]
        const ssize_t written = ::write(end, "!", 1);
    errno = savedErrno;
}

void handleEndingSignals(struct sigaction* before)
{
    struct sigaction handler {};
    handler.sa_handler = askToEnd;
    sigemptyset(&handler.sa_mask);
    handler.sa_flags = SA_RESTART;
    for (const int ending : endingSignals)
        sigaction(ending, &handler, before ? before++ : nullptr);
}

} // namespace

void LumEndingSignals::catchFromTheStart()
{
    endAsked = false;
    caughtFromTheStart = true;
    handleEndingSignals(nullptr);
}

LumEndingSignals::LumEndingSignals()
{
    if (!std::exchange(caughtFromTheStart, false))
        endAsked = false;
    // Neither end blocks: a full pipe cannot hold up the handler, and the reading loop in
    // `onWoken` ends once the pipe is empty. Without a pipe, `caught` still works but
    // `endRequested` is not emitted.
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) == 0) {
        notifier_ = new QSocketNotifier(wake_[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &LumEndingSignals::onWoken);
        wakeEnd = wake_[1];
    }
    static_assert(std::size(endingSignals) == std::extent_v<decltype(before_)>);
    handleEndingSignals(before_);
}

LumEndingSignals::~LumEndingSignals()
{
    // The old actions come back before the pipe is withdrawn and closed, so that no later signal
    // writes to a closed descriptor.
    for (size_t i = 0; i < std::size(endingSignals); ++i)
        sigaction(endingSignals[i], &before_[i], nullptr);
    wakeEnd = -1;
    delete notifier_;
    for (const int end : wake_)
        if (end >= 0)
            ::close(end);
}

bool LumEndingSignals::caught()
{
    return endAsked;
}

void LumEndingSignals::onWoken()
{
    char bytes[64];
    while (::read(wake_[0], bytes, sizeof bytes) > 0) {
    }
    emit endRequested();
}
