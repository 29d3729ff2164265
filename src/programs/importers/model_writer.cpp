/*
 * Turns an imported model into calls on a scene interface, in two walks over the node tree. The
 * first checks placements, filters the triangles of the meshes in use, and defines the used
 * materials and the meshes that more than one part shares. The second writes groups and objects
 * that refer to those definitions by name, so it has to come after. It also relies on the corners
 * and names that the first walk stored. When a mesh goes out, its attributes are welded so that
 * repeated values are stored once.
 */
#include "programs/importers/model_writer.h"

#include "core/scene/platform/text.h"
#include "core/scenelang/scene_api.h"

#include <bit>
#include <cstring>
#include <set>
#include <stdexcept>

namespace importer {
namespace {

constexpr float smooth_angle = 30;
constexpr int uv_projection = 3;

template <class T>
bool all_finite(std::span<const T> numbers)
{
    return std::ranges::all_of(numbers, [](T number) { return std::isfinite(number); });
}

// Hashes raw bytes, so 0.0 and -0.0 count as different values. This agrees with the byte
// comparison in `Welded`, where equal values must give equal hashes.
template <class T>
size_t hash_of(std::span<const T> values)
{
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(values.data()), values.size_bytes()});
}

std::span<const float> components(const std::vector<zevVectorf>& vectors)
{
    return {reinterpret_cast<const float*>(vectors.data()), 3 * vectors.size()};
}

/// One attribute of a mesh with each value stored once. Readers repeat a vertex for every face that meets there,
/// which costs memory and hides from the renderer which faces are neighbours.
struct Welded {
    // Takes `width` floats from `source` for each corner. A square given as two triangles with six
    // separate vertices becomes four stored values and six indices. Values that no corner uses are
    // dropped.
    Welded(std::span<const float> source, size_t width, std::span<const int32_t> corners)
    {
        const size_t count = source.size() / width;
        // Holds indices into the stored values, with -1 for a free slot. The size is a power of
        // two so that a mask can wrap the probe, and at least twice the number of source values so
        // that a probe ends at a match or a free slot: 5 values give 10, rounded up to 16.
        std::vector<int32_t> table(std::bit_ceil(2 * count), -1);
        const auto enter = [&](std::span<const float> value) {
            for (size_t probe = hash_of(value);; ++probe) {
                int32_t& index = table[probe & (table.size() - 1)];
                if (index < 0) {
                    index = int32_t(values.size() / width);
                    values.insert(values.end(), value.begin(), value.end());
                }
                // A value just entered matches itself here, so new and known values leave by the
                // same return. A different value in the slot sends the probe on to the next.
                if (std::memcmp(&values[index * width], value.data(), value.size_bytes()) == 0)
                    return index;
            }
        };
        indices.reserve(corners.size());
        for (const int32_t corner : corners)
            indices.push_back(enter(source.subspan(corner * width, width)));
    }

    std::span<const zevVectorf> vectors() const
    {
        return {reinterpret_cast<const zevVectorf*>(values.data()), values.size() / 3};
    }

    std::vector<float> values;
    std::vector<int32_t> indices;
};

/// The corners of the usable triangles, clockwise as the renderer wants them.
std::vector<int32_t> clockwise_corners(const Mesh& mesh)
{
    // A negative index turns into a huge `size_t` and fails the range test, which has to come
    // before the coordinates are read.
    const auto is_usable = [&](int32_t vertex) {
        return size_t(vertex) < mesh.vertices.size() && all_finite(components(mesh.vertices).subspan(3 * vertex, 3));
    };
    std::vector<int32_t> corners;
    corners.reserve(mesh.triangles.size());
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        // Swapping the last two corners reverses the winding: 0, 1, 2 becomes 0, 2, 1.
        const auto face = {mesh.triangles[i], mesh.triangles[i + 2], mesh.triangles[i + 1]};
        if (std::ranges::all_of(face, is_usable))
            corners.insert(corners.end(), face);
    }
    return corners;
}

class Writer {
public:
    Writer(const Model& model, zevScene_api& scene) : model_(model), scene_(scene), meshes_(model.meshes.size()) {}

    void write()
    {
        scene_.comment("//---orvane:vor:6---\n//---import:vor:1\n");
        write_unit();
        for (const Camera& camera : model_.cameras)
            write_camera(camera);

        // An empty entry marks a material that is not yet defined, so the list needs its full size
        // before `prepare` looks into it.
        material_names_.resize(model_.materials.size());
        prepare(model_.root);
        scene_.begin_group(model_.root.name.c_str(), true);
        write_contents(model_.root);
        scene_.end_group();
    }

private:
    struct Mesh_state {
        std::vector<int32_t> corners;
        int uses = 0;
        std::string definition; ///< set once the mesh is known to be shared
    };

    void write_unit()
    {
        // Zero, NaN and infinity are not normal numbers, so an unknown or meaningless unit writes
        // nothing.
        if (!std::isnormal(model_.units_per_meter) || model_.units_per_meter < 0)
            return;
        scene_.begin_load("zevrtopt.so");
        scene_.parameter("meter_scale", model_.units_per_meter);
        scene_.end_load();
    }

    void write_camera(const Camera& camera)
    {
        // A direction parallel to the up vector gives a zero cross product and thus no
        // orientation. Such a camera is skipped and the import goes on.
        if (!std::isnormal(length(cross(camera.direction, camera.up))) || !std::isfinite(length(camera.position)) ||
            !std::isnormal(camera.field_of_view))
            return;
        scene_.begin_camera(camera.name.c_str());
        scene_.parameter("position", camera.position);
        scene_.parameter("direction", camera.direction);
        scene_.parameter("up", camera.up);
        scene_.parameter("fov", camera.field_of_view);
        scene_.end_camera();
    }

    /// Defines the materials that are in use and the meshes that are used more than once.
    void prepare(const Node& node)
    {
        if (!all_finite(std::span(&node.transform.m[0][0], 16)))
            throw std::runtime_error("The placement of \"" + node.name + "\" is not a number");
        for (const Part& part : node.parts) {
            Mesh_state& state = meshes_[part.mesh];
            if (++state.uses == 1)
                state.corners = clockwise_corners(model_.meshes[part.mesh]);
            if (state.corners.empty())
                continue;
            // The second use proves the mesh shared. Testing for exactly 2 keeps a third use from
            // defining it again.
            if (state.uses == 2)
                define_mesh(part);
            if (material_names_[part.material].empty())
                define_material(part.material);
        }
        for (const Node& child : node.children)
            prepare(child);
    }

    /// All imports into a scene share one space of definitions, so the name is derived from the contents.
    void define_mesh(const Part& part)
    {
        const Mesh& mesh = model_.meshes[part.mesh];
        // Multiplying by 31 before each addition makes the order of the arrays count. The
        // unfiltered arrays are hashed, so the name does not depend on the welding.
        size_t digest = hash_of(std::span(mesh.triangles));
        for (const auto values : {components(mesh.vertices), components(mesh.normals), std::span(mesh.uvs)})
            digest = digest * 31 + hash_of(values);
        meshes_[part.mesh].definition = zev_format("mesh %016zx", digest);
        note_progress();
        scene_.define_geometry(meshes_[part.mesh].definition.c_str(), "triangles");
        write_arrays(part.mesh);
        scene_.end_geometry();
    }

    // Runs once for a mesh that is written: from `define_mesh` if it is shared, otherwise from
    // `write_object`. With four meshes the third reports 0.75; unused or empty meshes leave the
    // last report below 1.
    void note_progress() { scene_.progress("Reading Geometry", float(++meshes_written_) / meshes_.size()); }

    // The same corners index vertices, normals and texture coordinates, so these lists must run
    // parallel. Each is welded separately: at a cube's corner three faces can share one vertex yet
    // keep three normals.
    void write_arrays(size_t index)
    {
        const Mesh& mesh = model_.meshes[index];
        const std::vector<int32_t>& corners = meshes_[index].corners;

        const Welded vertices(components(mesh.vertices), 3, corners);
        scene_.parameter("vertices", vertices.vectors());
        scene_.parameter("triangles", std::span(vertices.indices));
        // One NaN or infinite normal discards the mesh's whole set, and the renderer gets a
        // smoothing angle instead.
        if (!mesh.normals.empty() && all_finite(components(mesh.normals))) {
            const Welded normals(components(mesh.normals), 3, corners);
            scene_.parameter("normals", normals.vectors());
            scene_.parameter("normal_indices", std::span(normals.indices));
        } else {
            scene_.parameter("smooth_angle", smooth_angle);
        }
        if (!mesh.uvs.empty() && all_finite(std::span(mesh.uvs))) {
            const Welded uvs(mesh.uvs, 2, corners);
            scene_.parameter("uvs", std::span(uvs.values));
            scene_.parameter("uv_indices", std::span(uvs.indices));
        }
    }

    void define_material(size_t index)
    {
        const Material& material = model_.materials[index];
        const std::string base = material.name.empty() ? "Material" : material.name;
        std::string& name = material_names_[index] = base;
        // Three materials called Steel become "Steel", "Steel #1" and "Steel #2". The loop runs
        // until the set accepts a name, so it also steps over a number that is already taken.
        for (int number = 1; !names_taken_.insert(name).second; ++number)
            name = base + " #" + std::to_string(number);

        // NaN fails the comparison and becomes 0; 1.7 becomes 1.
        const auto fraction = [](float value) { return value > 0 ? std::min(value, 1.f) : 0.f; };
        const zevColor color(fraction(material.color.r), fraction(material.color.g), fraction(material.color.b));
        const float opacity = fraction(material.opacity);

        scene_.begin_material(name.c_str(), false);
        scene_.begin_shader(nullptr, "zev_plastic");
        // What the diffuse part loses goes to transmission: a colour of 0.8 at opacity 0.25 gives
        // 0.2 diffuse and 0.75 transmission.
        scene_.parameter("diffuse", color * opacity);
        scene_.parameter("roughness", fraction(material.roughness));
        if (opacity < 1)
            scene_.parameter("specular_transmission", zevColor(1 - opacity));
        if (!material.texture.empty())
            write_texture("diffuse", material.texture, color);
        scene_.end_shader(true);
        scene_.set_shader(zevSHADER_SURFACE, scene_.current_shader());
        scene_.end_material();
    }

    void write_texture(const char* slot, const std::string& file, const zevColor& background)
    {
        // The material's own shader is still being described, so it is set aside meanwhile. The
        // texture's handle must be fetched before the pop brings that shader back, and linked
        // after it.
        scene_.push_shader();
        scene_.begin_shader(nullptr, "texture_rgb");
        scene_.parameter("texture", file);
        scene_.parameter("project", uv_projection);
        scene_.parameter("default_color", background);
        scene_.end_shader(true);
        const zevShader_handle texture = scene_.current_shader();
        scene_.pop_shader();
        scene_.sub_shader(slot, texture);
    }

    // Relies on the corners that `prepare` filled in. It lets `write_contents` leave out groups
    // that would be empty.
    bool has_geometry(const Node& node) const
    {
        return std::ranges::any_of(node.parts, [&](const Part& part) { return !meshes_[part.mesh].corners.empty(); }) ||
               std::ranges::any_of(node.children, [&](const Node& child) { return has_geometry(child); });
    }

    void write_contents(const Node& node)
    {
        for (const Part& part : node.parts)
            write_object(part, part.name, {});
        for (const Node& child : node.children) {
            // A leaf with a single part becomes one object that carries the node's transform,
            // without a group around it.
            if (child.children.empty() && child.parts.size() == 1) {
                // A node that the file does not name leaves its part the name that its material or the file gave.
                const Part& part = child.parts.front();
                write_object(part, child.name.empty() ? part.name : child.name, child.transform);
            } else if (has_geometry(child)) {
                scene_.begin_group(child.name.c_str(), true);
                place(child.transform);
                write_contents(child);
                scene_.end_group();
            }
        }
    }

    void write_object(const Part& part, const std::string& name, const zevMatrix& transform)
    {
        const Mesh_state& state = meshes_[part.mesh];
        if (state.corners.empty())
            return;
        // An empty definition means that this part is the mesh's single user, so the arrays go
        // straight into the object.
        if (state.definition.empty())
            note_progress();
        scene_.begin_object(name.empty() ? "Part" : name.c_str(), true);
        scene_.begin_geometry("triangles");
        if (state.definition.empty())
            write_arrays(part.mesh);
        else
            scene_.parameter("definition", state.definition);
        scene_.end_geometry();
        scene_.use_material(material_names_[part.material].c_str(), true);
        place(transform);
        scene_.end_object();
    }

    void place(const zevMatrix& transform)
    {
        if (transform != zevMatrix{})
            scene_.transform(transform, false);
    }

    const Model& model_;
    zevScene_api& scene_;
    std::vector<Mesh_state> meshes_;
    std::vector<std::string> material_names_;
    std::set<std::string> names_taken_;
    int meshes_written_ = 0;
};

} // namespace

void write_model(const Model& model, zevScene_api& scene)
{
    Writer(model, scene).write();
}

} // namespace importer
