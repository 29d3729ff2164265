#pragma once

#include "core/raytrace/globillum/globillum.h"
#include "core/raytrace/ray.h"
#include "core/scene/hierarchy/light.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/output.h"
#include "core/scene/render.h"
#include "core/scene/shading/material.h"
#include "support/message_recorder.h"

#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <optional>

/// What a shader of the stage does; operations that are left out do nothing.
struct Script {
    std::function<zevColor(zevRay&)> shade;
    std::function<void(zevColor&, zevRay&)> filter; ///< the shadow operation, or a volume's shade operation
    std::function<void(const zevColor&, zevRay&)> photon;
};

/// The pixels that reached the output, top row first.
struct Picture {
    int width = 0, height = 0, elements = 0;
    std::vector<float> floats;
    int blocks = 0, previews = 0;

    const float* at(int x, int y) const { return &floats[(y * width + x) * elements]; }
};

/// A scene of exact spheres and planes with scripted shaders, for which every answer can be worked out on paper.
/// The camera stands at y = -4 and looks along +y, with +z up and a field of 90 degrees.
class Stage : public testing::Test {
protected:
    Stage();
    ~Stage() override;

    zevShader* shader(Script script);
    zevMaterial* material(Script surface);
    zevMaterial* glowing(float radiance);
    zevMaterial* lambert(float albedo, float emission = 0);
    zevMaterial* mirror();
    zevMaterial* glass(float index);

    zevObject& add_sphere(const zevVector& centre, double radius, zevMaterial* material);

    /// A disc that is large enough to pass for a plane.
    zevObject& add_plane(const zevVector& point, const zevVector& normal, zevMaterial* material, double radius = 1e3);
    void add_point_light(const zevVector& position, float intensity);
    void set_environment(std::function<zevColor(zevRay&)> radiance);
    void set_environment(float radiance);

    /// Takes up the options and contents, and makes the illumination method ready.
    void set_up();

    /// The stage's one root ray, aimed anew.
    zevRay& ray(const zevVector& origin, const zevVector& direction);
    zevRay& hit(const zevVector& origin, const zevVector& direction);

    /// The red channel of what a ray sees.
    float see(const zevVector& origin, const zevVector& direction);

    Picture render(int width, int height, const char* elements = "rgb");

    MessageRecorder messages;
    zevRender facade{*zev_init()};
    zevScene& scene = start_scene();
    zevOptions& options = scene.options;
    zevGlobillum_api globillum;

    /// What the output answers when it is asked for input.
    zevOutput_event::Kind output_event = zevOutput_event::None;

private:
    zevScene& start_scene();
    zevObject& add(std::unique_ptr<zevObject> object, zevMaterial* material);

    std::deque<Script> scripts_;
    std::deque<zevMaterial> materials_;
    std::vector<std::unique_ptr<zevObject>> objects_;
    std::vector<std::unique_ptr<zevLight>> lights_;
    std::optional<zevScoped_ray> ray_;
};

MATCHER_P2(IsNear, expected, tolerance, "")
{
    *result_listener << "which is <" << arg.x << ", " << arg.y << ", " << arg.z << ">";
    return length(zevVector(arg) - zevVector(expected)) <= tolerance;
}
