#include "core/raytrace/ray.h"
#include "core/scene/math/sampling.h"
#include "core/scene/module_class.h"
#include "core/scene/records/dof.h"
#include "modules/util/module.h"

namespace {

constexpr float millimetres_in_metre = 1000;

/// A scene of unknown units is taken at the size at which the import fits such a model and gives its textures their
/// unit size: a product of some tens of centimetres, ten units to the metre.
constexpr double units_in_metre_when_unknown = 10;

/// Depth of field: rays start all over the aperture and meet in the plane of focus.
class Thin_lens final : public zevShader_base {
public:
    ZEV_PARAMETERS(Thin_lens,
                   (float, focal_dist, "focal_dist", 5, "Distance of the sharp plane, in scene units"),
                   (float, focal_length, "focal_length", 0.035f, "Focal length in metres"),
                   (float, fstop, "fstop", 1.4f, "Focal length divided by the diameter of the aperture"),
                   (int, samples, "samples", 1, "Rays for each sample of the image"))

    /// Leaves the hit of the last ray on `ray`, with the mean coverage of all.
    void shade(void* result, zevRay& ray) const override
    {
        const zevFrame camera = camera_frame(ray.scene->view);
        const double radius = aperture_radius(ray.scene->options);
        const zevRay pinhole = ray;
        const zevVector focus = ray.point_at(std::max(focal_dist, 1e-6f) / dot(ray.direction, camera.n));

        const zevVector2f first = ray.sampler().next_2d();
        const int count = std::max(samples, 1);
        zevColor sum{};
        float coverage = 0;
        for (int i = 0; i < count; ++i) {
            const zevVector2f point = zev_sample_disc(zev_spread_sample(first, i, count));
            ray = pinhole;
            ray.origin += (camera.u * point.x + camera.v * point.y) * radius;
            ray.direction = normalized(focus - ray.origin);

            zevColor colour{};
            ray.trace(colour);
            sum += colour;
            coverage += ray.coverage;
        }
        zev_result(result) = sum / float(count);
        ray.coverage = coverage / float(count);
    }

    int info(const zevRay*, zevShader_info kind, void* data) override
    {
        auto* dof = static_cast<zevRT_dof*>(data);
        if (kind == zevLens_request::GetDof) {
            *dof = {fstop, focal_dist, focal_length * millimetres_in_metre, samples, true};
        } else if (kind == zevLens_request::SetDof) {
            fstop = dof->fstop;
            focal_dist = dof->focus_distance;
            focal_length = dof->focal_length / millimetres_in_metre;
            samples = dof->samples;
        } else {
            return 0;
        }
        return 1;
    }

private:
    static zevFrame camera_frame(const zevView& view)
    {
        const zevMatrix& axes = view.camera_to_world;
        return {normalized(axes.row(0)), normalized(axes.row(2)), axes.row(1)};
    }

    double aperture_radius(const zevOptions& options) const
    {
        const double units_in_metre = options.meter_scale > 0 ? options.meter_scale : units_in_metre_when_unknown;
        return fstop > 0 ? units_in_metre * focal_length / (2 * fstop) : 0;
    }
};

} // namespace

void install_thin_lens(zevScene& scene)
{
    zev_install_shader<Thin_lens>(scene, "rtrt_dof_effect");
}
