#include "modules/materials/module.h"

#include "core/scene/module_class.h"

ZEV_MODULE_ENTRY(scene)
{
    install_constant(*scene);
    install_dielectric(*scene);
    install_diffuse(*scene);
    install_emissive(*scene);
    install_gem(*scene);
    install_liquid(*scene);
    install_metal(*scene);
    install_paint(*scene);
    install_solid_glass(*scene);
    install_thin_film(*scene);
    install_window_glass(*scene);
}
