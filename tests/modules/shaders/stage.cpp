#include "stage.h"

#include "core/raytrace/illum_api.h"
#include "core/raytrace/rays/scattering.h"
#include "core/scene/platform/text.h"
#include "core/scene/records/environment_settings.h"

namespace {

/// Lights a hit as the progressive renderers do.
class Progressive_illumination final : public zevIllum_api {
public:
    explicit Progressive_illumination(zevIllum_api& base) : base_(base) {}

    bool compute_direct(zevColor& result, zevRay& ray, const zevShader_class& response) override
    {
        return base_.compute_direct(result, ray, response);
    }

    bool compute_indirect(zevColor& result, zevRay& ray) override
    {
        zev_call_info_shader(&ray, ray.scene->view.reflection_map, zevEnv_request::RealtimeLight, &result);
        if (ray.diffuse_level >= ray.scene->options.ambient_trace_level)
            return true;
        const zevVectorf local = zev_sample_cosine_hemisphere(ray.sampler().next_2d());
        const zevScattered_ray bounce(ray, zevRAY_DIFFUSE, zevFrame::around(ray.shading_normal).to_world(local));
        ++bounce->diffuse_level;
        if (zevColor light; bounce->trace_diffuse(light) && bounce->material)
            result += light * zevPI;
        return true;
    }

    void exit(zevScene& scene) override { base_.exit(scene); }

private:
    zevIllum_api& base_;
};

} // namespace

Stage::Stage(const std::string& contents, float radiance, Method method, const std::string& environment)
    : TestScene(zev_format(R"(version 4
options { trace level 24 ambient on ambient trace level 8 }
camera "Camera" {
  position 0 0 5 direction 0 0 -1 up 0 1 0 fov 30
  reflection map "zev_envmap" { "brightness" %f, "ground" off, "radius" 100000.0 %s }
}
group "Stage" {
accel "auto2" {}
%s
})",
                           environment.empty() ? 2 * radiance : radiance, environment.c_str(), contents.c_str()))
{
    EXPECT_THAT(messages.problems(), testing::IsEmpty());
    options().no_ambient_cache = true;
    options().no_ambient_records = true;
    if (method == Progressive) {
        options().realtime = true;
        scene().illum_api = scene().make_owned<Progressive_illumination>(*scene().illum_api);
    }
}

zevColor Stage::look(const zevVector& eye, const zevVector& target, int samples)
{
    zevVector sum{};
    brightest = coverage = 0;
    darkest = zevHUGE;
    for (int i = 0; i < samples; ++i) {
        const zevScoped_ray primary = ray();
        primary->thread->begin_sample(3, 7, i);
        primary->origin = eye;
        primary->direction = normalized(target - eye);
        zevColor colour{};
        primary->trace(colour);
        sum += zevVector(colour.r, colour.g, colour.b) / samples;
        brightest = std::max(brightest, colour.max_channel());
        darkest = std::min(darkest, colour.min_channel());
        coverage += primary->coverage / samples;
    }
    return {float(sum.x), float(sum.y), float(sum.z)};
}

std::string ball(const std::string& shader, const zevVector& centre, double radius)
{
    static int count = 0;
    return zev_format(R"(object "Ball" { geometry "sphere" {} material "Ball %d" { surface %s }
                         transform %f 0 0 0  0 %f 0 0  0 0 %f 0  %f %f %f 1 }
)",
                      count++, shader.c_str(), radius, radius, radius, centre.x, centre.y, centre.z);
}

std::string square_at(double height, double half_side, const std::string& shader, bool faces_up)
{
    static int count = 0;
    const auto corner = [&](int x, int z) { return zev_format("%f %f %f", x * half_side, height, z * half_side); };
    return zev_format(R"(object "Square" {
  geometry "triangles" { "vertices" [ %s, %s, %s, %s ], "triangles" [ %s ],
                         "uvs" [ 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0, 0.0 ] }
  material "Square %d" { surface %s }
}
)",
                      corner(-1, 1).c_str(), corner(-1, -1).c_str(), corner(1, -1).c_str(), corner(1, 1).c_str(),
                      faces_up ? "0, 1, 2, 2, 3, 0" : "0, 2, 1, 2, 0, 3", count++, shader.c_str());
}
