/*
 * Exports the enabled objects of the scene as triangle meshes to an OBJ file, with their materials
 * in an MTL file beside it. The group tree is first flattened into a list; each object is then
 * asked for its mesh, and its points are written in world space. A single Obj_names serves the
 * whole export, so that the names in both files agree. Face indices are relative, which lets each
 * object be written without knowing what came before it. Neither file is committed until both have
 * been written to the end.
 */
#include "core/mesh/trimesh.h"
#include "core/raytrace/ray.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/platform/files.h"
#include "core/scene/scene.h"
#include "core/scene/shading/material.h"
#include "engine_api/files/scene_files.h"

#include <map>
#include <set>

namespace {

/// The names that the files give the materials. Readers of both formats take a name as the rest of its line without
/// the blanks around it, and join a line that ends in a backslash to the next: a line break in a name would start
/// another statement, a final backslash would take the next statement into the name, and names that differ only in
/// such blanks would name one material. Each material gets a name of its own that survives that reading.
class Obj_names {
public:
    // Materials are told apart by address, so asking again for the same one gives the same name.
    // The reference stays good while further names are added, because a std::map does not move its
    // elements.
    const std::string& of(const zevMaterial& material)
    {
        if (const auto known = given_.find(&material); known != given_.end())
            return known->second;
        const std::string name = readable(material.name ? material.name : "");
        std::string unique = name;
        // Two materials called Glass become "Glass" and "Glass 2". If a third is really called
        // "Glass 2", that is taken by then and it becomes "Glass 2 2".
        for (int number = 2; taken_.contains(unique); ++number)
            unique = name + ' ' + std::to_string(number);
        taken_.insert(unique);
        return given_[&material] = unique;
    }

private:
    static std::string readable(std::string_view name)
    {
        std::string text;
        // The cast matters where char is signed: without it the bytes of UTF-8 letters would be
        // negative, count as control characters and turn into blanks.
        for (const char c : name)
            text += (static_cast<unsigned char>(c) < ' ' || c == '\x7f') ? ' ' : c;
        const size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(" \\");
        if (first == std::string::npos || last == std::string::npos || last < first)
            return "Material";
        return text.substr(first, last - first + 1);
    }

    std::map<const zevMaterial*, std::string> given_;
    std::set<std::string> taken_;
};

/// The placed objects below the group, with the parts of an instance in its stead.
void collect_objects(const zevGroup& top, std::vector<zevObject*>& objects)
{
    zev_walk_groups(
        top,
        [&](const zevGroup& group) {
            // The top group passes before its own_item is looked at. A group further down needs an
            // enabled item, and must be installed and not deleted.
            return &group == &top ||
                   (group.own_item->has(zevGroup_item::Enabled) && group.installed && !group.has(zevGroup::Deleted));
        },
        [&](const zevGroup&, const zevGroup_item& item) {
            if (!item.has(zevGroup_item::Enabled))
                return;
            // The parts of an instance are added without a look at their flags; write_object still
            // leaves out those that are not visible.
            if (item.type == zevITEM_OBJECT)
                objects.push_back(item.object);
            else if (item.type == zevITEM_INSTANCE)
                for (zevObject& part : zev_linked(item.object->instanced()))
                    objects.push_back(&part);
        },
        [](const zevGroup&) {});
}

void write_material(zevSafe_file& file, const zevRay& ray, const zevMaterial& material, const std::string& name)
{
    const auto write_colour = [&](const char* keyword, const zevColor& colour) {
        file.write(zev_format("%s %g %g %g\n", keyword, colour.r, colour.g, colour.b));
    };
    const auto ask = [&](zevShader_info kind, void* answer) {
        // A material without a surface answers no, and no shader is called.
        return material.surface && zev_call_info_shader(&ray, material.surface, kind, answer);
    };

    file.write(zev_format("\nnewmtl %s\n", name.c_str()));
    // A shader that cannot tell its reflectances is asked for its radiance, which then stands in
    // as the diffuse colour, without a Ks line. If that gets no answer either, the initial value
    // of radiance is written.
    if (zevReflectances reflectances{}; ask(zevINFO_REFLECTANCES, &reflectances)) {
        write_colour("Kd", reflectances.diffuse);
        write_colour("Ks", reflectances.specular);
    } else {
        zevColor radiance{};
        ask(zevINFO_RADIANCE, &radiance);
        write_colour("Kd", radiance);
    }
}

/// Up to the last one that a triangle uses.
int used_uv_entries(const zevTrimesh& mesh)
{
    // The highest index plus one: if the triangles use entries 0, 2 and 4, the count is 5, and
    // entries 1 and 3 are written too so that the indices still fit. It stays 0 for a mesh without
    // entries.
    int count = 0;
    if (mesh.number_of_uv_entries() > 0)
        for (int t = 0; t < mesh.number_of_triangles(); ++t)
            count = std::max(count, std::ranges::max(mesh.uv_indices(t)) + 1);
    return count;
}

/// The indices count back from the entries written last.
void write_faces(zevSafe_file& file, const zevTrimesh& mesh, int uv_entries)
{
    // Of 8 vertices, index 0 becomes -8 and index 7 becomes -1. This holds only if the mesh's own
    // entries are the last ones in the file, so nothing may be written between them and the faces.
    const int vertices = mesh.number_of_vertices(), normals = mesh.number_of_normals();
    std::string line;
    for (int t = 0; t < mesh.number_of_triangles(); ++t) {
        line = "f";
        for (int corner = 0; corner < 3; ++corner) {
            line += ' ' + std::to_string(mesh.triangles[t][corner] - vertices);
            // A corner takes one of four forms: v, v/vt, v//vn or v/vt/vn. The double slash keeps
            // the place of a missing texture index, as a normal after a single slash would be read
            // as one.
            if (uv_entries > 0)
                line += '/' + std::to_string(mesh.uv_indices(t)[corner] - uv_entries);
            if (normals > 0)
                line += (uv_entries > 0 ? "/" : "//") + std::to_string(mesh.normal_indices(t)[corner] - normals);
        }
        file.write(line += '\n');
    }
}

void write_mesh(zevSafe_file& file, const zevTrimesh& mesh, const zevMatrix& to_world)
{
    const auto write_vector = [&](const char* keyword, const zevVector& vector) {
        file.write(zev_format("%s %g %g %g\n", keyword, vector.x, vector.y, vector.z));
    };
    for (const zevVectorf& vertex : mesh.vertices)
        write_vector("v", to_world.transform_pos(zevVector(vertex)));

    // Normals go through the inverse, which keeps them at right angles to the surface where the
    // matrix scales unevenly. That changes their length, so they are normalised afterwards.
    const zevMatrix inverse = to_world.inverse();
    for (const zevVectorf& normal : mesh.vnormals)
        write_vector("vn", normalized(inverse.transform_normal(zevVector(normal))));

    // The same count has to serve the vt lines and the faces, because the relative indices are
    // measured from it.
    const int uv_entries = used_uv_entries(mesh);
    for (int entry = 0; entry < uv_entries; ++entry)
        file.write(zev_format("vt %g %g\n", mesh.uv(entry).x, mesh.uv(entry).y));
    write_faces(file, mesh, uv_entries);
}

void write_object(zevSafe_file& obj, zevSafe_file& mtl, const zevRay& ray, zevObject& object, Obj_names& names)
{
    zevTrimesh mesh;
    // An object that is hidden or has no mesh to give leaves no trace in either file.
    if (!object.is_visible() || !object.info(&ray, zevOBJ_MESH, &mesh))
        return;
    // The first material stands for the whole mesh, even if the object has several.
    if (const std::span<zevMaterial*> materials = object.materials_get(); !materials.empty() && materials[0]) {
        const std::string& name = names.of(*materials[0]);
        obj.write(zev_format("usemtl %s\n", name.c_str()));
        write_material(mtl, ray, *materials[0], name);
    }
    write_mesh(obj, mesh, object.world_matrix());
}

bool is_open(const zevSafe_file& file, const std::string& path)
{
    if (!file)
        zev_critical("Cannot open \"%s\" for writing\n", path.c_str());
    return bool(file);
}

bool commit(zevSafe_file& file, const std::string& path)
{
    const bool written = file.commit();
    if (!written)
        zev_critical("Cannot write \"%s\": %s\n", path.c_str(), file.error().c_str());
    return written;
}

} // namespace

bool zevRT_export_obj(zevRay& ray, const std::string& path)
{
    if (path.empty()) {
        zev_critical("Missing filename for obj export\n");
        return false;
    }
    constexpr std::string_view suffix = ".obj";
    // "room.obj" gives "room.mtl", and so does "room". The test is case-sensitive: "room.OBJ"
    // gives "room.OBJ.mtl".
    const std::string mtl_path = path.substr(0, path.size() - (path.ends_with(suffix) ? suffix.size() : 0)) + ".mtl";
    zevSafe_file obj(path), mtl(mtl_path);
    if (!is_open(obj, path) || !is_open(mtl, mtl_path))
        return false;

    obj.write("# OBJ Export by Orvane Lumetra\n\n");
    // Only the file name goes in, without its folder, so a reader finds the materials as long as
    // the two files stay together.
    obj.write(zev_format("mtllib %s\n\n", zev_get_filename_from_path(mtl_path.c_str())));
    mtl.write("# OBJ Material Export by Orvane Lumetra\n");

    std::vector<zevObject*> objects;
    collect_objects(*ray.scene->root, objects);
    Obj_names names;
    for (size_t done = 0; zevObject * object : objects) {
        write_object(obj, mtl, ray, *object, names);
        // With four objects this reports 0.25, 0.5, 0.75 and 1. An empty list never gets here, so
        // there is no division by zero.
        zev_progress_set(*ray.scene, float(++done) / float(objects.size()));
    }
    obj.write("\n");
    // The materials are committed only once the geometry has been.
    return commit(obj, path) && commit(mtl, mtl_path);
}
