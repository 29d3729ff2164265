#pragma once

#include "core/scene/math/color.h"

#include <string>

/// A material of an MTL file, or the stand-in for a slot that no such file describes.
struct zevObj_material {
    std::string name;

    /// Set in stand-ins only.
    std::string slot_name;

    /// The ambient, diffuse and specular colours, and the specular exponent.
    zevColor Ka{}, Kd{}, Ks{};
    float Ns = 0;

    /// The opacity and the number of the illumination model.
    float d = 1;
    float illum = 10;

    std::string map_Ka, map_Kd;
};

/// A run of triangles between two "g" or "usemtl" statements.
struct zevObj_group {
    std::string name = "default";
    int first_triangle = 0;
    int end_triangle = 0;
    bool has_normal_indices = false;
    bool has_texture_indices = false;
};

struct zevObj_parm {
    /// Gives every group a material slot of its own, even where the material repeats.
    bool per_group_materials = false;
};
