/*
 * Builds the list of material types for a selector from one fixed table, and answers questions
 * about types that the list lacks. allRows reads the configuration anew at each call, while
 * lumMaterialTypes keeps the result of its first call in a static. lumHiddenMaterialType therefore
 * compares the table with the kept list, not with the flags as they are now. Labels stand
 * untranslated in the table and pass through translated on their way out.
 */
#include "desktop/material_editor/material_types.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

// The context has to equal the one in the QT_TRANSLATE_NOOP marks: Qt looks a text up by context
// and source together, and gives back the source text when it finds no match.
QString translated(const char* text)
{
    return QCoreApplication::translate("LumMaterialEditPage", text);
}

struct Row {
    const char* label;
    const char* id; ///< null for a section
    // Rows that give no third value are in the list whatever the configuration says; General and
    // Cut Away are the two that depend on a flag.
    bool shown = true;
};

/// Every row the list can have, each with whether the configuration shows it now.
std::vector<Row> allRows()
{
    // Both pointers are used unchecked, so the context and its configuration must exist before the
    // first call.
    const LumConfigurationContext& configuration = *LumContext::instance()->configuration;
    return {
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Advanced"), "zev_advanced"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Anisotropic"), "zev_anisotropic"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Dielectric"), "zev_glass"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Diffuse"), "zev_diffuse"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Emissive"), "zev_emissive"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Gem"), "zev_gem"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "General"), "zev_general", configuration.showAdvancedMaterials},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Glass"), "zev_window_glass"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Leather"), "zev_leather"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Liquid"), "zev_liquid"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Metallic Paint"), "metallic_paint"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Metal"), "zev_metal"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Paint"), "zev_paint"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Plastic"), "zev_plastic"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Solid Glass"), "zev_glass_simple"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Thin Film"), "zev_thinfilm"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Translucent"), "zev_translucent"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Velvet"), "zev_velvet"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Special Materials"), nullptr},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Cut Away"), "zev_cutaway", configuration.experimental},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Flat"), "zev_constant"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Ground"), "zev_ground"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Toon"), "zev_toon"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Wireframe"), "show_wireframe"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Xray"), "zev_xray"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Light Source Materials"), nullptr},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Point Light Diffuse"), "zev_point_light"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Point Light IES Profile"), "zev_ies_light"},
        {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Area Light Diffuse"), "zev_mesh_light"},
    };
}

QVector<QPair<QString, QString>> makeList()
{
    QVector<QPair<QString, QString>> list;
    for (const Row& row : allRows()) {
        if (!row.shown)
            continue;
        // A null id makes a section row: the label gets dashes and the class stays null, by which
        // a caller can tell it from a type.
        if (row.id)
            list.append({translated(row.label), QString::fromLatin1(row.id)});
        else
            list.append({"--- " + translated(row.label) + " ---", QString()});
    }
    return list;
}

} // namespace

QVector<QPair<QString, QString>> lumMaterialTypes()
{
    // Initialised once, even if several threads call at the same time. The labels therefore also
    // keep the language of that first call.
    static const QVector<QPair<QString, QString>> list = makeList();
    return list;
}

QString lumUnlistedMaterialTypeLabel(const QString& shaderClass)
{
    // This class and the next have no row in allRows, so their labels can only come from here.
    if (shaderClass == QLatin1String("brisco_paint"))
        return translated(QT_TRANSLATE_NOOP("LumMaterialEditPage", "Ombrel Paint"));
    if (shaderClass == QLatin1String("zev_grainor_plastic"))
        return translated(QT_TRANSLATE_NOOP("LumMaterialEditPage", "Grainor Plastic"));
    return shaderClass;
}

// The place is the number of listed rows that stand before the type in the table. If both flags
// were off at the first call, General gives 6 and Cut Away gives 18, which is 17 types and one
// section.
std::optional<std::pair<QString, int>> lumHiddenMaterialType(const QString& shaderClass)
{
    // The list was made with the configuration of its first call, which may have changed since.
    const QVector<QPair<QString, QString>> list = lumMaterialTypes();
    // Sections count as listed because makeList takes them in unconditionally; without them Cut
    // Away would land one place too early.
    const auto listed = [&](const char* id) {
        return !id || std::ranges::any_of(list, [id](const auto& type) { return type.second == QLatin1String(id); });
    };
    int before = 0;
    for (const Row& row : allRows()) {
        // A null QString equals a QLatin1String made from a null pointer, so without the test of
        // the id an empty class would match the first section row.
        if (row.id && shaderClass == QLatin1String(row.id))
            return listed(row.id) ? std::nullopt : std::optional(std::pair(translated(row.label), before));
        before += listed(row.id) ? 1 : 0;
    }
    return std::nullopt;
}

QString lumColorTextureNote(const QString& shaderClass)
{
    // The tenth in the text is what Specular leaves over: 1 - 0.9 = 0.1.
    if (shaderClass == QLatin1String("zev_anisotropic"))
        return translated(QT_TRANSLATE_NOOP("LumMaterialEditPage",
                                            "The Color texture is the matte color beneath the metal: it shows only as "
                                            "far as the Specular color leaves room, a tenth where Specular is 0.9. A "
                                            "pattern on the metal itself goes into the Specular slot."));
    if (shaderClass == QLatin1String("zev_xray"))
        return translated(QT_TRANSLATE_NOOP("LumMaterialEditPage",
                                            "The veil is thinnest where the part faces the view, so the Color texture "
                                            "shows most along the part's outline."));
    return QString();
}
