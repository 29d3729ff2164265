#pragma once

#include "core/scene/hierarchy/group.h"
#include "core/scene/math/color.h"
#include "core/scene/math/matrix.h"
#include "core/scene/shading/material.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

/// What an importer has read, in the file's own coordinates and independent of the library that read it.
namespace importer {

struct Mesh {
    std::vector<zevVectorf> vertices;
    std::vector<zevVectorf> normals; ///< one for each vertex; without them the renderer smooths the flat edges
    std::vector<float> uvs;          ///< two for each vertex, or none
    std::vector<int32_t> triangles;  ///< counter-clockwise as seen from outside
};

/// What the parts that the file gives no colour or material of their own share.
inline constexpr const char* unnamed_material = zev_unnamed_material;

struct Material {
    std::string name;
    zevColor color{0.7f};
    float opacity = 1;
    float roughness = 0.1f;
    std::string texture; ///< a picture that replaces the colour
};

/// One use of a mesh. The numbers index the model's lists.
struct Part {
    std::string name;
    size_t mesh;
    size_t material;
};

struct Node {
    std::string name;
    zevMatrix transform; ///< into the parent's coordinates
    std::vector<Part> parts;
    std::vector<Node> children;
};

/// A node at this depth below the root would become a group that the scene refuses.
inline void check_depth(int depth)
{
    if (depth > zevDEEPEST_GROUP_NESTING)
        throw std::runtime_error("The file's parts are nested deeper than " + std::to_string(zevDEEPEST_GROUP_NESTING) +
                                 " levels");
}

struct Camera {
    std::string name;
    zevVector position, direction, up;
    float field_of_view; ///< horizontal, in degrees
};

struct Model {
    Node root; ///< its transform is the application's to set
    std::vector<Mesh> meshes;
    std::vector<Material> materials;
    std::vector<Camera> cameras;
    float units_per_meter = 0; ///< 0 when the file does not say
};

} // namespace importer
