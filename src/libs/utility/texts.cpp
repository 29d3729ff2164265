/*
 * Formats byte counts and durations as short texts for people to read.
 */
#include "libs/utility/texts.h"

#include <QStringList>

QString byteSizeText(qint64 bytes)
{
    constexpr const char* units[] = {"B", "KB", "MB", "GB"};
    auto size = double(bytes);
    size_t unit = 0;
    // Stops at the last unit, so 2 TB reads "2048.00 GB".
    for (; size >= 1024 && unit + 1 < std::size(units); ++unit)
        size /= 1024;
    return QStringLiteral("%1 %2").arg(size, 0, 'f', 2).arg(units[unit]);
}

QString durationText(qint64 milliseconds)
{
    constexpr std::pair<qint64, const char*> units[] = {{3'600'000, "%1h"}, {60'000, "%1m"}, {1000, "%1s"}};
    QStringList parts;
    // What is left below the last unit used is dropped: 3,661,000 ms gives "1h 1m", since the last
    // 1000 ms do not exceed a second.
    for (const auto& [length, format] : units)
        if (milliseconds > length) {
            parts << QString(format).arg(milliseconds / length);
            milliseconds %= length;
        }
    return parts.isEmpty() ? QStringLiteral("%1ms").arg(milliseconds) : parts.join(u' ');
}
