#pragma once

#include "core/scene/math/matrix.h"
#include "core/scene/platform/flags.h"
#include "core/scene/platform/linked_range.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class zevAnimation;
class zevGroup;
class zevLight;
class zevObject;
class zevScene;
struct zevCamera;

enum zevGroup_item_type : int32_t {
    zevITEM_OBJECT = 0,
    zevITEM_ANIMATION = 1,
    zevITEM_INSTANCE = 2,
    zevITEM_ACCEL = 3,
    zevITEM_GROUP = 4,
    zevITEM_LIGHT = 5,
    zevITEM_CAMERA = 6,
    zevITEM_CAMERA_ANIMATION = 7,
};

/// One entry of a group's list, made with `new`. Its type says which member of the union holds.
struct zevGroup_item {
    enum Flag : uint32_t { Enabled = 0x1, Pending = 0x1000, Matched = 0x2000 };

    explicit zevGroup_item(zevGroup_item_type type);

    bool holds_object() const { return type == zevITEM_OBJECT || type == zevITEM_INSTANCE || type == zevITEM_ACCEL; }
    bool is_part() const { return type == zevITEM_OBJECT || type == zevITEM_INSTANCE; }
    bool holds_animation() const { return type == zevITEM_ANIMATION || type == zevITEM_CAMERA_ANIMATION; }

    bool get_local_center(zevVector& center) const;
    bool get_center(zevVector& center) const;
    bool get_transform(zevMatrix& transform) const;

    /// Mode 1 gives the centre of the item, any other its origin.
    bool get_pivot_point(zevVector& point, int mode) const;

    /// The copy has this item's identifier and no owner. An instance of one part becomes a plain object.
    zevGroup_item* clone(zevScene& scene, bool new_object_ids) const;
    static zevGroup_item* clone_list(zevScene& scene, const zevGroup_item* first);

    /// The animations of the item's object or camera; null when it has none.
    zevGroup_item* attached_animations() const;
    void print_type(int indent) const;

    ZEV_FLAG_ACCESS

    zevGroup_item* next = nullptr;
    zevGroup* owner = nullptr;
    union {
        zevObject* object = nullptr;
        zevAnimation* animation;
        zevGroup* group;
        zevLight* light;
        zevCamera* camera;
    };
    zevVector local_center{};
    zevVector world_center{};
    int id;
    zevGroup_item_type type;
    uint32_t flags = Enabled;
};

/// Deletes a list of items with all they own. With a scene, their identifiers are erased from it.
void zev_group_items_destroy(zevGroup_item* first, zevScene* scene = nullptr);

/// The most levels of groups below the root that a scene may have, whichever way it arrives: deeper ones are refused.
/// A saved scene must be read again, and the scene-file reader takes 1000 levels of blocks: this leaves a hundred for
/// the blocks of a part. The window's own edits can nest further, one level an edit, so no walk of the tree recurses.
inline constexpr int zevDEEPEST_GROUP_NESTING = 900;

/// Walks the groups below and including `top` depth first, in the order of their lists, with a stack of its own, so
/// that no depth of nesting takes more of a thread's stack. `enter(group)` comes first and says whether to walk the
/// group's items; then `item(group, item)` for each of them, and for a group item the walk of that group, before the
/// next item; `leave(group)` comes after the items of a group that was entered. The item after the current one is taken
/// before `item` is called, so `item` may unlink the current one.
template <class Group, class Enter, class Item, class Leave>
void zev_walk_groups(Group& top, Enter&& enter, Item&& item, Leave&& leave)
{
    using Item_pointer = decltype(top.first_item);
    if (!enter(top))
        return;
    std::vector<std::pair<Group*, Item_pointer>> frames{{&top, top.first_item}};
    while (!frames.empty()) {
        Item_pointer current = frames.back().second;
        if (!current) {
            Group* done = frames.back().first;
            frames.pop_back();
            leave(*done);
            continue;
        }
        frames.back().second = current->next;
        item(*frames.back().first, *current);
        if (current->type == zevITEM_GROUP && current->group && enter(*current->group))
            frames.emplace_back(current->group, current->group->first_item);
    }
}

/// `top` and every group below it, each before the groups below it, in the order of a depth-first walk.
template <class Group>
std::vector<Group*> zev_groups_below(Group& top)
{
    std::vector<Group*> groups;
    zev_walk_groups(
        top, [&](Group& group) { return groups.push_back(&group), true; }, [](Group&, auto&) {}, [](Group&) {});
    return groups;
}

/// A node of the scene hierarchy, made with `new`. It owns its items and all they hold but cameras.
/// One thread at a time edits it, and only while no ray is under way.
class zevGroup {
public:
    enum Flag : uint32_t {
        NoCollapse = 0x1, ///< keeps its row in the application's tree
        Expanded = 0x2,
        Animated = 0x10,
        Updating = 0x20,
        AwaitsInput = 0x40,
        MergesOnUpdate = 0x80,
        MovesTextures = 0x100,
        KeptWhenEmpty = 0x200,
        DropsUnmatched = 0x400,
        Deleted = 0x800,
    };

    zevGroup(const char* name, bool installed, zevScene* scene);
    ~zevGroup();
    zevGroup(const zevGroup&) = delete;
    zevGroup& operator=(const zevGroup&) = delete;

    zevLinked_range<zevGroup_item> items() const { return zev_linked(first_item); }

    /// At the front, else behind `after`, else at the end. An identifier of -1 keeps the item's own.
    void add_group(zevGroup* child, int id = -1, zevGroup* after = nullptr, bool front = false);
    zevGroup_item* add_object(zevObject* object, bool visible, int id = -1);
    zevGroup_item* add_animation(zevAnimation* animation, bool visible);
    zevGroup_item* add_camera(zevCamera* camera, bool visible);
    zevGroup_item* add_light(zevLight* light, bool visible);
    zevGroup_item* add_group_item(zevGroup_item_type type);
    void add_group_item(zevGroup_item* item);
    void set_accel(zevObject* object);

    /// At the front when `after` is null.
    void insert(zevGroup_item* item, zevGroup_item* after);

    zevGroup* find_group(const char* name) const;

    /// Destroys the child. The scene's lists of objects and lights are made again without it.
    void remove_group(zevGroup* child);
    static void merge_groups(zevGroup* into, zevGroup* from);
    bool is_empty() const;
    void set_name(const char* name);

    void set_local_transform(const zevMatrix& matrix);
    void set_input_transform(const zevMatrix& matrix, bool append);
    void set_texture_transform(const zevMatrix& matrix) { texture_transform = matrix; }

    /// Puts `matrix` before the local transform and moves everything below.
    void apply_local_transform(const zevMatrix& matrix);
    void compute_bounding_boxes();

    /// Puts everything in this top group where its transforms alone have it, which undoes all animations.
    void return_to_rest();

    /// Flattens the tree into the scene's lists of objects and lights.
    void install_hierarchy(zevScene& scene);

    // Reading a changed file into the group again
    void begin_updates(bool merge);
    zevGroup* find_next_update_group(const char* name);
    void remove_old_animation(zevScene& scene, const zevGroup_item* item);
    void process_updates(zevScene& scene);
    void end_updates();

    void remap_identifiers(zevScene& scene, zevGroup_item* from = nullptr);
    zevGroup* clone(zevScene& scene, bool rename) const;
    void merge_groups_with_same_name();
    void merge_objects_with_same_name_and_material();
    void split_multi_material_meshes(zevScene& scene);
    bool check_and_fix_meshes(zevScene& scene);
    void print(int indent = 0) const;

    ZEV_FLAG_ACCESS

    std::string name;
    std::string model_set;
    std::string source_file;
    zevScene* scene;
    zevGroup* parent = nullptr;
    zevGroup_item* own_item; ///< the group's entry in its parent's list
    zevGroup_item* first_item = nullptr;
    zevGroup_item* last_item = nullptr;
    zevGroup_item* pending_items = nullptr; ///< the old items during an update
    zevObject* accel = nullptr;
    zevObject* first_object = nullptr;

    zevMatrix transform; ///< local * input, or the local transform alone
    zevMatrix input_transform;
    zevMatrix local_transform;
    zevMatrix world_transform;
    zevMatrix texture_chain;
    std::optional<zevMatrix> texture_transform;
    zevBox local_bounds{{}, {}};
    zevBox world_bounds{{}, {}};

    uint32_t flags = 0;
    bool installed; ///< false for a group that only defines content for instances
    bool combine_input = true;
    bool input_set = false;

private:
    void take_ownership(zevGroup_item& item);
    void unlink(zevGroup_item* item, zevGroup_item* previous);
    void retire(zevGroup_item* item);
    void find_first_object();
    zevScene* find_scene() const;
    void update_transform();
    void merge_objects();
    void split_mixed_item(zevScene& in_scene, zevGroup_item& item);
    void dismantle();

    /// Items that have left the list. They live on with the group, as the scene's lists name them until the hierarchy
    /// is installed again, and the scene builder's tables even longer.
    zevGroup_item* retired_items_ = nullptr;

    /// Made by the first search of an update.
    class Pending_groups;
    std::shared_ptr<Pending_groups> pending_groups_;
};

/// Makes a group at the front of `parent` and returns its item.
zevGroup_item* zev_group_add(zevScene& scene, zevGroup* parent, const char* name);

zevGroup* zev_scene_hierarchy_get(const zevScene& scene);
zevGroup* zev_scene_hierarchy_last_import(const zevScene& scene);

/// Recomputes the bounding boxes and centres for the scene at time 0.
void zev_scene_hierarchy_update_locations(zevScene& scene);

/// Does nothing: meshes are split when they are imported, by `zev_scene_hierarchy_check_and_fix_meshes`.
inline void zev_scene_hierarchy_split_multi_material_meshes(zevScene&) {}
void zev_scene_hierarchy_merge(zevGroup* group, bool merge_groups, bool merge_objects);
bool zev_scene_hierarchy_check_and_fix_meshes(zevScene& scene);
