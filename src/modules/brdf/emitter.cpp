/*
 * Lights a scene from the surfaces of objects, by shadow rays, by rays that happen to hit them and
 * by photons. At `init` the shader gathers world-space triangles of the objects that emit through
 * it, sorted so that later calls find an object's shape by binary search. `illum` draws points on
 * a shape and aims shadow rays at them, while `shade` answers rays that arrive and scales the
 * light down by what those samples already count. Both must therefore agree on the density and
 * number of samples. `init` has to run before any call that looks up a shape, and `exit` frees the
 * list.
 */
#include "modules/brdf/emitter.h"

#include "core/mesh/trimesh.h"
#include "core/scene/hierarchy/light.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/shading/material.h"
#include "modules/brdf/paths.h"
#include "modules/brdf/requests.h"

#include <numeric>
#include <utility>

namespace {

/// Shadow rays end, and photons start, this far from an emitter, relative to the coordinates involved.
constexpr double clearance = 1e-5;

/// Close to an emitter, most of the light comes from a small part of it, which one point would rarely find.
constexpr int candidates_nearby = 16;

/// Light samples of a hit that the camera sees, for each pass of a progressive renderer: its penumbrae are most of
/// the noise of a picture, and a second sample there costs less than another pass.
constexpr int samples_where_seen = 2;

zevShader* surface_shader_of(zevObject& object)
{
    // An object with several materials yields no shader here, so it gets no shape and thus no
    // light samples.
    const std::span<zevMaterial*> materials = object.materials_get();
    return materials.size() == 1 && materials[0] ? materials[0]->surface : nullptr;
}

bool emits_through(zevObject* object, const zevShader_base* emitter)
{
    zevShader* shader = object ? surface_shader_of(*object) : nullptr;
    // The shader is asked which emitter it stands for instead of being compared itself, so one
    // that wraps this emitter and passes the question on is found too.
    const zevShader_base* found = nullptr;
    return shader && zev_call_info_shader(nullptr, shader, zevINFO_EMITTER, &found) && found == emitter;
}

/// The area that a shape is taken to have when it cannot be sampled.
double area_of_enclosed_sphere(const zevObject& object)
{
    // A cube of side 2 has a squared diagonal of 12, which gives 4 pi: the area of the sphere of
    // radius 1 that fits in it.
    return std::numbers::pi * length_squared(object.get_bounding_box().size()) / 3;
}

} // namespace

zevEmitting_shape::zevEmitting_shape(zevObject& object) : object_(&object)
{
    zevTrimesh mesh;
    // Without a mesh there are no triangles and the area stays 0, which makes `init` drop the
    // shape.
    if (!object.info(nullptr, zevOBJ_MESH, &mesh))
        return;
    const zevMatrix to_world = object.transform ? object.transform->object_to_world : zevMatrix();
    // A mirroring transform reverses the winding of the corners, so the normals below are negated
    // to keep pointing to the front.
    mirrored_ = to_world.det4x4() < 0;
    is_sphere_ = object.info(nullptr, zevOBJ_IS_UNIT_SPHERE, nullptr);
    for (int t = 0; t < mesh.number_of_triangles(); ++t) {
        std::array<zevVector, 3>& corners = triangles_.emplace_back();
        std::ranges::transform(mesh.positions(t), corners.begin(), [&](const zevVector& corner) {
            return to_world.transform_pos(corner);
        });
        for (const zevVector& corner : corners)
            bounds_.extend(corner);
        const zevVector across = cross(corners[2] - corners[0], corners[1] - corners[0]);
        // `area()` still returns the previous last sum here. Triangles of area 2 and 3 are stored
        // as 2 and 5.
        areas_.push_back(area() + length(across) / 2);
        normals_.push_back(mirrored_ ? -normalized(across) : normalized(across));
    }
}

// Needs a shape with area and point.x below 1, or the search would run past the last triangle.
zevEmitting_shape::Point zevEmitting_shape::sample(zevVector2f point) const
{
    const double position = point.x * area();
    // Finds the first running sum above the position, so a triangle is chosen in proportion to its
    // area and one without area is passed over. With the sums 2 and 5, point.x = 0.6 gives the
    // position 3 and the second triangle.
    const size_t t = std::ranges::upper_bound(areas_, position) - areas_.begin();
    const double start = t > 0 ? areas_[t - 1] : 0;
    // What is left of point.x within the triangle serves as a fresh random number, here (3 - 2) /
    // 3 = 1/3. The part of the triangle within `reach` of corner a has an area that grows with its
    // square, so the root, about 0.58, spreads the points evenly.
    const float reach = std::sqrt(float((position - start) / (areas_[t] - start)));
    const float u = reach * point.y, v = reach - u;

    const auto& [a, b, c] = triangles_[t];
    const zevVector position_on_mesh = a + (b - a) * u + (c - a) * v;
    return {on_surface(position_on_mesh), normals_[t], int(t), u, v};
}

// Entry t belongs to triangle t, and entries past the last triangle stay 0. The array has a fixed
// size, so callers must first check `is_drawn_by_solid_angle`, or later triangles would be left
// out.
std::array<double, zevEmitting_shape::most_triangles_by_solid_angle>
zevEmitting_shape::solid_angles(const zevVector& from, bool front, bool back) const
{
    std::array<double, most_triangles_by_solid_angle> angles{};
    for (size_t t = 0; t < triangles_.size() && t < angles.size(); ++t) {
        const auto& [a, b, c] = triangles_[t];
        const double facing = dot(from - a, normals_[t]);
        // A triangle seen exactly edge-on has `facing` 0 and fills no angle; otherwise the sign
        // tells which of its sides is in view.
        if (facing != 0 && (facing > 0 ? front : back))
            angles[t] = zev_solid_angle(a - from, b - from, c - from);
    }
    return angles;
}

// Gives the same total that `sample_seen_from` divides by, so that `share_of_hit` can work out the
// density of a sample without drawing one.
double zevEmitting_shape::solid_angle(const zevVector& from, bool front, bool back) const
{
    const auto angles = solid_angles(from, front, back);
    return std::accumulate(angles.begin(), angles.end(), 0.0);
}

// Picks a triangle in proportion to its solid angle, then a direction evenly within it. The two
// chances multiply to 1 / total whichever triangle is picked, which is why the total is returned
// with the point.
std::optional<zevEmitting_shape::Seen>
zevEmitting_shape::sample_seen_from(const zevVector& from, bool front, bool back, zevVector2f point) const
{
    // Below this, the corners' angles are lost in rounding; such a triangle brings almost nothing.
    constexpr double least_solid_angle = 1e-9;

    const auto angles = solid_angles(from, front, back);
    const double total = std::accumulate(angles.begin(), angles.end(), 0.0);
    double lot = point.x * total;
    size_t t = 0;
    // Angles of 0.2, 0 and 0.6 with point.x = 0.5 start the lot at 0.4. The first triangle takes
    // 0.2 from it, the empty one is skipped, and the third keeps 0.2, which becomes 1/3 as its own
    // random number. The walk stops at the last triangle even if rounding leaves too much.
    while (t + 1 < triangles_.size() && (lot >= angles[t] || angles[t] == 0))
        lot -= angles[t++];
    // Also ends the call when no triangle faces the point, since the walk then stops on an angle
    // of 0.
    if (!(angles[t] > least_solid_angle))
        return std::nullopt;

    const auto& [a, b, c] = triangles_[t];
    const zevVector direction = zev_sample_spherical_triangle(normalized(a - from),
                                                              normalized(b - from),
                                                              normalized(c - from),
                                                              angles[t],
                                                              {float(std::clamp(lot / angles[t], 0.0, 1.0)), point.y});

    // Where the direction meets the triangle's plane, and there its own coordinates.
    const zevVector& normal = normals_[t];
    const double distance = dot(a - from, normal) / dot(direction, normal);
    // A direction almost within the plane can give a negative, infinite or undefined distance. The
    // negated comparison catches the undefined one as well.
    if (!(distance > 0) || !std::isfinite(distance))
        return std::nullopt;
    const zevVector position = from + direction * distance;
    // Solves for the position as a + ab * u + ac * v, so u and v mean the same as in `sample`. The
    // clamps keep rounding from putting them outside the triangle, where u + v would exceed 1.
    const zevVector ab = b - a, ac = c - a, ap = position - a;
    const double d00 = dot(ab, ab), d01 = dot(ab, ac), d11 = dot(ac, ac), d20 = dot(ap, ab), d21 = dot(ap, ac);
    const double determinant = d00 * d11 - d01 * d01;
    const float u = float(std::clamp((d11 * d20 - d01 * d21) / determinant, 0.0, 1.0));
    const float v = std::clamp(float((d00 * d21 - d01 * d20) / determinant), 0.0f, 1.0f - u);
    return Seen{{position, normal, int(t), u, v}, total};
}

/// The mesh of a sphere lies within it, where the sphere itself would put it in shadow.
zevVector zevEmitting_shape::on_surface(const zevVector& point) const
{
    if (!is_sphere_)
        return point;
    // In object space the sphere has radius 1 about the origin, so normalizing the point moves it
    // onto the surface. Doing this there also holds for a sphere that its transform stretches.
    const zevObj_transform* transform = object_->transform.get();
    return transform
               ? transform->object_to_world.transform_pos(normalized(transform->world_to_object.transform_pos(point)))
               : normalized(point);
}

// Collects shapes from the scene's emissive objects and from light statements. The list is built
// to the end before `shapes_` points to it, since it is constant from then on.
void zevArea_emitter::init(zevScene& scene, const zevRay*)
{
    auto shapes = std::make_unique<std::vector<zevEmitting_shape>>();
    const auto add = [&](zevObject* object) {
        if (emits_through(object, this))
            shapes->emplace_back(*object);
    };
    std::ranges::for_each(scene.emissive_objects, add);
    for (const zevLight* light = scene.lights; light; light = light->next)
        add(light->object);

    behaviour_ = behaviour();
    // Later calls divide by the area, so shapes without one must go. The comparison is negated to
    // drop an undefined area too.
    std::erase_if(*shapes, [](const zevEmitting_shape& shape) { return !(shape.area() > 0); });
    // `shape_of` searches by the object's address and relies on this order.
    std::ranges::sort(*shapes, {}, [](const zevEmitting_shape& shape) { return &shape.object(); });
    shapes_ = shapes.release();
}

void zevArea_emitter::exit(zevScene&)
{
    // The pointer is cleared as well, so a second call deletes nothing.
    delete std::exchange(shapes_, nullptr);
}

// Gives null for a null object and for one that does not emit through this shader or has no area.
// Callers take this to mean that no light samples are drawn from it.
const zevEmitting_shape* zevArea_emitter::shape_of(const zevObject* object) const
{
    const auto key = [](const zevEmitting_shape& shape) -> const zevObject* { return &shape.object(); };
    const auto found = std::ranges::lower_bound(*shapes_, object, {}, key);
    return found != shapes_->end() && key(*found) == object ? &*found : nullptr;
}

zevColor zevArea_emitter::radiance_of(const zevObject* object, const zevScene& scene) const
{
    const zevEmitting_shape* shape = shape_of(object);
    const double area = shape ? shape->area() : object ? area_of_enclosed_sphere(*object) : 1;
    // Both sides count towards the area, and at least one does, so that `radiance` is not given 0
    // for an emitter that is switched off on both. Two sides of 20000 square units at 100 units to
    // the metre make 40000 / 10000 = 4 square metres.
    return radiance(area * std::max(1, behaviour().sides()) / zev_units_in_square_metre(scene)) * opacity();
}

zevColor zevArea_emitter::radiance_of(const zevEmitting_shape& shape, const zevScene& scene) const
{
    return radiance(shape.area() * std::max(1, behaviour_.sides()) / zev_units_in_square_metre(scene)) * opacity();
}

/// Textures and wrappers must be evaluated at the point that emits, not at the one that is lit.
zevColor zevArea_emitter::radiance_at(const zevEmitting_shape& shape,
                                      const zevEmitting_shape::Point& point,
                                      const zevRay& ray) const
{
    zevShader* shader = surface_shader_of(shape.object());
    // With no wrapper in between, the radiance is the same all over the shape and no hit has to be
    // made up.
    if (&shader->base() == this)
        return radiance_of(shape, *ray.scene);

    // Makes up a hit that looks straight at the front of the point, so that the outer shader can
    // look up its textures there. The triangle and its u and v must belong to the position.
    const zevScoped_ray hit(ray, zevRAY_DIFFUSE);
    hit->object = &shape.object();
    hit->origin = hit->hit_pos = point.position;
    hit->hit_norm = hit->shading_normal = hit->object_normal = point.normal;
    hit->direction = -point.normal;
    hit->distance = 0;
    hit->hit_triangle = point.triangle;
    hit->hit_u = point.u;
    hit->hit_v = point.v;
    // Stays black if the shader does not answer.
    zevColor colour{};
    zev_call_info_and_sub_shader(*hit, shader, zevINFO_RADIANCE, &colour);
    return colour;
}

/// Whether a diffuse bounce that meets the object brings its light: the geometry of a light statement is black to it.
bool zevArea_emitter::meets_bounces(const zevObject& object) const
{
    return behaviour_.casts_shadows && !object.has(zevObject::LightGeometry) && behaviour_.sides() > 0;
}

bool zevArea_emitter::is_seen_by(const zevRay& ray) const
{
    const Behaviour& is = behaviour_;
    if (ray.type == zevRAY_PRIMARY)
        return is.seen_by_eye;
    // An emitter without shadows lets light pass, and a diffuse bounce goes through it likewise.
    if (ray.type == zevRAY_DIFFUSE)
        return is.casts_shadows;
    // After a diffuse bounce, a reflected ray that finds the emitter would make a caustic. `illum`
    // applies the same condition to highlights, so both ways to the light are shut off together.
    return is.seen_in_reflections && (is.seen_in_caustics || !(ray.path_types & zevRAY_DIFFUSE));
}

/// The share of the radiance that is not already counted by the light samples of the ray's origin.
float zevArea_emitter::share_of_hit(const zevRay& hit) const
{
    const zevEmitting_shape* shape = shape_of(hit.object);
    // `illum` takes no samples of an object without a shape, so the hit has to bring all its
    // light.
    if (!shape)
        return 1;
    // A diffuse bounce brings the light only where its hit weighs its samples against the bounces.
    if (hit.type == zevRAY_DIFFUSE ? hit.scattering.density == 0 : zev_left_to_photons(hit))
        return 0;
    // The ray carries no density to weigh against the light samples, so the hit counts in full.
    if (hit.scattering.density == 0)
        return 1;

    // The light samples were taken where the first leg began, so their density and number must be
    // worked out for that point and not for the latest origin.
    const zevRay& lit = *zev_first_leg(hit).parent;
    const double projected_area = shape->area() * std::abs(dot(hit.direction, hit.hit_norm));
    // Has to repeat the choice and the densities of `illum`, or light would be lost or counted
    // twice. At distance 2, an area of 0.5 with a cosine of 0.8 gives 4 / 0.4 = 10 by area.
    const float density = draws_by_solid_angle(*shape, lit.hit_pos)
                              ? float(1 / shape->solid_angle(lit.hit_pos, behaviour_.front, behaviour_.back))
                              : float(length_squared(hit.hit_pos - lit.hit_pos) / projected_area);
    return zev_power_heuristic(hit.scattering.density * hit.scattering.count, density * sample_count(lit));
}

// Used both to draw the samples and to weigh hits against them, so it must depend on nothing but
// the lit hit.
int zevArea_emitter::sample_count(const zevRay& lit) const
{
    const int asked = zev_sample_count(lit, behaviour_.samples);
    if (!lit.scene->options.realtime || (lit.path_types & (zevRAY_DIFFUSE | zevRAY_GLOSSY)))
        return asked;
    const float share = std::min(1.0f, lit.pweight / lit.scene->options.start_weight);
    // A share of 0.75 or more rounds to two samples, and 0.5 rounds to one. A hit that adds little
    // to its pixel falls back to the number asked for.
    return std::max(asked, int(samples_where_seen * share + 0.5f));
}

void zevArea_emitter::shade(void* result, zevRay& hit) const
{
    zevColor& colour = zev_result(result);
    // An emitter hidden from this kind of ray is passed over before its light or opacity matters.
    if (!is_seen_by(hit)) {
        colour = zev_shade_invisible(hit);
        return;
    }

    const bool emits = zev_meets_front(hit) ? behaviour_.front : behaviour_.back;
    colour = emits ? radiance_of(hit.object, *hit.scene) * share_of_hit(hit) : zevColor{};
    // `radiance_of` has already scaled the glow by the opacity, so only what lies behind is scaled
    // here.
    if (const float open = 1 - opacity(); open > 0) {
        const auto [behind, coverage] = zev_look_behind(hit, open);
        colour += behind * open;
        zev_set_coverage(hit, opacity(), coverage);
    }
}

/// Picks one of several evenly drawn points by the light that it promises, and makes up for that with the weight.
zevArea_emitter::Choice zevArea_emitter::choose_point(const zevEmitting_shape& shape,
                                                      std::span<const zevVector2f> candidates,
                                                      const zevRay& hit) const
{
    const Behaviour& is = behaviour_;
    Choice choice{};
    if (candidates.size() == 1) {
        // One point is taken as it is drawn.
        const zevEmitting_shape::Point point = shape.sample(candidates[0]);
        const zevVector to_hit = hit.hit_pos - point.position;
        const double cosine = dot(normalized(to_hit), point.normal);
        // A weight of 0 tells `illum` to skip the sample: the hit faces a side that does not emit,
        // or sees it edge-on.
        if (cosine == 0 || !(cosine > 0 ? is.front : is.back))
            return choice;
        return {point, 1, float(length_squared(to_hit) / (shape.area() * std::abs(cosine)))};
    }
    double sum = 0, chosen_promise = 0;
    // One random number serves all the decisions, as it is stretched back to the range from 0 to 1
    // after each.
    double lot = candidates.size() > 1 ? hit.sampler().next() : 0;
    for (const zevVector2f candidate : candidates) {
        const zevEmitting_shape::Point point = shape.sample(candidate);
        const zevVector to_hit = hit.hit_pos - point.position;
        const zevVector direction = normalized(to_hit);
        const double cosine = dot(direction, point.normal);
        if (cosine == 0 || !(cosine > 0 ? is.front : is.back))
            continue;

        // Glossy and translucent surfaces respond to light that a matte one would not see.
        const double received = std::max(0.0, -dot(direction, hit.shading_normal)) + 0.1;
        // Estimates the light from the cosines at both ends and the distance, without evaluating
        // the radiance. The 0.1 added to `received` keeps a chance for points behind the surface.
        const double promise = std::abs(cosine) * received / length_squared(to_hit);
        sum += promise;
        const double chance = promise / sum;
        // Each candidate replaces the earlier choice with its share of the sum so far. With
        // promises of 1 and 3, the first is taken at once and the second replaces it when the lot
        // is below 3/4. The test for 1 also keeps the other branch from dividing by zero.
        if (lot < chance || chance == 1) {
            choice.point = point;
            chosen_promise = promise;
            lot /= chance;
        } else {
            lot = (lot - chance) / (1 - chance);
        }
    }
    if (!(sum > 0))
        return choice;
    // The average promise over the chosen one: for promises of 1 and 3 the weight is 4 / (1 * 2) =
    // 2 if the first is kept, and 4 / (3 * 2) = 2/3 for the second. Candidates that face away
    // still count in the size.
    choice.weight = float(sum / (chosen_promise * candidates.size()));
    const zevVector to_hit = hit.hit_pos - choice.point.position;
    const double cosine = dot(normalized(to_hit), choice.point.normal);
    // This is the density of a single evenly drawn point, turned from area into solid angle. The
    // choice among candidates is left to the weight, and `share_of_hit` uses the same density.
    choice.density = float(length_squared(to_hit) / (shape.area() * std::abs(cosine)));
    return choice;
}

/// Close to a small panel, most of its light comes from the part of it straight ahead, which evenly drawn points
/// rarely find: a point drawn by direction finds it as often as the light comes from there.
zevArea_emitter::Choice
zevArea_emitter::point_seen_from(const zevEmitting_shape& shape, zevVector2f point, const zevRay& hit) const
{
    // When nothing can be drawn, the empty choice has the weight 0 and `illum` skips it.
    const std::optional<zevEmitting_shape::Seen> seen =
        shape.sample_seen_from(hit.hit_pos, behaviour_.front, behaviour_.back, point);
    return seen ? Choice{seen->point, 1, float(1 / seen->solid_angle)} : Choice{};
}

void zevArea_emitter::illum(zevColor& result, const zevRay& hit, zevRay& light_ray) const
{
    const zevEmitting_shape* shape = shape_of(zev_emitting_object(hit, light_ray));
    if (!shape)
        return;
    const Behaviour& is = behaviour_;
    const bool highlights = is.seen_in_reflections && (is.seen_in_caustics || !(hit.path_types & zevRAY_DIFFUSE));
    const int count = sample_count(hit);
    const bool by_direction = draws_by_solid_angle(*shape, hit.hit_pos);
    // Drawing by direction already favours the nearest parts, so several candidates are used only
    // near shapes with too many triangles for it, or near spheres.
    const int candidates = shape->is_near(hit.hit_pos) && !by_direction ? candidates_nearby : 1;
    const zevScratch<zevVector2f> points(*hit.thread, count * candidates);
    hit.sampler().next_points(points);

    light_ray.set(zevRay::WithoutHighlights, !highlights);
    // Set only if a diffuse bounce from this hit could bring the same light, in which case the two
    // have to share it.
    light_ray.set(zevRay::SharedWithBounces, hit.bounces_meeting_lights > 0 && meets_bounces(shape->object()));
    for (int i = 0; i < count; ++i) {
        const auto [point, weight, density_of_one] =
            by_direction ? point_seen_from(*shape, points[i], hit)
                         : choose_point(*shape, points.subspan(i * candidates, candidates), hit);
        if (weight == 0)
            continue;
        const zevVector to_hit = hit.hit_pos - point.position;
        const double cosine = dot(normalized(to_hit), point.normal);
        // The number of samples is part of the density, so each one adds its fraction of the mean.
        // Skipped samples still count, as black ones.
        const float density = count * density_of_one;
        light_ray.light_density = density;

        // A shadow ray is lifted off the surface where it starts, and must still end before the emitter.
        const double gap = clearance * (max_component(abs(point.position)) + length(to_hit)) + 2 * hit.hit_error;
        const zevVector target = point.position + point.normal * std::copysign(gap, cosine);
        zev_add_light_from(result, hit, light_ray, target, radiance_at(*shape, point, hit) * (weight / density));
    }
    // The light ray belongs to the caller, so nothing set here may remain for its next use.
    light_ray.light_density = 0;
    light_ray.set(zevRay::WithoutHighlights | zevRay::SharedWithBounces, false);
}

void zevArea_emitter::shadow(zevColor& light, zevRay& hit) const
{
    if (behaviour().casts_shadows)
        zev_filter_shadow(light, hit, zevColor(1 - opacity()));
}

void zevArea_emitter::photon(const zevColor* power, zevRay& ray) const
{
    // Null power asks for a new photon from the emitter; otherwise a photon has arrived and goes
    // on with the part that the opacity lets through.
    if (!power)
        return emit_photon(ray);
    const float open = behaviour().casts_shadows ? 1 - opacity() : 1;
    if (open > 0)
        zev_pass_photon(ray, *power * open);
}

void zevArea_emitter::emit_photon(zevRay& ray) const
{
    const zevEmitting_shape* shape = shape_of(zev_emitting_object(ray, ray));
    const Behaviour is = behaviour();
    if (!shape || is.sides() == 0)
        return;
    zevSampler& sampler = ray.sampler();
    const zevEmitting_shape::Point point = shape->sample(sampler.next_2d());
    const zevVectorf local = zev_sample_cosine_hemisphere(sampler.next_2d());
    // Two-sided emitters send half of their photons from each side. The flux still counts both
    // sides, since every photon stands for the whole power.
    const bool from_front = is.sides() == 2 ? sampler.next() < 0.5f : is.front;
    const zevVector normal = from_front ? point.normal : -point.normal;
    // An evenly glowing surface gives off pi times its radiance per area: a radiance of 2 on 3
    // square units with two sides makes 12 pi. `power` uses the same product.
    const zevColor flux = radiance_at(*shape, point, ray) * float(zevPI * shape->area() * is.sides());

    // The size of the shape is part of the gap, so that an emitter at the origin does not start
    // photons on its own surface.
    ray.origin =
        point.position + normal * (clearance * (max_component(abs(point.position)) + std::sqrt(shape->area())));
    ray.direction = zevFrame::around(normal).to_world(local);
    ray.trace_light_photon(flux);
}

/// Of the ray's emitter, or the mean of all when it names none. A texture counts as its parameter's own colour.
float zevArea_emitter::power(const zevRay& ray) const
{
    const auto power_of = [&](const zevEmitting_shape& shape) {
        return radiance_of(&shape.object(), *ray.scene).average() * float(zevPI * shape.area() * behaviour().sides());
    };
    if (const zevEmitting_shape* shape = shape_of(zev_emitting_object(ray, ray)))
        return power_of(*shape);
    float mean = 0;
    // Dividing inside the loop leaves 0 for an emitter without shapes, with no division by zero.
    for (const zevEmitting_shape& shape : *shapes_)
        mean += power_of(shape) / shapes_->size();
    return mean;
}

int zevArea_emitter::info(const zevRay* ray, zevShader_info kind, void* data)
{
    if (kind == zevINFO_EMITS_LIGHT)
        return true;
    if (kind == zevINFO_IS_SHADOW_SHADER)
        return !behaviour().casts_shadows || behaviour().cut_out;

    // This is the answer that `emits_through` compares when `init` looks for the emitter's
    // objects.
    if (kind == zevINFO_EMITTER)
        zev_result<const zevShader_base*>(data) = this;
    else if (kind == zevINFO_RADIANCE && ray)
        zev_result(data) = radiance_of(ray->object, *ray->scene);
    else if (kind == zevINFO_POWER && ray)
        zev_result<float>(data) = power(*ray);
    else
        return false;
    return true;
}

zevObject* zev_emitting_object(const zevRay& ray, const zevRay& light_ray)
{
    // A light statement takes precedence, even if it has no object; the null result then makes
    // `illum` add nothing.
    if (light_ray.light)
        return light_ray.light->object;
    return ray.source_object && !ray.source_object->has(zevObject::LightGeometry) ? ray.source_object : nullptr;
}

void zev_add_light_from(zevColor& result, const zevRay& hit, zevRay& light_ray, const zevVector& point, zevColor light)
{
    const zevVector way = point - hit.hit_pos;
    const double distance = length(way);
    light_ray.origin = hit.hit_pos;
    light_ray.direction = way / distance;
    light_ray.distance = distance;
    // The distance is tested first because a point at the hit itself gives no valid direction.
    // Black light is not worth a shadow ray.
    if (light_ray.distance > 0 && !light.is_black() && light_ray.trace_shadow(light, hit))
        result += light;
}
