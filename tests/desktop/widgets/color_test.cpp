/*
 * Checks the colour arithmetic against known constants, Little CMS and a reader written in Python.
 * Colours are kept as XYZ with white at Y = 100, and the other models are converted to and from
 * that. Results that carry rounding error get a tolerance, while clamped values and special cases
 * such as black or grey are compared exactly. The gamma test alone changes static state, which a
 * guard object puts back.
 */
#include "desktop/widgets/color.h"

#include "support/temporary_folder.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>
#include <lcms2.h>

namespace {

// The tolerance is absolute, on a scale where white has Y = 100. A tolerance of 0 asks for exactly
// equal numbers.
void expectNear(LumColor::XYZ xyz, float x, float y, float z, float tolerance)
{
    EXPECT_NEAR(xyz.x, x, tolerance);
    EXPECT_NEAR(xyz.y, y, tolerance);
    EXPECT_NEAR(xyz.z, z, tolerance);
}

float temperature(const LumColor& color)
{
    // Starts at -1, which no test expects, so a call that left it unwritten would show. A result
    // of 0 means that the colour has no correlated temperature.
    float kelvin = -1;
    color.correlatedTemperature(kelvin);
    return kelvin;
}

/// Restores the display gamma for the tests that change it.
struct DisplayGamma {
    // As a destructor it also runs when the test leaves early.
    ~DisplayGamma()
    {
        LumColor::setDisplayGamma(1);
        LumColor::setDisplayGammaEnabled(true);
    }
};

} // namespace

TEST(Color, ConvertsBetweenModels)
{
    const LumColor white = LumColor::fromRGB(1, 1, 1);
    expectNear(white.xyz(), 95.0456f, 100, 108.8754f, 1e-3f);
    EXPECT_NEAR(white.toRGB().red, 1, 1e-5);
    EXPECT_NEAR(white.toLab().lightness, 100, 1e-3);
    EXPECT_NEAR(white.toLab().a, 0, 0.05);
    EXPECT_NEAR(white.toLab().b, 0, 0.05);
    EXPECT_EQ(white.toQColor(), QColor(Qt::white));

    const LumColor black;
    const LumColor::CMYK cmyk = black.toCMYK();
    // With a key of 1 the usual division by 1 - key would be 0 / 0; the inks must come out as 0
    // and not as NaN.
    EXPECT_EQ(std::tie(cmyk.cyan, cmyk.magenta, cmyk.yellow, cmyk.key), std::make_tuple(0.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(black.toHSV().value, 0);
    EXPECT_EQ(black.toLab().lightness, 0);
    EXPECT_EQ(temperature(black), 0);
    // Full key wipes out the inks: (1 - 0.3) * (1 - 1) = 0.
    EXPECT_EQ(LumColor::fromCMYK({0.3f, 0.6f, 0.2f, 1}).toRGB().red, 0);

    // Out of gamut: only the conversions to sRGB clamp.
    const LumColor bright(LumColor::XYZ{150, 150, 10});
    EXPECT_EQ(bright.toRGB().red, 1);
    EXPECT_EQ(bright.toRGB().blue, 0);
    EXPECT_GT(LumColor::xyzToRGB(bright.xyz()).red, 1);
    EXPECT_LT(LumColor::xyzToRGB(bright.xyz()).blue, 0);

    struct Hue {
        float hue;
        LumColor::RGB rgb;
    };
    for (const Hue& h : {Hue{0, {1, 0, 0}}, Hue{120, {0, 1, 0}}, Hue{240, {0, 0, 1}}, Hue{300, {1, 0, 1}}}) {
        const LumColor::RGB rgb = LumColor::hsvToRGB({h.hue, 1, 1});
        EXPECT_EQ(std::tie(rgb.red, rgb.green, rgb.blue), std::tie(h.rgb.red, h.rgb.green, h.rgb.blue)) << h.hue;
    }
    // So small a saturation counts as none, and all channels are exactly 0.4. Computed in full,
    // the lowest would be 0.4 * (1 - 0.00005) = 0.39998.
    const LumColor::RGB grey = LumColor::hsvToRGB({200, 0.00005f, 0.4f});
    EXPECT_EQ(std::tie(grey.red, grey.green, grey.blue), std::make_tuple(0.4f, 0.4f, 0.4f));
    // The channels differ by 0.0000999, just under 0.0001, so the colour is taken as grey.
    // Otherwise blue, the largest channel, would give a hue of 240.
    const LumColor::HSV almostGrey = LumColor::rgbToHSV({0.5f, 0.5f, 0.5000999f});
    EXPECT_EQ(almostGrey.hue, 0);
    EXPECT_EQ(almostGrey.saturation, 0);

    // Lab changes from a cube root to a straight line at a lightness of 8, so the three values try
    // the join, the line and the curve.
    for (float lightness : {8.0f, 7.0f, 50.0f}) {
        const LumColor::Lab lab = LumColor::fromLab({lightness, 20, -30}).toLab();
        EXPECT_NEAR(lab.lightness, lightness, 1e-3);
        EXPECT_NEAR(lab.a, 20, 1e-2);
        EXPECT_NEAR(lab.b, -30, 1e-2);
    }
}

TEST(Color, AgreesWithLittleCmsOnLab)
{
    const cmsCIEXYZ d65{0.95047, 1.0, 1.08883};
    for (const QColor& color : {QColor(200, 30, 40), QColor(10, 200, 90), QColor(20, 20, 220), QColor(128, 128, 128),
                                QColor(3, 2, 1), QColor(250, 240, 10)}) {
        const LumColor ours(color);
        const LumColor::XYZ xyz = ours.xyz();
        // Little CMS puts white at Y = 1, hence the division by 100. Its white point here differs
        // from ours in the last digits, which the tolerances cover.
        const cmsCIEXYZ theirsXYZ{xyz.x / 100, xyz.y / 100, xyz.z / 100};
        cmsCIELab theirs;
        cmsXYZ2Lab(&d65, &theirs, &theirsXYZ);
        const LumColor::Lab lab = ours.toLab();
        EXPECT_NEAR(lab.lightness, theirs.L, 0.01) << color.name().toStdString();
        EXPECT_NEAR(lab.a, theirs.a, 0.02) << color.name().toStdString();
        EXPECT_NEAR(lab.b, theirs.b, 0.02) << color.name().toStdString();
        // The difference is the straight distance in Lab: the square root of 3 * 3 + 4 * 4 is 5.
        EXPECT_NEAR(ours.deltaE(LumColor::fromLab({lab.lightness + 3, lab.a, lab.b - 4})), 5, 1e-3);
    }
}

TEST(Color, FindsTheCorrelatedTemperature)
{
    EXPECT_NEAR(temperature(LumColor(LumColor::referenceWhite)), 6502, 2);
    EXPECT_NEAR(temperature(LumColor::fromTemperature(3200)), 3202, 3);
    // The core integrates Planck's law over the standard observer; Robertson's lines then give 6498 K for 6504 K.
    EXPECT_NEAR(temperature(LumColor::fromTemperature(6504)), 6504, 10);
    // Robertson's table ends near 1667 K, so 1000 K lies outside it. Pure red and pure blue are
    // too far from the locus to have a temperature.
    EXPECT_EQ(temperature(LumColor::fromTemperature(1000)), 0);
    EXPECT_EQ(temperature(LumColor::fromRGB(1, 0, 0)), 0);
    EXPECT_EQ(temperature(LumColor::fromRGB(0, 0, 1)), 0);
    // A black body lies on the locus, so every line of the table gives back its temperature closely.
    for (int kelvin = 1700; kelvin <= 10000; kelvin += 50)
        EXPECT_NEAR(temperature(LumColor::fromTemperature(kelvin)), kelvin, kelvin * 0.005) << kelvin;
}

TEST(Color, ComparesWithinATolerance)
{
    const LumColor a(LumColor::XYZ{10, 20, 30});
    EXPECT_TRUE(a == LumColor(LumColor::XYZ{10.00005f, 20, 30}));
    EXPECT_TRUE(a != LumColor(LumColor::XYZ{10, 20.0002f, 30}));
    const LumColor zero, edge(LumColor::XYZ{1e-4f, 0, 0});
    // A difference of exactly the tolerance is neither equal nor unequal: both comparisons are
    // strict, so != is not the negation of ==.
    EXPECT_FALSE(zero == edge);
    EXPECT_FALSE(zero != edge);
}

TEST(Color, StreamsTwentyEightBytes)
{
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_8);
        stream << LumColor(LumColor::XYZ{41.24f, 21.26f, 1.93f});
    }
    // A four-byte version and three doubles of eight bytes: 4 + 3 * 8 = 28.
    ASSERT_EQ(bytes.size(), 28);
    EXPECT_EQ(bytes.left(4), QByteArray::fromHex("00000001"));

    const TemporaryFolder folder;
    QFile file(QString::fromStdString(folder / "color"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QProcess python;
    // The format '>iddd' reads a big-endian integer and three doubles without padding, so the
    // layout is confirmed by code that does not use Qt.
    python.start("python3", {"-c",
                             "import struct,sys; print('%d %.2f %.2f %.2f' % struct.unpack('>iddd', "
                             "open(sys.argv[1],'rb').read()))",
                             file.fileName()});
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), "1 41.24 21.26 1.93");

    // With an unknown version the reader stops after the integer. The colour keeps its old value
    // and the 24 bytes behind it stay unread, which leaves the stream at position 4.
    QByteArray other = QByteArray::fromHex("00000002") + bytes.mid(4);
    QDataStream stream(other);
    stream.setVersion(QDataStream::Qt_4_8);
    LumColor kept(LumColor::XYZ{1, 2, 3});
    stream >> kept;
    expectNear(kept.xyz(), 1, 2, 3, 0);
    EXPECT_EQ(stream.device()->pos(), 4);
}

TEST(Color, ShowsThroughTheDisplayGamma)
{
    const DisplayGamma restore;
    LumColor::setDisplayGamma(2.2f);
    const LumColor grey = LumColor::fromRGB(0.5f, 0.5f, 0.5f);
    // To the display the exponent is 1 / 2.2, and 0.5 becomes 0.7297; from the display it is 2.2,
    // and 0.5 becomes 0.2176.
    EXPECT_NEAR(LumColor::toDisplay(grey).toRGB().red, 0.7297, 1e-3);
    EXPECT_NEAR(LumColor::fromDisplay(grey).toRGB().green, 0.2176, 1e-3);
    const QColor shown = LumColor::toDisplay(QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.2f));
    EXPECT_NEAR(shown.redF(), 0.7297, 1e-3);
    // The alpha of 0.2 is not carried over: the result is opaque.
    EXPECT_EQ(shown.alphaF(), 1.0f);

    // Switched off, the gamma of 2.2 stays set but colours pass through unchanged.
    LumColor::setDisplayGammaEnabled(false);
    EXPECT_TRUE(LumColor::toDisplay(grey) == grey);
    LumColor::setDisplayGammaEnabled(true);
    // As the gamma nears 0 the exponent 1 / gamma grows without limit, and 0.5 raised to it goes
    // to 0, the value expected here.
    LumColor::setDisplayGamma(0);
    EXPECT_EQ(LumColor::toDisplay(grey).toRGB().red, 0);
}
