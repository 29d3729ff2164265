/*
 * Declares the installers that the module's entry calls with its scene.
 */
#pragma once

class zevScene;

void install_area_light(zevScene& scene);
void install_ies_light(zevScene& scene);
void install_point_light(zevScene& scene);
