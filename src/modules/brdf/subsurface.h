#pragma once

#include "modules/brdf/surface.h"

/// The light that leaves the body below a surface, found by random walks to the places where it has entered.
zevColor zev_subsurface_light(const zevSurface& surface);
