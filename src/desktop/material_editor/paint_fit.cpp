/*
 * Fits the curve a * exp(-d * x) + f to X, Y and Z values measured at three positions, with a
 * decay for each channel or one shared by the three. The constructor does the whole fit and leaves
 * the parameters in result_, from which the evaluating methods read. The work is done by minimize,
 * a Levenberg-Marquardt search that takes the model as a function and estimates its derivatives by
 * differences. It solves its damped normal equations with LuSolver. The shared fit starts from the
 * result of the separate fits, so that order matters.
 */
#include "desktop/material_editor/paint_fit.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

namespace {

/// Of positions x0, x1, x2.
void channelModel(const double* p, double* hx, int, int n, const void* data)
{
    // The data must hold one position for each of the n values.
    const auto* x = static_cast<const double*>(data);
    for (int i = 0; i < n; ++i)
        hx[i] = p[0] * std::exp(-p[1] * x[i]) + p[2];
}

/// Parameters a_X, d, f_X, a_Y, f_Y, a_Z, f_Z; the nine values are X, Y, Z at each position in turn.
void sharedDecayModel(const double* p, double* hx, int, int n, const void* data)
{
    const auto* x = static_cast<const double*>(data);
    for (int i = 0; i < n; ++i) {
        const int channel = i % 3;
        // X uses p[0] and p[2] around the shared decay in p[1]; the formula gives p[3] and p[4]
        // for Y, and p[5] and p[6] for Z.
        const double a = channel == 0 ? p[0] : p[1 + 2 * channel];
        const double f = channel == 0 ? p[2] : p[2 + 2 * channel];
        hx[i] = a * std::exp(-p[1] * x[i]) + f;
    }
}

double squaredLength(std::span<const double> v)
{
    double sum = 0;
    for (double value : v)
        sum += value * value;
    return sum;
}

/// Crout's LU decomposition with implicit scaling and partial pivoting. False for a matrix with a row of zeros.
class LuSolver {
public:
    // Works on its own copy of the matrix, so the caller's stays as it was. Call decompose once,
    // and solve only if it returned true.
    LuSolver(const std::vector<double>& matrix, int size) : lu_(matrix), pivots_(size), size_(size) {}

    // Overwrites the copy with both factors: U on and above the diagonal, L below it. The diagonal
    // of L is 1 and is not stored.
    bool decompose()
    {
        std::vector<double> scale(size_);
        for (int i = 0; i < size_; ++i) {
            double largest = 0;
            for (int j = 0; j < size_; ++j)
                largest = std::max(largest, std::abs(at(i, j)));
            // Such a matrix is singular, and the reciprocal below would divide by zero.
            if (largest == 0)
                return false;
            scale[i] = 1 / largest;
        }
        for (int j = 0; j < size_; ++j) {
            // The elements above the diagonal come first, since the sums for the rest of the
            // column use them.
            for (int i = 0; i < j; ++i) {
                double sum = at(i, j);
                for (int k = 0; k < i; ++k)
                    sum -= at(i, k) * at(k, j);
                at(i, j) = sum;
            }
            double largest = 0;
            int pivot = j;
            for (int i = j; i < size_; ++i) {
                double sum = at(i, j);
                for (int k = 0; k < j; ++k)
                    sum -= at(i, k) * at(k, j);
                at(i, j) = sum;
                // Candidates are weighed against the largest element of their own row, so a row
                // does not win merely because its numbers are big. A tie goes to the lower row.
                if (const double candidate = scale[i] * std::abs(sum); candidate >= largest) {
                    largest = candidate;
                    pivot = i;
                }
            }
            if (pivot != j) {
                for (int k = 0; k < size_; ++k)
                    std::swap(at(pivot, k), at(j, k));
                // Row j is finished after the swap, so only the scale of the row that moved down
                // is still needed.
                scale[pivot] = scale[j];
            }
            pivots_[j] = pivot;
            // A zero pivot becomes a tiny number, so a singular matrix yields a huge solution
            // instead of a division by zero; minimize catches such a step by its length.
            if (at(j, j) == 0)
                at(j, j) = DBL_EPSILON;
            for (int i = j + 1; i < size_; ++i)
                at(i, j) /= at(j, j);
        }
        return true;
    }

    /// The solution for the right-hand side `b`, after `decompose`.
    std::vector<double> solve(std::vector<double> b) const
    {
        // Leading zeros of the right-hand side are skipped, which saves work for the unit vectors
        // that minimize passes for the covariance.
        int firstNonZero = -1;
        for (int i = 0; i < size_; ++i) {
            // Repeats the row swaps of decompose in the same order. A pivot is never above its own
            // row, so solved elements are not moved.
            std::swap(b[pivots_[i]], b[i]);
            double sum = b[i];
            if (firstNonZero >= 0) {
                for (int j = firstNonZero; j < i; ++j)
                    sum -= at(i, j) * b[j];
            } else if (sum != 0) {
                firstNonZero = i;
            }
            b[i] = sum;
        }
        // Back substitution through U, from the last unknown upwards, as each row needs the
        // unknowns after it.
        for (int i = size_ - 1; i >= 0; --i) {
            double sum = b[i];
            for (int j = i + 1; j < size_; ++j)
                sum -= at(i, j) * b[j];
            b[i] = sum / at(i, i);
        }
        return b;
    }

private:
    double& at(int row, int column) { return lu_[size_t(row) * size_ + column]; }
    double at(int row, int column) const { return lu_[size_t(row) * size_ + column]; }

    std::vector<double> lu_;
    std::vector<int> pivots_;
    int size_;
};

/// Row-major m x m JtJ and Jt e of an n x m Jacobian.
void normalEquations(const std::vector<double>& J, const std::vector<double>& e, int n, int m, std::vector<double>& A,
                     std::vector<double>& g)
{
    constexpr int block = 32;
    constexpr int directLimit = 1024;
    A.assign(size_t(m) * m, 0);
    g.assign(m, 0);
    // The fits of this class stay on this path, with 3 * 3 = 9 and 9 * 7 = 63 products.
    if (n * m <= directLimit) {
        for (int i = 0; i < m; ++i) {
            for (int j = i; j < m; ++j) {
                double sum = 0;
                for (int k = 0; k < n; ++k)
                    sum += J[size_t(k) * m + i] * J[size_t(k) * m + j];
                A[size_t(i) * m + j] = A[size_t(j) * m + i] = sum;
            }
        }
    } else {
        // In blocks, for the cache: the upper triangle, then its mirror.
        for (int jj = 0; jj < m; jj += block) {
            for (int kk = 0; kk < n; kk += block) {
                for (int i = 0; i < m; ++i) {
                    for (int j = std::max(i, jj); j < std::min(jj + block, m); ++j) {
                        double sum = 0;
                        for (int k = kk; k < std::min(kk + block, n); ++k)
                            sum += J[size_t(k) * m + i] * J[size_t(k) * m + j];
                        // Adds up over the row blocks, which relies on A having been set to zero
                        // above.
                        A[size_t(i) * m + j] += sum;
                    }
                }
            }
        }
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < i; ++j)
                A[size_t(i) * m + j] = A[size_t(j) * m + i];
    }
    for (int i = 0; i < m; ++i) {
        double sum = 0;
        for (int k = 0; k < n; ++k)
            sum += J[size_t(k) * m + i] * e[k];
        g[i] = sum;
    }
}

} // namespace

LumPaintFit::LumPaintFit(bool perChannel, const Measurements& measurements)
{
    if (perChannel)
        fitPerChannel(measurements);
    else
        fitSharedDecay(measurements);
}

// The measurements hold X, Y, Z for one position after another, so channel 1 takes elements 1, 4
// and 7. Three parameters meet three values, but the curve only rises or only falls along x, so
// values that turn back can only be approximated.
void LumPaintFit::fitPerChannel(const Measurements& measurements)
{
    constexpr int itmax = 1000;
    for (int channel = 0; channel < 3; ++channel) {
        const double y[3] = {measurements[channel], measurements[3 + channel], measurements[6 + channel]};
        // The search starts with the first value as amplitude and the last as offset.
        double p[3] = {y[0], initialDecay, y[2]};
        std::vector<double> info(9), covariance(9);
        minimize(channelModel, p, y, 3, 3, itmax, {tau, 1e-15, 1e-15, 1e-20, delta}, info, covariance,
                 positions.data());
        result_[amplitude(channel)] = p[0];
        result_[decay(channel)] = p[1];
        result_[offset(channel)] = p[2];
    }
}

void LumPaintFit::fitSharedDecay(const Measurements& measurements)
{
    fitPerChannel(measurements);
    // The decay of X serves as the first guess for the shared one. Seven parameters then have to
    // satisfy nine values.
    double p[7] = {result_[0], result_[2], result_[3], result_[4], result_[6], result_[7], result_[9]};
    double where[9];
    for (int i = 0; i < 9; ++i)
        where[i] = positions[i / 3];
    std::vector<double> info(9), covariance(49);
    minimize(sharedDecayModel, p, measurements.data(), 7, 9, 1000, {tau, 1e-60, 1e-60, 1e-80, delta}, info, covariance,
             where);
    result_[0] = p[0];
    // The shared decay is stored in its own slot and in that of X; the decay slots of Y and Z keep
    // the separate fits.
    result_[sharedDecay] = result_[2] = p[1];
    result_[3] = p[2];
    result_[4] = p[3];
    result_[6] = p[4];
    result_[7] = p[5];
    result_[9] = p[6];
}

// The flag should be the one given to the constructor, because only the shared fit writes the
// shared decay. The scale multiplies the offset as well as the exponential.
double LumPaintFit::evaluateChannel(int channel, bool perChannel, double x, double scale) const
{
    const double d = perChannel ? result_[decay(channel)] : result_[sharedDecay];
    return (result_[amplitude(channel)] * std::exp(-d * x) + result_[offset(channel)]) * scale;
}

int LumPaintFit::evaluate(bool perChannel, double& X, double& Y, double& Z, double x, double scale) const
{
    X = evaluateChannel(0, perChannel, x, scale);
    Y = evaluateChannel(1, perChannel, x, scale);
    Z = evaluateChannel(2, perChannel, x, scale);
    return 1;
}

// Writes nine numbers, or seven for the shared decay, so the caller's array must have that room.
// The first form is amplitude, decay, offset for X, Y and Z in turn; the second is the order of
// sharedDecayModel.
void LumPaintFit::parameters(bool perChannel, double* out) const
{
    if (perChannel) {
        // Skips slot 1, which belongs to the shared decay.
        std::copy(result_.begin() + 2, result_.end(), out + 1);
        out[0] = result_[0];
    } else {
        const double shared[7] = {result_[0], result_[1], result_[3], result_[4], result_[6], result_[7], result_[9]};
        std::copy(std::begin(shared), std::end(shared), out);
    }
}

// Improves p in place until a stopping rule holds. An accepted step must lower the squared error,
// so p never ends worse than it began. Returns 1 whatever the stopping reason, which goes into
// info, and -1 with nothing changed if there are fewer values than parameters.
int LumPaintFit::minimize(Model model, double* p, const double* x, int m, int n, int itmax,
                          const std::vector<double>& options, std::vector<double>& info,
                          std::vector<double>& covariance, const void* data) const
{
    if (n < m)
        return -1;
    // The options are taken together or not at all: fewer than five leave the defaults for all of
    // them. A negative step asks for central differences.
    const bool given = options.size() >= 5;
    const double tauOption = given ? options[0] : tau;
    const double eps1 = given ? options[1] : defaultThreshold;
    const double eps2 = given ? options[2] : defaultThreshold;
    const double eps3 = given ? options[3] : defaultThreshold;
    const double step = given ? options[4] : delta;
    const bool central = step < 0;
    const double eps2Squared = eps2 * eps2;
    const int updateLimit = std::max(m, 10);

    std::vector<double> hx(n), e(n), J(size_t(n) * m), A, g, diagonal(m), dp(m), pNew(m), hxNew(n), w(n), wBack(n);
    // The difference is target minus model; with this sign the solved step can be added to p.
    const auto errorOf = [&](const std::vector<double>& values, std::vector<double>& difference) {
        for (int i = 0; i < n; ++i)
            difference[i] = x[i] - values[i];
        return squaredLength(difference);
    };

    model(p, hx.data(), m, n, data);
    double E = errorOf(hx, e);
    const double initialError = E;
    // Starting above 16 makes the first pass compute the Jacobian, which then sets nu to 2.
    double nu = 20, mu = 0, gradient = 0, stepLength = 0, P = 0;
    // Not zero, because the final damping is divided by it even when the search ends at once.
    double largestDiagonal = DBL_MIN;
    bool parametersUpdated = true, jacobianChanged = false;
    int updates = 0, modelEvaluations = 1, jacobianEvaluations = 0, reason = 0, k = 0;

    for (; k < itmax && !reason; ++k) {
        if (E <= eps3) {
            reason = SmallError;
            break;
        }
        // Differences cost m or 2m model calls, so they are renewed only when rank-one updates may
        // no longer serve: after updateLimit of them, or when steps keep failing since p last
        // moved. From 2, four failures in a row bring nu to 32.
        if ((parametersUpdated && nu > 16) || updates == updateLimit) {
            for (int j = 0; j < m; ++j) {
                const double saved = p[j];
                // The step grows with the parameter: for 50 it is at least 0.005.
                const double s = std::max(std::abs(step), std::abs(1e-4 * saved));
                // In this branch w holds the values on the minus side and wBack those on the plus
                // side.
                if (central) {
                    p[j] = saved - s;
                    model(p, w.data(), m, n, data);
                    p[j] = saved + s;
                    model(p, wBack.data(), m, n, data);
                    for (int i = 0; i < n; ++i)
                        J[size_t(i) * m + j] = 0.5 * (wBack[i] - w[i]) / s;
                } else {
                    p[j] = saved + s;
                    model(p, w.data(), m, n, data);
                    for (int i = 0; i < n; ++i)
                        J[size_t(i) * m + j] = (w[i] - hx[i]) / s;
                }
                p[j] = saved;
            }
            ++jacobianEvaluations;
            modelEvaluations += central ? 2 * m : m;
            nu = 2;
            updates = 0;
            parametersUpdated = false;
            jacobianChanged = true;
        }
        // A rejected step may leave J as it was; then A and g still hold and only the damping
        // changes.
        if (jacobianChanged) {
            jacobianChanged = false;
            normalEquations(J, e, n, m, A, g);
            gradient = 0;
            for (int i = 0; i < m; ++i) {
                diagonal[i] = A[size_t(i) * m + i];
                gradient = std::max(gradient, std::abs(g[i]));
            }
            P = squaredLength(std::span(p, m));
        }
        if (gradient <= eps1) {
            stepLength = 0;
            reason = SmallGradient;
            break;
        }
        if (k == 0) {
            for (int i = 0; i < m; ++i)
                largestDiagonal = std::max(largestDiagonal, diagonal[i]);
            mu = tauOption * largestDiagonal;
        }

        // Starts from the saved diagonal, so damping from earlier tries does not pile up.
        for (int i = 0; i < m; ++i)
            A[size_t(i) * m + i] = diagonal[i] + mu;
        LuSolver solver(A, m);
        bool accepted = false;
        if (solver.decompose()) {
            dp = solver.solve(g);
            for (int i = 0; i < m; ++i)
                pNew[i] = p[i] + dp[i];
            const double D = squaredLength(dp);
            stepLength = D;
            // Compares squared lengths: with a threshold of 1e-15 and parameters of length 10, a
            // step of 1e-14 or less ends the search and is not applied.
            if (D <= eps2Squared * P) {
                reason = SmallStep;
                break;
            }
            // A step this long comes from a nearly singular matrix.
            if (D >= (P + eps2) / 1e-24) {
                reason = Singular;
                break;
            }
            model(pNew.data(), hxNew.data(), m, n, data);
            ++modelEvaluations;
            std::vector<double> eNew(n);
            const double ENew = errorOf(hxNew, eNew);

            if (parametersUpdated || E - ENew > 0) {
                // Corrects J along the step so that it predicts the change just seen. If dp = 2
                // predicted 3 and the model moved by 5, t = 2 / 4 = 0.5 and J grows by 1, which
                // adds the missing 2. It needs the old hx, so it comes before the step is
                // accepted.
                for (int i = 0; i < n; ++i) {
                    double predicted = 0;
                    for (int j = 0; j < m; ++j)
                        predicted += J[size_t(i) * m + j] * dp[j];
                    const double t = D != 0 ? (hxNew[i] - hx[i] - predicted) / D : 0;
                    for (int j = 0; j < m; ++j)
                        J[size_t(i) * m + j] += t * dp[j];
                }
                ++updates;
                jacobianChanged = true;
            }

            // The drop in squared error that the linear model promises for this step.
            double L = 0;
            for (int i = 0; i < m; ++i)
                L += dp[i] * (mu * dp[i] + g[i]);
            if (L > 0 && E - ENew > 0) {
                const double t = 2 * (E - ENew) / L - 1;
                // With the full promised drop t is 1 and the damping falls to a third; with half
                // of it t is 0 and the damping stays; with almost none it nearly doubles.
                mu *= std::max(1 - std::pow(t, 7), 1.0 / 3);
                nu = 2;
                std::copy(pNew.begin(), pNew.end(), p);
                hx = hxNew;
                e = eNew;
                E = ENew;
                parametersUpdated = true;
                accepted = true;
            }
        }
        // Also reached when decompose fails, since more damping can make the matrix solvable.
        if (!accepted) {
            // The growth factor counts as a 32-bit integer, whose doubling ends the search once it no longer fits.
            mu *= nu;
            if (nu > std::numeric_limits<int32_t>::max() / 2) {
                reason = DampingOverflow;
                break;
            }
            nu *= 2;
            for (int i = 0; i < m; ++i)
                A[size_t(i) * m + i] = diagonal[i];
        }
    }
    if (!reason)
        reason = IterationLimit;
    // Several exits leave damping on the diagonal, and the covariance needs the plain matrix. A is
    // empty if the starting error was already small enough.
    for (int i = 0; i < m && !A.empty(); ++i)
        A[size_t(i) * m + i] = diagonal[i];

    // An empty vector means that the caller does not want these figures.
    if (!info.empty()) {
        info.resize(9);
        info[InitialError] = initialError;
        info[FinalError] = E;
        info[FinalGradient] = gradient;
        info[LastStep] = stepLength;
        info[FinalDamping] = mu / largestDiagonal;
        info[Iterations] = k;
        info[Reason] = reason;
        info[ModelEvaluations] = modelEvaluations;
        info[JacobianEvaluations] = jacobianEvaluations;
    }
    if (!covariance.empty() && !A.empty()) {
        LuSolver solver(A, m);
        if (solver.decompose()) {
            // With as many values as parameters no freedom is left, so the factor is 0 instead of
            // a division by zero; the shared fit divides by 9 - 7 = 2.
            const double factor = n == m ? 0 : E / (n - m);
            covariance.assign(size_t(m) * m, 0);
            for (int j = 0; j < m; ++j) {
                // Solving for a unit vector gives one column of the inverse. If the matrix cannot
                // be decomposed, covariance stays as it was passed in.
                std::vector<double> unit(m, 0);
                unit[j] = 1;
                const std::vector<double> column = solver.solve(unit);
                for (int i = 0; i < m; ++i)
                    covariance[size_t(i) * m + j] = column[i] * factor;
            }
        }
    }
    return 1;
}
