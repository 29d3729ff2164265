/*
 * Installs the module's lights in the scene it is given.
 */
#include "modules/lights/module.h"

#include "core/scene/module_class.h"

ZEV_MODULE_ENTRY(scene)
{
    install_area_light(*scene);
    install_ies_light(*scene);
    install_point_light(*scene);
}
