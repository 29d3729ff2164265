#pragma once

#include "core/scene/math/color.h"

struct zevRay;

/// The share of the light that reaches a hit on the side of its normals, against what would without any shadow.
/// The light of the environment is left out on request; without any light there is no shadow.
zevColor lit_share(zevRay& hit, int samples, bool with_environment);
