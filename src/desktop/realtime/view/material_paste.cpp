/*
 * Hands a material to an object through the scene model and then announces the change, after a
 * lookup that chooses between sharing and copying.
 */
#include "desktop/realtime/view/material_paste.h"

#include "core/scene/shading/material.h"
#include "desktop/app/context.h"
#include "desktop/app/input_context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"

namespace {

bool isLibraryMaterial(zevRT_api& api, int materialId)
{
    // The lock covers both the lookup and the reading of the flag, and is released before `assign`
    // changes the scene.
    const std::lock_guard lock(api);
    const zevMaterial* material = zev_material_from_id(*api.scene(), materialId);
    return material && material->has(zevMaterial::InLibrary);
}

void assign(LumContext& context, int materialId, int objectId, bool copy)
{
    context.sceneModel->assignMaterial(materialId, objectId, copy, true, true, false);
    context.inputContext->dispatch(LumInput::ProjectMaterialsChanged);
}

} // namespace

void pasteMaterial(LumContext& context, int materialId, int objectId)
{
    // An id without a material counts as not from the library, so no copy is asked for.
    assign(context, materialId, objectId, isLibraryMaterial(*context.renderContext->api, materialId));
}

void pasteMaterialCopy(LumContext& context, int materialId, int objectId)
{
    assign(context, materialId, objectId, true);
}
