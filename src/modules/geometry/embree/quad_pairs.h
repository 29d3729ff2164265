#pragma once

#include "core/mesh/trimesh.h"
#include "modules/geometry/segment.h"

#include <optional>
#include <vector>

namespace geometry {

/// A mesh's triangles taken two at a time, where a triangle and the next share an edge and a material, as the quads
/// that the tracer tests: a pair costs it about what one triangle does, in time and in memory. A triangle without a
/// partner is a quad whose last two corners coincide. Immutable once made, so any thread may use it.
class QuadPairs {
public:
    using Quad = std::array<uint32_t, 4>;

    /// Null when too few triangles pair up for quads to be worth their index.
    static std::unique_ptr<const QuadPairs> of(const zevTrimesh& mesh);

    /// Each quad's corners (v0, v1, v2, v3) make the triangles (v0, v1, v3) and (v2, v3, v1).
    const std::vector<Quad>& quads() const { return quads_; }

    /// The hit on a mesh's triangle, with its own weights of its second and third corners, of a hit at (u, v) on a
    /// quad, where u runs from v0 to v1 and v to v3.
    Hit triangle_hit(unsigned quad, double distance, float u, float v) const;

private:
    /// What leads the hits on 32 quads back to triangles, small enough to stay in the processor's cache: the quads
    /// take the triangles in order, a pair the triangle of (v0, v1, v3) and the next one.
    struct Block {
        int32_t first = 0;   ///< the triangle of the first quad
        uint32_t alone = 0;  ///< a bit for each quad of one triangle
        uint8_t edges[16]{}; ///< for each quad, the shared edge in its first triangle, and 4 times that in its second
    };

    void add(int32_t triangle, int edge, int other);

    std::vector<Quad> quads_;
    std::vector<Block> blocks_;
};

} // namespace geometry
