#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What travels on the socket link, from `zevScene_link` to the application's live link. Integers have 32 bits and are
// little-endian; a string ends with a zero byte.

/// A packet's body is one string unless it says otherwise. The ends, the pushes and the pops have an empty one.
enum class zevLink_packet : int32_t {
    BeginObject = 1,
    EndObject = 2,
    BeginGroup = 3,
    DefineGroup = 4,
    EndGroup = 5,
    BeginGeometry = 6,
    EndGeometry = 7,
    BeginLoad = 8,
    EndLoad = 9,
    BeginCamera = 10,
    EndCamera = 11,
    BeginImage = 12,
    EndImage = 13,
    BeginLight = 14,
    EndLight = 15,
    BeginOptions = 16,
    EndOptions = 17,
    BeginMaterial = 18,
    DefineMaterial = 19,
    EndMaterial = 20,
    UseMaterial = 21,
    BeginShader = 22,
    EndShader = 23,
    PushShader = 24,
    PopShader = 25,
    SubShader = 26, ///< The parameter's name and the shader's type.
    BeginArray = 27,
    EndArray = 28,
    ArrayElement = 29, ///< As `Parameter`, with an empty name.
    SurfaceShader = 30,
    Parameter = 31,  ///< The type, for a whole array its count, the name, and at the next multiple of 4 the value.
    Transform = 32,  ///< Sixteen doubles and a name.
    Id = 33,         ///< An integer.
    Handshake = 34,  ///< A `zevLink_handshake`, in both directions.
    Flags = 35,      ///< An integer.
    ArrayChunk = 36, ///< The type, the chunk's count, the element size and the total count; then as `Parameter`.
    LastArrayChunk = 37,
    BeginAnimation = 38, ///< Only received: the offset of the name, the type and the name.
    EndAnimation = 39,
};

struct zevLink_header {
    zevLink_packet kind;
    int32_t length; ///< Of the body.
};

/// A shorter packet is filled up with zeros.
inline constexpr size_t zevLINK_SMALLEST_PACKET = 64;

struct zevLink_handshake {
    char identifier[16];
    int32_t link_version;

    /// From the sender any identifier; from the receiver its version as major << 24 | minor << 12 | patch.
    uint32_t value;
};

inline constexpr int32_t zevLINK_VERSION = 1;
inline constexpr std::string_view zevLINK_REQUEST_IDENTIFIER = "VornLinkRequest1";
inline constexpr std::string_view zevLINK_REPLY_IDENTIFIER = "VornLinkWelcome1";

static_assert(sizeof(zevLink_header) == 8 && sizeof(zevLink_handshake) == 24);
static_assert(zevLINK_REQUEST_IDENTIFIER.size() == 16 && zevLINK_REPLY_IDENTIFIER.size() == 16);
