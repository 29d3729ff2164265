/*
 * Keeps the environment light in step with its parameters. A new file or gamma rebuilds the
 * panorama and the table, whereas rotation and brightness are applied on top and cost no rebuild.
 * Queries need an update first, since it creates both objects, and another one after the tables
 * are discarded.
 */
#include "modules/util/environment/sky.h"

namespace {

/// The rotation in a matrix, whatever else it does.
zevFramef rotation_of(const zevMatrix& matrix)
{
    const zevVector x = normalized(matrix.row(0));
    const zevVector z = normalized(cross(x, matrix.row(1)));
    // Written as a negation so that NaN, like the zero length of parallel rows, selects the
    // identity.
    if (!(length_squared(z) > 0))
        return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    return {zevVectorf(x), zevVectorf(cross(z, x)), zevVectorf(z)};
}

} // namespace

void Sky::update(zevScene& scene, const Environment_parameters& parameters)
{
    const std::string file = parameters.file ? parameters.file : "";
    if (file != image_.name()) {
        image_.load(scene, file);
        discard_tables();
    }
    if (!table_ || gamma_ != parameters.gamma) {
        gamma_ = parameters.gamma;
        table_ = std::make_unique<Light_table>(panorama_.emplace(image_, gamma_));
    }

    axes_ = rotation_of(parameters.transform);
    brightness_ = std::max(0.0f, parameters.brightness);
    irradiance_on_ground_ = table_->irradiance(axes_.to_local({0, 1, 0})) * brightness_;
}

void Sky::discard_file(zevScene& scene)
{
    image_.discard(scene);
    discard_tables();
}
