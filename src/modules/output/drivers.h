/*
 * Declares the installers that give a scene its output drivers, without exposing the driver
 * classes.
 */
#pragma once

class zevScene;

void zev_install_bloom_driver(zevScene& scene);
void zev_install_exr_driver(zevScene& scene);
void zev_install_jpeg_driver(zevScene& scene);
void zev_install_png_driver(zevScene& scene);
void zev_install_texture_driver(zevScene& scene);
void zev_install_tiff_drivers(zevScene& scene);
