#pragma once

#include "core/scene/math/matrix.h"

#include <functional>

struct zevRay;
struct zevShader;

/// An exact surface, on which a tessellation places the vertices that it adds.
class zevUV_geometry {
public:
    virtual zevVectorf point(zevVector2f uv) const = 0;

protected:
    ~zevUV_geometry() = default;
};

/// Gives the displaced point (not the offset) for a point of a surface, its unit normal and its texture coordinates.
using zevDisplacement = std::function<zevVectorf(const zevVectorf& point, const zevVectorf& normal, zevVector2f uv)>;

/// The displacement that calls a shader with `ray`, a ray of the calling thread whose hit it overwrites.
zevDisplacement zev_shader_displacement(zevRay& ray, zevShader& shader);

/// How `zevTrimesh::tessellate` refines a mesh. Points are in the space of the mesh.
struct zevTessellation {
    /// With the pixel size and the two limits from the camera and the options of the ray's scene, and displaced by
    /// the shader unless that is null. The caller adds the eye.
    static zevTessellation for_scene_of(zevRay& ray, zevShader* shader);

    zevVectorf eye{};

    /// The width of a pixel at distance 1 from the eye.
    float pixel_size = 0;

    /// In pixels: longer edges are always split, or split where the displacement of their ends differs.
    float split_length = 8;
    float adaptive_length = 2;

    /// Each pass halves an edge at most once, and so at most quadruples the triangles.
    int passes = 6;

    /// Smooths by Loop's rules in place of plain halving.
    bool loop = false;

    /// Edges sharper than this many radians stay sharp in the final normals.
    float angle = zevPI;

    zevDisplacement displacement;

    /// Optional, and only used on a mesh with texture coordinates. The matrix takes its points into the mesh's space.
    const zevUV_geometry* geometry = nullptr;
    zevMatrix matrix;
};
