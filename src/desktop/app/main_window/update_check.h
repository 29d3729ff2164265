#pragma once

#include "libs/utility/update_info.h"

#include <QStringList>

struct LumSettings;

/// The name of the variable through which the updater gets the proxy password, which stays off its command line.
inline constexpr const char* proxyPasswordVariable = "LUMETRA_PROXY_PASSWORD";

/// What the updater is told about this installation and this machine.
UpdateInfo describeInstallation(const LumSettings& settings, bool automatic);

/// The seven arguments of the updater; the seventh, the password, is always empty.
QStringList updaterArguments(const UpdateInfo& record, const LumSettings& settings, bool automatic);

/// Hours since the start of 2000, UTC.
int updateClockHours();
