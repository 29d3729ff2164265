#pragma once

#include "core/mesh/trimesh.h"
#include "modules/geometry/segment.h"

#include <optional>

struct RTCSceneTy;

namespace geometry {

class QuadPairs;

/// Finds hits on one mesh, in its own space. It refers to the mesh's arrays; any thread may query it.
class MeshTree {
public:
    /// The vertices must be padded. The quads, if any, are those of the mesh, and must stay.
    explicit MeshTree(const zevTrimesh& mesh, const QuadPairs* quads = nullptr);
    ~MeshTree();
    MeshTree(const MeshTree&) = delete;
    MeshTree& operator=(const MeshTree&) = delete;

    std::optional<Hit> nearest_hit(const Segment& segment) const;

    RTCSceneTy* handle() const { return scene_; }

private:
    RTCSceneTy* scene_;
    const QuadPairs* quads_;
};

} // namespace geometry
