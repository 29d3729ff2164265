#include "desktop/app/widgets/time_edit.h"

#include <cmath>

namespace {

const QTime midnight(0, 0);

QTime timeOf(float seconds)
{
    return midnight.addMSecs(qint64(std::floor(seconds * 1000.0f + 0.5f)));
}

} // namespace

LumTimeEdit::LumTimeEdit(const LumTime& time)
{
    setDisplayFormat(QStringLiteral("mm.ss.zzz"));
    setTime(timeOf(time.seconds));
    setCurrentSection(SecondSection);
    setMaximumWidth(120);
    connect(this, &QTimeEdit::timeChanged, this, &LumTimeEdit::onTimeChanged);
}

void LumTimeEdit::setSeconds(const LumTime& time, bool notify)
{
    if (notify) {
        setTime(timeOf(time.seconds));
        return;
    }
    disconnect(this, &QTimeEdit::timeChanged, this, &LumTimeEdit::onTimeChanged);
    setTime(timeOf(time.seconds));
    connect(this, &QTimeEdit::timeChanged, this, &LumTimeEdit::onTimeChanged);
}

float LumTimeEdit::seconds() const
{
    return midnight.msecsTo(time()) * 0.001f;
}

void LumTimeEdit::onTimeChanged(const QTime& time)
{
    emit timeChanged(LumTime{midnight.msecsTo(time) * 0.001f});
}
