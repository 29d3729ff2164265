/*
 * Produces scrambled Sobol points, four at a time in vector registers. A point depends only on its
 * index and its sequence, so any sample can be computed directly. draw_batch fills the buffers
 * with four dimensions of one sample, while next_points takes neighbouring indices of a single
 * sequence.
 */
#include "core/raytrace/sampling/sobol_sampler.h"

#include <tmmintrin.h>

#include <cstring>

namespace {

using Bits = uint32_t __attribute__((vector_size(16)));
using Floats = float __attribute__((vector_size(16)));

constexpr Bits lanes{0, 1, 2, 3};
constexpr uint32_t golden_ratio = 0x9e3779b9u;

struct Points {
    Floats x, y;
};

Bits all(uint32_t value)
{
    return Bits{} + value;
}

// Reverses the bytes of each lane, then the bits in each byte by table: 1 becomes 0x01000000 and
// then 0x80000000.
Bits reverse_bits(Bits bits)
{
    const __m128i byte_order = _mm_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
    const __m128i reversed_nibble = _mm_setr_epi8(0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15);
    const auto look_up = [](__m128i table, Bits nibbles) {
        // The mask keeps the index within the table and removes bits that the shift by 4 brought
        // in from the next byte.
        return Bits(_mm_shuffle_epi8(table, __m128i(nibbles & 0x0f0f0f0fu)));
    };

    const Bits swapped = Bits(_mm_shuffle_epi8(__m128i(bits), byte_order));
    return look_up(_mm_slli_epi32(reversed_nibble, 4), swapped) | look_up(reversed_nibble, swapped >> 4);
}

// Each step can be undone, so different inputs keep different hashes.
Bits hash(Bits x)
{
    x = (x ^ (x >> 16)) * 0x21f0aaadu;
    x = (x ^ (x >> 15)) * 0x735a2d97u;
    return x ^ (x >> 15);
}

/// Flips each bit by a function of the seed and the bits below it: an Owen scramble of the reversed number.
Bits scramble(Bits x, Bits seed)
{
    x ^= x * 0x3d20adeau;
    // The forced low bit makes the factor odd. An even one would map different numbers to the same
    // result.
    x = (x + seed) * ((seed >> 16) | 1);
    x ^= x * 0x05526c56u;
    return x ^ (x * 0x53a22864u);
}

/// The second Sobol coordinate, reversed. Its matrix is Pascal's triangle modulo 2, which has five sparse factors.
Bits second_coordinate(Bits index)
{
    // Index 2 becomes 3, which reversed is the coordinate 0.75.
    index ^= index >> 16;
    index ^= (index & 0xff00ff00u) >> 8;
    index ^= (index & 0xf0f0f0f0u) >> 4;
    index ^= (index & 0xccccccccu) >> 2;
    return index ^ ((index & 0xaaaaaaaau) >> 1);
}

Floats to_unit_interval(Bits bits)
{
    // A float holds 24 bits exactly, so the largest result stays below 1. The shift also clears
    // the sign bit for the signed conversion.
    return Floats(_mm_cvtepi32_ps(__m128i(bits >> 8))) * 0x1p-24f;
}

[[gnu::always_inline]] inline Points sobol_points(Bits index, Bits sequence)
{
    // The index and both coordinates are scrambled with different seeds, so that they do not
    // follow each other.
    const Bits seed = hash(sequence);
    const Bits shuffled = reverse_bits(scramble(reverse_bits(index), seed));

    // The first coordinate is the reversed index, so both are at hand in the order that `scramble` wants.
    return {to_unit_interval(reverse_bits(scramble(shuffled, hash(seed)))),
            to_unit_interval(reverse_bits(scramble(second_coordinate(shuffled), hash(~seed))))};
}

} // namespace

void zevSobol_sampler::draw_batch()
{
    const uint32_t first_sequence = scramble_ + dimension_ * golden_ratio;
    // One index in four sequences: the lanes are the dimensions from dimension_ to dimension_ + 3.
    const Points points = sobol_points(all(index_), first_sequence + lanes * golden_ratio);
    std::memcpy(x_, &points.x, sizeof x_);
    std::memcpy(y_, &points.y, sizeof y_);
}

void zevSobol_sampler::next_points(std::span<zevVector2f> points)
{
    if (points.size() == 1) {
        points[0] = next_2d();
        return;
    }
    // The inverted scramble separates this sequence from those of draw_batch.
    const Bits sequence = all(~scramble_ + dimension_ * golden_ratio);
    // With 4 points per sample, sample 3 takes indices 12 to 15, so samples with the same count
    // share the sequence without overlap.
    const uint32_t first = index_ * uint32_t(points.size());
    Points drawn{};
    for (uint32_t i = 0; i < points.size(); ++i) {
        if (i % batch == 0)
            drawn = sobol_points(lanes + (first + i), sequence);
        points[i] = {drawn.x[i % batch], drawn.y[i % batch]};
    }
    next_2d();
}

// Keeps no state: the same index and seed give the same point again. All four lanes are equal, so
// the first will do.
zevVector2f zev_sobol_point(uint32_t index, uint32_t seed)
{
    const Points points = sobol_points(all(index), all(zev_hash(seed)));
    return {points.x[0], points.y[0]};
}
