#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"

namespace {

/// Shows a part as a veil that is densest along its outline, so that what lies within can be seen.
class Xray final : public zevSurface_shader {
public:
    ZEV_PARAMETERS(Xray, (zevColor, color, "color", zevColor(0.5f), "Colour of the veil" ZEV_COLOR_SLOT))

private:
    static constexpr float thinnest = 0.08f;

    bool is_transparent() const override { return true; }

    void describe(zevSurface& surface) const override
    {
        surface.cut_out(mix(thinnest, 1.0f, square(1 - std::min(surface.cosine(), 1.0f))));
        surface.add_emission(color);
    }
};

} // namespace

void install_xray(zevScene& scene)
{
    zev_install_shader<Xray>(scene, "zev_xray");
}
