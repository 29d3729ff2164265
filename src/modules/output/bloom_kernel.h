#pragma once

#include "core/scene/math/color.h"

#include <span>
#include <vector>

/// The glow around bright pixels: a narrow and a wide Gaussian blur, mixed one to three, exactly as in the view.
class zevBloom_kernel {
public:
    /// `radius` is in pixels and positive.
    explicit zevBloom_kernel(float radius);

    /// The blurred picture. Its edge pixels count as continuing outwards.
    std::vector<zevColor> apply(std::span<const zevColor> picture, int width) const;

private:
    struct Gaussian {
        float share;
        float falloff;
        std::vector<float> weights; ///< By distance, from the centre on.
    };

    Gaussian gaussians_[2] = {{.share = 0.25f, .falloff = 256}, {.share = 0.75f, .falloff = 16}};
};
