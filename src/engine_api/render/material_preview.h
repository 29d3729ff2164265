#pragma once

#include "core/scene/options.h"
#include "core/scene/records/environment_settings.h"
#include "core/scene/shading/material.h"
#include "engine_api/api.h"

class zevImage_sampler;
class zevObject;
class zevRT_state;
struct zevRay;

/// Turns the session's scene into a sphere before a fixed camera for as long as it lives. The realtime view is parked,
/// and the session lock is held during each call.
class zevRT_preview {
public:
    /// `ray` serves for shader requests, and outlives the preview.
    zevRT_preview(zevRT_state& state, zevRay& ray, zevRT_preview_quality quality);
    ~zevRT_preview();
    zevRT_preview(const zevRT_preview&) = delete;
    zevRT_preview& operator=(const zevRT_preview&) = delete;

    /// Writes linear RGBA, top row first. After a failure the pixels are as they were.
    void render(zevMaterial* material, int width, int height, std::span<float> pixels);

private:
    void set_options(zevRT_preview_quality quality);
    void exchange_environment(const zevColor& background, bool sharp_shadows);
    void render_sphere(int width, int height);
    bool copy_image(std::span<float> pixels) const;

    zevRT_state& state_;
    zevScene& scene_;
    zevRay& ray_;
    zevObject* const sphere_;
    /// Plain grey, for what is shown where the sphere's material leaves nothing to see.
    zevMaterial grey_;
    zevObject* const solid_;    ///< what a tool that hides what lies within it cuts
    zevObject* const backdrop_; ///< what a light that hides its object lights
    zevImage_sampler* sampler_ = nullptr;
    const zevOptions view_options_;
    const bool view_has_caustics_;

    /// These two change places with the environment's values at the beginning and at the end.
    int environment_mode_ = zevENV_PREVIEW_MODE;
    int ground_ = false;
};
