#include "modules/geometry/embree/scene_tree.h"

#include "core/scene/platform/parallel_ranges.h"
#include "modules/geometry/embree/embree.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace geometry {

namespace {

/// A model this many times its size away from its origin is moved there, to spare the precision of the rays.
constexpr double remote_distance = 16;

/// From this many meshes in the tree's space on, they are gathered into groups by place, so that an edit of one
/// rebuilds its group and the top level instead of a top level over all of them. Every group that a ray enters costs
/// it a step through an instance: with fewer meshes, rebuilding them all costs an edit less than the groups would
/// cost the rays. Below half as many, the groups are given up again.
constexpr size_t grouped_from = 30000;
/// A group holds about this many times the square root of the meshes in the tree's space, so that an edit rebuilds
/// few meshes and a ray meets few groups.
constexpr double groups_reach = 10;

struct Group;

enum class Form {
    Direct,   ///< triangles in the tree's space
    Instance, ///< the mesh's own tree under a matrix
    Custom,   ///< a box in which the shape itself is asked: it is curved, or it moves
};

/// What a shape has in the Embree scene.
struct Entry {
    unsigned id = RTC_INVALID_GEOMETRY_ID; ///< in the scene that holds it, if one does yet
    Form form;
    std::shared_ptr<const MeshData> data;
    zevMesh_array<zevVectorf> shifted_vertices;
    embree::Geometry geometry;
    std::optional<zevMatrix> matrix; ///< of an instance, to the tree's space
    RTCBounds bounds{};              ///< of a custom shape
    float error = 0;                 ///< of hits on a direct mesh, in world units
    bool enabled = true;
    uint64_t listed_in = 0; ///< the last update that listed it and found that it still fits
    /// The shape's placement when the entry was last placed, and whether its matrix could be inverted then. While
    /// both the placement and the tree's space stay, so does everything that `place` works out from them.
    std::optional<uint64_t> placement;
    bool invertible = false;
    size_t position = 0;    ///< in the listing of the last update
    Group* group = nullptr; ///< that holds a direct mesh, or null where the top level holds the entry
    uint64_t added_in = 0;  ///< the update that entered it
    Part part;              ///< as last placed, for the scene that holds it
};

/// Direct meshes that lie near one another, in a scene of their own that the top level enters through an instance
/// without a transform. Embree's identifiers of the members are those in the group's scene.
struct Group {
    Group()
    {
        static const float identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
        rtcSetGeometryInstancedScene(instance.get(), scene.get());
        rtcSetGeometryTransform(instance.get(), 0, RTC_FORMAT_FLOAT3X4_COLUMN_MAJOR, identity);
    }

    embree::Scene scene = embree::make_scene(RTC_SCENE_FLAG_NONE, RTC_BUILD_QUALITY_LOW);
    embree::Geometry instance = embree::make_geometry(RTC_GEOMETRY_TYPE_INSTANCE);
    unsigned id = RTC_INVALID_GEOMETRY_ID; ///< of the instance in the top level
    std::vector<Part> parts;               ///< by Embree's identifiers in the group's scene
    size_t members = 0;
    zevBoxf box; ///< of the members as they were entered, in the tree's space
    bool changed = false;
    bool is_built = false;
    bool is_dynamic = false;
};

/// Whether a shape's world matrix is that of the tree's space, as far as an update has compared them.
enum class Placement : uint8_t { Unknown, InSpace, Elsewhere };

/// Travels with a query to the callbacks.
struct Context : RTCIntersectContext {
    Context(const Part* parts,
            const Group* const* groups,
            const Segment& segment,
            zevThread_data& thread,
            HitFilter* hit_filter)
        : parts(parts), groups(groups), segment(segment), thread(thread), hit_filter(hit_filter)
    {
        rtcInitIntersectContext(this);
        if (hit_filter)
            filter = filter_triangle;
    }

    const Part& part_of(const RTCHit& hit) const
    {
        const unsigned instance = hit.instID[0];
        if (instance == RTC_INVALID_GEOMETRY_ID)
            return parts[hit.geomID];
        return groups[instance] ? groups[instance]->parts[hit.geomID] : parts[instance];
    }

    static void filter_triangle(const RTCFilterFunctionNArguments* arguments)
    {
        const auto& context = *static_cast<const Context*>(arguments->context);
        const auto& ray = *reinterpret_cast<const RTCRay*>(arguments->ray);
        const auto& hit = *reinterpret_cast<const RTCHit*>(arguments->hit);
        const Part& part = context.part_of(hit);
        if (!context.hit_filter->accepts(part, embree::hit_of(ray, hit, part.quads)))
            arguments->valid[0] = 0;
    }

    std::optional<Hit> ask_shape(unsigned id, float far) const
    {
        const Part& part = parts[id];
        ++thread.object_queries;
        Segment rest{segment.origin, segment.direction, segment.near, far};
        while (const std::optional<Hit> hit = part.shape->nearest_hit(rest, thread)) {
            if (!hit_filter || hit_filter->accepts(part, *hit))
                return hit;
            rest.near = just_beyond(*hit);
        }
        return std::nullopt;
    }

    const Part* parts;
    const Group* const* groups; ///< by Embree's identifiers in the top level, null where no group is entered
    const Segment& segment;     ///< in world space
    zevThread_data& thread;
    HitFilter* hit_filter;
};

void bound_custom(const RTCBoundsFunctionArguments* arguments)
{
    *arguments->bounds_o = static_cast<const Entry*>(arguments->geometryUserPtr)->bounds;
}

void intersect_custom(const RTCIntersectFunctionNArguments* arguments)
{
    auto& query = *reinterpret_cast<RTCRayHit*>(arguments->rayhit);
    if (const auto hit = static_cast<Context*>(arguments->context)->ask_shape(arguments->geomID, query.ray.tfar)) {
        query.ray.tfar = float(hit->distance);
        query.hit = {.u = hit->u,
                     .v = hit->v,
                     .primID = unsigned(hit->triangle),
                     .geomID = arguments->geomID,
                     .instID = {RTC_INVALID_GEOMETRY_ID}};
    }
}

void occlude_custom(const RTCOccludedFunctionNArguments* arguments)
{
    auto& ray = *reinterpret_cast<RTCRay*>(arguments->ray);
    if (static_cast<Context*>(arguments->context)->ask_shape(arguments->geomID, ray.tfar))
        ray.tfar = -std::numeric_limits<float>::infinity();
}

/// Embree builds everything anew when a type of geometry first appears or last leaves. An instance and a custom shape
/// that hold nothing, and a triangle and a quad at no place, keep their types in the scene.
void reserve_geometry_types(RTCScene scene)
{
    constexpr float nowhere = std::numeric_limits<float>::quiet_NaN();
    static const float corners[4][4] = {{nowhere, nowhere, nowhere, 0}};
    static const uint32_t indices[4] = {};
    const embree::Geometry triangle = embree::make_geometry(RTC_GEOMETRY_TYPE_TRIANGLE),
                           quad = embree::make_geometry(RTC_GEOMETRY_TYPE_QUAD);
    for (const auto& [geometry, format, corner_count] :
         {std::tuple{triangle.get(), RTC_FORMAT_UINT3, 3}, {quad.get(), RTC_FORMAT_UINT4, 4}}) {
        rtcSetSharedGeometryBuffer(
            geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, corners, 0, sizeof corners[0], 1);
        rtcSetSharedGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, format, indices, 0, corner_count * 4, 1);
    }

    const MeshTree nothing{zevTrimesh()};
    const embree::Geometry instance = embree::make_geometry(RTC_GEOMETRY_TYPE_INSTANCE);
    rtcSetGeometryInstancedScene(instance.get(), nothing.handle());

    const embree::Geometry custom = embree::make_geometry(RTC_GEOMETRY_TYPE_USER);
    const auto bound_nothing = [](const RTCBoundsFunctionArguments* arguments) {
        constexpr float far = std::numeric_limits<float>::infinity();
        *arguments->bounds_o = {far, far, far, 0, -far, -far, -far, 0};
    };
    rtcSetGeometryUserPrimitiveCount(custom.get(), 1);
    rtcSetGeometryBoundsFunction(custom.get(), bound_nothing, nullptr);

    for (const RTCGeometry geometry : {instance.get(), custom.get(), triangle.get(), quad.get()}) {
        rtcCommitGeometry(geometry);
        rtcAttachGeometry(scene, geometry);
    }
}

bool is_still_mesh(const Shape& shape)
{
    return !shape.moves() && shape.mesh_data() && is_invertible(shape.world_matrix());
}

/// Finds the world matrix that places the most triangles.
class SpaceElection {
public:
    void vote(const Shape& shape)
    {
        const zevMatrix& matrix = shape.world_matrix();
        size_t& votes = votes_[{reinterpret_cast<const char*>(&matrix), sizeof matrix}];
        votes += shape.mesh_data()->mesh().triangles.size();
        if (votes > most_votes_) {
            most_votes_ = votes;
            winner_ = &matrix;
        }
    }

    const zevMatrix* winner() const { return winner_; }

private:
    std::unordered_map<std::string_view, size_t> votes_;
    size_t most_votes_ = 0;
    const zevMatrix* winner_ = nullptr;
};

} // namespace

struct SceneTree::State {
    bool choose_space(std::span<const Part> listed,
                      std::span<Entry* const> found,
                      std::span<const MeshData* const> meshes,
                      std::span<Placement> placements);
    bool keeps_space(std::span<const Part> listed,
                     std::span<Entry* const> found,
                     std::span<const MeshData* const> meshes,
                     std::span<Placement> placements) const;
    std::vector<Entry*> find_entries(std::span<const Part> parts) const;
    void choose_anchor(std::span<const Part> listed);
    bool fits(const Entry& entry, const Shape& shape, const MeshData* mesh, Placement placement) const;
    void detach_unlisted(std::span<const Part> listed_parts,
                         std::span<Entry*> found,
                         size_t listed,
                         std::vector<std::unique_ptr<Entry>>& detached);
    Entry& add(const Shape& shape, bool shares_mesh);
    void make_direct(Entry& entry) const;
    void place(Entry& entry, Part part, bool space_changed);
    Entry* replace(Entry& entry, const Part& part, std::vector<std::unique_ptr<Entry>>& detached);
    size_t direct_triangles() const;
    void attach(Entry& entry, Group* group);
    void detach(Entry& entry);
    void move(Entry& entry, Group* group);
    Part& part_of(const Entry& entry) { return entry.group ? entry.group->parts[entry.id] : parts[entry.id]; }
    zevBoxf box_of(const Entry& entry) const;
    void arrange_groups();
    void regroup(std::span<Entry* const> direct);
    Group& nearest_group(const zevBoxf& box) const;
    void drop_empty_groups();
    double place_instance(Entry& entry, const Shape& shape);
    double place_custom(Entry& entry, const Shape& shape);
    void commit();

    Segment to_tree_space(const Segment& segment) const
    {
        return is_world_space ? segment : segment.transformed(world_to_tree);
    }

    /// Each entry keeps its address while the tree holds it: Embree's callbacks and the listing refer to it.
    std::unordered_map<const Shape*, std::unique_ptr<Entry>> entries;
    /// The parts of the last update in their order, each with its entry or null. Parts come in the same order again,
    /// and with many of them the searches in `entries` would be much of an update's cost.
    std::vector<std::pair<const Shape*, Entry*>> listing;
    bool lists_a_shape_twice = false; ///< in the last update
    /// Of the meshes entered directly, as of the last update; they all lie in the tree's space then.
    size_t triangles_in_space = 0;

    // A lower quality is what makes Embree build in two levels. The meshes themselves get the usual one. Until it
    // first changes, the scene is static: Embree then lets go of what it needs for quick rebuilds, about a third of
    // the tree's memory, and an edit turns it dynamic once, with one full build.
    embree::Scene scene = embree::make_scene(RTC_SCENE_FLAG_NONE, RTC_BUILD_QUALITY_LOW);
    bool is_built = false;
    bool is_dynamic = false;
    uint64_t updates = 0;
    size_t changes = 0;      ///< of Embree's geometries in the current update
    size_t placements = 0;   ///< of parts, in the current update
    size_t rebuilt = 0;      ///< geometries in the levels that the current update committed
    std::vector<Part> parts; ///< by Embree's identifiers in the top level
    std::vector<std::unique_ptr<Group>> groups;
    std::vector<Group*> group_at;                ///< by Embree's identifiers in the top level
    std::vector<std::unique_ptr<Group>> dropped; ///< until the next commit

    zevMatrix model_to_world; ///< the world matrix of the meshes that are entered directly
    bool is_model_invertible = true;
    zevVectorf anchor{}; ///< the point of the model that is the tree's origin
    zevMatrix world_to_tree;
    double world_scale = 1;
    bool is_world_space = true;
};

/// Whether the meshes in the tree's space still hold more than half of the triangles of all that are entered
/// directly, so that no election could move the space. This spares an update that changes a few parts the votes of
/// all the others.
bool SceneTree::State::keeps_space(std::span<const Part> listed,
                                   std::span<Entry* const> found,
                                   std::span<const MeshData* const> meshes,
                                   std::span<Placement> placements) const
{
    if (!is_built || !is_model_invertible)
        return false;
    size_t in_space = 0, all = 0;
    for (size_t index = 0; index < listed.size(); ++index) {
        const Shape& shape = *listed[index].shape;
        const Entry* entry = found[index];
        if (!entry || entry->form != Form::Direct || shape.moves() || !meshes[index] ||
            entry->data.get() != meshes[index])
            continue;
        const size_t triangles = meshes[index]->mesh().triangles.size();
        all += triangles;
        // A direct entry was placed in the tree's space, which has not moved since.
        placements[index] = entry->placement == shape.placement() || shape.world_matrix() == model_to_world
                                ? Placement::InSpace
                                : Placement::Elsewhere;
        if (placements[index] == Placement::InSpace)
            in_space += triangles;
    }
    return 2 * in_space > all;
}

/// The space stays with the meshes that are entered directly, wherever most of them have moved. Returns whether the
/// tree's space changed.
bool SceneTree::State::choose_space(std::span<const Part> listed,
                                    std::span<Entry* const> found,
                                    std::span<const MeshData* const> meshes,
                                    std::span<Placement> placements)
{
    if (keeps_space(listed, found, meshes, placements))
        return false;
    std::ranges::fill(placements, Placement::Unknown);

    SpaceElection residents, everyone;
    for (size_t index = 0; index < listed.size(); ++index) {
        const Shape& shape = *listed[index].shape;
        const Entry* entry = found[index];
        if (entry && entry->form == Form::Direct && is_still_mesh(shape) && entry->data.get() == meshes[index])
            residents.vote(shape);
    }

    if (residents.winner()) {
        model_to_world = *residents.winner();
    } else {
        for (const Part& part : listed)
            if (is_still_mesh(*part.shape) && !part.shape->has(zevObject::OwnedByInstance))
                everyone.vote(*part.shape);
        model_to_world = everyone.winner() ? *everyone.winner() : zevMatrix();
        choose_anchor(listed);
    }

    const zevMatrix before = world_to_tree;
    world_to_tree = model_to_world.inverse();
    world_to_tree.translate(-anchor);
    world_scale = model_to_world.largest_scale_factor();
    is_world_space = world_to_tree == zevMatrix();
    is_model_invertible = is_invertible(model_to_world);
    return world_to_tree != before || !is_built;
}

void SceneTree::State::choose_anchor(std::span<const Part> listed)
{
    const zevMatrix world_to_model = model_to_world.inverse();
    zevBox box;
    for (const Part& part : listed)
        if (const zevBox own = part.shape->get_local_bounding_box(); !own.is_empty())
            box.extend((part.shape->world_matrix() * world_to_model).transform_box(own));

    const bool is_remote = !box.is_empty() && reach_of(box) > remote_distance * max_component(box.size());
    anchor = is_remote ? zevVectorf(box.center()) : zevVectorf{};
}

bool SceneTree::State::fits(const Entry& entry, const Shape& shape, const MeshData* mesh, Placement placement) const
{
    if (entry.data.get() != mesh || (entry.form == Form::Custom) != (!entry.data || shape.moves()))
        return false;
    if (entry.form != Form::Direct)
        return true;
    return placement == Placement::Unknown ? shape.world_matrix() == model_to_world : placement == Placement::InSpace;
}

void SceneTree::State::make_direct(Entry& entry) const
{
    const zevTrimesh& mesh = entry.data->mesh();
    if (anchor != zevVectorf{}) {
        entry.shifted_vertices = zevMesh_array<zevVectorf>::copy_of(mesh.vertices);
        for (zevVectorf& vertex : entry.shifted_vertices.edit())
            vertex -= anchor;
    }
    entry.form = Form::Direct;
    entry.geometry = embree::make_surface(
        mesh, entry.shifted_vertices.empty() ? mesh.vertices : entry.shifted_vertices, entry.data->quads());
}

Entry& SceneTree::State::add(const Shape& shape, bool shares_mesh)
{
    Entry& entry = *(entries[&shape] = std::make_unique<Entry>());
    ++changes;
    entry.data = shape.mesh_data();
    if (!entry.data || shape.moves()) {
        entry.form = Form::Custom;
        entry.geometry = embree::make_geometry(RTC_GEOMETRY_TYPE_USER);
        rtcSetGeometryUserPrimitiveCount(entry.geometry.get(), 1);
        rtcSetGeometryUserData(entry.geometry.get(), &entry);
        rtcSetGeometryBoundsFunction(entry.geometry.get(), bound_custom, nullptr);
        rtcSetGeometryIntersectFunction(entry.geometry.get(), intersect_custom);
        rtcSetGeometryOccludedFunction(entry.geometry.get(), occlude_custom);
        if (entry.data)
            entry.data->tree();
    } else if (!shares_mesh && shape.world_matrix() == model_to_world) {
        make_direct(entry);
    } else {
        entry.form = Form::Instance;
        entry.geometry = embree::make_geometry(RTC_GEOMETRY_TYPE_INSTANCE);
        rtcSetGeometryInstancedScene(entry.geometry.get(), entry.data->tree().handle());
    }

    entry.added_in = updates;
    // A mesh in the tree's space waits for `arrange_groups`, which knows where it belongs.
    if (entry.form != Form::Direct)
        attach(entry, nullptr);
    return entry;
}

/// Enters the entry in the group's scene, or in the top level.
void SceneTree::State::attach(Entry& entry, Group* group)
{
    entry.id = rtcAttachGeometry(group ? group->scene.get() : scene.get(), entry.geometry.get());
    if (entry.id == RTC_INVALID_GEOMETRY_ID)
        throw std::bad_alloc();
    entry.group = group;
    if (group) {
        group->parts.resize(std::max<size_t>(group->parts.size(), entry.id + 1));
        ++group->members;
        group->changed = true;
        group->box.extend(box_of(entry));
    } else {
        parts.resize(std::max<size_t>(parts.size(), entry.id + 1));
        group_at.resize(parts.size());
    }
    part_of(entry) = entry.part;
}

void SceneTree::State::detach(Entry& entry)
{
    if (entry.id == RTC_INVALID_GEOMETRY_ID)
        return;
    rtcDetachGeometry(entry.group ? entry.group->scene.get() : scene.get(), entry.id);
    entry.id = RTC_INVALID_GEOMETRY_ID;
    if (entry.group) {
        --entry.group->members;
        entry.group->changed = true;
        entry.group = nullptr;
    }
}

/// Moves the entry into the group, or into the top level, or enters it there.
void SceneTree::State::move(Entry& entry, Group* group)
{
    detach(entry);
    attach(entry, group);
    changes += entry.added_in != updates; // a new entry counts once
}

/// Of a direct mesh, in the tree's space.
zevBoxf SceneTree::State::box_of(const Entry& entry) const
{
    const zevBoxf& box = entry.data->bounds();
    return {box.lower - anchor, box.upper - anchor};
}

/// Gathers the direct meshes into groups where there are many of them, and gives the groups up where few are left.
/// Meshes that stay direct keep their groups; new ones join the nearest group, unless they are many.
void SceneTree::State::arrange_groups()
{
    std::vector<Entry*> direct;
    for (size_t index = 0; index < listing.size(); ++index)
        if (Entry* entry = listing[index].second; entry && entry->position == index && entry->form == Form::Direct)
            direct.push_back(entry);

    if (direct.size() < (groups.empty() ? grouped_from : grouped_from / 2)) {
        for (Entry* entry : direct)
            if (entry->group || entry->id == RTC_INVALID_GEOMETRY_ID)
                move(*entry, nullptr);
    } else {
        const size_t loose = size_t(std::ranges::count(direct, nullptr, &Entry::group));
        if (groups.empty() || 4 * loose > direct.size())
            regroup(direct);
        else if (loose > 0)
            for (Entry* entry : direct)
                if (!entry->group)
                    move(*entry, &nearest_group(box_of(*entry)));
    }
    drop_empty_groups();
}

/// Gathers the meshes into new groups of neighbours: the meshes are halved across the longest side of their centres'
/// box until each part holds few enough, so that the groups' boxes hardly overlap.
void SceneTree::State::regroup(std::span<Entry* const> direct)
{
    using Item = std::pair<zevVectorf, Entry*>;
    std::vector<Item> items(direct.size());
    for (size_t index = 0; index < direct.size(); ++index)
        items[index] = {box_of(*direct[index]).center(), direct[index]};

    const size_t most = size_t(std::ceil(groups_reach * std::sqrt(double(direct.size()))));
    std::vector<std::span<Item>> pending{items}, gathered;
    while (!pending.empty()) {
        const std::span<Item> some = pending.back();
        pending.pop_back();
        const size_t groups_of_them = (some.size() + most - 1) / most;
        if (groups_of_them <= 1) {
            gathered.push_back(some);
            continue;
        }
        zevBoxf centres;
        for (const Item& item : some)
            centres.extend(item.first);
        const int axis = largest_axis(centres.size());
        const size_t half = some.size() * (groups_of_them / 2) / groups_of_them;
        std::ranges::nth_element(
            some, some.begin() + ptrdiff_t(half), {}, [axis](const Item& item) { return item.first[axis]; });
        pending.push_back(some.first(half));
        pending.push_back(some.subspan(half));
    }

    for (const std::span<Item> members : gathered) {
        Group& group = *groups.emplace_back(std::make_unique<Group>());
        group.id = rtcAttachGeometry(scene.get(), group.instance.get());
        if (group.id == RTC_INVALID_GEOMETRY_ID)
            throw std::bad_alloc();
        parts.resize(std::max<size_t>(parts.size(), group.id + 1));
        group_at.resize(parts.size());
        group_at[group.id] = &group;
        for (const Item& item : members)
            move(*item.second, &group);
    }
}

/// The group whose box lies nearest to the middle of the given one.
Group& SceneTree::State::nearest_group(const zevBoxf& box) const
{
    const zevVectorf centre = box.center();
    Group* nearest = nullptr;
    float nearest_distance = std::numeric_limits<float>::infinity();
    for (const auto& group : groups) {
        const zevVectorf outside = max(max(group->box.lower - centre, centre - group->box.upper), zevVectorf{});
        if (const float distance = dot(outside, outside); distance < nearest_distance || !nearest) {
            nearest = group.get();
            nearest_distance = distance;
        }
    }
    return *nearest;
}

void SceneTree::State::drop_empty_groups()
{
    std::erase_if(groups, [&](std::unique_ptr<Group>& group) {
        if (group->members > 0)
            return false;
        rtcDetachGeometry(scene.get(), group->id);
        group_at[group->id] = nullptr;
        dropped.push_back(std::move(group));
        return true;
    });
}

/// Returns the error of hits in world units.
double SceneTree::State::place_instance(Entry& entry, const Shape& shape)
{
    const zevMatrix matrix = shape.world_matrix() * world_to_tree;
    if (matrix != entry.matrix) {
        changes += entry.listed_in != 0; // a new entry counts once
        float elements[16];
        matrix.copy_to_array(elements);
        rtcSetGeometryTransform(entry.geometry.get(), 0, RTC_FORMAT_FLOAT4X4_COLUMN_MAJOR, elements);
        rtcCommitGeometry(entry.geometry.get());
        entry.matrix = matrix;
    }
    const zevBox box = matrix.transform_box(shape.get_local_bounding_box());
    return shape.own_error() + float_error * reach_of(box) * world_scale;
}

double SceneTree::State::place_custom(Entry& entry, const Shape& shape)
{
    const zevBox box = world_to_tree.transform_box(shape.get_bounding_box());
    const zevVector margin(float_error * reach_of(box));
    const zevVectorf lower(box.lower - margin), upper(box.upper + margin);
    const RTCBounds bounds{lower.x, lower.y, lower.z, 0, upper.x, upper.y, upper.z, 0};
    if (std::memcmp(&bounds, &entry.bounds, sizeof bounds) != 0 || !entry.listed_in) {
        entry.bounds = bounds;
        rtcCommitGeometry(entry.geometry.get());
        changes += entry.listed_in != 0;
    }
    return shape.own_error();
}

void SceneTree::State::place(Entry& entry, Part part, bool space_changed)
{
    const Shape& shape = *part.shape;
    // A hidden part is placed again when it is shown, also if the space moved meanwhile.
    if (space_changed)
        entry.placement.reset();
    // Custom shapes may move in time, so only instances and direct meshes keep what their placement gave.
    const bool is_placed = entry.listed_in && entry.placement == shape.placement() && entry.form != Form::Custom;
    if (!is_placed)
        entry.invertible = entry.form == Form::Direct || is_invertible(shape.world_matrix());
    // A direct mesh lies in the tree's space, which `fits` checked.
    part.visible &= entry.form == Form::Direct ? is_model_invertible : entry.invertible;
    if (std::exchange(entry.enabled, part.visible) != part.visible) {
        (part.visible ? rtcEnableGeometry : rtcDisableGeometry)(entry.geometry.get());
        ++changes;
        if (entry.group)
            entry.group->changed = true;
    }

    if (entry.form == Form::Direct) {
        if (space_changed || !entry.listed_in) {
            const zevBoxf& box = entry.data->bounds();
            entry.error = float(float_error * reach_of({box.lower - anchor, box.upper - anchor}) * world_scale);
            ++placements;
        }
        entry.placement = shape.placement();
    } else if (part.visible && !(is_placed && entry.matrix)) {
        entry.error = float(entry.form == Form::Instance ? place_instance(entry, shape) : place_custom(entry, shape));
        entry.placement = shape.placement();
        ++placements;
    }
    part.error = entry.error;
    part.quads = entry.form != Form::Custom ? entry.data->quads() : nullptr;
    entry.part = part;
    if (entry.id != RTC_INVALID_GEOMETRY_ID)
        part_of(entry) = part;
}

std::vector<Entry*> SceneTree::State::find_entries(std::span<const Part> parts) const
{
    std::vector<Entry*> found(parts.size());
    for (size_t index = 0; index < parts.size(); ++index) {
        const Shape* shape = parts[index].shape;
        if (index < listing.size() && listing[index].first == shape)
            found[index] = listing[index].second;
        else if (const auto entry = entries.find(shape); entry != entries.end())
            found[index] = entry->second.get();
    }
    return found;
}

SceneTree::SceneTree() : state_(std::make_unique<State>())
{
    reserve_geometry_types(state_->scene.get());
    rtcCommitScene(state_->scene.get());
}

SceneTree::~SceneTree() = default;

/// Detaches the entries that no longer fit their shapes and those of shapes that are no longer listed, and clears
/// their places in `found`. `listed` is the number of entries that the update marked as still fitting. Embree may
/// look at the arrays of what is detached until the next commit.
void SceneTree::State::detach_unlisted(std::span<const Part> listed_parts,
                                       std::span<Entry*> found,
                                       size_t listed,
                                       std::vector<std::unique_ptr<Entry>>& detached)
{
    const auto detach = [&](auto place) {
        this->detach(*place->second);
        ++changes;
        detached.push_back(std::move(place->second));
        return entries.erase(place);
    };
    for (size_t index = 0; index < found.size(); ++index) {
        if (!found[index] || found[index]->listed_in == updates)
            continue;
        if (const auto place = entries.find(listed_parts[index].shape); place != entries.end())
            detach(place);
        found[index] = nullptr;
    }
    if (listed == entries.size())
        return;

    for (auto entry = entries.begin(); entry != entries.end();)
        entry = entry->second->listed_in == updates ? std::next(entry) : detach(entry);
}

namespace {

/// Embree builds a small scene on few of its threads, so many groups are committed side by side.
void commit_groups(std::span<Group* const> groups)
{
    const size_t threads = std::min<size_t>(groups.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::atomic<size_t> next = 0;
    const auto commit_next = [&] {
        for (size_t index = next++; index < groups.size(); index = next++)
            rtcCommitScene(groups[index]->scene.get());
    };
    {
        std::vector<std::jthread> helpers;
        for (size_t helper = 1; helper < threads; ++helper)
            helpers.emplace_back(commit_next);
        commit_next();
    }
    for (Group* group : groups) {
        rtcCommitGeometry(group->instance.get());
        group->is_built = true;
        group->changed = false;
    }
}

/// Each thread gets about this many triangles at least.
constexpr size_t fewest_triangles_for_a_thread = 5000;

/// Works out the quads of the meshes that new entries bring, side by side, as entering these would one after another.
void prepare_quads(const std::unordered_map<const MeshData*, int>& new_meshes)
{
    std::vector<const MeshData*> meshes;
    size_t triangles = 0;
    for (const auto& [mesh, users] : new_meshes)
        if (mesh) {
            meshes.push_back(mesh);
            triangles += mesh->mesh().triangles.size();
        }
    const size_t fewest_meshes = meshes.size() * fewest_triangles_for_a_thread / std::max<size_t>(triangles, 1) + 1;
    zev_for_ranges_in_parallel(meshes.size(), fewest_meshes, [&](size_t first, size_t end) {
        for (size_t index = first; index < end; ++index)
            meshes[index]->quads();
    });
}

} // namespace

void SceneTree::State::commit()
{
    size_t grouped = 0;
    std::vector<Group*> changed;
    for (const auto& group : groups) {
        grouped += group->members;
        if (!group->changed)
            continue;
        rebuilt += group->members;
        if (group->is_built && !group->is_dynamic) {
            rtcSetSceneFlags(group->scene.get(), rtcGetSceneFlags(group->scene.get()) | RTC_SCENE_FLAG_DYNAMIC);
            group->is_dynamic = true;
        }
        changed.push_back(group.get());
    }
    commit_groups(changed);
    if (is_built && changes == 0 && changed.empty() && dropped.empty())
        return;
    rebuilt += entries.size() - grouped + groups.size();
    if (is_built && !is_dynamic) {
        rtcSetSceneFlags(scene.get(), rtcGetSceneFlags(scene.get()) | RTC_SCENE_FLAG_DYNAMIC);
        is_dynamic = true;
    }
    rtcCommitScene(scene.get());
    is_built = true;
    dropped.clear();
}

void SceneTree::update(std::span<const Part> parts)
{
    State& state = *state_;
    ++state.updates;
    state.changes = 0;
    state.placements = 0;
    state.rebuilt = 0;
    state.lists_a_shape_twice = false;
    std::vector<Entry*> found = state.find_entries(parts);
    // The shapes keep their meshes throughout the update.
    std::vector<const MeshData*> meshes(parts.size());
    for (size_t index = 0; index < parts.size(); ++index)
        meshes[index] = parts[index].shape->peek_mesh_data();
    std::vector<Placement> placements(parts.size(), Placement::Unknown);
    const bool space_changed = state.choose_space(parts, found, meshes, placements);

    size_t listed = 0;
    for (size_t index = 0; index < parts.size(); ++index) {
        Entry* entry = found[index];
        if (entry && entry->listed_in == state.updates)
            state.lists_a_shape_twice = true;
        else if (entry && state.fits(*entry, *parts[index].shape, meshes[index], placements[index])) {
            entry->listed_in = state.updates;
            ++listed;
        }
    }
    std::vector<std::unique_ptr<Entry>> detached;
    state.detach_unlisted(parts, found, listed, detached);

    // Whether a new entry's mesh is shared is asked only for the meshes of new entries.
    std::unordered_map<const MeshData*, int> users;
    for (size_t index = 0; index < parts.size(); ++index)
        if (!found[index] && parts[index].visible)
            users.emplace(meshes[index], 0);
    if (!users.empty())
        for (const MeshData* mesh : meshes)
            if (const auto user = users.find(mesh); user != users.end())
                ++user->second;

    prepare_quads(users);

    state.listing.resize(parts.size());
    for (size_t index = 0; index < parts.size(); ++index) {
        const Part& part = parts[index];
        Entry* entry = found[index];
        // A shape listed twice has its entry from the first time.
        if (const auto earlier = entry ? state.entries.end() : state.entries.find(part.shape);
            earlier != state.entries.end()) {
            entry = earlier->second.get();
            state.lists_a_shape_twice = true;
        } else if (!entry && part.visible && !part.shape->get_local_bounding_box().is_empty())
            entry = &state.add(*part.shape, users[meshes[index]] > 1);
        if (entry) {
            state.place(*entry, part, space_changed);
            entry->listed_in = state.updates;
            entry->position = index;
        }
        state.listing[index] = {part.shape, entry};
    }
    state.arrange_groups();
    state.triangles_in_space = state.direct_triangles();
    state.commit();
}

size_t SceneTree::State::direct_triangles() const
{
    size_t triangles = 0;
    for (const auto& [shape, entry] : listing)
        if (entry && entry->form == Form::Direct)
            triangles += entry->data->mesh().triangles.size();
    return triangles;
}

/// Detaches an entry that no longer fits its shape and enters the shape anew at the same place in the listing.
Entry* SceneTree::State::replace(Entry& entry, const Part& part, std::vector<std::unique_ptr<Entry>>& detached)
{
    const size_t position = entry.position;
    if (entry.form == Form::Direct)
        triangles_in_space -= entry.data->mesh().triangles.size();
    detach(entry);
    ++changes;
    const auto place = entries.find(part.shape);
    detached.push_back(std::move(place->second));
    entries.erase(place);

    Entry* added =
        part.visible && !part.shape->get_local_bounding_box().is_empty() ? &add(*part.shape, false) : nullptr;
    if (added)
        added->position = position;
    listing[position].second = added;
    return added;
}

bool SceneTree::update_parts(std::span<const Part> parts)
{
    State& state = *state_;
    if (!state.is_built || state.lists_a_shape_twice || !state.is_model_invertible)
        return false;

    // First whether these parts can be taken up alone, so that nothing is done where they cannot.
    std::vector<Entry*> found(parts.size());
    std::vector<bool> fitting(parts.size());
    std::unordered_set<const Shape*> seen;
    size_t leaving = 0;
    for (size_t index = 0; index < parts.size(); ++index) {
        const Shape& shape = *parts[index].shape;
        const auto entry = state.entries.find(&shape);
        if (entry == state.entries.end() || entry->second->listed_in != state.updates || !seen.insert(&shape).second)
            return false;
        Entry& own = *entry->second;
        const MeshData* mesh = shape.peek_mesh_data();
        const Placement placement = own.form != Form::Direct ? Placement::Unknown
                                    : own.placement == shape.placement() || shape.world_matrix() == state.model_to_world
                                        ? Placement::InSpace
                                        : Placement::Elsewhere;
        fitting[index] = state.fits(own, shape, mesh, placement);
        // A shape entered anew becomes an instance or a custom shape, never a mesh in the tree's space, which would
        // ask whether other parts share its mesh.
        if (!fitting[index] && parts[index].visible && mesh && !shape.moves() &&
            shape.world_matrix() == state.model_to_world)
            return false;
        if (own.form == Form::Direct && !fitting[index])
            leaving += own.data->mesh().triangles.size();
        found[index] = &own;
    }
    // As in `update`, the space stays while the meshes in it hold more than half of the triangles entered directly.
    if (leaving > 0 && 2 * (state.triangles_in_space - leaving) <= state.triangles_in_space)
        return false;

    state.changes = 0;
    state.placements = 0;
    state.rebuilt = 0;
    std::vector<std::unique_ptr<Entry>> detached;
    for (size_t index = 0; index < parts.size(); ++index) {
        Entry* entry = fitting[index] ? found[index] : state.replace(*found[index], parts[index], detached);
        if (entry) {
            state.place(*entry, parts[index], false);
            entry->listed_in = state.updates;
        }
    }
    state.commit();
    return true;
}

size_t SceneTree::changes_in_last_update() const
{
    return state_->changes;
}

size_t SceneTree::rebuilt_in_last_update() const
{
    return state_->rebuilt;
}

size_t SceneTree::placements_in_last_update() const
{
    return state_->placements;
}

const Part* SceneTree::nearest_hit(const Segment& segment, zevThread_data& thread, HitFilter* filter, Hit& hit) const
{
    RTCRayHit query;
    if (!embree::load(query, state_->to_tree_space(segment)))
        return nullptr;

    Context context(state_->parts.data(), state_->group_at.data(), segment, thread, filter);
    rtcIntersect1(state_->scene.get(), &context, &query);
    if (query.hit.geomID == RTC_INVALID_GEOMETRY_ID)
        return nullptr;
    const Part& part = context.part_of(query.hit);
    hit = embree::hit_of(query.ray, query.hit, part.quads);
    return &part;
}

bool SceneTree::is_occluded(const Segment& segment, zevThread_data& thread, HitFilter& filter) const
{
    RTCRay ray;
    if (!embree::load(ray, state_->to_tree_space(segment)))
        return false;

    Context context(state_->parts.data(), state_->group_at.data(), segment, thread, &filter);
    rtcOccluded1(state_->scene.get(), &context, &ray);
    return ray.tfar < 0;
}

} // namespace geometry
