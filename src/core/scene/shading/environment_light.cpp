/*
 * Asks the view's environment shader for its light through an info call; without such a shader the
 * answer is null.
 */
#include "core/scene/shading/environment_light.h"

#include "core/raytrace/ray.h"
#include "core/scene/scene.h"

const zevEnvironment_light* zev_environment_light(const zevRay& ray)
{
    const zevEnvironment_light* light = nullptr;
    if (zevShader* environment = ray.scene->view.reflection_map)
        zev_call_info_shader(&ray, environment, zevINFO_ENVIRONMENT_LIGHT, &light);
    return light;
}
