#pragma once

class QString;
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

/// After a set that the user ended with "Save and stop": the pictures rendered so far go from the frames folder into a
/// folder of their own beside the set, named after it as stopped, and no viewer is made of them, since a viewer of
/// part of the views would pass for the whole set. A set stopped before its first picture keeps no folder. What is
/// to be told to the user.
QString lumKeepStoppedVRPictures(const LumVRSettings& vr, const QString& frames);

/// The user ended the last render with "Save and stop".
bool lumStoppedToSave();
