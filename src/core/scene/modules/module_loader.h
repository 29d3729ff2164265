#pragma once

#include "core/scene/installer.h"
#include "core/scene/platform/memory.h"

#include <string>
#include <vector>

/// Opens the modules of one facade, and closes them when it ends, which must be after the scene.
///
/// A module may announce an installer for an object of its own. Between `load` and `build` that object is pending:
/// whoever loads the module may fill `parameter_block` through `parameters`.
class zevModule_loader {
public:
    zevModule_loader() = default;
    ~zevModule_loader();
    zevModule_loader(const zevModule_loader&) = delete;
    zevModule_loader& operator=(const zevModule_loader&) = delete;

    /// Safe for names that come from a file: only a library in the application's folder or on ZEVPATH is opened.
    bool load(zevScene& scene, const char* name, bool quiet);
    bool load_described(zevScene& scene, const char* name, const char* description, bool quiet);
    void load_defaults(zevScene& scene);

    /// Whether the last name given to `load` was on the not-load list.
    bool skipped() const { return skipped_; }

    /// Null when no object is pending.
    zevParameters* parameters() const { return pending_.parameters; }
    void* parameter_block() const { return pending_.block; }
    const zevInstaller* pending_installer() const { return pending_.installer; }
    void build(zevScene& scene);

    void announce(zevInstaller* installer) { pending_.installer = installer; }
    void add_no_load(const char* name);
    void remove_no_load(const char* name);

private:
    struct Pending {
        zevInstaller* installer = nullptr;
        zevParameters* parameters = nullptr;
        void* block = nullptr;
    };

    bool open_and_initialise(zevScene& scene, const char* name, bool quiet);
    void prepare_pending(zevScene& scene, const char* name);

    std::vector<void*> libraries_;
    std::vector<std::string> not_to_load_;
    zevMemory_pool pool_{32768};
    Pending pending_;
    bool skipped_ = false;
};

void zev_no_load_shared_library(zevScene& scene, const char* name);
void zev_remove_no_load_shared_library(zevScene& scene, const char* name);

/// The scene for which this thread is running a module's entry function; otherwise null.
zevScene* zev_scene_being_loaded();
