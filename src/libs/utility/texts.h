#pragma once

#include <QString>

/// As in "1.50 KB".
QString byteSizeText(qint64 bytes);

/// As in "1h 2m 3s". A unit is used only by what exceeds it, so one minute reads "60s".
QString durationText(qint64 milliseconds);

/// Rounds halves up; negative values end up to one too high.
inline int roundToInt(float value)
{
    return int(value + 0.5f);
}
