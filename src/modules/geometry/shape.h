#pragma once

#include "core/scene/hierarchy/object.h"
#include "core/scene/shading/material.h"
#include "modules/geometry/mesh_data.h"

class zevScene_api;

namespace geometry {

/// An object with a surface of its own. Derived classes work in object space; this one places them in the world.
class Shape : public zevObject {
public:
    /// For a shape without an accelerator.
    bool intersect(zevRay& ray) const final;

    /// Holds the shape throughout its motion.
    zevBox get_bounding_box() const final;
    int info(const zevRay* ray, zevObj_info kind, void* data) override;
    bool init(zevRay& ray) override;
    bool check_and_correct(zevScene&) override { return true; }

    /// The triangles that rays meet; null for a shape that has none.
    virtual std::shared_ptr<const MeshData> mesh_data() const { return nullptr; }
    /// The same without a share in them, for a look that ends before the shape changes.
    virtual const MeshData* peek_mesh_data() const { return nullptr; }

    /// The nearest hit on a segment in world space, at the time of the thread's sample.
    std::optional<Hit> nearest_hit(const Segment& segment, zevThread_data& thread) const;

    zevMaterial* material_at(int triangle) const
    {
        return slots_ ? materials_[std::min<size_t>(slots_[triangle], materials_.size() - 1)] : material;
    }

    /// Rays pass through the triangles of a material that the user has hidden or removed.
    bool shows(int triangle) const
    {
        const zevMaterial* surface = material_at(triangle);
        return surface && !surface->has(zevMaterial::Hidden | zevMaterial::Removed);
    }

    bool moves() const { return !motion_.empty(); }

    /// The `hit_error` of a search in object space.
    double own_error() const;

    /// Makes the hit that of the ray, for `compute_hit` to complete.
    void record(zevRay& ray, const Hit& hit, zevObject* instance, float error) const
    {
        ray.object = const_cast<Shape*>(this);
        ray.instance = instance;
        ray.material = material_at(hit.triangle);
        ray.distance = hit.distance;
        ray.hit_triangle = hit.triangle;
        ray.hit_u = hit.u;
        ray.hit_v = hit.v;
        ray.hit_error = error;
    }

protected:
    Shape();

    virtual std::optional<Hit> nearest_local_hit(const Segment& segment) const = 0;

    /// The smallest box around the transformed shape.
    virtual zevBox bounds_under(const zevMatrix& matrix) const = 0;

    /// Adds the parameters that bring the shape back, and names the kind of geometry that takes them.
    virtual void write_parameters(zevScene_api& writer, bool as_definition) const = 0;
    virtual const char* written_kind() const = 0;

    /// The triangles as others see them.
    virtual const zevTrimesh& outline() const = 0;

    /// The normal's change for a step along the surface, in world space.
    virtual zevVector normal_change(const zevRay& ray, const zevVector& step) const = 0;

    /// Calls `use` with the shape's transform at the time of the thread's sample.
    template <class Function>
    auto with_placement(const zevThread_data& thread, const Function& use) const
    {
        return moves() ? use(placement_at(thread.time)) : use(*transform);
    }

    /// Both are empty for a shape with one material, which is then `material`.
    const uint16_t* slots_ = nullptr;
    std::vector<zevMaterial*> materials_;

private:
    zevMotion world_motion() const;
    zevObj_transform placement_at(float time) const;
    bool write(zevScene_api& writer, bool as_definition) const;

    zevMotion motion_;
    zevMotion world_motion_; ///< from object to world space, as of the last `init`
};

/// Where the search goes on behind a hit that was passed over.
inline double just_beyond(const Hit& hit)
{
    return hit.distance * (1 + float_error) + 1e-30;
}

inline bool is_invertible(const zevMatrix& matrix)
{
    return std::isnormal(dot(matrix.row(0), cross(matrix.row(1), matrix.row(2)))) && is_finite(matrix.translation());
}

} // namespace geometry
