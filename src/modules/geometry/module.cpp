/*
 * Runs the module's four installers on the scene that the entry point receives.
 */
#include "modules/geometry/module.h"

#include "core/scene/module_class.h"

ZEV_MODULE_ENTRY(scene)
{
    install_accelerators(*scene);
    install_nurbs(*scene);
    install_sphere(*scene);
    install_triangles(*scene);
}
