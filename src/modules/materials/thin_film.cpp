#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"

namespace {

/// A film whose two faces are so close that their reflections interfere, as in a soap bubble.
class Thin_film final : public zevSurface_shader {
public:
    ZEV_PARAMETERS(Thin_film,
                   ZEV_IOR(1.33f),
                   (float, thickness, "thickness", 400, "In nanometres -spin,0,2000,1- -limits,0,5000-"))

private:
    bool is_transparent() const override { return true; }

    void describe(zevSurface& surface) const override
    {
        surface.add_filter(zev_film_reflectance(surface.cosine(), std::max(ior, 1.0f), thickness));
    }
};

} // namespace

void install_thin_film(zevScene& scene)
{
    zev_install_shader<Thin_film>(scene, "zev_thinfilm");
}
