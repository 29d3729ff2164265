#pragma once

class zevScene;

void install_constant(zevScene& scene);
void install_dielectric(zevScene& scene);
void install_diffuse(zevScene& scene);
void install_emissive(zevScene& scene);
void install_gem(zevScene& scene);
void install_liquid(zevScene& scene);
void install_metal(zevScene& scene);
void install_paint(zevScene& scene);
void install_solid_glass(zevScene& scene);
void install_thin_film(zevScene& scene);
void install_window_glass(zevScene& scene);
