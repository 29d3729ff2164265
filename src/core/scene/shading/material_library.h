#pragma once

#include "core/scene/platform/memory.h"
#include "core/scene/platform/string_db.h"
#include "core/scene/shading/material.h"

#include <memory>
#include <unordered_set>

class zevMaterial_ids;

/// The materials of one scene: those of the project, those of the library, and the extra ones that were read from a
/// material file without entering the scene. Callers serialise their changes; only the identifiers have a lock.
///
/// A scene may adopt the library materials of another. From then on both share that list and the identifiers. Either
/// may end first, and takes out of what is shared the materials that lie in its memory.
class zevMaterial_library {
public:
    zevMaterial_library();
    ~zevMaterial_library();
    zevMaterial_library(const zevMaterial_library&) = delete;
    zevMaterial_library& operator=(const zevMaterial_library&) = delete;

    /// Follows the name mapping. `where` is `zevMaterial::InProject`, `zevMaterial::InLibrary` or both.
    zevMaterial* find(const char* name, uint32_t where) const;
    zevMaterial* find_extra(const char* name) const;
    zevMaterial* from_id(int id) const;
    zevMaterial* from_index(int index) const;

    /// An empty material of the project, or of the extra list.
    zevMaterial* create(zevScene& scene, const char* name);
    zevMaterial* add_extra(const char* name);
    zevMaterial* current() const { return current_; }

    /// The material for one more object: without `share`, a duplicate when its shaders keep per-object data.
    zevMaterial* use(zevScene& scene, const char* name, bool share);
    zevMaterial* use_extra(zevScene& scene, const char* name, bool share);

    /// Enters the material under a copy of the name: into the library when it has that flag, else into the project.
    void add(zevMaterial* material, const char* name);
    void remove(zevMaterial* material);
    void remove_project_materials();
    const char* rename(zevMaterial* material, const char* name);
    std::string unique_name(const char* name, uint32_t where) const;

    /// A new material in a pool of this library's scene, with an identifier and in no list.
    zevMaterial* allocate(zevMemory_pool& pool);
    void assign_id(zevMaterial* material);
    bool remove_id(const zevMaterial* material);

    void adopt(zevMaterial_library& other);

    void add_mapping(const char* import_name, const char* material_name) { mapping_[import_name] = material_name; }
    void clear_mapping() { mapping_.clear(); }

    /// Removed materials keep their place in these lists.
    std::span<zevMaterial* const> project_materials() const { return project_.materials; }
    std::span<zevMaterial* const> library_materials() const { return library_->materials; }
    std::span<zevMaterial* const> extra_materials() const { return extra_; }
    void clear_extra() { extra_.clear(); }

    /// Added to an index, makes it count in the library's list alone.
    static constexpr int LibraryIndex = 0x40000000;

private:
    struct Shelf {
        zevMemory_pool names{8192};
        zevString_map<std::vector<zevMaterial*>> by_name; ///< the newest of a name last
        std::vector<zevMaterial*> materials;

        zevMaterial* find(std::string_view name) const;
        void enter(zevMaterial* material, const char* name);
        bool forget(const zevMaterial* material);
    };

    Shelf& shelf_for(const zevMaterial& material);
    zevMaterial* find_unmapped(std::string_view name, uint32_t where) const;
    zevMaterial* prepare_for_use(zevScene& scene, zevMaterial* material, const char* name, bool share);

    zevMemory_pool pool_{8192};
    std::unordered_set<const zevMaterial*> own_; ///< those that lie in this scene's memory
    Shelf project_;
    std::shared_ptr<Shelf> library_;
    std::shared_ptr<Shelf> former_library_; ///< keeps the names of materials that objects may still show
    std::shared_ptr<zevMaterial_ids> ids_;
    std::vector<zevMaterial*> extra_;
    zevString_map<std::string> mapping_;
    zevMaterial* current_ = nullptr;
};
