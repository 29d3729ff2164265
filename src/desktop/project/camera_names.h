#pragma once

#include <QSet>
#include <QString>

class LumContext;

/// The names that no camera may be given: the core finds cameras by name, and it also keeps those without a node
/// (removed, hidden, "active", "last_active").
QSet<QString> lumTakenCameraNames(LumContext& context);

/// "<prefix> N", counting on from the number of camera nodes plus one to the first name not taken.
QString lumFreeCameraName(LumContext& context, const QString& prefix);
