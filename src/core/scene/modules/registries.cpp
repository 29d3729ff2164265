/*
 * Registers classes by name and turns a name back into a living object. Registration stores an
 * entry that ties the name to its installer and parameter table. Later a caller looks the entry
 * up, gets a zeroed block with defaults from `new_parameter_block`, fills it in, and hands it to a
 * build method, which takes it over. Entries and parameter tables lie in the registry's pool, so
 * pointers to them last as long as the registry.
 */
#include "core/scene/modules/registries.h"

#include "core/scene/hierarchy/animation.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/output.h"
#include "core/scene/platform/messages.h"

#include <cstring>

namespace {

template <class T>
T* build_or_destroy(zevScene& scene, const zevRegistry_entry* entry, void* block, void (*destroy)(T*))
{
    if (!entry || !block)
        return nullptr;
    void* const built = entry->installer->build(&scene, block);
    // When the installer refuses, the block still holds an object with its defaults, so it needs
    // the destructor and not just a free.
    if (!built)
        destroy(static_cast<T*>(block));
    return static_cast<T*>(built);
}

} // namespace

bool zevClass_registry::add(const char* name, zevInstaller& installer, int base_size)
{
    if (!installer.is_version_ok(name))
        return false;

    // A negative offset means that the installer gave none. With a block of 200 bytes and a base
    // of 80, the parameters start at 80 and span 120.
    const int offset = installer.parameter_offset() < 0 ? base_size : installer.parameter_offset();
    auto* parameters = pool_.make<zevParameters>();
    parameters->init(name, installer.parameter_block_size() - offset, installer.parameter_info(), offset, pool_);
    installer.parameters = parameters;
    entries_.add(name, pool_.make<Entry>(Entry{parameters->name, &installer, parameters}));
    return true;
}

void* zevClass_registry::new_parameter_block(const Entry* entry) const
{
    if (!entry)
        return nullptr;
    const size_t size = std::max(entry->installer->parameter_block_size(), entry->parameters->size);
    void* const block = zev_malloc2(size, category_);
    // `memset` returns the block, so the zeroing happens before the installer writes its defaults.
    if (block)
        entry->installer->init_parameter_block(nullptr, std::memset(block, 0, size));
    return block;
}

void zevObject_registry::register_geometry(const char* name, zevInstaller& installer)
{
    if (add(name, installer, sizeof(zevObject)))
        zev_vnote("Registered geometry \"%s\"\n", name);
}

void zevObject_registry::register_animation(const char* name, zevInstaller& installer)
{
    if (add(name, installer, sizeof(zevAnimation))) {
        // The lookup finds the entry just added, as the newest one shadows its namesakes.
        animations_.push_back(lookup(name));
        zev_vnote("Registered animation \"%s\"\n", name);
    }
}

const zevRegistry_entry* zevObject_registry::find(const char* name) const
{
    const Entry* entry = lookup(name);
    if (!entry)
        zev_warning("Cannot find geometry \"%s\"\n", name ? name : "");
    return entry;
}

bool zevObject_registry::is_animation(const Entry* entry) const
{
    // Compares entries, not names: geometry registered later under an animation's name is not
    // taken for one.
    return std::ranges::count(animations_, entry) != 0;
}

zevObject* zevObject_registry::build_object(zevScene& scene, const Entry* entry, void* block) const
{
    zevObject* object = build_or_destroy(scene, entry, block, zev_object_destroy);
    if (object)
        zev_object_id_map_assign(scene, object);
    return object;
}

zevAnimation* zevObject_registry::build_animation(zevScene& scene, const Entry* entry, void* block) const
{
    return build_or_destroy(scene, entry, block, zev_animation_destroy);
}

void zevOutput_registry::register_driver(const char* name, zevInstaller& installer)
{
    if (add(name, installer, sizeof(zevOutput_driver)))
        zev_vnote("Registered \"%s\"\n", name);
}

zevOutput_driver* zevOutput_registry::build(zevScene& scene, const Entry* entry, void* block) const
{
    return build_or_destroy(scene, entry, block, zev_output_driver_destroy);
}
