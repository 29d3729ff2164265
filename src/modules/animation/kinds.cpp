/*
 * Defines the kinds of motion and installs them together with the evaluator that asks for them.
 * Each kind turns a time and a resting Subject into a world-space matrix and keeps no state
 * between calls, so moments can be asked for in any order. The eased kinds scale a whole offset or
 * angle by progress(), which runs from 0 to 1. The view grid kinds derive a frame number from the
 * time and jump from angle to angle.
 */
#include "core/scene/camera.h"
#include "modules/animation/evaluator.h"
#include "modules/animation/motion.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr zevVector vertical{0, 1, 0};

zevMatrix shift(const zevVector& offset)
{
    zevMatrix matrix;
    matrix.translate(offset);
    return matrix;
}

/// Counter-clockwise as seen from the tip of the axis.
zevMatrix turn(double degrees, const zevVector& axis, const zevVector& center)
{
    // No angle or no usable axis gives the identity. The negated test also catches a length that
    // is not a number.
    if (degrees == 0 || !(length(axis) > 0))
        return {};
    // The centre goes to the origin and back. A half turn about the vertical through (1, 0, 0)
    // takes (3, 0, 0) to (2, 0, 0), then (-2, 0, 0), then (-1, 0, 0).
    zevMatrix matrix = shift(-center);
    matrix.rotate_around_axis_deg(degrees, normalized(axis));
    matrix.translate(center);
    return matrix;
}

/// Raises a camera over the point that it looks at, across the pole if need be.
zevMatrix tilt(double degrees, const Subject& camera)
{
    // Row 0 points right, and a positive turn about it would lower the camera, hence the minus.
    // With 90 degrees, a camera at (0, 0, 1) from the point it looks at, with right at (1, 0, 0),
    // ends at (0, 1, 0).
    return turn(-degrees, camera.frame.row(0), camera.frame.translation());
}

/// A motion that runs from nothing to its full extent between its start and its end, and stays there.
class Eased : public Motion {
public:
    using Motion::Motion;
    ZEV_MORE_PARAMETERS(Eased, Motion, (int32_t, ease, "ease", Linear, "0 linear, 1 in, 2 out, 3 in and out"))

    /// The reversed motion takes back what this one did, as a film that runs backward.
    void reverse() final
    {
        // Run backward, the curve t * t becomes 1 - (1 - t) * (1 - t) with the opposite sign, so
        // In and Out change places. Linear and InOut are symmetric and stay.
        negate();
        if (ease == In || ease == Out)
            ease = ease == In ? Out : In;
    }

protected:
    virtual void negate() = 0;

    double progress(float time) const
    {
        // Without a duration the motion is a step at its start, and nothing is divided by zero.
        // With start 2 and duration 4, time 3 gives t = 0.25, which In makes 0.0625, Out 0.4375
        // and InOut 0.125.
        const double t = duration > 0 ? std::clamp(double(time - start) / duration, 0.0, 1.0) : time >= start;
        switch (ease) {
        case In:
            return t * t;
        case Out:
            return 1 - (1 - t) * (1 - t);
        case InOut:
            return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        default:
            return t;
        }
    }

private:
    enum { Linear, In, Out, InOut };
};

class Translation final : public Eased {
public:
    using Eased::Eased;
    ZEV_MORE_PARAMETERS(Translation,
                        Eased,
                        (zevVectorf, offset, "translation", zevVectorf(1, 0, 0), "The whole way, in scene units"),
                        (zevBoolean, world_space, "world_space", true, "Along the world's axes, not the subject's"))

    int category() const override { return Category::Translation; }
    // Travel comes after Spin because a rotation turns about a resting pivot; a subject that had
    // already travelled would swing round the place it left.
    Stage stage() const override { return Stage::Travel; }

    zevMatrix at(float time, const Subject& subject) const override
    {
        // The offset is in scene units, so the subject's axes are normalized before they direct
        // it.
        zevMatrix axes = world_space ? zevMatrix() : subject.frame;
        axes.normalize();
        return shift(axes.transform_dir(zevVector(offset) * progress(time)));
    }

private:
    void negate() override { offset = -offset; }
};

class Turning : public Eased {
public:
    // Each kind passes the angle it starts with, such as 90 for a rotation, in place of the 0 in
    // the list below.
    Turning(const zevInstaller& installer, float default_degrees) : Eased(installer), degrees(default_degrees) {}
    ZEV_MORE_PARAMETERS(Turning, Eased, (float, degrees, "degrees", 0, "The whole angle"))

protected:
    double angle(float time) const { return degrees * progress(time); }

private:
    void negate() final { degrees = -degrees; }
};

class Rotation final : public Turning {
public:
    explicit Rotation(const zevInstaller& installer) : Turning(installer, 90) {}
    ZEV_MORE_PARAMETERS(Rotation,
                        Turning,
                        (int32_t, axis, "axis", 1, "0 X, 1 Y, 2 Z"),
                        (int32_t, pivot_mode, "pivot_mode", AtCenter, "1 centre, 2 of another item, 4 as that moves"),
                        (int32_t, pivot_id, "pivot_id", -1, "The item that gives the pivot"),
                        (zevBoolean, world_space, "world_space", false, "About the world's axis, not the subject's"))

    int category() const override { return Category::Rotation; }
    Stage stage() const override { return Stage::Spin; }
    int get_pivot_id() const override { return pivot_id; }
    void set_pivot_id(int id) override { pivot_id = id; }

    zevMatrix at(float time, const Subject& subject) const override
    {
        // The mode is a set of bits: 3 is the centre of another item at rest, 6 the origin of
        // another item as it moves. Moving has no effect without OfHelper. When the other item is
        // not found, the subject's own point serves.
        const auto point = pivot_mode & AtCenter ? Subject::Point::Center : Subject::Point::Origin;
        std::optional<zevVector> pivot;
        if (pivot_mode & OfHelper)
            pivot = subject.point_of(pivot_id, point, pivot_mode & Moving);

        // An axis number out of range takes the nearest one, so 5 means Z. The row may carry a
        // scale, as turn() normalizes it.
        const zevMatrix axes = world_space ? zevMatrix() : subject.frame;
        return turn(angle(time), axes.row(std::clamp(axis, 0, 2)), pivot ? *pivot : subject.point(point));
    }

private:
    enum { AtCenter = 1, OfHelper = 2, Moving = 4 };
};

/// Positive angles turn clockwise as seen from above.
class Turntable final : public Turning {
public:
    explicit Turntable(const zevInstaller& installer) : Turning(installer, 360) {}
    ZEV_MORE_PARAMETERS(Turntable,
                        Turning,
                        (int32_t, center_mode, "center_mode", 1, "0 about the environment's centre, 1 the model's"))

    int category() const override { return Category::Turntable; }
    Stage stage() const override { return Stage::Turntable; }

    zevMatrix at(float time, const Subject& subject) const override
    {
        // turn() runs counter-clockwise as seen from above, hence the minus. Centre mode 0 is the
        // world's origin; other values take the subject's centre.
        return turn(-angle(time), vertical, center_mode == 0 ? zevVector{} : subject.point(Subject::Point::Center));
    }
};

class Orbit final : public Turning {
public:
    explicit Orbit(const zevInstaller& installer) : Turning(installer, 90) {}
    Stage stage() const override { return Stage::Circle; }

    zevMatrix at(float time, const Subject& camera) const override
    {
        return turn(angle(time), vertical, camera.frame.translation());
    }
};

class Inclination final : public Turning {
public:
    explicit Inclination(const zevInstaller& installer) : Turning(installer, 30) {}
    // Spin acts before the Circle of an orbit: the tilt uses the right axis at rest, which fits
    // the camera only until it has circled.
    Stage stage() const override { return Stage::Spin; }
    zevMatrix at(float time, const Subject& camera) const override { return tilt(angle(time), camera); }
};

class Dolly final : public Eased {
public:
    using Eased::Eased;
    ZEV_MORE_PARAMETERS(Dolly, Eased, (float, distance, "distance", 1, "How far the camera moves ahead"))

    Stage stage() const override { return Stage::Approach; }

    zevMatrix at(float time, const Subject& camera) const override
    {
        // Row 2 points backward, so a positive distance moves ahead. The turns of later stages
        // still centre on the resting point that the camera looked at.
        return shift(camera.frame.row(2) * (-distance * progress(time)));
    }

private:
    void negate() override { distance = -distance; }
};

/// The views of a turntable viewer are the frames of one animation, row by row. Each frame is a step, not a motion.
class ViewGrid : public Motion {
public:
    using Motion::Motion;
    ZEV_MORE_PARAMETERS(
        ViewGrid,
        Motion,
        (float, begin_angle, "begin_angle", 0, "The angle of the first view"),
        (float, end_angle, "end_angle", 360, "The angle of the last view, or the first again for a full turn"),
        (int32_t, hframes, "hframes", 18, "The views in a row"))

protected:
    struct Cell {
        int64_t column, row;
    };

    Cell cell(float time, const zevOptions& options) const
    {
        const float step = options.animation_time_step;
        // Rounding keeps a quotient just below a whole number, such as 2.9999, from falling to the
        // frame before. With 18 columns, frame 40 is column 4 of row 2.
        const int64_t frame = step > 0 ? std::llround(time / step) : 0;
        const int columns = std::max(hframes, 1);
        return {frame % columns, frame / columns};
    }

    /// A full turn leaves out its last view, which would be the first again; an open range shows both of its ends,
    /// as the angle increments of the VR page say. `closed` lists the spans, in whole degrees, that the page counts as
    /// full: a turn, and for the tilt also the half turn from pole to pole.
    double angle(int64_t index, int count, std::initializer_list<int> closed) const
    {
        // The fraction of the span is dropped, so 360.5 still counts as a full turn. From 0 to 360
        // in 18 views the step is 20 and the last view 340; from 0 to 90 in 4 views the step is 30
        // and the last view 90. A single view stays at the first angle.
        const int span = int(std::fabs(end_angle - begin_angle));
        const bool full = std::find(closed.begin(), closed.end(), span) != closed.end();
        const int steps = full ? count : count - 1;
        return begin_angle + double(index) * (double(end_angle) - double(begin_angle)) / std::max(steps, 1);
    }
};

/// Turns the model so that it looks as if the camera had gone round it by the column's angle.
class ViewColumns final : public ViewGrid {
public:
    using ViewGrid::ViewGrid;
    ZEV_MORE_PARAMETERS(ViewColumns,
                        ViewGrid,
                        (int32_t, center_mode, "center_mode", 2, "0 environment, 1 model, 2 what the camera looks at"))

    Stage stage() const override { return Stage::Turntable; }

    zevMatrix at(float time, const Subject& subject) const override
    {
        // The world's origin remains the centre for mode 0, and for mode 2 without a camera. Mode
        // 2 reads the camera's `transform`, which the evaluator leaves alone, so the centre does
        // not shift with the camera's own animation.
        zevVector center{};
        if (center_mode == 1)
            center = subject.point(Subject::Point::Center);
        else if (const zevCamera* camera = zev_camera_get(subject.scene); camera && center_mode == 2)
            center = camera->transform.transform_pos(camera->pivot);
        return turn(-angle(cell(time, subject.scene.options).column, hframes, {360}), vertical, center);
    }
};

// Tilts the camera by the angle of the row, the same for all frames in it. The row follows from
// this animation's own `hframes`, which must equal that of the ViewColumns it runs with, or the
// tilt changes in the middle of a turn.
class ViewRows final : public ViewGrid {
public:
    using ViewGrid::ViewGrid;
    ZEV_MORE_PARAMETERS(ViewRows, ViewGrid, (int32_t, vframes, "vframes", 1, "The number of rows"))

    Stage stage() const override { return Stage::Spin; }

    zevMatrix at(float time, const Subject& camera) const override
    {
        return tilt(angle(cell(time, camera.scene.options).row, vframes, {180, 360}), camera);
    }
};

} // namespace

// A kind installed here must derive from Motion, because the evaluator passes over other
// animations.
ZEV_MODULE_ENTRY(scene)
{
    zev_install_animation<Translation>(*scene, "translation");
    zev_install_animation<Rotation>(*scene, "rotation");
    zev_install_animation<Turntable>(*scene, "turntable");
    zev_install_animation<Orbit>(*scene, "orbit");
    zev_install_animation<Inclination>(*scene, "inclination");
    zev_install_animation<Dolly>(*scene, "dolly");
    zev_install_animation<ViewColumns>(*scene, "vr_object");
    zev_install_animation<ViewRows>(*scene, "vr_camera");
    zev_register_animation_evaluator(*scene, scene->make_owned<Evaluator>());
}
