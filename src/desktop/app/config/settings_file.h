#pragma once

#include <QByteArray>

struct LumSettings;

/// Reads the XML of a configuration file over the settings, appending to their lists. On an error it returns false,
/// and what came before the error has been taken.
bool readSettings(const QByteArray& document, LumSettings& settings);

/// The XML of a configuration file. It holds no password.
QByteArray writeSettings(const LumSettings& settings);
