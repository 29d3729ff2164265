/*
 * Gives the move tool access to the projections of the open material's layers, as frames in the
 * model's space. Each call looks the layer up anew through the material manager, so no pointer to
 * a layer outlives a call. `placement` and `setPlacement` undo each other through
 * `textureSpaceToModel`. `setPlacement` only changes the layer's field; `updateMaterial` then has
 * the manager rebuild and apply the material.
 */
#include "desktop/material_editor/texture_mapping_tool.h"

#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/texture_space.h"
#include "core/scene/scene.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/material_manager/material_manager.h"
#include "desktop/realtime/move_tool/move_tool.h"
#include "engine_api/api.h"

// A layer's projection takes points from the space in which the textures see the part into the texture's frame; the
// tool's placement takes the frame into the space of the part's model node. Both are row-vector matrices.

void LumMaterialTexturePlacement::begin()
{
    static int begun = 0;
    // Numbers start at 1, so a placement that was never begun keeps 0 and matches none. The
    // counter is shared by all objects, so two of them cannot use the same number.
    placement_ = ++begun;
}

zevMaterial_texture* LumMaterialTexturePlacement::layerOf(int layer) const
{
    zevMaterial_manager* manager = context_->materialManager;
    return manager && manager->materialId() != -1 ? manager->layerByIndex(layer) : nullptr;
}

zevMatrix LumMaterialTexturePlacement::textureSpaceToModel() const
{
    zevMaterial_manager* manager = context_->materialManager;
    zevRT_api* api = context_->renderContext->api;
    if (!manager || !api || !api->scene() || manager->objectId() == -1)
        return {};
    const zevObject* object = zev_object_from_id(*api->scene(), manager->objectId());
    zevMatrix model;
    if (!object || !context_->sceneModel->modelMatrixOfObject(manager->objectId(), model))
        return {};
    // With row vectors the left factor applies first: out of the texture space, then through the
    // inverse of the model matrix.
    return zevTexture_space(object).matrix().inverse() * model.inverse();
}

bool LumMaterialTexturePlacement::hasLayer(int layer) const
{
    const zevMaterial_texture* texture = layerOf(layer);
    return texture && texture->enabled;
}

zevMatrix LumMaterialTexturePlacement::placement(int layer) const
{
    const zevMaterial_texture* texture = layerOf(layer);
    return texture ? texture->projection.inverse() * textureSpaceToModel() : zevMatrix();
}

void LumMaterialTexturePlacement::setPlacement(int layer, const zevMatrix& matrix)
{
    // This solves `placement` for the projection. With T for the space matrix and P for the
    // projection, T * (P⁻¹ * T)⁻¹ gives P again.
    if (zevMaterial_texture* texture = layerOf(layer))
        texture->projection = textureSpaceToModel() * matrix.inverse();
}

int LumMaterialTexturePlacement::mappingKind(int layer) const
{
    const zevMaterial_texture* texture = layerOf(layer);
    return texture ? texture->mapping : 0;
}

bool LumMaterialTexturePlacement::moveToImagePoint(int layer, int x, int y)
{
    zevMaterial_texture* texture = layerOf(layer);
    // Without a layer there is no pick, so the callback does not run either.
    if (texture && beforePick_)
        beforePick_();
    return texture && context_->materialManager->moveTextureToImagePoint(texture, x, y);
}

void LumMaterialTexturePlacement::updateMaterial()
{
    zevMaterial_manager* manager = context_->materialManager;
    if (!manager || manager->materialId() == -1)
        return;
    manager->updateMaterial();
}

void LumMaterialTexturePlacement::recordUndo()
{
    zevMaterial_manager* manager = context_->materialManager;
    if (!manager || manager->materialId() == -1)
        return;
    // The drags of one placement are one step, while no other step has been recorded since.
    manager->recordUndo(context_->moveTool, placement_);
}
