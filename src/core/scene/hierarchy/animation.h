#pragma once

#include "core/scene/platform/flags.h"

#include <string>

class zevInstaller;
class zevScene;
struct zevGroup_item;

/// A change of one item over time. It is constructed in a `zev_malloc` block and ended by `zev_animation_destroy`.
class zevAnimation {
public:
    enum Flag : uint32_t { Disabled = 0x1, Deleted = 0x2, DisabledForVR = 0x8 };

    explicit zevAnimation(const zevInstaller& installer) : installer_(&installer) {}
    virtual ~zevAnimation() = default;

    /// The kind of motion, by which the application chooses an icon.
    virtual int category() const = 0;

    virtual bool init(zevScene&) { return true; }
    virtual bool exit(zevScene&) { return true; }

    /// Copies the members of the derived class byte for byte; a class that owns anything overrides it.
    virtual zevAnimation* clone() const;
    virtual int get_pivot_id() const { return -1; }
    virtual void set_pivot_id(int) {}
    virtual void reverse() {}

    const zevInstaller& installer() const { return *installer_; }

    /// Whether a parameter of that name only carries one of the fields below out of a file. The field is what counts.
    static bool is_field(std::string_view parameter);

    ZEV_FLAG_ACCESS

    std::string name;
    std::string label; ///< what the timeline shows
    zevGroup_item* item = nullptr;
    zevGroup_item* target = nullptr;
    float start = 0;
    float duration = 1;
    uint32_t flags = 0;
    int group_id = -1; ///< shared by animations that are edited together
    int order = -1;

private:
    const zevInstaller* installer_;
};

void zev_animation_destroy(zevAnimation* animation);

/// Puts a whole scene into its state at a given time.
class zevAnimation_evaluator {
public:
    virtual ~zevAnimation_evaluator() = default;
    virtual void evaluate(zevScene& scene, float time) = 0;
};

/// Returns the previous evaluator. The evaluator must live as long as the scene.
zevAnimation_evaluator* zev_register_animation_evaluator(zevScene& scene, zevAnimation_evaluator* evaluator);
bool zev_animation_eval(zevScene& scene, float time);

/// Whether a list of items holds an animation that is switched on, one that moves what it is attached to.
bool zev_animations_running(const zevGroup_item* first);

/// The new animations, behind those old ones that the user made and that no new one replaces. The rest is destroyed,
/// and erased from the identifiers of `scene`.
zevGroup_item* zev_merge_camera_animations(zevGroup_item* old_items, zevGroup_item* new_items,
                                           zevScene* scene = nullptr);
