// A module with one shader, which also takes parameters itself.

#include "core/scene/module_class.h"

namespace {

struct Probe final : zevShader_base {
    // The one parameter is also the whole result, so an untouched probe shades to 0.25 in each
    // channel.
    ZEV_PARAMETERS(Probe, (zevColor, color, "color", zevColor(0.25f), "What it returns"))

    void shade(void* result, zevRay&) const override { zev_result(result) = color; }
};

struct Settings {
    ZEV_PARAMETERS(Settings, (int, frame, "frame", 7, "Becomes the frame number"))

    bool build(zevScene& scene) const
    {
        scene.options.frame_number = frame;
        return true;
    }
};

} // namespace

ZEV_MODULE_ENTRY(scene)
{
    zev_install_shader<Probe>(*scene, "probe");
    // The scene makes and owns this installer, so the module keeps no pointer to it and frees
    // nothing.
    zev_register_dso_installer(*scene, scene->make_owned<zevClass_installer<Settings>>());
}
