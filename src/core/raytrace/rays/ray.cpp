/*
 * Builds the eye ray of a pixel sample from the scene's view and starts the search or the shading
 * along it. zev_get_primary_ray supplies a ray without a parent, make_primary_ray gives it its
 * geometry, and intersect or trace_primary goes on from there. The thread's record holds the
 * pixel, the medium and the counters they share. Light and photon requests go straight to the
 * scene's illum_api, and the remaining methods measure or print a path by following the parent
 * links.
 */
#include "core/raytrace/ray.h"

#include "core/raytrace/illum_api.h"
#include "core/raytrace/rays/scattering.h"

namespace {

// A type without an entry here is printed with the fallback text of type_to_string.
constexpr std::pair<zevRay_type, const char*> type_names[] = {
    {zevRAY_PRIMARY, "zevRAY_PRIMARY"},
    {zevRAY_REFLECTED, "zevRAY_REFLECTED"},
    {zevRAY_REFRACTED, "zevRAY_REFRACTED"},
    {zevRAY_DIFFUSE, "zevRAY_DIFFUSE"},
    {zevRAY_SHADOW, "zevRAY_SHADOW"},
    {zevRAY_GLOSSY, "zevRAY_GLOSSY"},
    {zevRAY_VOLUME, "zevRAY_VOLUME"},
    {zevPHOTON_LIGHT, "zevPHOTON_LIGHT"},
    {zevPHOTON_REFLECTED, "zevPHOTON_REFLECTED"},
    {zevPHOTON_REFRACTED, "zevPHOTON_REFRACTED"},
    {zevPHOTON_DIFFUSE, "zevPHOTON_DIFFUSE"},
    {zevPHOTON_CAUSTIC, "zevPHOTON_CAUSTIC"},
};

void print_vector(const char* label, const zevVector& v)
{
    zev_note("%s <%g,%g,%g>\n", label, v.x, v.y, v.z);
}

// A null name is printed as empty quotes, since `%s` must not be given a null pointer.
void print_name(const char* label, const char* name)
{
    zev_note("%s \"%s\"\n", label, name ? name : "");
}

void print_ray(const zevRay& ray)
{
    zev_note("--------------------------------------------\n");
    zev_note("level %d (weight = %g, pweight = %g)\n", ray.level, ray.weight, ray.pweight);
    print_vector("origin", ray.origin);
    print_vector("direction", ray.direction);
    zev_note("distance %g\n", ray.distance);
    print_vector("hit_pos ", ray.hit_pos);
    print_vector("hit_norm", ray.hit_norm);
    print_name("type", zevRay::type_to_string(ray.type));
    if (ray.object)
        print_name("object", ray.object->name);
    if (ray.material)
        print_name("material", ray.material->name);
    if (ray.material && ray.material->surface)
        print_name("shader", ray.material->surface->name());
    if (ray.volume)
        print_name("volume", ray.volume->name());
}

} // namespace

// Returns null after an error message when the thread has no record. The weights of 1 are
// provisional: make_primary_ray replaces them with the scene's start_weight.
zevRay* zev_get_primary_ray(zevScene& scene, int thread, zevRay_type type)
{
    zevThread_data* record = zev_tls_base(scene, thread);
    if (!record) {
        zev_error("Trying to create primary ray for uninitialized thread %d\n", thread);
        return nullptr;
    }

    zevRay* ray = record->rays.push();
    ray->reset(type);
    ray->parent = nullptr;
    ray->level = ray->diffuse_level = 0;
    ray->weight = ray->pweight = 1;
    ray->path_types = type;
    return ray;
}

void zevRay::make_primary_ray(int x, int y, float sx, float sy)
{
    const zevView& view = scene->view;
    const float a = float(x) + sx;
    const float b = float(y) + sy;
    // The row is subtracted because direction_dy points against the order of the rows. Column 10
    // with sx 0.5 gives a = 10.5.
    const zevVectorf d = view.corner + view.direction_dx * a - view.direction_dy * b;
    const double exact_length = length(zevVector(d));

    origin = view.origin + view.origin_dx * a - view.origin_dy * b;
    direction = zevVector(d) * (1 / exact_length);
    // A surface through the eye itself is seen edge on and hides nothing: hits nearer than the precision of the
    // scene's coordinates are taken for such a one.
    epsilon = std::max(view.near * exact_length, scene->extent * coordinate_error);
    // Near and far are measured in lengths of the unnormalised direction, so that length turns
    // them into distances along the unit one: far 1000 and length 1.25 give 1250.
    distance = view.far * exact_length;

    // The derivative of a normalised vector is the part of its derivative that lies across it, over its length.
    const zevVectorf unit(direction);
    const float inverse_length = float(1 / exact_length);
    dorigin_dx = view.origin_du;
    dorigin_dy = view.origin_dv;
    ddir_dx = (view.du - unit * dot(view.du, unit)) * inverse_length;
    ddir_dy = (view.dv - unit * dot(view.dv, unit)) * inverse_length;

    // A plain assignment, so every other flag the ray may still carry is dropped.
    state = HasDifferentials;
    weight = pweight = scene->options.start_weight;
    coverage = 1;
    thread->pixel_x = x;
    thread->pixel_y = y;
    thread->diffuse_distance = 0;
}

bool zevRay::intersect_primary(int x, int y, float sx, float sy)
{
    make_primary_ray(x, y, sx, sy);
    return intersect();
}

bool zevRay::trace_primary(zevColor& colour, int x, int y, float sx, float sy)
{
    make_primary_ray(x, y, sx, sy);
    return trace_primary(colour);
}

// A lens shader takes the place of the trace, and the result is then true whatever the shader did.
// The pixel shader runs last, even when the trace gave no colour.
bool zevRay::trace_primary(zevColor& colour)
{
    const zevView& view = scene->view;
    thread->medium = &thread->base_medium;

    bool coloured = true;
    if (view.lens)
        zev_call_shader(&colour, *this, view.lens);
    else
        coloured = trace(colour);

    if (view.pixel_shader)
        zev_call_shader(&colour, *this, view.pixel_shader);
    return coloured;
}

bool zevRay::intersect()
{
    // intersect_shadow can report a blocker without an object being left in the ray, and
    // zev_describe_hit needs one.
    const bool hit = type == zevRAY_SHADOW ? intersect_shadow() && object : zev_find_nearest_hit(*this);
    if (hit)
        zev_describe_hit(*this);
    return hit;
}

bool zevRay::intersect_shadow()
{
    begin_query();
    ++thread->traced_rays;
    bool hit = false;
    // An object that stops the light clears shadow_colour. That counts as a hit and ends the loop,
    // as nothing further can change the answer.
    for (const zevObject* candidate = scene->objects; candidate && shadow_colour; candidate = candidate->next) {
        ++thread->object_queries;
        hit |= candidate->intersect(*this) || !shadow_colour;
    }
    return hit;
}

bool zevRay::compute_direct_light(zevColor& colour, const zevShader_class& response)
{
    return scene->illum_api->compute_direct(colour, *this, response);
}

bool zevRay::compute_indirect_light(zevColor& irradiance)
{
    return scene->illum_api->compute_indirect(irradiance, *this);
}

void zevRay::store_photon(const zevColor& power) const
{
    scene->illum_api->store_photon(power, *this);
}

zevFrame zevRay::make_tangent_frame(const zevVector& normal)
{
    const zevFrame frame = zevFrame::around(normal);
    tangent_u = frame.u;
    tangent_v = frame.v;
    return frame;
}

// Adds up this ray and its ancestors: segments of 4, 2.5 and 1.5 give 8.
double zevRay::path_length() const
{
    double sum = 0;
    for (const zevRay* ray = this; ray; ray = ray->parent)
        sum += ray->distance;
    return sum;
}

float zevRay::compute_approximate_pixel_size() const
{
    return float(path_length()) * scene->pixel_factors.largest;
}

// Measures straight from the eye and not along the path. Distance 10, factor 0.001 and 4 samples
// per side give 0.04, where compute_approximate_pixel_size gives 0.01 for a path of that length.
float zevRay::compute_direct_pixel_size() const
{
    const double from_eye = length(hit_pos - scene->view.position);
    return float(from_eye * scene->pixel_factors.largest * scene->options.samples_per_side);
}

const char* zevRay::type_to_string(zevRay_type type)
{
    for (const auto& [candidate, name] : type_names)
        if (candidate == type)
            return name;
    return "unknown type!!";
}

void zevRay::print_history(const zevRay* from) const
{
    for (const zevRay* ray = from ? from : this; ray; ray = ray->parent)
        print_ray(*ray);
}
