#pragma once

#include "desktop/animation/time_values.h"

#include <QTimeEdit>

#include <optional>

/// A time of an animation as minutes, seconds and milliseconds ("mm.ss.zzz"), counted from midnight.
///
/// The arrow keys, the wheel and the step buttons change the time at once. What is typed is taken when the typing
/// ends (Return, Tab, leaving the field or a step): the field types section by section as a time field does, and
/// where that would refuse a key (a selection over several sections, a Backspace across a point) the key is typed as
/// plain text instead. A whole time typed in one run is taken wherever in the field it was typed. A text that is not
/// a time is refused with a word at the field, and the field shows its time again. GUI thread only.
class LumTimeEdit : public QTimeEdit {
    Q_OBJECT
public:
    explicit LumTimeEdit(const LumTime& time);

    /// With `notify` false the change is not reported.
    void setSeconds(const LumTime& time, bool notify);
    float seconds() const;

    /// Says at the field why what was typed or chosen there was not taken.
    void showRefusal(const QString& reason);

    /// The time of a text typed as the field shows it: minutes and seconds of one or two digits up to 59, and the
    /// milliseconds as the digits after the second point (".5" is half a second). Nothing when it is not one.
    static std::optional<QTime> readTyped(const QString& text);

signals:
    void timeChanged(LumTime time);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void stepBy(int steps) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onTimeChanged(const QTime& time);

private:
    /// Takes what was typed since the last report; false when it was refused.
    bool takeTyped();
    /// Shows the time without reporting it.
    void showQuietly(const QTime& time);
    /// Lets the line edit handle the event as plain text, unseen by the time field.
    void editAsText(QEvent* event);
    void report(const QTime& time);
    /// Keeps the characters typed in a run, for a whole time typed over another.
    void noteKey(const QKeyEvent& key);

    QTime reported_;
    QString keysTyped_;
    bool typing_ = false;
    bool plainText_ = false;
};
