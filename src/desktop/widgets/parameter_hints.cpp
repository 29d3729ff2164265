#include "desktop/widgets/parameter_hints.h"

#include <charconv>
#include <cstring>

namespace {

// The core writes the hints with "%g" in the C locale; they are read here independently of the process's locale.

/// Reads "<tag>,a,b[,c]-" into the values, as far as the text follows that form; values not reached keep theirs.
template <class Number, size_t count>
void readHint(const char* help, const char* tag, Number* (&&values)[count])
{
    const char* at = std::strstr(help, tag);
    if (!at)
        return;
    at += std::strlen(tag);
    const char* end = at + std::strlen(at);
    for (Number* value : values) {
        if (at == end || *at != ',')
            return;
        ++at;
        Number read{};
        const auto [next, error] = std::from_chars(at, end, read);
        if (error != std::errc())
            return;
        *value = read;
        at = next;
    }
}

} // namespace

LumParameterHints::LumParameterHints(const char* help, Spin defaults, double lowerLimit, double upperLimit)
    : sliderMinimum(defaults.minimum), sliderMaximum(defaults.maximum), step(defaults.step), lowerLimit(lowerLimit),
      upperLimit(upperLimit)
{
    if (!help)
        return;
    readHint(help, "-spin", {&sliderMinimum, &sliderMaximum, &step});
    readHint(help, "-limits", {&this->lowerLimit, &this->upperLimit});
}

LumIntegerParameterHints::LumIntegerParameterHints(const char* help, int sliderMinimum, int sliderMaximum, int step,
                                                   int lowerLimit, int upperLimit)
    : sliderMinimum(sliderMinimum), sliderMaximum(sliderMaximum), step(step), lowerLimit(lowerLimit),
      upperLimit(upperLimit)
{
    if (!help)
        return;
    readHint(help, "-spin", {&this->sliderMinimum, &this->sliderMaximum, &this->step});
    readHint(help, "-limits", {&this->lowerLimit, &this->upperLimit});
}
