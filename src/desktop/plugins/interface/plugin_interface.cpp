/*
 * Supplies the parts of the plug-in contract that are not pure virtual: the destructors, through
 * which a derived object can be deleted by its base pointer, and default operations that a plug-in
 * may override.
 */
#include "desktop/plugins/interface/plugin_interface.h"

LumPluginEvent::~LumPluginEvent() = default;
LumPluginMenuEntry::~LumPluginMenuEntry() = default;
uriImporter::~uriImporter() = default;
LumPluginInterface::~LumPluginInterface() = default;
LumHDRPluginInterface::~LumHDRPluginInterface() = default;
LumPluginCameraProxy::~LumPluginCameraProxy() = default;

// This and the getters below read `info()` anew at each call, so it must never return null.
QString LumPluginInterface::id()
{
    return info()->id;
}

QString LumPluginInterface::name()
{
    return info()->name;
}

QString LumPluginInterface::description()
{
    return info()->description;
}

int LumPluginInterface::type()
{
    return info()->type;
}

int LumPluginInterface::capabilities()
{
    return info()->capabilities;
}

int LumPluginInterface::attributes()
{
    return info()->attributes;
}

void LumPluginInterface::onDisable() {}

void LumPluginInterface::onEnable() {}

void LumPluginCameraProxy::absoluteViewChanged(float, float, float, float, float, float, float, float, float) {}
