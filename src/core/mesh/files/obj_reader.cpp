/*
 * Reads an OBJ file into a triangle mesh. `read` hands each line to `read_statement`, which
 * appends vertex data to the mesh, splits polygons into triangles, opens groups and selects
 * material slots. Indices for texture coordinates and normals run parallel to the triangles, with
 * `no_indices` where a polygon gave none. `finish` may be called once, after `read` has succeeded,
 * to fill those gaps and to add materials for names that no library describes. `load_obj` replaces
 * the mesh only after all of this.
 */
#include "core/mesh/files/obj_lines.h"
#include "core/mesh/mesh_internals.h"
#include "core/scene/platform/files.h"
#include "core/scene/scene.h"

#include <unordered_map>
#include <unordered_set>

namespace {

// Marks an element that a corner lacks. Being negative, it never equals a resolved index.
constexpr int32_t no_index = -1;
constexpr zevTriangle no_indices = {no_index, no_index, no_index};
constexpr size_t max_polygon_corners = 1024;
constexpr int progress_interval = 5000;

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

/// Hands out material slots by name.
class MaterialSlots {
public:
    // With `per_group`, each selection makes a slot of its own, even for a name that was seen
    // before.
    explicit MaterialSlots(bool per_group) : per_group_(per_group) {}

    uint16_t current() const { return uint16_t(current_); }
    // `current_` is wider than the 16 bits that `current` returns, so that slot 65536 can be
    // noticed. `read_line` checks this after each statement, before a later polygon could store
    // the shortened number.
    bool is_exhausted() const { return current_ > UINT16_MAX; }
    std::vector<std::string>& names() { return names_; }

    void select_material(const std::string& name, int triangle_count)
    {
        current_name_ = name;
        keep_unnamed_slot(triangle_count);
        // The newest slot has no triangles if their number has not changed since it was made.
        // "usemtl a" directly followed by "usemtl b" therefore gives up the slot of "a", and "b"
        // becomes slot 0.
        if (newest_made_at_ == triangle_count && names_.back() != name)
            take_back_newest();
        // A known name keeps its entry and yields its old slot, so triangles of one material share
        // a slot even when the statements alternate.
        const auto [entry, is_new] = slots_.try_emplace(name, int(names_.size()));
        current_ = entry->second;
        if (is_new || per_group_) {
            current_ = int(names_.size());
            names_.push_back(name);
            newest_made_at_ = triangle_count;
        }
    }

    void select_unnamed(int triangle_count)
    {
        keep_unnamed_slot(triangle_count);
        current_ = int(names_.size());
        names_.emplace_back();
        // This slot is not in `slots_` and cannot be taken back. Its empty name becomes "default"
        // in `add_default_materials`.
        newest_made_at_ = no_index;
    }

    void begin_group(int triangle_count)
    {
        if (per_group_)
            select_material(std::string(current_name_), triangle_count);
    }

private:
    /// The triangles before the first material statement name none: their slot stays theirs, without a name.
    void keep_unnamed_slot(int triangle_count)
    {
        // Those triangles already carry slot 0, so an empty name must occupy it before the first
        // named slot is added.
        if (names_.empty() && triangle_count > 0)
            names_.emplace_back();
    }

    void take_back_newest()
    {
        // With slots per group, the map may still point to an earlier slot of the same name. The
        // entry goes only if it points to the slot being removed.
        if (const auto entry = slots_.find(names_.back());
            entry != slots_.end() && entry->second + 1 == int(names_.size()))
            slots_.erase(entry);
        names_.pop_back();
        newest_made_at_ = no_index;
    }

    bool per_group_;
    std::vector<std::string> names_;
    std::unordered_map<std::string, int> slots_;
    std::string current_name_ = "default";
    int current_ = 0;

    /// The number of triangles when the last slot was made, for as long as that may be taken back.
    int newest_made_at_ = no_index;
};

/// Turns the statements of an OBJ file into a mesh.
class zevObj_reader {
public:
    zevObj_reader(FILE* stream, const char* path, zevScene* scene, const zevObj_parm& parm)
        : lines_(stream), path_(path), scene_(scene), slots_(parm.per_group_materials)
    {
    }

    // False when the user stops the program, when too many lines are bad or when the material
    // slots run out.
    bool read()
    {
        while (lines_.read_obj_line()) {
            if (lines_.number() % progress_interval == 0 && !report_progress())
                return false;
            if (lines_.is_too_long())
                zev_warning("Line %d in \"%s\" is too long (%d>%d bytes)\n", lines_.number(), path_,
                            int(lines_.length()), zevObj_lines::max_size);
            else if (lines_.length() >= 2 && !read_line(lines_.text()))
                return false;
        }
        // Closes the last group, which no further statement would do.
        begin_group({});
        // The groups end up in reverse order of the file, the last one first.
        std::ranges::reverse(mesh_.obj_groups);
        zev_info("Got %d triangles (%d vertices, %d normals, %d materials, %d colors and %d textures)\n",
                 mesh_.number_of_triangles(), mesh_.number_of_vertices(), mesh_.number_of_normals(),
                 int(slots_.names().size()), int(mesh_.vcolors.size()), texture_count());
        return true;
    }

    zevTrimesh finish(bool generate_uv)
    {
        // The names move out of `slots_` here, and `add_default_materials` then works on the copy
        // in the mesh.
        mesh_.material_names = std::move(slots_.names());
        add_default_materials();
        if (mesh_.triangles.empty())
            return {.obj_materials = std::move(mesh_.obj_materials)};
        // Vertices after the last coloured one get white, so that there is one colour per vertex.
        if (!mesh_.vcolors.empty())
            mesh_.vcolors.resize(mesh_.vertices.size(), zevColor(1));
        fill_missing_normals();
        compute_missing_uvs(generate_uv);
        mesh_.uv_stride = mesh_.uv_tex.empty() ? 0 : 2;
        return std::move(mesh_);
    }

private:
    // The order is that of the parts of a corner, "vertex/texture/normal", so the number of
    // slashes before a part is its element.
    enum Element { Vertex, Texture, Normal, ElementCount };
    using Corner = std::array<int32_t, ElementCount>;

    int texture_count() const { return int(mesh_.uv_tex.size() / 2); }

    /// False when asked to stop.
    bool report_progress() const
    {
        const int line = lines_.number(), vertices = mesh_.number_of_vertices(),
                  triangles = mesh_.number_of_triangles();
        if (scene_) {
            zev_mode_set(*scene_,
                         zev_format("Importing Geometry (%d vertices, %d triangles)", vertices, triangles).c_str());
            zev_progress_set(*scene_, line % 10'000'000 * 1e-7f);
        }
        if (line % (10 * progress_interval) == 0)
            zev_note("%d lines (%d triangles, %d vertices, %d normals, %d col ,%d tex\n", line, triangles, vertices,
                     mesh_.number_of_normals(), int(mesh_.vcolors.size()), texture_count());
        return !zev_stop_signal_caught;
    }

    bool read_line(std::string_view line)
    {
        const char first = line[0];
        if ((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z') || is_blank(first) || first == '#') {
            // The count stops at 3, which is all that the limit below asks for.
            good_lines_ = std::min(good_lines_ + 1, 3);
        } else {
            zev_warning("Line %d: this does not look like an obj file (%.64s)\n", lines_.number(), line.data());
            // Before three good lines have been seen, the fourth bad line ends the reading; after
            // that, only the 1025th does.
            if (++bad_lines_ > (good_lines_ < 3 ? 3 : 1024)) {
                zev_warning("Too many bad lines without any good lines (exiting)\n");
                return false;
            }
        }
        read_statement(line);
        if (slots_.is_exhausted())
            zev_warning("\"%s\" has more than %d materials\n", path_, UINT16_MAX + 1);
        return !slots_.is_exhausted();
    }

    void read_statement(std::string_view line)
    {
        // "mtllib " is just as long, so `after_keyword` serves both statements. The minimum gives
        // an empty argument for shorter lines.
        constexpr size_t keyword_size = std::string_view("usemtl ").size();
        const std::string_view after_keyword = line.substr(std::min(keyword_size, line.size()));
        // The first letter alone selects the statement. `read` passes only lines of two or more
        // characters, which makes `line[1]` and `substr(2)` valid below.
        switch (line[0]) {
        case '#':
        case 's':
            return;
        case 'v':
            return read_vertex_data(line[1], line.substr(2));
        case 'f':
        case 'p':
            if (is_blank(line[1]))
                read_polygon(line.substr(2));
            return;
        case 'g':
            // With slots per group, this gives the new group its own slot for the current material
            // name.
            slots_.begin_group(mesh_.number_of_triangles());
            if (is_blank(line[1])) {
                zev_vnote("New object: %s\n", line.size() > 2 ? &line[2] : "noname");
                begin_group(line.size() > 2 ? line.substr(2) : "default");
            }
            return;
        case 'u':
            if (line.starts_with("usemtl") && !after_keyword.empty())
                slots_.select_material(std::string(after_keyword), mesh_.number_of_triangles());
            else
                slots_.select_unnamed(mesh_.number_of_triangles());
            // A material change also splits a group that already has triangles, so that a group
            // does not span two material statements.
            if (mesh_.number_of_triangles() > group_.first_triangle)
                begin_group("default");
            return;
        case 'm':
            if (line.starts_with("mtllib") || line.starts_with("mltlib"))
                read_library(std::string(after_keyword));
            return;
        default:
            zev_warning("%d: Unknown type \"%.32s\"\n", lines_.number(), line.data());
        }
    }

    void read_vertex_data(char kind, std::string_view text)
    {
        // Numbers that the line lacks stay zero: "v 1 2" is the point 1, 2, 0.
        std::array<float, 6> n{};
        const size_t count = zev_take_obj_numbers(text, n);
        if (kind == 't') {
            mesh_.uv_tex.append(std::span(n).first(2));
        } else if (kind == 'n') {
            mesh_.vnormals.push_back({n[0], n[1], n[2]});
        } else if (is_blank(kind)) {
            if (count == n.size()) {
                // Colours are matched to vertices by position. Earlier vertices without a colour
                // are made white before this one is added, so both arrays grow to the same size.
                // The channels run to 255 in the file and to 1 in the mesh.
                mesh_.vcolors.resize(mesh_.vertices.size(), zevColor(1));
                mesh_.vcolors.push_back(zevColor(n[3], n[4], n[5]) / 255);
            }
            mesh_.vertices.push_back({n[0], n[1], n[2]});
        }
    }

    void read_library(const std::string& name)
    {
        // A library that is named again is not read again, which would append its materials twice.
        if (!libraries_.insert(name).second)
            return;
        // The name is tried as it stands and then next to the OBJ file. Where both exist, the
        // materials of both are appended.
        read_mtl(name, mesh_.obj_materials);
        if (const std::string folder = zev_get_directory_from_path(path_); !folder.empty())
            read_mtl(folder + name, mesh_.obj_materials);
    }

    void begin_group(std::string_view name)
    {
        group_.end_triangle = mesh_.number_of_triangles();
        // A group without triangles is dropped. `end_triangle` is one past the last triangle.
        if (group_.end_triangle > group_.first_triangle)
            mesh_.obj_groups.push_back(group_);
        group_ = {.name = std::string(name), .first_triangle = mesh_.number_of_triangles()};
    }

    void read_polygon(std::string_view text)
    {
        parse_corners(text.substr(0, text.find('#')));
        if (corners_.size() > max_polygon_corners) {
            zev_warning("No support for polygons with more than %d vertices\n", int(max_polygon_corners));
            return;
        }
        const auto all_have = [&](Element element) {
            return std::ranges::all_of(corners_, [&](const Corner& corner) { return corner[element] != no_index; });
        };
        // One vertex index that did not resolve drops the whole polygon.
        if (corners_.size() < 3 || !all_have(Vertex))
            return;

        // Texture indices, like normals below, are taken only if each corner has one, so a
        // triangle has all three or none. Both fans must precede the one for `mesh_.triangles`,
        // because `add_fan` pads its array to the number of triangles before this polygon.
        if (all_have(Texture)) {
            add_fan(mesh_.uv_idx, Texture);
            group_.has_texture_indices = true;
        }
        if (all_have(Normal)) {
            add_fan(mesh_.normal_idx, Normal);
            group_.has_normal_indices = true;
        }
        add_fan(mesh_.triangles, Vertex);
        // Gives the triangles just added the current slot.
        mesh_.triangle_mat.resize(mesh_.triangles.size(), slots_.current());
    }

    void add_fan(zevMesh_array<zevTriangle>& indices, Element element)
    {
        // Earlier triangles without this element get `no_indices`, so that entry t still belongs
        // to triangle t.
        indices.resize(mesh_.triangles.size(), no_indices);
        // The triangles share the first corner: corners 0, 1, 2, 3 give 0, 1, 2 and 0, 2, 3. A
        // polygon of n corners gives n - 2 triangles.
        for (size_t i = 2; i < corners_.size(); ++i)
            indices.push_back({corners_[0][element], corners_[i - 1][element], corners_[i][element]});
    }

    // A number directly after a slash adds to the last corner; another one starts a new corner. In
    // "1/2/3 4//6" the first corner gets all three elements. The second gets vertex 4 and, after
    // two slashes, normal 6, while its texture stays `no_index`.
    void parse_corners(std::string_view text)
    {
        corners_.clear();
        int slashes = 0;
        bool follows_slash = false;
        while (!text.empty()) {
            if (const char c = text[0]; c != '-' && !is_digit(c)) {
                follows_slash = c == '/';
                slashes += follows_slash;
                text.remove_prefix(1);
                continue;
            }
            const int number = take_index(text);
            // Zero is no valid index, and a lone minus sign also yields it. Parsing ends there
            // with the corners found so far.
            if (number == 0)
                return;
            if (!std::exchange(follows_slash, false) || corners_.empty()) {
                corners_.push_back(no_indices);
                slashes = 0;
            }
            if (slashes < ElementCount)
                corners_.back()[slashes] = resolve(Element(slashes), number);
            else
                zev_warning("Unknown vertex element (%d)\n", slashes);
        }
    }

    /// A number too large to hold comes out as the largest, which is no index either.
    static int take_index(std::string_view& text)
    {
        const bool is_negative = text.starts_with('-');
        text.remove_prefix(is_negative);
        int64_t magnitude = 0;
        // Limiting the value at each digit keeps the product within 64 bits, however many digits
        // follow.
        for (; !text.empty() && is_digit(text[0]); text.remove_prefix(1))
            magnitude = std::min<int64_t>(10 * magnitude + (text[0] - '0'), INT32_MAX);
        return int(is_negative ? -magnitude : magnitude);
    }

    int32_t resolve(Element element, int number) const
    {
        // The order of these counts must match `Element`.
        const int count = std::array{mesh_.number_of_vertices(), texture_count(), mesh_.number_of_normals()}[element];
        // Positive numbers count from 1 and negative ones back from the newest element. With 10
        // vertices read so far, 1 gives 0 and -1 gives 9. An element that the file defines only
        // later is out of range.
        const int index = number > 0 ? number - 1 : count + number;
        if (index >= 0 && index < count)
            return index;
        if (element == Vertex)
            zev_warning("Bad vertex index (%d > %d) at line %d (%d)\n", index, count, lines_.number(), number);
        else if (element == Texture)
            zev_warning("Bad texture index at line %d\n", lines_.number());
        else
            zev_warning("Bad normal index at line %d\n", lines_.number());
        return no_index;
    }

    /// OBJ files have their outside where the corners run counter-clockwise.
    zevVectorf obj_normal(int t) const { return -mesh_.face_normal(t); }

    void fill_missing_normals()
    {
        if (mesh_.normal_idx.empty()) {
            // Without indices, normals belong to vertices by position, which works only if there
            // are as many of both.
            if (mesh_.vnormals.size() != mesh_.vertices.size())
                mesh_.vnormals.clear();
            return;
        }
        if (mesh_.normal_idx.size() < mesh_.triangles.size())
            zev_warning("Bad number of indices in file\n");
        // Covers the triangles after the last one with normals, which `add_fan` had no occasion to
        // pad.
        mesh_.normal_idx.resize(mesh_.triangles.size(), no_indices);
        for (int t = 0; t < mesh_.number_of_triangles(); ++t) {
            if (mesh_.normal_idx[t] != no_indices)
                continue;
            const zevVectorf normal = obj_normal(t);
            // Written as a negation so that a length that is not a number gives the warning too.
            if (!(length(normal) >= 1e-5f))
                zev_warning("Cannot compute normal for triangle %d\n", t);
            // All three corners share the new normal. Its index is the count before the normal is
            // appended, so this must come first.
            mesh_.normal_idx.edit()[t].fill(mesh_.number_of_normals());
            mesh_.vnormals.push_back(normal == zevVectorf(0) ? zevVectorf(0, 0, 1) : zev_direction_of(normal));
        }
    }

    // Drops the axis along which the normal is longest and uses the other two as coordinates. The
    // sign of the normal decides the direction of u, so that opposite sides are not mirrored. With
    // the normal 0, 0, 1, the point 2, 3, 5 gives 2, -3.
    static zevVector2f project_along(const zevVectorf& normal, const zevVectorf& p)
    {
        const zevVectorf size = abs(normal);
        if (size.x > size.y && size.x > size.z)
            return {normal.x > 0 ? -p.z : p.z, -p.y};
        if (size.y > size.z)
            return {normal.y > 0 ? -p.x : p.x, -p.z};
        return {normal.z > 0 ? p.x : -p.x, -p.y};
    }

    void compute_missing_uvs(bool generate_uv)
    {
        // Without indices, coordinates are kept only if there is one pair for each vertex, as with
        // the normals.
        if (mesh_.uv_idx.empty() && !generate_uv) {
            if (texture_count() != mesh_.number_of_vertices())
                mesh_.uv_tex.clear();
            return;
        }
        mesh_.uv_idx.resize(mesh_.triangles.size(), no_indices);
        if (std::ranges::count(mesh_.uv_idx, no_indices) == 0)
            return;

        zevVector sum{};
        zev_for_each_corner(mesh_, [&](zevCorner corner) { sum += mesh_.position(corner); });
        // The mean over all corners, so a vertex counts once for each triangle that uses it.
        const zevVectorf centroid(sum / (3.0 * mesh_.triangles.size()));
        zev_for_each_corner(mesh_, [&](zevCorner corner) {
            int32_t& entry = mesh_.uv_idx.edit()[corner.triangle()][corner.index()];
            if (entry == no_index) {
                // The count before the append is the index of the new pair. Each corner gets its
                // own pair, since neighbouring triangles may be projected along different axes.
                entry = texture_count();
                const auto [u, v] = project_along(obj_normal(corner.triangle()), mesh_.position(corner) - centroid);
                mesh_.uv_tex.append(std::array{u, v});
            }
        });
        zev_info("Computed UV coordinates for mesh with partial texturing\n");
    }

    void add_default_materials()
    {
        std::unordered_set<std::string> described;
        for (const zevObj_material& material : mesh_.obj_materials)
            described.insert(material.name);

        std::vector<zevObj_material> stand_ins;
        for (int slot = 0; std::string & name : mesh_.material_names) {
            // `name` refers into the mesh, so unnamed slots are renamed there too.
            if (name.empty())
                name = "default";
            // The blue varies with the slot to tell the materials apart: slot 0 gives 0.3, slot 7
            // gives 0, and slot 10 is like slot 0 again.
            const float blue = float((slot++ + 3) % 10) / 10;
            if (described.insert(name).second)
                stand_ins.push_back({.name = name, .slot_name = name, .Kd = {0.1f, 0.2f, blue}});
        }
        mesh_.obj_materials.insert(mesh_.obj_materials.begin(), stand_ins.rbegin(), stand_ins.rend());
    }

    zevObj_lines lines_;
    // Not copied, so the caller's string must outlive the reader.
    const char* path_;
    zevScene* scene_;
    zevTrimesh mesh_;
    MaterialSlots slots_;
    zevObj_group group_;
    std::unordered_set<std::string> libraries_;
    std::vector<Corner> corners_;
    int good_lines_ = 0, bad_lines_ = 0;
};

} // namespace

bool zevTrimesh::load_obj(const char* path, zevScene* scene, bool generate_uv, const zevObj_parm* parm)
{
    const bool is_standard_input = std::string_view(path) == "-";
    // Stays null for standard input, which is therefore not closed here.
    const zevFile file(is_standard_input ? nullptr : zev_fopen_path(path, "rb"));
    FILE* stream = is_standard_input ? stdin : file.get();
    if (stream) {
        zev_note("Opening obj file \"%s\"\n", path);
        zevObj_reader reader(stream, path, scene, parm ? *parm : zevObj_parm());
        if (!reader.read())
            return false;
        // A read error looks like the end of the file to `zevObj_lines`, so it is checked here
        // before the mesh is accepted.
        if (!std::ferror(stream)) {
            *this = reader.finish(generate_uv);
            return true;
        }
    }
    zev_warning("Could not open \"%s\" for reading\n", path);
    return false;
}
