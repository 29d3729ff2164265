#pragma once

#include <QString>
#include <QThread>

/// The part of the user's configuration on which the render session, the camera and the display's colours depend.
/// They read a member each time they need it.
struct LumViewPreferences {
    int defaultWidth = 800;
    int defaultHeight = 450;
    int coresToUse = QThread::idealThreadCount();
    bool enableGpu = true;
    bool stereoRendering = false;
    float stereoEyeDistance = 0.1f;

    /// The environment of material previews.
    QString materialHdrImage = QStringLiteral("Materials 2k.hdr");

    bool enableColorManagement = false;
    QString iccColorProfile;

    bool undoCameraMovements = false;
    bool spaceNavigatorMajorAxis = true;
    bool spaceNavigatorModelMode = false;
    float spaceNavigatorSensitivity = 0.5f;
};
