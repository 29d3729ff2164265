/*
 * The module's entry point, which registers its materials with the scene by calling every function
 * that module.h declares.
 */
#include "modules/materials/module.h"

#include "core/scene/module_class.h"

ZEV_MODULE_ENTRY(scene)
{
    // The calls follow the alphabetical order of the header, which makes a gap easy to spot. A new
    // material needs its declaration there and its call here, or scenes will not find its shader.
    install_advanced(*scene);
    install_anisotropic(*scene);
    install_bumpmap(*scene);
    install_composite(*scene);
    install_constant(*scene);
    install_cutaway(*scene);
    install_dielectric(*scene);
    install_diffuse(*scene);
    install_emissive(*scene);
    install_gem(*scene);
    install_general(*scene);
    install_grainor_plastic(*scene);
    install_ground(*scene);
    install_leather(*scene);
    install_liquid(*scene);
    install_measured_paint(*scene);
    install_metal(*scene);
    install_metallic_paint(*scene);
    install_paint(*scene);
    install_plastic(*scene);
    install_solid_glass(*scene);
    install_thin_film(*scene);
    install_toon(*scene);
    install_translucent(*scene);
    install_velvet(*scene);
    install_window_glass(*scene);
    install_wireframe(*scene);
    install_xray(*scene);
}
