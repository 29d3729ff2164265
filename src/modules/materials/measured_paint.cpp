/*
 * Registers a paint whose matte colour follows a fitted curve over the angle from the mirror
 * direction. init() copies the three curve parameters into curve_, and describe() then lends that
 * curve to a Flop_lobe under the coat.
 */
#include "modules/brdf/surface_shader.h"
#include "modules/materials/flop_lobe.h"
#include "modules/materials/module.h"

namespace {

/// Effect paint from colours that were measured at three angles, under a clear coat.
class Measured_paint final : public zevSurface_shader {
public:
    ZEV_PARAMETERS(Measured_paint,
                   (zevColor, color, "color", zevColor(1), "Tints the measured colours" ZEV_COLOR_SLOT),
                   (zevColor, a, "_A", zevColor(60), "Height of the peak, as XYZ -noshow-"),
                   (zevColor, b, "_B", zevColor(8), "Steepness of the peak -noshow-"),
                   (zevColor, c, "_C", zevColor(8), "Colour far from the peak, as XYZ -noshow-"),
                   (zevBoolean, measured, "_set", false, "The curve has been fitted to measurements -noshow-"),
                   ZEV_ROUGHNESS(0),
                   ZEV_IOR(1.5f),
                   ZEV_SAMPLES(glossy_samples))

    void init(zevScene&, const zevRay*) override { curve_ = {a, b, c}; }

private:
    void describe(zevSurface& surface) const override
    {
        surface.add_coat(ior, {roughness, glossy_samples});
        surface.add_lobe<Flop_lobe>(color, glossy_samples, &curve_);
    }

    // The lobes keep a pointer to this curve, so it must outlive them and stay put while they are
    // in use. With the default parameters each of X, Y and Z is about 41 up to 15 degrees, 17 at
    // 45 and 9 from 110 on.
    Flop_curve curve_{};
};

} // namespace

void install_measured_paint(zevScene& scene)
{
    zev_install_shader<Measured_paint>(scene, "brisco_paint");
}
