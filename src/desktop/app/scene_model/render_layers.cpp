// The names of the render layers, and the layer of each part.

#include "core/scene/hierarchy/identifiers.h"
#include "desktop/app/context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "engine_api/api.h"

#include <mutex>
#include <optional>

namespace {

/// Gives each part of the subtree the layer that `newLayer` makes of its own, as one undo step.
template <class Mapping>
void changeLayers(LumNode& subtree, zevRT_api& api, LumUndo& undo, const Mapping& newLayer)
{
    // Every change pushed below belongs to this one group, so a single undo takes back the whole
    // subtree.
    const LumUndo::Group step(undo);
    subtree.visit([&](const LumNode& node) {
        if (node.kind != LumNode::Object)
            return;
        const int layer = zev_object_render_layer_get(*api.scene(), node.objectId);
        // A material part is passed over when the walk reaches it from above, and changed only
        // when it is itself the top of the subtree. A part whose layer would stay the same gets no
        // undo element and does not mark the scene changed.
        if ((node.materialPart && &node != &subtree) || newLayer(layer) == layer)
            return;
        LumUndo_elem* element = undo.push(LumUndo::RenderLayerChange);
        element->objectId = node.objectId;
        // The layer from before the change, which undo puts back.
        element->layer = layer;
        const std::lock_guard lock(api);
        zev_object_render_layer_set(*api.scene(), node.objectId, newLayer(layer));
        api.scene_modified(false, true);
    });
}

} // namespace

void LumNode::setRenderLayer(int layer)
{
    changeLayers(*this, *sceneModel_.api_, *sceneModel_.owner_.undo, [layer](int) { return layer; });
}

void LumNode::removeRenderLayerIndex(int layer)
{
    // Layers are list indices, so those above the removed one move down by one. Removing 1 turns
    // the layers 0, 1, 2, 3 into 0, NoLayer, 1, 2.
    changeLayers(*this, *sceneModel_.api_, *sceneModel_.owner_.undo,
                 [layer](int own) { return own == layer ? NoLayer : own - (own > layer); });
}

int LumNode::renderLayer()
{
    std::optional<int> common;
    visit([&](const LumNode& node) {
        if (node.kind != Object)
            return;
        const int own = zev_object_render_layer_get(sceneModel_.scene(), node.objectId);
        // The first part sets the value and later ones must agree. Layers 2, 2, 3 give 2, 2,
        // MixedLayers, and it stays mixed from there, as no part's own layer equals MixedLayers.
        common = common.value_or(own) == own ? own : MixedLayers;
    });
    // A subtree without objects has no common layer and also reports MixedLayers.
    return common.value_or(MixedLayers);
}

bool LumNode::usesRenderLayer(int layer)
{
    bool used = false;
    visit([&](const LumNode& node) {
        const int own = node.kind == Object ? zev_object_render_layer_get(sceneModel_.scene(), node.objectId) : NoLayer;
        // Asked for NoLayer, this tells whether any layer at all is in use.
        used |= own != NoLayer && (layer == NoLayer || layer == own);
    });
    return used;
}

QStringList LumSceneModel::renderLayers() const
{
    zevRT_settings settings;
    api_->get_settings(settings, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::RenderLayerNames);
    QStringList names;
    for (const char* name : std::span(settings.item.texts, settings.item_count))
        names.append(QString::fromUtf8(name));
    return names;
}

void LumSceneModel::storeRenderLayers(const QStringList& names)
{
    // Owns the UTF-8 bytes that `texts` points to, so it must live until set_settings has
    // returned. Growing the list moves the arrays but not their bytes.
    QByteArrayList encoded;
    std::vector<const char*> texts;
    for (const QString& name : names)
        texts.push_back(encoded.emplace_back(name.toUtf8()).constData());

    zevRT_settings settings;
    settings.item.texts = texts.data();
    settings.item_count = int(texts.size());
    api_->set_settings(settings, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::RenderLayerNames);
}

void LumSceneModel::recordRenderLayers(const QStringList& names)
{
    // Undone after the parts, which then name their layers again.
    LumUndo_elem* element = owner_.undo->push(LumUndo::RenderLayerChange);
    // No part has this number: it marks the element as holding the list of names, not one part's
    // layer.
    element->objectId = -1;
    element->names = names;
}

int LumSceneModel::addRenderLayer(const QString& name)
{
    const QStringList names = renderLayers();
    if (names.contains(name))
        return -1;
    recordRenderLayers(names);
    storeRenderLayers(names + QStringList{name});
    // The size before the addition is the new index: with three layers there, the new one is 3.
    return int(names.size());
}

bool LumSceneModel::renameRenderLayer(int index, const QString& name)
{
    QStringList names = renderLayers();
    if (index < 0 || index >= names.size() || names.contains(name))
        return false;
    // Parts refer to a layer by index, so a new name needs no change to them.
    names[index] = name;
    storeRenderLayers(names);
    return true;
}

bool LumSceneModel::removeRenderLayer(int index)
{
    QStringList names = renderLayers();
    if (index < 0 || index >= names.size())
        return false;
    const LumUndo::Group step(*owner_.undo);
    // Recorded ahead of the parts' changes because undo runs backwards.
    recordRenderLayers(names);
    if (root_)
        root_->removeRenderLayerIndex(index);
    names.removeAt(index);
    storeRenderLayers(names);
    return true;
}

bool LumSceneModel::isRenderLayerUsed(int index) const
{
    return root_ && root_->usesRenderLayer(index);
}
