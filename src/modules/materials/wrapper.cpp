/*
 * Forwards illumination and information queries to the shader that wrapped() returns at that
 * moment. Without one, illum() leaves the result as it was and info() answers 0.
 */
#include "modules/materials/wrapper.h"

#include "core/raytrace/ray.h"

void Wrapper::illum(zevColor& result, const zevRay& hit, zevRay& light_ray) const
{
    if (zevShader* shader = wrapped())
        zev_call_illum_shader(result, hit, light_ray, shader);
}

int Wrapper::info(const zevRay* ray, zevShader_info kind, void* data)
{
    // Whoever lists the files walks the tree of shaders.
    zevShader* shader = wrapped();
    if (!shader || kind == zevINFO_TEXTURE_COUNT || kind == zevINFO_TEXTURE_NAMES)
        return 0;
    // Dynamic kinds depend on the hit, so they need a ray that has met an object; the rest take
    // the plain query below.
    if (kind <= zevINFO_LAST_DYNAMIC && ray && ray->object)
        return zev_call_info_and_sub_shader(const_cast<zevRay&>(*ray), shader, kind, data);
    return zev_call_info_shader(ray, shader, kind, data);
}
