/*
 * Installs a marble pattern in which two sets of veins, one wide and one fine, darken a light
 * stone. Both come from veins(), called with different directions, scales and thicknesses.
 */
#include "modules/textures/module.h"
#include "modules/textures/procedural_texture.h"

namespace {

/// Folded layers of stone, with thin veins between them and a haze around the veins.
class Marble final : public Procedural_texture {
public:
    Marble() : Procedural_texture({0.85f, 0.84f, 0.81f}, {0.1f, 0.11f, 0.13f}) {}

    ZEV_MORE_PARAMETERS(
        Marble,
        Procedural_texture,
        (float, vein_thickness, "vein_thickness", 0.1f, "Width of the veins -spin,0,1,0.01- -limits,0,1-"),
        (float, vein_noise, "vein_noise", 1, "How far the veins wander -spin,0,5,0.01-"),
        (float, vein_noise_scale, "vein_noise_scale", 1, "Size of their folds -spin,0.1,5,0.01-"))

private:
    float feature_size() const override { return 0.6f; }

    float veins(const zevVectorf& point, const zevVectorf& across, float thickness) const
    {
        const zevVectorf fold = point / std::max(vein_noise_scale, 1e-3f);
        const float layer = dot(point, across) + 0.9f * vein_noise * fractal_noise(fold * 0.7f, 6, 0.55f);
        // Veins lie where the layer is a whole number: 3 gives 0, 3.25 gives 0.5, and 3.5, midway,
        // gives 1.
        const float distance = 2 * std::abs(layer - std::round(layer));
        const float strength = zev_smooth_step(-0.45f, 0.35f, zev_noise(point * 0.9f + zevVectorf(31.7f)));
        // The lower limit avoids a division by zero when the thickness is 0.
        const float width = std::max(thickness * (0.3f + strength), 1e-6f);
        return strength * (0.7f * std::exp(-square(distance / width)) + 0.3f * std::exp(-distance / (3 * width)));
    }

    float pattern(const zevVectorf& point) const override
    {
        const float wide = veins(point, {0.6f, 0.7f, 0.3f}, vein_thickness);
        // The offset and the larger scale keep the fine veins from following the wide ones.
        const float fine = veins(point * 2.1f + zevVectorf(7.3f), {-0.5f, 0.7f, 0.5f}, vein_thickness * 0.7f);
        // A wide vein can take the value down to 0, a fine one only to half.
        return (1 - wide) * (1 - 0.5f * fine);
    }
};

} // namespace

void install_marble(zevScene& scene)
{
    zev_install_shader<Marble>(scene, "zev_marble");
}
