#pragma once

#include "engine_api/api.h"

/// While it lives no ray is under way and no command is waiting, so the scene's hierarchy may be edited in place.
class LumPausedRenderer {
public:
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
