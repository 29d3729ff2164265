#include "modules/geometry/embree/scene_tree.h"

#include "modules/geometry/embree/embree.h"

#include <string_view>
#include <unordered_map>
#include <utility>

namespace geometry {

namespace {

/// A model this many times its size away from its origin is moved there, to spare the precision of the rays.
constexpr double remote_distance = 16;

enum class Form {
    Direct,   ///< triangles in the tree's space
    Instance, ///< the mesh's own tree under a matrix
    Custom,   ///< a box in which the shape itself is asked: it is curved, or it moves
};

/// What a shape has in the Embree scene.
struct Entry {
    unsigned id;
    Form form;
    std::shared_ptr<const MeshData> data;
    zevMesh_array<zevVectorf> shifted_vertices;
    embree::Geometry geometry;
    std::optional<zevMatrix> matrix; ///< of an instance, to the tree's space
    RTCBounds bounds{};              ///< of a custom shape
    bool enabled = true;
    bool listed = true;
};

/// Travels with a query to the callbacks.
struct Context : RTCIntersectContext {
    Context(const Part* parts, const Segment& segment, zevThread_data& thread, HitFilter* hit_filter)
        : parts(parts), segment(segment), thread(thread), hit_filter(hit_filter)
    {
        rtcInitIntersectContext(this);
        if (hit_filter)
            filter = filter_triangle;
    }

    const Part& part_of(const RTCHit& hit) const
    {
        return parts[hit.instID[0] != RTC_INVALID_GEOMETRY_ID ? hit.instID[0] : hit.geomID];
    }

    static void filter_triangle(const RTCFilterFunctionNArguments* arguments)
    {
        const auto& context = *static_cast<const Context*>(arguments->context);
        const auto& ray = *reinterpret_cast<const RTCRay*>(arguments->ray);
        const auto& hit = *reinterpret_cast<const RTCHit*>(arguments->hit);
        if (!context.hit_filter->accepts(context.part_of(hit), embree::hit_of(ray, hit)))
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
    const Segment& segment; ///< in world space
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
/// that hold nothing keep their types in the scene.
void reserve_geometry_types(RTCScene scene)
{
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

    for (const RTCGeometry geometry : {instance.get(), custom.get()}) {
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
    void choose_space(std::span<const Part> listed, std::span<Entry* const> found);
    std::vector<Entry*> find_entries(std::span<const Part> parts) const;
    void choose_anchor(std::span<const Part> listed);
    bool fits(const Entry& entry, const Shape& shape) const;
    Entry& add(const Shape& shape, bool shares_mesh);
    void make_direct(Entry& entry) const;
    void place(Entry& entry, Part part);
    double place_instance(Entry& entry, const Shape& shape) const;
    double place_custom(Entry& entry, const Shape& shape) const;

    Segment to_tree_space(const Segment& segment) const
    {
        return is_world_space ? segment : segment.transformed(world_to_tree);
    }

    std::unordered_map<const Shape*, Entry> entries;
    /// The parts of the last update in their order, each with its entry or null. Parts come in the same order again,
    /// and with many of them the searches in `entries` would be much of an update's cost.
    std::vector<std::pair<const Shape*, Entry*>> listing;

    // A lower quality is what makes Embree build in two levels. The meshes themselves get the usual one.
    embree::Scene scene = embree::make_scene(RTC_SCENE_FLAG_DYNAMIC, RTC_BUILD_QUALITY_LOW);
    std::vector<Part> parts; ///< by Embree's identifiers

    zevMatrix model_to_world; ///< the world matrix of the meshes that are entered directly
    zevVectorf anchor{};      ///< the point of the model that is the tree's origin
    zevMatrix world_to_tree;
    double world_scale = 1;
    bool is_world_space = true;
};

/// The space stays with the meshes that are entered directly, wherever most of them have moved.
void SceneTree::State::choose_space(std::span<const Part> listed, std::span<Entry* const> found)
{
    SpaceElection residents, everyone;
    for (size_t index = 0; index < listed.size(); ++index) {
        const Shape& shape = *listed[index].shape;
        const Entry* entry = found[index];
        if (entry && entry->form == Form::Direct && is_still_mesh(shape) && entry->data == shape.mesh_data())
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

    world_to_tree = model_to_world.inverse();
    world_to_tree.translate(-anchor);
    world_scale = model_to_world.largest_scale_factor();
    is_world_space = world_to_tree == zevMatrix();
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

bool SceneTree::State::fits(const Entry& entry, const Shape& shape) const
{
    if (entry.data != shape.mesh_data() || (entry.form == Form::Custom) != (!entry.data || shape.moves()))
        return false;
    return entry.form != Form::Direct || shape.world_matrix() == model_to_world;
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
    entry.geometry =
        embree::make_triangles(entry.shifted_vertices.empty() ? mesh.vertices : entry.shifted_vertices, mesh.triangles);
}

Entry& SceneTree::State::add(const Shape& shape, bool shares_mesh)
{
    Entry& entry = entries[&shape];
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

    entry.id = rtcAttachGeometry(scene.get(), entry.geometry.get());
    if (entry.id == RTC_INVALID_GEOMETRY_ID)
        throw std::bad_alloc();
    parts.resize(std::max<size_t>(parts.size(), entry.id + 1));
    return entry;
}

/// Returns the error of hits in world units.
double SceneTree::State::place_instance(Entry& entry, const Shape& shape) const
{
    const zevMatrix matrix = shape.world_matrix() * world_to_tree;
    if (matrix != entry.matrix) {
        float elements[16];
        matrix.copy_to_array(elements);
        rtcSetGeometryTransform(entry.geometry.get(), 0, RTC_FORMAT_FLOAT4X4_COLUMN_MAJOR, elements);
        rtcCommitGeometry(entry.geometry.get());
        entry.matrix = matrix;
    }
    const zevBox box = matrix.transform_box(shape.get_local_bounding_box());
    return shape.own_error() + float_error * reach_of(box) * world_scale;
}

double SceneTree::State::place_custom(Entry& entry, const Shape& shape) const
{
    const zevBox box = world_to_tree.transform_box(shape.get_bounding_box());
    const zevVector margin(float_error * reach_of(box));
    const zevVectorf lower(box.lower - margin), upper(box.upper + margin);
    entry.bounds = {lower.x, lower.y, lower.z, 0, upper.x, upper.y, upper.z, 0};
    rtcCommitGeometry(entry.geometry.get());
    return shape.own_error();
}

void SceneTree::State::place(Entry& entry, Part part)
{
    const Shape& shape = *part.shape;
    part.visible &= is_invertible(shape.world_matrix());
    if (std::exchange(entry.enabled, part.visible) != part.visible)
        (part.visible ? rtcEnableGeometry : rtcDisableGeometry)(entry.geometry.get());

    if (entry.form == Form::Direct) {
        const zevBoxf& box = entry.data->bounds();
        part.error = float(float_error * reach_of({box.lower - anchor, box.upper - anchor}) * world_scale);
    } else if (part.visible) {
        part.error = float(entry.form == Form::Instance ? place_instance(entry, shape) : place_custom(entry, shape));
    }
    parts[entry.id] = part;
}

std::vector<Entry*> SceneTree::State::find_entries(std::span<const Part> parts) const
{
    std::vector<Entry*> found(parts.size());
    for (size_t index = 0; index < parts.size(); ++index) {
        const Shape* shape = parts[index].shape;
        if (index < listing.size() && listing[index].first == shape)
            found[index] = listing[index].second;
        else if (const auto entry = entries.find(shape); entry != entries.end())
            found[index] = const_cast<Entry*>(&entry->second);
    }
    return found;
}

SceneTree::SceneTree() : state_(std::make_unique<State>())
{
    reserve_geometry_types(state_->scene.get());
    rtcCommitScene(state_->scene.get());
}

SceneTree::~SceneTree() = default;

void SceneTree::update(std::span<const Part> parts)
{
    State& state = *state_;
    std::vector<Entry*> found = state.find_entries(parts);
    state.choose_space(parts, found);

    std::unordered_map<const MeshData*, int> users;
    for (auto& [shape, entry] : state.entries)
        entry.listed = false;
    for (size_t index = 0; index < parts.size(); ++index) {
        ++users[parts[index].shape->mesh_data().get()];
        if (Entry* entry = found[index])
            entry->listed = state.fits(*entry, *parts[index].shape);
    }
    // Those that no longer fit go, and are made anew.
    for (Entry*& entry : found)
        if (entry && !entry->listed)
            entry = nullptr;

    // Embree may look at the arrays of what is detached until the next commit.
    std::vector<Entry> detached;
    for (auto entry = state.entries.begin(); entry != state.entries.end();) {
        if (entry->second.listed) {
            ++entry;
            continue;
        }
        rtcDetachGeometry(state.scene.get(), entry->second.id);
        detached.push_back(std::move(entry->second));
        entry = state.entries.erase(entry);
    }

    state.listing.resize(parts.size());
    for (size_t index = 0; index < parts.size(); ++index) {
        const Part& part = parts[index];
        Entry* entry = found[index];
        // A shape listed twice has its entry from the first time.
        if (const auto earlier = entry ? state.entries.end() : state.entries.find(part.shape);
            earlier != state.entries.end())
            entry = &earlier->second;
        else if (!entry && part.visible && !part.shape->get_local_bounding_box().is_empty())
            entry = &state.add(*part.shape, users[part.shape->mesh_data().get()] > 1);
        if (entry)
            state.place(*entry, part);
        state.listing[index] = {part.shape, entry};
    }
    rtcCommitScene(state.scene.get());
}

const Part* SceneTree::nearest_hit(const Segment& segment, zevThread_data& thread, HitFilter* filter, Hit& hit) const
{
    RTCRayHit query;
    if (!embree::load(query, state_->to_tree_space(segment)))
        return nullptr;

    Context context(state_->parts.data(), segment, thread, filter);
    rtcIntersect1(state_->scene.get(), &context, &query);
    if (query.hit.geomID == RTC_INVALID_GEOMETRY_ID)
        return nullptr;
    hit = embree::hit_of(query.ray, query.hit);
    return &context.part_of(query.hit);
}

bool SceneTree::is_occluded(const Segment& segment, zevThread_data& thread, HitFilter& filter) const
{
    RTCRay ray;
    if (!embree::load(ray, state_->to_tree_space(segment)))
        return false;

    Context context(state_->parts.data(), segment, thread, &filter);
    rtcOccluded1(state_->scene.get(), &context, &ray);
    return ray.tfar < 0;
}

} // namespace geometry
