#pragma once

#include "core/scene/math/vector.h"

struct zevRay;

/// What lies under a pixel of the view.
struct zevRT_pick {
    /// The session's own ray with the hit's details, valid until the next pick or primary ray. It is set after a miss
    /// too, and the caller may use it for queries to objects and shaders.
    zevRay* ray = nullptr;
    zevVector point{};
    double distance = 0;
    int object_id = -1;
    int material_id = -1;

    /// What the object has to say about the hit.
    int object_value = 0;
};
