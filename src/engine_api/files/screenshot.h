#pragma once

#include "engine_api/records/frame.h"

#include <string>

class zevRT_state;

/// Writes the frame, which may be missing, and with `store_camera` keeps the view as a camera. Under the session lock.
bool zevRT_screenshot(zevRT_state& state, const std::string& name, bool store_camera, const zevRT_display_frame& frame);
