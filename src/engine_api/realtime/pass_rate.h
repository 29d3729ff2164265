#pragma once

#include <algorithm>
#include <atomic>

/// The smoothed number of passes a second. One thread measures; any may read.
class zevRT_pass_rate {
public:
    void add_pass(double seconds)
    {
        passes_ = std::min(passes_ + 1, window);
        mean_seconds_ += (seconds - mean_seconds_) / passes_;
        if (mean_seconds_ > 0)
            rate_ = float(1 / mean_seconds_);
    }

    /// The next pass alone decides the rate.
    void reset() { passes_ = 0; }
    float passes_per_second() const { return rate_; }

private:
    /// Up to this many passes the mean is exact; from then on older ones fade.
    static constexpr int window = 16;

    int passes_ = 0;
    double mean_seconds_ = 0;
    std::atomic<float> rate_ = 0;
};
