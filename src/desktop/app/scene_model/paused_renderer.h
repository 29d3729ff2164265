#pragma once

#include "engine_api/api.h"

#include <vector>

class LumNode;
class LumSceneModel;

/// While it lives no ray is under way and no command is waiting, so the scene's hierarchy may be edited in place.
class LumPausedRenderer {
public:
    /// A material preview that holds the model's view gives it back first (`LumSceneModel::applyCommands`).
    explicit LumPausedRenderer(LumSceneModel& model);

    /// For a renderer that shows no material previews.
    explicit LumPausedRenderer(zevRT_api& api) : api_(api)
    {
        api_.set_paused(true, false);
        api_.wait_for_commands();
    }
    ~LumPausedRenderer() { api_.set_paused(false, false); }
    LumPausedRenderer(const LumPausedRenderer&) = delete;
    LumPausedRenderer& operator=(const LumPausedRenderer&) = delete;

private:
    zevRT_api& api_;
};

class LumNode;

/// While it lives the renderer applies no command, so that hiding or showing thousands of parts queues them all for
/// one turn of the renderer, instead of each call waiting for the turn that the one before began. It holds nothing
/// without a renderer or unless `engaged`; engage it only for nodes that `canHold` accepts, as the edits of others lock
/// or pause the renderer themselves and would wait for ever.
class LumHeldCommands {
public:
    LumHeldCommands(zevRT_api* api, bool engaged) : api_(engaged ? api : nullptr)
    {
        if (api_)
            api_->lock();
    }
    ~LumHeldCommands()
    {
        if (api_)
            api_->unlock();
    }
    LumHeldCommands(const LumHeldCommands&) = delete;
    LumHeldCommands& operator=(const LumHeldCommands&) = delete;

    /// Whether hiding or showing the node and its subtree only queues commands: it holds no light, camera or
    /// animation.
    static bool canHold(LumNode& node);

    /// The same for all of them together, looking at each node once however much their subtrees overlap.
    static bool canHoldAll(const std::vector<LumNode*>& nodes);

private:
    zevRT_api* api_;
};
