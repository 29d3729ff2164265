/*
 * Turns a temperature into a chromaticity and converts between gloss and roughness, in both cases
 * with the help of fixed tables. The black-body colour is a sum over the observer table weighted
 * by Planck's law, while daylight uses fitted polynomials. The two gloss functions share one table
 * and one bisection, each with its own test for which side of an entry the input lies on, and then
 * interpolate between two neighbouring entries.
 */
#include "core/scene/math/procedural.h"

#include <array>

namespace {

// The observer table stores no wavelengths: entry i belongs to 380 + 10 * i nm, so its 40 entries
// end at 770 nm. A change to the table's start or spacing must be made here too.
constexpr double first_wavelength = 380e-9;
constexpr double wavelength_step = 10e-9;

/// The colour-matching functions of the CIE 1931 2-degree observer.
// clang-format off
constexpr zevVector standard_observer[] = {
    {0.0014, 0.0000, 0.0065}, {0.0042, 0.0001, 0.0201}, {0.0143, 0.0004, 0.0679}, {0.0435, 0.0012, 0.2074},
    {0.1344, 0.0040, 0.6456}, {0.2839, 0.0116, 1.3856}, {0.3483, 0.0230, 1.7471}, {0.3362, 0.0380, 1.7721},
    {0.2908, 0.0600, 1.6692}, {0.1954, 0.0910, 1.2876}, {0.0956, 0.1390, 0.8130}, {0.0320, 0.2080, 0.4652},
    {0.0049, 0.3230, 0.2720}, {0.0093, 0.5030, 0.1582}, {0.0633, 0.7100, 0.0782}, {0.1655, 0.8620, 0.0422},
    {0.2904, 0.9540, 0.0203}, {0.4334, 0.9950, 0.0087}, {0.5945, 0.9950, 0.0039}, {0.7621, 0.9520, 0.0021},
    {0.9163, 0.8700, 0.0017}, {1.0263, 0.7570, 0.0011}, {1.0622, 0.6310, 0.0008}, {1.0026, 0.5030, 0.0003},
    {0.8544, 0.3810, 0.0002}, {0.6424, 0.2650, 0.0000}, {0.4479, 0.1750, 0.0000}, {0.2835, 0.1070, 0.0000},
    {0.1649, 0.0610, 0.0000}, {0.0874, 0.0320, 0.0000}, {0.0468, 0.0170, 0.0000}, {0.0227, 0.0082, 0.0000},
    {0.0114, 0.0041, 0.0000}, {0.0058, 0.0021, 0.0000}, {0.0029, 0.0010, 0.0000}, {0.0014, 0.0005, 0.0000},
    {0.0007, 0.0002, 0.0000}, {0.0003, 0.0001, 0.0000}, {0.0002, 0.0001, 0.0000}, {0.0001, 0.0000, 0.0000},
};

/// Gloss readings for the roughness values of `tabulated_roughness`. They are measured, and so not quite monotonic.
constexpr std::array<double, 101> gloss_readings = {
    100, 99.8573, 99.6098, 99.2858, 98.911, 98.4137, 97.2548, 93.9565, 88.7826, 82.2872,
    76.062, 68.1744, 63.0698, 57.1832, 51.4436, 47.3671, 43.182, 39.3142, 34.3597, 33.1734,
    30.9263, 27.9831, 25.3436, 23.1866, 20.9885, 19.4701, 18.3152, 16.6664, 15.4084, 13.6074,
    12.7825, 11.6334, 11.1397, 9.97275, 9.46726, 8.33067, 7.87737, 7.42683, 6.92341, 6.0265,
    6.00872, 5.16985, 5.02654, 5.02402, 4.82165, 4.32263, 4.05047, 3.81709, 3.6233, 3.66788,
    2.85795, 2.94711, 3.16083, 2.63822, 2.51412, 2.20278, 2.36136, 1.9754, 2.2378, 1.87784,
    1.73955, 1.62584, 1.72312, 1.58931, 1.79338, 1.62793, 1.40518, 1.34813, 1.33006, 1.33386,
    1.23257, 1.18487, 1.0698, 1.13629, 0.934343, 0.990948, 0.990576, 1.01998, 0.951516, 0.903822,
    0.998868, 0.866562, 0.708218, 0.825465, 0.818491, 0.876194, 0.866102, 0.740017, 0.816619, 0.64176,
    0.849143, 0.671443, 0.596733, 0.798582, 0.568257, 0.597525, 0.565854, 0.674389, 0.577101, 0.644772,
    0.482994,
};
// clang-format on

/// Planck's law, for a wavelength in metres.
double spectral_exitance(double wavelength, double kelvin)
{
    constexpr double first_radiation_constant = 3.741832e-16;
    constexpr double second_radiation_constant = 0.01438786;
    // `expm1` stays accurate where the exponent is small, at high temperatures. At very low ones
    // it overflows to infinity and the quotient becomes 0.
    return first_radiation_constant / std::pow(wavelength, 5) /
           std::expm1(second_radiation_constant / (wavelength * kelvin));
}

double tabulated_roughness(int index)
{
    // This is 0.001 * index^1.5, which puts the entries closest together near 0: index 25 gives
    // 0.125 and index 100 gives 1.
    return 0.001 * index * std::sqrt(index);
}

/// Bisects the gloss table for the first of two neighbouring entries.
template <class Predicate>
int find_interval(Predicate lies_beyond)
{
    // The predicate must hold towards the start of the table and fail towards its end. The two end
    // entries are never tested, so input beyond them gets the first or last interval and the
    // result is at most 99, which keeps `k + 1` in range. Where the readings wobble, the search
    // still ends on a pair that the predicate tells apart.
    int low = 0;
    for (int high = gloss_readings.size() - 1; low < high - 1;) {
        const int middle = (low + high) / 2;
        (lies_beyond(middle) ? low : high) = middle;
    }
    return low;
}

} // namespace

void zev_temperature_to_xyz(float kelvin, float* xyz)
{
    zevVector sum{};
    for (int index = 0; const zevVector& response : standard_observer)
        sum += response * spectral_exitance(first_wavelength + wavelength_step * index++, kelvin);

    // Dividing by the total makes the three results add up to 1 and cancels constant factors,
    // which is why the sum leaves out the wavelength step. Below about 26 K every sample is 0, and
    // the result is then 0 as well.
    const double total = sum.x + sum.y + sum.z;
    for (int axis = 0; axis < 3; ++axis)
        xyz[axis] = total > 0 ? float(sum[axis] / total) : 0;
}

void zev_cie_d_temperature_to_xy(float kelvin, float* xy)
{
    xy[0] = xy[1] = 0;
    // Written as a negation so that NaN also returns (0, 0).
    if (!(kelvin >= 4000 && kelvin <= 25000))
        return;
    // Working in units of 1000 / K keeps the coefficients near 1. At 6500 K, t is about 0.1538,
    // which gives x = 0.3128 and y = 0.3292.
    const double t = 1000.0 / kelvin;
    const double x = kelvin <= 7000 ? 0.244063 + t * (0.09911 + t * (2.9678 - t * 4.6070))
                                    : 0.237040 + t * (0.24748 + t * (1.9018 - t * 2.0064));
    xy[0] = float(x);
    xy[1] = float(-3 * x * x + 2.87 * x - 0.275);
}

float zev_roughness_from_gloss(float gloss, float)
{
    // A gloss of 50 lies between entries 14 (51.4436) and 15 (47.3671), so t is about 0.354 and
    // the roughness about 0.0544. Several intervals can contain the same gloss, such as 3.0; the
    // bisection settles on one, here entries 49 and 50.
    const int k = find_interval([&](int index) { return gloss < gloss_readings[index]; });
    const double t = (gloss - gloss_readings[k]) / (gloss_readings[k + 1] - gloss_readings[k]);
    // A gloss below the last reading extrapolates past roughness 1, hence the limit.
    return std::min(float(mix(tabulated_roughness(k), tabulated_roughness(k + 1), t)), 1.0f);
}

float zev_gloss_from_roughness(float roughness, float)
{
    // Roughness rises with the index, so the comparison is the reverse of the one for gloss. A
    // roughness of 0.125 falls on entry 25 and gives 19.4701.
    const int k = find_interval([&](int index) { return roughness > tabulated_roughness(index); });
    const double t = (roughness - tabulated_roughness(k)) / (tabulated_roughness(k + 1) - tabulated_roughness(k));
    return std::min(float(mix(gloss_readings[k], gloss_readings[k + 1], t)), 100.0f);
}
