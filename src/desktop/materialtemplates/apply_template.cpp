/*
 * Replaces the materials of a part of the model by clones of the materials that a template's rules
 * name. The entry point prepares everything the walk relies on: the loaded library, the template's
 * materials, a paused renderer and the table of imported and current material names. The walk then
 * goes from parent to child, finds a rule for each node, hands it down to the children and assigns
 * the clone. One map of clones serves the whole run, so objects sent to the same destination share
 * a material.
 */
#include "core/scene/platform/messages.h"
#include "core/scene/shading/material.h"
#include "desktop/app/context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/library/material_library.h"
#include "desktop/materialtemplates/material_templates.h"
#include "engine_api/api.h"

#include <optional>

namespace {

constexpr uint32_t projectOrLibrary = zevMaterial::InProject | zevMaterial::InLibrary;
constexpr int cloneNumberLimit = 4095;

/// A whole-text match, ignoring case, where "*" stands for any run of characters, "?" for one and "[...]" for one of
/// a set (a leading "!" or "^" negates it; "a-z" is a range).
bool wildcardMatch(QStringView pattern, QStringView text)
{
    // The pattern is used up from the front, one element per call. An empty pattern accepts only
    // empty text, which makes the match cover the whole text.
    if (pattern.isEmpty())
        return text.isEmpty();
    const QChar head = pattern.front();
    if (head == '*') {
        // Every length of the run is tried, from none to all the text that is left. For "a*c" and
        // "abbc" the remaining "c" is tested against "bbc", "bc" and then "c", which matches.
        for (qsizetype skip = 0; skip <= text.size(); ++skip)
            if (wildcardMatch(pattern.mid(1), text.mid(skip)))
                return true;
        return false;
    }
    if (text.isEmpty())
        return false;
    if (head == '?')
        return wildcardMatch(pattern.mid(1), text.mid(1));
    if (head == '[') {
        // The search starts at 2, so a "]" directly after the "[" belongs to the set: "[]a]"
        // accepts "]" or "a". Without a closing bracket the "[" is compared as an ordinary
        // character further down.
        const qsizetype close = pattern.indexOf(']', 2);
        if (close > 0) {
            QStringView set = pattern.mid(1, close - 1);
            const bool negate = set.startsWith('!') || set.startsWith('^');
            if (negate)
                set = set.mid(1);
            const QChar c = text.front().toCaseFolded();
            bool inSet = false;
            for (qsizetype i = 0; i < set.size(); ++i) {
                // A range needs a character after the dash, so the dash in "[a-]" stands for
                // itself. Both ends are folded like the text, so "[A-F]" accepts "c".
                if (i + 2 < set.size() && set[i + 1] == '-') {
                    inSet |= c >= set[i].toCaseFolded() && c <= set[i + 2].toCaseFolded();
                    i += 2;
                } else {
                    inSet |= c == set[i].toCaseFolded();
                }
            }
            return inSet != negate && wildcardMatch(pattern.mid(close + 1), text.mid(1));
        }
    }
    return head.toCaseFolded() == text.front().toCaseFolded() && wildcardMatch(pattern.mid(1), text.mid(1));
}

/// Whether the rule's pattern names the material: by its name, by the name it had in the imported file, or by the
/// name that a clone numbered "NAME #N" was made from.
bool materialMatches(const QString& pattern, const char* materialName, const std::vector<std::string>& importNames,
                     const std::vector<std::string>& currentNames)
{
    std::string tested = materialName;
    // A material listed in the table is tested by its import name in place of its current one. The
    // loop does not stop at a hit, so the last of several entries counts.
    for (size_t i = 0; i < currentNames.size() && i < importNames.size(); ++i)
        if (currentNames[i] == materialName)
            tested = importNames[i];
    const QString name = QString::fromUtf8(tested);
    if (wildcardMatch(pattern, name))
        return true;
    const qsizetype hash = name.indexOf('#');
    // This covers a name without "#" as well as one with no room for a base name and a separator
    // before it.
    if (hash < 2)
        return false;
    for (qsizetype i = hash + 1; i < name.size(); ++i)
        if (!name[i].isDigit())
            return false;
    // For "Steel #12" the hash is at 6, so the first five characters, "Steel", are tested.
    return wildcardMatch(pattern, QStringView(name).left(hash - 1));
}

} // namespace

std::string LumSceneModel::uniqueMaterialName(zevScene& scene, const char* name)
{
    const std::string base = name;
    const size_t lastHash = base.rfind('#');
    std::string candidate = base;
    // Round 0 tries the name as it is. After that "Steel" becomes "Steel #1", "Steel #2" and so
    // on, while "Steel #7" has its number replaced and also starts again at "Steel #1".
    for (int n = 0; n <= cloneNumberLimit; ++n) {
        if (n > 0) {
            if (lastHash == std::string::npos)
                candidate = base + " #" + std::to_string(n);
            else if (lastHash + 1 < base.size())
                candidate = base.substr(0, lastHash + 1) + std::to_string(n);
        }
        if (!zev_material_find(scene, candidate.c_str(), projectOrLibrary))
            return candidate;
    }
    zev_warning("Cannot create unique material for \"%s\"\n", name);
    // When the numbers run out, the last candidate is returned although it is taken; only the
    // warning tells of it.
    return candidate;
}

// Gives the index of the first rule that fits, or -1, so the order of the rules decides between
// several. A rule with both flags may fit by either.
int LumSceneModel::matchTemplateMapping(LumNode* node, const std::vector<LumMaterialTemplateMapping>& rules) const
{
    const zevMaterial* material = node->materialId >= 0 ? zev_material_get(scene(), node->materialId) : nullptr;
    for (size_t i = 0; i < rules.size(); ++i) {
        const LumMaterialTemplateMapping& rule = rules[i];
        if ((rule.flag & LumMaterialTemplateMapping::Material) && node->kind == LumNode::Object && material &&
            material->name && materialMatches(rule.src, material->name, importNames_, currentNames_))
            return int(i);
        if (rule.flag & LumMaterialTemplateMapping::Part) {
            // The plain comparison lets a name that contains "[" or "?" match itself. Those
            // characters act as wildcards only in a pattern that also has a "*".
            if (rule.src.compare(node->name, Qt::CaseInsensitive) == 0 ||
                (rule.src.contains('*') && wildcardMatch(rule.src, node->name)))
                return int(i);
        }
    }
    return -1;
}

void LumSceneModel::applyTemplateToSubtree(LumNode& top, const std::vector<LumMaterialTemplateMapping>& rules,
                                           std::map<QString, zevMaterial*>& clones, bool undo)
{
    // Each node's children are taken after its own assignment, which may merge or split the nodes of a part.
    top.visitWith(-1, [&](LumNode& node, int inherited) -> std::optional<int> {
        const int match = matchTemplateMapping(&node, rules);
        const bool lastRule = match == int(rules.size()) - 1;
        // The last rule is a fallback that never replaces an inherited one. With three rules, a
        // node that matches rule 2 under a parent with rule 0 keeps 0, but one that matches rule 1
        // takes 1.
        const int effective = match != -1 && (!lastRule || inherited == -1) ? match : inherited;
        if (node.kind == LumNode::Object && node.materialId >= 0 && effective >= 0) {
            const QString& destination = rules[effective].dst;
            zevMaterial* clone = nullptr;
            if (const auto known = clones.find(destination); known != clones.end()) {
                clone = known->second;
            } else if (zevMaterial* found =
                           zev_material_find(scene(), destination.toUtf8().constData(), projectOrLibrary)) {
                // The material found already occupies its own name, so the clone gets a numbered
                // one. A destination that is not found leaves the node's material as it is.
                const std::string cloneName = uniqueMaterialName(scene(), found->name);
                clone = zev_material_clone(scene(), found, cloneName.c_str(), zevMaterial::InProject);
                clones[destination] = clone;
            }
            if (clone)
                node.setMaterial(clone->id, undo, true);
        }
        // Nodes without a material hand the rule down too, so a rule that names a group reaches
        // the objects below it.
        return effective;
    });
}

void LumSceneModel::applyMaterialTemplate(LumNode* node, LumMaterialTemplate* tmpl, bool undo)
{
    if (!tmpl || !api_)
        return;
    // Destinations are looked up in the library as well, so it has to be complete before the walk.
    if (LumMaterialLibrary* library = owner_.materialLibrary; library && !library->isLoaded())
        library->waitUntilLoaded();
    LumMaterialTemplate::loadMaterials(tmpl->path, api_);
    const std::vector<LumMaterialTemplateMapping> rules = tmpl->mappings;
    std::map<QString, zevMaterial*> clones;
    if (!node)
        node = root();
    if (!node)
        return;
    // A renderer that the caller had already paused stays paused at the end.
    const bool wasPaused = api_->is_paused();
    api_->set_paused(true, true);
    // matchTemplateMapping reads these names, so they must be fetched before the walk starts.
    api_->get_material_mapping(importNames_, currentNames_);
    {
        // The group stays empty without `undo`. The block ends its life before the renderer
        // resumes.
        std::optional<LumUndo::Group> group;
        if (undo)
            group.emplace(*owner_.undo);
        applyTemplateToSubtree(*node, rules, clones, undo);
    }
    if (!wasPaused)
        api_->set_paused(false, false);
    node->refreshMaterialText();
}
