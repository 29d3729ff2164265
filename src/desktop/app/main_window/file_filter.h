#pragma once

#include <QStringList>

/// The name filters of the dialogs that open and import. The first stands for all formats.
QStringList sceneFileFilters();

/// Whether the name is that of a scene or of a model in one of those formats.
bool isSceneOrModelFile(const QString& path);
