#pragma once

#include "core/scene/hierarchy/animation.h"
#include "core/scene/module_class.h"

#include <functional>

/// What an animation moves, as it stands while nothing is animated. All is in world space.
struct Subject {
    enum class Point { Origin, Center };

    const zevScene& scene;
    zevMatrix frame; ///< a camera's has the rows right, up and backward, and the point that it looks at
    std::function<zevVector(Point)> point;

    /// A point of another item, at rest or where its own animations have taken it. Empty when there is no such item.
    std::function<std::optional<zevVector>(int item_id, Point, bool moving)> point_of;
};

/// The base of all kinds of animation. The evaluator asks each for its motion and combines the answers.
class Motion : public zevAnimation {
public:
    enum Category { Translation = 0, Rotation = 1, Turntable = 2, Other = 3 };

    /// The order in which the motions of one item act, unless the timeline decides. With this one a wheel that turns
    /// and travels rolls, and a camera that closes in while it circles keeps looking at its subject.
    enum class Stage { Approach, Spin, Circle, Travel, Turntable };

    using zevAnimation::zevAnimation;

    ZEV_PARAMETERS(Motion,
                   (float, read_start, "start_time", 0, "When the motion begins, in seconds"),
                   (float, read_duration, "duration", 1, "How long it takes, in seconds"),
                   (int32_t, read_flags, "flags", 0, "1 when it is disabled"),
                   (int32_t, read_group_id, "group_id", -1, "Shared by animations that are edited together"),
                   (int32_t, read_order, "order", -1, "Its place in the timeline, the highest at the top"),
                   (const char*, read_label, "label", nullptr, "What the timeline shows"))

    bool build(zevScene&)
    {
        start = read_start;
        duration = read_duration;
        flags = uint32_t(read_flags);
        group_id = read_group_id;
        order = read_order;
        label = read_label ? read_label : "";
        return true;
    }

    /// Where a point of the subject is taken at `time`.
    virtual zevMatrix at(float time, const Subject& subject) const = 0;
    virtual Stage stage() const = 0;
    int category() const override { return Other; }
};
