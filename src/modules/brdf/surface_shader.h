#pragma once

#include "core/scene/module_class.h"
#include "modules/brdf/surface.h"

/// A material that says what its layers are, and leaves shading, shadows and photons to the shared integrator.
class zevSurface_shader : public zevShader_base {
public:
    void shade(void* result, zevRay& hit) const override;
    void shadow(zevColor& light, zevRay& hit) const override;
    void photon(const zevColor* power, zevRay& hit) const override;
    int info(const zevRay* ray, zevShader_info kind, void* data) override;

protected:
    ~zevSurface_shader() = default;

    virtual void describe(zevSurface& surface) const = 0;

    /// Whether shadow rays can cross it anywhere. The shader need not be initialised.
    virtual bool is_transparent() const { return false; }

    /// Whether one of the shader's colour parameters is not black, or has a texture.
    bool may_have_colour(const zevColor& parameter) const
    {
        return !parameter.is_black() || zev_parameter_is_subshader(nullptr, this, &parameter);
    }
};

// Rows of `ZEV_PARAMETERS` that many materials share.

#define ZEV_UNIT_RANGE " -spin,0,1,0.001- -limits,0,1-"
#define ZEV_IOR_RANGE " -spin,1,3,0.01- -limits,1,10-"
#define ZEV_SAMPLES_RANGE " -spin,1,64,1- -limits,1,1024-"
#define ZEV_LENGTH_RANGE " -spin,0,10,0.01- -limits,0,1e+09-"
#define ZEV_COLOR_SLOT " -color- -tex-"
#define ZEV_SPECULAR_SLOT " -specular- -tex-"

// clang-format off
#define ZEV_ROUGHNESS(value) (float, roughness, "roughness", value, "Blur; 0 is polished" ZEV_UNIT_RANGE)
#define ZEV_IOR(value) (float, ior, "ior", value, "Index of refraction" ZEV_IOR_RANGE)
#define ZEV_GLOSSY (zevBoolean, glossy, "glossy", true, "Whether the roughness applies")
#define ZEV_SAMPLES(name) (int, name, #name, 8, "Rays for each hit in a final render" ZEV_SAMPLES_RANGE)
#define ZEV_ABBE_NUMBER \
    (float, abbe_number, "abbe_number", 0, "Low values spread colours; 0 none -spin,0,100,1- -limits,0,1000-")
// clang-format on
