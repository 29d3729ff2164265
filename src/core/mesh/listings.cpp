/*
 * Prints meshes as text through the note messages: as an OBJ listing, a plain dump, a summary and
 * a scene description. The functions only read the mesh and keep no state between calls. The
 * summary and the scene description share a count of triangles per material slot, and the slot
 * names come from one lookup that copes with missing names.
 */
#include "core/mesh/trimesh.h"
#include "core/scene/platform/messages.h"

namespace {

/// Null for a slot without a name.
const char* material_name(const zevTrimesh& mesh, size_t slot)
{
    // The range test must come first, as it guards the access. A negative slot turns into a huge
    // size_t and so counts as unnamed. The pointer returned belongs to the mesh's string.
    const bool is_named = slot < mesh.material_names.size() && !mesh.material_names[slot].empty();
    return is_named ? mesh.material_names[slot].c_str() : nullptr;
}

/// Up to the highest slot in use.
std::vector<int> triangles_per_slot(const zevTrimesh& mesh)
{
    std::vector<int> counts;
    for (const size_t slot : mesh.triangle_mat) {
        // Only ever grows; without the max, a lower slot would cut off counts already made. Slots
        // 2, 0, 2 give the counts 1, 0, 2, with slot 1 present but unused.
        counts.resize(std::max(counts.size(), slot + 1));
        ++counts[slot];
    }
    return counts;
}

void print_obj_group(const zevTrimesh& mesh, int slot)
{
    if (const char* name = material_name(mesh, slot))
        zev_note("g %s\n", name);
    else
        zev_note("g mat%d\n", slot);
}

} // namespace

void zevTrimesh::print_obj() const
{
    zev_note("# Obj \n");
    zev_note("# vertices: %d\n", number_of_vertices());
    zev_note("# faces: %d\n", number_of_triangles());
    for (const auto& [x, y, z] : vertices)
        zev_note("v %f %f %f\n", x, y, z);
    for (const auto& [x, y, z] : vnormals)
        zev_note("vn %f %f %f\n", x, y, z);

    print_obj_group(*this, material(0));
    for (int t = 0; t < number_of_triangles(); ++t) {
        // A group line is printed at each change of material, so a group can recur: materials 0,
        // 0, 1, 0 give the groups 0, 1, 0. The test for t > 0 keeps material from being asked for
        // triangle -1.
        if (t > 0 && material(t) != material(t - 1))
            print_obj_group(*this, material(t));
        const zevTriangle& v = triangles[t];
        const zevTriangle& n = normal_indices(t);
        if (vnormals.empty())
            zev_note("f %d %d %d\n", v[0] + 1, v[1] + 1, v[2] + 1);
        else
            zev_note("f %d//%d %d//%d %d//%d\n", v[0] + 1, n[0] + 1, v[1] + 1, n[1] + 1, v[2] + 1, n[2] + 1);
    }
}

void zevTrimesh::print_ascii() const
{
    zev_note("Mesh information:\n");
    zev_note("Vertices:\n");
    for (int i = 0; const auto& [x, y, z] : vertices)
        zev_note("v[%d] = <%f,%f,%f>\n", i++, x, y, z);
    zev_note("Triangles:\n");
    for (int i = 0; const auto& [a, b, c] : triangles)
        zev_note("t[%d] = <%d,%d,%d>\n", i++, a, b, c);
    if (!vnormals.empty())
        zev_note("Normals:\n");
    for (int i = 0; const auto& [x, y, z] : vnormals)
        zev_note("n[%d] = <%f,%f,%f>\n", i++, x, y, z);
    if (!uv_tex.empty())
        zev_note("Textures:\n");
    // Goes by entries and not by floats, so a stride above 2 still gives one line per entry, with
    // its first pair.
    for (int i = 0; i < number_of_uv_entries(); ++i)
        zev_note("tex[%d] = <%f,%f>\n", i, uv(i).x, uv(i).y);
}

void zevTrimesh::print_info() const
{
    const auto has = [](const auto& array) { return array.empty() ? "no" : "yes"; };
    const auto indexed = [](const auto& indices) { return indices.empty() ? "" : "(indexed)"; };
    zev_note("Mesh information:\n");
    zev_note("Triangles: %d\n", number_of_triangles());
    zev_note("Vertices: %d\n", number_of_vertices());
    zev_note("Textures: %s (%d) %s\n", has(uv_tex), uv_stride, indexed(uv_idx));
    zev_note("Motion vectors: %s\n", has(mvec));
    zev_note("Vertex normals: %s %s\n", has(vnormals), indexed(normal_idx));
    zev_note("Vertex colors: %s\n", has(vcolors));
    zev_note("Smoothing groups: %s\n", has(triangle_smoothing_group));

    const std::vector<int> counts = triangles_per_slot(*this);
    // Counts slots up to the highest in use, unused ones included: triangles that all use slot 2
    // give 3. The list below shows only the named ones.
    zev_note("Materials: %d\n", int(counts.size()));
    for (size_t slot = 0; slot < counts.size(); ++slot)
        if (const char* name = material_name(*this, slot))
            zev_note("material #%d = \"%s\" (%d triangles)\n", int(slot), name, counts[slot]);

    // Without vertices there is nothing to bound, so a box of zeros is printed and bounds is not
    // called.
    const auto [lower, upper] = vertices.empty() ? zevBoxf{zevVectorf(0), zevVectorf(0)} : bounds();
    zev_note("Bounding box: <%f,%f,%f> x <%f,%f,%f>\n", lower.x, lower.y, lower.z, upper.x, upper.y, upper.z);
}

void zevTrimesh::print_vor() const
{
    const std::vector<int> counts = triangles_per_slot(*this);
    for (const char* line : {"object obj1 {\n", "  geometry \"triangles\" {\n", "    \"file\" \"obj.zev\"\n", "  }\n"})
        zev_note("%s", line);
    zev_note("  // Materials: %d\n", int(counts.size()));
    // Unnamed and unused slots get a line too, so that the position of each material line matches
    // its slot number.
    for (size_t slot = 0; slot < counts.size(); ++slot) {
        if (const char* name = material_name(*this, slot))
            zev_note("  material \"%s\" // (%d triangles)\n", name, counts[slot]);
        else
            zev_note("  material \"noname\"\n");
    }
    zev_note("}\n");
}
