#pragma once

#include "core/scene/platform/string_db.h"
#include "core/scene/platform/threads.h"

/// A named slot through which modules and the application share one object of a scene. It does not own the object.
struct zevRepository {
    void* pointer = nullptr;
    zevLock lock;
};

/// The slots of one scene. Any thread may open them.
class zevRepositories {
public:
    /// The slot of that name, made on first use, and locked: another opener waits until it has been closed.
    zevRepository* open(std::string_view name);

private:
    zevLock lock_;
    zevString_map<zevRepository> slots_;
};

zevRepository* zev_repository_open(zevScene& scene, const char* name);
void* zev_repository_get_pointer(zevRepository* slot);
void zev_repository_set_pointer(zevRepository* slot, void* pointer);
void zev_repository_close(zevRepository* slot);

/// Keeps a slot open for a scope: `zevRepository_access(scene, "zevRT_opt").get<zevRT_scene_options>()`.
class zevRepository_access {
public:
    zevRepository_access(zevScene& scene, const char* name) : slot_(zev_repository_open(scene, name)) {}
    ~zevRepository_access() { zev_repository_close(slot_); }
    zevRepository_access(const zevRepository_access&) = delete;
    zevRepository_access& operator=(const zevRepository_access&) = delete;

    template <class T>
    T* get() const
    {
        return static_cast<T*>(zev_repository_get_pointer(slot_));
    }
    void set(void* pointer) { zev_repository_set_pointer(slot_, pointer); }

private:
    zevRepository* slot_;
};
