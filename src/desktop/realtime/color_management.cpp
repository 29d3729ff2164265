/*
 * Turns sRGB pixels into the display's colours with Little CMS. Loading a profile builds two
 * transforms, one for 8-bit pixels and one for floats, and either can be missing on its own. The
 * byte transform serves the image and colour conversions, which also obey the configuration's
 * switch; the float transform serves the colour table alone, which does not. A stale flag ties
 * loading to the table: each load sets it, and a successful fill clears it.
 */
#include "desktop/realtime/color_management.h"

#include <QDebug>
#include <QFile>

#include <lcms2.h>

namespace {

using Profile = std::unique_ptr<void, decltype(&cmsCloseProfile)>;

Profile openProfile(const QString& path)
{
    return {cmsOpenProfileFromFile(QFile::encodeName(path).constData(), "r"), cmsCloseProfile};
}

cmsHTRANSFORM transformFromSrgb(const Profile& display, cmsUInt32Number format, cmsUInt32Number flags = 0)
{
    // Both profiles may be closed once the transform exists, since Little CMS keeps what it needs.
    // The one format describes input and output alike, so a display profile that is not RGB yields
    // a null transform.
    const Profile srgb(cmsCreate_sRGBProfile(), cmsCloseProfile);
    return cmsCreateTransform(srgb.get(), format, display.get(), format, INTENT_PERCEPTUAL, flags);
}

} // namespace

void LumColorManagement::DeleteTransform::operator()(void* transform) const
{
    cmsDeleteTransform(transform);
}

bool LumColorManagement::loadProfile(const QString& iccPath)
{
    // The old transforms go first, so an empty path or a failed load leaves no profile at all
    // rather than the former one. The table counts as stale in those cases too.
    byteTransform_.reset();
    floatTransform_.reset();
    tableIsStale_ = true;
    if (iccPath.isEmpty())
        return false;

    const Profile display = openProfile(iccPath);
    if (!display) {
        qDebug() << "Failed to load ICC profile:" << iccPath;
        return false;
    }
    byteTransform_.reset(transformFromSrgb(display, TYPE_RGB_8));
    if (!byteTransform_)
        qDebug() << "Failed to create color profile transform:" << iccPath;
    floatTransform_.reset(
        transformFromSrgb(display, TYPE_RGB_FLT, cmsFLAGS_FORCE_CLUT | cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE));
    if (!floatTransform_)
        qDebug() << "Failed to create color profile transform for floating point:" << iccPath;
    return byteTransform_ != nullptr;
}

QString LumColorManagement::profileReport(const QString& iccPath)
{
    if (iccPath.isEmpty())
        return {};
    const Profile display = openProfile(iccPath);
    if (!display)
        return tr("Could not load color management profile: %1").arg(iccPath) + '\n';

    // These transforms are temporaries, freed at the end of the statement: the report tests a file
    // without touching the profile in use.
    const bool bytes = Transform(transformFromSrgb(display, TYPE_RGB_8)) != nullptr;
    const bool floats = Transform(transformFromSrgb(display, TYPE_RGB_FLT)) != nullptr;
    QString report = tr("Successfully loaded ICC profile: %1").arg(iccPath) + "\n\n";
    report += bytes ? tr("Successfully created color profile transform for RGB byte for perceptual intent.") + "\n\n"
                    : tr("Failed to create color profile transform for RGB byte for perceptual intent.") + "\n";
    report += floats ? tr("Successfully created color profile transform for RGB float for perceptual intent.") + "\n\n"
                     : tr("Failed to create color profile transform for RGB float for perceptual intent.") + "\n";
    if (!bytes || !floats)
        report += tr("Note: Only RGB color profiles accepted.");
    return report;
}

const uint8_t* LumColorManagement::transformImage(const uint8_t* rgb, int width, int height)
{
    if (!isActive())
        return rgb;
    // Rows must follow each other without padding, three bytes a pixel. The width is widened
    // before the multiplication, so that a large image does not overflow int. Resizing may move
    // the buffer, which is why an earlier result does not outlast this call.
    const size_t pixels = size_t(width) * height;
    converted_.resize(3 * pixels);
    cmsDoTransform(byteTransform_.get(), rgb, converted_.data(), cmsUInt32Number(pixels));
    return converted_.data();
}

void LumColorManagement::transformInPlace(uint8_t* rgb, int pixels) const
{
    if (isActive())
        cmsDoTransform(byteTransform_.get(), rgb, rgb, pixels);
}

void LumColorManagement::transformColor(uint8_t r, uint8_t g, uint8_t b, uint8_t* outR, uint8_t* outG,
                                        uint8_t* outB) const
{
    uint8_t rgb[] = {r, g, b};
    // While conversion is inactive this leaves the array alone, so the outputs are the inputs.
    transformInPlace(rgb, 1);
    *outR = rgb[0];
    *outG = rgb[1];
    *outB = rgb[2];
}

bool LumColorManagement::fillColorTable(float* table)
{
    if (!floatTransform_)
        return false;
    float* entry = table;
    // The grid is written as input first and then converted in place. Steps run from 0 to 32, so
    // step 16 becomes 16 / 32 = 0.5, and both 0 and 1 are hit exactly.
    for (int blue = 0; blue < tableEdge; ++blue)
        for (int green = 0; green < tableEdge; ++green)
            for (int red = 0; red < tableEdge; ++red)
                for (const int step : {red, green, blue})
                    *entry++ = float(step) / (tableEdge - 1);
    // The count is in pixels, not floats: 33 * 33 * 33 = 35937.
    cmsDoTransform(floatTransform_.get(), table, table, tableSize / 3);
    tableIsStale_ = false;
    return true;
}
