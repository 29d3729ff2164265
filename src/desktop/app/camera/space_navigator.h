#pragma once

#include <QObject>

#include <array>
#include <cstdint>

class QSocketNotifier;

/// Translation x, y, z, then rotation x, y, z.
using TdxDeviceAxes = std::array<int16_t, 6>;

/// A 3D mouse, through the spacenavd service. A process has one connection at most. For the GUI thread only.
class space_navigator_device : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~space_navigator_device() override;

    /// Connects to the service. Without it the device stays silent.
    void init();
    static bool isInitialized();

    /// What the service reports. Buttons count from 0.
    void moveAxes(const TdxDeviceAxes& axes);
    void changeButton(int button, bool pressed);

signals:
    void sensor_update(double rx, double ry, double rz, double tx, double ty, double tz);

    /// The first button, pressed by itself, has been released.
    void fit();
    void axesChanged(const TdxDeviceAxes* axes);
    void buttonsChanged(uint16_t buttons, int16_t pressed);
    void deviceAdded();
    void deviceRemoved();

private:
    void readEvents();
    void disconnectService();

    QSocketNotifier* notifier_ = nullptr;
    uint16_t heldButtons_ = 0;

    /// All that have been down since none was.
    uint16_t lastButtons_ = 0;
    bool axesWereZero_ = false;
};
