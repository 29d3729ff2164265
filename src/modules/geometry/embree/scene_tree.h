#pragma once

#include "modules/geometry/shape.h"

#include <span>

namespace geometry {

/// A shape as the scene holds it.
struct Part {
    const Shape* shape = nullptr;
    zevObject* instance = nullptr; ///< through which it is seen, if any
    bool visible = false;
    float error = 0;                  ///< of hits on it, in world units; worked out by the tree
    const QuadPairs* quads = nullptr; ///< in which Embree's hits on it come; worked out by the tree
};

/// Decides which of the hits that a query comes across count. They arrive in no order.
class HitFilter {
public:
    virtual bool accepts(const Part& part, const Hit& hit) = 0;

protected:
    ~HitFilter() = default;
};

/// Finds hits on all shapes of a scene. Any thread may query it, except during `update`.
///
/// It is built in two levels, so a change rebuilds the small upper one and at most the mesh that changed. It works in
/// the space that most triangles share, usually that of the imported model. The meshes in that space are entered
/// directly and cost a ray no transform, and moving all of them at once rebuilds nothing; where there are many, they
/// lie in groups of neighbours, each entered through an instance without a transform. Other meshes are instances.
class SceneTree {
public:
    SceneTree();
    ~SceneTree();

    /// Takes up whatever differs from the last call. Shapes that are no longer listed are not touched.
    void update(std::span<const Part> parts);

    /// Takes up the changes of these parts alone, which the last `update` listed once each, and which keep their
    /// places in that listing. False, with nothing done, where only an `update` of all parts can take them up: a
    /// part new to the tree, or one whose move would change the tree's space.
    bool update_parts(std::span<const Part> parts);

    /// How many of Embree's geometries the last update entered, changed or took out. Parts that did not change cost
    /// an update nothing in Embree, so moving or hiding one part changes one or two, however many there are.
    size_t changes_in_last_update() const;

    /// How many of Embree's geometries the levels that the last update rebuilt hold together. Many meshes in the
    /// tree's space are gathered into groups by place, so an edit of one part rebuilds its group and the top level,
    /// not a level of all parts.
    size_t rebuilt_in_last_update() const;

    /// How many parts the last update placed anew in the tree. Parts that kept their places and the tree's space
    /// are not placed again.
    size_t placements_in_last_update() const;

    /// The part with the nearest hit, or null. The filter may be null.
    const Part* nearest_hit(const Segment& segment, zevThread_data& thread, HitFilter* filter, Hit& hit) const;

    /// Ends at the first hit that the filter accepts.
    bool is_occluded(const Segment& segment, zevThread_data& thread, HitFilter& filter) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace geometry
