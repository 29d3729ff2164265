#pragma once

class zevAnimation;

/// The animation that turns the models through the columns of a VR grid while it renders.
inline constexpr const char* lumVrObjectAnimation = "__vro__";
/// The animation that tilts the view camera through the rows of a VR grid while it renders.
inline constexpr const char* lumVrCameraAnimation = "__vrc__";

/// Gives the grid's two animations the views of a set of `hFrames` columns from `uAngleBegin` to `uAngleEnd` and
/// `vFrames` rows from `vAngleBegin` to `vAngleEnd`, for a camera now at `inclination` degrees; a single row is seen
/// from the camera's own height. Either animation may be missing. The caller holds the renderer's lock.
void lumSetVrGridViews(zevAnimation* turn, zevAnimation* tilt, int hFrames, int vFrames, float uAngleBegin,
                       float uAngleEnd, float vAngleBegin, float vAngleEnd, float inclination);
