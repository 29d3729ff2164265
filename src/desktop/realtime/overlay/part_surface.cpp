/*
 * Turns a scene node into the triangles to outline, whole for an object and filtered by material
 * for a material part, and can detach them from the renderer through a copy.
 */
#include "desktop/realtime/overlay/part_surface.h"

#include "core/scene/hierarchy/object.h"
#include "core/scene/shading/material.h"
#include "desktop/app/scene_model/node.h"

namespace {

// Slots are compared by material id, so a material that sits in two slots keeps the triangles of
// both. The vertices stay untouched, as the kept triangles still index them.
void keepMaterial(zevTrimesh& mesh, std::span<zevMaterial*> materials, int materialId)
{
    zevMesh_array<zevTriangle> kept;
    for (int t = 0; t < mesh.number_of_triangles(); ++t) {
        const size_t slot = mesh.material(t);
        if (slot < materials.size() && materials[slot] && materials[slot]->id == materialId)
            kept.push_back(mesh.triangles[t]);
    }
    mesh.triangles = std::move(kept);
}

} // namespace

std::optional<LumPartSurface> LumPartSurface::of(const LumNode& node)
{
    if (node.kind != LumNode::Object || node.deleted)
        return {};
    zevObject& object = *(node.materialPart ? node.parent : &node)->object;
    LumPartSurface surface{.objectToWorld = object.world_matrix()};
    if (!object.info(nullptr, zevOBJ_MESH, &surface.mesh))
        return {};
    if (node.materialPart)
        keepMaterial(surface.mesh, object.materials_get(), node.materialId);
    return surface;
}

LumPartSurface LumPartSurface::copy() const
{
    // Only vertices and triangles come along, which is all that the outline draws.
    LumPartSurface kept{.objectToWorld = objectToWorld};
    kept.mesh.vertices = zevMesh_array<zevVectorf>::copy_of(mesh.vertices);
    kept.mesh.triangles = zevMesh_array<zevTriangle>::copy_of(mesh.triangles);
    return kept;
}
