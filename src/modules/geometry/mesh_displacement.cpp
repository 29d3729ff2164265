// Refines a mesh and moves its vertices as the displacement shaders of its materials say.

#include "core/mesh/refinement/tessellation.h"
#include "core/scene/scene.h"
#include "modules/geometry/mesh.h"

#include <utility>

namespace geometry {

namespace {

/// What a displacement shader finds as the object of its ray. The ray's hit is a point in the mesh's own space, with
/// its texture coordinates in place of a triangle.
class UnplacedSurface final : public zevObject {
public:
    explicit UnplacedSurface(const Mesh& mesh)
        : bounds_(mesh.get_local_bounding_box()), has_uv_(!mesh.mesh_data()->mesh().uv_tex.empty())
    {
        name = mesh.name;
        set_local_transform({});
    }

    bool intersect(zevRay&) const override { return false; }
    void compute_hit(zevRay&) const override {}
    zevBox get_bounding_box() const override { return bounds_; }

    bool compute_tex_info(zevRay& ray, zevTex_area& area) const override
    {
        area.uv = {ray.hit_u, ray.hit_v};
        return has_uv_;
    }

private:
    zevBox bounds_;
    bool has_uv_;
};

zevShader* displacement_of(const zevMaterial* material)
{
    return material ? material->displacement : nullptr;
}

void displace_part(zevTrimesh& part, const Mesh& mesh, zevMaterial& material, const zevRay& parent)
{
    UnplacedSurface surface(mesh);
    const zevScoped_ray ray(parent, zevRAY_PRIMARY);
    ray->object = &surface;
    ray->material = &material;
    ray->set(zevRay::NoTextureVectors);

    zevTessellation settings = zevTessellation::for_scene_of(*ray, material.displacement);
    settings.eye = zevVectorf(mesh.transform->world_to_object.transform_pos(parent.scene->view.position));
    part.tessellate(settings);
}

/// The parts get the same attributes first: one normal and at most one texture coordinate for each vertex.
void join(zevTrimesh& whole, zevTrimesh part, int slot)
{
    if (part.vnormals.empty())
        part.compute_vertex_normals_aw(0);
    part.explode_vertices();
    part.triangle_mat = zevMesh_array<uint16_t>(part.triangles.size(), uint16_t(slot));
    if (whole.triangles.empty())
        whole = std::move(part);
    else
        whole.append(part);
}

} // namespace

/// The triangles are refined for the view of the moment, and then stay until a displacement shader is exchanged.
void Mesh::displace(const zevRay& ray)
{
    const std::span<zevMaterial* const> materials = all_materials();
    std::vector<zevShader*> shaders;
    if (std::ranges::any_of(materials, displacement_of))
        std::ranges::transform(materials, std::back_inserter(shaders), displacement_of);
    if (shaders == displaced_by_)
        return;

    displaced_by_ = shaders;
    if (undisplaced_)
        set_data(std::exchange(undisplaced_, nullptr));

    zevTrimesh whole;
    const int count = int(shaders.size());
    for (int slot = 0; slot < count; ++slot) {
        zevTrimesh part = triangles_of_slot(outline(), slot, count);
        if (part.triangles.empty())
            continue;
        if (shaders[slot])
            displace_part(part, *this, *materials[slot], ray);
        if (count == 1)
            whole = std::move(part);
        else
            join(whole, std::move(part), slot);
    }

    if (whole.triangles.empty())
        return;
    if (const char* defect = whole.find_defect())
        return zev_error("Object \"%s\" is not displaced: %s\n", name ? name : "", defect);
    undisplaced_ = data_;
    set_mesh(std::move(whole));
}

} // namespace geometry
