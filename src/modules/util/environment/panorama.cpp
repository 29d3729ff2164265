/*
 * Reads colours from an image of the scene's database and turns directions into radiance. A
 * direction becomes a position between 0 and 1, the held image is read there, and decoding then
 * applies the gamma. Panorama keeps a reference to its Held_image but fixes the exponent on
 * construction, so the image must outlive it, and a newly loaded image needs a new Panorama.
 */
#include "modules/util/environment/panorama.h"

#include "core/scene/image/image_db.h"
#include "core/scene/platform/messages.h"

namespace {

constexpr zevColor plain_grey{0.5f};
constexpr float byte_image_gamma = 2.2f;

/// Keeps damaged pixels from spoiling every sum that they enter.
constexpr float highest_radiance = 1e15f;

/// `std::atan2` to within 1e-6, at a quarter of its cost.
float fast_atan2(float y, float x)
{
    const float larger = std::max(std::abs(x), std::abs(y));
    const float smaller = std::min(std::abs(x), std::abs(y));

    // Turning by an eighth of a circle brings the tangent below 0.42, where six terms of the series suffice.
    const bool turned = smaller > 0.41421356f * larger;
    // The turned branch takes the tangent of the angle less 45 degrees, so x = y = 1 gives t = 0
    // and, further down, pi / 4. The floor of 1e-30 makes (0, 0) yield 0 instead of NaN, which the
    // longitude of a vertical direction relies on.
    const float t = turned ? (smaller - larger) / (smaller + larger) : smaller / std::max(larger, 1e-30f);
    const float q = t * t;
    float angle = t * (1 + q * (-1 / 3.f + q * (1 / 5.f + q * (-1 / 7.f + q * (1 / 9.f - q * (1 / 11.f))))));
    angle += turned ? zevPI / 4 : 0;
    angle = std::abs(y) > std::abs(x) ? zevPI / 2 - angle : angle;
    return std::copysign(x < 0 ? zevPI - angle : angle, y);
}

} // namespace

void Held_image::load(zevScene& scene, const std::string& name)
{
    if (image_)
        zev_image_free(scene, name_.c_str());
    name_ = name;
    image_ = name_.empty() ? nullptr : zev_image_load(scene, name_.c_str(), true);
    grey_ = image_ && image_->channels() < 3;
    // The name stays after a failed load, so Sky::update finds it unchanged and does not try and
    // warn again.
    if (!image_ && !name_.empty())
        zev_warning("Cannot load the image \"%s\" of the %s\n", name_.c_str(), use_);
}

void Held_image::discard(zevScene& scene)
{
    if (image_)
        zev_image_free(scene, image_, true);
    else if (!name_.empty())
        zev_image_free(scene, name_.c_str());
    *this = Held_image(use_);
}

zevColor Held_image::pixel(int x, int y) const
{
    float channels[zevImage::MaxChannels] = {};
    image_->get_pixel(channels, x, y);
    return to_colour(channels);
}

zevColor Held_image::lookup(zevVector2f position) const
{
    float channels[zevImage::MaxChannels] = {};
    image_->lookup_bilinear(channels, {.u = position.x, .v = position.y});
    return to_colour(channels);
}

zevColor Held_image::to_colour(const float* channels) const
{
    return grey_ ? zevColor(channels[0]) : zevColor::load(channels);
}

zevVector2f panorama_position(const zevVectorf& direction)
{
    const float longitude = fast_atan2(direction.x, -direction.z);
    const float latitude = fast_atan2(direction.y, std::sqrt(square(direction.x) + square(direction.z)));
    // Direction -Z gives (0.5, 0.5), +X gives (0.75, 0.5), and straight up gives (0.5, 1).
    return {0.5f + longitude * (zevINV_PI / 2), 0.5f + latitude * zevINV_PI};
}

Panorama::Panorama(const Held_image& image, float gamma) : image_(image), exponent_(gamma > 0 ? 1 / gamma : 1)
{
    // Byte images need their display curve undone as well: with gamma 2 the exponent is 2.2 / 2 =
    // 1.1.
    if (image.get() && image.get()->element_type() == zevImage::Byte)
        exponent_ *= byte_image_gamma;
}

zevColor Panorama::pixel(int x, int y) const
{
    return image_.get() ? decode(image_.pixel(x, y)) : plain_grey;
}

zevColor Panorama::radiance_at(zevVector2f position) const
{
    if (!image_.get())
        return plain_grey;

    // The image wraps around the horizon, but not from pole to pole.
    const float half_row = 0.5f / float(height());
    // Half a row from the edge is the centre of the outermost row, so the bilinear filter has no
    // weight left for a row beyond it. With 4 rows the range is 0.125 to 0.875.
    position.y = std::clamp(position.y, half_row, 1 - half_row);
    return decode(image_.lookup(position));
}

zevColor Panorama::decode(const zevColor& stored) const
{
    // NaN fails the test and becomes 0, as negative values do; infinity is cut to the highest
    // radiance.
    return stored.map([this](float value) {
        return value > 0 ? std::min(exponent_ == 1 ? value : std::pow(value, exponent_), highest_radiance) : 0;
    });
}
