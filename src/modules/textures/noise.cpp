/*
 * Turns a single octave of noise into a shader, whose pattern the base class reads as a colour mix
 * or a bump height.
 */
#include "modules/textures/module.h"
#include "modules/textures/procedural_texture.h"

namespace {

/// Even, rounded blotches: as a bump, the grain of moulded plastic.
class Noise final : public Procedural_texture {
public:
    Noise() : Procedural_texture(zevColor(0.8f), zevColor(0.05f)) {}

    ZEV_MORE_PARAMETERS(Noise,
                        Procedural_texture,
                        (float, magnitude, "magnitude", 1, "Contrast of the blotches -spin,0,5,0.01-"))

private:
    float feature_size() const override { return 0.08f; }
    // At magnitude 1, noise of -0.5 gives 0 and 0.5 gives 1; beyond that a colour is clamped, a
    // bump is not.
    float pattern(const zevVectorf& point) const override { return 0.5f + magnitude * zev_noise(point); }
};

} // namespace

void install_noise(zevScene& scene)
{
    zev_install_shader<Noise>(scene, "zev_noise");
}
