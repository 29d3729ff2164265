#pragma once

#include "modules/brdf/surface.h"

/// The layers of the materials that can be anything from matte to clear.
struct Plastic_layers {
    zevColor diffuse{}, specular{}, diffuse_transmission{}, specular_transmission{};
    float ior;
    bool fresnel = true; ///< without it the specular colour is reflected alike at every angle
    zevFinish finish;
    std::optional<float> transmission_roughness;

    /// The specular transmission makes a share of the surface glass. The rest is a coat over what scatters.
    void add_to(zevSurface& surface) const
    {
        if (!fresnel)
            surface.add_mirror(specular, finish);
        if (const float share = specular_transmission.max_channel(); share > 0) {
            surface.add_glass({.ior = ior,
                               .finish = finish,
                               .refraction_roughness = transmission_roughness,
                               .reflection = fresnel ? specular : zevColor{},
                               .transmission = specular_transmission / share},
                              share);
        }
        if (fresnel)
            surface.add_coat(ior, finish, specular);
        surface.add_diffuse_transmission(diffuse_transmission);
        surface.add_diffuse(diffuse);
    }
};
