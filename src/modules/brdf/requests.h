#pragma once

#include "core/scene/shading/shader.h"

// What materials, wrappers and textures ask one another.

/// float: the share of the surface that a label or an opacity layer covers at the ray's hit.
inline constexpr zevShader_info zevINFO_COVERAGE = zevShader_info(610);

/// Answered by an image texture that has no picture to show.
inline constexpr zevShader_info zevINFO_IS_BLANK = zevShader_info(611);

/// const zevShader_base*: the emitter that a material has within any wrappers.
inline constexpr zevShader_info zevINFO_EMITTER = zevShader_info(4610);

/// Answers `zevINFO_TEXTURE_COUNT` or `zevINFO_TEXTURE_NAMES` for a shader that reads one file, or none when the name
/// is null or empty.
inline int zev_answer_file_request(zevShader_info kind, void* data, const char* file)
{
    const bool has_file = file && *file;
    if (kind == zevINFO_TEXTURE_COUNT)
        zev_result<int>(data) = has_file;
    else if (has_file)
        zev_result<const char*>(data) = file;
    return true;
}
