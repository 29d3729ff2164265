#pragma once

#include "core/mesh/mesh_array.h"
#include "core/scene/math/vector.h"

/// Finds the points nearest to a position: store them all, balance, then query from any number of threads.
class point_kdtree {
public:
    struct Found {
        float distance_squared;

        /// Counts the points in the order in which they were stored.
        int32_t index;

        bool operator<(const Found& other) const { return distance_squared < other.distance_squared; }
    };

    /// Queries reach as far as the largest extent of the points times the factor.
    explicit point_kdtree(float radius_factor = 1) : radius_factor_(radius_factor) {}

    void store(const zevVectorf& position);
    void balance();
    const zevBoxf& bounds() const { return bounds_; }

    /// Fills `results` with the nearest points, in no order, and returns the part that is filled. A tree whose points
    /// all but coincide finds nothing.
    std::span<Found> locate_nearest(const zevVectorf& position, std::span<Found> results) const;

private:
    struct Entry {
        zevVectorf position;
        int32_t index;
        int32_t axis;
    };
    struct Query;

    void place(std::span<Entry> segment, size_t slot, std::span<Entry> heap);
    void search(size_t slot, Query& query) const;

    float radius_factor_;
    zevBoxf bounds_;

    /// Once balanced, a complete binary tree: the children of slot i are 2i + 1 and 2i + 2.
    zevMesh_array<Entry> entries_;
};
