#pragma once

#include "core/scene/module_class.h"

/// A material that is built around another one, and speaks for it.
class Wrapper : public zevShader_base {
public:
    void illum(zevColor& result, const zevRay& hit, zevRay& light_ray) const override;
    int info(const zevRay* ray, zevShader_info kind, void* data) override;

protected:
    ~Wrapper() = default;

    /// May be null.
    virtual zevShader* wrapped() const = 0;
};
