#pragma once

#include <map>
#include <unordered_map>
#include <vector>

class zevGroup;
class zevObject;
class zevScene;
struct zevGroup_item;

/// The numbers by which files and the application address the parts of one scene. Only the thread that edits the scene
/// changes them. Whoever destroys an item or an object through its group also takes it out of here.
class zevIdentifiers {
public:
    template <class T>
    class Table {
    public:
        T* find(int id) const
        {
            const auto entry = entries_.find(id);
            return entry == entries_.end() ? nullptr : entry->second;
        }

        /// Null erases the entry.
        void set(int id, T* record)
        {
            if (record)
                entries_[id] = record;
            else
                entries_.erase(id);
        }

        /// Erases the entry only while it still names `record`.
        void forget(int id, const T* record)
        {
            if (find(id) == record)
                entries_.erase(id);
        }

        /// Enters the record under the next free number.
        int assign(T* record)
        {
            while (!entries_.try_emplace(++last_, record).second) {
            }
            return last_;
        }

    private:
        std::unordered_map<int, T*> entries_;
        int last_ = 0;
    };

    void clear() { *this = {}; }

    Table<zevGroup_item> items;
    Table<zevObject> objects;
    std::map<int, int> render_layers; ///< by object identifier
    int highest_layer = -1;
};

// Items. The item of an object or instance has its object's identifier once `remap_identifiers` has run.
void zev_group_item_ids_init(zevScene& scene);
void zev_group_item_ids_set(zevScene& scene, int id, zevGroup_item* item);

/// Gives the item the next free identifier and returns it.
int zev_group_item_get_id(zevScene& scene, zevGroup_item* item);
zevGroup_item* zev_group_item_find(const zevScene& scene, int id);
zevGroup_item* zev_group_item_from_id(const zevScene& scene, int id);

/// Goes through the items; for an instance it gives the geometry that is shown.
zevObject* zev_object_from_id(const zevScene& scene, int id);

/// Makes the identifiers unique from `item` to the end of its list, and enters them. Animation pivots follow.
void zev_group_item_remap_identifiers(zevScene& scene, zevGroup_item* item);

/// The same for a whole group; null stands for the root.
void zev_scene_hierarchy_remap_identifiers(zevScene& scene, zevGroup* group);

/// Erases the entries of the item and of all it holds.
void zev_group_item_forget(zevScene& scene, const zevGroup_item& item);

// Objects
void zev_object_id_map_init(zevScene& scene);

/// Gives the object the next free identifier and returns it.
int zev_object_id_map_assign(zevScene& scene, zevObject* object);
void zev_object_id_map_set(zevScene& scene, int id, zevObject* object);
void zev_object_id_map_remove(zevScene& scene, int id);

// Render layers. -1 stands for none.
struct zevRender_layer_entry {
    int object_id;
    int layer;

    bool operator==(const zevRender_layer_entry&) const = default;
};

void zev_object_render_layer_set(zevScene& scene, int object_id, int layer);
int zev_object_render_layer_get(const zevScene& scene, int object_id);
void zev_object_render_layer_remove(zevScene& scene, int object_id);
void zev_object_render_layer_clear(zevScene& scene);

/// One more than the highest layer used since the last clearing.
int zev_object_render_layer_count(const zevScene& scene);
bool zev_object_render_layer_active(const zevScene& scene, int layer);

/// In the order of the identifiers.
std::vector<zevRender_layer_entry> zev_object_render_layers_get(const zevScene& scene);
