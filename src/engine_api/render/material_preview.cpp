#include "engine_api/render/material_preview.h"

#include "core/raytrace/illum_api.h"
#include "core/raytrace/ray.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/image/image_db.h"
#include "core/scene/math/vector.h"
#include "core/scene/output.h"
#include "core/scene/shading/material.h"
#include "core/scene/shading/shader.h"
#include "core/scene/shading/shader_registry.h"
#include "core/scenelang/scene_api.h"
#include "engine_api/session/state.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr const char* image_name = "sphere_rgb";
constexpr int channels = 4;
constexpr zevColor background_colour{0.5f};

/// The preview camera looks at the unit sphere from this far, with this half-angle of view in degrees.
constexpr float camera_distance = 10, half_angle = 6.5f;

/// Looks at the unit sphere, which nearly fills the picture, in the environment of the view.
zevCamera preview_camera(const zevCamera& view)
{
    zevCamera camera;
    camera.position = {0, 0, -camera_distance};
    camera.direction = {0, 0, 1};
    camera.up = {0, 1, 0};
    camera.fov = {half_angle, half_angle, half_angle, half_angle};
    camera.reflection_map = view.reflection_map;
    camera.name = view.name;
    camera.next = view.next;
    return camera;
}

/// The radius in pixels of the unit sphere's outline in a picture of this size.
float sphere_radius(int width, int height)
{
    const float fill = std::tan(std::asin(1 / camera_distance)) / std::tan(zev_radians(half_angle));
    return fill * float(std::min(width, height)) / 2;
}

/// Draws a grey ring along the sphere's outline over the picture, broken into dashes or whole.
void draw_outline(std::span<float> pixels, int width, int height, bool dashed)
{
    const float radius = sphere_radius(width, height), line = std::max(1.0f, radius / 24);
    // A whole ring lies just outside the sphere, so that all of the sphere still shows within it.
    const float middle = dashed ? radius : radius + line / 2;
    constexpr int dashes = 24;
    constexpr float grey = 0.35f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float dx = float(x) + 0.5f - float(width) / 2, dy = float(y) + 0.5f - float(height) / 2;
            const float off_line = std::abs(std::hypot(dx, dy) - middle) - line / 2;
            const int dash = int(std::floor((std::atan2(dy, dx) / zevPI + 1) * dashes));
            if (off_line >= 0.5f || (dashed && dash % 2))
                continue;
            float* pixel = &pixels[(size_t(y) * width + x) * channels];
            const float ring = std::min(0.5f - off_line, 1.0f), under = pixel[3] * (1 - ring);
            const float alpha = ring + under;
            for (int c = 0; c < 3; ++c)
                pixel[c] = (grey * ring + pixel[c] * under) / alpha;
            pixel[3] = alpha;
        }
    }
}

/// Whether the sphere shows, but every pixel that it covers is brighter than the display can show, so that the
/// picture is a plain white disc: a light that shines on the sphere's whole face.
bool sphere_is_over_exposed(std::span<const float> pixels)
{
    bool covered = false;
    for (size_t i = 0; i < pixels.size(); i += channels) {
        if (pixels[i + 3] < 1)
            continue;
        covered = true;
        if (std::min({pixels[i], pixels[i + 1], pixels[i + 2]}) < 1)
            return false;
    }
    return covered;
}

/// The preview's pixels are held with straight alpha, as the library's pictures show them over their own
/// background: the colour of the sphere alone, without the share of the grey backdrop that shows beside it at its
/// edge. Where nothing covers a pixel, it keeps the backdrop.
void take_out_backdrop(std::span<float> pixels)
{
    for (size_t i = 0; i < pixels.size(); i += channels) {
        const float alpha = pixels[i + 3];
        if (!(alpha > 0 && alpha < 1))
            continue;
        for (int c = 0; c < 3; ++c)
            pixels[i + c] = std::max(0.0f, (pixels[i + c] - background_colour[c] * (1 - alpha)) / alpha);
    }
}

bool shows_nothing(std::span<const float> pixels)
{
    for (size_t i = channels - 1; i < pixels.size(); i += channels)
        if (pixels[i] > 0)
            return false;
    return true;
}

bool emits_light(const zevMaterial& material)
{
    return material.surface && zev_call_info_shader(nullptr, material.surface, zevINFO_EMITS_LIGHT, nullptr);
}

/// A grey ball of that radius and centre.
zevObject* make_ball(zevScene& scene, zevMaterial& material, double radius, const zevVector& centre)
{
    if (!material.surface)
        material.surface = scene.shader_registry->create_instance("zev_diffuse", nullptr);
    zevObject* ball = material.surface ? zev_get_sphere(scene) : nullptr;
    if (!ball)
        return nullptr;
    zevMatrix placement;
    placement.scale(radius);
    placement.translate(centre);
    ball->apply_transform(placement);
    ball->update();
    zevMaterial* const materials[] = {&material};
    ball->materials_set(materials);
    return ball;
}

/// A ball behind the preview sphere and below it to the right (the camera looks along z), which the sphere bites
/// into.
zevObject* make_solid(zevScene& scene, zevMaterial& material)
{
    return make_ball(scene, material, 0.8, {-0.3, -0.3, 0.45});
}

/// A floor just below the sphere and a wall behind it, each a ball so large that it looks flat, on which a light at
/// the sphere's centre casts its pool of light: round for a bulb, the shape of its beam for a spot.
zevObject* make_backdrop(zevScene& scene, zevMaterial& material)
{
    zevObject* floor = make_ball(scene, material, 100, {0, -100.6, 0});
    if (floor)
        floor->next = make_ball(scene, material, 100, {0, 0, 101.2});
    return floor;
}

/// A light so strong that even the far half of what it lights is brighter than the display would leave a flat glare:
/// the picture is then exposed as a photographer would, for that half to show a little below white.
void expose_for_light(std::span<float> pixels)
{
    std::vector<float> brightness;
    for (size_t i = 0; i < pixels.size(); i += channels)
        if (pixels[i + 3] > 0)
            brightness.push_back(std::max({pixels[i], pixels[i + 1], pixels[i + 2]}));
    if (brightness.empty())
        return;
    const auto half = brightness.begin() + brightness.size() / 2;
    std::nth_element(brightness.begin(), half, brightness.end());
    constexpr float shown = 0.8f;
    if (*half <= shown)
        return;
    for (size_t i = 0; i < pixels.size(); i += channels)
        for (int c = 0; c < 3; ++c)
            pixels[i + c] *= shown / *half;
}

/// A light is brighter than the display near it: there its pixels keep their hue at the brightest the display shows.
void keep_hue(std::span<float> pixels)
{
    for (size_t i = 0; i < pixels.size(); i += channels)
        if (const float brightest = std::max({pixels[i], pixels[i + 1], pixels[i + 2]}); brightest > 1)
            for (int c = 0; c < 3; ++c)
                pixels[i + c] /= brightest;
}

/// A picture of a material that cannot be told from an empty or a white place is made readable. A material that hides
/// whatever it covers, as a cut-away tool does, leaves the picture empty: the sphere's outline is drawn in a broken
/// grey line instead, so that the preview shows that something is there. A light that shines brighter than the
/// display over the whole sphere would leave a white disc: its pixels keep the hue of its light at the brightest
/// the display shows, and the sphere gets a whole grey outline.
void make_readable(std::span<float> pixels, int width, int height)
{
    if (shows_nothing(pixels))
        return draw_outline(pixels, width, height, true);
    if (!sphere_is_over_exposed(pixels))
        return;
    keep_hue(pixels);
    draw_outline(pixels, width, height, false);
}

} // namespace

zevRT_preview::zevRT_preview(zevRT_state& state, zevRay& ray, zevRT_preview_quality quality)
    : state_(state), scene_(state.scene), ray_(ray), sphere_(zev_get_sphere(scene_)), solid_(make_solid(scene_, grey_)),
      backdrop_(make_backdrop(scene_, grey_)), view_options_(scene_.options),
      view_has_caustics_(std::exchange(state.caustics_enabled, false))
{
    if (sphere_)
        sphere_->init(ray_);
    for (zevObject* shown : {solid_, backdrop_})
        for (zevObject* part = shown; part; part = part->next)
            part->init(ray_);
    zev_push_scene(scene_, sphere_);
    set_options(quality);
    state_.tell_environment_value(&ray_, zevEnv_request::SetFinalSharpShadows, false);
    exchange_environment(background_colour, false);

    if (zevIllum_api * unused; zev_find_renderer(scene_, "globillum", unused, sampler_))
        zev_use_renderer(scene_, "rtrt_fast");
    else
        zev_warning("Cannot find global illumination renderer?\n");
}

zevRT_preview::~zevRT_preview()
{
    zev_pop_scene(scene_);
    if (sphere_) {
        scene_.identifiers->objects.forget(sphere_->id, sphere_);
        sphere_->exit(scene_);
        zev_object_destroy(sphere_);
    }
    for (zevObject* shown : {solid_, backdrop_})
        for (zevObject* part = shown; part;) {
            zevObject* const next = part->next;
            scene_.identifiers->objects.forget(part->id, part);
            part->exit(scene_);
            zev_object_destroy(part);
            part = next;
        }
    scene_.options = view_options_;
    zev_render_update(scene_);
    exchange_environment(state_.environment.background_color, state_.environment.sharp_shadows);
    state_.caustics_enabled = view_has_caustics_;
    state_.use_realtime_renderer();
}

void zevRT_preview::set_options(zevRT_preview_quality quality)
{
    const bool fast = quality == zevRT_preview_quality::Fast, high = quality == zevRT_preview_quality::High;
    zevOptions& options = scene_.options;
    options.output_flags = (options.output_flags | zevOptions::FileOutputs) & ~zevOptions::DefaultGraphics;
    options.meter_scale = 10;
    options.texture_scale = 1;
    options.samples = fast ? 4 : high ? 16 : 9;
    options.feature_size = fast ? 2 : 1.5f;
    options.start_weight = fast ? 0.1f : 0.75f;
    options.filter = high ? "gauss" : "box";
    options.filter_width = 1.5f;
    options.aspect = 0;
    options.region = {};
    options.block_size = 16;
    options.jitter = 0.8f;
    options.contrast = zevColor(0.05f);
    options.trace_level = 4;
    options.presample = false;
    options.photonmap = options.caustics = false;
    options.realtime = options.realtime_view = false;
}

void zevRT_preview::exchange_environment(const zevColor& background, bool sharp_shadows)
{
    using namespace zevEnv_request;
    state_.tell_environment(&ray_, ExchangeMode, &environment_mode_);
    state_.tell_environment_value(&ray_, SetBackgroundColor, background);
    state_.tell_environment_value(&ray_, SetSharpShadows, sharp_shadows);
    state_.tell_environment(&ray_, ImageSizeChanged, &scene_);
    state_.tell_environment(&ray_, SetGround, &ground_);
}

void zevRT_preview::render(zevMaterial* material, int width, int height, std::span<float> pixels)
{
    if (!sampler_ || !sphere_)
        return zev_warning("No image rendering module installed\n");
    if (!material)
        return zev_critical("Rendering NULL material?\n");

    void* const earlier_images = zev_image_base_ptr(scene_);
    const bool was_active = zev_material_active(scene_, material);
    sphere_->materials_set({&material, 1});

    render_sphere(width, height);
    bool copied = copy_image(pixels);
    if (copied && shows_nothing(pixels) && solid_ && backdrop_ && backdrop_->next) {
        // A light that hides its object shows itself on what it lights, and a tool that removes what lies within it
        // on something that it cuts.
        const bool light = emits_light(*material);
        sphere_->next = light ? backdrop_ : solid_;
        std::unique_ptr<zevObj_transform> upright;
        if (light) {
            if (sphere_->transform)
                upright = std::make_unique<zevObj_transform>(*sphere_->transform);
            scene_.emissive_objects = {sphere_};
            zev_call_exit_shader(scene_, material->surface);
            // A lamp that shines down, as a spot does, is turned to throw its beam on the wall, where its pool shows
            // whole instead of edge-on on the floor. A bulb looks the same either way.
            zevMatrix towards_the_wall;
            towards_the_wall.rotate_deg(-90, 0, 0);
            sphere_->set_transform(towards_the_wall);
            sphere_->update();
        }
        render_sphere(width, height);
        if (light)
            sphere_->transform = std::move(upright);
        sphere_->next = nullptr;
        scene_.emissive_objects.clear();
        copied = copy_image(pixels);
        if (copied && light) {
            expose_for_light(pixels);
            keep_hue(pixels);
        }
    }
    if (copied)
        make_readable(pixels, width, height);
    zev_output_exit(scene_);
    if (const zevImage* kept = zev_image_find(scene_, image_name))
        zev_image_free(scene_, kept, true);

    // A library has too many materials for their textures to stay in memory.
    const bool in_library = material->has(zevMaterial::InLibrary);
    if (!was_active || in_library)
        zev_call_material_exit_shaders(scene_, material);
    if (in_library)
        zev_image_base_release(scene_, earlier_images);
}

/// The camera is borrowed only for the call, since others may ask for it between two previews.
void zevRT_preview::render_sphere(int width, int height)
{
    zevScene_api& api = *scene_.scene_api;
    if (api.begin_output(image_name, "texture", "rgba"))
        api.parameter("temporary", true);
    api.end_output();

    zevCamera& camera = *zev_camera_get(scene_);
    const zevCamera view = std::exchange(camera, preview_camera(camera));
    scene_.options.width = width;
    scene_.options.height = height;
    zev_options_update(scene_.options);
    zev_render_update(scene_);

    zev_stop_request_clear(scene_);
    if (zev_output_init(scene_)) {
        zev_info("Begin rendering\n");
        zev_begin_timing();
        sampler_->run(scene_);
        zev_end_timing(false);
        zev_info("End of rendering\n");
        zev_print_timing("rendering");
    }
    zev_stop_request_clear(scene_);
    camera = view;
}

bool zevRT_preview::copy_image(std::span<float> pixels) const
{
    zevImage* image = zev_image_find(scene_, image_name);
    if (!image) {
        zev_warning("Cannot find rendered sphere image?\n");
        return false;
    }
    const size_t row_length = size_t(image->width()) * channels;
    if (image->element_type() != zevImage::Float || image->channels() != channels ||
        row_length * image->height() != pixels.size()) {
        zev_warning("Incompatible texture (%d,%d)\n", image->channels(), image->element_type());
        return false;
    }
    for (int y = 0; y < image->height(); ++y)
        std::copy_n(image->row<float>(image->height() - 1 - y), row_length, &pixels[y * row_length]);
    take_out_backdrop(pixels);
    return true;
}
