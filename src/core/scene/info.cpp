/*
 * Answers numbered queries about a scene or a ray. One family returns a number or an address as an
 * `intptr_t`; the other copies a value into the caller's buffer and returns whether it did. The
 * ray overloads answer what depends on the ray and hand every other kind to the scene overload,
 * which warns about those it does not know either. Addresses mostly lead into the scene's own
 * data, so they show later changes and must not be used after the scene is gone.
 */
#include "core/scene/info.h"

#include "core/raytrace/image/tiles.h"
#include "core/raytrace/ray.h"
#include "core/scene/hierarchy/light.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/scene.h"

#include <array>
#include <cstring>

namespace {

intptr_t address(const void* pointer)
{
    return reinterpret_cast<intptr_t>(pointer);
}

template <class T>
bool deliver(void* buffer, const T& value)
{
    // Writes exactly `sizeof value` bytes, so the type of the argument fixes how large the buffer
    // must be. Copying bytes also spares the buffer any need for alignment.
    std::memcpy(buffer, &value, sizeof value);
    return true;
}

bool refuse(int kind)
{
    zev_warning("Unknown info (%d) requested\n", kind);
    // In the overloads that return `intptr_t` this false turns into 0, which can also be a real
    // answer, such as frame 0; only the warning tells them apart.
    return false;
}

intptr_t refuse_transform(const char* name)
{
    zev_warning("No %s transform available\n", name);
    return 0;
}

/// A matrix of the object that the ray, or else its nearest ancestor, has hit.
intptr_t object_matrix(const zevRay& ray, zevMatrix zevObj_transform::*matrix, const char* name)
{
    // Static because its address is handed out and has to stay valid after the return.
    static constexpr zevMatrix identity;
    // The search begins with the ray itself and stops at the first one that has an object. An
    // object without a transform gets the identity, as its space is then world space.
    for (const zevRay* ancestor = &ray; ancestor; ancestor = ancestor->parent) {
        if (const zevObject* object = ancestor->object)
            return address(object->transform ? &(*object->transform.*matrix) : &identity);
    }
    return refuse_transform(name);
}

zevVector2f sample_footprint(const zevRay& ray)
{
    // Adds up the whole path back to the first ray, in double so that long chains lose little.
    // With distances of 2 and 3 the total is 5, and a horizontal factor of 0.001 gives a width of
    // 0.005.
    double distance = 0;
    for (const zevRay* ancestor = &ray; ancestor; ancestor = ancestor->parent)
        distance += ancestor->distance;
    const zevScene::Pixel_factors& factors = ray.scene->pixel_factors;
    return zevVector2f{factors.horizontal, factors.vertical} * float(distance);
}

} // namespace

intptr_t zev_info(const zevScene& scene, zevInfo kind)
{
    const zevOptions& options = scene.options;
    switch (kind) {
    case zevQUERY_CAMERA_TO_WORLD:
        return address(&scene.view.camera_to_world);
    case zevQUERY_WORLD_TO_RASTER:
        return address(&scene.view.world_to_raster);
    case zevQUERY_CONFIGURED_THREADS:
        return options.threads;
    case zevQUERY_THREADS:
        return scene.threads;
    case zevQUERY_WIDTH:
        return options.width;
    case zevQUERY_HEIGHT:
        return options.height;
    case zevQUERY_OUTPUT_NAME:
        return address(options.output_name);
    case zevQUERY_EXTENT:
        return address(&scene.extent);
    case zevQUERY_FRAME:
        return options.frame_number;
    case zevQUERY_LIGHTS:
        return address(scene.lights);
    case zevQUERY_OBJECTS:
        return address(scene.objects);
    case zevQUERY_RENDERABLE_OBJECTS:
        // The address of the container itself, not of its first element.
        return address(&scene.renderable_objects);
    case zevQUERY_OPTIONS:
        return address(&options);
    case zevQUERY_SCENE_API:
        return address(scene.scene_api);
    case zevQUERY_VIEW:
        return address(&scene.view);
    case zevQUERY_PIXEL_COSINE:
        return address(&scene.pixel_factors.cosine);
    case zevQUERY_PIXEL_SIZE:
        return address(&scene.pixel_factors.largest);
    case zevQUERY_SLAVE_MODE:
        return options.slave_mode;
    case zevQUERY_TILE_COUNT:
        return scene.tiles->count;
    case zevQUERY_SETUP_FLAGS:
        return address(&scene.setup_flags);
    default:
        return refuse(kind);
    }
}

intptr_t zev_info(const zevRay& ray, zevInfo kind)
{
    switch (kind) {
    case zevQUERY_OBJECT_TO_WORLD:
        // A light on the ray takes precedence over objects, and the answer is then the same matrix
        // as for `zevQUERY_LIGHT_TO_WORLD`.
        return ray.light ? address(&ray.light->matrix)
                         : object_matrix(ray, &zevObj_transform::object_to_world, "object to world");
    case zevQUERY_WORLD_TO_OBJECT:
        return object_matrix(ray, &zevObj_transform::world_to_object, "world to object");
    case zevQUERY_LIGHT_TO_WORLD:
        return ray.light ? address(&ray.light->matrix) : refuse_transform("light to world");
    case zevQUERY_INSIDE_MATERIAL:
        return ray.thread->medium->material == ray.material;
    default:
        return zev_info(*ray.scene, kind);
    }
}

bool zev_info(const zevScene& scene, zevInfo2 kind, void* buffer)
{
    switch (kind) {
    case zevQUERY_BOUNDS:
        return deliver(buffer, scene.bounds);
    case zevQUERY_EPSILON:
        return deliver(buffer, scene.epsilon);
    case zevQUERY_TILE_SIZE:
        return deliver(buffer, std::array{scene.tiles->largest_width, scene.tiles->largest_height});
    default:
        return refuse(kind);
    }
}

bool zev_info(const zevRay& ray, zevInfo2 kind, void* buffer)
{
    // `pixel_x` and `pixel_y` count samples, not pixels: with 4 samples per side, a `pixel_x` of
    // 10 is the position 2.5. For the same reason a pixel's footprint is 4 times that of a sample.
    const auto samples = float(ray.scene->options.samples_per_side);
    switch (kind) {
    case zevQUERY_PIXEL_POSITION:
        return deliver(buffer, zevVector2f{float(ray.thread->pixel_x) / samples, float(ray.thread->pixel_y) / samples});
    case zevQUERY_PIXEL_FOOTPRINT:
        return deliver(buffer, sample_footprint(ray) * samples);
    case zevQUERY_SAMPLE_FOOTPRINT:
        return deliver(buffer, sample_footprint(ray));
    default:
        return zev_info(*ray.scene, kind, buffer);
    }
}
