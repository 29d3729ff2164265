#pragma once

#include <QMetaType>
#include <QString>

/// A time in seconds, as the animation widgets pass it around. A value type.
struct LumTime {
    float seconds = 0;

    /// "hours:minutes:seconds:milliseconds", each field truncated; hours grow past two digits.
    QString toString() const;
};

/// One of the curves by which an animation speeds up and slows down. A value type.
struct LumEase {
    enum Kind : int32_t { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };

    Kind kind = Linear;

    /// The eased progress for a linear progress `t`: 0 up to 0 (and for NaN), 1 from 1 on, 0 for an unknown kind.
    double value(double t) const;
};

Q_DECLARE_METATYPE(LumTime)
Q_DECLARE_METATYPE(LumEase::Kind)
