#pragma once

#include "core/scene/math/vector.h"

#include <optional>
#include <string>
#include <vector>

/// The luminous intensity of a lamp in every direction, from a file in the format IES LM-63.
/// The lamp points along -Y, and its horizontal angle runs from +X towards -Z.
class Ies_profile {
public:
    /// None, with the reason in `problem`, for a text that is no such file.
    static std::optional<Ies_profile> parse(std::string_view text, std::string& problem);

    /// In candelas, along a unit direction.
    float intensity(const zevVectorf& direction) const;
    float mean_intensity() const { return mean_; }

private:
    enum Photometry { TypeC = 1, TypeB = 2, TypeA = 3 };

    struct Angles {
        float vertical, horizontal;
    };

    Angles angles_of(const zevVectorf& direction) const;
    float folded(float horizontal) const;

    Photometry photometry_ = TypeC;
    std::vector<float> vertical_, horizontal_; ///< in degrees, rising
    std::vector<float> candelas_;              ///< a row of vertical angles for each horizontal one
    float mean_ = 0;
};
