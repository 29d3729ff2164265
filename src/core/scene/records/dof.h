#pragma once

enum zevShader_info : int;

/// The depth of field of a lens shader.
struct zevRT_dof {
    float fstop = 1.4f;
    float focus_distance = 5.0f;

    /// In millimetres.
    float focal_length = 0;

    /// Lens samples for each pixel sample.
    int samples = 1;
    bool enabled = false;
};

/// What a lens shader is asked. Both requests carry a `zevRT_dof*` and may come without a ray.
namespace zevLens_request {
inline constexpr zevShader_info SetDof{5888};

/// The shader fills every member, `enabled` with true.
inline constexpr zevShader_info GetDof{5889};
} // namespace zevLens_request
