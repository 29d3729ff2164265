#pragma once

#include "core/scene/module_class.h"

/// A material that turns its object into a light at the centre of the object's bounds. The object itself is not seen.
/// In a light statement without geometry, the light lies at the statement's origin.
class Point_emitter : public zevShader_base {
public:
    static constexpr uint16_t installer_flags = zevInstaller::Emissive;

    void shade(void* result, zevRay& hit) const override;
    void illum(zevColor& result, const zevRay& hit, zevRay& light_ray) const override;
    void photon(const zevColor* power, zevRay& ray) const override;
    int info(const zevRay* ray, zevShader_info kind, void* data) override;

protected:
    ~Point_emitter() = default;

    /// In watts for each steradian, along a unit direction of the light's own space.
    virtual zevColor intensity(const zevVectorf& direction) const = 0;
    virtual zevColor mean_intensity() const = 0;
};
