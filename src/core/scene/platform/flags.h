/*
 * Tests and changes groups of bits in 32-bit words. The macro expands to two members inside a
 * record that has a word named `flags`, and its `set` hands that word to the free function below,
 * which takes any other word as well.
 */
#pragma once

#include <cstdint>

/// Gives a record that has a word named `flags` the operations `has` and `set`.
#define ZEV_FLAG_ACCESS                                                                                                \
    /** Whether any of the bits is set. */                                                                             \
    constexpr bool has(uint32_t bits) const                                                                            \
    {                                                                                                                  \
        return (flags & bits) != 0;                                                                                    \
    }                                                                                                                  \
    constexpr void set(uint32_t bits, bool on = true)                                                                  \
    {                                                                                                                  \
        zev_set_bits(flags, bits, on);                                                                                 \
    }

constexpr void zev_set_bits(uint32_t& word, uint32_t bits, bool on)
{
    // The other bits keep their values: with a word of 0b0110 and bits of 0b0011, on gives 0b0111
    // and off gives 0b0100.
    word = on ? word | bits : word & ~bits;
}
