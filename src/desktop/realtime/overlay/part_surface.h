#pragma once

#include "core/mesh/trimesh.h"
#include "core/scene/math/matrix.h"

#include <optional>

class LumNode;
class zevObject;

/// The triangles that a node stands for. They are borrowed from the renderer, which must stay locked meanwhile.
struct LumPartSurface {
    /// Nothing unless the node is an undeleted part with a mesh, or one material's share of such a part.
    static std::optional<LumPartSurface> of(const LumNode& node);

    /// With triangles of its own, which outlast the renderer's lock.
    LumPartSurface copy() const;

    /// In the object's space.
    zevTrimesh mesh;
    zevMatrix objectToWorld;
};
