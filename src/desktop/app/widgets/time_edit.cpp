#include "desktop/app/widgets/time_edit.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

const QTime midnight(0, 0);

/// How long a refusal waits for the button of the click that ended the typing to be let go, in milliseconds.
constexpr int releaseWait = 50;

QTime timeOf(float seconds)
{
    return midnight.addMSecs(qint64(std::floor(seconds * 1000.0f + 0.5f)));
}

bool typesTimeCharacters(const QKeyEvent& key)
{
    const QString text = key.text();
    return !text.isEmpty() && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
           std::ranges::all_of(text, [](QChar c) { return (c >= '0' && c <= '9') || c == '.'; });
}

bool editsText(const QKeyEvent& key)
{
    return typesTimeCharacters(key) || key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete ||
           key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Cut);
}

bool movesInText(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return key.matches(QKeySequence::SelectAll);
    }
}

bool steps(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

bool printable(const QKeyEvent& key)
{
    return !key.text().isEmpty() && key.text().at(0).isPrint();
}

/// What a key did to the line edit, if anything.
struct LineState {
    QString text;
    int cursor;
    int selectionStart;
    qsizetype selected;

    explicit LineState(const QLineEdit& line)
        : text(line.text()), cursor(line.cursorPosition()), selectionStart(line.selectionStart()),
          selected(line.selectedText().size())
    {
    }
    bool operator==(const LineState&) const = default;
};

} // namespace

LumTimeEdit::LumTimeEdit(const LumTime& time)
{
    setDisplayFormat(QStringLiteral("mm.ss.zzz"));
    setTime(timeOf(time.seconds));
    reported_ = this->time();
    setCurrentSection(SecondSection);
    setMaximumWidth(120);
    lineEdit()->installEventFilter(this);
    connect(this, &QTimeEdit::timeChanged, this, &LumTimeEdit::onTimeChanged);
}

void LumTimeEdit::setSeconds(const LumTime& time, bool notify)
{
    typing_ = plainText_ = false;
    const QTime shown = timeOf(time.seconds);
    if (!notify) {
        showQuietly(shown);
        reported_ = shown;
        return;
    }
    setTime(shown);
    if (shown != reported_)
        report(shown);
}

float LumTimeEdit::seconds() const
{
    return midnight.msecsTo(time()) * 0.001f;
}

std::optional<QTime> LumTimeEdit::readTyped(const QString& text)
{
    // Milliseconds are read as a fraction of the second: "5" is 500.
    constexpr int millisecondDigits = 3;
    static const QRegularExpression form(QStringLiteral("^\\s*([0-9]{1,2})\\.([0-9]{1,2})\\.([0-9]{1,3})\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int minutes = match.captured(1).toInt();
    const int seconds = match.captured(2).toInt();
    constexpr int lastOfAnHour = 59; // the last minute of an hour, and the last second of a minute
    if (minutes > lastOfAnHour || seconds > lastOfAnHour)
        return std::nullopt;
    return QTime(0, minutes, seconds, match.captured(3).leftJustified(millisecondDigits, '0').toInt());
}

void LumTimeEdit::showRefusal(const QString& reason)
{
    // A tip goes with the focus change or the click that ended the typing, so it is shown once they are over.
    const auto show = [this, reason](const auto& again) -> void {
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            QTimer::singleShot(releaseWait, this, [again] { again(again); });
            return;
        }
        QToolTip::showText(mapToGlobal(QPoint(0, height())), reason, this);
    };
    QTimer::singleShot(0, this, [show] { show(show); });
}

void LumTimeEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        takeTyped();
        QTimeEdit::keyPressEvent(event);
        return;
    case Qt::Key_Escape:
        if (!typing_)
            break;
        typing_ = plainText_ = false;
        showQuietly(reported_);
        event->accept();
        return;
    default:
        break;
    }
    if (steps(*event)) {
        if (takeTyped())
            QTimeEdit::keyPressEvent(event);
        else
            event->accept();
        return;
    }
    if (plainText_) {
        if (editsText(*event) || movesInText(*event)) {
            noteKey(*event);
            editAsText(event);
        } else if (printable(*event))
            event->accept();
        else
            QTimeEdit::keyPressEvent(event);
        return;
    }
    if (!editsText(*event)) {
        QTimeEdit::keyPressEvent(event);
        return;
    }
    if (!typing_)
        keysTyped_.clear();
    typing_ = true;
    noteKey(*event);
    const LineState before(*lineEdit());
    QTimeEdit::keyPressEvent(event);
    if (LineState(*lineEdit()) != before)
        return;
    // The time field refused the key: from here on the typing is plain text, read as a whole when it ends.
    plainText_ = true;
    editAsText(event);
}

void LumTimeEdit::focusOutEvent(QFocusEvent* event)
{
    takeTyped();
    QTimeEdit::focusOutEvent(event);
}

bool LumTimeEdit::focusNextPrevChild(bool next)
{
    takeTyped();
    return QTimeEdit::focusNextPrevChild(next);
}

void LumTimeEdit::stepBy(int count)
{
    if (takeTyped())
        QTimeEdit::stepBy(count);
}

bool LumTimeEdit::eventFilter(QObject* watched, QEvent* event)
{
    // While the typing is plain text, a click places the cursor in it and does not choose a section.
    if (watched == lineEdit() && plainText_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            keysTyped_.clear();
            editAsText(event);
            return true;
        default:
            break;
        }
    }
    return QTimeEdit::eventFilter(watched, event);
}

void LumTimeEdit::editAsText(QEvent* event)
{
    QLineEdit* line = lineEdit();
    const QSignalBlocker unseen(line);
    const QValidator* validator = line->validator();
    line->setValidator(nullptr);
    static_cast<QObject*>(line)->event(event);
    line->setValidator(validator);
}

bool LumTimeEdit::takeTyped()
{
    if (!typing_)
        return true;
    const QString typed = text();
    typing_ = plainText_ = false;
    // A whole time typed in one run replaces the field's, wherever in the field it was typed.
    std::optional<QTime> time = readTyped(typed);
    if (!time)
        time = readTyped(keysTyped_);
    if (!time) {
        showQuietly(reported_);
        showRefusal(tr("\"%1\" is not a time: type minutes.seconds.milliseconds, such as 01.30.500, with minutes and "
                       "seconds up to 59.")
                        .arg(typed.trimmed()));
        return false;
    }
    showQuietly(*time);
    if (*time != reported_)
        report(*time);
    return true;
}

void LumTimeEdit::noteKey(const QKeyEvent& key)
{
    if (typesTimeCharacters(key))
        keysTyped_ += key.text();
    else
        keysTyped_.clear();
}

void LumTimeEdit::showQuietly(const QTime& time)
{
    disconnect(this, &QTimeEdit::timeChanged, this, &LumTimeEdit::onTimeChanged);
    setTime(time);
    connect(this, &QTimeEdit::timeChanged, this, &LumTimeEdit::onTimeChanged);
}

void LumTimeEdit::report(const QTime& time)
{
    reported_ = time;
    emit timeChanged(LumTime{midnight.msecsTo(time) * 0.001f});
}

void LumTimeEdit::onTimeChanged(const QTime& time)
{
    // While the user types, the time field reads each section as it is filled in; only the whole is reported.
    if (typing_ || time == reported_)
        return;
    report(time);
}
