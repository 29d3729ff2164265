// Loaded when a scene is set up without a renderer.

#include "core/raytrace/illum_api.h"
#include "core/scene/module_class.h"

ZEV_MODULE_ENTRY(scene)
{
    zev_install_globillum(*scene);
    zev_use_renderer(*scene, "globillum");
}
