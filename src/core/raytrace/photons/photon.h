#pragma once

#include "core/raytrace/ray.h"

#include <span>

// Marks in `path_types` that say which map a photon path is traced for, besides `zevPHOTON_CAUSTIC`.
inline constexpr uint32_t zevPHOTON_GLOBAL = 0x1000;
inline constexpr uint32_t zevPHOTON_VOLUME = 0x4000;

/// The `offset_mode` with which a volume shader stores a photon inside its medium.
inline constexpr int zevHIT_IN_MEDIUM = 6;

/// A unit vector in three bytes.
struct zevPacked_direction {
    int8_t x, y, z;

    static zevPacked_direction of(const zevVector& v)
    {
        return {int8_t(v.x * 127), int8_t(v.y * 127), int8_t(v.z * 127)};
    }
    zevVectorf unpacked() const { return zevVectorf(x, y, z) * (1.0f / 127); }
};

/// Light that has landed on a surface. It is also the record of the photon-map file.
struct zevPhoton {
    static constexpr uint8_t stored = 3;

    /// At the hit of a photon ray.
    static zevPhoton at(const zevRay& ray, const zevColor& power)
    {
        return {.position = zevVectorf(ray.hit_pos),
                .power = power,
                .flags = stored,
                .direction = zevPacked_direction::of(ray.direction),
                .normal = zevPacked_direction::of(ray.shading_normal),
                .cosine_weight = float(1 / (std::abs(dot(ray.direction, ray.shading_normal)) + 0.1)),
                .inverse_length = float(1 / ray.distance)};
    }

    zevVectorf position;
    zevColor power;
    uint8_t reserved;
    uint8_t flags;
    zevPacked_direction direction, normal;
    float cosine_weight;
    float inverse_length; ///< of the last segment of its path
};

static_assert(sizeof(zevPhoton) == 40 && std::is_trivial_v<zevPhoton>);

/// Whether a caustic photon may be stored at the hit of this ray.
bool zev_receives_caustics(const zevRay& ray);

/// A photon near the point of a search.
struct zevFound_photon {
    const zevPhoton* photon;
    float distance2;
};

/// The nearest photons, in no order, and the squared radius that holds them: that of the search when fewer were found
/// than asked for.
struct zevNearest_photons {
    std::span<zevFound_photon> found;
    float radius2;
};

/// An octree over photons that lie elsewhere. Once it is built, any number of threads may search it.
class zevPhoton_index {
public:
    /// Reorders the photons so that those of a cell are adjacent. They must stay where they are from then on.
    void build(std::span<zevPhoton> photons);
    void clear() { nodes_.clear(); }
    bool is_built() const { return !nodes_.empty(); }

    /// As many as `room` holds, strictly within the squared radius.
    zevNearest_photons locate(const zevVectorf& point, float radius2, std::span<zevFound_photon> room) const;

private:
    struct Node {
        zevBoxf bounds; ///< of its photons
        std::span<zevPhoton> photons;
        uint32_t first_child = 0; ///< of eight; 0 in a leaf
    };
    struct Query;

    void split(uint32_t node, int depth);
    void search(const Node& node, Query& query) const;

    std::vector<Node> nodes_;
};
