#include "core/scene/hierarchy/animation.h"

#include "core/scene/hierarchy/group.h"
#include "core/scene/installer.h"
#include "core/scene/scene.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

/// Finds the new animation that takes the place of an old one, and marks it as used.
bool claim_successor(const zevGroup_item& old_item, zevGroup_item* new_items)
{
    for (zevGroup_item& item : zev_linked(new_items)) {
        if (item.holds_animation() && !item.has(zevGroup_item::Matched) &&
            item.animation->name == old_item.animation->name) {
            item.set(zevGroup_item::Matched);
            return true;
        }
    }
    return false;
}

} // namespace

zevAnimation* zevAnimation::clone() const
{
    const size_t size = installer_->parameter_block_size();
    void* block = zev_malloc2(size, zevMEMORY_GEOMETRY);
    if (!block)
        return nullptr;

    auto* copy = static_cast<zevAnimation*>(installer_->init_parameter_block(nullptr, block));
    *copy = *this;
    std::memcpy(static_cast<void*>(copy + 1), this + 1, size - sizeof(zevAnimation));
    return copy;
}

bool zevAnimation::is_field(std::string_view parameter)
{
    constexpr std::string_view fields[] = {"start_time", "duration", "flags", "group_id", "order", "label"};
    return std::ranges::find(fields, parameter) != std::end(fields);
}

void zev_animation_destroy(zevAnimation* animation)
{
    if (!animation)
        return;
    std::destroy_at(animation);
    zev_free(animation);
}

zevAnimation_evaluator* zev_register_animation_evaluator(zevScene& scene, zevAnimation_evaluator* evaluator)
{
    return std::exchange(scene.animation_evaluator, evaluator);
}

bool zev_animation_eval(zevScene& scene, float time)
{
    if (!scene.animation_evaluator)
        return false;
    scene.animation_evaluator->evaluate(scene, time);
    return true;
}

bool zev_animations_running(const zevGroup_item* first)
{
    for (const zevGroup_item& item : zev_linked(first))
        if (item.holds_animation() && !item.animation->has(zevAnimation::Disabled | zevAnimation::Deleted))
            return true;
    return false;
}

zevGroup_item* zev_merge_camera_animations(zevGroup_item* old_items, zevGroup_item* new_items, zevScene* scene)
{
    zevGroup_item* merged = new_items;
    for (zevGroup_item& item : zev_linked(old_items)) {
        if (item.type == zevITEM_ANIMATION && !claim_successor(item, new_items)) {
            item.next = std::exchange(merged, &item);
        } else {
            item.next = nullptr;
            zev_group_items_destroy(&item, scene);
        }
    }
    return merged;
}
