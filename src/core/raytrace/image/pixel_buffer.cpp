/*
 * Carries extra float channels from shaders to the image samplers by way of a buffer in the
 * thread's data. A shader turns a request such as "f3-5" into an identifier once and then puts
 * values under it. When the primary ray is done, `zev_write_elements` packs the wanted elements
 * into one vector, with the custom channels at its end.
 */
#include "core/raytrace/image/pixel_buffer.h"

#include "core/raytrace/ray.h"
#include "core/scene/platform/text.h"
#include "core/scene/scene.h"

#include <cstring>

namespace {

// The upper half of an identifier holds the first channel counted from 0, the lower half the
// number of channels.
constexpr int first_channel_shift = 16;

/// The geometric normal of the side that the camera sees, of unit length in world space. A surface is seen from both
/// sides, and which way its stored normal points depends only on the order of its corners.
zevVectorf facing_normal(const zevRay& primary)
{
    const zevVector normal = normalized(primary.hit_norm);
    return zevVectorf(dot(normal, primary.direction) > 0 ? -normal : normal);
}

} // namespace

int zev_pixel_buffer_get_id(const zevRay& ray, const char* request)
{
    std::string_view text = request;
    if (!text.starts_with('f')) {
        zev_warning("Missing 'f' identifier in pixel_buffer request \"%s\"\n", request);
        return zevNO_PIXEL_BUFFER;
    }
    const int size = ray.scene->options.float_elements;
    // Without custom channels in the options the request is turned down with no warning.
    if (size == 0)
        return zevNO_PIXEL_BUFFER;

    text.remove_prefix(1);
    const int first = zev_take_number<uint16_t>(text).value_or(0);
    if (!text.starts_with('-')) {
        zev_warning("Wrong f output type \"%s\"\n", request);
        return zevNO_PIXEL_BUFFER;
    }

    text.remove_prefix(1);
    const int given_last = zev_take_number<int>(text).value_or(0);
    // A missing or zero end means three channels: "f3-" is the same as "f3-5".
    const int last = given_last != 0 ? given_last : first + 2;
    if (first == 0 || last < first) {
        zev_warning("Bad float allocation in pixel buffer request \"%s\"\n", request);
        return zevNO_PIXEL_BUFFER;
    }
    if (last > size) {
        zev_warning("Custom buffer with %d elements exceeds preallocated buffer size (%d)\n", last, size);
        return zevNO_PIXEL_BUFFER;
    }
    // "f3-5" gives 2 << 16 | 3, which is 131075.
    return (first - 1) << first_channel_shift | (last - first + 1);
}

void zev_pixel_buffer_put(const zevRay& ray, const float* values, int id)
{
    std::vector<float>& buffer = ray.thread->pixel_buffer;
    // The unsigned cast keeps the sign out of the shift. `zevNO_PIXEL_BUFFER` thus reads as 65535
    // channels from 65535 on, which the check below turns away for a buffer of less than 131070
    // floats.
    const size_t first = uint32_t(id) >> first_channel_shift;
    const size_t count = zev_pixel_buffer_number_of_elements(ray, id);
    if (first + count <= buffer.size())
        std::copy_n(values, count, buffer.data() + first);
}

// The destination needs room for the thread's whole buffer, whatever range a shader has filled.
int zev_pixel_buffer_get(const zevRay& ray, float* destination)
{
    std::ranges::copy(ray.thread->pixel_buffer, destination);
    return int(ray.thread->pixel_buffer.size());
}

void zev_write_elements(const zevRay& primary, const zevColor& colour, float* vector)
{
    const uint32_t wanted = primary.scene->options.element_flags;
    // Values are packed without gaps in the order of the calls below, so that order is the layout
    // of the vector. The step is counted in floats, so a value's type must consist of floats
    // alone.
    const auto put = [&](zevOptions::Element element, const auto& value) {
        if (wanted & element) {
            std::memcpy(vector, &value, sizeof value);
            vector += sizeof value / sizeof(float);
        }
    };
    const bool hit = primary.object;
    // The thread keeps the latest terms with the id of the ray they belong to. Terms of another
    // ray, such as a secondary one, count as black here, and so do those of a ray that hit
    // nothing.
    const auto own = [&](const zevThread_data::Tagged_colour& term) {
        return hit && term.ray_id == primary.id ? term.colour : zevColor{};
    };
    const zevColor indirect = own(primary.thread->indirect), direct = own(primary.thread->direct);

    put(zevOptions::Rgb, colour);
    put(zevOptions::Alpha, primary.coverage);
    put(zevOptions::Depth, hit ? float(primary.distance) : 0.0f);
    put(zevOptions::Normal, hit ? facing_normal(primary) : zevVectorf{});
    put(zevOptions::Motion, zevVectorf{});
    put(zevOptions::Ambient, indirect);
    put(zevOptions::Direct, direct);
    put(zevOptions::Illumination, indirect + direct);
    // Stays last, since `vector` is not moved past these channels.
    if (wanted & zevOptions::Floats)
        zev_pixel_buffer_get(primary, vector);
}
