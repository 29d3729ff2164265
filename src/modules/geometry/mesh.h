#pragma once

#include "modules/geometry/shape.h"

#include <string>

namespace geometry {

/// A shape of triangles. Its copies share them until one of them changes.
class Mesh : public Shape {
public:
    // Rays (mesh_hits.cpp)
    void compute_hit(zevRay& ray) const final;
    bool compute_tex_info(zevRay& ray, zevTex_area& area) const final;

    // The object (mesh.cpp)
    std::shared_ptr<const MeshData> mesh_data() const final { return data_; }
    const MeshData* peek_mesh_data() const final { return data_.get(); }
    zevBox get_local_bounding_box() const final { return {data_->bounds().lower, data_->bounds().upper}; }
    int number_of_elements() const final { return outline().number_of_triangles(); }
    int info(const zevRay* ray, zevObj_info kind, void* data) final;

    /// Reports a defect, now that the object has a name, and applies the materials' displacement.
    bool init(zevRay& ray) final;

    void materials_set(std::span<zevMaterial* const> materials) final;
    std::span<zevMaterial*> materials_get() final;

    /// Refuses a mesh that differs in more than its triangles, and a shared one, which would cost memory.
    bool merge(zevObject& other) final;
    zevObject* split(zevScene& scene) const final;
    zevObject* clone() const final;

    /// Drops the triangles without area.
    bool check_and_correct(zevScene& scene) final;
    void discard_geometry() final;

protected:
    /// The mesh must be sound.
    void set_mesh(zevTrimesh&& mesh) { set_data(std::make_shared<MeshData>(std::move(mesh))); }

    /// Leaves the object without triangles. `reason` completes "Object ... is left out: ".
    void set_defect(std::string reason) { defect_ = std::move(reason); }

    /// Shares the triangles of the scene's geometry definition of that name.
    void use_definition(zevScene& scene, const char* definition_name);

    void set_rounding(const zevRounded_edges& rounding);

    /// Whether a slot that the object has no material for is a mistake, as opposed to a file's idle detail.
    bool needs_all_materials_ = false;

private:
    struct Placed_bounds {
        zevMatrix matrix;
        zevBox box;
        uint64_t placement; ///< of the object, when `matrix` was its world matrix
    };

    std::optional<Hit> nearest_local_hit(const Segment& segment) const final;
    zevVector normal_change(const zevRay& ray, const zevVector& step) const final;
    zevBox bounds_under(const zevMatrix& matrix) const final;
    const zevTrimesh& outline() const final { return data_->mesh(); }

    void set_data(std::shared_ptr<MeshData> data);
    void find_slots();
    bool report_defect();
    void displace(const zevRay& ray); // mesh_displacement.cpp
    std::span<zevMaterial* const> all_materials() const { return const_cast<Mesh*>(this)->materials_get(); }

    // Saving (mesh_saving.cpp)
    void write_parameters(zevScene_api& writer, bool as_definition) const final;
    const char* written_kind() const final { return "triangles"; }
    bool matches_definition() const;
    void make_definition(zevScene& scene);

    std::shared_ptr<MeshData> data_ = std::make_shared<MeshData>();
    zevRounded_edges rounding_;
    std::optional<Placed_bounds> world_bounds_; ///< as of the last `init`
    std::string defect_;
    bool defect_reported_ = false;

    std::shared_ptr<MeshData> undisplaced_;
    std::vector<zevShader*> displaced_by_; ///< for each material; empty without displacement

    zevScene* scene_ = nullptr;
    const char* definition_ = nullptr; ///< the definition in `scene_` that the triangles came from
};

/// The triangles of a material slot as a mesh of their own, without slots. The last slot takes those beyond it too.
zevTrimesh triangles_of_slot(const zevTrimesh& mesh, int slot, int slot_count);

} // namespace geometry
