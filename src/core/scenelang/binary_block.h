#pragma once

#include "core/scene/shading/parameters.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// An array of numbers inside scene text: the marker, a kind letter, a 32-bit count, and that many 32-bit words.

namespace scenelang {

inline constexpr std::string_view block_marker = "\x01\x02\x03";
inline constexpr size_t block_word_size = 4;

/// Scrambling changes no more than this many bytes at the start of a block's words.
inline constexpr size_t scrambled_size = 8192;

enum class Scrambling { None, A, B };

struct BlockKind {
    zevType element; ///< `zevCOLOR`, `zevFLOAT` or `zevINT`.
    Scrambling scrambling;

    static std::optional<BlockKind> from_letter(char letter);
    char letter() const;
    bool operator==(const BlockKind&) const = default;
};

constexpr bool fits_block(zevType element)
{
    return element == zevCOLOR || element == zevFLOAT || element == zevINT;
}

constexpr size_t words_per_element(zevType element)
{
    return element == zevCOLOR ? 3 : 1;
}

/// Scrambles or unscrambles the leading bytes of a block of `word_count` words. It is a detail of the format and
/// protects nothing.
void scramble(std::span<std::byte> bytes, uint32_t word_count, Scrambling scrambling);

} // namespace scenelang
