/*
 * Makes a point light of whatever intensity a derived class gives for a direction. Direct light
 * and photons both find the light's place first, turn the direction into the light's space and ask
 * for the intensity there. Direct light then divides by the squared distance, while photons
 * multiply by the whole sphere. The reported power uses the mean intensity and the same unit
 * factor as the photons, so the two must change together.
 */
#include "modules/lights/point_emitter.h"

#include "core/scene/hierarchy/light.h"
#include "core/scene/hierarchy/object.h"
#include "modules/brdf/emitter.h"
#include "modules/brdf/paths.h"

#include <optional>

namespace {

struct Placement {
    zevVector position;
    const zevMatrix* to_world; ///< null for the identity

    zevVectorf to_local(const zevVector& direction) const
    {
        if (!to_world)
            return zevVectorf(direction);
        // The matrix rows are the light's axes in the world. Dividing by their length drops the
        // scale: with a first row of (0, 0, 2), the world direction (0, 0, 1) becomes (1, 0, 0).
        const auto along = [&](int axis) { return dot(direction, normalized(to_world->row(axis))); };
        return zevVectorf(normalized(zevVector(along(0), along(1), along(2))));
    }
};

std::optional<Placement> placement(const zevRay& ray, const zevRay& light_ray)
{
    // An emitting object goes before a light statement. The matrix pointer refers into the object
    // or light, so a placement must not outlive it.
    if (const zevObject* object = zev_emitting_object(ray, light_ray))
        return {
            {object->get_bounding_box().center(), object->transform ? &object->transform->object_to_world : nullptr}};
    if (const zevLight* light = light_ray.light)
        return {{light->matrix.translation(), &light->matrix}};
    return std::nullopt;
}

} // namespace

void Point_emitter::shade(void* result, zevRay& hit) const
{
    zev_result(result) = zev_shade_invisible(hit);
}

void Point_emitter::illum(zevColor& result, const zevRay& hit, zevRay& light_ray) const
{
    const std::optional<Placement> light = placement(hit, light_ray);
    if (!light)
        return;
    const zevVector way = hit.hit_pos - light->position;
    // With 10000 square units in a square metre, a distance of 200 units gives 40000 / 10000 = 4,
    // so an intensity of 8 arrives as 2.
    const float square_metres = float(length_squared(way) / zev_units_in_square_metre(*hit.scene));
    // At the light itself there is neither a direction nor a finite irradiance, and the result
    // stays as it was.
    if (square_metres > 0) {
        const zevColor irradiance = intensity(light->to_local(normalized(way))) / square_metres;
        zev_add_light_from(result, hit, light_ray, light->position, irradiance);
    }
}

void Point_emitter::photon(const zevColor* power, zevRay& ray) const
{
    // A photon that already has power has struck the object and goes on through it. Null asks for
    // a new one from the light.
    if (power)
        return zev_pass_photon(ray, *power);
    if (const std::optional<Placement> light = placement(ray, ray)) {
        ray.origin = light->position;
        ray.direction = zev_sample_sphere(ray.sampler().next_2d());
        // Directions are spread over a sphere of 4 pi steradians, so each photon stands for that
        // much times the intensity along its own direction.
        const float scale = 4 * zevPI * float(zev_units_in_square_metre(*ray.scene));
        ray.trace_light_photon(intensity(light->to_local(ray.direction)) * scale);
    }
}

int Point_emitter::info(const zevRay* ray, zevShader_info kind, void* data)
{
    if (kind == zevINFO_POWER) {
        const float units = ray ? float(zev_units_in_square_metre(*ray->scene)) : 1;
        zev_result<float>(data) = 4 * zevPI * mean_intensity().average() * units;
        return true;
    }
    // Requests not named here are answered with false.
    return kind == zevINFO_EMITS_LIGHT || kind == zevINFO_LIGHT_HIDES_GEOMETRY || kind == zevINFO_IS_SHADOW_SHADER;
}
