/*
 * Shows copies of objects in another place by tracing them through an accelerator of its own.
 * `build` has to succeed first, as it creates that accelerator. `set_objects` or
 * `set_moving_object` then fills `parts_`, and `update_transform` and `init` pass the instance's
 * matrices, group and flags on to the parts. From the first placement on, the first part holds the
 * identity and the visibility that the others follow.
 */
#include "modules/geolib/instance.h"

#include "core/raytrace/ray.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/modules/registries.h"
#include "core/scene/scene.h"

#include <utility>

namespace geolib {

namespace {

void destroy(zevScene& scene, zevObject* object)
{
    scene.identifiers->objects.forget(object->id, object);
    zev_object_destroy(object);
}

} // namespace

Instance::~Instance()
{
    // The accelerator refers to the parts without owning them, so they are destroyed here.
    for (const Part& part : parts_)
        zev_object_destroy(part.object);
    zev_object_destroy(referenced);
}

bool Instance::build(zevScene& scene)
{
    const zevObject_registry& registry = *scene.object_registry;
    const zevRegistry_entry* entry = registry.find("auto");
    referenced = entry ? registry.build_object(scene, entry, registry.new_parameter_block(entry)) : nullptr;
    if (!referenced)
        return false;

    // Nothing addresses the accelerator.
    scene.identifiers->objects.forget(std::exchange(referenced->id, -1), referenced);
    // The accelerator climbs the parents to learn whether another one encloses it, in which case
    // it builds no tree. This link lets it get past the instance.
    referenced->parent = this;
    scene_ = &scene;
    return true;
}

void Instance::add(zevObject* object, const zevMatrix& offset)
{
    if (!object)
        return;
    object->next = nullptr;
    object->set(OwnedByInstance);
    // The first part becomes the head of the accelerator's list, and `set_objects` sets its
    // parent. Later parts are linked behind the last one by hand, so their parent must be set
    // here. The accelerator lists them at its next `init`.
    if (parts_.empty()) {
        referenced->set_objects(object);
    } else {
        parts_.back().object->next = object;
        object->parent = referenced;
    }
    parts_.push_back({object, offset});
}

void Instance::add_copies(zevObject& target, const zevMatrix& outer)
{
    // The object's own matrix acts first, then `outer`. Nested instances are flattened: their
    // parts are copied with the offsets multiplied, so no instance becomes a part of another. The
    // wrapper cases below pass `outer` on, as a wrapper's own matrix does not count.
    const zevMatrix offset = target.local_matrix() * outer;
    if (const auto* instance = dynamic_cast<const Instance*>(&target)) {
        for (const Part& part : instance->parts_)
            add(part.object->clone(), part.offset * offset);
    } else if (!target.has(Wrapper)) {
        target.info(nullptr, zevOBJ_SHARE, scene_);
        add(target.clone(), offset);
    } else if (target.group && target.group->accel == &target) {
        add_copies(*target.group, outer);
    } else {
        for (zevObject& object : zev_linked(target.referenced))
            add_copies(object, outer);
    }
}

/// The group's items are read, as its accelerator gets its objects only when the hierarchy is installed, if ever.
void Instance::add_copies(const zevGroup& target, const zevMatrix& outer)
{
    // The offset of each group entered; the groups below are walked from a stack of their own.
    std::vector<zevMatrix> offsets;
    zev_walk_groups(
        target,
        [&](const zevGroup& group) {
            // The target itself is entered even if it is disabled or not installed; groups below
            // it are not.
            if (&group != &target && !(group.own_item->has(zevGroup_item::Enabled) && group.installed))
                return false;
            // Offsets build up from the inside out: a group moved by 1 within a target moved by 2
            // gets 3 along the same axis. Leaving a group pops its entry, so the last one belongs
            // to the group being read.
            offsets.push_back(group.local_transform * group.input_transform *
                              (offsets.empty() ? outer : offsets.back()));
            return true;
        },
        [&](const zevGroup&, const zevGroup_item& item) {
            if (item.has(zevGroup_item::Enabled) && (item.type == zevITEM_OBJECT || item.type == zevITEM_INSTANCE) &&
                item.object->is_visible())
                add_copies(*item.object, offsets.back());
        },
        [&](const zevGroup&) { offsets.pop_back(); });
}

void Instance::set_objects(zevObject* target)
{
    if (!target)
        return;

    if (target->has(OwnedByInstance)) {
        add(target, target->local_matrix());
    } else {
        add_copies(*target, {});
        for (const Part& part : parts_) {
            // Copies give up their ids so that the first can take the instance's. Clearing the
            // flags shows a copy even where its target is hidden, whereas hidden items of a group
            // were not copied at all.
            part.object->id = -1;
            part.object->set(Hidden | Deleted, false);
        }
        if (parts_.size() == 1)
            parts_.front().object->name = nullptr;
    }
    material = materials_get().front();
}

void Instance::set_moving_object(zevObject* object, zevMotion motion)
{
    // The wrapper goes, and the object that it referred to takes its place.
    if (object->has(Wrapper) && object->referenced)
        destroy(*scene_, std::exchange(object, object->referenced));

    if (object->has(zevObject::Instance)) {
        // The parts must be copied before their source is destroyed.
        add_copies(*object, {});
        destroy(*scene_, object);
    } else {
        add(object, object->local_matrix());
    }

    // Without a key at or before time 0, the motion starts from where the object stands.
    if (!motion.empty() && motion.front().time > 0)
        motion.insert(motion.begin(), {0, {}});
    // This reaches the parts that exist by now, so it must follow the calls that add them.
    info(nullptr, zevOBJ_SET_MOTION, &motion);
    material = materials_get().front();
}

/// What the scene file said about the instance goes to the first part, which is what gets edited and saved.
void Instance::hand_over_identity()
{
    zevObject& first = *parts_.front().object;
    if (first.id == -1)
        first.id = id;
    if (!first.name)
        first.name = name;
    if (!first.animations)
        first.animations = std::exchange(animations, nullptr);
    // The flag moves to the first part, from which `place_parts` spreads it. Left on the instance,
    // it would keep `intersect` from finding a hit even after the first part is shown again.
    if (has(Hidden))
        first.set(Hidden);
    set(Hidden, false);
    set(Renderable);
}

void Instance::place_parts()
{
    if (parts_.empty())
        return;
    // The handover happens once, at the first placement that finds parts, so later edits of the
    // first part are not overwritten.
    if (!std::exchange(has_been_placed_, true))
        hand_over_identity();

    const zevObject& first = *parts_.front().object;
    for (const auto& [object, offset] : parts_) {
        object->id = first.id;
        object->group = group;
        object->flags =
            (object->flags & ~(Hidden | Deleted)) | (first.flags & (Hidden | Deleted)) | (flags & LightGeometry);

        // The part's offset acts before the instance's matrix: an offset of (1, 0, 0) under an
        // instance moved by (0, 2, 0) puts the part at (1, 2, 0). The inverse is taken after the
        // world matrix is set, as it is read back from the object.
        object->set_local_transform(offset * local_matrix());
        object->set_transform(offset * world_matrix());
        object->transform->world_to_object = object->world_matrix().inverse();
        object->transform->inverted_placement = object->transform->placement;
    }
}

void Instance::update_transform(const zevMatrix& matrix)
{
    apply_transform(matrix);
    place_parts();
}

bool Instance::init(zevRay& ray)
{
    // The accelerator reads boxes and visibility in its own `init`, so the parts must be up to
    // date before it.
    place_parts();
    return referenced->init(ray);
}

bool Instance::intersect(zevRay& ray) const
{
    if (!is_visible() || !referenced->intersect(ray))
        return false;
    // The accelerator lists the parts without an instance, so the ray learns of it here.
    ray.instance = const_cast<Instance*>(this);
    return true;
}

zevBox Instance::get_bounding_box() const
{
    zevBox box;
    for (const Part& part : parts_)
        box.extend(part.object->get_bounding_box());
    return box;
}

zevBox Instance::get_local_bounding_box() const
{
    zevBox box;
    // A part's local box lies in the part's own space and needs the offset, unlike the boxes
    // above.
    for (const Part& part : parts_)
        if (const zevBox own = part.object->get_local_bounding_box(); !own.is_empty())
            box.extend(part.offset.transform_box(own));
    return box;
}

int Instance::info(const zevRay* ray, zevObj_info kind, void* data)
{
    const bool concerns_all = kind == zevOBJ_SET_MATERIAL || kind == zevOBJ_SET_MOTION ||
                              kind == zevOBJ_SET_ROUNDED_EDGES || kind == zevOBJ_SHARE;
    int answer = 0;
    for (const Part& part : parts_) {
        // One part that accepts a request is enough for a nonzero answer, and without parts the
        // answer is 0.
        answer |= part.object->info(ray, kind, data);
        if (!concerns_all)
            break;
    }
    return answer;
}

int Instance::number_of_elements() const
{
    int count = 0;
    for (const Part& part : parts_)
        count += part.object->number_of_elements();
    return count;
}

void Instance::materials_set(std::span<zevMaterial* const> materials)
{
    for (const Part& part : parts_)
        part.object->materials_set(materials);
    if (!materials.empty())
        material = materials.front();
}

std::span<zevMaterial*> Instance::materials_get()
{
    return parts_.empty() ? zevObject::materials_get() : parts_.front().object->materials_get();
}

zevObject* Instance::clone() const
{
    auto* copy = zev_object_make<Instance>();
    // The accelerator must exist before parts are added. The copy counts as not yet placed, so its
    // first part, whose id is cleared below, takes the id at the copy's first placement.
    if (!copy || !copy->build(*scene_)) {
        zev_object_destroy(copy);
        return nullptr;
    }

    copy->name = name;
    copy->material = material;
    copy->flags = flags;
    copy->id = id;
    copy->set_local_transform(local_matrix());
    copy->set_transform(world_matrix());
    for (const Part& part : parts_)
        copy->add(part.object->clone(), part.offset);
    for (const Part& part : copy->parts_)
        part.object->id = -1;
    return copy;
}

void Instance::discard_geometry()
{
    for (const Part& part : parts_)
        part.object->discard_geometry();
}

} // namespace geolib
