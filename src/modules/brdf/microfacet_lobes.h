#pragma once

#include "modules/brdf/ggx.h"
#include "modules/brdf/lobe.h"

/// Reflection at GGX facets. Derived classes say what one facet reflects.
class zevFacet_reflection : public zevLobe {
public:
    Value evaluate(const zevVectorf& light) const final;
    Sample sample(zevVector2f point, float choice) const final;

protected:
    zevFacet_reflection(const zevFramef& frame, const zevVectorf& view, const zevGgx& facets);
    ~zevFacet_reflection() = default;

    virtual zevColor reflectance(float cosine) const = 0;

private:
    zevGgx facets_;
};

/// A conductor, whose reflectance goes from `colour` at normal incidence to white at grazing angles. The light that
/// takes several facets to leave is added, so that a white one loses nothing.
class zevMetal_reflection final : public zevFacet_reflection {
public:
    zevMetal_reflection(
        const zevFramef& frame, const zevVectorf& view, const zevGgx& facets, const zevColor& colour, float share);

private:
    zevColor reflectance(float cosine) const override;

    zevColor colour_;
    zevColor scale_;
};

/// The same reflectance at every angle.
class zevPlain_reflection final : public zevFacet_reflection {
public:
    zevPlain_reflection(const zevFramef& frame, const zevVectorf& view, const zevGgx& facets, const zevColor& colour);

private:
    zevColor reflectance(float) const override { return colour_; }

    zevColor colour_;
};

/// What Fresnel's equations reflect, times `scale`.
class zevDielectric_reflection final : public zevFacet_reflection {
public:
    zevDielectric_reflection(
        const zevFramef& frame, const zevVectorf& view, const zevGgx& facets, float eta, const zevColor& scale);

private:
    zevColor reflectance(float cosine) const override;

    float eta_;
    zevColor scale_;
};

/// The boundary of a transparent body, as one ray meets it.
struct zevInterface {
    float ior;
    float ior_out = 1;
    float abbe_number = 0; ///< of the inside; 0 for no dispersion
    bool entering = true;

    /// The index beyond the interface over the index before it. Wavelength 0 stands for white light.
    float eta(float wavelength) const;
};

/// Reflection and refraction at the facets of an interface. Light that another facet blocks meets that facet in turn,
/// and so on, on whichever side it is, until it leaves: a walk over the surface's facets and heights, so that no light
/// is lost and the light that takes several facets goes where such a surface sends it. Only the light that
/// leaves after its first facet can be found by light samples. Radiance is not scaled by the ratio of the indices,
/// which cancels when the path leaves the body again.
class zevInterface_lobe final : public zevLobe {
public:
    /// The light that leaves on the viewer's side is tinted by `reflection`, that which crosses by `refraction`.
    enum Sides {
        Both,
        Reflection, ///< only the light whose first facet reflects it, where another lobe stands for the rest
        Refraction, ///< only the light whose first facet lets it through
    };

    /// `wavelength` is the one that the path carries already, if any.
    zevInterface_lobe(const zevFramef& frame,
                      const zevVectorf& view,
                      const zevGgx& facets,
                      const zevInterface& interface,
                      float wavelength,
                      const zevColor& reflection,
                      const zevColor& refraction,
                      Sides sides = Both);

    Value evaluate(const zevVectorf& light) const override;
    Sample sample(zevVector2f point, float choice) const override;

private:
    /// What a facet sends to one side, and the probability that a ray is sent there.
    struct Share {
        zevColor colour;
        float probability;
    };

    Share share(const zevVectorf& facet, bool reflected) const;
    float density(const zevVectorf& facet, const zevVectorf& light, bool reflected) const;
    /// The probability that light which its first facet sends to `light` leaves there.
    float escape(const zevVectorf& light) const;

    zevGgx facets_;
    zevInterface interface_;
    float eta_;
    zevColor reflection_, refraction_;
    Sides sides_;
};
