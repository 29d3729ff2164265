#pragma once

#include "desktop/material_manager/material_texture.h"

// How a layer's fields lie in the parameters of its texture shader. A parameter that the shader lacks is skipped.

namespace zevLayer_parameters {

inline constexpr const char* rgbTexture = "texture_rgb";
inline constexpr const char* rgbaTexture = "texture_rgba";
inline constexpr const char* heightTexture = "texture_bumpmap_normal";
inline constexpr const char* normalTexture = "texture_normalmap_normal";

bool isImageTexture(const zevRT_shader_params& texture);
bool isBumpTexture(const zevRT_shader_params& texture);

/// Takes a texture that is no image or bump texture as the layer's procedural one.
void readProcedural(zevMaterial_texture& layer, const zevRT_shader_params_ptr& texture);

/// An image, bump or procedural texture into `layer`, which takes it as its `edit`.
void readColorTexture(zevMaterial_texture& layer, const zevRT_shader_params_ptr& texture);
void readBumpTexture(zevMaterial_texture& layer, const zevRT_shader_params_ptr& texture);

/// `color` shows where the picture does not, and tints a modulated procedural texture.
void writeColorTexture(const zevMaterial_texture& layer, zevRT_shader_params& texture, const zevColor& color);
void writeBumpTexture(const zevMaterial_texture& layer, zevRT_shader_params& texture);

template <class T>
bool write(zevRT_shader_params& set, const char* name, const T& value)
{
    T* stored = set.value_of<T>(name);
    if (stored)
        *stored = value;
    return stored != nullptr;
}

template <class T>
void read(zevRT_shader_params& set, const char* name, T& field)
{
    if (const T* stored = set.value_of<T>(name))
        field = *stored;
}

} // namespace zevLayer_parameters
