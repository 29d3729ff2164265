/*
 * Turns blocks of geometry, objects, lights and acceleration structures into members of the scene.
 * Geometry is described in its own block and built at its end, which hands it to the enclosing
 * object or light; the end of that one adds materials, transform, name and flags and puts it into
 * the current group. `objects_` and `lights_` keep what was finished under its name, for later
 * instances and modifications. `current_object_` follows the object last begun or finished, and is
 * how a caller fetches geometry that has no enclosing block.
 */
#include "core/scenelang/builder/scene_builder.h"

using namespace scenelang;

NamedObject zevScene_builder::named_object(const char* name) const
{
    const auto found = objects_.find(std::string_view(name));
    return found == objects_.end() ? NamedObject() : found->second;
}

// A class of the other kind counts as not found, so an animation type cannot be opened as
// geometry, nor the reverse.
const zevRegistry_entry* zevScene_builder::find_class(const char* type, bool animation) const
{
    const Entry* const entry = scene_.object_registry->find(type);
    return entry && scene_.object_registry->is_animation(entry) == animation ? entry : nullptr;
}

// Gives up the unbuilt parameters to the registry, so a construction can be built once. Without a
// class the result is null.
zevObject* zevScene_builder::build(Construction<zevObject>& construction)
{
    if (!construction.entry)
        return nullptr;
    return scene_.object_registry->build_object(scene_, construction.entry, construction.unbuilt.release());
}

bool zevScene_builder::define_geometry(const char* name, const char* type)
{
    const bool known = begin_geometry(type);
    // The name is copied into the memory of the scene, as the object still points to it after the
    // block is gone.
    top<GeometryBlock>()->defined_name = zev_string_dup(scene_, name);
    return known;
}

bool zevScene_builder::begin_geometry(const char* type)
{
    GeometryBlock& block = open<GeometryBlock>(type);
    const bool known = construct(block, *scene_.object_registry, find_class(type, false));
    if (!known)
        zev_warning("Unknown geometry \"%s\"\n", type);
    // Lets the caller reach the object while its parameters are still being set; it is null if the
    // class was unknown.
    current_object_ = block.unbuilt.get();
    return known;
}

void zevScene_builder::end_geometry()
{
    GeometryBlock* const block = top<GeometryBlock>();
    if (!block)
        return;

    // Owned until a taker is found below, so an early reset or a replaced shape frees it properly.
    Owned<zevObject> geometry(build(*block), {scene_.identifiers.get()});
    // An unknown class was already reported at the beginning, so only a known one that failed is
    // reported here.
    if (geometry)
        geometry->set(zevObject::Renderable);
    else if (block->entry)
        zev_warning("Failed building geometry for \"%s\"\n", block_name());
    if (scene_.options.skip_objects)
        geometry.reset();
    // The block is gone after `close`, so the name is copied out. From then on `block_name` is the
    // name of the enclosing block, that is, of the object.
    const char* const defined_name = block->defined_name;
    close();

    // A damaged mesh fails the reading of its file, at the place where it ends, rather than leaving the object
    // without triangles, which a save would then write.
    if (const char* defect = nullptr; geometry && geometry->info(nullptr, zevOBJ_TAKE_DEFECT, &defect) && defect)
        zev_error("Object \"%s\" is left out: %s\n", defined_name ? defined_name : block_name(), defect);

    // Outside of objects and lights the geometry is the caller's, who fetches it with `current_object`.
    current_object_ = geometry.get();
    // Named geometry is kept by the scene for later instances, even if an object encloses it.
    // Other geometry goes to the enclosing object or light, replacing an earlier one there.
    if (geometry && defined_name) {
        geometry->name = defined_name;
        scene_.geometry_instances.push_back({defined_name, geometry.release()});
    } else if (Shape* const shape = blocks_.back().as<Shape>()) {
        shape->geometry = std::move(geometry);
    } else {
        (void)geometry.release();
    }
}

bool zevScene_builder::begin_accel(const char* type)
{
    AccelBlock& block = open<AccelBlock>(type);
    const bool known = construct(block, *scene_.object_registry, find_class(type, false));
    if (!known)
        zev_warning("Unknown acceleration structure \"%s\"\n", type);
    current_object_ = block.unbuilt.get();
    return known;
}

void zevScene_builder::end_accel()
{
    AccelBlock* const block = top<AccelBlock>();
    if (!block)
        return;

    // Built before `close`, which ends the block that holds the parameters and the name.
    zevObject* const accel = current_object_ = build(*block);
    if (accel) {
        accel->set(zevObject::Wrapper);
        accel->name = zev_string_dup(scene_, block_name());
        changes_ |= ObjectAdded;
    }
    close();
    if (accel && !in_mode(zevAPI_DETACHED))
        current_group().set_accel(accel);
}

bool zevScene_builder::instance(const char* name)
{
    if (scene_.options.skip_objects)
        return false;
    // Geometry definitions are not entered in `objects_`; only finished objects and groups can be
    // found here.
    zevObject* const target = named_object(name).object;
    if (!target) {
        zev_warning("Unknown object \"%s\" (no instance created)\n", name);
        return false;
    }

    // The geometry is ended even if the class is unknown, as its block is open in any case.
    // `current_object_` then holds the instance or null.
    if (!begin_geometry("instance"))
        zev_error("No support for instancing in this version\n");
    end_geometry();
    // With A chained to B in a group, an instance of A must see A alone, so the chain is cut for
    // the call and restored after it.
    if (current_object_) {
        // An installed object is chained to others, of which this is no instance.
        zevObject* const next = std::exchange(target->next, nullptr);
        current_object_->set_objects(target);
        current_object_->set(zevObject::Instance);
        target->next = next;
    }
    return true;
}

ObjectBlock& zevScene_builder::open_object(const char* name)
{
    ObjectBlock& block = open<ObjectBlock>(name);
    // Parameters set directly in the object block go into its fields, beginning at `hidden`.
    take_parameters(&object_parameters_, &block.hidden);
    return block;
}

bool zevScene_builder::begin_object(const char* name, bool placed)
{
    ObjectBlock& block = open_object(name);
    block.placed = placed;
    // A skipped object still opens its block, so `end_object` can be called as usual and only
    // closes it.
    block.skipped = scene_.options.skip_objects;
    if (!block.skipped)
        zev_vnote("Creating object \"%s\" [%d]\n", block_name(), placed);
    current_object_ = nullptr;
    return !block.skipped;
}

bool zevScene_builder::modify_object(const char* name)
{
    if (scene_.options.skip_objects)
        return false;
    const NamedObject known = named_object(name);
    if (!known.object) {
        zev_warning("Cannot modify unknown object \"%s\"\n", name);
        return false;
    }

    ObjectBlock& block = open_object(name);
    block.modified = known;
    // The present flags are the starting point, because `complete_object` clears them all and sets
    // those of the block. Flags that are not mentioned thus survive.
    block.object_flags = known.object->flags & zevObject::DefaultFlags;
    block.hidden = known.object->has(zevObject::Hidden);
    current_object_ = known.object;
    return true;
}

// Returns the flags as they are after the change, or 0 outside of an object.
uint32_t zevScene_builder::set_object_flags(uint32_t mask, bool on)
{
    ObjectBlock* const block = innermost<ObjectBlock>();
    if (!block)
        return 0;
    zev_set_bits(block->object_flags, mask, on);
    return block->object_flags;
}

void zevScene_builder::end_object()
{
    ObjectBlock* const block = top<ObjectBlock>();
    if (!block)
        return;
    current_object_ = nullptr;
    if (!block->skipped) {
        ++scene_.geometry_updates;
        if (!complete_object(*block))
            zev_warning("Failed building object \"%s\"\n", block_name());
    }
    close();
}

// Covers three cases: new geometry alone makes a new object, a known object alone is changed in
// place, and both together replace the known one. It returns false before anything is changed if
// there is no geometry or no material.
bool zevScene_builder::complete_object(ObjectBlock& block)
{
    zevObject* const modified = block.modified.object;
    zevObject* object = block.geometry ? block.geometry.get() : modified;
    if (!object) {
        zev_warning("Missing geometry! Cannot build object!\n");
        return false;
    }

    // Replacement geometry inherits the material of the object it replaces. Instances may go
    // without, and an object changed in place keeps what it has.
    if (block.materials.empty() && object != modified && !object->has(zevObject::Instance)) {
        zevMaterial* const material = modified && modified->material ? modified->material : missing_material();
        if (!material) {
            zev_warning("Cannot build object \"%s\" (missing material)\n", block_name());
            return false;
        }
        block.materials.push_back(material);
    }
    // Ownership is given up only after the checks, so on the early returns the block still frees
    // the geometry.
    const bool is_new = block.geometry.release() != nullptr;

    if (!block.materials.empty())
        object->materials_set(block.materials);
    object->set_local_transform(matrix_);
    object->name = zev_string_dup(scene_, block_name());
    assign_id(*object, block.id);
    // Cleared first, so flags that were switched off in the block do not linger.
    object->set(zevObject::DefaultFlags, false);
    if (!is_new)
        object->set(zevObject::Hidden, false);
    object->set(block.object_flags);

    if (!block.motion.empty() && scene_.options.motion) {
        // A known object can be wrapped only if it has an item to put the wrapper in and is not an
        // instance already, which a wrapper would be. Otherwise it would be wrapped again at every
        // change.
        if (is_new || (block.modified.item && !object->has(zevObject::Instance)))
            object = wrap_in_motion(object, std::move(block.motion), block.object_flags);
        else
            zev_warning("Cannot add motion to \"%s\" afterwards\n", block_name());
    }
    // Set after the wrapping, so it is the wrapper that goes out of sight.
    if (block.hidden || (block.flags & zevObject::Deleted))
        object->set(zevObject::Hidden);

    // `item` moves on before its predecessor is handed over, so the walk does not depend on what
    // happens to that item's `next`.
    for (zevGroup_item* item = make_animation_items(block, zevITEM_ANIMATION); item;)
        object->add_animation(std::exchange(item, item->next));

    changes_ |= (modified ? ObjectModified : 0u) | (block.placed ? ObjectAdded : 0u);
    // New geometry gets a new item, a modified object keeps its own. The item is null in detached
    // mode, and such an object cannot be given motion later.
    objects_[block_name()] = {object, is_new ? add_object(block, object) : keep_item(block.modified, object)};
    current_object_ = object;
    return true;
}

// A negative id means that none was asked for. If another object has the id, this one keeps its
// own: asked for 7 while 7 is taken, an object with id 12 stays 12.
void zevScene_builder::assign_id(zevObject& object, int id)
{
    if (id < 0 || id == object.id)
        return;
    if (!in_mode(zevAPI_KEEP_IDS) && zev_object_from_id(scene_, id))
        return zev_warning("Object \"%s\" id %d already exists (using %d instead)\n", object.name, id, object.id);

    // The old id is released before the new one is entered, so the object is not listed under
    // both.
    scene_.identifiers->objects.forget(object.id, &object);
    object.id = id;
    zev_object_id_map_set(scene_, id, &object);
}

zevGroup_item* zevScene_builder::add_object(const ObjectBlock& block, zevObject* object)
{
    // Instances and the last set-up may still refer to geometry that is replaced, so it only goes out of sight.
    if (block.modified.object)
        block.modified.object->set(zevObject::Hidden | zevObject::Deleted);
    return in_mode(zevAPI_DETACHED) ? nullptr : current_group().add_object(object, block.placed, object->id);
}

/// A modified object stays in its item, also when it has been wrapped in a motion object.
zevGroup_item* zevScene_builder::keep_item(const NamedObject& modified, zevObject* object)
{
    // Without a wrapper nothing has moved. Past this point there is an item, as `complete_object`
    // wraps a known object only when it has one.
    if (object == modified.object)
        return modified.item;

    modified.item->object = object;
    modified.item->type = zevITEM_INSTANCE;
    // The first object also stands for its group under the group's names, so every name that leads
    // to it is turned to the wrapper.
    if (zevGroup& owner = *modified.item->owner; owner.first_object == modified.object) {
        owner.first_object = object;
        for (auto& [name, named] : objects_)
            if (named.object == modified.object)
                named.object = object;
    }
    return modified.item;
}

bool zevScene_builder::begin_light(const char* name, bool placed)
{
    LightBlock& block = open<LightBlock>(name);
    zev_vnote("Creating light \"%s\"\n", block_name());
    block.placed = placed;
    // The block owns a new light until it ends; `light` is the pointer used throughout, also for
    // known lights, which the block does not own.
    block.created = std::make_unique<zevLight>(name);
    block.light = block.created.get();
    current_object_ = nullptr;
    return true;
}

bool zevScene_builder::modify_light(const char* name)
{
    // Opened before the name is looked up, so `end_light` has its block even for an unknown light,
    // where `light` stays null.
    LightBlock& block = open<LightBlock>(name);
    const auto known = lights_.find(std::string_view(name));
    if (known == lights_.end()) {
        zev_warning("Cannot modify unknown light \"%s\"\n", name);
        return false;
    }
    block.light = known->second;
    // Loaded because `complete_light` overwrites the flags of the light with those of the block.
    block.flags = block.light->flags;
    return true;
}

// Takes the setter as a member pointer, so one function serves the different photon counts.
// Without a light nothing is set.
void zevScene_builder::set_photons(void (zevLight::*set)(int), int count)
{
    if (LightBlock* const block = innermost<LightBlock>(); block && block->light)
        (block->light->*set)(count);
}

void zevScene_builder::end_light()
{
    LightBlock* const block = top<LightBlock>();
    if (!block)
        return;
    current_object_ = nullptr;
    // A light needs a material from its block or from before, since its geometry falls back on the
    // latter.
    if (block->light && !block->light->material && block->materials.empty())
        zev_error("No material for light \"%s\"\n", block_name());
    else if (block->light)
        complete_light(*block);
    close();
}

void zevScene_builder::complete_light(LightBlock& block)
{
    zevLight& light = *block.light;
    light.flags = block.flags;
    if (!block.materials.empty())
        light.materials_set(block.materials);
    light.transform(matrix_);
    lights_[block_name()] = &light;

    // A light that is not placed is only defined: the scene keeps it alive, and neither light nor
    // geometry enters a group.
    if (!block.placed) {
        scene_.make_owned<std::unique_ptr<zevLight>>(std::move(block.created));
        return;
    }
    changes_ |= LightChanged;
    // Only a new light is added, as a modified one is not owned by the block.
    if (block.created)
        current_group().add_light(block.created.release(), true);

    // The geometry becomes an object of its own beside the light, with the same transform and
    // name. It takes the materials of the block or, if there are none, the one the light already
    // had.
    if (zevObject* const geometry = current_object_ = block.geometry.release()) {
        geometry->materials_set(block.materials.empty() ? std::span(&light.material, 1) : block.materials);
        geometry->set_local_transform(matrix_);
        geometry->set(zevObject::LightGeometry);
        geometry->name = zev_string_dup(scene_, block_name());
        if (!in_mode(zevAPI_DETACHED))
            current_group().add_object(geometry, true, block.id);
    }
}
