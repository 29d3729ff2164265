/*
 * Keeps the materials of a scene findable by name, by identifier and by position. The project and
 * the library each have a shelf: a list in order of arrival, which gives positions, and a table
 * from names to materials, which a removal or a new name changes without moving anything in the
 * list. Lookups by name try the project before the library. The library's shelf and the
 * identifiers may be shared with a second scene, so each library records which materials lie in
 * its own memory and withdraws those when it ends.
 */
#include "core/scene/shading/material_library.h"

#include "core/scene/scene.h"

#include <array>
#include <utility>

/// The identifiers of the materials of one scene, or of two that share their library. Any thread may call it.
class zevMaterial_ids {
public:
    // The counter only moves forward, so the first material gets 1 and a number freed by erase()
    // is not given to the next one.
    void assign(zevMaterial* material)
    {
        const std::scoped_lock guard(lock_);
        while (!materials_.try_emplace(++last_, material).second) {
        }
        material->id = last_;
    }

    zevMaterial* find(int id) const
    {
        const std::scoped_lock guard(lock_);
        const auto entry = materials_.find(id);
        return entry == materials_.end() ? nullptr : entry->second;
    }

    /// False when the material's identifier is not its own.
    bool erase(const zevMaterial* material)
    {
        const std::scoped_lock guard(lock_);
        const auto entry = materials_.find(material->id);
        // The number alone proves nothing: the second extra material has the id 1, which is also
        // the first that assign() gives. Without comparing the pointers, erasing the one would
        // drop the entry of the other.
        if (entry == materials_.end() || entry->second != material)
            return false;
        materials_.erase(entry);
        return true;
    }

    void erase_all(const std::unordered_set<const zevMaterial*>& materials)
    {
        const std::scoped_lock guard(lock_);
        std::erase_if(materials_, [&](const auto& entry) { return materials.contains(entry.second); });
    }

private:
    mutable std::mutex lock_;
    std::unordered_map<int, zevMaterial*> materials_;
    int last_ = 0;
};

namespace {

constexpr uint32_t anywhere = zevMaterial::InProject | zevMaterial::InLibrary;

void mark_removed(zevMaterial& material)
{
    material.name = "";
    material.set(zevMaterial::Removed);
}

bool keeps_per_object_data(const zevMaterial& material)
{
    return std::ranges::any_of(std::array{material.surface, material.volume, material.shadow},
                               [](const zevShader* shader) { return shader && shader->definition->per_object; });
}

// "Wood" with 2 becomes "Wood #2", and "Wood #2" with 3 becomes "Wood #3". Whatever follows the
// last '#' is replaced, digits or not; a name that ends in '#' comes back unchanged.
std::string numbered(std::string_view name, int number)
{
    const size_t hash = name.rfind('#');
    if (hash == name.npos)
        return std::string(name) + " #" + std::to_string(number);
    if (hash + 1 == name.size())
        return std::string(name);
    return std::string(name.substr(0, hash + 1)) + std::to_string(number);
}

} // namespace

zevMaterial* zevMaterial_library::Shelf::find(std::string_view name) const
{
    const auto entry = by_name.find(name);
    // The newest material of a name wins. back() needs a list that is not empty, which is why
    // names without materials are taken out of the table.
    return entry == by_name.end() ? nullptr : entry->second.back();
}

void zevMaterial_library::Shelf::enter(zevMaterial* material, const char* name)
{
    material->name = names.string_dup(name);
    by_name[name].push_back(material);
}

// Finds the material through its present name, so it must run before that name changes. The list
// `materials` is left alone, which keeps the positions of the others.
bool zevMaterial_library::Shelf::forget(const zevMaterial* material)
{
    const auto entry = material->name ? by_name.find(std::string_view(material->name)) : by_name.end();
    if (entry == by_name.end() || std::erase(entry->second, material) == 0)
        return false;
    if (entry->second.empty())
        by_name.erase(entry);
    return true;
}

zevMaterial_library::zevMaterial_library()
    : library_(std::make_shared<Shelf>()), ids_(std::make_shared<zevMaterial_ids>())
{
}

zevMaterial_library::~zevMaterial_library()
{
    // The shared shelf and identifiers can outlive this object, while its materials go with its
    // pools. All these steps compare addresses and never look into a material.
    ids_->erase_all(own_);
    const auto is_own = [&](const zevMaterial* material) { return own_.contains(material); };
    std::erase_if(library_->materials, is_own);
    for (auto& [name, materials] : library_->by_name)
        std::erase_if(materials, is_own);
    std::erase_if(library_->by_name, [](const auto& entry) { return entry.second.empty(); });
}

zevMaterial_library::Shelf& zevMaterial_library::shelf_for(const zevMaterial& material)
{
    return material.has(zevMaterial::InLibrary) ? *library_ : project_;
}

zevMaterial* zevMaterial_library::find_unmapped(std::string_view name, uint32_t where) const
{
    zevMaterial* found = where & zevMaterial::InProject ? project_.find(name) : nullptr;
    return !found && (where & zevMaterial::InLibrary) ? library_->find(name) : found;
}

zevMaterial* zevMaterial_library::find(const char* name, uint32_t where) const
{
    if (!name)
        return nullptr;
    const auto mapped = mapping_.find(std::string_view(name));
    // The mapping is applied once: with "A" to "B" and "B" to "C", a search for "A" looks for "B",
    // and not for "A" itself.
    return find_unmapped(mapped == mapping_.end() ? name : mapped->second.c_str(), where);
}

// Ignores the mapping, and takes the oldest of several materials with one name, where a shelf
// takes the newest.
zevMaterial* zevMaterial_library::find_extra(const char* name) const
{
    const auto has_name = [&](const zevMaterial* material) { return std::string_view(material->name) == name; };
    const auto found = name ? std::ranges::find_if(extra_, has_name) : extra_.end();
    return found == extra_.end() ? nullptr : *found;
}

zevMaterial* zevMaterial_library::from_id(int id) const
{
    return ids_->find(id);
}

zevMaterial* zevMaterial_library::from_index(int index) const
{
    const auto project = project_materials(), library = library_materials();
    if (index < 0)
        return nullptr;
    if (size_t(index) < project.size())
        return project[index];
    // With three project and two library materials, index 4 gives the second of the library, as
    // does LibraryIndex + 1; index 5 gives null. The result may be a material already marked as
    // removed.
    const size_t in_library = index & LibraryIndex ? index & ~LibraryIndex : index - project.size();
    return in_library < library.size() ? library[in_library] : nullptr;
}

zevMaterial* zevMaterial_library::allocate(zevMemory_pool& pool)
{
    auto* material = pool.make<zevMaterial>();
    own_.insert(material);
    assign_id(material);
    return material;
}

zevMaterial* zevMaterial_library::create(zevScene&, const char* name)
{
    current_ = allocate(pool_);
    add(current_, name);
    zev_vnote("Added material '%s'\n", name);
    return current_;
}

zevMaterial* zevMaterial_library::add_extra(const char* name)
{
    // The id is the position in the extra list and is not registered, so from_id() does not lead
    // here.
    current_ = pool_.make<zevMaterial>(zevMaterial{.name = pool_.string_dup(name), .id = int(extra_.size())});
    own_.insert(current_);
    extra_.push_back(current_);
    zev_vnote("Added material '%s'\n", name);
    return current_;
}

zevMaterial* zevMaterial_library::use(zevScene& scene, const char* name, bool share)
{
    zevMaterial* material = name ? find_unmapped(name, anywhere) : nullptr;
    // An import that keeps the scene's materials names them by the file's names, which the mapping turns into the
    // scene's; the file's own definition of such a name went to the scene's material too.
    if (!material)
        material = find(name, anywhere);
    return prepare_for_use(scene, material, name, share);
}

zevMaterial* zevMaterial_library::use_extra(zevScene& scene, const char* name, bool share)
{
    return prepare_for_use(scene, find_extra(name), name, share);
}

zevMaterial* zevMaterial_library::prepare_for_use(zevScene& scene, zevMaterial* material, const char* name, bool share)
{
    if (!material)
        return nullptr;
    if (!material->surface && !material->volume)
        zev_error("Requested material \"%s\" has no surface or volume shader\n", name);
    if (share || !keeps_per_object_data(*material))
        return material;

    zevMaterial* copy = material->duplicate(scene, pool_);
    // Only the list is extended here, not the table of names, so a later search for the name is
    // not led to this copy.
    shelf_for(*copy).materials.push_back(copy);
    if (scene.options.shader_debug)
        copy->install_debugger(name);
    return copy;
}

void zevMaterial_library::add(zevMaterial* material, const char* name)
{
    // The flag InLibrary must be set before this call, since it picks the shelf. No identifier is
    // given here; that is up to allocate() or assign_id().
    Shelf& shelf = shelf_for(*material);
    shelf.enter(material, name);
    shelf.materials.push_back(material);
}

void zevMaterial_library::remove(zevMaterial* material)
{
    if (!remove_id(material))
        zev_warning("Inconsistent material ids\n");
    // Must come before mark_removed(), which replaces the name that forget() searches by.
    if (!project_.forget(material))
        library_->forget(material);
    mark_removed(*material);
}

// Unlike remove(), this empties the list too, so positions start again from 0. The identifiers
// stay registered: from_id() still returns these materials, now flagged as removed.
void zevMaterial_library::remove_project_materials()
{
    for (zevMaterial* material : project_.materials)
        mark_removed(*material);
    project_.materials.clear();
    project_.by_name.clear();
}

const char* zevMaterial_library::rename(zevMaterial* material, const char* name)
{
    // The shelf that really held the name goes before the one that the flag suggests. The material
    // keeps its place in the list but becomes the newest of its new name.
    Shelf& shelf = project_.forget(material) ? project_ : library_->forget(material) ? *library_ : shelf_for(*material);
    shelf.enter(material, name);
    return material->name;
}

std::string zevMaterial_library::unique_name(const char* name, uint32_t where) const
{
    constexpr int last_try = 4095;
    for (int i = 0; i <= last_try; ++i) {
        // For a taken "Wood" this tries "Wood #1", "Wood #2" and so on. The last try jumps to the
        // number of project materials plus one. If that is taken as well, the caller gets the name
        // back as it was, so the result can still be in use.
        std::string candidate = i == 0 ? name : numbered(name, i < last_try ? i : int(project_.materials.size()) + 1);
        if (!find_unmapped(candidate, where))
            return candidate;
    }
    zev_warning("Cannot create unique material for \"%s\"\n", name);
    return name;
}

void zevMaterial_library::assign_id(zevMaterial* material)
{
    ids_->assign(material);
}

bool zevMaterial_library::remove_id(const zevMaterial* material)
{
    return ids_->erase(material);
}

void zevMaterial_library::adopt(zevMaterial_library& other)
{
    if (library_ == other.library_)
        return;

    // Must happen before the exchange, while `library_` is still the old shelf.
    for (const zevMaterial* material : library_->materials)
        remove_id(material);
    former_library_ = std::exchange(library_, other.library_);
    other.ids_ = ids_;

    // Both registers count from 1, so the adopted materials may carry numbers that this scene has
    // already given out. They get new ones, and numbers noted for them earlier no longer hold.
    for (zevMaterial* material : library_->materials) {
        if (!material->has(zevMaterial::Removed))
            assign_id(material);
    }
}
