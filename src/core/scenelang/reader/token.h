#pragma once

#include "core/scene/platform/memory.h"
#include "core/scene/shading/parameters.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace scenelang {

// clang-format off
/// All punctuation, directives and keywords, in ascending order.
inline constexpr std::string_view symbol_texts[] = {
    "!", "#define", "#error", "#execute", "#include", "#modify", "#print", "(", ")", "*", "+", ",", "-", "/", ":", "<",
    ">", "?", "[", "]", "^", "accel", "accuracy", "accurate", "ambient", "angle", "animation", "append", "aspect",
    "atof", "atoi", "attribute", "backface", "block", "box", "cache", "camera", "caustic", "caustics", "clear",
    "clipping", "complexity", "constant", "contrast", "cos", "crease", "default", "direction", "displace", "end",
    "feature", "file", "filter", "flags", "fov", "frame", "ftoa", "gain", "gamma", "gauss", "geometry", "global",
    "globillum", "graphics", "group", "height", "hidden", "hints", "icon", "id", "image", "importance", "init",
    "instance", "int", "invisible", "itoa", "jitter", "lens", "level", "light", "load", "log", "look_at", "map",
    "material", "matrix", "max", "min", "motion", "numbering", "object", "options", "output", "photonmap", "photons",
    "pic", "pivot", "pixel", "position", "precision", "priority", "progress", "projection", "quality", "readonly",
    "reflection", "region", "render", "resolution", "rotate", "samples", "sampling", "scale", "set", "shader",
    "shadow", "shadows", "show", "shutter", "sin", "size", "sort", "spectral", "sqrt", "start", "store", "surface",
    "texture", "time", "trace", "transform", "translate", "up", "usage", "version", "volume", "weight", "width",
    "window", "{", "}",
};
// clang-format on
static_assert(std::ranges::is_sorted(symbol_texts));

/// One of `symbol_texts`, or none. It is written as its text, and a misspelt one does not compile.
class Symbol {
public:
    constexpr Symbol() = default;
    consteval Symbol(const char* text) : Symbol(find(text).value()) {}

    static constexpr std::optional<Symbol> find(std::string_view text)
    {
        const auto* found = std::ranges::lower_bound(symbol_texts, text);
        if (found == std::end(symbol_texts) || *found != text)
            return std::nullopt;
        Symbol symbol;
        symbol.index_ = uint8_t(found - symbol_texts);
        return symbol;
    }

    constexpr bool operator==(const Symbol&) const = default;

private:
    uint8_t index_ = UINT8_MAX;
};

/// The words of a binary array block, unscrambled.
struct BinaryArray {
    zevType element = zevNO_TYPE; ///< None for a block of an unknown kind.
    zevBlock<std::byte> words;
    size_t word_count = 0;
};

struct Token {
    enum Kind { End, Invalid, Reserved, Integer, Float, Boolean, String, LongString, Variable, Data, Block };

    Kind kind = End;
    Symbol symbol;       ///< None unless the kind is `Reserved`.
    int32_t integer = 0; ///< Integer and Boolean. Identifiers and flags above the signed range wrap around.
    float real = 0;      ///< Integer and Float.
    std::string text;    ///< The strings, a variable's name, and the bytes of Data.
    BinaryArray block;
};

/// Thrown to end a parse; the reason has been reported. A file cut short is `Cut`: the message that says where it
/// ends is all that is said of it, where other failures are followed by one that the file could not be parsed.
enum class Halt { Failed, Cut, Stopped, RenderingStopped };

} // namespace scenelang
