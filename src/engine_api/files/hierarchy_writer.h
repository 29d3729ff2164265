#pragma once

#include "core/scene/hierarchy/group.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

class zevScene_api;
struct zevMaterial;

/// Gives the geometry, the materials and the lights of a scene to a writer, and sets the scene's progress on the way.
class zevRT_hierarchy_writer {
public:
    /// A job for a still has no use for hidden instances.
    zevRT_hierarchy_writer(zevScene& scene, zevScene_api& writer, bool with_hidden_instances);

    void write();

    /// What the file calls the material. A reader makes one material of all that share a name, so a namesake of an
    /// earlier one gets a number.
    const std::string& name_of(const zevMaterial& material);

private:
    void write_instance_definitions();
    void write_items(const zevGroup& top);
    void write_item(const zevGroup_item& item);
    void begin_group(const zevGroup& group);
    void end_group(const zevGroup& group);
    void write_group_matrices(const zevGroup& group);
    void write_matrix(const char* name, const zevMatrix& matrix);
    void write_accel(zevObject& accel);
    void write_light(const zevGroup_item& item);
    void write_instance(const zevGroup_item& item);
    void write_object(zevObject& object, bool placed);
    void write_identity(const zevObject& object);
    void write_shape(zevObject& object);
    void write_material(const zevMaterial* material);
    void count_item(const char* name = nullptr);

    zevScene& scene_;
    zevScene_api& writer_;
    const bool with_hidden_instances_;
    const int item_count_;
    int items_done_ = 0;
    int assemblies_ = 0;
    const zevObject* written_with_light_ = nullptr;
    std::unordered_map<const zevMaterial*, std::string> material_names_;
    std::unordered_set<std::string> taken_names_;
};
