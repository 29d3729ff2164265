#include "core/scene/math/procedural.h"

#include <array>
#include <mutex>
#include <numeric>

namespace {

/// The whole and the fractional part of a coordinate. Beyond the range of `int`, and for NaN, both are 0.
std::pair<int, float> split(float coordinate)
{
    const float whole = std::floor(coordinate);
    return std::abs(whole) < 0x1p30f ? std::pair(int(whole), coordinate - whole) : std::pair(0, 0.0f);
}

/// A random gradient at each point of a lattice that repeats every 256 units.
class Gradient_lattice {
public:
    /// The sequence of draws is fixed: saved scenes rely on the patterns that it gives.
    void build()
    {
        uint32_t state = 12345;
        const auto draw = [&] {
            state = state * 214013 + 2531011;
            return int(state >> 16 & 0x7fff);
        };
        const auto draw_vector = [&] {
            return zevVectorf{float(draw() % 512 - 256), float(draw() % 512 - 256), float(draw() % 512 - 256)};
        };

        for (zevVectorf& gradient : gradients_) {
            draw_vector();
            gradient = normalized(draw_vector());
        }
        std::iota(permutation_.begin(), permutation_.end(), 0);
        for (int index = 255; index > 0; --index)
            std::swap(permutation_[index], permutation_[draw() % 256]);
    }

    const zevVectorf& at(int x, int y, int z) const
    {
        return gradients_[uint8_t(permutation_[uint8_t(permutation_[uint8_t(x)] + y)] + z)];
    }

private:
    std::array<uint8_t, 256> permutation_{};
    std::array<zevVectorf, 256> gradients_{};
};

constinit Gradient_lattice lattice;

/// Cells for each unit of length, chosen so that the mean distance to the nearest feature point is 1.
constexpr float cell_density = 0.39815f;

/// How many feature points a cell has, by the top byte of its seed: the quantiles of a Poisson distribution.
constexpr std::array<uint8_t, 256> feature_counts = [] {
    constexpr double mean = 2.5;
    double probability = 0.0820849986; // of no point: exp(-mean)
    double cumulative = probability;
    std::array<uint8_t, 256> counts{};
    for (int quantile = 0, count = 0; quantile < 256; ++quantile) {
        while (cumulative < (quantile + 0.5) / 256)
            cumulative += probability *= mean / ++count;
        // Scattered, since the seeds of neighbouring cells advance in even steps.
        counts[uint8_t(quantile * quantile * 58 + quantile * 167)] = uint8_t(count);
    }
    return counts;
}();

/// A cell and its neighbours, those across a face before those across an edge or a corner.
constexpr std::array<zevVector3<int>, 27> neighbourhood = [] {
    std::array<zevVector3<int>, 27> steps{};
    for (int index = 0; index < 27; ++index)
        steps[index] = {index % 3 - 1, index / 3 % 3 - 1, index / 9 - 1};
    std::ranges::sort(steps, {}, [](const zevVector3<int>& step) { return length_squared(step); });
    return steps;
}();

/// The nearest feature points found so far, in the caller's arrays and with squared distances.
struct Nearest_features {
    float farthest() const { return distances[count - 1]; }

    void offer(const zevVectorf& offset, uint32_t id)
    {
        const float distance = length_squared(offset);
        if (distance >= farthest())
            return;
        int place = count - 1;
        for (; place > 0 && distance < distances[place - 1]; --place)
            put(place, distances[place - 1], offsets[place - 1], ids[place - 1]);
        put(place, distance, offset, id);
    }

    void put(int place, float distance, const zevVectorf& offset, uint32_t id)
    {
        distances[place] = distance;
        offsets[place] = offset;
        ids[place] = id;
    }

    int count;
    float* distances;
    zevVectorf* offsets;
    uint32_t* ids;
};

/// `corner` is the offset from the point of interest to the cell's lowest corner.
void search_cell(const zevVector3<int>& cell, const zevVectorf& corner, Nearest_features& nearest)
{
    uint32_t seed = 702395077u * cell.x + 915488749u * cell.y + 2120969693u * cell.z;
    const auto next = [&] { return seed = 1402024253u * seed + 586950981u; };
    const auto next_fraction = [&] { return (float(next()) + 0.5f) * 0x1p-32f; };
    for (int remaining = feature_counts[seed >> 24]; remaining > 0; --remaining) {
        const uint32_t id = next();
        nearest.offer(corner + zevVectorf{next_fraction(), next_fraction(), next_fraction()}, id);
    }
}

} // namespace

void zev_noise_init()
{
    static std::once_flag once;
    std::call_once(once, [] { lattice.build(); });
}

float zev_noise(const zevVectorf& point)
{
    const auto [x, fx] = split(point.x);
    const auto [y, fy] = split(point.y);
    const auto [z, fz] = split(point.z);
    const zevVector3<int> cell(x, y, z);
    const zevVectorf within(fx, fy, fz);

    const auto corner = [&](int i, int j, int k) {
        return dot(lattice.at(cell.x + i, cell.y + j, cell.z + k), within - zevVectorf(i, j, k));
    };
    const auto blend = [](float a, float b, float t) { return mix(a, b, t * t * (3 - 2 * t)); };
    const auto edge = [&](int j, int k) { return blend(corner(0, j, k), corner(1, j, k), within.x); };
    const auto face = [&](int k) { return blend(edge(0, k), edge(1, k), within.y); };
    return blend(face(0), face(1), within.z);
}

float zev_noise(const zevVector& point)
{
    return zev_noise(zevVectorf(point));
}

float zev_noise(const float* point)
{
    return zev_noise(zevVectorf(point[0], point[1], point[2]));
}

zevVectorf zev_noise3(const zevVectorf& point)
{
    return {zev_noise(point), zev_noise(point + zevVectorf(7)), zev_noise(point + zevVectorf(14))};
}

float zev_turbulence(const zevVectorf& point, float size, int octaves)
{
    float sum = 0;
    for (int octave = 0; octave < octaves; ++octave, size /= 2)
        sum += zev_noise(point * (1 / size)) * size;
    return sum;
}

float zev_turbulence(const zevVector& point, float size, int octaves)
{
    return zev_turbulence(zevVectorf(point), size, octaves);
}

void zev_cellular(const zevVectorf& point, int count, float* distances, zevVectorf* offsets, uint32_t* ids)
{
    if (count < 1)
        return;
    Nearest_features nearest{count, distances, offsets, ids};
    for (int place = 0; place < count; ++place)
        nearest.put(place, 999999.9f, {}, 0);

    zevVector3<int> cell;
    zevVectorf within;
    for (int axis = 0; axis < 3; ++axis)
        std::tie(cell[axis], within[axis]) = split(point[axis] * cell_density);

    for (const zevVector3<int>& step : neighbourhood) {
        const zevVectorf corner = zevVectorf(step) - within;
        const zevVectorf gap = max(max(corner, -corner - zevVectorf(1)), zevVectorf(0));
        if (length_squared(gap) < nearest.farthest())
            search_cell(cell + step, corner, nearest);
    }

    for (int place = 0; place < count; ++place) {
        distances[place] = std::sqrt(distances[place]) / cell_density;
        offsets[place] /= cell_density;
    }
}
