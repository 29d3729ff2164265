#pragma once

#include <QColor>
#include <QMetaType>

class QDataStream;

/// The application's one colour: CIE 1931 XYZ relative to the D65 white, scaled so that white has Y = 100.
/// A plain value of three floats. Components are not limited; only the conversions to sRGB and QColor clamp.
///
/// The display gamma is process-wide state of the GUI thread: swatches and pickers show colours through it, so that
/// they look as the gamma-corrected realtime picture shows them.
class LumColor {
public:
    /// Nonlinear sRGB, nominally 0 to 1.
    struct RGB {
        float red = 0, green = 0, blue = 0;
    };
    /// Hue in degrees (0 to below 360), saturation and value 0 to 1.
    struct HSV {
        float hue = 0, saturation = 0, value = 0;
    };
    struct CMYK {
        float cyan = 0, magenta = 0, yellow = 0, key = 0;
    };
    /// L* 0 to 100, a*, b*.
    struct Lab {
        float lightness = 0, a = 0, b = 0;
    };
    struct XYZ {
        float x = 0, y = 0, z = 0;
    };

    /// The white of the L*a*b* conversions.
    static constexpr XYZ referenceWhite{95.047f, 100.0f, 108.883f};

    LumColor() = default;
    explicit LumColor(const XYZ& xyz) : x_(xyz.x), y_(xyz.y), z_(xyz.z) {}
    /// Takes the sRGB channels; the alpha is ignored.
    explicit LumColor(const QColor& color);

    static LumColor fromRGB(const RGB& rgb);
    static LumColor fromRGB(float red, float green, float blue) { return fromRGB(RGB{red, green, blue}); }
    static LumColor fromHSV(const HSV& hsv);
    static LumColor fromCMYK(const CMYK& cmyk);
    static LumColor fromLab(const Lab& lab);
    /// The black body of that temperature at Y = 50; black where the core knows no chromaticity.
    static LumColor fromTemperature(float kelvin);

    XYZ xyz() const { return {x_, y_, z_}; }
    /// Each channel clamped to 0..1.
    RGB toRGB() const;
    HSV toHSV() const;
    CMYK toCMYK() const;
    Lab toLab() const;
    QColor toQColor() const;

    /// The CIE 1976 colour difference.
    float deltaE(const LumColor& other) const;
    /// Robertson's method; writes 0 where no isotemperature line brackets the colour.
    void correlatedTemperature(float& kelvin) const;

    /// Within 1e-4 in every component. Both are false for a difference of exactly 1e-4.
    bool operator==(const LumColor& other) const;
    bool operator!=(const LumColor& other) const;

    static XYZ rgbToXYZ(const RGB& rgb);
    /// Not clamped.
    static RGB xyzToRGB(const XYZ& xyz);
    static RGB hsvToRGB(const HSV& hsv);
    static HSV rgbToHSV(const RGB& rgb);
    static RGB cmykToRGB(const CMYK& cmyk);
    static CMYK rgbToCMYK(const RGB& rgb);
    static XYZ labToXYZ(const Lab& lab);
    static Lab xyzToLab(const XYZ& xyz);

    static void setDisplayGamma(float gamma);
    static float displayGamma();
    static float inverseDisplayGamma();
    static void setDisplayGammaEnabled(bool enabled);
    static bool isDisplayGammaEnabled();

    /// The colour as the screen should show it (each sRGB channel to the power 1 / gamma), and back.
    static LumColor toDisplay(const LumColor& color);
    static LumColor fromDisplay(const LumColor& color);
    static QColor toDisplay(const QColor& color);
    static QColor fromDisplay(const QColor& color);

private:
    float x_ = 0, y_ = 0, z_ = 0;
};

/// Version 1, then X, Y, Z with the stream's floating-point operator: 28 bytes with Qt's default 8-byte doubles.
QDataStream& operator<<(QDataStream& stream, const LumColor& color);
/// Reads the components only when the version is 1; otherwise the colour stays as it was and only 4 bytes are used.
QDataStream& operator>>(QDataStream& stream, LumColor& color);

Q_DECLARE_METATYPE(LumColor)
