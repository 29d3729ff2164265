// A module of the oldest form: an entry function without a scene, a factory, and parameters given as texts.

#include "core/scene/installer.h"
#include "core/scene/shading/shader.h"

#include <new>

namespace {

struct Palette final : zevShader_base {
    float gain = 1;
    zevArray<zevColor> colors;

    void shade(void* result, zevRay&) const override { zev_result(result) = colors[colors.size() - 1] * gain; }
};

void* make_palette(void* block)
{
    return new (block) Palette;
}

} // namespace

extern "C" void shader_init()
{
    static const char* const definitions[] = {"zevFloat", "gain", "zevColor*", "colors", "zevInt", nullptr};
    zev_register_shader("palette", make_palette, sizeof(Palette), definitions, zevVERSION);
    zev_register_shader("old palette", make_palette, sizeof(Palette), definitions, zevVERSION - 1);
}
