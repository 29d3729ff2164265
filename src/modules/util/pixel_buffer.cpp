/*
 * Copies the outcome of a shaded ray into extra pixel buffers: a flat colour for the material, and
 * the shaded result sorted by render layer. Setup turns the requested buffer names into ids once,
 * and shading then writes through those ids, skipping requests without a buffer. Shading therefore
 * needs init before it, and exit releases the array of ids.
 */
#include "core/raytrace/image/pixel_buffer.h"

#include "core/raytrace/ray.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/math/sampling.h"
#include "core/scene/module_class.h"
#include "core/scene/shading/material.h"
#include "modules/util/module.h"

namespace {

constexpr int no_buffer = -1;

/// A bright colour that depends on the name alone, so that it is the same in every frame and every process.
zevColor flat_colour(const zevMaterial& material)
{
    uint32_t hash = 0;
    for (const char letter : std::string_view(material.name ? material.name : ""))
        hash = zev_hash(hash, uint32_t(letter));
    // Each channel takes its own byte of the hash: 0 gives 0.05, 128 about 0.29 and 255 gives 1.
    // The floor keeps a material's colour apart from the black of a miss.
    const auto channel = [&](int byte) { return 0.05f + 0.95f * square(float(hash >> (8 * byte) & 0xff) / 255); };
    return {channel(0), channel(1), channel(2)};
}

/// Fills the channels of the clown and render-layer passes, after the primary ray has been traced.
class Pixel_buffer final : public zevShader_base {
public:
    ZEV_PARAMETERS(
        Pixel_buffer,
        (const char*, clown_material, "clown_material", nullptr, "Three channels for a flat material colour"),
        (zevArray<const char*>, render_layers, "render_layers", {}, "Four channels for each layer, or none"))

    void init(zevScene&, const zevRay* ray) override
    {
        const auto buffer_of = [&](const char* request) {
            return ray && request && *request ? zev_pixel_buffer_get_id(*ray, request) : no_buffer;
        };
        clown_buffer_ = buffer_of(clown_material);
        // Runs parallel to render_layers, since shade uses one index for both; without a ray its
        // entries are all no_buffer.
        layer_buffers_ = new int[render_layers.size()];
        std::ranges::transform(render_layers, layer_buffers_, buffer_of);
    }

    void exit(zevScene&) override { delete[] layer_buffers_; }

    void shade(void* result, zevRay& ray) const override
    {
        if (clown_buffer_ != no_buffer) {
            const zevColor colour = ray.object && ray.material ? flat_colour(*ray.material) : zevColor{};
            zev_pixel_buffer_put(ray, &colour.r, clown_buffer_);
        }

        const int hit_layer = ray.object ? zev_object_render_layer_get(*ray.scene, ray.object->id) : -1;
        for (int layer = 0; layer < render_layers.count; ++layer) {
            // Layers that were not hit are written too, with zeros: a hit on layer 2 of 4 puts the
            // result with alpha 1 there and transparent black into the others. A miss has layer
            // -1, which matches none.
            const zevColor_rgba pixel = layer == hit_layer ? zevColor_rgba{zev_result(result), 1} : zevColor_rgba{};
            if (layer_buffers_[layer] != no_buffer)
                zev_pixel_buffer_put(ray, &pixel.rgb.r, layer_buffers_[layer]);
        }
    }

private:
    int clown_buffer_ = no_buffer;
    int* layer_buffers_ = nullptr;
};

} // namespace

void install_pixel_buffer(zevScene& scene)
{
    zev_install_shader<Pixel_buffer>(scene, "pixel_buffer");
}
