#pragma once

#include <span>

/// Which parameters of a material type the properties form shows, in which order, under which label, and which of
/// them it gathers into one editor or puts under "Advanced". Parameters without a row follow the tabled ones.
struct LumMaterialParameterRow {
    enum Group {
        NoGroup = 0,
        RoughnessGroup = 1, ///< one roughness editor, never under "Advanced"
        MetalRoughnessGroup = 2,
        DispersionGroup = 3, ///< one roughness editor that shows plain values
        LightPowerGroup = 4,
        AdvancedGroup = 5,
    };

    const char* shader;    ///< the material's type: its base shader's class
    const char* parameter; ///< a parameter of that class
    const char* label;     ///< in English; shown translated in the context "API"
    Group group;
};

/// All rows, grouped by type; within a type in the order in which the form shows them.
std::span<const LumMaterialParameterRow> lumMaterialParameterTable();

/// The row of a parameter of a type; null when it has none.
const LumMaterialParameterRow* lumMaterialParameterRow(const char* shader, const char* parameter);
