#pragma once

#include <QPixmap>

/// In a scene's icon this byte comes before the image file.
inline constexpr char sceneIconMarker = '0';

/// The thumbnail near the top of a scene file; null when there is none.
QPixmap readSceneIcon(const QString& path);
