/*
 * Turns the text of a photometric file into a table of candelas and looks directions up in it.
 * Parsing collects the numbers after the TILT line, checks their count, fills the angle lists and
 * the table, and last averages the intensity over the sphere. A lookup turns the direction into
 * two angles, folds the horizontal one into the listed range and blends the nearest values. It
 * relies on lists that are sorted and not empty, which parsing makes sure of.
 */
#include "modules/lights/ies_profile.h"

#include "core/scene/math/sampling.h"
#include "core/scene/platform/text.h"

#include <span>

namespace {

/// The numbers that precede the angles.
enum Field { Multiplier = 2, VerticalCount, HorizontalCount, PhotometricType, BallastFactor = 10, FieldCount = 13 };

/// As far as they go, with blanks, line ends or commas between them.
std::vector<float> read_numbers(std::string_view text)
{
    std::vector<float> numbers;
    for (;;) {
        // With nothing but separators left the search gives npos, and the minimum keeps
        // remove_prefix within the text.
        text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n,"), text.size()));
        const std::optional<float> number = zev_take_number<float>(text);
        if (!number || !std::isfinite(*number))
            return numbers;
        numbers.push_back(*number);
    }
}

size_t count_of(float number)
{
    // The clamp comes before the cast, as a negative or huge float has no defined size_t value. It
    // also keeps rows * columns at 1e12 or less.
    return size_t(std::clamp(number, 0.0f, 1e6f));
}

/// The numbers of a file from its photometric header on. A table for a tilted lamp is passed over.
std::vector<float> photometric_numbers(std::string_view text, size_t tilt)
{
    const size_t line_end = std::min(text.find_first_of("\r\n", tilt), text.size());
    std::vector<float> numbers = read_numbers(text.substr(line_end));
    // The table is two numbers, the second a count n, and then two runs of n: for n = 7, 16
    // numbers are dropped. A table that is cut short empties the list, and parse then reports an
    // incomplete header.
    if (text.substr(tilt, line_end - tilt).find("INCLUDE") != text.npos && numbers.size() >= 2)
        numbers.erase(numbers.begin(), numbers.begin() + std::min(numbers.size(), 2 + 2 * count_of(numbers[1])));
    return numbers;
}

/// Two neighbouring angles of a list, and where between them an angle lies.
struct Interval {
    size_t first, second;
    float t;
};

Interval locate(const std::vector<float>& angles, float angle)
{
    // In the list 0, 45, 90 an angle of 60 gives the entries 1 and 2 with t = 15 / 45. An angle
    // beyond either end gets the end's value. Equal angles or a single entry have no width, and t
    // is 0 instead of a division by zero.
    const size_t second = std::min<size_t>(std::ranges::upper_bound(angles, angle) - angles.begin(), angles.size() - 1);
    const size_t first = second > 0 ? second - 1 : 0;
    const float width = angles[second] - angles[first];
    return {first, second, width > 0 ? std::clamp((angle - angles[first]) / width, 0.0f, 1.0f) : 0};
}

bool is_within(const std::vector<float>& angles, float angle)
{
    // The margin, in degrees, keeps rounding in the inverse sines and cosines from darkening a
    // direction right at the end of the list.
    return angle >= angles.front() - 1e-3f && angle <= angles.back() + 1e-3f;
}

} // namespace

std::optional<Ies_profile> Ies_profile::parse(std::string_view text, std::string& problem)
{
    const auto fail = [&](const char* reason) {
        problem = reason;
        return std::nullopt;
    };
    const size_t tilt = text.find("TILT=");
    if (tilt == text.npos)
        return fail("it has no TILT line");
    const std::vector<float> numbers = photometric_numbers(text, tilt);
    if (numbers.size() < FieldCount)
        return fail("its header is incomplete");
    const size_t rows = count_of(numbers[HorizontalCount]), columns = count_of(numbers[VerticalCount]);
    // The subtraction cannot wrap, since the header is known to be whole. With 19 vertical and 5
    // horizontal angles, 19 + 5 + 95 = 119 values must follow it. Further ones are ignored.
    if (rows == 0 || columns == 0 || numbers.size() - FieldCount < rows + columns + rows * columns)
        return fail("it has too few values");
    const size_t type = count_of(numbers[PhotometricType]);
    if (type < TypeC || type > TypeA)
        return fail("its photometric type is unknown");

    Ies_profile profile;
    profile.photometry_ = Photometry(type);
    const auto vertical = numbers.begin() + FieldCount, horizontal = vertical + columns, candelas = horizontal + rows;
    profile.vertical_.assign(vertical, horizontal);
    profile.horizontal_.assign(horizontal, candelas);
    if (!std::ranges::is_sorted(profile.vertical_) || !std::ranges::is_sorted(profile.horizontal_))
        return fail("its angles are out of order");
    for (const float value : std::span(candelas, rows * columns))
        profile.candelas_.push_back(std::max(0.0f, value * numbers[Multiplier] * numbers[BallastFactor]));

    // Two neighbouring Fibonacci numbers spread the points evenly, and i * step stays within an
    // int. This must come after the table is filled, because intensity reads it. Directions
    // outside the listed angles count as zero in the mean.
    constexpr int directions = 10946, step = 6765;
    for (int i = 0; i < directions; ++i) {
        const zevVector2f point{(i + 0.5f) / directions, float(i * step % directions) / directions};
        profile.mean_ += profile.intensity(zev_sample_sphere(point)) / directions;
    }
    return profile;
}

Ies_profile::Angles Ies_profile::angles_of(const zevVectorf& d) const
{
    if (photometry_ == TypeC) {
        // Straight down is vertical 0, straight up 180. Towards +Z atan2 gives -90, which becomes
        // 270. The clamp below keeps a rounding error from turning acos into NaN.
        const float horizontal = zev_degrees(std::atan2(-d.z, d.x));
        return {zev_degrees(std::acos(std::clamp(-d.y, -1.0f, 1.0f))), horizontal < 0 ? horizontal + 360 : horizontal};
    }

    // Floodlights (B) and vehicle lamps (A) measure both angles from the beam, and differ in which is the latitude.
    const auto latitude = [](float sine) { return zev_degrees(std::asin(std::clamp(sine, -1.0f, 1.0f))); };
    const auto longitude = [&](float sine) { return zev_degrees(std::atan2(sine, -d.y)); };
    // For the direction (0.48, -0.64, 0.6), type B gives vertical 36.9 and horizontal 36.9, type A
    // vertical 28.7 and horizontal 43.2.
    return photometry_ == TypeB ? Angles{longitude(d.x), latitude(d.z)} : Angles{latitude(d.x), longitude(d.z)};
}

/// A file lists only as much of the circle as the lamp's symmetry needs.
float Ies_profile::folded(float angle) const
{
    const float first = horizontal_.front(), last = horizontal_.back();
    if (photometry_ != TypeC)
        return first == 0 ? std::abs(angle) : angle;
    // The listed half is mirrored onto the other: 30 becomes 150, and 300 becomes 240.
    if (first == 90 && last == 270)
        return angle < 90 ? 180 - angle : angle > 270 ? 540 - angle : angle;
    // A quarter circle needs both this mirror and the next, in this order: 200 becomes 160 here
    // and then 20.
    if (last <= 180 && angle > 180)
        angle = 360 - angle;
    return last <= 90 && angle > 90 ? 180 - angle : angle;
}

float Ies_profile::intensity(const zevVectorf& direction) const
{
    const Angles angles = angles_of(direction);
    const float horizontal = folded(angles.horizontal);
    // Type C skips the horizontal test, as locate holds the angle to the list. A single horizontal
    // angle thus serves the whole circle.
    if (!is_within(vertical_, angles.vertical) || (photometry_ != TypeC && !is_within(horizontal_, horizontal)))
        return 0;

    const Interval column = locate(vertical_, angles.vertical), row = locate(horizontal_, horizontal);
    const auto along = [&](size_t index) {
        // With 19 vertical angles, the values for horizontal angle 2 start at 38.
        const float* values = &candelas_[index * vertical_.size()];
        return mix(values[column.first], values[column.second], column.t);
    };
    return mix(along(row.first), along(row.second), row.t);
}
