/*
 * Passes the scene to each texture's install function in turn, so that one module entry registers
 * them all.
 */
#include "modules/textures/module.h"

#include "core/scene/module_class.h"

ZEV_MODULE_ENTRY(scene)
{
    install_bump_textures(*scene);
    install_colour_textures(*scene);
    install_fractal_noise(*scene);
    install_granite(*scene);
    install_leather(*scene);
    install_marble(*scene);
    install_noise(*scene);
    install_wood(*scene);
}
