/*
 * Sums thin-film interference over fixed wavelengths, and gives single wavelengths their colour
 * and refractive index. A table built once holds evenly spaced wavelengths with normalised
 * colours; the film sum and the single-wavelength colour both divide by its total response, so
 * they agree on white.
 */
#include "modules/brdf/optics.h"

#include <array>

namespace {

/// The centres and standard deviations of the bands of red, green and blue.
constexpr zevColor band_centres(615, 540, 455);
constexpr zevColor band_widths(30, 32, 26);

zevColor band_response(float wavelength)
{
    const zevColor offset = (zevColor(wavelength) - band_centres) / band_widths;
    return exp(offset * offset * -0.5f);
}

/// Evenly spaced wavelengths, with colours that add up to white.
template <int Count>
struct Spectrum {
    std::array<float, Count> wavelengths;
    std::array<zevColor, Count> colours;
    zevColor total_response{};

    Spectrum()
    {
        for (int i = 0; i < Count; ++i) {
            // Midpoints of equal steps: with 24 of them the first is 406.25 nm, the next 418.75
            // nm.
            wavelengths[i] = zev_sample_wavelength((i + 0.5f) / Count);
            colours[i] = band_response(wavelengths[i]);
            total_response += colours[i];
        }
        for (zevColor& colour : colours)
            colour = colour / total_response;
    }
};

constexpr int spectrum_size = 24;
const Spectrum<spectrum_size> spectrum;

/// Airy's sum over all reflections within a film whose faces reflect `amplitude` with opposite signs.
float airy_reflectance(float amplitude, float phase_cosine)
{
    const float face = square(amplitude);
    // A film of no thickness has a phase cosine of 1 and reflects nothing, as its faces cancel.
    const float interference = 2 * face * (1 - phase_cosine);
    // The floor avoids 0 / 0 when a face reflects everything and the phase cosine is 1.
    return interference / std::max(square(1 - face) + interference, 1e-12f);
}

} // namespace

zevColor zev_film_reflectance(float cosine, float ior, float thickness)
{
    const std::optional<float> inside = zev_refracted_cosine(cosine, ior);
    if (!inside)
        return zevColor(1);
    const auto [s, p] = zevFresnel_amplitudes(cosine, *inside, ior);
    const float path_difference = 2 * ior * thickness * *inside;

    zevColor sum{};
    for (int i = 0; i < spectrum_size; ++i) {
        const float phase_cosine = std::cos(2 * zevPI * path_difference / spectrum.wavelengths[i]);
        sum += spectrum.colours[i] * ((airy_reflectance(s, phase_cosine) + airy_reflectance(p, phase_cosine)) / 2);
    }
    return sum;
}

zevColor zev_wavelength_colour(float wavelength)
{
    // The table's colours sum to white, so multiplying by their count makes the mean white.
    return band_response(wavelength) / spectrum.total_response * spectrum_size;
}

float zev_dispersed_ior(float ior, float abbe_number, float wavelength)
{
    constexpr float d_line = 587.56f, f_line = 486.13f, c_line = 656.27f;
    const float coefficient = (ior - 1) / abbe_number / (1 / square(f_line) - 1 / square(c_line));
    return std::max(1.0f, ior + coefficient * (1 / square(wavelength) - 1 / square(d_line)));
}
