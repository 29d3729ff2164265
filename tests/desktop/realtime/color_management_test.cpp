/*
 * Checks conversion of 8-bit pixels and a float colour table to a display profile, using profiles
 * built with lcms2 and saved to a temporary folder. A profile that is not RGB has to be refused.
 */
#include "desktop/realtime/color_management.h"

#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <lcms2.h>

using testing::ElementsAre;
using testing::FloatNear;

namespace {

// Closes the profile as well, so the handle is dead once this returns.
QString save(cmsHPROFILE profile, const std::string& path)
{
    cmsSaveProfileToFile(profile, path.c_str());
    cmsCloseProfile(profile);
    return QString::fromStdString(path);
}

TEST(ColorManagement, ConvertsToTheDisplayWhileItIsEnabled)
{
    const TemporaryFolder folder;
    const cmsHPROFILE swapped = cmsCreate_sRGBProfile();
    // Copied by value, because the tag's memory belongs to the profile and the next write replaces
    // it.
    const cmsCIEXYZ red = *static_cast<cmsCIEXYZ*>(cmsReadTag(swapped, cmsSigRedColorantTag));
    cmsWriteTag(swapped, cmsSigRedColorantTag, cmsReadTag(swapped, cmsSigGreenColorantTag));
    cmsWriteTag(swapped, cmsSigGreenColorantTag, &red);

    bool enabled = false;
    LumColorManagement colors(enabled);
    ASSERT_TRUE(colors.loadProfile(save(swapped, folder / "swapped.icc")));
    const uint8_t pixel[] = {255, 0, 0};
    // Compares pointers: while disabled, the input buffer itself comes back. The flag is read
    // through a reference, so setting it later takes effect.
    EXPECT_EQ(colors.transformImage(pixel, 1, 1), pixel);
    enabled = true;
    const uint8_t* shown = colors.transformImage(pixel, 1, 1);
    EXPECT_THAT(std::vector(shown, shown + 3), ElementsAre(0, 255, 0));

    std::vector<float> table(LumColorManagement::tableSize);
    ASSERT_TRUE(colors.fillColorTable(table.data()));
    EXPECT_FALSE(colors.colorTableIsStale());
    // Entry 32, floats 96 to 98, must turn green just as the red pixel did.
    EXPECT_THAT(std::vector(&table[3 * 32], &table[3 * 33]),
                ElementsAre(FloatNear(0, 0.01), FloatNear(1, 0.01), FloatNear(0, 0.01)));
}

TEST(ColorManagement, RefusesAGreyProfile)
{
    const TemporaryFolder folder;
    cmsToneCurve* curve = cmsBuildGamma(nullptr, 2.2);
    const QString grey = save(cmsCreateGrayProfile(cmsD50_xyY(), curve), folder / "grey.icc");
    cmsFreeToneCurve(curve);
    EXPECT_TRUE(LumColorManagement::profileReport(grey).endsWith("Note: Only RGB color profiles accepted."));
    const bool enabled = true;
    EXPECT_FALSE(LumColorManagement(enabled).loadProfile(grey));
}

} // namespace
