#pragma once

#include "core/scene/platform/text.h"

#include <string>

/// Scene text of a square part with sides of 2 in the plane z = 0, moved along x, with a matte material of that name.
inline std::string part(const std::string& name, int id, double x, const std::string& material = "grey")
{
    return zev_format(R"(object "%s" { id %d
        geometry "triangles" { "vertices" [ -1 -1 0, -1 1 0, 1 1 0, 1 -1 0 ], "triangles" [ 0, 1, 2, 0, 2, 3 ] }
        material "%s" { surface "zev_diffuse" {} } translate %f 0.0 0.0 }
        )",
                      name.c_str(), id, material.c_str(), x);
}

inline std::string group(const std::string& name, const std::string& contents)
{
    return "group \"" + name + "\" { " + contents + " }\n";
}
