// "triangles": a mesh given by arrays, by a file, or by the name of a geometry definition.

#include "core/scene/module_class.h"
#include "core/scene/platform/files.h"
#include "core/scene/platform/text.h"
#include "modules/geometry/mesh.h"
#include "modules/geometry/module.h"

namespace geometry {

namespace {

/// Subdivision is refused where it would give more triangles.
constexpr double most_subdivided_triangles = 1 << 26;

/// The most material slots that a triangle can name.
constexpr int slot_limit = 1 << 16;

/// Takes the block of an array parameter over, as elements that are each made of one or more of the parameter's.
template <class To, class From>
zevMesh_array<To> adopt_as(zevArray<From>& array)
{
    const zevArray<From> taken = std::exchange(array, {});
    return zevMesh_array<To>::adopt(taken.data, taken.size() * sizeof(From) / sizeof(To));
}

template <class T>
zevMesh_array<T> adopt(zevArray<T>& array)
{
    return adopt_as<T>(array);
}

bool is_given(const char* text)
{
    return text && *text;
}

bool read_file(zevTrimesh& mesh, const char* name, zevScene& scene)
{
    const std::optional<std::string> path = zev_fpath(name);
    if (!path)
        return false;

    const std::string lower_case = zev_to_lower(name);
    const bool is_obj = lower_case.ends_with(".obj");
    if (!is_obj && !lower_case.ends_with(".ply"))
        return mesh.load_zev(path->c_str());
    if (!(is_obj ? mesh.load_obj(path->c_str(), &scene) : mesh.load_ply(path->c_str())))
        return false;

    // In these two formats a face runs counter-clockwise as seen from outside.
    mesh.flip_triangle_orientation();
    return true;
}

/// Leaves two floats for each texture coordinate, and none of the data that only some files have.
void drop_extras(zevTrimesh& mesh)
{
    if (mesh.uv_stride > 2) {
        zevMesh_array<float> pairs;
        for (int entry = 0; entry < mesh.number_of_uv_entries(); ++entry)
            pairs.append(std::array{mesh.uv(entry).x, mesh.uv(entry).y});
        mesh.uv_tex = std::move(pairs);
        mesh.uv_stride = 2;
    }
    mesh.mvec.clear();
    mesh.vcolors.clear();
    mesh.triangle_smoothing_group.clear();
}

class Triangles final : public Mesh {
public:
    ZEV_PARAMETERS(
        Triangles,
        (zevArray<zevVectorf>, vertices, "vertices", {}, "Positions"),
        (zevArray<int32_t>, triangles, "triangles", {}, "Three vertices for each face, clockwise as seen from outside"),
        (zevArray<zevVectorf>, normals, "normals", {}, "One for each vertex, unless there are normal indices"),
        (zevArray<int32_t>, normal_indices, "normal_indices", {}, "Three normals for each face"),
        (zevArray<float>, uvs, "uvs", {}, "Two texture coordinates for each vertex, unless there are uv indices"),
        (zevArray<int32_t>, uv_indices, "uv_indices", {}, "Three pairs of texture coordinates for each face"),
        (zevArray<int32_t>, material_indices, "material_indices", {}, "For each face, one of the object's materials"),
        (const char*, file, "file", nullptr, "A zevT, OBJ or PLY file to read in place of the arrays"),
        (const char*, definition, "definition", nullptr, "A geometry definition whose mesh is shared"),
        (float,
         smooth_angle,
         "smooth_angle",
         0,
         "Computes normals that smooth the edges flatter than this, in degrees"),
        (int32_t, subdivisions, "subdivisions", 0, "Levels of Loop subdivision"),
        (float, rounded_edge_radius, "rounded_edge_radius", 0, "Shades the edges as if they were rounded"),
        (float, rounded_edge_angle, "rounded_edge_angle", 30, "Edges that turn by fewer degrees are not rounded"),
        (zevBoolean, hidden, "hidden", false, "Rays pass through the mesh"))

    /// Never refuses: a defect is reported once the object has a name.
    bool build(zevScene& scene)
    {
        try {
            zevTrimesh mesh;
            std::string defect = take_arrays(mesh);
            if (is_given(definition))
                use_definition(scene, definition);
            else if (defect.empty() && (defect = prepare(mesh, scene)).empty())
                set_mesh(std::move(mesh));
            else
                set_defect(defect);
        } catch (const std::bad_alloc&) {
            set_defect("there is not enough memory");
        }
        set_rounding({rounded_edge_radius, rounded_edge_angle});
        set(Hidden, hidden);
        return true;
    }

private:
    /// Returns what is wrong with them, if anything.
    std::string take_arrays(zevTrimesh& mesh)
    {
        const bool complete = triangles.size() % 3 == 0 && normal_indices.size() % 3 == 0 &&
                              uv_indices.size() % 3 == 0 && uvs.size() % 2 == 0;
        mesh.vertices = adopt(vertices);
        mesh.triangles = adopt_as<zevTriangle>(triangles);
        mesh.vnormals = adopt(normals);
        mesh.normal_idx = adopt_as<zevTriangle>(normal_indices);
        mesh.uv_tex = adopt(uvs);
        mesh.uv_idx = adopt_as<zevTriangle>(uv_indices);
        mesh.uv_stride = mesh.uv_tex.empty() ? 0 : 2;

        for (const int32_t slot : adopt(material_indices)) {
            if (slot < 0 || slot >= slot_limit)
                return "a material index is out of range";
            mesh.triangle_mat.push_back(uint16_t(slot));
        }
        needs_all_materials_ = !mesh.triangle_mat.empty();
        return complete ? "" : "an array ends within a triangle or a texture coordinate";
    }

    /// Returns what is wrong with the mesh, if anything.
    std::string prepare(zevTrimesh& mesh, zevScene& scene) const
    {
        if (is_given(file) && !read_file(mesh, file, scene))
            return zev_format("the file \"%s\" cannot be read", file);
        // A mesh file without faces, as one cut short at its start, would leave the part out unnoticed.
        if (is_given(file) && mesh.triangles.empty())
            return zev_format("the file \"%s\" holds no triangles", file);
        if (const char* defect = mesh.find_defect())
            return defect;
        if (const zevBoxf box = mesh.bounds(); reach_of({box.lower, box.upper}) >= largest_coordinate)
            return "a coordinate is too large";
        if (mesh.triangles.empty()) {
            mesh = {};
            return {};
        }
        if (subdivisions > 0 && mesh.number_of_triangles() * std::pow(4.0, subdivisions) > most_subdivided_triangles)
            return zev_format("%d subdivisions would give too many triangles", subdivisions);

        for (int level = 0; level < subdivisions; ++level)
            mesh.subdivide_loop();

        if (smooth_angle > 0) {
            mesh.drop_normals();
            mesh.compute_vertex_normals_aw(zev_radians(std::min(smooth_angle, 180.0f)));
        } else if (mesh.vnormals.empty() && (subdivisions > 0 || !mesh.triangle_smoothing_group.empty())) {
            mesh.compute_vertex_normals_area_weighted();
        }
        drop_extras(mesh);
        return {};
    }
};

} // namespace

} // namespace geometry

void install_triangles(zevScene& scene)
{
    zev_install_geometry<geometry::Triangles>(scene, "triangles");
}
