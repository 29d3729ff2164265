#pragma once

#include "core/scene/shading/shader.h"

/// The environment as a light that glossy lobes can aim at, so that a small sun gives no fireflies.
/// Any render thread may use it.
class zevEnvironment_light {
public:
    struct Sample {
        zevVectorf direction; ///< unit, towards the environment
        zevColor radiance;    ///< what a glossy ray that leaves the scene that way would return
        float density;        ///< per solid angle; 0 when the sample is to be dropped
    };

    /// Draws a direction by the environment's brightness. Shadows are the caller's business.
    virtual Sample sample(const zevRay& ray, zevVector2f square_point) const = 0;

    /// The density with which `sample` gives this direction.
    virtual float density(const zevRay& ray, const zevVectorf& direction) const = 0;

protected:
    ~zevEnvironment_light() = default;
};

/// const zevEnvironment_light*: valid until the environment shader is exited.
inline constexpr zevShader_info zevINFO_ENVIRONMENT_LIGHT = zevShader_info(600);

/// The light of the view's environment shader; null when it offers none.
const zevEnvironment_light* zev_environment_light(const zevRay& ray);
