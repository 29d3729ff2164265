/*
 * Module entry point that passes its scene to each shader installer.
 */
#include "modules/util/module.h"

#include "core/scene/module_class.h"

ZEV_MODULE_ENTRY(scene)
{
    install_envmap(*scene);
    install_pixel_buffer(*scene);
    install_thin_lens(*scene);
}
