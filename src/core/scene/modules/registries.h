#pragma once

#include "core/scene/installer.h"
#include "core/scene/platform/memory.h"
#include "core/scene/platform/string_db.h"

// The classes that a scene can make by name. Entries are never removed; a name registered again shadows the earlier
// entry. Only the thread that drives the scene registers; any may look up.

class zevAnimation;
class zevObject;
class zevOutput_driver;

struct zevRegistry_entry {
    const char* name;
    zevInstaller* installer;
    zevParameters* parameters;
};

/// What the registries of objects and of output drivers share.
class zevClass_registry {
public:
    using Entry = zevRegistry_entry;

    /// Null, without a message, for an unknown name.
    const Entry* lookup(const char* name) const { return name ? entries_.find(name) : nullptr; }

    /// Calls `visit(name, entry)` for every class, in no particular order.
    template <class Visitor>
    void for_each(Visitor visit) const
    {
        entries_.for_each(visit);
    }

    static zevInstaller* installer(const Entry* entry) { return entry ? entry->installer : nullptr; }
    static zevParameters* parameters(const Entry* entry) { return entry ? entry->parameters : nullptr; }

    /// A `zev_malloc` block that holds an object of the class with its defaults; null for a null entry.
    void* new_parameter_block(const Entry* entry) const;

protected:
    explicit zevClass_registry(zevMemory_category category) : category_(category), pool_(8192, category) {}

    /// Without an offset from the installer, the parameters follow a base object of `base_size` bytes.
    bool add(const char* name, zevInstaller& installer, int base_size);

private:
    zevMemory_category category_;
    zevMemory_pool pool_;
    zevString_db<const Entry> entries_;
};

/// Geometry, acceleration structures and animations.
class zevObject_registry : public zevClass_registry {
public:
    zevObject_registry() : zevClass_registry(zevMEMORY_GEOMETRY) {}

    void register_geometry(const char* name, zevInstaller& installer);
    void register_animation(const char* name, zevInstaller& installer);

    /// Warns about an unknown name.
    const Entry* find(const char* name) const;

    /// Animations and geometry share their names, so whoever takes a name from a file asks which it is.
    bool is_animation(const Entry* entry) const;

    /// Both take the block over: when the result is null, it has been destroyed. An object gets its identifier.
    zevObject* build_object(zevScene& scene, const Entry* entry, void* block) const;
    zevAnimation* build_animation(zevScene& scene, const Entry* entry, void* block) const;

private:
    std::vector<const Entry*> animations_;
};

class zevOutput_registry : public zevClass_registry {
public:
    zevOutput_registry() : zevClass_registry(zevMEMORY_GENERAL) {}

    void register_driver(const char* name, zevInstaller& installer);
    const Entry* find(const char* name) const { return lookup(name); }

    /// Takes the block over: when the result is null, it has been destroyed.
    zevOutput_driver* build(zevScene& scene, const Entry* entry, void* block) const;
};
