/*
 * Spreads a given power evenly over the sphere, so that the intensity along any direction equals
 * the mean that the base class uses for the power.
 */
#include "modules/lights/module.h"
#include "modules/lights/point_emitter.h"
#include "modules/lights/power.h"

namespace {

/// Shines alike in all directions.
class Point_light final : public Point_emitter {
public:
    ZEV_PARAMETERS(Point_light, ZEV_LIGHT_COLOR, ZEV_POWER, ZEV_LUMEN)

private:
    zevColor intensity(const zevVectorf&) const override { return mean_intensity(); }
    // For white light, 10 watts give 10 / 12.57 = 0.8 watts for each steradian.
    zevColor mean_intensity() const override { return color * (watts(power, lumen) / (4 * zevPI)); }
};

} // namespace

void install_point_light(zevScene& scene)
{
    zev_install_shader<Point_light>(scene, "zev_point_light");
}
