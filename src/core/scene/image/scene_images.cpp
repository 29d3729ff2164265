/*
 * Passes image requests on to the image database that the scene holds in `scene.images`, and keeps
 * no state of its own. The little it adds is a guard against null names when loading and finding,
 * and the conversion of a pointer and a size into one range.
 */
#include "core/scene/image/image_db.h"
#include "core/scene/scene.h"

void zev_image_add_loader(zevScene& scene, const char* extension, const zevImage_io* loader)
{
    scene.images->add_loader(extension, loader);
}

void zev_image_add_loader(zevScene& scene, const char* extension, zevImage* (*function)(const char* name))
{
    scene.images->add_loader(extension, function);
}

zevImage* zev_image_load(zevScene& scene, const char* name, bool reference)
{
    // Null data with size 0 becomes an empty range in the overload below.
    return zev_image_load(scene, name, nullptr, 0, reference);
}

zevImage* zev_image_load(zevScene& scene, const char* name, const unsigned char* data, int size, bool reference)
{
    // A negative size must be caught before the cast, since `size_t(-1)` would be the largest
    // possible size. Null data also counts as size 0.
    return name ? scene.images->load(name, {data, data && size > 0 ? size_t(size) : 0}, reference) : nullptr;
}

void zev_image_db_add(zevScene& scene, const char* name, zevImage* image)
{
    scene.images->add(name, image);
}

zevImage* zev_image_find(zevScene& scene, const char* name)
{
    return name ? scene.images->find(name) : nullptr;
}

void zev_image_free(zevScene& scene, const zevImage* image, bool force)
{
    scene.images->release(image, force);
}

void zev_image_free(zevScene& scene, const char* name)
{
    scene.images->release(name);
}

void zev_image_free_mode(zevScene& scene, bool keep, bool free_now)
{
    scene.images->set_keep_mode(keep, free_now);
}

void zev_image_release_all(zevScene& scene, bool keep_locked)
{
    scene.images->release_all(keep_locked);
}

void* zev_image_base_ptr(zevScene& scene)
{
    return scene.images->first();
}

void zev_image_base_release(zevScene& scene, void* mark)
{
    // The mark has to be an entry from `zev_image_base_ptr`, because the cast back from `void*`
    // checks nothing.
    scene.images->release_after(static_cast<const zevImage_entry*>(mark));
}

void zev_image_lock(zevScene& scene, const char* name)
{
    scene.images->set_locked(name, true);
}

void zev_image_unlock(zevScene& scene, const char* name)
{
    scene.images->set_locked(name, false);
}

zevImage_entry* zev_image_list(zevScene& scene)
{
    return scene.images->first();
}

void zev_image_list_print(zevScene& scene)
{
    scene.images->print();
}
