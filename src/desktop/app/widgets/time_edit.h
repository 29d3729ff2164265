#pragma once

#include "desktop/animation/time_values.h"

#include <QTimeEdit>

/// A time of an animation as minutes, seconds and milliseconds ("mm.ss.zzz"), counted from midnight.
class LumTimeEdit : public QTimeEdit {
    Q_OBJECT
public:
    explicit LumTimeEdit(const LumTime& time);

    /// With `notify` false the change is not reported.
    void setSeconds(const LumTime& time, bool notify);
    float seconds() const;

signals:
    void timeChanged(LumTime time);

private slots:
    void onTimeChanged(const QTime& time);
};
