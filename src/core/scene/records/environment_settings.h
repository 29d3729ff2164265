#pragma once

#include "core/scene/math/color.h"
#include "core/scene/math/matrix.h"

enum zevShader_info : int;

/// The state of an environment shader.
struct zevRT_environment_settings {
    zevMatrix transform;
    bool flatten_ground = true;
    bool ground_shadows = true;
    float ground_size = 0;
    float size = 1;
    bool visible = true;
    bool backplate_visible = false;
    bool ground_reflections = false;
    bool sharp_shadows = true;

    /// A switch that the settings carry to the shader and back; its meaning is the shader's.
    bool shader_flag = false;
    zevColor background_color{1};
    zevColor ground_shadow_color{0};
    float gamma = 1;
    float brightness = 1;
    float shadow_quality = 1;
    float height = 0.1f;
};

/// What an environment shader is asked through `zev_call_info_shader`, with the type of the data pointer. A flag is an
/// `int*`; a text is the `const char*` itself, which the shader copies. The result is non-zero for a handled request.
/// Only the light queries come while rays are being traced.
namespace zevEnv_request {
/// `zevColor*`, out: the shadowed irradiance at the ray's hit, for final renders with sharp shadows and for the
/// realtime methods.
inline constexpr zevShader_info SharpLight{702};
inline constexpr zevShader_info RealtimeLight{703};

/// `zevEnv_sky_light*`: as `RealtimeLight`, at a hit whose diffuse bounces bring the environment's light where they
/// escape, so that the light's samples and the bounces share it. Unanswered where the shader does not share it so;
/// then the bounces that escape bring nothing.
inline constexpr zevShader_info RealtimeLightWithBounces{760};

/// `zevEnv_escaped_bounce*`: what a bounce from the ray's hit that escaped brings, weighed as the answer to
/// `RealtimeLightWithBounces` at that hit weighed the light's samples.
inline constexpr zevShader_info EscapedBounce{761};

inline constexpr zevShader_info LoadImage{704};            ///< text
inline constexpr zevShader_info SetVisible{705};           ///< flag
inline constexpr zevShader_info Refresh{706};              ///< none: the scene or the environment has changed
inline constexpr zevShader_info SetGroundShadows{707};     ///< flag
inline constexpr zevShader_info SetGround{708};            ///< flag, which receives the old value
inline constexpr zevShader_info SetFlattenGround{709};     ///< flag
inline constexpr zevShader_info SetSharpShadows{710};      ///< flag
inline constexpr zevShader_info SetBackgroundColor{711};   ///< `zevColor*`
inline constexpr zevShader_info SetGroundReflections{712}; ///< flag
inline constexpr zevShader_info LoadBackplate{713};        ///< text; null removes the backplate
inline constexpr zevShader_info SetBrightness{714};        ///< `float*`
inline constexpr zevShader_info ImageSizeChanged{715};     ///< `zevScene*`
inline constexpr zevShader_info GetBackplateSize{716};     ///< `int[2]`, out; comes without a ray
inline constexpr zevShader_info SetFinalSharpShadows{717}; ///< flag
inline constexpr zevShader_info DragTransform{720};        ///< `zevMatrix*`
inline constexpr zevShader_info SetTransform{721};         ///< `zevMatrix*`
inline constexpr zevShader_info SetBackplateVisible{722};  ///< flag
inline constexpr zevShader_info SetGamma{723};             ///< `float*`
inline constexpr zevShader_info SetShadowQuality{724};     ///< `float*`
inline constexpr zevShader_info ExchangeMode{725};         ///< `int*`: the new background mode in, the old one out
inline constexpr zevShader_info GetSettings{726};          ///< `zevRT_environment_settings*`, out
inline constexpr zevShader_info SetSize{727};           ///< `zevRT_environment_settings*`, of which only `size` counts
inline constexpr zevShader_info ResetTransform{729};    ///< none
inline constexpr zevShader_info SetBackplateGamma{731}; ///< `float*`: the display gamma that the backplate undoes
inline constexpr zevShader_info SetBackplateBrightness{732}; ///< `float*`: likewise the display brightness
inline constexpr zevShader_info SetGroundSize{733};          ///< `float*`
inline constexpr zevShader_info SetHeight{734};              ///< `float*`
inline constexpr zevShader_info ReloadImage{735};            ///< none
inline constexpr zevShader_info SetShaderFlag{736};          ///< flag
inline constexpr zevShader_info SetGroundShadowColor{738};   ///< `zevColor*`
inline constexpr zevShader_info ClearingScene{740};          ///< flag 1 before the scene is cleared, null afterwards
inline constexpr zevShader_info SupportsRealtime{741};       ///< none
inline constexpr zevShader_info SetDofSamples{742};          ///< `int*`
inline constexpr zevShader_info ReloadBackplate{743};        ///< none
inline constexpr zevShader_info ImageChangedInMemory{745};   ///< none
inline constexpr zevShader_info BeginPhotons{746};           ///< `zevScene*`
inline constexpr zevShader_info SetGroundIndirect{748};      ///< flag
inline constexpr zevShader_info PrepareCameraSwitch{750};    ///< none
inline constexpr zevShader_info SetOutgoingGamma{751};       ///< `float*`: the environment gamma before a camera switch
inline constexpr zevShader_info BeginCameraSwitch{8193};     ///< none
inline constexpr zevShader_info EndPhotons{8194};            ///< none
inline constexpr zevShader_info SetImageName{8195};          ///< text; loads nothing
inline constexpr zevShader_info SetBackplateName{8196};      ///< text; loads nothing
inline constexpr zevShader_info BeginCopy{8197};        ///< none: another shader's parameters were copied into this one
inline constexpr zevShader_info GetImageName{8198};     ///< `const char**`, out
inline constexpr zevShader_info GetBackplateName{8199}; ///< `const char**`, out
} // namespace zevEnv_request

/// The environment's light at a hit, shared with the diffuse bounces that it sends.
struct zevEnv_sky_light {
    int bounces = 0;       ///< that the hit sends, each drawn by the cosine to its shading normal
    zevColor irradiance{}; ///< out
    int samples = 0;       ///< out: the light's own samples, which the bounces are weighed against
};

/// A bounce that escaped from the ray's hit, and the light that it brings.
struct zevEnv_escaped_bounce {
    zevVector direction;
    int samples = 0;       ///< as the hit's `zevEnv_sky_light` gave them
    int bounces = 0;       ///< as in the hit's `zevEnv_sky_light`
    zevColor irradiance{}; ///< out
};

/// The background mode in which material previews are rendered.
inline constexpr int zevENV_PREVIEW_MODE = 5;
