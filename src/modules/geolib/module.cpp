// What is built on other geometry: instances, the two wrappers that the builder puts around moving objects, and
// displacement.

#include "core/raytrace/ray.h"
#include "core/scene/module_class.h"
#include "modules/geolib/instance.h"

namespace geolib {

namespace {

/// "motion_object": moves from where it stands at time 0 to one other place.
class MotionObject final : public Instance {
public:
    ZEV_PARAMETERS(MotionObject, (zevMatrix, end, "transform", {}, "Acts on the object at time 1"))

    void set_objects(zevObject* object) override { set_moving_object(object, {{1, end}}); }
};

/// "motion_seg_object": moves through any number of places.
class SegmentedMotionObject final : public Instance {
public:
    ZEV_PARAMETERS(SegmentedMotionObject,
                   (zevArray<float>, times, "times", {}, "In increasing order"),
                   (zevArray<zevMatrix>, transforms, "transforms", {}, "What acts on the object at each time"))

    bool build(zevScene& scene)
    {
        const zevBlock<float> time_block(times.data);
        const zevBlock<zevMatrix> transform_block(transforms.data);
        for (size_t key = 0; key < std::min(times.size(), transforms.size()); ++key)
            motion_.push_back({times[key], transforms[key]});
        std::ranges::stable_sort(motion_, {}, &zevMotion_key::time);
        times = {};
        transforms = {};
        return Instance::build(scene);
    }

    void set_objects(zevObject* object) override { set_moving_object(object, std::move(motion_)); }

private:
    zevMotion motion_;
};

/// "zev_displace", for a material's "displace" statement: moves the surface along its normal.
class Displace final : public zevShader_base {
public:
    ZEV_PARAMETERS(
        Displace,
        (zevColor, height, "height", zevColor(1), "Usually a texture; the mean of its channels counts -tex-"),
        (float, scale, "scale", 1, "How far a height of 1 moves the surface, in the object's units"))

    static constexpr zevType return_type = zevVECTOR;

    void shade(void* result, zevRay& ray) const override
    {
        zev_result<zevVector>(result) = ray.hit_pos + ray.shading_normal * (height.average() * scale);
    }
};

} // namespace

} // namespace geolib

ZEV_MODULE_ENTRY(scene)
{
    zev_install_geometry<geolib::Instance>(*scene, "instance");
    zev_install_geometry<geolib::MotionObject>(*scene, "motion_object");
    zev_install_geometry<geolib::SegmentedMotionObject>(*scene, "motion_seg_object");
    zev_install_shader<geolib::Displace>(*scene, "zev_displace");
}
