// Turns an object of the hierarchy into an instance of itself.

#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/modules/registries.h"
#include "core/scene/platform/text.h"
#include "core/scene/scene.h"

namespace {

// Climbs through wrappers only: from an object in an accelerator in an instance it reaches the
// instance, while a parent that is neither ends the search with null.
zevObject* enclosing_instance(const zevObject& object)
{
    zevObject* holder = object.parent;
    while (holder && !holder->has(zevObject::Instance) && holder->has(zevObject::Wrapper))
        holder = holder->parent;
    return holder && holder->has(zevObject::Instance) ? holder : nullptr;
}

const zevGroup* accelerated_group(const zevObject& object)
{
    const zevGroup* group = object.group;
    while (group && !group->accel)
        group = group->parent;
    return group;
}

zevGroup_item* item_of(const zevObject& object)
{
    for (zevGroup_item& item : object.group->items())
        if (item.type == zevITEM_OBJECT && item.object == &object)
            return &item;
    return nullptr;
}

/// The instance takes the object's place and its placement, and owns it from now on.
void wrap(zevScene& scene, zevGroup_item& item, zevObject& instance)
{
    zevObject& object = *item.object;
    instance.name = zev_string_dup(scene, zev_format("%s*", object.name ? object.name : "").c_str());
    instance.set(zevObject::Instance | zevObject::Renderable);
    // The placement has to be copied before the object's own is reset to the identity, or it would
    // be lost. An object moved by 5 ends as an instance moved by 5 around an unmoved object.
    instance.set_local_transform(object.local_matrix());

    object.set_local_transform({});
    // This flag makes `update` leave the object's inverse alone.
    object.set(zevObject::OwnedByInstance);
    instance.set_objects(&object);

    item.type = zevITEM_INSTANCE;
    item.object = &instance;
    // The group's object chain must not start at an object that is now inside the instance.
    if (item.owner->first_object == &object)
        item.owner->first_object = &instance;
}

} // namespace

zevObject* zev_make_instance(zevScene& scene, zevObject* object)
{
    if (zevObject* instance = enclosing_instance(*object))
        return instance;

    const zevGroup* group = accelerated_group(*object);
    // `item_of` reads `object.group`, which cannot be null here, since the search for `group`
    // started from it.
    zevGroup_item* item = group ? item_of(*object) : nullptr;
    const zevObject_registry& registry = *scene.object_registry;
    const zevRegistry_entry* entry = item ? registry.find("instance") : nullptr;
    // A missing group, item, registry entry or instance all end in a null `instance`, before
    // `wrap` has changed the hierarchy.
    zevObject* instance = entry ? registry.build_object(scene, entry, registry.new_parameter_block(entry)) : nullptr;
    if (!instance) {
        zev_warning("Cannot move object %s\n", object->name ? object->name : "NULL");
        return nullptr;
    }
    if (!group->installed)
        zev_warning("It looks like this object is already an instance?\n");

    wrap(scene, *item, *instance);
    scene.root->install_hierarchy(scene);
    zev_scene_setup(scene, zevINIT_UPDATE_OBJECTS);
    return instance;
}
