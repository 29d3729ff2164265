#pragma once

#include "engine_api/records/settings.h"

class LumContext;

/// Hands the values of `mask` to the renderer as one undo step, which gives back those of `applied`, and makes them the
/// applied ones. Where the renderer has those values and the applied ones alike, that step would do nothing, and none
/// is recorded. False when there is no renderer.
bool lumApplySettings(LumContext& context, const zevRT_settings& settings, zevRT_settings& applied,
                      zevRT_settings_mask mask);
