#pragma once

class QWidget;
struct LumVRSettings;

/// Renders the frame grid of `vr` with the render context's output settings, in a temporary folder of its own, and
/// builds the viewer from it; the iBooks notice and the FTP deployment follow. The user's animations are back in play
/// and the timeline at 0 afterwards. False when no viewer was built; the frames are then kept.
bool lumRenderVRStill(LumVRSettings& vr, QWidget* parent);

/// Renders the timeline's animation over the time range of the render context's output settings and builds the viewer
/// from its frames, the last one first; the iBooks notice and the FTP deployment follow. The timeline and the scene are
/// at 0 afterwards. False when no viewer was built.
bool lumRenderVRAnimation(LumVRSettings& vr, QWidget* parent);
