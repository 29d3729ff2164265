// A camera plug-in for the host's tests. Its proxy notes every view that the host reports in a log that the test
// reads through the extra entry point "viewLog"; "cameraProxy" gives the test the proxy, so that it can send what a
// device would, and "dropCameraProxy" deletes it as an unloading plug-in would. With TEST_PLUGIN_PROXY 0 the plug-in
// has no proxy to give.

#include "desktop/plugins/interface/plugin_interface.h"

#include <QStringList>

namespace {

QStringList views;

LumPluginInfo record{
    .id = TEST_PLUGIN_ID,
    .name = "Test camera " TEST_PLUGIN_ID,
    .description = "Steers the camera as a test tells it",
    .capabilities = LumPluginInterface::CameraProxy,
    .type = LumPluginInterface::CameraInputDevice,
};

class Proxy final : public LumPluginCameraProxy {
public:
    void absoluteViewChanged(float x, float y, float z, float dx, float dy, float dz, float ux, float uy,
                             float uz) override
    {
        QStringList numbers;
        for (const float value : {x, y, z, dx, dy, dz, ux, uy, uz})
            numbers.append(QString::number(value, 'f', 3));
        views.append(numbers.join(' '));
    }
};

Proxy* proxy = nullptr;

class CameraPlugin final : public LumPluginInterface {
public:
    bool isInitialized() override { return true; }
    bool setValue(int, void*) override { return true; }

    bool getValue(int key, void* out) override
    {
        if (key != LumPluginKey::CameraProxy)
            return false;
        if (TEST_PLUGIN_PROXY && !proxy)
            proxy = new Proxy;
        *static_cast<LumPluginCameraProxy**>(out) = TEST_PLUGIN_PROXY ? proxy : nullptr;
        return true;
    }

    bool initialize() override { return true; }
    bool shutdown() override { return true; }
    void showWindow() override {}
    void hideWindow() override {}
    bool handleEvent(LumPluginEvent*) override { return true; }
    LumPluginInfo* info() override { return &record; }
};

} // namespace

extern "C" Q_DECL_EXPORT int version()
{
    return LumPluginInterface::Version;
}

extern "C" Q_DECL_EXPORT LumPluginInfo* info()
{
    return &record;
}

extern "C" Q_DECL_EXPORT LumPluginInterface* createPlugin()
{
    return new CameraPlugin;
}

extern "C" Q_DECL_EXPORT QStringList* viewLog()
{
    return &views;
}

extern "C" Q_DECL_EXPORT LumPluginCameraProxy* cameraProxy()
{
    return proxy;
}

extern "C" Q_DECL_EXPORT void dropCameraProxy()
{
    delete proxy;
    proxy = nullptr;
}
