/*
 * Turns the events of the spacenavd service into Qt signals. Once init has connected, a socket
 * notifier calls readEvents from the event loop, which drains the queue through moveAxes and
 * changeButton; these remember earlier samples and buttons to drop repeats and recognise
 * combinations. The connection is shared by the process, but only the object that holds a notifier
 * closes it, on destruction or when the service hangs up.
 */
#include "desktop/app/camera/space_navigator.h"

#include "core/scene/platform/messages.h"

#include <QSocketNotifier>

#include <sys/socket.h>

#include <algorithm>
#include <cstdio>
#include <limits>

// Last, because it brings the macros of Xlib.
#include <spnav.h>

namespace {

constexpr double rotationUnit = 256;
constexpr double translationUnit = 8192;
// A mask for button 0 alone, not a button number.
constexpr uint16_t fitButton = 1;

TdxDeviceAxes axesOf(const spnav_event_motion& motion)
{
    // Clamping turns 40000 into 32767, where a plain cast would wrap to a negative value.
    const auto narrow = [](int value) { return int16_t(std::clamp(value, INT16_MIN, INT16_MAX)); };
    return {narrow(motion.x),  narrow(motion.y),  narrow(motion.z),
            narrow(motion.rx), narrow(motion.ry), narrow(motion.rz)};
}

bool serviceHasHungUp()
{
    char byte;
    // 0 means the other end has closed; a quiet connection gives -1. Peeking leaves the byte for
    // spnav_poll_event.
    return recv(spnav_fd(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

} // namespace

space_navigator_device::~space_navigator_device()
{
    disconnectService();
}

void space_navigator_device::init()
{
    if (isInitialized())
        return;
    if (spnav_open() == -1) {
        zev_warning("3Dconnexion framework not found!\n");
        return;
    }
    spnav_client_name("Lumetra");
    spnav_evmask(SPNAV_EVMASK_DEFAULT);
    notifier_ = new QSocketNotifier(spnav_fd(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &space_navigator_device::readEvents);
    zev_info("3Dconnexion device initialized. Client ID: %d\n", spnav_fd());
}

bool space_navigator_device::isInitialized()
{
    return spnav_fd() != -1;
}

void space_navigator_device::disconnectService()
{
    if (!notifier_)
        return;
    notifier_->setEnabled(false);
    // This can run inside the notifier's own signal, so its deletion has to wait for the event
    // loop.
    std::exchange(notifier_, nullptr)->deleteLater();
    spnav_close();
    std::fputs("Terminated connection with 3Dconnexion device.\n", stderr);
}

void space_navigator_device::readEvents()
{
    for (spnav_event event; !serviceHasHungUp();) {
        switch (spnav_poll_event(&event)) {
        case 0:
            return;
        case SPNAV_EVENT_MOTION:
            moveAxes(axesOf(event.motion));
            break;
        case SPNAV_EVENT_BUTTON:
            changeButton(event.button.bnum, event.button.press);
            break;
        case SPNAV_EVENT_DEV:
            event.dev.op == SPNAV_DEV_ADD ? emit deviceAdded() : emit deviceRemoved();
            break;
        }
    }
    disconnectService();
}

void space_navigator_device::moveAxes(const TdxDeviceAxes& axes)
{
    // One sample of zeros says that the motion has ended; more say nothing.
    const bool areZero = axes == TdxDeviceAxes{};
    if (std::exchange(axesWereZero_, areZero) && areZero)
        return;
    emit axesChanged(&axes);
    const auto [tx, ty, tz, rx, ry, rz] = axes;
    // Rotations go first here, unlike in the axes. A raw rotation of 128 or translation of 4096
    // becomes 0.5.
    emit sensor_update(rx / rotationUnit, ry / rotationUnit, rz / rotationUnit, tx / translationUnit,
                       ty / translationUnit, tz / translationUnit);
}

void space_navigator_device::changeButton(int button, bool pressed)
{
    if (button < 0 || button >= std::numeric_limits<uint16_t>::digits)
        return;
    const uint16_t bit = 1 << button;
    if (pressed) {
        // Pressing 0 and then 1 collects the mask 3. Releasing both reports 3 once, at the last
        // release, so fit is not emitted.
        lastButtons_ = (heldButtons_ ? lastButtons_ : 0) | bit;
        heldButtons_ |= bit;
        emit buttonsChanged(heldButtons_, true);
    } else if (heldButtons_ & bit) {
        heldButtons_ &= ~bit;
        if (heldButtons_)
            return;
        emit buttonsChanged(lastButtons_, false);
        if (lastButtons_ == fitButton)
            emit fit();
    }
}
