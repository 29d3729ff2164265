/*
 * Declares one install function per texture, so that the module's entry needs to know none of
 * their classes.
 */
#pragma once

class zevScene;

void install_bump_textures(zevScene& scene);
void install_colour_textures(zevScene& scene);
void install_fractal_noise(zevScene& scene);
void install_granite(zevScene& scene);
void install_leather(zevScene& scene);
void install_marble(zevScene& scene);
void install_noise(zevScene& scene);
void install_wood(zevScene& scene);
