/*
 * Supplies what an object does when its class overrides nothing, and keeps its placement up to
 * date. Setting or applying a transform creates the transform on demand, changes `object_to_world`
 * and stamps it with a new number. `update` later compares that number with the one last inverted
 * and recomputes `world_to_object` only if they differ. Code that writes `object_to_world`
 * directly has to stamp it as well, or the inverse stays stale.
 */
#include "core/scene/hierarchy/object.h"

#include "core/scene/hierarchy/group.h"
#include "core/scene/platform/messages.h"

#include <atomic>

namespace {

zevObj_transform& transform_of(zevObject& object)
{
    if (!object.transform)
        object.transform = std::make_unique<zevObj_transform>();
    return *object.transform;
}

/// Gives the transform a placement number that no transform had before.
void mark_placed(zevObj_transform& transform)
{
    // Counting starts at 1, since 0 means the identity. Relaxed order is enough, as the numbers
    // only have to differ and order no other memory.
    static std::atomic<uint64_t> placements{0};
    transform.placement = placements.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace

// The copied transform keeps its placement number, which is right because its matrix is the same.
// The animations stay null, so the two destructors do not destroy one list twice, and `id` is
// shared until a new one is assigned.
zevObject::zevObject(const zevObject& other)
    : material(other.material),
      transform(other.transform ? std::make_unique<zevObj_transform>(*other.transform) : nullptr), name(other.name),
      flags(other.flags & ~OwnedByInstance), id(other.id)
{
}

zevObject::~zevObject()
{
    zev_group_items_destroy(animations);
}

bool zevObject::intersect(zevRay&, unsigned) const
{
    zev_warning("Trying to intersect compound object without an intersection routine!\n");
    return false;
}

zevBox zevObject::get_bounding_box(unsigned) const
{
    zev_warning("Trying compute bounding box of compound object without an get_bounding_box routine!\n");
    return {};
}

int zevObject::intersect_plane(const zevPlane& plane) const
{
    const zevBox box = get_bounding_box();
    const double distance = plane.distance(box.center());
    // Half the diagonal is the radius of a sphere around the box. A box of 2 by 3 by 6 has radius
    // 3.5: distance 4 gives 1, -4 gives -1, and 3 gives 0 even where the plane misses the box.
    const double radius = length(box.size()) / 2;
    return distance > radius ? 1 : distance < -radius ? -1 : 0;
}

int zevObject::intersect_plane(const zevPlane&, unsigned) const
{
    zev_warning("Trying to pack compound object without an intersect_plane routine!\n");
    return 0;
}

bool zevObject::intersect_box(const zevBox& box) const
{
    const zevBox own = get_bounding_box();
    // True only when both corners of the object's box lie inside; mere overlap gives false.
    return box.contains(own.lower) && box.contains(own.upper);
}

bool zevObject::intersect_box(const zevBox&, unsigned) const
{
    zev_warning("Trying to pack compound object without an intersect_box routine!\n");
    return false;
}

int zevObject::info(const zevRay*, zevObj_info kind, void* data)
{
    switch (kind) {
    case zevOBJ_MATERIALS: {
        const std::span<zevMaterial*> materials = materials_get();
        *static_cast<zevMaterial***>(data) = materials.data();
        return int(materials.size());
    }
    case zevOBJ_SET_MATERIAL:
        material = static_cast<zevMaterial*>(data);
        // A class with its own material array has its first entry replaced too; by default the
        // span is `material` itself.
        if (const std::span<zevMaterial*> materials = materials_get(); !materials.empty())
            materials.front() = material;
        return 1;
    default:
        return 0;
    }
}

void zevObject::materials_set(std::span<zevMaterial* const> materials)
{
    if (materials.empty()) {
        zev_error("No material specified\n");
        return;
    }
    if (materials.size() > 1)
        zev_warning("This object only supports one material (ignoring the rest)\n");
    material = materials.front();
}

void zevObject::set_objects(zevObject*)
{
    zev_error("No support for multiple objects here\n");
}

bool zevObject::check_and_correct(zevScene&)
{
    zev_warning("Not checking object %s\n", name ? name : "");
    return true;
}

void zevObject::set_local_transform(const zevMatrix& matrix)
{
    transform_of(*this).local = matrix;
    set_transform(matrix);
}

void zevObject::set_transform(const zevMatrix& matrix)
{
    zevObj_transform& placement = transform_of(*this);
    placement.object_to_world = matrix;
    mark_placed(placement);
}

void zevObject::apply_transform(const zevMatrix& matrix)
{
    zevObj_transform& placement = transform_of(*this);
    placement.object_to_world *= matrix;
    mark_placed(placement);
}

void zevObject::apply_transform(const zevObj_transform* other)
{
    if (other)
        apply_transform(other->object_to_world);
}

bool zevObject::update()
{
    // A new transform has 0 in both numbers and needs no work, since it stands for the identity.
    if (!transform || has(OwnedByInstance) || transform->inverted_placement == transform->placement)
        return false;
    transform->world_to_object = transform->object_to_world.inverse();
    transform->inverted_placement = transform->placement;
    return true;
}

void zevObject::add_animation(zevGroup_item* item)
{
    zevGroup_item** end = &animations;
    while (*end)
        end = &(*end)->next;
    item->next = nullptr;
    *end = item;
}

void zev_object_destroy(zevObject* object)
{
    if (!object)
        return;
    // The block came from `zev_malloc2`, so `delete` must not be used; the virtual destructor is
    // run by hand first.
    std::destroy_at(object);
    zev_free(object);
}

int zev_number_of_vertices(zevObject* object)
{
    return object && object->has(zevObject::CountsVertices) ? object->info(nullptr, zevOBJ_VERTEX_COUNT, nullptr) : 0;
}
