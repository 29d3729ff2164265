#include "modules/brdf/lambert.h"
#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"

namespace {

/// Lambert's matte surface.
class Diffuse final : public zevSurface_shader {
public:
    ZEV_PARAMETERS(Diffuse, (zevColor, diffuse, "diffuse", zevColor(0.5f), "Colour of the surface" ZEV_COLOR_SLOT))

    /// Most hits of most pictures end here, and need none of the lobes' machinery.
    void shade(void* result, zevRay& hit) const override
    {
        const zevScoped_flip facing(hit, !zev_meets_front(hit));
        zev_result(result) = zev_lambert(hit, diffuse);
    }

private:
    void describe(zevSurface& surface) const override { surface.add_diffuse(diffuse); }
};

} // namespace

void install_diffuse(zevScene& scene)
{
    zev_install_shader<Diffuse>(scene, "zev_diffuse");
}
