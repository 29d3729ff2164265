/*
 * Makes the shader instances of one scene in pool memory, each a zevShader header with a block
 * laid out as its installer describes. Registration turns an installer into a definition that
 * holds the sizes and the parameter table. Creation finds that definition, lets the installer fill
 * in defaults and then copies the preset of the class, if it has one. Values are set through the
 * table, which instances of a class share, before the installer builds the finished instance.
 */
#include "core/scene/shading/shader_registry.h"

#include "core/scene/installer.h"
#include "core/scene/scene.h"

#include <cstring>

namespace {

/// Where the parameters of a class begin that has nothing before them but its virtual table.
constexpr int default_parameter_offset = sizeof(zevShader) + sizeof(zevShader_base);

/// An installer must work in the block that it is given.
void bring_back(zevShader& instance, const void* address)
{
    void* const block = &instance.base();
    if (address == block)
        return;
    // block_size leaves out the zevShader header, so the definition and bindings of the instance
    // survive the copy.
    std::memcpy(block, address, instance.definition->block_size);
    zev_warning("Address of shader \"%s\" changed during initialization\n", instance.name());
}

bool is_same_class(const zevShader_definition& a, const zevShader_definition& b)
{
    // An equal name does not prove an equal class, since two scenes can register different
    // installers under it. The layout must match as well.
    return typeid(*a.installer) == typeid(*b.installer) && a.block_size == b.block_size &&
           a.installer->parameter_info() == b.installer->parameter_info();
}

void report_return_type(const zevShader& instance, const zevParameters::Entry& parameter, const zevShader& sub_shader)
{
    const zevType returned = sub_shader.definition->installer->return_type();
    if (returned == parameter.type)
        return;

    const bool only_drops_alpha = returned == zevCOLOR_RGBA && parameter.type == zevCOLOR;
    // A mismatch is only reported; the caller binds the shader anyway. RGBA for a colour parameter
    // merely gets a note, a float for a colour a warning, and anything but a shader for a
    // zevSHADER parameter an error.
    const auto report = parameter.type == zevSHADER ? zev_error : only_drops_alpha ? zev_vnote : zev_warning;
    report("Return type of shader \"%s\" is %s. Expected %s for shader \"%s\" parameter \"%s\"\n", sub_shader.name(),
           zev_type_name(returned), zev_type_name(parameter.type), instance.name(), parameter.name);
}

} // namespace

zevShader_registry::~zevShader_registry()
{
    zev_vnote("Shader library exit\n");
}

void zevShader_registry::register_class(const char* name, zevInstaller* installer)
{
    if (!installer) {
        zev_error("Installing NULL shader??\n");
        return;
    }
    if (!installer->is_version_ok(name))
        return;
    definitions_.add(name, define(name, *installer));
    // Presets made by create_instance raise the same counter, so the numbers printed here can
    // skip.
    zev_vnote("Registered shader #%d \"%s\"\n", class_count_++, name);
}

zevShader_definition* zevShader_registry::define(const char* name, zevInstaller& installer)
{
    const int offset = installer.parameter_offset() < 0 ? default_parameter_offset : installer.parameter_offset();
    const int declared_size = sizeof(zevShader) + installer.parameter_block_size();
    auto* parameters = pool_.make<zevParameters>();
    // Offsets count from the start of the instance, header included. With a declared size of 200
    // and an offset of 80, 120 bytes are left for parameters.
    parameters->init(name, declared_size - offset, installer.parameter_info(), offset, pool_);
    installer.parameters = parameters;

    // The larger size wins, so that the table never describes bytes beyond the instance. For 200
    // declared, a table size of 216 and a header of 64, the instance takes 216 bytes and its block
    // 152.
    const int instance_size = std::max(declared_size, parameters->size);
    return pool_.make<zevShader_definition>(zevShader_definition{
        .name = parameters->name,
        .installer = &installer,
        .scene = &scene_,
        .instance_size = instance_size,
        .block_size = instance_size - int(sizeof(zevShader)),
        .parameters = parameters,
        .per_object = installer.has_object_specific_data() || (installer.flags() & zevInstaller::PerObjectData) != 0,
    });
}

zevShader_definition* zevShader_registry::adopt_definition(zevShader_definition& definition)
{
    if (definition.scene == &scene_)
        return &definition;
    if (zevShader_definition* own = find(definition.name); own && is_same_class(*own, definition))
        return own;

    // A class that only the other scene knows can be borrowed, but for no longer than that scene lives.
    auto* borrowed = pool_.make<zevShader_definition>(definition);
    // The copy still shares the installer and parameter table of the other scene. It is not
    // entered in definitions_, so find does not return it and adopting the original again makes
    // another copy.
    borrowed->scene = &scene_;
    // The preset is an instance of the other scene.
    borrowed->prototype = nullptr;
    return borrowed;
}

zevShader* zevShader_registry::instantiate(zevShader_definition& definition)
{
    void* const memory = pool_.alloc(definition.instance_size);
    if (!memory)
        return nullptr;
    // Parameters for which the installer sets no default read as zero.
    std::memset(memory, 0, definition.instance_size);
    auto* instance = new (memory) zevShader{.definition = &definition};
    // Null is no failure here, unlike in finish_instance: the block simply stays where it is.
    if (const void* address = definition.installer->init_parameter_block(nullptr, &instance->base()))
        bring_back(*instance, address);
    return instance;
}

zevShader* zevShader_registry::create_instance(const char* name, const char* new_name)
{
    zevShader_definition* definition = find(name);
    zevShader* instance = definition ? instantiate(*definition) : nullptr;
    if (!instance)
        return nullptr;

    if (const zevShader* prototype = definition->prototype) {
        zev_shader_copy(scene_, prototype, instance);
        // Gives the instance a binding table of its own, so that rebinding a sub-shader in it
        // leaves the preset alone.
        set_bindings(*instance, prototype->bindings());
    }

    if (!new_name) {
        zev_vnote("Created instance of the \"%s\" shader\n", name);
        return instance;
    }

    // The instance needs a definition of its own before it becomes a preset; otherwise the class
    // it was made from would change too. Values set on it later also reach instances created after
    // that, because the prototype is this very instance.
    instance->definition = pool_.make<zevShader_definition>(*definition);
    instance->definition->prototype = instance;
    definitions_.add(new_name, instance->definition);
    ++class_count_;
    zev_vnote("Defining new shader \"%s\" from \"%s\"\n", new_name, name);
    return instance;
}

zevParameters* zevShader_registry::instance_parameters(zevShader* instance)
{
    if (!instance)
        return nullptr;
    // The table belongs to the class, so an attribute left by the previous instance would
    // otherwise show up in this one.
    instance->definition->parameters->attribute = nullptr;
    return instance->definition->parameters;
}

void zevShader_registry::set_sub_shader(const char* name, zevType type, const void* value, zevShader* instance,
                                        void* block)
{
    if (!instance)
        return;
    zevParameters& parameters = *instance->definition->parameters;

    if (type == zevSTRING && name == std::string_view("attribute")) {
        zev_critical("Found attribute %s\n", *static_cast<const char* const*>(value));
    } else if (type != zevSUB_SHADER) {
        parameters.set(name, type, value, true, block);
    } else if (const zevParameters::Entry* parameter = parameters.find(name)) {
        // Here value is the shader itself, not the address of a pointer to it as for strings.
        auto* sub_shader = static_cast<zevShader*>(const_cast<void*>(value));
        report_return_type(*instance, *parameter, *sub_shader);
        // Parameters are bound by their index in the table: the third entry gives 2.
        zev_set_sub_shader(instance, int(parameter - parameters.entries.data()), sub_shader);
    } else {
        zev_warning("Unknown parameter \"%s\"\n", name);
    }
}

bool zevShader_registry::finish_instance(zevScene& scene, zevShader* instance, const char* attributes)
{
    // Set before build, so that the installer can already read them.
    instance->attributes = attributes;
    const void* address = instance->definition->installer->build(&scene, &instance->base());
    if (address)
        bring_back(*instance, address);
    return address != nullptr;
}

void zevShader_registry::set_bindings(zevShader& instance, std::span<const zevShader::Binding> bindings)
{
    auto* table = bindings.empty() ? nullptr : static_cast<zevShader::Binding*>(pool_.alloc(bindings.size_bytes()));
    if (table)
        std::ranges::uninitialized_copy(bindings, std::span(table, bindings.size()));
    // Table and count change together: an empty span or a failed allocation leaves null and 0. The
    // former table is not freed here, as it lies in the pool.
    instance.binding_table = table;
    instance.binding_count = table ? bindings.size() : 0;
    // Runs after the new table is in place, since the state of a live instance may depend on its
    // bindings.
    if (instance.is_live())
        instance.set_state(instance.ready_state());
}
