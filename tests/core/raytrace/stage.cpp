/*
 * Builds and drives a complete small renderer for the tests: shaders that call test lambdas,
 * analytic spheres and discs, point lights, and an output driver that writes into memory. The
 * constructor installs these into a scene, the add and material helpers fill it, and set_up()
 * prepares it for tracing. After that ray(), hit() and see() follow one path on thread 0, while
 * render() makes a whole picture. Stage owns the objects and lights and the scene only points to
 * them, so the destructor detaches them first.
 */
#include "stage.h"

#include "core/scene/module_class.h"
#include "core/scene/shading/shader_registry.h"

namespace {

class Scripted_shader final : public zevShader_base {
public:
    void shade(void* result, zevRay& ray) const override
    {
        // A script without a shade function acts as a filter here too, so one instance can serve
        // as surface, shadow or volume shader.
        if (script->shade)
            zev_result(result) = script->shade(ray);
        else
            shadow(zev_result(result), ray);
    }

    void shadow(zevColor& light, zevRay& ray) const override
    {
        if (script->filter)
            script->filter(light, ray);
    }

    void photon(const zevColor* power, zevRay& ray) const override
    {
        if (script->photon)
            script->photon(*power, ray);
    }

    // Set by Stage::shader() only after the instance is finished, so no shader function may run
    // before that.
    const Script* script = nullptr;
};

class Shape : public zevObject {
public:
    Shape(const zevVector& centre, double radius) : centre_(centre), radius_(radius) {}

    // A cube of the full radius encloses a disc of any orientation as well as a sphere.
    zevBox get_bounding_box() const override { return {centre_ - zevVector(radius_), centre_ + zevVector(radius_)}; }

    void compute_hit(zevRay& ray) const override
    {
        ray.hit_pos = ray.point_at(ray.distance);
        ray.hit_norm = ray.shading_normal = normal_at(ray.hit_pos);
        ray.material = material;
    }

protected:
    virtual zevVector normal_at(const zevVector& point) const = 0;

    bool accept(zevRay& ray, double distance) const
    {
        // Written as a negated condition so that a NaN distance is refused too. Both ends are
        // exclusive: a surface exactly at the ray's length, such as the light's own, does not
        // count.
        if (!(distance > ray.epsilon && distance < ray.distance))
            return false;
        ray.distance = distance;
        ray.object = const_cast<Shape*>(this);
        return true;
    }

    zevVector centre_;
    double radius_;
};

class Sphere final : public Shape {
public:
    using Shape::Shape;

    bool intersect(zevRay& ray) const override
    {
        const zevVector to_centre = centre_ - ray.origin;
        const zevVector direction = normalized(ray.direction);
        const double nearest = dot(to_centre, direction);
        // For a ray that passes by, the root of a negative number is NaN, and accept() refuses
        // both candidates. The nearer one is tried first; from inside the sphere it lies behind
        // the origin and the farther one is taken.
        const double half_chord = std::sqrt(square(radius_) - length_squared(to_centre - direction * nearest));
        return accept(ray, nearest - half_chord) || accept(ray, nearest + half_chord);
    }

private:
    zevVector normal_at(const zevVector& point) const override { return normalized(point - centre_); }
};

class Disc final : public Shape {
public:
    Disc(const zevVector& centre, const zevVector& normal, double radius) : Shape(centre, radius), normal_(normal) {}

    bool intersect(zevRay& ray) const override
    {
        const double distance = dot(centre_ - ray.origin, normal_) / dot(ray.direction, normal_);
        // The radius is tested first because accept() changes the ray. A ray parallel to the disc
        // divides by zero, and the comparison with the infinite or NaN length fails.
        return length(ray.point_at(distance) - centre_) < radius_ && accept(ray, distance);
    }

private:
    // Returned as given, so callers have to pass a unit vector.
    zevVector normal_at(const zevVector&) const override { return normal_; }

    zevVector normal_;
};

class Point_light final : public zevLight {
public:
    Point_light(const zevVector& position, float intensity) : position_(position), intensity_(intensity) {}

    void compute_illumination(zevColor& result, const zevRay& ray, zevRay& light_ray) const override
    {
        light_ray.origin = ray.hit_pos;
        light_ray.distance = length(position_ - ray.hit_pos);
        light_ray.direction = (position_ - ray.hit_pos) / light_ray.distance;
        // Only the falloff with distance is applied here: an intensity of 50 at distance 5 gives
        // 2. The cosine at the surface is not part of it.
        zevColor light(float(intensity_ / square(light_ray.distance)));
        if (light_ray.trace_shadow(light, ray))
            result += light;
    }

private:
    zevVector position_;
    float intensity_;
};

class Picture_driver final : public zevOutput_driver {
public:
    Picture_driver(Picture& picture, zevOutput_event::Kind event) : picture_(picture), event_(event) {}

    bool init(zevScene& scene, int width, int height, const char*, int, float, int) override
    {
        const int elements = scene.options.element_count;
        // Filled with NaN so that a pixel that no block has written stands out.
        picture_ = {width, height, elements, std::vector<float>(width * height * elements, NAN)};
        return true;
    }

    void output_block(const zevImage_block* block) override
    {
        // Rows lie packed in the block but are spread out in the picture, so each one is copied
        // separately.
        const int row_length = block->width * picture_.elements;
        for (int y = 0; y < block->height; ++y)
            std::copy_n(block->pixels() + y * row_length, row_length,
                        const_cast<float*>(picture_.at(block->x, block->y + y)));
        ++picture_.blocks;
    }

    void accumulate_block(const zevImage_block*) override { ++picture_.previews; }

    bool check_input(zevOutput_event& event) override
    {
        event.kind = event_;
        return event_ != zevOutput_event::None;
    }

private:
    Picture& picture_;
    zevOutput_event::Kind event_;
};

} // namespace

Stage::Stage()
{
    zev_install_shader<Scripted_shader>(scene, "scripted");
    // The sampler has to be installed before it is looked up by name, and the renderer added
    // before it is chosen.
    zev_install_bsm(scene);
    zev_add_renderer(scene, "globillum", &globillum, zev_find_image_sampler(scene, "bsm"));
    zev_use_renderer(scene, "globillum");
    options.output_flags = zevOptions::FileOutputs | zevOptions::DisplayOutputs;
    options.threads = 4;
    scene.cameras->position = {0, -4, 0};
}

Stage::~Stage()
{
    // The held ray goes first, while its thread storage still exists. The lists and the renderer
    // interface are cleared last because they point to members of Stage, which nothing may reach
    // once those are gone.
    ray_.reset();
    globillum.exit(scene);
    zev_call_exit_shaders(scene);
    scene.objects = nullptr;
    scene.lights = nullptr;
    scene.illum_api = nullptr;
}

zevScene& Stage::start_scene()
{
    facade.init(zevVERSION, nullptr);
    return *facade.get_scene();
}

zevShader* Stage::shader(Script script)
{
    zevShader* instance = scene.shader_registry->create_instance("scripted");
    scene.shader_registry->finish_instance(scene, instance, nullptr);
    // The shader keeps this address, so scripts_ must never move its elements when it grows. The
    // same holds for materials_, whose addresses are handed out.
    static_cast<Scripted_shader&>(instance->base()).script = &scripts_.emplace_back(std::move(script));
    return instance;
}

zevMaterial* Stage::material(Script surface)
{
    zevMaterial& made = materials_.emplace_back();
    made.surface = shader(std::move(surface));
    return &made;
}

zevMaterial* Stage::glowing(float radiance)
{
    return material({[=](zevRay&) { return zevColor(radiance); }});
}

zevMaterial* Stage::lambert(float albedo, float emission)
{
    return material({[=](zevRay& ray) {
        // Shapes do not turn their normals, so a surface seen from behind is flipped before any
        // light is gathered.
        if (dot(ray.direction, ray.hit_norm) > 0)
            ray.hit_norm = ray.shading_normal = ray.object_normal = -ray.hit_norm;
        zevColor direct{}, irradiance{};
        zev_compute_direct_irradiance(direct, ray);
        ray.compute_indirect_light(irradiance);
        // The direct part already contains the factor 1 / pi, the indirect part does not. An
        // irradiance of 2 from a point light thus arrives as 2 / pi.
        return zevColor(emission) + (direct + irradiance * zevINV_PI) * albedo;
    }});
}

zevMaterial* Stage::mirror()
{
    return material({.shade =
                         [](zevRay& ray) {
                             zevColor colour{};
                             ray.trace_reflected(colour);
                             return colour;
                         },
                     .photon = [](const zevColor& power, zevRay& ray) { ray.trace_reflected_photon(power); }});
}

zevMaterial* Stage::glass(float index)
{
    return material({[=](zevRay& ray) {
        zevColor colour{};
        const bool leaves = dot(ray.direction, ray.hit_norm) > 0;
        ray.trace_refracted(colour, leaves ? square(index) : index);
        return colour;
    }});
}

zevObject& Stage::add(std::unique_ptr<zevObject> object, zevMaterial* surface)
{
    // Objects form a list through next. The link is made before the object joins objects_, while
    // back() is still the previous last one. The returned reference stays valid because each
    // object has its own allocation.
    object->material = surface;
    (objects_.empty() ? scene.objects : objects_.back()->next) = object.get();
    return *objects_.emplace_back(std::move(object));
}

zevObject& Stage::add_sphere(const zevVector& centre, double radius, zevMaterial* surface)
{
    return add(std::make_unique<Sphere>(centre, radius), surface);
}

zevObject& Stage::add_plane(const zevVector& point, const zevVector& normal, zevMaterial* surface, double radius)
{
    return add(std::make_unique<Disc>(point, normal, radius), surface);
}

void Stage::add_point_light(const zevVector& position, float intensity)
{
    zev_add_light(scene, lights_.emplace_back(std::make_unique<Point_light>(position, intensity)).get());
}

void Stage::set_environment(std::function<zevColor(zevRay&)> radiance)
{
    // Rays that hit nothing get their colour from this shader. A scene without it leaves the
    // colour of a miss untouched.
    scene.cameras->reflection_map = shader({std::move(radiance)});
}

void Stage::set_environment(float radiance)
{
    set_environment([=](zevRay&) { return zevColor(radiance); });
}

void Stage::set_up()
{
    // A ray from an earlier set_up() ends here, so references to it become invalid. Options are
    // updated before the scene is built from them, and photon maps come last because they need the
    // finished scene. Only thread 0 is initialised.
    ray_.reset();
    zev_options_update(options);
    zev_render_update(scene);
    zev_scene_setup(scene, zevINIT_ALL & ~zevINIT_GENERIC);
    zev_scene_thread_init(scene, 0);
    globillum.build_photon_maps(scene);
}

zevRay& Stage::ray(const zevVector& origin, const zevVector& direction)
{
    // Just one root ray exists at a time: the reference lasts until the next ray(), hit(), see()
    // or set_up().
    ray_.reset();
    zevRay& root = *ray_.emplace(scene, 0, zevRAY_PRIMARY);
    root.origin = origin;
    root.direction = normalized(direction);
    return root;
}

zevRay& Stage::hit(const zevVector& origin, const zevVector& direction)
{
    zevRay& root = ray(origin, direction);
    // A miss is reported but does not stop the test, so the ray is returned either way.
    EXPECT_TRUE(root.intersect());
    return root;
}

float Stage::see(const zevVector& origin, const zevVector& direction)
{
    // NaN equals nothing, so a trace that never writes the colour fails the comparison instead of
    // passing as black.
    zevColor colour(NAN);
    ray(origin, direction).trace(colour);
    return colour.r;
}

Picture Stage::render(int width, int height, const char* elements)
{
    Picture picture;
    // The memory comes from zev_malloc, so plain delete must not be used on the driver. It is
    // registered before set_up().
    auto* driver = new (zev_malloc(sizeof(Picture_driver))) Picture_driver(picture, output_event);
    zev_output_add(scene, driver, scene.make_owned<zevClass_installer<Scripted_shader>>(), "picture", "test", elements);
    options.width = width;
    options.height = height;
    set_up();
    facade.render();
    // The driver writes into the local picture by reference, so it has to be gone before this
    // function returns.
    zev_output_remove_all(scene);
    return picture;
}

// The sanitizers would end the program at a request for too much memory, which the renderer has to survive. They ask
// for their options before they are set up, so these must not be instrumented themselves.
constexpr const char* sanitizer_options = "allocator_may_return_null=1";

// C linkage keeps the plain name under which the sanitizer's runtime looks for the function.
extern "C" __attribute__((no_sanitize("address", "thread", "undefined"))) const char* __asan_default_options()
{
    return sanitizer_options;
}

extern "C" __attribute__((no_sanitize("address", "thread", "undefined"))) const char* __tsan_default_options()
{
    return sanitizer_options;
}
