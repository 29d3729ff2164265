#pragma once

#include "core/scene/image/image.h"
#include "core/scene/platform/memory.h"
#include "core/scene/platform/string_db.h"
#include "core/scene/platform/threads.h"

#include <span>

/// Reads one file format. Any thread may call it, several at once. The caller owns the result, which is null, after a
/// message, when the picture cannot be read.
class zevImage_io {
public:
    virtual ~zevImage_io() = default;
    virtual zevImage* load(const char* name) const = 0;
    virtual zevImage* load(const unsigned char* data, int size) const = 0;
};

struct zevImage_entry {
    const char* name;
    zevImage* image; ///< Null records that no loader could read the name; it is not tried again.
    zevImage_entry* next;
    int references;
    bool locked;     ///< The entry outlives a clearing of the scene.
    uint64_t serial; ///< Later entries have larger ones.
};

/// The images of one scene, shared by name and owned here. Any thread may call it; loaders run without its lock.
/// The functions below the class describe the operations.
class zevImage_db {
public:
    zevImage_db() = default;
    ~zevImage_db() { release_all(false); }

    void add_loader(const char* extension, const zevImage_io* loader);
    void add_loader(const char* extension, zevImage* (*function)(const char* name));

    zevImage* load(const char* name, std::span<const unsigned char> data, bool reference);
    void add(const char* name, zevImage* image);
    zevImage* find(const char* name) const;

    void release(const zevImage* image, bool force);
    void release(const char* name);
    void set_keep_mode(bool keep, bool free_now);
    void release_all(bool keep_locked);
    void release_after(const zevImage_entry* mark);
    void set_locked(const char* name, bool locked);

    zevImage_entry* first() const;
    void print() const;

private:
    void adopt(const zevImage_io* loader);
    std::vector<const zevImage_io*> loaders_for(std::string_view name) const;
    zevImage_entry* entry_named(std::string_view name) const;
    zevImage* store(const char* name, zevImage* image, int references);
    bool drop_reference(zevImage_entry& entry) const;
    void destroy_if_unlisted(zevImage* image) const;
    template <class Predicate>
    void remove_if(Predicate should_go);

    mutable std::mutex mutex_;
    std::condition_variable load_ended_;
    std::vector<std::string_view> pending_loads_;

    zevString_db<const zevImage_io> loaders_by_extension_;
    std::vector<const zevImage_io*> catch_all_loaders_;
    std::vector<std::unique_ptr<const zevImage_io>> owned_loaders_;

    zevMemory_pool pool_{2048};
    zevImage_entry* entries_ = nullptr;
    uint64_t next_serial_ = 0;
    bool keep_unreferenced_ = false;
};

/// Registers a loader for a lower-case extension of three or four characters; the newest one wins and stays the
/// caller's. Under "*" it is tried for every name that is still unread, and the database takes it over.
void zev_image_add_loader(zevScene& scene, const char* extension, const zevImage_io* loader);
void zev_image_add_loader(zevScene& scene, const char* extension, zevImage* (*function)(const char* name));

/// The image of that name, read from its file on first use; null when that fails. With `reference` it stays until a
/// matching `zev_image_free`.
zevImage* zev_image_load(zevScene& scene, const char* name, bool reference);

/// The same with the file's bytes at hand. The name still chooses the loader.
zevImage* zev_image_load(zevScene& scene, const char* name, const unsigned char* data, int size, bool reference);

/// Takes over a ready image, with one reference, and destroys the one that had the name.
void zev_image_db_add(zevScene& scene, const char* name, zevImage* image);

/// Neither loads nor counts a reference.
zevImage* zev_image_find(zevScene& scene, const char* name);

/// Drops a reference. The image goes with its last one unless keep mode is on, and at once when forced.
void zev_image_free(zevScene& scene, const zevImage* image, bool force = false);
void zev_image_free(zevScene& scene, const char* name);

/// Sets keep mode; `free_now` first destroys the images without a reference.
void zev_image_free_mode(zevScene& scene, bool keep, bool free_now);
void zev_image_release_all(zevScene& scene, bool keep_locked);

/// Takes a mark, and destroys all that was added since.
void* zev_image_base_ptr(zevScene& scene);
void zev_image_base_release(zevScene& scene, void* mark);

void zev_image_lock(zevScene& scene, const char* name);
void zev_image_unlock(zevScene& scene, const char* name);

/// The newest entry. The list may be walked only while no other thread changes it.
zevImage_entry* zev_image_list(zevScene& scene);
void zev_image_list_print(zevScene& scene);
