// "zevoutput.so": the drivers that turn a final render into files and textures.
//
// No driver is called "pic". That is the type of a scene's default picture output, which thereby makes no file.

#include "core/scene/module_class.h"
#include "modules/output/drivers.h"

ZEV_MODULE_ENTRY(scene)
{
    zev_install_bloom_driver(*scene);
    zev_install_exr_driver(*scene);
    zev_install_jpeg_driver(*scene);
    zev_install_png_driver(*scene);
    zev_install_texture_driver(*scene);
    zev_install_tiff_drivers(*scene);
}
