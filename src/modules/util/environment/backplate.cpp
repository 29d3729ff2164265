/*
 * Finds the colour of the backplate where a ray meets the image. The ray is projected through the
 * scene's view to a position, the picture is read there, and gamma and brightness are then
 * applied. `radiance` uses the picture without a check, so one must be loaded, as `is_shown`
 * tells.
 */
#include "modules/util/environment/backplate.h"

#include "core/raytrace/ray.h"

namespace {

/// The place in the image, from (0, 0) at the bottom left to (1, 1), that the ray runs towards.
zevVector2f image_position(const zevRay& ray)
{
    const zevScene& scene = *ray.scene;
    const bool parallel = scene.cameras->orthographic;
    const zevVector target = parallel ? ray.origin : ray.direction;
    // A fourth component of 0 projects a pure direction. Parallel rays share their direction, so
    // there the origin, as a point, tells them apart.
    const double homogeneous[4] = {target.x, target.y, target.z, parallel ? 1.0 : 0.0};
    double raster[4];
    scene.view.world_to_raster.transform_wpos(homogeneous, raster);

    const double depth = std::max(std::abs(raster[3]), 1e-12);
    return {float(raster[0] / depth / scene.options.width), float(1 - raster[2] / depth / scene.options.height)};
}

} // namespace

void Backplate::update(zevScene& scene)
{
    const std::string file = parameters_.backplate ? parameters_.backplate : "";
    if (file != image_.name())
        image_.load(scene, file);
}

zevColor Backplate::radiance(const zevRay& ray) const
{
    const auto inside = [](float position, int pixels) {
        // For 100 pixels the range is 0.005 to 0.995, the centres of the outermost pixels.
        const float half_pixel = 0.5f / float(pixels);
        return std::clamp(position, half_pixel, 1 - half_pixel);
    };
    const zevVector2f position = image_position(ray);
    zevColor colour = image_.lookup({inside(position.x, image()->width()), inside(position.y, image()->height())});

    if (image()->element_type() == zevImage::Byte)
        colour = colour.map([&](float value) { return std::pow(value, parameters_.backplate_gamma); });
    return parameters_.backplate_brightness > 0 ? colour / parameters_.backplate_brightness : colour;
}
