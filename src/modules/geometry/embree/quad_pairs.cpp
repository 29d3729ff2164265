/*
 * Joins neighbouring triangles into quads in one pass over the mesh, and turns a hit on a quad
 * back into one on a triangle. Each quad is pushed first and then described by add in a block of
 * 32; triangle_hit reads that block to recover the triangle's number and corner weights.
 */
#include "modules/geometry/embree/quad_pairs.h"

#include <bit>

namespace geometry {

namespace {

constexpr uint8_t no_partner = 3;

/// The edge of `first` that `second` has the other way round, unless they share no edge or all their corners.
std::optional<std::pair<int, int>> shared_edge(const zevTriangle& first, const zevTriangle& second)
{
    // The edge must run in opposite directions in the two triangles, as v1 to v3 does in the two
    // halves of a quad.
    for (int edge = 0; edge < 3; ++edge)
        for (int other = 0; other < 3; ++other)
            if (second[other] == first[zev_next_corner(edge)] && second[zev_next_corner(other)] == first[edge]) {
                if (second[zev_previous_corner(other)] == first[zev_previous_corner(edge)])
                    return std::nullopt;
                return std::pair{edge, other};
            }
    return std::nullopt;
}

} // namespace

std::unique_ptr<const QuadPairs> QuadPairs::of(const zevTrimesh& mesh)
{
    const size_t count = mesh.triangles.size();
    if (count < 2)
        return nullptr;
    auto pairs = std::make_unique<QuadPairs>();
    pairs->quads_.reserve(count / 2 + 1);
    for (size_t triangle = 0; triangle < count;) {
        const zevTriangle& first = mesh.triangles[triangle];
        std::optional<std::pair<int, int>> edges;
        if (triangle + 1 < count && mesh.material(int(triangle)) == mesh.material(int(triangle) + 1))
            edges = shared_edge(first, mesh.triangles[triangle + 1]);

        const auto corner = [](const zevTriangle& corners, int index) { return uint32_t(corners[index]); };
        // A lone triangle takes edge 1, so its corners 0, 1, 2 become the quad 0, 1, 2, 2.
        const auto [edge, other] = edges.value_or(std::pair{1, int(no_partner)});
        const uint32_t before = corner(first, zev_previous_corner(edge)), start = corner(first, edge),
                       end = corner(first, zev_next_corner(edge));
        const uint32_t across = edges ? corner(mesh.triangles[triangle + 1], zev_previous_corner(other)) : end;
        pairs->quads_.push_back({before, start, across, end});
        pairs->add(int32_t(triangle), edge, other);
        triangle += edges ? 2 : 1;
    }

    // A lone triangle costs more as a quad than as a triangle, so a mesh of few pairs keeps its triangles.
    if (4 * pairs->quads_.size() > 3 * count)
        return nullptr;
    // Of 8 triangles, 6 quads are still accepted and 7 are not.
    return pairs;
}

void QuadPairs::add(int32_t triangle, int edge, int other)
{
    // The quad must already be in the list, since its number is taken from the list's size.
    const size_t quad = quads_.size() - 1, place = quad % 32;
    if (place == 0)
        blocks_.push_back({.first = triangle});
    Block& block = blocks_.back();
    block.alone |= uint32_t(other == no_partner) << place;
    // Each quad takes four bits, odd places the upper half of a byte: edge 1 with other 2 gives 9,
    // stored there as 0x90.
    block.edges[place / 2] |= uint8_t((edge | other << 2) << 4 * (place % 2));
}

Hit QuadPairs::triangle_hit(unsigned quad, double distance, float u, float v) const
{
    const Block& block = blocks_[quad / 32];
    const unsigned place = quad % 32;
    const int code = block.edges[place / 2] >> 4 * (place % 2);
    const int edge = code & 3, other = code >> 2 & 3;
    // Counts two triangles for each earlier quad in the block, less one for each lone one. With
    // first 10, place 3 and one lone quad before it, that is 10 + 6 - 1 = 15.
    int triangle = block.first + int(2 * place) - std::popcount(block.alone & ((1u << place) - 1));
    float weights[3];
    if (u + v <= 1) {
        weights[zev_previous_corner(edge)] = 1 - u - v;
        weights[edge] = u;
        weights[zev_next_corner(edge)] = v;
    } else if (other != no_partner) {
        ++triangle;
        // Seen from v2, the weights are u + v - 1 there, 1 - u at v3 and 1 - v at v1, which add up
        // to 1.
        weights[zev_previous_corner(other)] = u + v - 1;
        weights[other] = 1 - u;
        weights[zev_next_corner(other)] = 1 - v;
    } else {
        // The degenerate half of a lone triangle, met only on the edge that it shares with the triangle.
        weights[zev_previous_corner(edge)] = 0;
        // Dropping u keeps the sum at 1 when u + v lies slightly above it: v = 0.4 gives 0.6 and
        // 0.4.
        weights[edge] = 1 - v;
        weights[zev_next_corner(edge)] = v;
    }
    return {distance, triangle, weights[1], weights[2]};
}

} // namespace geometry
