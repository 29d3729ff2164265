#pragma once

#include "core/scene/hierarchy/object.h"

namespace geolib {

/// "instance": shows an object, or all objects of a group with an accelerator, in another place.
///
/// It owns an accelerator, which holds its parts: light copies of the target's objects that share their meshes. So each
/// instance has its own materials and visibility, and outlives its target. The first part stands for the instance when
/// the application addresses it.
class Instance : public zevObject {
public:
    Instance() = default;
    ~Instance() override;

    bool build(zevScene& scene);

    /// A target that is marked as `OwnedByInstance` becomes the part itself.
    void set_objects(zevObject* target) override;
    void update_transform(const zevMatrix& matrix) final;

    bool intersect(zevRay& ray) const final;

    /// A ray names the part that it hit, never the instance.
    void compute_hit(zevRay&) const final {}

    zevBox get_bounding_box() const final;
    zevBox get_local_bounding_box() const final;

    /// Requests that change something go to all parts, questions to the first.
    int info(const zevRay* ray, zevObj_info kind, void* data) final;
    int number_of_elements() const final;
    bool init(zevRay& ray) final;
    void exit(zevScene& scene) final { referenced->exit(scene); }
    void materials_set(std::span<zevMaterial* const> materials) final;
    std::span<zevMaterial*> materials_get() final;
    zevObject* clone() const final;
    void discard_geometry() final;

    /// Takes over an object that was built for this instance alone, and sets it in motion.
    void set_moving_object(zevObject* object, zevMotion motion);

private:
    struct Part {
        zevObject* object;
        zevMatrix offset; ///< from the part's space to the instance's
    };

    void add(zevObject* object, const zevMatrix& offset);
    void add_copies(zevObject& target, const zevMatrix& outer);
    void add_copies(const zevGroup& target, const zevMatrix& outer);
    void hand_over_identity();
    void place_parts();

    zevScene* scene_ = nullptr;
    std::vector<Part> parts_;
    bool has_been_placed_ = false;
};

} // namespace geolib
