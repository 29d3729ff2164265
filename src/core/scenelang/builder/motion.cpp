/*
 * Wraps an object in a motion object that carries its transforms over time. One key gives a single
 * transform; several are sorted, merged and passed as parallel arrays of times and transforms. The
 * wrapper is built through an ordinary geometry block, which is closed again before the object is
 * put into it.
 */
#include "core/scenelang/builder/scene_builder.h"

#include <algorithm>

using namespace scenelang;

namespace {

/// In the order of time, those of one time multiplied into one.
std::vector<MotionKey> merged(std::vector<MotionKey> keys)
{
    // NaN compares false with everything, which would break the order that sorting relies on.
    std::erase_if(keys, [](const MotionKey& key) { return std::isnan(key.time); });
    std::ranges::stable_sort(keys, {}, &MotionKey::time);
    std::vector<MotionKey> result;
    // The sort is stable, so keys of one time are multiplied in the order given: (0, A), (1, B),
    // (0, C) becomes (0, A*C), (1, B).
    for (const MotionKey& key : keys) {
        if (!result.empty() && result.back().time == key.time)
            result.back().matrix *= key.matrix;
        else
            result.push_back(key);
    }
    return result;
}

} // namespace

/// Returns the object itself when no wrapper can be made.
zevObject* zevScene_builder::wrap_in_motion(zevObject* object, std::vector<MotionKey> keys, uint32_t flags)
{
    // Counted before merging, so two keys of the same time still choose the segment type. There
    // must be at least one key, since `keys[0]` is read below.
    const bool has_segments = keys.size() > 1;
    const char* const type = has_segments ? "motion_seg_object" : "motion_object";
    GeometryBlock& block = open<GeometryBlock>(type);
    if (!construct(block, *scene_.object_registry, find_class(type, false))) {
        zev_warning("No support for motion_blur in this version\n");
    } else if (has_segments) {
        std::vector<float> times;
        std::vector<zevMatrix> transforms;
        for (const MotionKey& key : merged(std::move(keys))) {
            times.push_back(key.time);
            transforms.push_back(key.matrix);
        }
        parameter("times", std::span<const float>(times));
        parameter("transforms", std::span<const zevMatrix>(transforms));
    } else {
        parameter("transform", keys[0].matrix);
    }
    // Gives null for an unknown class, and the block is closed in either case.
    zevObject* const wrapper = build(block);
    close();
    if (!wrapper)
        return object;

    wrapper->name = object->name;
    wrapper->set(flags | zevObject::Instance);
    object->next = nullptr;
    wrapper->set_objects(object->has(zevObject::CountsVertices) ? accelerate(object) : object);
    return wrapper;
}

// Returns the object itself when no acceleration structure can be made, so the wrapper always has
// something to hold.
zevObject* zevScene_builder::accelerate(zevObject* object)
{
    const zevObject_registry& registry = *scene_.object_registry;
    const Entry* const entry = find_class("auto", false);
    zevObject* const accel =
        entry ? registry.build_object(scene_, entry, registry.new_parameter_block(entry)) : nullptr;
    if (!accel) {
        zev_warning("Cannot find \"auto\" acceleration structure\n");
        return object;
    }
    zev_note("Adding acceleration structure to motion blurred object\n");
    accel->set(zevObject::Wrapper);
    accel->set_objects(object);
    return accel;
}
