#pragma once

#include "core/mesh/trimesh.h"

#include <numeric>

// Small tools that the mesh operations share.

/// Working data whose size follows that of the mesh.
template <class T>
using zevMesh_scratch = zevTracked_vector<T, zevMEMORY_GEOMETRY>;

/// The unit vector along a vector of any size, even one whose square is beyond single precision; zero stays zero.
inline zevVectorf zev_direction_of(const zevVectorf& vector)
{
    return zevVectorf(normalized(zevVector(vector)));
}

inline zevBoxf zev_bounds_of(std::span<const zevVectorf> points)
{
    zevBoxf box;
    for (const zevVectorf& point : points)
        box.extend(point);
    return box;
}

constexpr bool zev_repeats_a_vertex(const zevTriangle& corners)
{
    return corners[0] == corners[1] || corners[1] == corners[2] || corners[2] == corners[0];
}

/// Calls a function with every corner of a mesh, in order.
template <class Function>
void zev_for_each_corner(const zevTrimesh& mesh, Function function)
{
    for (int t = 0; t < mesh.number_of_triangles(); ++t)
        for (int index = 0; index < 3; ++index)
            function(zevCorner(t, index));
}

/// Makes entry i a copy of the former entry `sources[i]`. An entry has `width` elements. An absent array stays so.
template <class T>
void zev_gather(zevMesh_array<T>& array, std::span<const int32_t> sources, size_t width = 1)
{
    if (array.empty())
        return;
    zevMesh_array<T> gathered(sources.size() * width);
    T* target = gathered.edit().data();
    for (const int32_t source : sources)
        target = std::copy_n(&array[source * width], width, target);
    array = std::move(gathered);
}

/// The numbers below `count` that are not removed, where the last one left takes the place of each removed one.
template <class Predicate>
zevMesh_scratch<int32_t> zev_fill_gaps_from_end(int count, Predicate is_removed)
{
    zevMesh_scratch<int32_t> kept(count);
    std::iota(kept.begin(), kept.end(), 0);
    for (size_t place = 0; place < kept.size(); ++place) {
        while (place < kept.size() && is_removed(kept[place])) {
            kept[place] = kept.back();
            kept.pop_back();
        }
    }
    return kept;
}

/// A step of a walk around a vertex, from one triangle into the next.
struct zevFan_step {
    /// The entry of `neighbors` that was followed.
    zevCorner entry;

    /// The corner of the new triangle that holds the vertex, and the one that is not on the edge just crossed.
    zevCorner center, outer;

    /// Whether the walk has met a border, and now goes the other way round from its start.
    bool backward;

    /// Whether the new triangle is oriented like the one at which the walk began.
    bool consistent;
};

enum class zevFan_end { Closed, Open, Stopped, Broken };

/// Visits the other triangles around the vertex of a corner, first across the edge that starts there, for as long as
/// `visit` returns true. An edge of more than two triangles counts as a border. `Broken` means that `neighbors` does
/// not describe the triangles.
template <class Visitor>
zevFan_end zev_walk_fan(const zevTrimesh& mesh, zevCorner start, Visitor visit)
{
    const int vertex = mesh.vertex(start);
    int steps_left = mesh.number_of_triangles();
    for (const bool backward : {false, true}) {
        zevCorner exit = backward ? start.previous() : start;
        while (const zevCorner entered = mesh.opposite(exit)) {
            if (mesh.neighbor(entered).triangle() != exit.triangle())
                break;
            if (entered.triangle() == start.triangle())
                return zevFan_end::Closed;

            const bool starts_at_vertex = mesh.vertex(entered) == vertex;
            const zevCorner center = starts_at_vertex ? entered : entered.next();
            if (mesh.vertex(center) != vertex || --steps_left <= 0)
                return zevFan_end::Broken;
            if (!visit(zevFan_step{mesh.neighbor(exit), center, entered.previous(), backward,
                                   starts_at_vertex == backward}))
                return zevFan_end::Stopped;
            exit = starts_at_vertex ? center.previous() : center;
        }
    }
    return zevFan_end::Open;
}
