/*
 * Compares the places and folder keys taken before an edit with those found after it, through the
 * undo stack that both ends share.
 */
#include "desktop/timeline/timeline_step.h"

#include "desktop/app/context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/timeline/timeline_context.h"
#include "engine_api/api.h"

LumTimelineStep::LumTimelineStep(LumTimelineContext& context, LumUndo::Act act)
    : context_(context), mark_(context.owner().undo->mark())
{
    LumUndo& undo = *context.owner().undo;
    if (undo.applying())
        return;
    step_ = undo.push(LumUndo::TimelineChange);
    step_->act = act;
    step_->places = context.places();
    step_->names = context.folderKeys();
}

LumTimelineStep::~LumTimelineStep()
{
    LumContext& owner = context_.owner();
    const std::vector<LumUndo_elem*> steps = owner.undo->stepsSince(mark_, LumUndo::TimelineChange);
    // The stack may no longer hold the step, so step_ is only compared here, and read below once
    // it proves to be the first one since the mark.
    if (!step_ || steps.empty() || steps.front() != step_)
        return;
    if (context_.places() == step_->places && context_.folderKeys() == step_->names)
        owner.undo->forgetSince(mark_, LumUndo::TimelineChange);
    else if (zevRT_api* api = owner.sceneModel->renderApi())
        api->scene_modified(false, true);
}
