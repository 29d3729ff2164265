#include "modules/textures/image_texture.h"
#include "modules/textures/module.h"

namespace {

class Bump_texture : public Image_texture {
public:
    ZEV_MORE_PARAMETERS(
        Bump_texture,
        Image_texture,
        (float, bump_scale, "bump_scale", 1, "Height of the bumps; negative sinks them -spin,-5,5,0.01-"))

    void shade(void* result, zevRay&) const override { zev_result(result) = {}; }

    void bump(zevVectorf& normal, zevRay& hit) const override
    {
        if (!image())
            return;
        const zevOptions& options = hit.scene->options;
        const Projection projected = projection(hit);
        const std::optional<zevImage_lookup> lookup = locate(projected, options);
        if (!lookup)
            return;
        const Gradients along = gradients(projected, normal, options);
        if (length_squared(along.u) > 0 && length_squared(along.v) > 0)
            normal = normalized(normal + tilt(*lookup, along, options) * bump_scale);
    }

protected:
    ~Bump_texture() = default;

    /// What is added to the unit normal.
    virtual zevVectorf tilt(const zevImage_lookup& lookup, const Gradients& along, const zevOptions& options) const = 0;
};

/// Brightness is height. White stands a fixed share of the picture's size above black, so that bumps keep their shape
/// when the picture is scaled.
class Height_texture final : public Bump_texture {
    static constexpr float relative_height = 0.01f;

    zevVectorf tilt(const zevImage_lookup& lookup, const Gradients& along, const zevOptions& options) const override
    {
        const auto height = [&](float du, float dv) {
            zevImage_lookup beside = lookup;
            beside.u += du;
            beside.v += dv;
            return read(beside, options).rgb.average();
        };
        const float du = std::max({1.0f / image()->width(), std::abs(lookup.du_dx), std::abs(lookup.du_dy)}) / 2;
        const float dv = std::max({1.0f / image()->height(), std::abs(lookup.dv_dx), std::abs(lookup.dv_dy)}) / 2;
        const zevVectorf slope = along.u * ((height(du, 0) - height(-du, 0)) / (2 * du)) +
                                 along.v * ((height(0, dv) - height(0, -dv)) / (2 * dv));
        return slope * (-relative_height / std::sqrt(length(along.u) * length(along.v)));
    }
};

/// Red, green and blue are the normal's components to the picture's right, to its top and out of the surface.
class Normal_texture final : public Bump_texture {
    zevVectorf tilt(const zevImage_lookup& lookup, const Gradients& along, const zevOptions& options) const override
    {
        const auto [right, up, out] = read(lookup, options).rgb * 2 - zevColor(1);
        return (normalized(along.u) * right + normalized(along.v) * up) / std::max(out, 0.05f);
    }
};

} // namespace

void install_bump_textures(zevScene& scene)
{
    zev_install_shader<Height_texture>(scene, "texture_bumpmap_normal");
    zev_install_shader<Normal_texture>(scene, "texture_normalmap_normal");
}
