#pragma once

#include "desktop/app/scene_model/undo.h"

#include <cstdint>

class LumTimelineContext;

/// Makes one edit of the Animation window one undo step, named after the act. Made before the edit, it records where
/// the animations and folders stand as the step; when it goes, after the edit, it marks the scene changed, or takes
/// the step back when the edit moved nothing. For the GUI thread only.
class LumTimelineStep {
public:
    LumTimelineStep(LumTimelineContext& context, LumUndo::Act act);
    ~LumTimelineStep();
    Q_DISABLE_COPY_MOVE(LumTimelineStep)

private:
    LumTimelineContext& context_;
    std::uint64_t mark_;
    LumUndo_elem* step_ = nullptr; ///< only to compare with, once the edit is done
};
