/*
 * Colours a line edit by the state of its text, which it learns from its validator through
 * hasAcceptableInput, and rates host names as they are typed.
 */
#include "desktop/render/vr_line_edit.h"

#include <QHostAddress>
#include <QRegularExpression>

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent) {}

void LineEdit::updateStyle()
{
    // Empty text is tested before the validator is asked, because an edit without a validator
    // counts empty text as acceptable.
    if (!isEnabled())
        setStyleSheet("QLineEdit { }");
    else if (text().isEmpty())
        setStyleSheet("QLineEdit { background: #DF0101; }");
    else if (hasAcceptableInput())
        setStyleSheet("QLineEdit { }");
    else
        setStyleSheet("QLineEdit { background: #F3F781; }");
}

void LineEdit::keyReleaseEvent(QKeyEvent* event)
{
    updateStyle();
    QLineEdit::keyReleaseEvent(event);
}

void LineEdit::showEvent(QShowEvent* event)
{
    updateStyle();
    QLineEdit::showEvent(event);
}

void LineEdit::changeEvent(QEvent* event)
{
    // setStyleSheet raises a change event of its own, so restyling on other types as well could
    // recurse.
    if (event->type() == QEvent::EnabledChange)
        updateStyle();
    QLineEdit::changeEvent(event);
}

QValidator::State HostValidator::validate(QString& input, int&) const
{
    static const QRegularExpression hostName(
        R"(\A(?:(?:[a-z]|[a-z][a-z0-9\-]*[a-z0-9])\.)*(?:[a-z]|[a-z][a-z0-9\-]*[a-z0-9])\z)",
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression partialHost(R"(\A[a-z0-9\-\.]*\z)", QRegularExpression::CaseInsensitiveOption);
    if (QHostAddress address; address.setAddress(input))
        return Acceptable;
    if (hostName.match(input).hasMatch())
        return Acceptable;
    // "web." lands here and stays intermediate, as does empty text.
    return partialHost.match(input).hasMatch() ? Intermediate : Invalid;
}
