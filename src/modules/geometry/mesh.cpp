/*
 * Handles a triangle mesh as an object of the scene: its materials, rounding, bounds and defects,
 * and how it is merged, split and corrected. The triangles sit in a MeshData that may be shared,
 * so a change takes the mesh out, works on it and hands back a new one through `set_data`, which
 * also drops the cached world box and looks up the slots again. `init` reports defects, applies
 * displacement and only then caches the world box, since displacement may exchange the triangles.
 */
#include "modules/geometry/mesh.h"

#include "core/scene/scene.h"

#include <utility>

namespace geometry {

namespace {

template <class Predicate>
std::vector<int32_t> triangles_where(const zevTrimesh& mesh, const Predicate& holds)
{
    std::vector<int32_t> found;
    for (int t = 0; t < mesh.number_of_triangles(); ++t)
        if (holds(t))
            found.push_back(t);
    return found;
}

// Whether each axis is sent along a world axis, so that a transformed box stays as tight as the
// mesh allows. A quarter turn passes; a turn by 45 degrees has columns with two components and
// fails, and `bounds_under` then goes through all vertices.
bool keeps_axes(const zevMatrix& matrix)
{
    const auto lies_on_axis = [](const zevVector& v) { return (v.x != 0) + (v.y != 0) + (v.z != 0) <= 1; };
    return lies_on_axis(matrix.column(0)) && lies_on_axis(matrix.column(1)) && lies_on_axis(matrix.column(2));
}

bool has_same_attributes(const zevTrimesh& a, const zevTrimesh& b)
{
    const auto attributes = [](const zevTrimesh& mesh) {
        return std::tuple(mesh.vnormals.empty(),
                          mesh.normal_idx.empty(),
                          mesh.uv_stride,
                          mesh.uv_idx.empty(),
                          mesh.triangle_mat.empty());
    };
    return attributes(a) == attributes(b);
}

} // namespace

zevTrimesh triangles_of_slot(const zevTrimesh& mesh, int slot, int slot_count)
{
    // With 3 slots, a triangle of material 7 counts as min(7, 2) = 2 and goes to the last one.
    // Only the view is cut down, so `mesh` keeps its triangles, and the clone gives the part
    // arrays of its own.
    zevTrimesh part = mesh.view();
    part.select_triangles(
        triangles_where(mesh, [&](int t) { return std::min(mesh.material(t), slot_count - 1) == slot; }));
    part.remove_unconnected_vertices();
    part.triangle_mat.clear();
    return part.clone();
}

void Mesh::set_data(std::shared_ptr<MeshData> data)
{
    data_ = std::move(data);
    world_bounds_.reset();
    find_slots();
}

// `slots_` points into an array of `data_`, so this has to run after every exchange of the data or
// of `materials_`.
void Mesh::find_slots()
{
    const zevMesh_array<uint16_t>& slots = data_->mesh().triangle_mat;
    slots_ = materials_.empty() || slots.empty() ? nullptr : slots.data();
}

void Mesh::set_rounding(const zevRounded_edges& rounding)
{
    // std::max would let a NaN radius through, hence the test for a finite value first. A radius
    // of -1 becomes 0, which turns rounding off.
    rounding_.radius = std::isfinite(rounding.radius) ? std::max(rounding.radius, 0.0f) : 0;
    rounding_.angle = rounding.angle;
    if (rounding_.radius > 0)
        data_->tree();
}

void Mesh::materials_set(std::span<zevMaterial* const> materials)
{
    // Two or more materials are kept here, with the first also in `material`; a single one is left
    // to Shape. An empty list leaves `materials_` as it was.
    if (materials.size() > 1) {
        materials_ = {materials.begin(), materials.end()};
        material = materials_.front();
    } else {
        Shape::materials_set(materials);
        if (!materials.empty())
            materials_.clear();
    }
    find_slots();
}

std::span<zevMaterial*> Mesh::materials_get()
{
    return materials_.empty() ? Shape::materials_get() : materials_;
}

zevBox Mesh::bounds_under(const zevMatrix& matrix) const
{
    // Asked for the box in the world, it compares placements: that spares a look at the matrices.
    if (world_bounds_ &&
        (&matrix == &world_matrix() ? world_bounds_->placement == placement() : world_bounds_->matrix == matrix))
        return world_bounds_->box;
    if (data_->bounds().is_empty())
        return {};
    if (keeps_axes(matrix))
        return matrix.transform_box(get_local_bounding_box());

    zevBox box;
    for (const zevVectorf& vertex : data_->mesh().vertices)
        box.extend(matrix.transform_pos(zevVector(vertex)));
    return box;
}

int Mesh::info(const zevRay* ray, zevObj_info kind, void* data)
{
    switch (kind) {
    case zevOBJ_SHARE:
        make_definition(*static_cast<zevScene*>(data));
        return 1;
    case zevOBJ_SET_ROUNDED_EDGES:
        set_rounding(*static_cast<const zevRounded_edges*>(data));
        return 1;
    case zevOBJ_GET_ROUNDED_EDGES:
        *static_cast<zevRounded_edges*>(data) = rounding_;
        return 1;
    case zevOBJ_TAKE_DEFECT:
        // The caller reports it, where it still knows the place in the file.
        if (defect_.empty())
            return 0;
        *static_cast<const char**>(data) = defect_.c_str();
        defect_reported_ = true;
        return 1;
    default:
        return Shape::info(ray, kind, data);
    }
}

bool Mesh::report_defect()
{
    // The check runs once and only prints: the result depends on `defect_` alone. With 3
    // materials, index 3 is already out of range.
    if (std::exchange(needs_all_materials_, false)) {
        const zevMesh_array<uint16_t>& slots = data_->mesh().triangle_mat;
        if (!slots.empty() && std::ranges::max(slots) >= all_materials().size())
            zev_error("Object \"%s\": a material index is out of range\n", name ? name : "");
    }
    if (!defect_.empty() && !std::exchange(defect_reported_, true))
        zev_error("Object \"%s\" is left out: %s\n", name ? name : "", defect_.c_str());
    return !defect_.empty();
}

bool Mesh::init(zevRay& ray)
{
    report_defect();
    displace(ray);
    if (!world_bounds_ || world_bounds_->placement != placement())
        world_bounds_ = {world_matrix(), bounds_under(world_matrix()), placement()};
    return Shape::init(ray);
}

bool Mesh::merge(zevObject& object)
{
    const auto is_plain = [](const Mesh& mesh) {
        return mesh.defect_.empty() && !mesh.definition_ && !mesh.undisplaced_ && !mesh.moves() && !mesh.animations;
    };
    const auto* other = dynamic_cast<const Mesh*>(&object);
    if (!other || other == this || !is_plain(*this) || !is_plain(*other) || other->flags != flags ||
        other->local_matrix() != local_matrix() || other->rounding_ != rounding_ ||
        !has_same_attributes(outline(), other->outline()))
        return false;

    zevBoxf bounds = data_->bounds();
    zevTrimesh mesh = MeshData::take(std::move(data_));
    const bool merged = mesh.append(other->outline());
    if (merged)
        bounds.extend(other->data_->bounds());
    // Needed even if `append` fails, because `take` was handed the pointer and `data_` is null
    // until here.
    set_data(std::make_shared<MeshData>(std::move(mesh), bounds));
    return merged;
}

zevObject* Mesh::split(zevScene&) const
{
    const zevTrimesh& mesh = undisplaced_ ? undisplaced_->mesh() : outline();
    const int count = int(materials_.size());
    zevObject* pieces = nullptr;
    // Counts down because each piece goes to the head of the list, which so ends up in slot order.
    // Without a material list the result is null.
    for (int slot = count - 1; slot >= 0; --slot) {
        zevTrimesh part = triangles_of_slot(mesh, slot, count);
        if (part.triangles.empty())
            continue;

        Mesh* piece = zev_object_make<Mesh>(*this);
        if (!piece)
            throw std::bad_alloc();
        // The copy still carries the displacement state of the whole. If that stayed, `displace`
        // could take the piece for displaced already, or put the whole mesh back in its place.
        piece->discard_geometry();
        piece->materials_set({&materials_[slot], 1});
        piece->set_mesh(std::move(part));
        piece->next = std::exchange(pieces, piece);
    }
    return pieces;
}

zevObject* Mesh::clone() const
{
    return zev_object_make<Mesh>(*this);
}

bool Mesh::check_and_correct(zevScene&)
{
    if (report_defect())
        return false;
    if (definition_)
        return true;

    const std::vector<int32_t> kept =
        triangles_where(outline(), [&](int t) { return outline().face_normal(t) != zevVectorf{}; });
    if (kept.size() < outline().triangles.size()) {
        zevTrimesh mesh = MeshData::take(std::move(data_));
        mesh.select_triangles(kept);
        mesh.remove_unconnected_vertices();
        set_mesh(std::move(mesh));
    }
    return true;
}

void Mesh::discard_geometry()
{
    undisplaced_ = nullptr;
    displaced_by_.clear();
    definition_ = nullptr;
    // An empty MeshData and not null, since other methods read `data_` without a test.
    set_data(std::make_shared<MeshData>());
}

} // namespace geometry
