#pragma once

#include <limits>

/// The layout hints in a material parameter's help text: "-spin,min,max,step-" gives the slider's range and
/// "-limits,lower,upper-" the field's; what a hint does not give keeps its default.
struct LumParameterHints {
    struct Spin {
        double minimum, maximum, step;
    };

    /// `help` may be null.
    LumParameterHints(const char* help, Spin defaults, double lowerLimit = -std::numeric_limits<float>::max(),
                      double upperLimit = std::numeric_limits<float>::max());

    double sliderMinimum, sliderMaximum, step;
    double lowerLimit, upperLimit;
};

/// The same with integers.
struct LumIntegerParameterHints {
    LumIntegerParameterHints(const char* help, int sliderMinimum, int sliderMaximum, int step, int lowerLimit,
                             int upperLimit);

    int sliderMinimum, sliderMaximum, step;
    int lowerLimit, upperLimit;
};
