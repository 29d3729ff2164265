/*
 * Shows a fixed colour without looking at any light, and blocks shadow rays completely.
 */
#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"

namespace {

/// One colour, whatever the light.
class Constant final : public zevShader_base {
public:
    ZEV_PARAMETERS(Constant, (zevColor, color, "color", zevColor(1), "Colour in the picture" ZEV_COLOR_SLOT))

    void shade(void* result, zevRay&) const override { zev_result(result) = color; }
    // Null stands for no light left, which Composite tests for after calling a layer.
    void shadow(zevColor&, zevRay& hit) const override { hit.shadow_colour = nullptr; }

    int info(const zevRay*, zevShader_info kind, void* data) override
    {
        // The colour goes in as the first reflectance, and the other two stay empty.
        if (kind == zevINFO_REFLECTANCES)
            zev_result<zevReflectances>(data) = {color, {}, {}};
        return kind == zevINFO_REFLECTANCES;
    }
};

} // namespace

void install_constant(zevScene& scene)
{
    zev_install_shader<Constant>(scene, "zev_constant");
}
