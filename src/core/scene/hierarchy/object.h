#pragma once

#include "core/scene/math/matrix.h"
#include "core/scene/platform/flags.h"
#include "core/scene/platform/memory.h"

#include <memory>
#include <span>
#include <vector>

class zevGroup;
class zevScene;
struct zevGroup_item;
struct zevMaterial;
struct zevRay;
struct zevTex_area;

struct zevObj_transform {
    zevMatrix world_to_object;
    zevMatrix object_to_world; ///< all the way, whatever accelerators and instances hold the object
    zevMatrix local;           ///< as given in the scene, before the groups above
    /// A number of its own for each placement of an object, and 0 for the identity of a new transform: two transforms
    /// with the same number have the same `object_to_world`. What is worked out from an object's place can be kept
    /// for as long as the number stays, so that an edit of one part costs the others nothing.
    uint64_t placement = 0;
    uint64_t inverted_placement = 0; ///< the placement whose inverse `world_to_object` is
};

/// A request to an object; an answer other than 0 means that it was understood.
enum zevObj_info : int32_t {
    zevOBJ_MESH = 3,                 ///< zevTrimesh: becomes a borrowed view of the mesh, in object space
    zevOBJ_MATERIALS = 4,            ///< a zevMaterial** variable: receives the array; the answer is its length
    zevOBJ_NORMAL_DIFFERENTIALS = 5, ///< zevRay: receives `dnormal_dx` and `dnormal_dy`
    zevOBJ_SET_MATERIAL = 6,         ///< zevMaterial
    zevOBJ_WRITE = 108,              ///< zevScene_api: receives the object's geometry or accel statement
    zevOBJ_VERTEX_COUNT = 109,       ///< the answer is the count
    zevOBJ_WRITE_DEFINITION = 110,   ///< zevScene_api: receives the geometry as a definition of the object's name
    zevOBJ_SHARE = 111,              ///< zevScene: copies are about to be made, which files should hold only once
    zevOBJ_SET_MOTION = 112,         ///< zevMotion
    zevOBJ_PICK_VALUE = 113,         ///< the answer is the number of the triangle that the ray hit
    zevOBJ_SET_ROUNDED_EDGES = 114,  ///< zevRounded_edges
    zevOBJ_GET_ROUNDED_EDGES = 115,  ///< zevRounded_edges
    zevOBJ_IS_UNIT_SPHERE = 116,     ///< answered by an exact sphere, which its mesh only approximates
    zevOBJ_TAKE_DEFECT = 117,        ///< a `const char*` variable: receives why the object is left out; reported
};

struct zevRounded_edges {
    float radius = 0;
    float angle = 30; ///< degrees; flatter edges stay as they are

    bool operator==(const zevRounded_edges&) const = default;
};

/// Where an object is at one time of the exposure. The matrix acts after the object's local transform.
struct zevMotion_key {
    float time;
    zevMatrix matrix;
};

/// In the order of time.
using zevMotion = std::vector<zevMotion_key>;

class zevPlane {
public:
    virtual double distance(const zevVector& point) const = 0;

protected:
    ~zevPlane() = default;
};

/// Anything that a ray can hit. It is constructed in a `zev_malloc` block and ended by `zev_object_destroy`.
/// The const operations run on all render threads at once, the others only while no ray is under way.
class zevObject {
public:
    enum Flag : uint32_t {
        Renderable = 0x1,
        LightGeometry = 0x2, ///< casts no shadows, and is black to diffuse rays
        Wrapper = 0x4,       ///< an accelerator or motion object around other objects
        CountsVertices = 0x8,
        Instance = 0x10,
        CausticsTrace = 0x100,
        CausticsStore = 0x200,
        AmbientTrace = 0x400,
        AmbientStore = 0x800,
        OwnedByInstance = 0x1000,
        Hidden = 0x4000,
        Deleted = 0x8000,
        HasEmissiveMaterial = 0x20000, ///< as of the time when the object was read
        LightHidesGeometry = 0x80000,
        PlacedAbsolutely = 0x100000,
        DefaultFlags = CausticsTrace | CausticsStore | AmbientTrace | AmbientStore,
    };

    zevObject() = default;
    virtual ~zevObject();
    zevObject& operator=(const zevObject&) = delete;

    /// On a hit between the ray's `epsilon` and `distance`, shortens the ray and sets its `object`. An accelerator
    /// settles a shadow ray by itself: it filters `shadow_colour` or clears it.
    virtual bool intersect(zevRay& ray) const = 0;
    virtual bool intersect(zevRay& ray, unsigned subset) const;

    /// Fills `hit_pos`, the unit normals and `material` of a ray that hit this object.
    virtual void compute_hit(zevRay& ray) const = 0;
    virtual void update_hit_info(zevRay&) const {}
    virtual bool compute_tex_info(zevRay&, zevTex_area&) const { return false; }

    /// In world space.
    virtual zevBox get_bounding_box() const = 0;
    virtual zevBox get_bounding_box(unsigned subset) const;
    virtual zevBox get_local_bounding_box() const { return get_bounding_box(); }

    /// 1 in front of the plane, -1 behind it, 0 when it may be cut.
    virtual int intersect_plane(const zevPlane& plane) const;
    virtual int intersect_plane(const zevPlane& plane, unsigned subset) const;
    virtual bool intersect_box(const zevBox& box) const;
    virtual bool intersect_box(const zevBox& box, unsigned subset) const;

    virtual int info(const zevRay* ray, zevObj_info kind, void* data);
    virtual int number_of_elements() const { return 0; }

    virtual bool init(zevRay&) { return true; }
    virtual void exit(zevScene&) {}

    virtual void materials_set(std::span<zevMaterial* const> materials);
    virtual std::span<zevMaterial*> materials_get() { return {&material, 1}; }

    /// Hands a wrapper or an instance the chain of objects that it stands for.
    virtual void set_objects(zevObject* first);

    /// Takes over the other object's geometry.
    virtual bool merge(zevObject&) { return false; }

    /// A chain of new objects, one for each material; null when the object stays whole.
    virtual zevObject* split(zevScene&) const { return nullptr; }
    virtual zevObject* clone() const { return nullptr; }
    virtual bool check_and_correct(zevScene& scene);

    /// An instance also carries its placement over to what it shows.
    virtual void update_transform(const zevMatrix& matrix) { apply_transform(matrix); }

    /// The object will never be seen again and may give up its memory.
    virtual void discard_geometry() {}

    const zevMatrix& local_matrix() const { return transform ? transform->local : identity_; }
    const zevMatrix& world_matrix() const { return transform ? transform->object_to_world : identity_; }
    /// Of `world_matrix`: see `zevObj_transform::placement`.
    uint64_t placement() const { return transform ? transform->placement : 0; }
    bool is_visible() const { return !has(Hidden | Deleted); }

    void set_local_transform(const zevMatrix& matrix);
    void set_transform(const zevMatrix& matrix);
    void apply_transform(const zevMatrix& matrix);
    void apply_transform(const zevObj_transform* other);

    /// Brings `world_to_object` up to date. Returns whether that took any work, since the object was placed anew.
    bool update();
    void add_animation(zevGroup_item* item);

    /// The geometry that an instance shows; null for other objects.
    zevObject* instanced() const { return has(Instance) && referenced ? referenced->referenced : nullptr; }

    ZEV_FLAG_ACCESS

    zevObject* next = nullptr;
    zevMaterial* material = nullptr;
    zevGroup_item* animations = nullptr;
    std::unique_ptr<zevObj_transform> transform; ///< null stands for the identity
    zevObject* parent = nullptr;                 ///< the wrapper or instance that holds this object
    zevObject* referenced = nullptr;             ///< of an instance, its accelerator; of a wrapper, its first object
    zevGroup* group = nullptr;
    const char* name = nullptr; ///< in the scene's string pool
    uint32_t flags = 0;
    int id = -1;

protected:
    /// For `clone`: the copy has no animations and is linked to nothing.
    zevObject(const zevObject& other);

private:
    static constexpr zevMatrix identity_{};
};

/// Null when out of memory.
template <class T, class... Arguments>
T* zev_object_make(Arguments&&... arguments)
{
    void* block = zev_malloc2(sizeof(T), zevMEMORY_GEOMETRY);
    return block ? ::new (block) T(std::forward<Arguments>(arguments)...) : nullptr;
}

/// Also ends the object's animations and, for an instance, what it shows.
void zev_object_destroy(zevObject* object);
int zev_number_of_vertices(zevObject* object);

/// The instance through which the object is seen. If there is none, a new one takes the object's place in the hierarchy
/// and the scene is set up again. Null when no group above the object has an accelerator.
zevObject* zev_make_instance(zevScene& scene, zevObject* object);

/// The visible objects whose surface shader emits light.
std::span<zevObject* const> zev_get_emissive_objects(const zevScene& scene);
void zev_collect_emissive_objects(zevScene& scene);
/// Whether the object, or an object that it instances, has a surface shader that emits light: whether moving, hiding
/// or showing it may change the emissive objects.
bool zev_object_may_emit(zevObject& object);
void zev_emissive_objects_free(zevScene& scene);
