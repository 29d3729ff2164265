#pragma once

#include "core/mesh/files/chunk_file.h"
#include "core/scene/math/color.h"
#include "core/scene/math/vector.h"

/// A point cloud, as a "zevP" file holds it. Its messages go to the standard error stream.
struct zevPoints {
    zevMesh_array<zevVectorf> points;

    /// Empty, or one for each point.
    zevMesh_array<zevColor> colors;
    zevMesh_array<zevVectorf> normals;
    zevMesh_array<float> areas; ///< of the surface that the point stands for
    zevMesh_array<float> radius;
    zevMesh_array<zevVector2f> uv_tex;
    zevMesh_array<uint8_t> pmat;

    /// By the slots of `pmat`.
    std::vector<std::string> material_names;

    /// Not stored in the file.
    std::string name;

    int number_of_points() const { return int(points.size()); }

    /// After a failure the cloud is as it was. Arrays other than the points are dropped when the file ends within them.
    zevLoad_result load(const char* path);

    /// Writes the whole file, or leaves an earlier one as it was.
    bool save(const char* path) const;
};
