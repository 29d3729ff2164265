/*
 * Tests the fit of a decaying exponential plus a constant to paint measurements, and the
 * least-squares minimiser beneath it. Data made from known parameters must give them back, through
 * the class and through the minimiser directly. Other cases cover data that cannot be fitted, the
 * two ways of taking differences, and too few values. The info array tells why and after how much
 * work the minimiser stopped.
 */
#include "desktop/material_editor/paint_fit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Values are grouped by position, three channels each: index 4 is position 4 / 3 = 1, channel 1.
// All the channels get the same curve.
LumPaintFit::Measurements sampled(double a, double d, double f)
{
    LumPaintFit::Measurements values;
    for (int i = 0; i < 9; ++i)
        values[i] = a * std::exp(-d * LumPaintFit::positions[i / 3]) + f;
    return values;
}

/// A straight line, which counts its evaluations and notes the least first parameter that it was given.
struct LineCalls {
    int count = 0;
    // Starts at 0, like the first parameter in the test that reads it, so a negative result means
    // an evaluation below the start.
    double leastOffset = 0;
};

void line(const double* p, double* hx, int, int n, const void* data)
{
    // The callback receives its data as const, but the counters behind it have to be written.
    auto& calls = *static_cast<LineCalls*>(const_cast<void*>(data));
    ++calls.count;
    calls.leastOffset = std::min(calls.leastOffset, p[0]);
    for (int i = 0; i < n; ++i)
        hx[i] = p[0] + p[1] * i;
}

TEST(PaintFit, RecoversAnExponentialFromItsThreeSamples)
{
    const LumPaintFit::Measurements values = sampled(2, 5, 1);
    EXPECT_NEAR(values[0], 2.380847140229859, 1e-12);
    EXPECT_NEAR(values[3], 1.598814854613818, 1e-12);
    EXPECT_NEAR(values[6], 1.121887984062644, 1e-12);

    const LumPaintFit fit(true, values);
    // Each channel takes three places in a row: scale, decay, constant.
    double p[9];
    fit.parameters(true, p);
    for (int channel = 0; channel < 3; ++channel) {
        EXPECT_NEAR(p[3 * channel], 2, 1e-6);
        EXPECT_NEAR(p[3 * channel + 1], 5, 1e-6);
        EXPECT_NEAR(p[3 * channel + 2], 1, 1e-6);
    }
    double X, Y, Z;
    // 0.24119 is the middle position, so Y, the second channel, must match index 4.
    fit.evaluate(true, X, Y, Z, 0.24119);
    EXPECT_NEAR(Y, values[4], 1e-9);

    // The same data through the minimiser, to see why it stopped.
    const LumPaintFit fitter;
    // The start is rough on purpose of the search: the first sample for the scale, 10 for a decay
    // of 5, and the last sample for the constant.
    double q[3] = {values[0], 10, values[6]};
    const double y[3] = {values[0], values[3], values[6]};
    std::vector<double> info(9), covariance(9);
    ASSERT_EQ(fitter.minimize(
                  [](const double* p, double* hx, int, int n, const void* data) {
                      for (int i = 0; i < n; ++i)
                          hx[i] = p[0] * std::exp(-p[1] * static_cast<const double*>(data)[i]) + p[2];
                  },
                  q, y, 3, 3, 1000, {1e-3, 1e-15, 1e-15, 1e-20, 1e-6}, info, covariance, LumPaintFit::positions.data()),
              1);
    EXPECT_EQ(info[LumPaintFit::Reason], LumPaintFit::SmallError);
    EXPECT_LT(info[LumPaintFit::FinalError], 1e-20);
    EXPECT_EQ(covariance, std::vector<double>(9, 0)) << "n = m gives no covariance";

    // The shared decay of data with one decay is that decay.
    const LumPaintFit shared(values);
    // Seven places, since the three channels share one decay, at index 1, but keep their own
    // scales and constants.
    double s[7];
    shared.parameters(false, s);
    EXPECT_NEAR(s[1], 5, 1e-5);
}

TEST(PaintFit, EndsOnDataThatNoExponentialFits)
{
    const LumPaintFit fitter;
    double p[3] = {1, 10, 1};
    // An exponential plus a constant only rises or only falls, so it cannot follow 1, 5, 1. The
    // error never gets small and the iteration limit has to end the search.
    const double y[3] = {1, 5, 1};
    std::vector<double> info(9), none;
    fitter.minimize(
        [](const double* p, double* hx, int, int n, const void* data) {
            for (int i = 0; i < n; ++i)
                hx[i] = p[0] * std::exp(-p[1] * static_cast<const double*>(data)[i]) + p[2];
        },
        p, y, 3, 3, 1000, {1e-3, 1e-15, 1e-15, 1e-20, 1e-6}, info, none, LumPaintFit::positions.data());
    EXPECT_EQ(info[LumPaintFit::Reason], LumPaintFit::IterationLimit);
    EXPECT_LE(info[LumPaintFit::Iterations], 1000);
}

TEST(PaintFit, CountsCentralDifferencesAndRefusesTooFewValues)
{
    const LumPaintFit fitter;
    const double y[4] = {1, 3, 5, 7};
    // The sign of the step picks the method: positive takes forward differences, negative takes
    // central ones, which also evaluate at p - step.
    for (const double step : {1e-6, -1e-6}) {
        double p[2] = {0, 0};
        LineCalls calls;
        std::vector<double> info(9), covariance(4);
        ASSERT_EQ(fitter.minimize(line, p, y, 2, 4, 100, {1e-3, 1e-17, 1e-17, 1e-17, step}, info, covariance, &calls),
                  1);
        EXPECT_NEAR(p[0], 1, 1e-6);
        EXPECT_NEAR(p[1], 2, 1e-6);
        EXPECT_EQ(info[LumPaintFit::ModelEvaluations], calls.count);
        EXPECT_EQ(calls.leastOffset < 0, step < 0) << "only central differences step below the start";
    }

    double q[3] = {1, 2, 3};
    LineCalls calls;
    std::vector<double> info(9), covariance;
    // Three parameters with two values are refused with -1 before the model is called, and the
    // parameters stay as they were.
    EXPECT_EQ(fitter.minimize(line, q, y, 3, 2, 100, {}, info, covariance, &calls), -1);
    EXPECT_EQ(calls.count, 0);
    EXPECT_EQ(q[2], 3);
}

} // namespace
