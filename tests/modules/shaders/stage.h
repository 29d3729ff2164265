#pragma once

#include "support/test_scene.h"

#include <gmock/gmock.h>

/// A scene in a uniform environment, whose light is measured along single rays.
class Stage : public TestScene {
public:
    /// The two ways in which materials are driven: one lobe for each hit with the environment's light asked of the
    /// environment, or all lobes with that light found by diffuse rays.
    enum Method { Progressive, Tiles };

    /// `environment` holds further parameters of the environment shader.
    explicit Stage(const std::string& contents, float radiance = 1, Method method = Progressive,
                   const std::string& environment = "");

    /// The mean radiance that arrives at `eye` from the direction of `target`.
    zevColor look(const zevVector& eye, const zevVector& target, int samples = 1);

    /// Straight down onto the point (x, 0, z), from just above it.
    zevColor look_down(double x, double z, int samples = 1) { return look({x, 0.01, z}, {x, 0, z}, samples); }

    /// Of the last `look`.
    float brightest = 0, darkest = 0, coverage = 0;
};

// Statements of objects with a surface shader.
std::string ball(const std::string& shader, const zevVector& centre = {}, double radius = 1);

/// A level square around (0, height, 0) that faces up or down. Its texture coordinates run along +X and -Z.
std::string square_at(double height, double half_side, const std::string& shader, bool faces_up = true);

inline const std::string white_floor = square_at(0, 100, R"("zev_diffuse" { "diffuse" 1 1 1 })");

MATCHER_P2(IsNear, expected, tolerance, "")
{
    const zevColor wanted(expected);
    *result_listener << "which is " << arg.r << ' ' << arg.g << ' ' << arg.b << ", not " << wanted.r << ' ' << wanted.g
                     << ' ' << wanted.b;
    return arg.is_finite() && abs(arg - wanted).max_channel() <= tolerance;
}
