/*
 * Turns a float time into clock text and maps linear progress onto easing curves, both computed
 * from the value's own fields alone.
 */
#include "desktop/animation/time_values.h"

QString LumTime::toString() const
{
    // In 32-bit floats throughout, so that a time shows the same wherever it is printed.
    const int hours = int(seconds / 3600.0f);
    const float rest = seconds - float(hours) * 3600.0f;
    const int minutes = int(rest / 60.0f);
    const int wholeSeconds = int(rest - float(minutes) * 60.0f);
    // Taken from the fraction of the whole time: 3661.5 s leaves 0.5, so the result reads
    // "01:01:01:500".
    const int milliseconds = int((seconds - float(int(seconds))) * 1000.0f);
    return QString("%1:%2:%3:%4")
        .arg(hours, 2, 10, QChar('0'))
        .arg(minutes, 2, 10, QChar('0'))
        .arg(wholeSeconds, 2, 10, QChar('0'))
        .arg(milliseconds, 3, 10, QChar('0'));
}

double LumEase::value(double t) const
{
    // Written as a negation because every ordered comparison with NaN is false.
    if (!(t > 0))
        return 0;
    if (t >= 1)
        return 1;
    switch (kind) {
    case Linear:
        return t;
    case EaseIn:
        return t * t;
    case EaseOut:
        return 1 - (1 - t) * (1 - t);
    case EaseInOut:
        // The halves meet at t = 0.5, where both formulas give 0.5.
        return t < 0.5 ? 2 * t * t : (1 - t) * (1 - t) * -2 + 1;
    }
    return 0;
}
