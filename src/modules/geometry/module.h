/*
 * Lets the module's entry point call installers defined in separate source files.
 */
#pragma once

class zevScene;

void install_accelerators(zevScene& scene);
void install_nurbs(zevScene& scene);
void install_sphere(zevScene& scene);
void install_triangles(zevScene& scene);
