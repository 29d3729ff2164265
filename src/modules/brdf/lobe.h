#pragma once

#include "core/scene/math/color.h"
#include "core/scene/math/sampling.h"

/// One way in which a hit scatters light towards its viewer, other than Lambert's. It lives as long as that hit is
/// shaded and is never destructed. Directions point away from the surface and are local to `frame`.
class zevLobe {
public:
    struct Value {
        zevColor colour{}; ///< the scattering function times the cosine
        float density = 0; ///< with which `sample` gives the direction, per solid angle
    };

    struct Sample {
        zevVectorf direction{};
        zevColor weight{};    ///< value over density; black when the sample is lost
        float density = 0;    ///< 0 for a direction that `evaluate` knows nothing of
        float wavelength = 0; ///< the one that dispersion has singled out here
    };

    /// Asked only of a lobe that is neither sharp nor dispersive.
    virtual Value evaluate(const zevVectorf& light) const = 0;

    /// `choice` is a third random number, for a lobe that `chooses`.
    virtual Sample sample(zevVector2f point, float choice) const = 0;

    /// Whether light samples can find the lobe.
    bool is_broad() const { return !sharp && !dispersive; }

    zevFramef frame;  ///< its normal is on the viewer's side
    zevVectorf view;  ///< above the horizon
    float albedo = 0; ///< roughly, the share of the light that the lobe takes
    int samples = 1;
    bool sharp = false;
    bool dispersive = false;
    bool chooses = false; ///< a wavelength, or one of the two sides

protected:
    zevLobe(const zevFramef& frame, const zevVectorf& world_view) : frame(frame), view(frame.to_local(world_view)) {}
    ~zevLobe() = default;
};
