// Writes a mesh to a scene file. One that several objects share is written once, as a geometry definition.

#include "core/scene/platform/text.h"
#include "core/scene/scene.h"
#include "core/scenelang/scene_api.h"
#include "modules/geometry/mesh.h"

namespace geometry {

namespace {

// Passes the corners as one flat run of three numbers a triangle, so two triangles give 6. The
// test comes first because an empty array has no element 0.
void write_indices(zevScene_api& writer, const char* name, const zevMesh_array<zevTriangle>& triangles)
{
    if (!triangles.empty())
        writer.parameter(name, std::span(triangles[0].data(), 3 * triangles.size()));
}

void write_arrays(zevScene_api& writer, const zevTrimesh& mesh)
{
    if (mesh.triangles.empty())
        return;

    writer.parameter("vertices", std::span(mesh.vertices));
    write_indices(writer, "triangles", mesh.triangles);
    if (!mesh.vnormals.empty())
        writer.parameter("normals", std::span(mesh.vnormals));
    write_indices(writer, "normal_indices", mesh.normal_idx);
    if (!mesh.uv_tex.empty())
        writer.parameter("uvs", std::span(mesh.uv_tex));
    write_indices(writer, "uv_indices", mesh.uv_idx);

    const std::vector<int32_t> slots(mesh.triangle_mat.begin(), mesh.triangle_mat.end());
    if (!slots.empty())
        writer.parameter("material_indices", std::span(slots));
}

bool is_saved(const zevMaterial* material)
{
    return material && !material->has(zevMaterial::Removed);
}

/// The mesh with its slots counted among the materials that reach the file, and without the triangles of the others.
zevTrimesh for_saved_materials(const zevTrimesh& mesh, std::span<zevMaterial* const> materials)
{
    // A saved material, a removed one and another saved one map to 0, -1 and 1. Triangles of the
    // third are then written with slot 1, and those of the second are left out.
    std::vector<int> saved_slots;
    int count = 0;
    for (const zevMaterial* material : materials)
        saved_slots.push_back(is_saved(material) ? count++ : -1);

    std::vector<int32_t> kept;
    zevMesh_array<uint16_t> slots;
    for (int t = 0; t < mesh.number_of_triangles(); ++t) {
        if (const int slot = saved_slots[std::min<size_t>(mesh.material(t), materials.size() - 1)]; slot != -1) {
            kept.push_back(t);
            slots.push_back(uint16_t(slot));
        }
    }

    zevTrimesh saved = mesh.view();
    saved.select_triangles(kept);
    // Set after the selection, because `slots` already has one entry for each kept triangle. With
    // a single saved material no slots are needed.
    saved.triangle_mat = count > 1 ? std::move(slots) : zevMesh_array<uint16_t>();
    return saved;
}

const Mesh* find_definition(zevScene& scene, const char* name)
{
    const zevGeometry_instance* definition = zev_geometry_find_instance(scene, name);
    return definition ? dynamic_cast<const Mesh*>(definition->object) : nullptr;
}

} // namespace

void Mesh::write_parameters(zevScene_api& writer, bool as_definition) const
{
    // The material is saved with its displacement, which will be applied again.
    const zevTrimesh& mesh = undisplaced_ ? undisplaced_->mesh() : outline();
    const std::span<zevMaterial* const> materials = all_materials();
    // Also false where an index lies beyond the list: with 2 saved materials, index 5 is written
    // as 1. A definition cannot be referred to then, as it holds the slots unchanged.
    const bool slots_hold = std::ranges::all_of(materials, is_saved) &&
                            (mesh.triangle_mat.empty() || std::ranges::max(mesh.triangle_mat) < materials.size());

    if (as_definition && has(Hidden))
        writer.parameter("hidden", true);
    if (!as_definition && !slots_hold)
        write_arrays(writer, for_saved_materials(mesh, materials));
    else if (!as_definition && matches_definition())
        writer.parameter("definition", definition_);
    else
        write_arrays(writer, mesh);

    // Rounding belongs to the object and not to the shared triangles, so it is written beside a
    // reference to a definition too.
    if (!as_definition && rounding_ != zevRounded_edges()) {
        writer.parameter("rounded_edge_radius", rounding_.radius);
        writer.parameter("rounded_edge_angle", rounding_.angle);
    }
}

/// The mesh may have changed since, or a later import may have taken the name.
bool Mesh::matches_definition() const
{
    // The data is compared by pointer, so a separate copy with equal triangles does not match.
    const Mesh* definition = definition_ ? find_definition(*scene_, definition_) : nullptr;
    return definition && definition->data_ == data_;
}

void Mesh::use_definition(zevScene& scene, const char* definition_name)
{
    const Mesh* definition = find_definition(scene, definition_name);
    if (!definition)
        return set_defect(zev_format("there is no mesh definition \"%s\"", definition_name));

    scene_ = &scene;
    // Points to the definition's own name, so `definition_name` need not outlive the call. The
    // defect is taken over as well, which leaves this object out for the same reason.
    definition_ = definition->name;
    defect_ = definition->defect_;
    set_data(definition->data_);
}

void Mesh::make_definition(zevScene& scene)
{
    // An object that still shares the data of its definition needs no second one.
    auto* definition = matches_definition() ? nullptr : zev_object_make<Mesh>();
    if (!definition)
        return;

    std::string unused_name;
    // With 2 definitions in the scene, an object named Chair tries "Chair mesh 3" first and counts
    // on while the name is taken.
    for (size_t number = scene.geometry_instances.size() + 1;; ++number) {
        unused_name = zev_format("%s mesh %zu", name ? name : "shared", number);
        if (!zev_geometry_find_instance(scene, unused_name.c_str()))
            break;
    }

    // The name is copied because `unused_name` ends with this call, while both objects and the
    // scene's list keep the pointer.
    definition->name = definition_ = zev_string_dup(scene, unused_name.c_str());
    definition->set_data(data_);
    scene.geometry_instances.push_back({definition_, definition});
    scene_ = &scene;
}

} // namespace geometry
