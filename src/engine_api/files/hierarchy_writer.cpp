/*
 * Saves the scene's hierarchy by turning it into calls on a writer interface. Definitions of
 * geometry instances go first, then a walk from the root opens groups, writes their items and
 * closes them again. Material names, the number of items done, the number of assemblies and the
 * geometry last written inside a light are kept across the walk, so the order of the items
 * matters. Each begin call on the writer has to be matched by its end call before the next sibling
 * starts.
 */
#include "engine_api/files/hierarchy_writer.h"

#include "core/scene/hierarchy/light.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/platform/text.h"
#include "core/scene/scene.h"
#include "core/scene/shading/material.h"
#include "engine_api/files/statements.h"

#include <algorithm>

namespace {

/// Groups that only define content need no place in the file: instances write what they show.
bool is_saved(const zevGroup& group)
{
    return group.installed && !group.has(zevGroup::Deleted);
}

bool is_usable(const zevMaterial* material)
{
    return material && !material->has(zevMaterial::Removed);
}

bool is_saved(zevObject& object)
{
    // One usable material is enough. An object whose materials are all missing or removed is left
    // out of the file.
    return !object.has(zevObject::Deleted) && std::ranges::any_of(object.materials_get(), is_usable);
}

int zevRT_count_group_items(const zevGroup& top)
{
    int count = 0;
    // This walk accepts the same groups as write_items, the top one in any case, so that the total
    // fits what is written later.
    zev_walk_groups(
        top, [&](const zevGroup& group) { return &group == &top || is_saved(group); },
        [&](const zevGroup&, const zevGroup_item& item) {
            // The condition adds 1 or 0.
            count += item.holds_object() || item.type == zevITEM_ANIMATION || item.type == zevITEM_LIGHT;
        },
        [](const zevGroup&) {});
    return count;
}

/// The object that was read as part of the light, as long as the two have stayed together.
zevObject* geometry_of_light(const zevGroup_item& light_item)
{
    // Only the item right after the light is considered. If it has since been hidden, moved apart
    // from the light or given another material, the result is null and it is written as an object
    // of its own.
    const zevGroup_item* next = light_item.next;
    zevObject* object = next && next->type == zevITEM_OBJECT ? next->object : nullptr;
    const bool belongs = object && object->has(zevObject::LightGeometry) && object->is_visible() &&
                         object->material == light_item.light->material &&
                         object->local_matrix() == light_item.light->matrix;
    return belongs ? object : nullptr;
}

} // namespace

// The items are counted here, once, so the hierarchy should not change between construction and
// writing if the progress is to be right.
zevRT_hierarchy_writer::zevRT_hierarchy_writer(zevScene& scene, zevScene_api& writer, bool with_hidden_instances)
    : scene_(scene), writer_(writer), with_hidden_instances_(with_hidden_instances),
      item_count_(zevRT_count_group_items(*scene.root))
{
}

void zevRT_hierarchy_writer::write()
{
    write_instance_definitions();
    write_items(*scene_.root);
}

const std::string& zevRT_hierarchy_writer::name_of(const zevMaterial& material)
{
    const std::string own = material.name ? material.name : "";
    // The address is the key, so a material keeps the name it got first. Three different materials
    // called "steel" become "steel", "steel #2" and "steel #3"; a number that is already taken is
    // passed over.
    const auto [entry, is_new] = material_names_.try_emplace(&material, own);

    // Materials with data for each object are read as separate ones anyway.
    if (is_new && !material.has(zevMaterial::PerObjectData))
        for (int number = 2; !taken_names_.insert(entry->second).second; ++number)
            entry->second = own + " #" + std::to_string(number);
    return entry->second;
}

void zevRT_hierarchy_writer::write_instance_definitions()
{
    std::unordered_map<std::string_view, zevObject*> newest;
    // Later entries replace earlier ones of the same name. With (a, x), (b, y), (a, z), the name a
    // ends up with z, so the second loop writes y and z and leaves out x.
    for (const auto& [name, object] : scene_.geometry_instances)
        newest[name] = object;
    for (const auto& [name, object] : scene_.geometry_instances)
        if (newest[name] == object)
            object->info(nullptr, zevOBJ_WRITE_DEFINITION, &writer_);
}

/// The groups below are written from a stack of the walk's own, so that no depth of nesting exhausts a thread's.
void zevRT_hierarchy_writer::write_items(const zevGroup& top)
{
    zev_walk_groups(
        top,
        [&](const zevGroup& group) {
            // The top group is neither opened nor closed here, whatever its own state; its items
            // are written straight into what surrounds them.
            if (&group == &top)
                return true;
            if (!is_saved(group))
                return false;
            begin_group(group);
            return true;
        },
        [&](const zevGroup&, const zevGroup_item& item) { write_item(item); },
        [&](const zevGroup& group) {
            if (&group != &top)
                end_group(group);
        });
}

void zevRT_hierarchy_writer::write_item(const zevGroup_item& item)
{
    switch (item.type) {
    case zevITEM_OBJECT:
        count_item(item.object->name);
        // Geometry that went out inside its light is counted but not written twice. Remembering
        // one object is enough, because it comes right after its light in the list.
        if (item.object != written_with_light_)
            write_object(*item.object, item.has(zevGroup_item::Enabled));
        break;
    case zevITEM_INSTANCE:
        count_item(item.object->name);
        write_instance(item);
        break;
    case zevITEM_ANIMATION:
        count_item();
        zevRT_write_animation(writer_, *item.animation);
        break;
    case zevITEM_ACCEL:
        count_item();
        write_accel(*item.object);
        break;
    case zevITEM_LIGHT:
        count_item();
        write_light(item);
        break;
    // Groups are opened and closed by the walk itself, and cameras are not written here, so
    // neither adds to the count.
    case zevITEM_GROUP:
    case zevITEM_CAMERA:
    case zevITEM_CAMERA_ANIMATION:
        break;
    }
}

/// With a name, the reader of the file is told how far it has come.
void zevRT_hierarchy_writer::count_item(const char* name)
{
    // The number goes up before the division, so the third item of four gives 0.75.
    const float progress = float(++items_done_) / float(item_count_);
    zev_progress_set(scene_, progress);
    if (name)
        writer_.progress(name, progress);
}

void zevRT_hierarchy_writer::begin_group(const zevGroup& group)
{
    writer_.begin_group(group.name.c_str(), true);
    // A negative id stands for none and is left out.
    if (group.own_item->id >= 0)
        writer_.id(group.own_item->id);
    if (!group.source_file.empty())
        writer_.attribute("source file", group.source_file.c_str());
    if (!group.model_set.empty())
        writer_.attribute("model set", group.model_set.c_str());
    if (group.flags != 0)
        writer_.flags(group.flags);
}

void zevRT_hierarchy_writer::end_group(const zevGroup& group)
{
    // The matrices follow the group's items and must be written while the group is still open.
    write_group_matrices(group);
    writer_.end_group();
}

void zevRT_hierarchy_writer::write_group_matrices(const zevGroup& group)
{
    // An input that is not combined is written under its name even if it is the identity. A
    // combined one goes out as a plain transform, and only if it changes something.
    if (!group.combine_input)
        write_matrix("group_transform", group.input_transform);
    else if (!group.input_transform.is_identity())
        writer_.transform(group.input_transform, false);
    if (!group.local_transform.is_identity())
        write_matrix("group_local_transform", group.local_transform);
    if (group.texture_transform)
        write_matrix("group_texture_transform", *group.texture_transform);
}

void zevRT_hierarchy_writer::write_matrix(const char* name, const zevMatrix& matrix)
{
    writer_.begin_matrix(name);
    writer_.transform(matrix, false);
    writer_.end_matrix();
}

void zevRT_hierarchy_writer::write_accel(zevObject& accel)
{
    // An accelerator that can write itself needs nothing more. For others, an empty block with the
    // name is written.
    if (accel.info(nullptr, zevOBJ_WRITE, &writer_))
        return;
    writer_.begin_accel(accel.name);
    writer_.end_accel();
}

void zevRT_hierarchy_writer::write_light(const zevGroup_item& item)
{
    const zevLight& light = *item.light;
    writer_.begin_light(light.name.c_str(), item.has(zevGroup_item::Enabled));
    writer_.flags(light.flags);
    // Negative photon counts are left out, while a count of zero is written.
    if (light.get_caustic_photons() >= 0)
        writer_.caustic_photons(light.get_caustic_photons());
    if (light.get_global_photons() >= 0)
        writer_.global_photons(light.get_global_photons());
    if (light.get_volume_photons() >= 0)
        writer_.volume_photons(light.get_volume_photons());
    // The geometry is written inside the light's block. It is remembered only if that succeeded;
    // otherwise it still gets its turn as an ordinary object.
    if (zevObject* geometry = geometry_of_light(item); geometry && geometry->info(nullptr, zevOBJ_WRITE, &writer_))
        written_with_light_ = geometry;
    write_material(light.material);
    writer_.transform(light.matrix, false);
    writer_.end_light();
}

/// One part becomes a plain object that shares its mesh. Several stay one instance, of a group defined for it alone,
/// as they may have been given materials of their own.
void zevRT_hierarchy_writer::write_instance(const zevGroup_item& item)
{
    // Without a referenced object there is nothing to define, so the instance is left out with a
    // warning.
    if (!item.object->referenced)
        return zev_warning("Cannot output definition for object \"%s\"\n", item.object->name);
    zevObject* const first = item.object->instanced();
    if (!first) {
        // An accelerator that stands for nothing: the instance keeps its place and name, with nothing to show.
        zev_warning("Could not find parent group for the acceleration structure?\n");
        writer_.begin_object(item.object->name, item.has(zevGroup_item::Enabled));
        writer_.transform(item.object->world_matrix(), false);
        writer_.end_object();
        return;
    }
    // The first part decides for the whole instance: if it is deleted, or hidden while hidden
    // instances are not wanted, nothing is written.
    if (first->has(zevObject::Deleted) || (first->has(zevObject::Hidden) && !with_hidden_instances_))
        return;
    // A single part goes out under its own name, but with the enabled state of the instance.
    if (!first->next)
        return write_object(*first, item.has(zevGroup_item::Enabled));
    // Tested before the group is begun, so that no empty group is written and no number is used
    // up.
    if (std::ranges::none_of(zev_linked(first), [](zevObject& part) { return is_saved(part); }))
        return;

    // The number goes up with each assembly, so that two instances of one writer never share a
    // group name.
    const std::string assembly = zev_format("instance parts %d", ++assemblies_);
    writer_.begin_group(assembly.c_str(), false);
    for (zevObject& part : zev_linked(first))
        if (is_saved(part)) {
            // Parts are written without id, hidden state or animations. The instance below carries
            // those of the first part.
            writer_.begin_object(part.name, true);
            write_shape(part);
            writer_.end_object();
        }
    // The accelerator belongs inside the group, after the parts.
    write_accel(*item.object->referenced);
    writer_.end_group();

    writer_.begin_object(item.object->name, item.has(zevGroup_item::Enabled));
    write_identity(*first);
    writer_.instance(assembly.c_str());
    zevRT_write_animations(writer_, first->animations);
    writer_.end_object();
}

void zevRT_hierarchy_writer::write_object(zevObject& object, bool placed)
{
    // The block is begun only after this test, so an object that is not saved leaves no trace.
    if (!is_saved(object))
        return;
    writer_.begin_object(object.name, placed);
    write_identity(object);
    write_shape(object);
    zevRT_write_animations(writer_, object.animations);
    writer_.end_object();
}

void zevRT_hierarchy_writer::write_identity(const zevObject& object)
{
    // A visible object gets no entry.
    if (object.has(zevObject::Hidden))
        writer_.parameter("hidden", true);
    if (object.id >= 0)
        writer_.id(object.id);
}

void zevRT_hierarchy_writer::write_shape(zevObject& object)
{
    // A failure only causes a warning; materials, matrix and flags are still written.
    if (!object.info(nullptr, zevOBJ_WRITE, &writer_))
        zev_warning("Cannot output definition for object \"%s\"\n", object.name);
    for (const zevMaterial* material : object.materials_get())
        if (is_usable(material))
            write_material(material);
    if (!object.local_matrix().is_identity())
        writer_.transform(object.local_matrix(), false);
    // These are the default flags that the object lacks, passed on to be switched off. With
    // defaults 0111 and object flags 0101, the result is 0010. Flags outside the defaults are not
    // recorded here.
    writer_.set_object_flags(zevObject::DefaultFlags & ~object.flags, false);
}

void zevRT_hierarchy_writer::write_material(const zevMaterial* material)
{
    // A light may come without a material. It is then passed on as null with no name, since
    // name_of needs a real one.
    zevRT_write_material(writer_, material, true, material ? name_of(*material).c_str() : nullptr, false);
}
