#include "desktop/widgets/parameter_hints.h"

#include <cstdio>
#include <cstring>

// The hints are written by the core with "%g" and read here with sscanf, which the application runs in the C numeric
// locale.

LumParameterHints::LumParameterHints(const char* help, Spin defaults, double lowerLimit, double upperLimit)
    : sliderMinimum(defaults.minimum), sliderMaximum(defaults.maximum), step(defaults.step), lowerLimit(lowerLimit),
      upperLimit(upperLimit)
{
    if (!help)
        return;
    if (const char* spin = std::strstr(help, "-spin"))
        std::sscanf(spin, "-spin,%lg,%lg,%lg-", &sliderMinimum, &sliderMaximum, &step);
    if (const char* limits = std::strstr(help, "-limits"))
        std::sscanf(limits, "-limits,%lg,%lg-", &this->lowerLimit, &this->upperLimit);
}

LumIntegerParameterHints::LumIntegerParameterHints(const char* help, int sliderMinimum, int sliderMaximum, int step,
                                                   int lowerLimit, int upperLimit)
    : sliderMinimum(sliderMinimum), sliderMaximum(sliderMaximum), step(step), lowerLimit(lowerLimit),
      upperLimit(upperLimit)
{
    if (!help)
        return;
    if (const char* spin = std::strstr(help, "-spin"))
        std::sscanf(spin, "-spin,%d,%d,%d-", &this->sliderMinimum, &this->sliderMaximum, &this->step);
    if (const char* limits = std::strstr(help, "-limits"))
        std::sscanf(limits, "-limits,%d,%d-", &this->lowerLimit, &this->upperLimit);
}
