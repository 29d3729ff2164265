#pragma once

#include "modules/brdf/lobe.h"

/// Fibres that stand upright throw light back to where it came from: a cosine power around the view. What the cosine
/// at the surface and the horizon take from that lobe is given back, so that a white pile reflects all its share.
class Backscatter_lobe final : public zevLobe {
public:
    Backscatter_lobe(const zevFramef& frame, const zevVectorf& world_view, const zevColor& colour, float roughness);

    Value evaluate(const zevVectorf& light) const override;
    Sample sample(zevVector2f point, float) const override;

    /// The direction in which a point of the unit square sends the light, with the cosine to the view as its z.
    static zevVectorf around_view(zevVector2f point, float exponent);

private:
    zevColor colour_;
    float exponent_;
};
