/*
 * Describes a pane as a mirror, whose strength follows the viewing angle and the index of
 * refraction, plus a clear part tinted by transmission.
 */
#include "modules/brdf/surface_shader.h"
#include "modules/materials/module.h"

namespace {

/// A pane so thin that it reflects and tints without bending the view.
class Window_glass final : public zevSurface_shader {
public:
    ZEV_PARAMETERS(
        Window_glass,
        (zevColor, transmission, "transmission", zevColor(1), "Colour seen through one surface" ZEV_COLOR_SLOT),
        ZEV_IOR(1.5f),
        (zevBoolean, two_sided, "two sided", false, "One surface reflects for both faces of the pane"))

private:
    bool is_transparent() const override { return true; }

    void describe(zevSurface& surface) const override
    {
        const float face = zev_dielectric_reflectance(surface.cosine(), std::max(ior, 1.0f));
        // Light that bounces between two faces adds up to 2f / (1 + f): if one face reflects 0.04,
        // the pane reflects about 0.077.
        surface.add_mirror(zevColor(two_sided ? 2 * face / (1 + face) : face));
        surface.add_clear(transmission);
    }
};

} // namespace

void install_window_glass(zevScene& scene)
{
    zev_install_shader<Window_glass>(scene, "zev_window_glass");
}
