#pragma once

#include "core/scene/math/vector.h"
#include "core/scene/platform/flags.h"

/// A camera in world space, as the application sees it. The bytes travel to render slaves as they are.
struct LumCameraRecord {
    enum Flag : uint32_t {
        Locked = 0x1,

        /// The camera is a viewset. Only `zevRT_api::set_camera_own_environment` makes it one.
        OwnEnvironment = 0x10,
    };

    zevVectorf position{0, 0, 0};
    zevVectorf direction{0, 0, -1};
    zevVectorf up{0, 1, 0};

    /// The point that the camera orbits, when `look_at_valid` is set.
    zevVectorf look_at{0, 0, 0};

    /// The full horizontal angle in degrees.
    float field_of_view = 45;

    /// To the look-at point. With the field of view it gives the extent of an orthographic view.
    float distance = 1;

    /// In millimetres: 18 / tan(field_of_view / 2).
    float focal_length = 43.4558f;
    float fstop = 1.4f;
    float focus_distance = 5;
    uint32_t flags = 0;
    bool orthographic = false;
    bool depth_of_field = false;
    bool look_at_valid = false;

    ZEV_FLAG_ACCESS
    bool operator==(const LumCameraRecord&) const = default;
};

static_assert(sizeof(LumCameraRecord) == 76 && std::is_trivially_copyable_v<LumCameraRecord>);
