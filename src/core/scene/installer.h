#pragma once

#include "core/scene/shading/parameters.h"

class zevScene;

/// The version of the interface between the core and its modules: major in the upper half, minor in the lower.
inline constexpr int zevVERSION = 0x20005;

constexpr int zev_major_version(int version)
{
    return version >> 16;
}

constexpr int zev_minor_version(int version)
{
    return version & 0xffff;
}

/// Offers one class (a shader, geometry, animation or output driver) to the core. The core allocates a block, has the
/// installer construct the object in it, fills the parameters by their offsets and then lets the installer build it.
/// Modules rarely derive from it by hand: see module_class.h.
class zevInstaller {
public:
    enum Flag : uint16_t {
        MayCastShadows = 0x4, ///< asked with `zevINFO_IS_SHADOW_SHADER` whether it is also the shadow shader
        ShadowShader = 0x80,
        InitShader = 0x100,
        PerObjectData = 0x200,
        Emissive = 0x400,
        PositionDependent = 0x800, ///< exited whenever something in the scene has moved
        FirstOutput = 0x1000,      ///< an output driver that goes before the others
        Hidden = 0x4000,
        DefaultFlags = 0x827f,
    };

    explicit zevInstaller(int version = zevVERSION) : version_(version) {}
    virtual ~zevInstaller() = default;

    virtual int version() const { return version_; }
    virtual zevType return_type() const { return zevCOLOR; }
    virtual int parameter_block_size() const = 0;

    /// Constructs the object with its defaults and returns its address. The scene may be null.
    virtual void* init_parameter_block(zevScene* scene, void* block) const = 0;

    /// Called when the parameters are filled; null when the object cannot be built from them.
    virtual void* build(zevScene*, void* block) const { return block; }
    virtual const zevParameter* parameter_info() const { return nullptr; }

    /// Where the first parameter lies: for a shader from the start of its `zevShader`, otherwise from the start of the
    /// block. -1 lets the registry choose.
    virtual int parameter_offset() const { return -1; }
    virtual bool has_object_specific_data() const { return false; }
    virtual uint16_t flags() const { return DefaultFlags; }

    const char* get_name() const { return parameters ? parameters->name : nullptr; }
    bool set_parameter(void* block, const char* name, zevType type, const void* value) const;
    bool is_version_ok(const char* name) const;

    /// Set by the registry and valid as long as its scene; an installer therefore serves one scene only.
    zevParameters* parameters = nullptr;

private:
    int version_;
};

// The caller keeps the installer alive as long as the scene; `zevScene::make_owned` does that.
void zev_register_shader(zevScene& scene, const char* name, zevInstaller* installer);
void zev_register_geometry(zevScene& scene, const char* name, zevInstaller* installer);
void zev_register_animation(zevScene& scene, const char* name, zevInstaller* installer);
void zev_register_output(zevScene& scene, const char* name, zevInstaller* installer);

/// Registers with the scene whose module is being loaded.
void zev_register_shader(const char* name, zevInstaller* installer);

/// Constructs an object in the block and returns its address.
using zevFactory = void* (*)(void* block);

// For modules without installers of their own. The parameters follow the base class directly; the list is not copied.
void zev_register_shader(zevScene& scene, const char* name, zevFactory factory, int size, const zevParameter* list,
                         int version);
void zev_register_shader(const char* name, zevFactory factory, int size, const zevParameter* list, int version);
void zev_register_geometry(zevScene& scene, const char* name, zevFactory factory, int size, const zevParameter* list,
                           int version);

/// `definitions` holds pairs of a type, such as "zevFloat" or "zevColor*", and a name, and ends with null.
void zev_register_shader(const char* name, zevFactory factory, int size, const char* const* definitions, int version);

/// Announces the object that takes the parameters of the "load" statement of the module being loaded.
void zev_register_dso_installer(zevScene& scene, zevInstaller* installer);

const char* zev_parameter_help(const zevInstaller* installer, const char* name);
