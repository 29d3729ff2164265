#pragma once

#include "modules/brdf/ggx.h"
#include "modules/brdf/lobe.h"

/// Reflection at GGX facets. Derived classes say what one facet reflects.
class zevFacet_reflection : public zevLobe {
public:
    Value evaluate(const zevVectorf& light) const final;
    Sample sample(zevVector2f point, float wavelength) const final;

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
    zevMetal_reflection(const zevFramef& frame, const zevVectorf& view, const zevGgx& facets, const zevColor& colour,
                        float share);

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
    zevDielectric_reflection(const zevFramef& frame, const zevVectorf& view, const zevGgx& facets, float eta,
                             const zevColor& scale);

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

/// What Fresnel's equations transmit, times `scale`. Radiance is not scaled by the ratio of the indices, which cancels
/// when the path leaves the body again.
class zevRefraction final : public zevLobe {
public:
    /// `wavelength` is the one that the path carries already, if any.
    zevRefraction(const zevFramef& frame, const zevVectorf& view, const zevGgx& facets, const zevInterface& interface,
                  float wavelength, const zevColor& scale);

    Value evaluate(const zevVectorf& light) const override;
    Sample sample(zevVector2f point, float wavelength) const override;

private:
    float density(const zevVectorf& facet, const zevVectorf& light) const;
    zevColor weight(const zevVectorf& facet, const zevVectorf& light) const;

    zevGgx facets_;
    zevInterface interface_;
    float eta_;
    zevColor scale_;
};
