#include "desktop/project/settings_edit.h"

#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/undo.h"
#include "engine_api/api.h"

#include <cstring>

namespace {

/// Whether the renderer has the values of `mask` already. Its values are read into a byte copy of the record, so that
/// the two can differ only in the members of the mask.
bool rendererHolds(zevRT_api& api, const zevRT_settings& settings, zevRT_settings_mask mask)
{
    zevRT_settings held;
    std::memcpy(&held, &settings, sizeof held);
    return api.get_settings(held, mask) && std::memcmp(&held, &settings, sizeof held) == 0;
}

} // namespace

bool lumApplySettings(LumContext& context, const zevRT_settings& settings, zevRT_settings& applied,
                      zevRT_settings_mask mask)
{
    zevRT_api* api = context.renderContext->api;
    if (!api)
        return false;
    // Values sent again, which the renderer has and which an undo would give back, would make a step that does nothing.
    if (!rendererHolds(*api, settings, mask) || !rendererHolds(*api, applied, mask)) {
        LumUndo_elem* element = context.undo->push(LumUndo::SettingsChange, mask);
        element->mask = mask;
        element->settings = applied;
    }
    api->set_settings(settings, mask);
    applied = settings;
    return true;
}
