#pragma once

#include "core/scene/hierarchy/animation.h"

/// Poses objects and cameras from the time alone. It leaves the transforms that get edited and saved untouched.
class Evaluator final : public zevAnimation_evaluator {
public:
    void evaluate(zevScene& scene, float time) override;
};
