/*
 * Checks by statistics that light-scattering lobes sample directions with the density they report,
 * and checks optical formulas against known values. For each lobe, one routine draws directions
 * and counts them in a grid of cells over the sphere, while another integrates the lobe's density
 * over the same cells. A chi-square test then compares the counts with the integrals. Each drawn
 * sample is also evaluated again, so that the two ways of asking a lobe about one direction must
 * agree.
 */
#include "modules/brdf/backscatter_lobe.h"
#include "modules/brdf/microfacet_lobes.h"
#include "modules/brdf/optics.h"
#include "modules/materials/flop_lobe.h"
#include "stage.h"

#include <random>

namespace {

// Columns must stay twice the rows: integrate_density() uses one angular step for both polar angle
// and azimuth.
constexpr int rows = 24, columns = 48;

int cell_of(const zevVectorf& direction)
{
    // The clamp keeps acos from giving NaN when rounding takes z past 1. The minimum keeps z = -1,
    // which would give row 24, in row 23; z = 0 falls in row 12.
    const int row = std::min(rows - 1, int(std::acos(std::clamp(direction.z, -1.0f, 1.0f)) / zevPI * rows));
    const int column = std::min(columns - 1, int((std::atan2(direction.y, direction.x) / zevPI + 1) / 2 * columns));
    return row * columns + column;
}

/// The probability of each cell of the sphere by the lobe's density.
std::vector<double> integrate_density(const zevLobe& lobe)
{
    constexpr int steps = 32;
    std::vector<double> cells(rows * columns);
    for (int i = 0; i < rows * steps; ++i) {
        const float polar = (i + 0.5f) * zevPI / (rows * steps);
        for (int j = 0; j < columns * steps; ++j) {
            const float azimuth = ((j + 0.5f) * 2 / (columns * steps) - 1) * zevPI;
            const zevVectorf d(std::sin(polar) * std::cos(azimuth), std::sin(polar) * std::sin(azimuth),
                               std::cos(polar));
            // Midpoint rule with 32 by 32 points per cell. The solid angle of a point is
            // sin(polar) times the square of pi / 768, since the azimuth step 2 pi / 1536 is the
            // same.
            cells[cell_of(d)] += lobe.evaluate(d).density * std::sin(polar) * square(zevPI / (rows * steps));
        }
    }
    return cells;
}

void expect_sampling_to_match_density(const zevLobe& lobe)
{
    constexpr int count = 100000;
    std::mt19937 random(1);
    std::vector<int> observed(rows * columns);
    int disagreements = 0;
    for (int i = 0; i < count; ++i) {
        const zevLobe::Sample sample =
            lobe.sample({zev_unit_float(random()), zev_unit_float(random())}, zev_unit_float(random()));
        // A density of zero marks a draw without a direction. It still counts in `count`, so the
        // integrated density may sum to less than 1.
        if (sample.density == 0)
            continue;
        ++observed[cell_of(sample.direction)];
        const auto [colour, density] = lobe.evaluate(sample.direction);
        // The negated comparisons make NaN count as a disagreement.
        disagreements += !(std::abs(density / sample.density - 1) < 0.01f) ||
                         !(std::abs(colour.g / density - sample.weight.g) < 0.01f);
    }
    // Tolerates 50 of the 100000 samples.
    EXPECT_LE(disagreements, count / 2000);

    // Cells that expect too few samples for the test are pooled.
    double chi_square = 0, pooled_expected = 1, pooled_observed = 1;
    int freedom = 0;
    const std::vector<double> probabilities = integrate_density(lobe);
    for (size_t cell = 0; cell < observed.size(); ++cell) {
        const double expected = probabilities[cell] * count;
        if (expected < 5) {
            pooled_expected += expected;
            pooled_observed += observed[cell];
        } else {
            chi_square += square(observed[cell] - expected) / expected;
            ++freedom;
        }
    }
    chi_square += square(pooled_observed - pooled_expected) / pooled_expected;
    // Chi-square has mean `freedom` and variance twice that, so the limit lies 4.5 standard
    // deviations above the mean: 290 for 200 cells.
    EXPECT_LT(chi_square, freedom + 4.5 * std::sqrt(2.0 * freedom));
}

TEST(Lobes, SamplingAgreesWithTheDensity)
{
    const zevFramef frame = zevFramef::around({0, 0, 1});
    const zevColor white(1);
    const zevInterface glass{.ior = 1.5f}, glass_from_within{.ior = 1.5f, .entering = false};
    const Flop_curve curve{zevColor(60), zevColor(8), zevColor(8)};
    for (const float degrees : {0.0f, 40.0f, 80.0f}) {
        const float sine = std::sin(zev_radians(degrees));
        // A unit vector off both axes, as 0.8² + 0.6² = 1, so that brushed lobes are not seen just
        // along or across their grooves.
        const zevVectorf view(0.8f * sine, 0.6f * sine, std::cos(zev_radians(degrees)));
        const auto check = [&](const char* name, const zevLobe& lobe) {
            SCOPED_TRACE(testing::Message() << name << " at " << degrees << " degrees");
            expect_sampling_to_match_density(lobe);
        };
        check("metal", zevMetal_reflection(frame, view, zevGgx(0.2f), zevColor(0.7f), 1));
        check("brushed metal", zevMetal_reflection(frame, view, zevGgx(0.5f, 0.1f), white, 1));
        check("mirror", zevPlain_reflection(frame, view, zevGgx(1), white));
        check("coat", zevDielectric_reflection(frame, view, zevGgx(0.3f), 1.5f, white));
        check("into glass", zevInterface_lobe(frame, view, zevGgx(0.4f), glass, 0, {}, white));
        check("out of glass", zevInterface_lobe(frame, view, zevGgx(0.4f), glass_from_within, 0, white, white));
        check("backscatter", Backscatter_lobe(frame, view, white, 0.1f));
        check("flop", Flop_lobe(frame, view, white, &curve));
    }
}

TEST(Optics, AgreesWithTheTextbook)
{
    EXPECT_NEAR(zev_dielectric_reflectance(1, 1.5f), 0.04f, 1e-6f);
    EXPECT_NEAR(zev_dielectric_reflectance(0.5f, 1.5f), 0.0892f, 1e-4f);
    // Total reflection: the sine 0.866 times 1.5 exceeds 1.
    EXPECT_EQ(zev_dielectric_reflectance(0.5f, 1 / 1.5f), 1);

    // Crown glass, at the blue and the red line of hydrogen.
    EXPECT_NEAR(zev_dispersed_ior(1.5168f, 64.17f, 486.13f), 1.52238f, 1e-4f);
    EXPECT_NEAR(zev_dispersed_ior(1.5168f, 64.17f, 656.27f), 1.51432f, 1e-4f);

    // A film of a quarter wave reflects most, one of half a wave nothing.
    const float quarter_wave = 540 / (4 * 1.33f);
    // Both sides of the film are air, which gives (0.7689 / 2.7689)², about 0.077.
    EXPECT_NEAR(zev_film_reflectance(1, 1.33f, quarter_wave).g, square((square(1.33f) - 1) / (square(1.33f) + 1)),
                2e-3f);
    EXPECT_LT(zev_film_reflectance(1, 1.33f, 2 * quarter_wave).g, 0.004f);
    EXPECT_THAT(zev_film_reflectance(0.7f, 1.33f, 0), IsNear(0.0f, 1e-6f));
}

} // namespace
