/*
 * Gives a surface its colour from a picture, either as plain colour or as colour with alpha. Both
 * shaders hand a background to colour_at(), which projects the hit, looks the picture up and
 * adjusts the result; wherever the picture is blank or does not reach, the background comes back
 * unchanged. The shaders differ in what they do with alpha: one blends it away against its default
 * colour, the other passes it on.
 */
#include "core/scene/math/color.h"
#include "modules/textures/image_texture.h"
#include "modules/textures/module.h"

namespace {

/// Pictures of bytes are taken to be sRGB, the others linear.
class Colour_texture : public Image_texture {
public:
    ZEV_MORE_PARAMETERS(Colour_texture,
                        Image_texture,
                        (zevBoolean, two_sided, "two_sided", true, "Also shows on the side that faces away"),
                        (zevBoolean, modulate, "modulate", false, "Multiplies the picture by the default colour"),
                        (float, color_scale, "color_scale", 1, "Brightness -spin,0.01,5,0.01-"),
                        (float, contrast, "contrast", 1, "1 leaves the picture as it is -spin,0,2,0.01-"),
                        (float, depth, "texture_depth", 1, "How far a placed projection reaches; 0 is no limit"))

protected:
    ~Colour_texture() = default;

    /// `background` shows wherever the picture does not.
    zevColor_rgba colour_at(zevRay& hit, const zevColor_rgba& background) const
    {
        if (!image())
            return background;
        const Projection projected = projection(hit);
        if ((!two_sided && !projected.faces_viewer()) || !projected.reaches(depth))
            return background;
        const std::optional<zevImage_lookup> lookup = locate(projected, hit.scene->options);
        if (!lookup)
            return background;

        const auto [stored, alpha] = read(*lookup, hit.scene->options);
        const zevColor colour = adjusted(stored);
        // Only the colour is multiplied; the picture's alpha stays as read.
        return {modulate ? colour * background.rgb : colour, alpha};
    }

private:
    zevColor adjusted(const zevColor& stored) const
    {
        const bool encoded = image()->element_type() == zevImage::Byte;
        // The same grey in both encodings: 0.5 in sRGB is about 0.214 in linear light.
        const zevColor middle_grey(encoded ? 0.5f : 0.214f);
        // Contrast works on the stored values, before decoding. With contrast 2, a byte value of
        // 0.2 becomes 0.5 + 2 * (0.2 - 0.5) = -0.1, which is cut to 0 so that nothing negative is
        // decoded.
        const zevColor stretched = max(mix(middle_grey, stored, contrast), zevColor(0));
        return (encoded ? stretched.map(zev_srgb_decode) : stretched) * color_scale;
    }
};

class Rgb_texture final : public Colour_texture {
public:
    ZEV_MORE_PARAMETERS(Rgb_texture,
                        Colour_texture,
                        (zevColor, default_color, "default_color", zevColor(0.5f), "Shows where the picture does not"))

    /// The default colour also shows through a picture's transparent parts.
    void shade(void* result, zevRay& hit) const override
    {
        // The background's alpha of 1 makes the blend below return exactly the default colour
        // where there is no picture.
        const auto [colour, alpha] = colour_at(hit, {default_color, 1});
        zev_result(result) = mix(default_color, colour, alpha);
    }
};

class Rgba_texture final : public Colour_texture {
public:
    // Must match the type that shade() writes, which has an alpha besides the colour.
    static constexpr zevType return_type = zevCOLOR_RGBA;

    ZEV_MORE_PARAMETERS(Rgba_texture,
                        Colour_texture,
                        (zevColor_rgba, default_color, "default_color", {}, "Shows where the picture does not"))

    void shade(void* result, zevRay& hit) const override
    {
        zev_result<zevColor_rgba>(result) = colour_at(hit, default_color);
    }
};

} // namespace

void install_colour_textures(zevScene& scene)
{
    zev_install_shader<Rgb_texture>(scene, "texture_rgb");
    zev_install_shader<Rgba_texture>(scene, "texture_rgba");
}
