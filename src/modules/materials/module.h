/*
 * Declares one install function for each material, so that module.cpp can register them all
 * without seeing their classes, which stay private to their own sources.
 */
#pragma once

/* A forward declaration is enough, as the scene is only passed by reference. */
class zevScene;

void install_advanced(zevScene& scene);
void install_anisotropic(zevScene& scene);
void install_bumpmap(zevScene& scene);
void install_composite(zevScene& scene);
void install_constant(zevScene& scene);
void install_cutaway(zevScene& scene);
/* Registers "zev_glass", the boundary with two indices; the simpler body of glass is
   install_solid_glass(). */
void install_dielectric(zevScene& scene);
void install_diffuse(zevScene& scene);
void install_emissive(zevScene& scene);
void install_gem(zevScene& scene);
void install_general(zevScene& scene);
void install_grainor_plastic(zevScene& scene);
void install_ground(zevScene& scene);
void install_leather(zevScene& scene);
void install_liquid(zevScene& scene);
void install_measured_paint(zevScene& scene);
void install_metal(zevScene& scene);
void install_metallic_paint(zevScene& scene);
void install_paint(zevScene& scene);
void install_plastic(zevScene& scene);
/* The shader's name in scenes is "zev_glass_simple". */
void install_solid_glass(zevScene& scene);
void install_thin_film(zevScene& scene);
void install_toon(zevScene& scene);
void install_translucent(zevScene& scene);
void install_velvet(zevScene& scene);
void install_window_glass(zevScene& scene);
void install_wireframe(zevScene& scene);
void install_xray(zevScene& scene);
