/*
 * Translates kind letters to element type and scrambling and back through one table, and XORs the
 * start of a block with a repeating key. Applying the same XOR again restores the bytes.
 */
#include "core/scenelang/binary_block.h"

#include <algorithm>
#include <bit>

namespace scenelang {
namespace {

static_assert(std::endian::native == std::endian::little, "blocks are read and written as they lie in memory");

// Every saved scene depends on these keys and on the rule in `scramble`. They must never change.
constexpr std::string_view key_a = "lathe&Prism:40/z";
constexpr std::string_view key_b = "Quartz-kiln.7;brass=Velvet(glow)";
static_assert(key_a.size() == 16 && key_b.size() == 32);

constexpr std::pair<char, BlockKind> kinds[] = {
    {'c', {zevCOLOR, Scrambling::None}}, {'C', {zevCOLOR, Scrambling::A}}, {'D', {zevCOLOR, Scrambling::B}},
    {'f', {zevFLOAT, Scrambling::None}}, {'F', {zevFLOAT, Scrambling::A}}, {'G', {zevFLOAT, Scrambling::B}},
    {'i', {zevINT, Scrambling::None}},   {'I', {zevINT, Scrambling::A}},   {'J', {zevINT, Scrambling::B}},
};

template <size_t KeySize>
void mix(std::span<std::byte> bytes, const char* key, uint8_t salt)
{
    // The position enters the XOR, so the span must begin at the first byte of the block's words.
    // Only the low 8 bits of i count.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= std::byte(key[i % KeySize] ^ i ^ salt);
}

} // namespace

std::optional<BlockKind> BlockKind::from_letter(char letter)
{
    const auto* found = std::ranges::find(kinds, letter, &std::pair<char, BlockKind>::first);
    return found == std::end(kinds) ? std::nullopt : std::optional(found->second);
}

char BlockKind::letter() const
{
    // The kind must be in the table, which pairs each element type that fits_block accepts with
    // each Scrambling.
    return std::ranges::find(kinds, *this, &std::pair<char, BlockKind>::second)->first;
}

void scramble(std::span<std::byte> bytes, uint32_t word_count, Scrambling scrambling)
{
    bytes = bytes.first(std::min(bytes.size(), scrambled_size));
    // Both directions need the same count: 300 words give 2100 + 1 = 2101, which is 53 in 8 bits.
    const auto salt = uint8_t(word_count * 7 + (word_count >> 8));
    if (scrambling == Scrambling::A)
        mix<key_a.size()>(bytes, key_a.data(), salt);
    else if (scrambling == Scrambling::B)
        mix<key_b.size()>(bytes, key_b.data(), salt);
}

} // namespace scenelang
