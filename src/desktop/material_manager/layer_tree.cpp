// How the manager splits a material's tree into layers, and builds the tree again from them.

#include "core/scene/scene.h"
#include "core/scene/shading/shader.h"
#include "core/scenelang/scene_api.h"
#include "desktop/app/context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/material_manager/layer_parameters.h"
#include "desktop/material_manager/material_manager.h"
#include "engine_api/api.h"

#include <mutex>

using namespace zevLayer_parameters;
using Entry = zevShader_edit_parm;
using Set = zevRT_shader_params;

namespace {

constexpr const char* compositeShader = "zev_composite";
constexpr const char* bumpShader = "zev_bumpmap";
constexpr const char* labelShader = "zev_advanced";
constexpr const char* grainorPlastic = "zev_grainor_plastic";
constexpr const char* measuredBumpSuffix = ".zgx";

constexpr zevType shaderArray = zev_array_of(zevSHADER);

// Both name and type must match, so a "shaders" entry of another type counts as none. The result
// points into the set's own entries.
Entry* shaderArrayEntry(Set& set)
{
    const auto found = std::ranges::find_if(
        set.entries, [](const Entry& entry) { return entry.name == "shaders" && entry.type == shaderArray; });
    return found == set.entries.end() ? nullptr : &*found;
}

zevRT_shader_params_ptr subSetOf(Set& set, const char* name)
{
    Entry* entry = set.find(name);
    return entry ? entry->sub_set : nullptr;
}

// The reset comes first, so a null shader leaves a default label, and a parameter that the shader
// lacks keeps its default.
void readLabel(zevMaterial_texture& label, const zevRT_shader_params_ptr& shader)
{
    label.reset();
    if (!shader)
        return;
    if (Entry* slot = shader->find_flagged(Entry::ColorTexture); slot && slot->sub_set)
        readColorTexture(label, slot->sub_set);
    read(*shader, "specular", label.labelSpecular);
    read(*shader, "ior", label.labelIor);
    read(*shader, "use_diffuse_map_alpha", label.useDiffuseMapAlpha);
    read(*shader, "opacity_mode", label.opacityMode);
}

/// Opacity modes 1, 2 and 3 take the alpha, the colour or its inverse; a mode without either bit means the alpha.
int writtenOpacityMode(int mode)
{
    constexpr int modeBits = 3;
    constexpr int byAlpha = 1;
    // Mode 4 has neither low bit and becomes 1; mode 6 has bit 2 and is kept whole, higher bits
    // included.
    return (mode & modeBits) == 0 ? byAlpha : mode;
}

} // namespace

// Reads `current_` from the outside in: composite, bump wrapper, base. The members then point into
// that same tree, which `rebuild` later changes in place.
void zevMaterial_manager::split()
{
    for (zevMaterial_texture* layer : {&colorLayer, &bumpLayer, &specularLayer, &opacityLayer})
        layer->reset();
    labels.clear();
    composite_ = top_ = base_ = bumpWrapper_ = bumpTexture_ = nullptr;
    hasColorTexture_ = hasSpecularTexture_ = false;

    top_ = current_;
    if (current_->definition == compositeShader) {
        composite_ = current_;
        if (Entry* shaders = shaderArrayEntry(*current_); shaders && !shaders->sub_sets.empty()) {
            const size_t count = shaders->sub_sets.size();
            // The last shader of the array is the surface under the labels. Four entries thus give
            // three labels.
            labels.resize(count - 1);
            for (size_t i = 0; i + 1 < count; ++i)
                readLabel(labels[i], shaders->sub_sets[i]);
            // Only the first label can be the cutout, as `rebuild` puts the opacity layer in
            // front. Of three labels, two are then left.
            if (!labels.empty() && labels.front().useDiffuseMapAlpha) {
                opacityLayer = labels.front();
                labels.erase(labels.begin());
            }
            top_ = shaders->sub_sets.back() ? shaders->sub_sets.back() : current_;
        }
    }
    readLayers(*top_);
}

// `top` must be `*top_`, since `bumpWrapper_` and `base_` are taken from the member.
void zevMaterial_manager::readLayers(zevRT_shader_params& top)
{
    if (top.definition == bumpShader) {
        bumpWrapper_ = top_;
        bumpTexture_ = subSetOf(top, "bumpmap");
        base_ = subSetOf(top, "shader");
    } else {
        base_ = top_;
    }
    if (bumpTexture_)
        readBumpTexture(bumpLayer, bumpTexture_);
    // Without a base the colour and specular layers stay reset, and `updateMaterial` does nothing
    // until there is one.
    if (!base_) {
        zev_error("Missing material for bumpmap extraction!\n");
        return;
    }

    hasColorTexture_ = base_->has(Set::HasColorTexture);
    hasSpecularTexture_ = base_->has(Set::HasSpecularTexture);
    const auto readSlot = [&](bool present, Entry::Flag hint, zevMaterial_texture& layer) {
        if (Entry* slot = present ? base_->find_flagged(hint) : nullptr; slot && slot->sub_set)
            readColorTexture(layer, slot->sub_set);
    };
    readSlot(hasColorTexture_, Entry::ColorTexture, colorLayer);
    readSlot(hasSpecularTexture_, Entry::SpecularTexture, specularLayer);
}

// Builds a shader with the scene builder and returns its parameters, or null if that fails.
// `build` relies on its callers here to hold the lock on the API.
zevRT_shader_params_ptr zevMaterial_manager::buildWith(const char* definition,
                                                       const std::function<void(zevScene_api&)>& parameters)
{
    if (!builder_ || !current_)
        return nullptr;
    zevShader* shader = nullptr;
    if (builder_->begin_shader(nullptr, definition)) {
        if (parameters)
            parameters(*builder_);
        // Fetched before `end_shader`, which closes the shader. That call also follows a failed
        // `begin_shader`.
        shader = builder_->current_shader();
    }
    builder_->end_shader(true);
    return shader ? api_->material_parameters(materialId(), shader) : nullptr;
}

zevRT_shader_params_ptr zevMaterial_manager::build(const char* definition)
{
    return buildWith(definition, {});
}

Entry* zevMaterial_manager::textureParameter(bool colorSlot) const
{
    return base_ ? base_->find_flagged(colorSlot ? Entry::ColorTexture : Entry::SpecularTexture) : nullptr;
}

// Writes the layers into the tree, applies it and keeps a copy. The lock covers only the
// rebuilding and is released before the parameters are applied.
void zevMaterial_manager::updateMaterial()
{
    if (!base_)
        return;
    {
        const std::scoped_lock lock(*api_);
        rebuild();
    }
    current_->object_id = objectId_;
    api_->apply_material_parameters(*current_);
    // A clone, because the next rebuild writes into the same sets and would change a shared backup
    // with them.
    backup_ = current_->clone();

    // A part's row in the scene tree shows whether its material is a light.
    const std::pair<int, std::string> type{materialId(), base_->definition};
    // Rows are told only when the material or its base shader differs from the last one applied,
    // so a changed colour or placement does not touch the tree.
    if (type != appliedType_) {
        appliedType_ = type;
        context_->sceneModel->applyCommands();
        LumNodeList parts;
        context_->sceneModel->partsWithMaterial(parts, type.first);
        for (LumNode* part : parts)
            emit context_->sceneModel->nodeMaterialChanged(part);
    }
}

// Works from the inside out, since each level points to the one below: base textures, bump
// wrapper, then composite. With cutout, two labels and bump, the composite holds cutout, label,
// label, wrapper, and the wrapper holds the base.
void zevMaterial_manager::rebuild()
{
    base_->set(Set::ShadowShader, false);
    if (top_)
        top_->flags = base_->flags;

    if (hasColorTexture_)
        writeBaseTexture(colorLayer, true);
    if (hasSpecularTexture_)
        writeBaseTexture(specularLayer, false);

    if (bumpLayer.enabled) {
        writeBump();
        top_ = bumpWrapper_ ? bumpWrapper_ : base_;
    } else {
        top_ = base_;
        // Forgetting both makes `writeBump` build a new pair when bump is switched on again.
        bumpWrapper_ = bumpTexture_ = nullptr;
    }

    std::vector<zevMaterial_texture*> layers;
    // The cutout goes first, where `split` looks for it.
    if (opacityLayer.enabled) {
        opacityLayer.useDiffuseMapAlpha = true;
        layers.push_back(&opacityLayer);
    }
    for (zevMaterial_texture& label : labels)
        layers.push_back(&label);
    if (layers.empty()) {
        composite_ = nullptr;
        current_ = top_;
        return;
    }
    if (!composite_)
        composite_ = build(compositeShader);
    // If no composite can be built, the material is still applied, without its labels and cutout.
    if (!composite_) {
        current_ = top_;
        return;
    }
    current_ = composite_;
    writeComposite(layers);
}

void zevMaterial_manager::writeBaseTexture(zevMaterial_texture& layer, bool colorSlot)
{
    Entry* slot = textureParameter(colorSlot);
    if (!slot)
        return;
    const zevColor color = slot->color() ? *slot->color() : zevColor{0, 0, 0};
    if (!layer.enabled) {
        // Only the slot is emptied. `layer.edit` keeps the texture, so a picture of the fitting
        // kind is reused when the layer is switched on again.
        slot->sub_set = nullptr;
        return;
    }

    if (layer.procedural) {
        // A set already in the slot stays unless the shader was replaced; `layer.edit` then
        // follows the slot below.
        if (layer.shaderReplaced || !slot->sub_set) {
            layer.shaderReplaced = false;
            slot->sub_set = layer.edit;
        }
    } else {
        // The alpha of a picture cuts the surface out only where the base shader takes it.
        const bool takesAlpha = colorSlot && ((base_->definition == "zev_advanced" && slot->name == "diffuse") ||
                                              (base_->definition == "zev_emissive" && slot->name == "color"));
        // A missing parameter counts as wanted. The diffuse slot of "zev_advanced" thus gets
        // "texture_rgba" unless the value is false, and the specular slot gets "texture_rgb" in
        // any case.
        const bool* alphaWanted = base_->value_of<bool>("use_diffuse_map_alpha");
        const std::string wanted = takesAlpha && (!alphaWanted || *alphaWanted) ? rgbaTexture : rgbTexture;
        const auto fits = [&](const zevRT_shader_params_ptr& texture) {
            return texture && texture->definition == wanted;
        };
        // The set in the slot is preferred, then the layer's last one; a new one is built only if
        // neither is of the wanted kind.
        if (!fits(slot->sub_set))
            slot->sub_set = fits(layer.edit) ? layer.edit : build(wanted.c_str());
    }
    layer.edit = slot->sub_set;
    if (layer.edit)
        writeColorTexture(layer, *layer.edit, color);
}

void zevMaterial_manager::writeBump()
{
    zevMaterial_texture& layer = bumpLayer;
    const char* imageKind = layer.normalMap ? normalTexture : heightTexture;
    // A picture's set is reused only if it is of the right kind and still the layer's own. Going
    // from a height map to a normal map therefore builds texture and wrapper anew.
    const bool reusable = bumpWrapper_ && bumpTexture_ &&
                          (layer.procedural ? layer.edit != nullptr
                                            : bumpTexture_->definition == imageKind && layer.edit == bumpTexture_);
    if (reusable) {
        bumpTexture_ = layer.procedural ? layer.edit : bumpTexture_;
    } else {
        bumpTexture_ = layer.procedural ? layer.edit : build(imageKind);
        // No texture means no wrapper, so the one check below covers both failures, and `rebuild`
        // falls back to the bare base.
        bumpWrapper_ = bumpTexture_ ? build(bumpShader) : nullptr;
    }
    layer.shaderReplaced = false;
    if (!bumpWrapper_) {
        zev_warning("Missing bumpmap material!\n");
        return;
    }
    if (Entry* texture = bumpWrapper_->find("bumpmap"))
        texture->sub_set = bumpTexture_;
    // Linked again on each pass, because `setShader` may have put another base in place.
    if (Entry* material = bumpWrapper_->find("shader"))
        material->sub_set = base_;
    writeBumpTexture(layer, *bumpTexture_);
    layer.edit = bumpTexture_;
}

void zevMaterial_manager::writeComposite(std::vector<zevMaterial_texture*>& layers)
{
    Entry* shaders = shaderArrayEntry(*composite_);
    if (!shaders)
        return;
    std::vector<zevRT_shader_params_ptr>& parts = shaders->sub_sets;
    // The surface is taken out so that it is not treated as a label, and goes back to the end
    // below. With the same top and one more label, [A, B, top] becomes [A, B], then [A, B, null],
    // and the null is built.
    std::erase(parts, top_);
    parts.resize(layers.size());

    bool usesAlpha = false;
    for (size_t i = 0; i < layers.size(); ++i) {
        zevMaterial_texture& layer = *layers[i];
        // Sets are reused by position, not by layer: switching the cutout on shifts the labels by
        // one place. The values below are therefore written on each pass.
        if (!parts[i] || parts[i]->definition != labelShader)
            parts[i] = build(labelShader);
        // A part that cannot be built stays null and holds its place; `readLabel` reads it back as
        // a default label.
        if (!parts[i])
            continue;
        Set& label = *parts[i];
        Entry* diffuse = label.find_flagged(Entry::ColorTexture);
        if (!diffuse)
            continue;
        if (diffuse->color())
            *diffuse->color() = {0, 0, 0};
        if (!diffuse->sub_set || diffuse->sub_set->definition != rgbaTexture)
            diffuse->sub_set = build(rgbaTexture);
        if (!diffuse->sub_set) {
            zev_error("Could not create label texture?\n");
            continue;
        }
        // Labels and the cutout take pictures only.
        layer.procedural = false;
        writeColorTexture(layer, *diffuse->sub_set, {0, 0, 0});
        layer.edit = diffuse->sub_set;
        write(label, "alpha", 0.0f);
        write(label, "ior", layer.labelIor);
        write(label, "fresnel", true);
        write(label, "specular", layer.labelSpecular);
        write(label, "use_diffuse_map_alpha", layer.useDiffuseMapAlpha);
        // The layer keeps its own mode while its alpha is off; only the written value is 0.
        write(label, "opacity_mode", layer.useDiffuseMapAlpha ? writtenOpacityMode(layer.opacityMode) : 0);
        usesAlpha |= layer.useDiffuseMapAlpha;
    }
    // The surface must come last, as `split` takes the last entry for it.
    parts.push_back(top_);
    write(*composite_, "opacity_map", opacityLayer.enabled ? 1 : 0);
    if (usesAlpha)
        composite_->set(Set::ShadowShader);
}

// Replaces the base shader in the manager alone; the tree follows with the next `updateMaterial`.
// On failure the old base, the layers and the remembered values are unchanged.
bool zevMaterial_manager::setShader(const char* definition)
{
    if (!current_ || !base_) {
        zev_error("Cannot be called without being initialized!\n");
        return false;
    }
    zevRT_shader_params_ptr replacement;
    {
        const std::scoped_lock lock(*api_);
        if (!zev_shader_definition_lookup(scene(), definition)) {
            zev_warning("Unknown shader \"%s\"\n", definition);
            return false;
        }
        replacement = build(definition);
    }
    if (!replacement)
        return false;

    // A bump file of this kind does not outlast a "zev_grainor_plastic" base, so its name is
    // cleared as well.
    if (base_->definition == grainorPlastic && bumpLayer.enabled && bumpLayer.file.contains(measuredBumpSuffix)) {
        bumpLayer.enabled = false;
        bumpLayer.file.clear();
    }

    // Colour and roughness carry over; only what the new shader has is set.
    for (Entry& entry : base_->entries) {
        if ((entry.name == "diffuse" || entry.name == "base" || entry.name == "color") && entry.color())
            defaultDiffuse_ = *entry.color();
        else if (entry.name == "specular" && entry.color())
            defaultSpecular_ = *entry.color();
        else if (entry.name == "roughness" && entry.is<float>())
            defaultRoughness_ = entry.as<float>();
    }
    // A shader with "glass" in its name keeps its own roughness, while the remembered value waits
    // for the next shader.
    for (Entry& entry : replacement->entries) {
        if ((entry.name == "diffuse" || entry.name == "base" || entry.name == "color") && entry.color())
            *entry.color() = defaultDiffuse_;
        else if (entry.name == "specular" && entry.color())
            *entry.color() = defaultSpecular_;
        else if (entry.name == "roughness" && entry.is<float>() &&
                 std::string_view(definition).find("glass") == std::string_view::npos)
            entry.as<float>() = defaultRoughness_;
    }

    base_ = std::move(replacement);
    // Read again because the new base may lack a slot, and `rebuild` and `setProceduralTexture` go
    // by these flags.
    hasColorTexture_ = base_->has(Set::HasColorTexture);
    hasSpecularTexture_ = base_->has(Set::HasSpecularTexture);
    if (!base_->has(Set::NotLight))
        bumpLayer.enabled = opacityLayer.enabled = false;
    return true;
}

// Slot 0 is colour, 1 specular and 2 bump. Only the layer changes here; the texture enters the
// tree with the next `updateMaterial`.
bool zevMaterial_manager::setProceduralTexture(const char* definition, int slot)
{
    if (!current_ || !base_) {
        zev_error("Cannot be called without being initialized!\n");
        return false;
    }
    constexpr int colorSlot = 0, specularSlot = 1, bumpSlot = 2;
    // A slot that the base does not have is refused. Bump needs no such check, as it wraps the
    // base from outside.
    if ((slot == colorSlot && !hasColorTexture_) || (slot == specularSlot && !hasSpecularTexture_))
        return false;
    zevMaterial_texture& layer = slot == bumpSlot ? bumpLayer : slot == specularSlot ? specularLayer : colorLayer;

    zevRT_shader_params_ptr texture;
    {
        const std::scoped_lock lock(*api_);
        if (!zev_shader_definition_lookup(scene(), definition)) {
            zev_warning("Unknown shader \"%s\"\n", definition);
            return false;
        }
        texture = build(definition);
    }
    if (!texture)
        return false;
    layer.edit = layer.proceduralEdit = texture;
    // `shaderReplaced` makes `writeBaseTexture` put the new set into a slot that already holds
    // one; without it the old pattern would stay.
    layer.procedural = layer.enabled = layer.shaderReplaced = layer.sync = true;
    layer.file = layer.name = QString::fromUtf8(definition);
    return true;
}
