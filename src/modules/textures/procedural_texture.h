#pragma once

#include "core/scene/math/procedural.h"
#include "core/scene/module_class.h"
#include "modules/brdf/patterns.h"

/// A pattern that fills space. As a colour it goes from `color2` at 0 to `color1` at 1; as a bump it is the height.
class Procedural_texture : public zevShader_base {
public:
    ZEV_PARAMETERS(Procedural_texture,
                   (zevColor, color1, "color1", zevColor(1), "Main colour -nobump-"),
                   (zevColor, color2, "color2", zevColor(0), "Colour of the pattern -nobump-"),
                   (zevMatrix, placement, "transform_obj_to_uv", {}, "From the model to the pattern"),
                   (float, scale, "scale", 1, "Size of the pattern -spin,0.01,10,0.01- -limits,1e-05,1e+09-"),
                   (float, bump_height, "bump_height", 0.1f, "Height of the bumps -bump- -spin,-1,1,0.01-"),
                   (zevBoolean, sync, "sync", true, "The editor keeps its placement in step with the other textures"))

    void shade(void* result, zevRay& hit) const final
    {
        zev_result(result) = mix(color2, color1, std::clamp(pattern(space_at(hit).point()), 0.0f, 1.0f));
    }

    void bump(zevVectorf& normal, zevRay& hit) const final
    {
        const auto height = [&](const zevVectorf& point) { return bump_height * pattern(point); };
        normal = space_at(hit).bumped(normal, 0.02f, height);
    }

protected:
    Procedural_texture(const zevColor& main_colour, const zevColor& pattern_colour)
        : color1(main_colour), color2(pattern_colour)
    {
    }
    ~Procedural_texture() = default;

    /// Its features are about one unit wide.
    virtual float pattern(const zevVectorf& point) const = 0;

    /// How wide they are on the model at scale 1.
    virtual float feature_size() const = 0;

    /// Octaves of noise, each half as wide as the last and `fall_off` times as strong; about as strong as one alone.
    static float fractal_noise(zevVectorf point, int levels, float fall_off = 0.5f)
    {
        float sum = 0, power = 0, strength = 1;
        for (int level = 0; level < levels; ++level, strength *= fall_off) {
            sum += strength * zev_noise(point);
            power += square(strength);
            point = zevVectorf(point.y, point.z, point.x) * 2.03f + zevVectorf(17.3f, 5.1f, 9.7f);
        }
        return sum / std::sqrt(power);
    }

private:
    zevPattern_space space_at(const zevRay& hit) const
    {
        return {hit, scale * feature_size() * hit.scene->options.texture_scale, placement};
    }
};
