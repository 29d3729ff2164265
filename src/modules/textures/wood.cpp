/*
 * Treats the distance from an axis along Y as an age in years, and the fraction of that age as the
 * place within one ring. Noise sways the point and makes the rings uneven before the fraction is
 * taken; the fibres are added afterwards, so they run across ring borders.
 */
#include "modules/textures/module.h"
#include "modules/textures/procedural_texture.h"

namespace {

/// Growth rings around an axis along Y, and fibres along it. Each ring darkens slowly through its year and ends
/// sharply.
class Wood final : public Procedural_texture {
public:
    Wood() : Procedural_texture({0.55f, 0.3f, 0.13f}, {0.17f, 0.065f, 0.025f}) {}

    ZEV_MORE_PARAMETERS(Wood,
                        Procedural_texture,
                        (float, ring_width, "ring_width", 1, "Growth of one year -spin,0.1,5,0.01-"),
                        (float, ring_noise, "ring_noise", 1, "How uneven the rings are -spin,0,5,0.01-"),
                        (float, axial_noise, "axial_noise", 1, "How much the trunk sways -spin,0,5,0.01-"),
                        (float, color_noise, "color_noise", 1, "Strength of the fibres -spin,0,5,0.01-"))

private:
    /// Timber is not cut from the pith.
    static constexpr zevVectorf pith{3, 0, -14};

    float feature_size() const override { return 0.07f; }

    float pattern(const zevVectorf& point) const override
    {
        const auto stretched = [&](float across, float along) {
            // A smaller factor along Y draws the noise out along the trunk: 4 and 0.15 make fibres
            // about 27 times as long as they are wide.
            return zevVectorf(point.x * across, point.y * along, point.z * across);
        };
        const zevVectorf swayed =
            point - pith + zev_noise3(stretched(0.03f, 0.05f) + zevVectorf(0.4f)) * (4 * axial_noise);
        const float radius = std::hypot(swayed.x, swayed.z) / std::max(ring_width, 1e-3f);
        const float years = radius + ring_noise * (0.5f * fractal_noise(stretched(0.25f, 0.04f), 4) +
                                                   0.9f * zev_noise(zevVectorf(radius * 0.35f, 0.5f, 0.5f)));
        const float season = years - std::floor(years);
        const float late_wood = square(zev_smooth_step(0.1f, 0.9f, season)) * (1 - zev_smooth_step(0.88f, 1, season));
        const float fibres = 0.3f * fractal_noise(stretched(4, 0.15f), 2) + 0.25f * zev_noise(stretched(0.3f, 0.02f));
        // Without fibres this runs from 0.82 in the pale wood down to 0.17 where `late_wood` is 1,
        // which leaves the fibres some room before a colour is clamped.
        return 0.82f - 0.65f * late_wood + color_noise * fibres;
    }
};

} // namespace

void install_wood(zevScene& scene)
{
    zev_install_shader<Wood>(scene, "zev_wood");
}
