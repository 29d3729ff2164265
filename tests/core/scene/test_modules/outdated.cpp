// A module that was built for the previous version of the core.

#include "core/scene/module_class.h"

namespace {

struct Outdated_installer final : zevInstaller {
    Outdated_installer() : zevInstaller(zevVERSION - 1) {}

    int parameter_block_size() const override { return 8; }
    void* init_parameter_block(zevScene*, void*) const override { std::abort(); }
    void* build(zevScene*, void*) const override { std::abort(); }
};

} // namespace

ZEV_MODULE_ENTRY(scene)
{
    zev_register_shader(*scene, "outdated", scene->make_owned<Outdated_installer>());
    zev_register_dso_installer(*scene, scene->make_owned<Outdated_installer>());
}
