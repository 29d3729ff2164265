/*
 * Installs a stone pattern that divides space into cells and gives each a shade by its mineral.
 */
#include "modules/textures/module.h"
#include "modules/textures/procedural_texture.h"

namespace {

/// Interlocking crystals of a light, a middle and a dark mineral.
class Granite final : public Procedural_texture {
public:
    Granite() : Procedural_texture({0.62f, 0.56f, 0.52f}, {0.02f, 0.02f, 0.025f}) {}

private:
    float feature_size() const override { return 0.04f; }

    float pattern(const zevVectorf& point) const override
    {
        float distance;
        zevVectorf offset;
        uint32_t crystal;
        // Shifting the point by noise first bends the cell borders, which would otherwise be
        // straight.
        zev_cellular(point * 2 + zev_noise3(point * 2.5f) * 1.2f, 1, &distance, &offset, &crystal);
        const float mineral = zev_unit_float(zev_hash(crystal)) + 0.35f * zev_noise(point * 0.3f);
        // A value of 0.1 gives the dark mineral, 0.3 the middle one, and 0.5 a light shade of
        // 0.75.
        const float shade = mineral < 0.2f ? 0.03f : mineral < 0.45f ? 0.3f : mix(0.55f, 0.95f, mineral);
        return shade * (1 + 0.4f * zev_noise(point * 6));
    }
};

} // namespace

void install_granite(zevScene& scene)
{
    zev_install_shader<Granite>(scene, "zev_granite");
}
