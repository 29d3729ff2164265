/*
 * Makes surfaces emit light: behaviour() passes on the switches and sample count as they were set,
 * radiance() combines colour, power and the object's area, and install_area_light() registers the
 * shader.
 */
#include "modules/brdf/emitter.h"
#include "modules/brdf/surface_shader.h"
#include "modules/lights/module.h"
#include "modules/lights/power.h"

namespace {

/// Spreads its power evenly over each object that has the material.
class Area_light final : public zevArea_emitter {
public:
    ZEV_PARAMETERS(
        Area_light,
        ZEV_LIGHT_COLOR,
        ZEV_POWER,
        ZEV_LUMEN,
        (zevBoolean, front, "apply to front of geometry", true, "The front emits"),
        (zevBoolean, back, "apply to back of geometry", false, "The back emits"),
        (zevBoolean, seen_by_eye, "visible to the eye", true, "The camera sees it"),
        (zevBoolean, seen_in_reflections, "visible in reflections", true, "Shiny surfaces show it"),
        (zevBoolean, casts_shadows, "visible in shadows", true, "It blocks other light"),
        (zevBoolean, seen_in_caustics, "visible in caustics", false, "Shiny surfaces pass it on to matte ones"),
        ZEV_SAMPLES(samples))

private:
    Behaviour behaviour() const override
    {
        // Designated initialisers must follow the order in which Behaviour declares its members.
        return {.front = front,
                .back = back,
                .seen_by_eye = seen_by_eye,
                .seen_in_reflections = seen_in_reflections,
                .seen_in_caustics = seen_in_caustics,
                .casts_shadows = casts_shadows,
                .samples = samples};
    }

    zevColor radiance(double area) const override
    {
        // A surface of equal radiance in all directions sends out pi times that radiance per unit
        // of area, hence the division. With 100 watts and an area of 2, color is scaled by 100 /
        // 6.283, about 15.9. The test keeps an area of zero from being divided by.
        return area > 0 ? color * float(watts(power, lumen) / (zevPI * area)) : zevColor{};
    }
};

} // namespace

void install_area_light(zevScene& scene)
{
    zev_install_shader<Area_light>(scene, "zev_mesh_light");
}
