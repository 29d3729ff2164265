#pragma once

#include "core/raytrace/globillum/record_octree.h"
#include "core/scene/math/color.h"

#include <deque>

class zevScene;
struct zevRay;

/// Records, and the octree over the scene that finds them. All render threads insert and search at once.
template <class Record>
class zevRecord_store {
public:
    explicit zevRecord_store(const zevScene& scene);

    /// The record is found within a cube of the edge `size` around its position.
    void insert(const Record& record, float size);
    size_t size() const;

    template <class Visitor>
    void for_each_near(const zevVectorf& point, Visitor visit) const
    {
        octree_.search(point, 0, [&](const auto& list) {
            list.for_each(visit);
            return true;
        });
    }

private:
    mutable std::mutex mutex_;
    std::deque<Record> records_;
    zevRecord_octree<Record> octree_;
};

struct zevDirect_record {
    zevVectorf position, normal;
    zevColor light;
    const void* identity;
};

/// The direct light at points that diffuse rays have reached. The nearest record of the same material stands in.
class zevDirect_cache {
public:
    explicit zevDirect_cache(const zevScene& scene) : records_(scene) {}

    void insert(const zevRay& ray, const zevColor& light, float reach);
    bool lookup(zevColor& light, const zevRay& ray, float reach) const;
    size_t size() const { return records_.size(); }

private:
    zevRecord_store<zevDirect_record> records_;
};

struct zevIrradiance_record {
    zevVectorf position, normal;
    float radius;
    zevColor irradiance;
};

/// Estimates from a photon map, interpolated by distance and normal.
class zevIrradiance_cache {
public:
    explicit zevIrradiance_cache(const zevScene& scene) : records_(scene) {}

    void insert(const zevRay& ray, const zevColor& irradiance, float radius);

    /// False when fewer than `minimum_count` records reach the ray's hit.
    bool lookup(zevColor& irradiance, const zevRay& ray, int minimum_count, float reach) const;
    size_t size() const { return records_.size(); }

private:
    zevRecord_store<zevIrradiance_record> records_;
};

extern template class zevRecord_store<zevDirect_record>;
extern template class zevRecord_store<zevIrradiance_record>;
