/*
 * Checks the rows of material types that the editor offers, with their order and section headings,
 * and the two lookups that name types outside that list. Rows are mostly found by id through one
 * helper, so the expected places follow the list itself instead of fixed numbers.
 */
#include "desktop/material_editor/material_types.h"

#include <gtest/gtest.h>

namespace {

TEST(MaterialTypes, ListsTheTypesInTheirOrderWithSections)
{
    // The configuration's switches are off in tests.
    const QVector<QPair<QString, QString>> types = lumMaterialTypes();
    ASSERT_EQ(types.size(), 27);
    // Gives the first row with this id, or -1 when the list lacks it.
    const auto indexOf = [&](const char* id) {
        for (int i = 0; i < types.size(); ++i) {
            if (types[i].second == QLatin1String(id))
                return i;
        }
        return -1;
    };
    EXPECT_EQ(indexOf("zev_general"), -1);
    EXPECT_EQ(indexOf("zev_cutaway"), -1);
    EXPECT_EQ(types[indexOf("zev_glass")].first, "Dielectric");
    EXPECT_EQ(types[indexOf("zev_window_glass")].first, "Glass");
    EXPECT_EQ(indexOf("metallic_paint") + 1, indexOf("zev_metal"));
    EXPECT_EQ(types.front().second, "zev_advanced");
    EXPECT_EQ(types.back().first, "Area Light Diffuse");

    QStringList sections;
    for (const auto& [label, id] : types) {
        // A heading is a row with a label and a null id, so the headings count towards the 27
        // rows.
        if (id.isNull())
            sections << label;
    }
    EXPECT_EQ(sections, QStringList({"--- Special Materials ---", "--- Light Source Materials ---"}));

    EXPECT_EQ(lumUnlistedMaterialTypeLabel("brisco_paint"), "Ombrel Paint");
    EXPECT_EQ(lumUnlistedMaterialTypeLabel("zev_grainor_plastic"), "Grainor Plastic");
    // An id without a label of its own comes back unchanged.
    EXPECT_EQ(lumUnlistedMaterialTypeLabel("my_shader"), "my_shader");

    // A type that a setting leaves out keeps its name, and its place below the row that comes before it.
    using Hidden = std::optional<std::pair<QString, int>>;
    EXPECT_EQ(lumHiddenMaterialType("zev_cutaway"), Hidden({"Cut Away", indexOf("zev_constant")}));
    // The row above is the heading, which puts Cut Away in the special section too.
    EXPECT_EQ(types[indexOf("zev_constant") - 1].first, "--- Special Materials ---");
    EXPECT_EQ(lumHiddenMaterialType("zev_general"), Hidden({"General", indexOf("zev_window_glass")}));
    EXPECT_EQ(lumHiddenMaterialType("zev_plastic"), std::nullopt);
    EXPECT_EQ(lumHiddenMaterialType("brisco_paint"), std::nullopt);
}

} // namespace
