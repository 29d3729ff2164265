/*
 * Registers the classes that modules offer with the registries of a scene. A module either brings
 * its own installer or just a factory function, which is wrapped in an installer that the scene
 * owns once the version has been accepted. The overloads without a scene argument use the scene
 * whose module is being loaded, and do nothing when there is none. Also here are the parts of
 * `zevInstaller` that set parameters and check versions, and the lookup of a parameter's help
 * text.
 */
#include "core/scene/installer.h"

#include "core/scene/modules/module_loader.h"
#include "core/scene/modules/registries.h"
#include "core/scene/scene.h"
#include "core/scene/shading/shader_registry.h"

#include <cstring>

namespace {

// Makes a plain factory function look like an installer. It keeps only the pointer to the
// parameter list, so the list must live as long as the installer.
class zevFactory_installer : public zevInstaller {
public:
    zevFactory_installer(zevFactory factory, int size, const zevParameter* list)
        : factory_(factory), size_(size), list_(list)
    {
    }

    int parameter_block_size() const override { return size_; }
    void* init_parameter_block(zevScene*, void* block) const override { return factory_(block); }
    const zevParameter* parameter_info() const override { return list_; }

private:
    zevFactory factory_;
    int size_;
    const zevParameter* list_;
};

// Translates a type's name, where a trailing star means an array. "zevColor*" has 9 characters and
// passes the length check; the star sets `array_flag` and is cut off, and "zevColor" is then
// looked up, giving `zevCOLOR` combined with `zevARRAY`.
zevType type_named(std::string_view text)
{
    // The limit includes the star.
    constexpr size_t longest_name = 19;
    if (text.size() > longest_name) {
        zev_warning("Unknown type \"%s\"\n", std::string(text).c_str());
        return zevNO_TYPE;
    }

    const zevType array_flag = text.ends_with('*') ? zevARRAY : zevNO_TYPE;
    if (array_flag == zevARRAY)
        text.remove_suffix(1);
    for (const zevType type : {zevCOLOR, zevCOLOR_RGBA, zevFLOAT, zevREAL, zevVECTOR, zevINT, zevBOOLEAN, zevPOINTER,
                               zevMATRIX, zevSTRING, zevSHADER, zevOBJECT, zevCLASS_POINTER}) {
        if (text == zev_type_name(type))
            return zevType(type | array_flag);
    }
    // The star has been removed by now, so the message shows the bare name. The copy into a string
    // is needed because a `string_view` need not end with a null character.
    zev_error("Unknown shader parameter type \"%s\"!\n", std::string(text).c_str());
    return array_flag;
}

/// Makes its parameter list from pairs of texts.
class zevDefinition_installer final : public zevFactory_installer {
public:
    zevDefinition_installer(const char* name, zevFactory factory, int size, const char* const* definitions)
        : zevFactory_installer(factory, size, nullptr)
    {
        // The type is tested before the name, so nothing beyond the closing null is read. Given
        // "zevFloat", "size", "zevColor", null, the loop stores one parameter and stops at
        // "zevColor", whose missing name causes the warning below. The names are not duplicated
        // here.
        for (; definitions && definitions[0] && definitions[1]; definitions += 2)
            list_.push_back({type_named(definitions[0]), definitions[1]});
        if (definitions && definitions[0])
            zev_warning("Incomplete parameter definition for \"%s\" (ignoring last element)\n", name);
        // The list is handed out without a length, so a default entry closes it;
        // `zev_parameter_help` stops at the type `zevNO_TYPE`.
        list_.emplace_back();
    }

    // Replaces the base's list, which is null here. The pointer stays valid because the vector no
    // longer grows after construction.
    const zevParameter* parameter_info() const override { return list_.data(); }

private:
    std::vector<zevParameter> list_;
};

bool is_compatible(int version, const char* kind, const char* name)
{
    // Only an exact match will do: with 0x20005, version 2.5, a module built for 2.4 is refused as
    // well.
    if (version != zevVERSION)
        zev_warning("Cannot register %s \"%s\" (incompatible version %d)\n", kind, name, version);
    return version == zevVERSION;
}

bool is_given(const zevInstaller* installer, const char* kind, const char* name)
{
    // The registries for geometry, animation and output take a reference, so null has to be
    // stopped before the pointer is dereferenced.
    if (!installer)
        zev_error("Missing installer for %s %s\n", kind, name);
    return installer != nullptr;
}

} // namespace

bool zevInstaller::set_parameter(void* block, const char* name, zevType type, const void* value) const
{
    // Without a registry's `parameters` there are neither names nor offsets to go by, so nothing
    // can be set before registration.
    if (!parameters)
        return false;

    // For a string, `value` points to a pointer to the text. The text is duplicated in the pool so
    // that the caller may discard its own, and `value` is redirected to `copy`, which is declared
    // out here because it must still exist when `set` reads it. A null text stays null.
    const char* copy = nullptr;
    if (type == zevSTRING) {
        const char* text = *static_cast<const char* const*>(value);
        copy = text ? parameters->pool->string_dup(text) : nullptr;
        value = &copy;
    }
    return parameters->set(name, type, value, false, block) == zevParameters::Written;
}

bool zevInstaller::is_version_ok(const char* name) const
{
    // Asks the virtual `version()`, so an installer that overrides it is judged by its own answer.
    if (version() != zevVERSION) {
        zev_warning("\"%s\" is version %d.%d (expecting %d.%d)\n", name, zev_major_version(version()),
                    zev_minor_version(version()), zev_major_version(zevVERSION), zev_minor_version(zevVERSION));
    }
    return version() == zevVERSION;
}

void zev_register_shader(zevScene& scene, const char* name, zevInstaller* installer)
{
    // Unlike the other kinds, a null installer is passed on to the registry.
    scene.shader_registry->register_class(name, installer);
}

void zev_register_geometry(zevScene& scene, const char* name, zevInstaller* installer)
{
    if (is_given(installer, "geometry", name))
        scene.object_registry->register_geometry(name, *installer);
}

void zev_register_animation(zevScene& scene, const char* name, zevInstaller* installer)
{
    if (is_given(installer, "animation", name))
        scene.object_registry->register_animation(name, *installer);
}

void zev_register_output(zevScene& scene, const char* name, zevInstaller* installer)
{
    if (is_given(installer, "output", name))
        scene.output_registry->register_driver(name, *installer);
}

void zev_register_shader(const char* name, zevInstaller* installer)
{
    if (zevScene* scene = zev_scene_being_loaded())
        zev_register_shader(*scene, name, installer);
}

void zev_register_shader(zevScene& scene, const char* name, zevFactory factory, int size, const zevParameter* list,
                         int version)
{
    // The version is checked first, so that a refused module leaves no installer behind in the
    // scene.
    if (is_compatible(version, "shader", name))
        zev_register_shader(scene, name, scene.make_owned<zevFactory_installer>(factory, size, list));
}

void zev_register_shader(const char* name, zevFactory factory, int size, const zevParameter* list, int version)
{
    if (zevScene* scene = zev_scene_being_loaded())
        zev_register_shader(*scene, name, factory, size, list, version);
}

void zev_register_geometry(zevScene& scene, const char* name, zevFactory factory, int size, const zevParameter* list,
                           int version)
{
    if (is_compatible(version, "geometry", name))
        zev_register_geometry(scene, name, scene.make_owned<zevFactory_installer>(factory, size, list));
}

void zev_register_shader(const char* name, zevFactory factory, int size, const char* const* definitions, int version)
{
    zevScene* scene = zev_scene_being_loaded();
    if (scene && is_compatible(version, "shader", name))
        zev_register_shader(*scene, name, scene->make_owned<zevDefinition_installer>(name, factory, size, definitions));
}

void zev_register_dso_installer(zevScene& scene, zevInstaller* installer)
{
    scene.module_loader->announce(installer);
}

const char* zev_parameter_help(const zevInstaller* installer, const char* name)
{
    // A null installer, name or list skips the loop and gives null, as does a name that is not
    // found. Entries without a name are passed over, and the first match wins.
    const zevParameter* parameter = installer && name ? installer->parameter_info() : nullptr;
    for (; parameter && parameter->type != zevNO_TYPE; ++parameter) {
        if (parameter->name && std::strcmp(parameter->name, name) == 0)
            return parameter->help;
    }
    return nullptr;
}
