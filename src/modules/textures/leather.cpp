/*
 * Installs a leather pattern whose grain comes entirely from zev_leather_grain(); the class itself
 * adds just two browns and a feature size.
 */
#include "modules/textures/module.h"
#include "modules/textures/procedural_texture.h"

namespace {

class Leather final : public Procedural_texture {
public:
    Leather() : Procedural_texture({0.3f, 0.15f, 0.08f}, {0.08f, 0.035f, 0.02f}) {}

private:
    float feature_size() const override { return 0.05f; }
    float pattern(const zevVectorf& point) const override { return zev_leather_grain(point); }
};

} // namespace

void install_leather(zevScene& scene)
{
    zev_install_shader<Leather>(scene, "zev_leather_tex");
}
