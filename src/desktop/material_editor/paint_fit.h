#pragma once

#include <array>
#include <vector>

/// Fits a paint's colour over the viewing geometry, for each channel X, Y, Z: value(x) = a * exp(-d * x) + f, from
/// values at three fixed positions, by damped least squares (Levenberg-Marquardt with a difference Jacobian that is
/// updated by rank-one steps between evaluations). Plain arithmetic, for any thread.
class LumPaintFit {
public:
    /// The geometries "Near Spec", "Face" and "Flop".
    static constexpr std::array<double, 3> positions{0.07409, 0.24119, 0.55956};

    /// Nine values: X, Y, Z at each position in turn.
    using Measurements = std::array<double, 9>;

    /// n values from m parameters.
    using Model = void (*)(const double* p, double* hx, int m, int n, const void* data);

    enum StopReason {
        SmallGradient = 1,
        SmallStep = 2,
        IterationLimit = 3,
        Singular = 4,
        DampingOverflow = 5,
        SmallError = 6,
    };

    /// The indices of a minimisation's information.
    enum Information {
        InitialError = 0,
        FinalError = 1,
        FinalGradient = 2,
        LastStep = 3,
        FinalDamping = 4,
        Iterations = 5,
        Reason = 6,
        ModelEvaluations = 7,
        JacobianEvaluations = 8,
    };

    LumPaintFit() = default;
    LumPaintFit(bool perChannel, const Measurements& measurements);
    explicit LumPaintFit(const Measurements& measurements) : LumPaintFit(false, measurements) {}

    void fitPerChannel(const Measurements& measurements);
    void fitSharedDecay(const Measurements& measurements);

    double evaluateChannel(int channel, bool perChannel, double x, double scale = 1) const;
    int evaluate(bool perChannel, double& X, double& Y, double& Z, double x, double scale = 1) const;

    /// Nine values with `perChannel` (a, d, f of X, Y, Z), else seven (a_X, d, f_X, a_Y, f_Y, a_Z, f_Z).
    void parameters(bool perChannel, double* out) const;

    /// Minimises |x - model(p)|^2 over the m parameters, in place. `options`: tau, the three thresholds and the
    /// difference step (negative: central differences); empty for the defaults. `info` and `covariance` are filled
    /// when they are not empty. -1 when n < m.
    int minimize(Model model, double* p, const double* x, int m, int n, int itmax, const std::vector<double>& options,
                 std::vector<double>& info, std::vector<double>& covariance, const void* data) const;

    static int workSize(int m, int n) { return m * (m + n + 4) + 3 * n; }

    // The settings
    double tau = 1e-3;
    double delta = 1e-6;
    double defaultThreshold = 1e-17;
    double initialDecay = 10;

private:
    // a_X, the shared decay, d_X, f_X, a_Y, d_Y, f_Y, a_Z, d_Z, f_Z
    std::array<double, 10> result_{};

    static constexpr int sharedDecay = 1;
    static int amplitude(int channel) { return channel == 0 ? 0 : 1 + 3 * channel; }
    static int decay(int channel) { return 2 + 3 * channel; }
    static int offset(int channel) { return 3 + 3 * channel; }
};
