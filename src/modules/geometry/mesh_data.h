#pragma once

#include "modules/geometry/embree/mesh_tree.h"
#include "modules/geometry/embree/quad_pairs.h"

#include <mutex>

namespace geometry {

/// A sound mesh that never changes, so that any number of objects, trees and threads can share it.
class MeshData {
public:
    MeshData() = default;
    explicit MeshData(zevTrimesh&& mesh) : MeshData(std::move(mesh), mesh.bounds()) {}
    MeshData(zevTrimesh&& mesh, const zevBoxf& bounds) : mesh_(std::move(mesh)), bounds_(bounds)
    {
        mesh_.drop_caches();
        mesh_.vertices.pad();
    }

    const zevTrimesh& mesh() const { return mesh_; }
    const zevBoxf& bounds() const { return bounds_; }

    /// Built at the first call. A mesh that lies still in a scene's tree needs none of its own.
    const MeshTree& tree() const
    {
        std::call_once(tree_built_, [this] { tree_.emplace(mesh_, quads()); });
        return *tree_;
    }

    /// Made at the first call; null for a mesh that is traced as triangles.
    const QuadPairs* quads() const
    {
        std::call_once(quads_made_, [this] { quads_ = QuadPairs::of(mesh_); });
        return quads_.get();
    }

    /// The mesh, for whoever is about to change it: moved out if nobody else holds it, and copied otherwise.
    static zevTrimesh take(std::shared_ptr<MeshData> data)
    {
        return data.use_count() == 1 ? std::move(data->mesh_) : data->mesh_.clone();
    }

private:
    zevTrimesh mesh_;
    zevBoxf bounds_;
    mutable std::once_flag quads_made_;
    mutable std::unique_ptr<const QuadPairs> quads_;
    mutable std::once_flag tree_built_;
    mutable std::optional<MeshTree> tree_;
};

} // namespace geometry
