#include "desktop/project/settings_edit.h"

#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/undo.h"
#include "engine_api/api.h"

bool lumApplySettings(LumContext& context, const zevRT_settings& settings, zevRT_settings& applied,
                      zevRT_settings_mask mask)
{
    zevRT_api* api = context.renderContext->api;
    if (!api)
        return false;
    LumUndo_elem* element = context.undo->push(LumUndo::SettingsChange, mask);
    element->mask = mask;
    element->settings = applied;
    api->set_settings(settings, mask);
    applied = settings;
    return true;
}
