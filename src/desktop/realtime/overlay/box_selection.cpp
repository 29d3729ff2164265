/*
 * Finds which nodes of the scene tree a box drawn in the view selects. One walk from the children
 * up to their parents tests the triangles of the parts against the box and records for each node
 * whether it lies inside with all below it, so that a group can be judged from its children alone.
 */
#include "desktop/realtime/overlay/box_selection.h"

#include "desktop/realtime/overlay/part_surface.h"
#include "desktop/realtime/overlay/view_projection.h"

#include <algorithm>
#include <unordered_map>

namespace {

struct BoxSearch {
    const LumViewProjection& projection;
    QRectF box;
    LumNodeList found;

    bool hasTriangleInBox(const LumNode& node) const
    {
        const std::optional<LumPartSurface> surface = node.hidden ? std::nullopt : LumPartSurface::of(node);
        for (int t = 0; surface && t < surface->mesh.number_of_triangles(); ++t) {
            const auto toWorld = [&](const zevVectorf& point) {
                return surface->objectToWorld.transform_pos(zevVector(point));
            };
            const auto [a, b, c] = surface->mesh.positions(t);
            if (projection.overlaps({toWorld(a), toWorld(b), toWorld(c)}, box))
                return true;
        }
        return false;
    }

    /// Each node that lies in the box with its children, or has a triangle there, groups only whole; the children
    /// before their parent.
    void search(LumNode& top)
    {
        std::unordered_map<const LumNode*, bool> whollyInside;
        top.visitUpwards([&](LumNode& node) {
            // Throws if a child has not been visited yet, so the walk has to stay bottom-up. True
            // for a node without children.
            const bool allChildren =
                std::ranges::all_of(node.children, [&](const auto& child) { return whollyInside.at(child.get()); });
            const bool whole = allChildren && !node.children.empty();
            const bool hit = whole || hasTriangleInBox(node);
            if (hit && node.iconKind() != LumNode::ModelIcon)
                found.push_back(&node);
            // A part hit by its own triangle while one of its children is outside is found, but
            // keeps its parent from counting as whole.
            whollyInside[&node] = hit && allChildren;
        });
    }
};

} // namespace

LumNodeList nodesInBox(LumNode& root, const LumViewProjection& projection, const QRectF& box)
{
    BoxSearch search{projection, box, {}};
    search.search(root);
    return search.found;
}
