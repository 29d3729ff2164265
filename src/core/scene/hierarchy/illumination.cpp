// The core's services around light: emissive objects and baking.

#include "core/raytrace/illum_api.h"
#include "core/scene/hierarchy/bake.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/platform/linked_range.h"
#include "core/scene/scene.h"
#include "core/scene/shading/material.h"

namespace {

// A material without a surface shader answers no to any question.
bool surface_answers(const zevMaterial& material, zevShader_info question)
{
    return material.surface && zev_call_info_shader(nullptr, material.surface, question, nullptr);
}

/// The material through which the object emits light, or null.
const zevMaterial* emitting_material(zevObject& object)
{
    const std::span<zevMaterial*> materials = object.materials_get();
    // Only an object with exactly one material can qualify; one with two materials gives null even
    // if both emit.
    const zevMaterial* material = materials.size() == 1 ? materials.front() : nullptr;
    return material && surface_answers(*material, zevINFO_EMITS_LIGHT) ? material : nullptr;
}

void collect_if_emissive(zevScene& scene, zevObject& object, bool visible)
{
    const zevMaterial* material = emitting_material(object);
    const bool emits = material != nullptr;

    // Set before the visibility test, so a hidden emitter carries the right flag as well, and an
    // object that no longer emits loses it.
    object.set(zevObject::LightHidesGeometry, emits && surface_answers(*material, zevINFO_LIGHT_HIDES_GEOMETRY));
    if (emits && visible && object.is_visible()) {
        scene.emissive_objects.push_back(&object);

        // An emitter learns which objects have it when it is initialised.
        zev_call_exit_shader(scene, material->surface);
    }
}

} // namespace

void zev_collect_emissive_objects(zevScene& scene)
{
    // The list is rebuilt from nothing, so a second call does not double the entries.
    scene.emissive_objects.clear();
    for (zevObject* object : scene.renderable_objects) {
        // An instance is not tested itself; its parts are, and a part is listed only if both it
        // and the instance are visible.
        if (!object->instanced())
            collect_if_emissive(scene, *object, true);
        for (zevObject& part : zev_linked(object->instanced()))
            collect_if_emissive(scene, part, object->is_visible());
    }
}

bool zev_object_may_emit(zevObject& object)
{
    // Visibility is left out here, so the answer is the same before and after an object is hidden.
    if (emitting_material(object))
        return true;
    for (zevObject& part : zev_linked(object.instanced()))
        if (emitting_material(part))
            return true;
    return false;
}

std::span<zevObject* const> zev_get_emissive_objects(const zevScene& scene)
{
    return scene.emissive_objects;
}

void zev_emissive_objects_free(zevScene& scene)
{
    scene.emissive_objects = {};
}

void zev_register_bake_vertices_class(zevScene& scene, zevBake_vertices_api* api)
{
    scene.bake_vertices_api = api;
}

bool zev_bake_vertices(zevScene& scene, zevObject& object, zevShader* shader, void* data, int first, int second)
{
    if (!scene.bake_vertices_api)
        return false;

    if (scene.illum_api)
        scene.illum_api->build_photon_maps(scene);
    // The result is kept until the photon maps are gone, so they are deleted after a failed bake
    // too.
    const bool baked = scene.bake_vertices_api->bake(scene, object, shader, data, first, second);
    if (scene.illum_api)
        scene.illum_api->delete_photon_maps(scene);
    return baked;
}
