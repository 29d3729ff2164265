/*
 * Loads a picture and turns surface hits into lookups in it. init() acquires the picture and
 * exit() releases it. In between, locate() takes a projected position to picture coordinates,
 * gradients() tells how these change along the surface, and read() fetches the values. Positions,
 * footprints and slopes all pass through step_in_picture(), so that turning and scaling affect
 * them alike.
 */
#include "modules/textures/image_texture.h"

#include "core/scene/image/image_db.h"
#include "modules/brdf/requests.h"

#include <utility>

namespace {

/// From this value of `zevOptions::texture_filter` on, lookups average over a pixel's footprint.
constexpr int filtered = zevImage::Filtered;
constexpr int sharply_filtered = 4;

/// The samples of a pixel are spread over it, and average too.
constexpr float footprint_share = 0.5f;

// Keeps a divisor usable without losing its sign, which flips the picture: 0 becomes 1e-9 and -2
// stays -2.
double away_from_zero(double scale)
{
    return std::copysign(std::max(std::abs(scale), 1e-9), scale);
}

} // namespace

void Image_texture::init(zevScene& scene, const zevRay*)
{
    image_ = texture && *texture && !disabled ? zev_image_load(scene, texture, true) : nullptr;
    if (image_)
        image_->prepare(zevImage::Filtered);
}

void Image_texture::exit(zevScene& scene)
{
    // The pointer is cleared as it is handed over, so a second exit() frees nothing.
    if (image_)
        zev_image_free(scene, std::exchange(image_, nullptr));
}

int Image_texture::info(const zevRay* ray, zevShader_info kind, void* data)
{
    if (kind == zevINFO_TEXTURE_COUNT || kind == zevINFO_TEXTURE_NAMES)
        return zev_answer_file_request(kind, data, texture);
    if (kind == zevINFO_IS_BLANK)
        return !image_;
    if (kind != zevINFO_TEXTURE_POSITION || !ray || !ray->object)
        return false;

    const auto [u, v] = projection(const_cast<zevRay&>(*ray)).coordinate();
    zev_result<zevVector2f>(data) = {float(Mapping(project) == Mapping::Cylindrical ? u - shift_u : u), float(v)};
    return true;
}

Projection::Coordinate Image_texture::step_in_picture(Projection::Coordinate step, const zevOptions& options) const
{
    // Turning the picture one way means turning the step the other way. At 90 degrees, a step of
    // (0, 1) on the surface becomes (1, 0) in the picture.
    if (angle != 0) {
        const double sine = std::sin(zev_radians(angle)), cosine = std::cos(zev_radians(angle));
        step = {cosine * step.u + sine * step.v, cosine * step.v - sine * step.u};
    }
    return {step.u / away_from_zero(scale_u * options.texture_scale),
            step.v / away_from_zero(scale_v * options.texture_scale)};
}

std::optional<zevImage_lookup> Image_texture::locate(const Projection& projection, const zevOptions& options) const
{
    if (projection.unplaced())
        return std::nullopt;
    const auto [raw_u, raw_v] = projection.coordinate();
    // Measured from the picture's centre, so that it turns and scales about its middle; the 0.5 is
    // added again below. With `scale_u` 0.5, a raw u of 0.9 gives 0.4 / 0.5 = 0.8. That is outside
    // without `wrap`, and otherwise repeats as 1.3 - 1 = 0.3.
    const auto [right, up] = step_in_picture({raw_u - shift_u - 0.5, raw_v - shift_v - 0.5}, options);
    // The sum is not finite if either part is not, so one test keeps infinities and NaN from the
    // lookup. Without `wrap`, the comparisons already fail for NaN.
    const bool inside = wrap ? std::isfinite(right + up) : std::abs(right) <= 0.5 && std::abs(up) <= 0.5;
    if (!inside)
        return std::nullopt;

    const auto repeated = [&](double position) { return float(wrap ? position - std::floor(position) : position); };
    zevImage_lookup lookup{.u = repeated(right + 0.5), .v = repeated(up + 0.5), .wrap = wrap};
    if (options.texture_filter >= filtered) {
        // From `sharply_filtered` on, a quarter of the pixel's footprint is averaged instead of
        // half, for a crisper picture.
        const float share = options.texture_filter >= sharply_filtered ? footprint_share / 2 : footprint_share;
        const auto [along_x, along_y] = projection.footprint();
        const Projection::Coordinate dx = step_in_picture(along_x, options), dy = step_in_picture(along_y, options);
        lookup.du_dx = float(dx.u) * share;
        lookup.dv_dx = float(dx.v) * share;
        lookup.du_dy = float(dy.u) * share;
        lookup.dv_dy = float(dy.v) * share;
    }
    return lookup;
}

Image_texture::Gradients
Image_texture::gradients(const Projection& projection, const zevVectorf& normal, const zevOptions& options) const
{
    const zevFramef frame = zevFramef::around(normal);
    const auto [first, second] = projection.slopes(frame.u, frame.v);
    const Projection::Coordinate a = step_in_picture(first, options), b = step_in_picture(second, options);
    // Combines the changes along two tangent directions into one vector each for u and v, which
    // lies in the surface and points where that coordinate grows fastest.
    return {frame.u * float(a.u) + frame.v * float(b.u), frame.u * float(a.v) + frame.v * float(b.v)};
}

// Needs a loaded picture, so callers test image() first.
zevColor_rgba Image_texture::read(const zevImage_lookup& lookup, const zevOptions& options) const
{
    zevImage_lookup within = lookup;
    // At an edge, u can be exactly 1 or, for a neighbouring sample, beyond; it is held just inside
    // so that the edge pixel is read.
    if (!wrap) {
        within.u = std::clamp(lookup.u, 0.0f, zevONE_MINUS_EPSILON);
        within.v = std::clamp(lookup.v, 0.0f, zevONE_MINUS_EPSILON);
    }
    // The last value starts at 1, so pictures without alpha count as opaque.
    float values[zevImage::MaxChannels] = {0, 0, 0, 1};
    if (options.texture_filter >= filtered)
        image_->lookup_anisotropic(values, within);
    else
        image_->lookup_bilinear(values, within);
    return {image_->channels() == 1 ? zevColor(values[0]) : zevColor::load(values), values[3]};
}
