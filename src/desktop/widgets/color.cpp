/*
 * Converts colours between XYZ, which LumColor stores, and sRGB, HSV, CMYK, L*a*b*, colour
 * temperature and QColor. HSV and CMYK are reached by way of sRGB, so those paths clamp to the
 * sRGB range on the way out, while L*a*b* is computed straight from XYZ and keeps colours outside
 * it. The display gamma lives in one static state that the toDisplay() and fromDisplay() pairs
 * read. The stream operators write and read the stored XYZ behind a version number.
 */
#include "desktop/widgets/color.h"

#include "core/scene/math/color.h"
#include "core/scene/math/procedural.h"

#include <QDataStream>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Serves two scales: XYZ components, where white has Y = 100, and channels from 0 to 1 in the
// tests for grey and black.
constexpr float tolerance = 1e-4f;

float clamped(float c)
{
    // NaN fails this comparison and the next one, so it comes out as 0.
    if (c > 1)
        return 1;
    return c >= 0 ? c : 0;
}

LumColor::RGB clamped(LumColor::RGB rgb)
{
    return {clamped(rgb.red), clamped(rgb.green), clamped(rgb.blue)};
}

// The straight line replaces the cube root near zero, where the root's slope grows without limit.
// The two meet at the threshold, where both give about 0.2069. For t = 0 the result is 16/116,
// which xyzToLab() turns into a lightness of 0.
float labF(float t)
{
    return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f;
}

float labInverse(float f)
{
    const float cube = f * f * f;
    // The branch is chosen by the cube, which is the t that labF() would have compared. For f =
    // 16/116 the cube is about 0.0026, so the linear part applies and gives 0.
    return cube > 0.008856f ? cube : (f - 16.0f / 116.0f) / 7.787f;
}

// The inverse is stored beside the gamma, so the two must change together, as setDisplayGamma()
// does. The flag is independent: switching the correction off keeps both numbers.
struct DisplayGamma {
    float gamma = 1.0f;
    float inverse = 1.0f;
    bool enabled = true;
};

DisplayGamma& displayState()
{
    // A function-local static is built on first use, so colours converted during the start-up of
    // other static objects find it ready.
    static DisplayGamma state;
    return state;
}

// Channels must not be negative, since std::pow() of a negative base with a fractional exponent is
// NaN. Callers pass the result of toRGB(), which is clamped.
LumColor::RGB powered(LumColor::RGB rgb, float exponent)
{
    return {std::pow(rgb.red, exponent), std::pow(rgb.green, exponent), std::pow(rgb.blue, exponent)};
}

// The result is opaque whatever the alpha of the input. With the correction disabled, the callers
// return the QColor untouched, alpha included.
QColor powered(const QColor& color, float exponent)
{
    return QColor::fromRgbF(std::pow(float(color.redF()), exponent), std::pow(float(color.greenF()), exponent),
                            std::pow(float(color.blueF()), exponent), 1.0f);
}

/// Robertson's isotemperature lines: reciprocal temperature (per megakelvin), u, v and slope.
struct Isotemperature {
    double reciprocal, u, v, slope;
};

// The first line stands for infinite temperature; the smallest normal double keeps its reciprocal finite.
constexpr Isotemperature isotemperatureLines[31] = {
    {std::numeric_limits<double>::min(), 0.18006, 0.26352, -0.24341},
    {10, 0.18066, 0.26589, -0.25479},
    {20, 0.18133, 0.26846, -0.26876},
    {30, 0.18208, 0.27119, -0.28539},
    {40, 0.18293, 0.27407, -0.30470},
    {50, 0.18388, 0.27709, -0.32675},
    {60, 0.18494, 0.28021, -0.35156},
    {70, 0.18611, 0.28342, -0.37915},
    {80, 0.18740, 0.28668, -0.40955},
    {90, 0.18880, 0.28997, -0.44278},
    {100, 0.19032, 0.29326, -0.47888},
    {125, 0.19462, 0.30141, -0.58204},
    {150, 0.19962, 0.30921, -0.70471},
    {175, 0.20525, 0.31647, -0.84901},
    {200, 0.21142, 0.32312, -1.0182},
    {225, 0.21807, 0.32909, -1.2168},
    {250, 0.22511, 0.33439, -1.4512},
    {275, 0.23247, 0.33904, -1.7298},
    {300, 0.24010, 0.34308, -2.0637},
    {325, 0.24792, 0.34655, -2.4681},
    {350, 0.25591, 0.34951, -2.9641},
    {375, 0.26400, 0.35200, -3.5814},
    {400, 0.27218, 0.35407, -4.3633},
    {425, 0.28039, 0.35577, -5.3762},
    {450, 0.28863, 0.35714, -6.7262},
    {475, 0.29685, 0.35823, -8.5955},
    {500, 0.30505, 0.35907, -11.324},
    {525, 0.31320, 0.35968, -15.628},
    {550, 0.32129, 0.36011, -23.325},
    {575, 0.32931, 0.36038, -40.770},
    {600, 0.33724, 0.36051, -116.45},
};

} // namespace

LumColor::LumColor(const QColor& color)
    : LumColor(fromRGB(float(color.redF()), float(color.greenF()), float(color.blueF())))
{
}

LumColor LumColor::fromRGB(const RGB& rgb)
{
    return LumColor(rgbToXYZ(rgb));
}

LumColor LumColor::fromHSV(const HSV& hsv)
{
    return fromRGB(hsvToRGB(hsv));
}

LumColor LumColor::fromCMYK(const CMYK& cmyk)
{
    return fromRGB(cmykToRGB(cmyk));
}

LumColor LumColor::fromLab(const Lab& lab)
{
    return LumColor(labToXYZ(lab));
}

LumColor LumColor::fromTemperature(float kelvin)
{
    float chromaticity[3] = {0, 0, 0};
    zev_temperature_to_xyz(kelvin, chromaticity);
    const float x = chromaticity[0], y = chromaticity[1];
    // Written as a negation so that NaN is caught as well as 0; both would spoil the divisions
    // below.
    if (!(y > 0))
        return {};
    // Scales the chromaticity so that Y is 50. With x = y = 1/3 this gives 50 for all three
    // components.
    return LumColor(XYZ{50 * x / y, 50, 50 * (1 - x - y) / y});
}

LumColor::RGB LumColor::toRGB() const
{
    return clamped(xyzToRGB(xyz()));
}

LumColor::HSV LumColor::toHSV() const
{
    return rgbToHSV(toRGB());
}

LumColor::CMYK LumColor::toCMYK() const
{
    return rgbToCMYK(toRGB());
}

LumColor::Lab LumColor::toLab() const
{
    return xyzToLab(xyz());
}

QColor LumColor::toQColor() const
{
    const RGB rgb = toRGB();
    return QColor::fromRgbF(rgb.red, rgb.green, rgb.blue, 1.0f);
}

float LumColor::deltaE(const LumColor& other) const
{
    const Lab a = toLab(), b = other.toLab();
    const float dl = a.lightness - b.lightness, da = a.a - b.a, db = a.b - b.b;
    return std::sqrt(dl * dl + da * da + db * db);
}

void LumColor::correlatedTemperature(float& kelvin) const
{
    kelvin = 0;
    // Black has no chromaticity, and its denominator below would be 0.
    if (x_ < 1e-20f && y_ < 1e-20f && z_ < 1e-20f)
        return;
    const float denominator = x_ + 15 * y_ + 3 * z_;
    // The CIE 1960 u and v, the coordinates in which the table gives its lines.
    const float u = 4 * x_ / denominator;
    const float v = 6 * y_ / denominator;

    float previous = 0;
    int line = 0;
    for (; line < 31; ++line) {
        const Isotemperature& l = isotemperatureLines[line];
        const float distance = float((v - l.v) - l.slope * (u - l.u));
        // A change of sign means that the colour lies between this line and the one before. The
        // first line has no predecessor, so it only supplies `previous`; this also ensures that
        // line - 1 is a valid index below.
        if (line > 0 && ((distance < 0) != (previous < 0)))
            break;
        previous = distance;
    }
    if (line == 31)
        return;

    const Isotemperature& a = isotemperatureLines[line - 1];
    const Isotemperature& b = isotemperatureLines[line];
    const float current = float((v - b.v) - b.slope * (u - b.u));
    // Dividing by the length of the line's direction turns the offsets into perpendicular
    // distances, which makes the two lines comparable. Exactly one of them is negative, so da - db
    // cannot be 0 and p runs from 0 at line a to 1 at line b.
    const float da = float(previous / std::sqrt(1 + a.slope * a.slope));
    const float db = float(current / std::sqrt(1 + b.slope * b.slope));
    const float p = da / (da - db);
    // Interpolates in reciprocal temperature, not in kelvin, then converts: a reciprocal of 200
    // per megakelvin gives 1 / (200 * 1e-6) = 5000 K.
    kelvin = float(1.0 / ((a.reciprocal + p * (b.reciprocal - a.reciprocal)) * 1e-6));
}

bool LumColor::operator==(const LumColor& other) const
{
    // Not transitive: in a row of colours with small steps, neighbours can be equal while the ends
    // differ. Do not use it for hashing or for grouping.
    return std::abs(x_ - other.x_) < tolerance && std::abs(y_ - other.y_) < tolerance &&
           std::abs(z_ - other.z_) < tolerance;
}

bool LumColor::operator!=(const LumColor& other) const
{
    return std::abs(x_ - other.x_) > tolerance || std::abs(y_ - other.y_) > tolerance ||
           std::abs(z_ - other.z_) > tolerance;
}

LumColor::XYZ LumColor::rgbToXYZ(const RGB& rgb)
{
    const float r = zev_srgb_decode(rgb.red) * 100, g = zev_srgb_decode(rgb.green) * 100,
                b = zev_srgb_decode(rgb.blue) * 100;
    // The middle row sums to 1, so white (1, 1, 1) gets Y = 100.
    return {0.412453f * r + 0.357580f * g + 0.180423f * b, 0.212671f * r + 0.715160f * g + 0.072169f * b,
            0.019334f * r + 0.119193f * g + 0.950227f * b};
}

LumColor::RGB LumColor::xyzToRGB(const XYZ& xyz)
{
    const float x = xyz.x / 100, y = xyz.y / 100, z = xyz.z / 100;
    return {zev_srgb_encode(3.240479f * x - 1.537150f * y - 0.498535f * z),
            zev_srgb_encode(-0.969256f * x + 1.875992f * y + 0.041556f * z),
            zev_srgb_encode(0.055648f * x - 0.204043f * y + 1.057311f * z)};
}

LumColor::RGB LumColor::hsvToRGB(const HSV& hsv)
{
    const float s = hsv.saturation, v = hsv.value;
    // Without saturation the hue has no effect, so every channel equals the value.
    if (std::abs(s) < tolerance)
        return {v, v, v};
    const float hh = hsv.hue / 60;
    // The sector of the colour circle, 60 degrees each, with f as the position inside it. Hue 90
    // with saturation and value 1 gives i = 1, f = 0.5, p = 0 and q = 0.5, hence the RGB {0.5, 1,
    // 0}.
    const int i = int(std::floor(hh));
    const float f = hh - i;
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
    case 0:
        return {v, t, p};
    case 1:
        return {q, v, p};
    case 2:
        return {p, v, t};
    case 3:
        return {p, q, v};
    case 4:
        return {t, p, v};
    default:
        return {v, p, q};
    }
}

LumColor::HSV LumColor::rgbToHSV(const RGB& rgb)
{
    const float r = rgb.red, g = rgb.green, b = rgb.blue;
    const float max = std::max({r, g, b}), min = std::min({r, g, b});
    // Grey has no hue; returning here also keeps d, the divisor below, away from 0.
    if (std::abs(min - max) < tolerance)
        return {0, 0, max};
    const float d = max - min;
    float h;
    if (std::abs(r - max) < tolerance)
        h = (g - b) / d;
    else if (std::abs(g - max) < tolerance)
        h = (b - r) / d + 2;
    else
        h = (r - g) / d + 4;
    h *= 60;
    // Happens when red is the largest channel and blue exceeds green: {1, 0, 0.5} gives -0.5, then
    // -30, then 330 degrees.
    if (h < 0)
        h += 360;
    return {h, d / max, max};
}

LumColor::RGB LumColor::cmykToRGB(const CMYK& cmyk)
{
    const float k = cmyk.key;
    return {1 - (cmyk.cyan * (1 - k) + k), 1 - (cmyk.magenta * (1 - k) + k), 1 - (cmyk.yellow * (1 - k) + k)};
}

LumColor::CMYK LumColor::rgbToCMYK(const RGB& rgb)
{
    const float c = 1 - rgb.red, m = 1 - rgb.green, y = 1 - rgb.blue;
    const float k = std::min({c, m, y});
    // Black leaves no room for the other inks, and 1 - k would be a divisor of about 0.
    if (std::abs(k - 1) < tolerance)
        return {0, 0, 0, k};
    // Takes the black share out of each ink: {0.2, 0.4, 0.5} has the inks 0.8, 0.6 and 0.5, so k =
    // 0.5 and the result is {0.6, 0.2, 0, 0.5}.
    return {(c - k) / (1 - k), (m - k) / (1 - k), (y - k) / (1 - k), k};
}

LumColor::XYZ LumColor::labToXYZ(const Lab& lab)
{
    // Lightness 50 with a = b = 0 gives 66/116, about 0.569, whose cube puts Y at about 18.4.
    const float fy = (lab.lightness + 16) / 116;
    const float fx = fy + lab.a / 500;
    const float fz = fy - lab.b / 200;
    return {referenceWhite.x * labInverse(fx), referenceWhite.y * labInverse(fy), referenceWhite.z * labInverse(fz)};
}

LumColor::Lab LumColor::xyzToLab(const XYZ& xyz)
{
    const float fx = labF(xyz.x / referenceWhite.x), fy = labF(xyz.y / referenceWhite.y),
                fz = labF(xyz.z / referenceWhite.z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

void LumColor::setDisplayGamma(float gamma)
{
    // The gamma must be above 0, because its reciprocal is stored too: 2.2 gives about 0.4545.
    displayState().gamma = gamma;
    displayState().inverse = 1.0f / gamma;
}

float LumColor::displayGamma()
{
    return displayState().gamma;
}

float LumColor::inverseDisplayGamma()
{
    return displayState().inverse;
}

void LumColor::setDisplayGammaEnabled(bool enabled)
{
    displayState().enabled = enabled;
}

bool LumColor::isDisplayGammaEnabled()
{
    return displayState().enabled;
}

LumColor LumColor::toDisplay(const LumColor& color)
{
    // With a gamma of 2.2 a channel of 0.5 becomes about 0.73. Going through toRGB() clamps the
    // colour, so one outside sRGB does not survive a trip to the display and back; with the
    // correction disabled it passes unchanged.
    return isDisplayGammaEnabled() ? fromRGB(powered(color.toRGB(), inverseDisplayGamma())) : color;
}

LumColor LumColor::fromDisplay(const LumColor& color)
{
    return isDisplayGammaEnabled() ? fromRGB(powered(color.toRGB(), displayGamma())) : color;
}

QColor LumColor::toDisplay(const QColor& color)
{
    return isDisplayGammaEnabled() ? powered(color, inverseDisplayGamma()) : color;
}

QColor LumColor::fromDisplay(const QColor& color)
{
    return isDisplayGammaEnabled() ? powered(color, displayGamma()) : color;
}

QDataStream& operator<<(QDataStream& stream, const LumColor& color)
{
    const LumColor::XYZ xyz = color.xyz();
    return stream << qint32(1) << xyz.x << xyz.y << xyz.z;
}

QDataStream& operator>>(QDataStream& stream, LumColor& color)
{
    qint32 version = 0;
    // A stream that is already at its end leaves 0 here, so the colour is kept in that case too.
    stream >> version;
    if (version != 1)
        return stream;
    LumColor::XYZ xyz;
    stream >> xyz.x >> xyz.y >> xyz.z;
    color = LumColor(xyz);
    return stream;
}
