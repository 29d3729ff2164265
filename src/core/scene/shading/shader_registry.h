#pragma once

#include "core/scene/platform/memory.h"
#include "core/scene/platform/string_db.h"
#include "core/scene/shading/shader.h"

/// The shader classes of one scene, and the memory of their instances. Only the thread that drives the scene calls it.
///
/// An instance is made in three steps: `create_instance`, its parameters, `finish_instance`. Those of another instance
/// may come in between.
class zevShader_registry {
public:
    explicit zevShader_registry(zevScene& scene) : scene_(scene) {}
    ~zevShader_registry();
    zevShader_registry(const zevShader_registry&) = delete;
    zevShader_registry& operator=(const zevShader_registry&) = delete;

    void register_class(const char* name, zevInstaller* installer);
    zevShader_definition* find(const char* name) const { return name ? definitions_.find(name) : nullptr; }

    /// Calls `visit(name, definition)` for every class, in no particular order.
    template <class Visitor>
    void for_each(Visitor visit) const
    {
        definitions_.for_each(visit);
    }

    /// Null for an unknown name. With `new_name` the instance also becomes the preset of a class of that name.
    zevShader* create_instance(const char* name, const char* new_name = nullptr);

    /// The definitions by which values are set. The block that they describe is the instance itself.
    static zevParameters* instance_parameters(zevShader* instance);

    /// For `zevSUB_SHADER`, `value` is the shader, which is bound to the parameter. For other types it is as for
    /// `zevParameters::set`.
    void set_sub_shader(const char* name, zevType type, const void* value, zevShader* instance, void* block);

    /// False when the class refuses the parameters. The attributes are not copied.
    bool finish_instance(zevScene& scene, zevShader* instance, const char* attributes);

    /// A class that is not entered under its name.
    zevShader_definition* define(const char* name, zevInstaller& installer);

    /// An instance with the installer's defaults.
    zevShader* instantiate(zevShader_definition& definition);
    void set_bindings(zevShader& instance, std::span<const zevShader::Binding> bindings);

    /// The definition by which this scene knows the class, which may be one of another scene.
    zevShader_definition* adopt_definition(zevShader_definition& definition);

private:
    zevScene& scene_;
    zevMemory_pool pool_{16384};
    zevString_db<zevShader_definition> definitions_;
    int class_count_ = 0;
};
