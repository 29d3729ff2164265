/*
 * Keeps one material open as a tree of parameter sets, together with a copy of the state the
 * renderer was last given, and turns edits into undo steps made from that copy. Opening and
 * restoring both drop the old state and then pass the new one to adoptCurrent, which splits it
 * into the base and layers that the remaining methods read and write in place. Because undo takes
 * the copy and not the working tree, a step has to be recorded before updateMaterial applies the
 * edit. Runs of edits and live edits compare marks of the undo history to tell which steps belong
 * to them.
 */
#include "desktop/material_manager/material_manager.h"

#include "core/scene/render.h"
#include "core/scene/scene.h"
#include "core/scene/shading/material.h"
#include "core/scenelang/scene_api.h"
#include "desktop/app/context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/material_manager/layer_parameters.h"
#include "engine_api/api.h"

#include <QXmlStreamWriter>

#include <mutex>

namespace {

constexpr const char* noMaterial = "no material";
// Parts of a base's attributes string have the form parameter=colour, as in "a=Red;;;b=Blue".
constexpr const char* attributeSeparator = ";;;";

zevRT_shader_params_ptr clonedOrNull(const zevRT_shader_params_ptr& set)
{
    return set ? set->clone() : nullptr;
}

// Six significant digits hide the noise of widening a float: 0.1f is written as 0.1, while 1234567
// becomes 1.23457e+06.
QString formatted(double value)
{
    return QString::number(value, 'g', 6);
}

/// The node of a state's tree that stands for one shader of the scene; null when the tree does not hold it.
zevRT_shader_params* nodeOf(zevRT_shader_params& tree, const zevShader* shader)
{
    // Depth first, a node before its children. If the tree holds the shader twice, the first one
    // found is returned.
    if (tree.shader == shader)
        return &tree;
    for (zevShader_edit_parm& entry : tree.entries) {
        if (zevRT_shader_params* found = entry.sub_set ? nodeOf(*entry.sub_set, shader) : nullptr)
            return found;
        for (const zevRT_shader_params_ptr& each : entry.sub_sets) {
            if (zevRT_shader_params* found = each ? nodeOf(*each, shader) : nullptr)
                return found;
        }
    }
    return nullptr;
}

void giveValues(zevRT_shader_params& tree, const zevShader* shader, const std::vector<zevShader_edit_parm>& values)
{
    // A null shader must not reach the search, where it would match a node that has no shader
    // either.
    zevRT_shader_params* node = shader ? nodeOf(tree, shader) : nullptr;
    for (const zevShader_edit_parm& value : node ? values : std::vector<zevShader_edit_parm>{}) {
        // Entries are matched by name and type, so a value never lands in an entry of another
        // type. Values without a match are skipped.
        if (zevShader_edit_parm* entry = node->find(value.name); entry && entry->type == value.type)
            entry->value = value.value;
    }
}

} // namespace

zevMaterial_manager::zevMaterial_manager(LumContext* context, zevRT_api* api) : context_(context), api_(api)
{
    // builder_ stays null when there is no renderer, no scene or no scene render.
    if (zevScene* scene = api_ ? api_->scene() : nullptr) {
        if (zevRender* render = zev_get_scene_render(*scene))
            builder_ = render->get_scene_api();
    }
}

zevMaterial_manager::~zevMaterial_manager() = default;

// Needs a renderer that has a scene, since neither pointer is tested here. renameMaterial calls it
// only once a material is known to be open.
zevScene& zevMaterial_manager::scene() const
{
    return *api_->scene();
}

// The base, top, composite and bump members still hold nodes of the old tree afterwards. Callers
// must go on to adoptCurrent, which replaces or clears them.
void zevMaterial_manager::releaseEdits()
{
    current_.reset();
    backup_.reset();
    detachLayers();
}

// Drops just the parameter sets. Files, mappings and switches of the layers stay, and the labels
// stay in the list. Until a set is attached again, a procedural layer is not counted as one in
// use, and isSynced reads its plain field.
void zevMaterial_manager::detachLayers()
{
    for (zevMaterial_texture* layer : {&colorLayer, &specularLayer, &bumpLayer, &opacityLayer})
        layer->edit.reset();
    for (zevMaterial_texture& label : labels)
        label.edit.reset();
}

void zevMaterial_manager::openMaterial(int materialId, int objectId)
{
    // The renderer may not yet have applied what was handed to it last, and the tree is read from its shaders.
    context_->sceneModel->applyCommands();
    releaseEdits();
    zevRT_shader_params_ptr opened = api_->material_parameters(materialId);
    if (opened)
        opened->object_id = objectId;
    // Has to come before the move below, which empties `opened`. An unknown material resets the
    // part to -1, whatever the caller passed.
    objectId_ = opened ? objectId : -1;
    adoptCurrent(std::move(opened));
    // Read after adoptCurrent, because only then does base_ belong to the new material.
    appliedType_ = {materialId, base_ ? base_->definition : std::string()};
    emit materialReplaced();
}

void zevMaterial_manager::adoptCurrent(zevRT_shader_params_ptr state)
{
    current_ = std::move(state);
    // Cloned before split runs, so the backup holds the state just as it came in.
    backup_ = clonedOrNull(current_);
    if (current_) {
        split();
    } else {
        // Without this, shaderName, colorParameters and the others that test base_ would go on
        // answering for the previous material.
        top_ = base_ = composite_ = bumpWrapper_ = bumpTexture_ = nullptr;
        hasColorTexture_ = hasSpecularTexture_ = false;
    }
}

// A null state leaves nothing open, yet the signal is still sent so that listeners drop their
// pointers. It comes after updateMaterial because that builds the tree again, and pointers taken
// earlier would be stale.
void zevMaterial_manager::restoreMaterial(zevRT_shader_params_ptr state)
{
    releaseEdits();
    objectId_ = state ? state->object_id : -1;
    adoptCurrent(std::move(state));
    updateMaterial();
    emit materialReplaced();
}

void zevMaterial_manager::recordUndo()
{
    if (!backup_)
        return;
    // The backup is the state before the edit even if layer fields have already been changed, as
    // long as updateMaterial has not run since.
    context_->undo->push(LumUndo::MaterialChange)->material = backup_->clone();
}

void zevMaterial_manager::recordUndo(const zevRT_shader_params_ptr& state)
{
    if (state)
        context_->undo->push(LumUndo::MaterialChange)->material = state->clone();
}

void zevMaterial_manager::recordUndo(const QObject* source, int key)
{
    LumUndo& undo = *context_->undo;
    // Three edits in a row by one slider: the first records a step and keeps its mark in run_, the
    // next two find that mark still the newest and only continue it, so one undo goes back to
    // before the first. The QPointer turns null when the source is destroyed, so a new object at
    // the same address cannot carry on its run. A null source or a step of 0 never continues.
    if (source && run_.source == source && run_.key == key && run_.step != 0 && undo.newestMark() == run_.step &&
        undo.newestStepMayGrow()) {
        undo.continueNewest();
        return;
    }
    const std::uint64_t before = undo.mark();
    recordUndo();
    // A step refused (while an undo applies, or with nothing open) starts no run.
    run_ = undo.mark() != before ? UndoRun{source, key, undo.newestMark()} : UndoRun{};
}

zevMaterial_manager::LiveEdit zevMaterial_manager::beginLiveEdit(std::initializer_list<std::string_view> names) const
{
    LiveEdit edit{.mark = context_->undo->mark(),
                  .material = backup_ ? backup_->material : nullptr,
                  .shader = base_ ? base_->shader : nullptr};
    for (std::string_view name : names) {
        // Copies the working values, so it must be called before the first live change. Names that
        // the base lacks are left out, and with nothing open the list stays empty.
        if (zevShader_edit_parm* entry = base_ ? base_->find(name) : nullptr)
            edit.before.push_back(*entry);
    }
    return edit;
}

void zevMaterial_manager::updateLiveEdit()
{
    context_->undo->makeLiveEdit([this] { updateMaterial(); });
}

void zevMaterial_manager::endLiveEdit(const LiveEdit& edit, bool kept)
{
    // Steps recorded meanwhile hold the live values, because the backup follows what the renderer
    // was given. If a value was 0.2 before and 0.6 during the live edit, such a step has 0.6 and
    // gets 0.2 back here. This is done whether the edit is kept or dropped.
    for (LumUndo_elem* step : context_->undo->stepsSince(edit.mark, LumUndo::MaterialChange)) {
        if (step->material && step->material->material == edit.material)
            giveValues(*step->material, edit.shader, edit.before);
    }
    // For a dropped edit only the recorded steps are corrected. The values in the open base are
    // not put back here.
    if (!kept)
        return;
    // The shader is compared as well as the material, since the saved values belong to the
    // parameters of that one shader.
    if (!backup_ || backup_->material != edit.material || !base_ || base_->shader != edit.shader) {
        // The material is no longer open: the edit stays in the scene without a step.
        context_->undo->noteChangeOutsideTheHistory();
        return;
    }
    // The backup already contains the live values. Putting the earlier ones into a copy leaves
    // other edits made meanwhile as they are.
    zevRT_shader_params_ptr before = backup_->clone();
    giveValues(*before, edit.shader, edit.before);
    recordUndo(before);
    endUndoRun();
}

zevRT_shader_params_ptr zevMaterial_manager::backupCopy() const
{
    return clonedOrNull(backup_);
}

const char* zevMaterial_manager::shaderName() const
{
    // Points into the base's own string, so it is valid only while that base lives and keeps its
    // definition.
    return base_ ? base_->definition.c_str() : nullptr;
}

const char* zevMaterial_manager::materialName() const
{
    const zevMaterial* material = current_ ? current_->material : nullptr;
    // Never null. An open material without a name gets the placeholder too.
    return material && material->name ? material->name : noMaterial;
}

int zevMaterial_manager::materialId() const
{
    return current_ && current_->material ? current_->material->id : -1;
}

bool zevMaterial_manager::renameMaterial(const char* name, bool force)
{
    // Tested before the search for used names, in which the material's own name could count as
    // taken.
    if (qstrcmp(name, materialName()) == 0)
        return true;
    if (!current_ || !current_->material)
        return false;
    if (!force && context_->sceneModel->isMaterialNameUsed(QString::fromUtf8(name)))
        return false;
    {
        // Held for the write to the scene alone, and released before the scene model is told.
        const std::scoped_lock lock(*api_);
        zev_material_rename(scene(), current_->material, name);
    }
    // A new name is no step.
    context_->sceneModel->markChangedWithoutStep();
    return true;
}

void zevMaterial_manager::rememberMaterial(int materialId)
{
    // Only the first material is kept. With 4 open and a drag passing over 7 and then 9, the
    // history holds 4 alone, and restoring opens 4. It must be called before the hovered material
    // is opened.
    if (history_.empty() && current_ && this->materialId() != materialId)
        history_.emplace_back(this->materialId(), objectId_);
}

void zevMaterial_manager::restoreRememberedMaterial()
{
    if (history_.empty())
        return;
    // Copied out by value, because pop_back destroys the element.
    const auto [materialId, objectId] = history_.back();
    history_.pop_back();
    openMaterial(materialId, objectId);
}

std::vector<zevShader_edit_parm*> zevMaterial_manager::colorParameters() const
{
    std::vector<zevShader_edit_parm*> found;
    if (base_) {
        for (zevShader_edit_parm& entry : base_->entries) {
            if (entry.type == zevCOLOR)
                found.push_back(&entry);
        }
    }
    return found;
}

bool zevMaterial_manager::setColorParameter(const char* name, const QString& colorName, float r, float g, float b)
{
    if (!base_) {
        zev_error("No material assigned!\n");
        return false;
    }
    zevShader_edit_parm* entry = base_->find(name);
    zevColor* color = entry ? entry->color() : nullptr;
    if (!color)
        return false;
    *color = {r, g, b};
    // An empty name leaves an earlier one in place; setColorName called directly with an empty
    // name removes it.
    if (!colorName.isEmpty())
        setColorName(name, colorName);
    return true;
}

void zevMaterial_manager::setColorName(const char* parameter, const QString& colorName)
{
    if (!base_)
        return;
    // The equals sign belongs to the prefix, so that "a" does not match "ab=Red".
    const QString prefix = QString::fromUtf8(parameter) + '=';
    QStringList parts = QString::fromStdString(base_->attributes).split(attributeSeparator, Qt::SkipEmptyParts);
    parts.removeIf([&](const QString& part) { return part.startsWith(prefix); });
    // The new part goes to the end: "a=Red;;;b=Blue" with Green for a becomes "b=Blue;;;a=Green".
    if (!colorName.isEmpty())
        parts.append(prefix + colorName);
    base_->attributes = parts.join(attributeSeparator).toStdString();
}

QString zevMaterial_manager::colorName(const char* parameter) const
{
    if (!base_)
        return {};
    const QString prefix = QString::fromUtf8(parameter) + '=';
    for (const QString& part :
         QString::fromStdString(base_->attributes).split(attributeSeparator, Qt::SkipEmptyParts)) {
        if (part.startsWith(prefix))
            return part.mid(prefix.size());
    }
    return {};
}

void zevMaterial_manager::writeParameters(QXmlStreamWriter& writer) const
{
    if (!base_) {
        qWarning("No material assigned!");
        return;
    }
    writer.writeStartElement("parameters");
    for (const zevShader_edit_parm& entry : base_->entries) {
        writer.writeStartElement("parameter");
        writer.writeAttribute("name", QString::fromStdString(entry.name));
        // Both the declared type and the value held are tested before the value is read. An entry
        // that fits no branch is still written, with its name only.
        if (entry.type == zevCOLOR && entry.is<zevColor>()) {
            const zevColor& color = entry.as<zevColor>();
            writer.writeAttribute("type", "zevCOLOR");
            writer.writeAttribute("red", formatted(color.r));
            writer.writeAttribute("green", formatted(color.g));
            writer.writeAttribute("blue", formatted(color.b));
        } else if (entry.type == zevFLOAT && entry.is<float>()) {
            writer.writeAttribute("type", "zevFLOAT");
            writer.writeAttribute("value", formatted(entry.as<float>()));
        } else if (entry.type == zevINT && entry.is<int>()) {
            writer.writeAttribute("type", "zevINT");
            writer.writeAttribute("value", QString::number(entry.as<int>()));
        } else if (entry.type == zevBOOLEAN && entry.is<bool>()) {
            writer.writeAttribute("type", "zevBOOLEAN");
            writer.writeAttribute("value", entry.as<bool>() ? "true" : "false");
        } else if (entry.type == zevSTRING && entry.is<std::string>()) {
            writer.writeAttribute("type", "zevSTRING");
            writer.writeAttribute("value", QString::fromStdString(entry.as<std::string>()));
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

bool zevMaterial_manager::isSynced(const zevMaterial_texture* layer) const
{
    if (!layer) {
        // Without a layer, the first enabled one of colour, bump and specular answers, and opacity
        // does if none is, even when it is switched off itself.
        layer = &opacityLayer;
        for (const zevMaterial_texture* candidate : {&colorLayer, &bumpLayer, &specularLayer}) {
            if (candidate->enabled) {
                layer = candidate;
                break;
            }
        }
    }
    // A procedural texture keeps the flag among its own parameters. The layer's field counts only
    // when no such value is found.
    if (layer->procedural && layer->edit) {
        if (const bool* sync = layer->edit->value_of<bool>("sync"))
            return *sync;
    }
    return layer->sync;
}

void zevMaterial_manager::setSynced(bool synced)
{
    for (zevMaterial_texture* layer : {&colorLayer, &bumpLayer, &specularLayer, &opacityLayer}) {
        // Chooses between parameter and field by the same test as isSynced. Labels are not
        // touched.
        if (layer->procedural && layer->edit)
            zevLayer_parameters::write(*layer->edit, "sync", synced);
        else
            layer->sync = synced;
    }
}

void zevMaterial_manager::syncTextureMapping(zevMaterial_texture* layer)
{
    if (!layer || !isSynced(layer))
        return;
    const zevMaterial_texture* source = nullptr;
    for (const zevMaterial_texture* candidate : {&colorLayer, &bumpLayer, &specularLayer, &opacityLayer}) {
        // The first match in the order colour, bump, specular, opacity wins, so a specular layer
        // takes its placement from colour even if bump is synced too.
        if (candidate != layer && candidate->enabled && candidate->procedural == layer->procedural &&
            isSynced(candidate)) {
            source = candidate;
            break;
        }
    }
    // The source is of the layer's own kind, so procedural layers end here and only picture layers
    // copy placement.
    if (!source || source->procedural)
        return;
    layer->angle = source->angle;
    layer->contrast = source->contrast;
    layer->flipU = source->flipU;
    layer->flipV = source->flipV;
    layer->keepAspect = source->keepAspect;
    layer->mapping = source->mapping;
    layer->wrap = source->wrap;
    layer->scaleU = source->scaleU;
    layer->scaleV = source->scaleV;
    layer->shiftU = source->shiftU;
    layer->shiftV = source->shiftV;
    layer->projection = source->projection;
}

int zevMaterial_manager::proceduralTextureUseCount(const QString& definition) const
{
    int count = 0;
    for (const zevMaterial_texture* layer : {&colorLayer, &bumpLayer, &specularLayer})
        count += layer->procedural && layer->edit && layer->file == definition;
    return count;
}

int zevMaterial_manager::proceduralTextureCount() const
{
    int count = 0;
    for (const zevMaterial_texture* layer : {&colorLayer, &bumpLayer, &specularLayer})
        count += layer->procedural && layer->edit;
    return count;
}

void zevMaterial_manager::saveState()
{
    if (current_)
        savedStates_.push_back(std::make_shared<zevRT_shader_params>(*current_));
}

void zevMaterial_manager::restoreSavedState()
{
    if (savedStates_.empty())
        return;
    // The state saved last comes back first. The backup and the part's id stay as they are and the
    // renderer is told nothing, so a following recordUndo still stores what it was last given.
    current_ = std::move(savedStates_.back());
    savedStates_.pop_back();
    // The base and layers still refer to the replaced tree until this has run.
    split();
    emit materialReplaced();
}

zevMaterial_texture* zevMaterial_manager::layerByIndex(int index)
{
    constexpr int firstLabel = 1000;
    switch (index) {
    case 0:
        return &colorLayer;
    case 1:
        return &specularLayer;
    case 2:
        return &bumpLayer;
    case 3:
        return &opacityLayer;
    default:
        const size_t label = size_t(index - firstLabel);
        // Index 1002 gives the third label, or null when there are fewer. An index such as 7 wraps
        // to a huge label number, which the first test rejects. The pointer is valid until the
        // list of labels changes.
        return index >= firstLabel && label < labels.size() ? &labels[label] : nullptr;
    }
}
