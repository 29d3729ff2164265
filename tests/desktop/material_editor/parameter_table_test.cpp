/*
 * Holds the parameter table against the shader definitions of a running application, so that a row
 * whose shader or parameter is gone, hidden or of an unfitting type fails by name. A single test
 * walks the table, then the list of material types, and ends with three direct lookups.
 */
#include "desktop/material_editor/parameter_table.h"

#include "core/scene/installer.h"
#include "core/scene/shading/shader.h"
#include "desktop/material_editor/material_types.h"
#include "engine_api/api.h"
#include "support/test_application.h"

#include <gmock/gmock.h>

#include <cstring>
#include <mutex>

namespace {

using Row = LumMaterialParameterRow;

TEST(MaterialParameterTable, EveryRowNamesAVisibleParameterOfTheRealShaderOfFittingType)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    zevScene& scene = *app.api().scene();
    // Held to the end of the test, because the loops below read definitions and entries through
    // pointers into the scene.
    const std::lock_guard lock(app.api());

    // Adding or removing a row means changing this number as well.
    ASSERT_EQ(lumMaterialParameterTable().size(), 162u);
    for (const Row& row : lumMaterialParameterTable()) {
        SCOPED_TRACE(std::string(row.shader) + " " + row.parameter);
        const zevShader_definition* definition = zev_shader_definition_lookup(scene, row.shader);
        ASSERT_TRUE(definition && definition->parameters);
        const auto& entries = definition->parameters->entries;
        const auto entry = std::ranges::find_if(entries, [&](const zevParameters::Entry& candidate) {
            return std::strcmp(candidate.name, row.parameter) == 0;
        });
        ASSERT_NE(entry, entries.end());
        const char* help = zev_parameter_help(definition->installer, row.parameter);
        // A parameter without help text passes; only a help text that contains the marker fails
        // the row.
        EXPECT_FALSE(help && std::strstr(help, "-hide-"));

        // The compound editors take a value, a sample count and a switch.
        if (row.group == Row::RoughnessGroup || row.group == Row::MetalRoughnessGroup ||
            row.group == Row::DispersionGroup) {
            EXPECT_THAT(entry->type, testing::AnyOf(zevFLOAT, zevINT, zevBOOLEAN));
        }
        if (row.group == Row::LightPowerGroup) {
            EXPECT_THAT(entry->type, testing::AnyOf(zevFLOAT, zevBOOLEAN));
        }
    }

    // Every listed type has a shader, and the table looks rows up by type.
    for (const auto& [label, id] : lumMaterialTypes()) {
        // An entry with a null id is only a label in the list and has no shader to look up.
        if (!id.isNull()) {
            EXPECT_TRUE(zev_shader_definition_lookup(scene, id.toLatin1().constData())) << id.toStdString();
        }
    }
    EXPECT_STREQ(lumMaterialParameterRow("zev_metal", "roughness")->shader, "zev_metal");
    EXPECT_EQ(lumMaterialParameterRow("zev_advanced", "glossy")->group, Row::NoGroup);
    // A shader without such a row gives null, so callers must test the result before they use it.
    EXPECT_FALSE(lumMaterialParameterRow("zev_diffuse", "roughness"));
}

} // namespace
