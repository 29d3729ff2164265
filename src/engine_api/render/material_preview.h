#pragma once

#include "engine_api/api.h"

class zevRT_state;

/// Turns the session's scene into a sphere before a fixed camera for as long as it lives. The realtime view is parked,
/// and the session lock is held during each call.
class zevRT_preview {
public:
    zevRT_preview(zevRT_state& state, zevRT_preview_quality quality);
    ~zevRT_preview();
    zevRT_preview(const zevRT_preview&) = delete;
    zevRT_preview& operator=(const zevRT_preview&) = delete;

    /// Writes linear RGBA, top row first. After a failure the pixels are as they were.
    void render(zevMaterial* material, int width, int height, std::span<float> pixels);
};
