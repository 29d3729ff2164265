/*
 * Installs a cloudy pattern: layers of noise added around a middle value of 0.5, with the number
 * and strength of the layers as parameters.
 */
#include "modules/textures/module.h"
#include "modules/textures/procedural_texture.h"

namespace {

/// Clouds: noise with ever finer noise on it.
class Fractal_noise final : public Procedural_texture {
public:
    Fractal_noise() : Procedural_texture(zevColor(0.8f), zevColor(0.05f)) {}

    ZEV_MORE_PARAMETERS(Fractal_noise,
                        Procedural_texture,
                        (int, levels, "levels", 5, "Sizes of detail -spin,1,10,1-"),
                        (float, fall_off, "fall-off", 0.6f, "Strength of each against the last -spin,0,1,0.01-"))

private:
    float feature_size() const override { return 0.3f; }

    float pattern(const zevVectorf& point) const override
    {
        // The limits hold whatever the scene gives: 0 levels count as 1 and 40 as 16, which bounds
        // the work for each point.
        return 0.5f + fractal_noise(point, std::clamp(levels, 1, 16), std::clamp(fall_off, 0.0f, 2.0f));
    }
};

} // namespace

void install_fractal_noise(zevScene& scene)
{
    zev_install_shader<Fractal_noise>(scene, "zev_fractal_noise");
}
