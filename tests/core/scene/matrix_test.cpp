/*
 * Checks the scene matrix by what it does to points, directions and normals, with a tolerance
 * where rounding enters. Each test builds its matrices up in place and compares the outcome with
 * hand-worked values, an inverse or an untouched copy. A recorder catches the warning in the one
 * case that must fail.
 */
#include "core/scene/math/matrix.h"

#include "support/message_recorder.h"

#include <gmock/gmock.h>

namespace {

void expect_near(const zevVector& actual, const zevVector& expected)
{
    EXPECT_LT(length(actual - expected), 1e-9) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(Matrix, AppendedOperationsActAfterEarlierOnes)
{
    zevMatrix matrix;
    matrix.translate(1, 2, 3);
    matrix.rotate_deg(0, 0, 90);
    // The origin first moves to (1, 2, 3) and then turns about z to (-2, 1, 3); the other order
    // would leave it at (1, 2, 3).
    expect_near(matrix.transform_pos(zevVector{}), {-2, 1, 3});
    expect_near(matrix.transform_dir(zevVector(1, 0, 0)), {0, 1, 0});
}

TEST(Matrix, AxisRotationsAgreeWithEulerAngles)
{
    zevMatrix euler, axes;
    euler.rotate(0.3, -0.7, 1.9);
    // Axes of length 2 and 5 show that only their direction counts.
    axes.rotate_around_axis(0.3, {2, 0, 0});
    axes.rotate_around_axis(-0.7, {0, 1, 0});
    axes.rotate_around_axis(1.9, {0, 0, 5});
    EXPECT_TRUE((euler * axes.inverse()).is_identity());
}

TEST(Matrix, DecomposesWhatItComposed)
{
    zevMatrix matrix;
    matrix.set_transformation({2, 2, 2}, {10, 20, 30}, {1, 2, 3});
    zevVector scale, rotation, translation;
    matrix.get_transformation(scale, rotation, translation);
    expect_near(scale, {2, 2, 2});
    // Angles go in as degrees but come back as radians.
    expect_near(rotation * zev_degrees(1.0), {10, 20, 30});
    expect_near(translation, {1, 2, 3});
    EXPECT_FALSE(matrix.is_deforming());
}

TEST(Matrix, NormalsStayPerpendicularUnderUnevenScale)
{
    zevMatrix matrix;
    matrix.set_transformation({1, 5, 0.2}, {40, -10, 75}, {7, 8, 9});
    const zevVector tangent(1, 1, 0), normal(1, -1, 3);
    // The two start out perpendicular (1 - 1 + 0 = 0); the normal has to go through the inverse to
    // stay so.
    EXPECT_NEAR(dot(matrix.transform_dir(tangent), matrix.inverse().transform_normal(normal)), 0, 1e-12);
}

TEST(Matrix, SingularMatrixIsLeftAlone)
{
    const MessageRecorder messages;
    zevMatrix matrix;
    matrix.scale(1, 1, 1e-31);
    const zevMatrix before = matrix;
    EXPECT_FALSE(matrix.invert());
    EXPECT_EQ(matrix, before);
    EXPECT_THAT(messages.warnings(), testing::ElementsAre("Warning: Cannot invert singular matrix\n"));
}

} // namespace
