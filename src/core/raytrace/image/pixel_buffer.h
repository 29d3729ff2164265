#pragma once

struct zevColor;
struct zevRay;

// Extra float channels of the sample under way. Shaders write them; the image samplers copy them behind the colour.

inline constexpr int zevNO_PIXEL_BUFFER = -1;

/// The identifier of a range of channels, counted from 1, such as "f3-5"; `zevNO_PIXEL_BUFFER` when no output has them.
int zev_pixel_buffer_get_id(const zevRay& ray, const char* request);

constexpr int zev_pixel_buffer_number_of_elements(const zevRay&, int id)
{
    return id & 0xffff;
}

/// Does nothing for a range that the thread's buffer does not hold.
void zev_pixel_buffer_put(const zevRay& ray, const float* values, int id);

/// Copies all channels and returns their number.
int zev_pixel_buffer_get(const zevRay& ray, float* destination);

/// Writes the scene's `element_count` floats for a primary ray that has been traced to `colour`.
void zev_write_elements(const zevRay& primary, const zevColor& colour, float* vector);
