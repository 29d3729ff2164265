/*
 * Places a clear button over the right end of a line edit, reserving room for it by padding,
 * moving it on each resize and letting text changes, its own clearing included, decide whether it
 * shows.
 */
#include "desktop/widgets/search_line_edit.h"

#include "desktop/widgets/icons.h"

#include <QStyle>
#include <QToolButton>

LumSearchLineEdit::LumSearchLineEdit(QWidget* parent) : QLineEdit(parent), clearButton_(new QToolButton(this))
{
    const QIcon icon = lumIcon(QStringLiteral("widgets/search_cancel"));
    clearButton_->setIcon(icon);
    clearButton_->setIconSize(QSize(12, 12));
    clearButton_->setCursor(Qt::ArrowCursor);
    clearButton_->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; }"));
    clearButton_->setToolTip(tr("Clear"));
    clearButton_->hide();
    connect(clearButton_, &QToolButton::clicked, this, &QLineEdit::clear);
    connect(this, &QLineEdit::textChanged, this, &LumSearchLineEdit::updateCloseButton);

    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // Measured after the icon size and style are set, as both affect it. A button 16 wide with a
    // frame of 2 reserves 19 pixels, and the minimum size hint below is read with that padding in
    // place.
    const QSize button = clearButton_->sizeHint();
    setStyleSheet(QStringLiteral("QLineEdit { padding-right: %1px; } ").arg(button.width() + frame + 1));
    const QSize hint = minimumSizeHint();
    setMinimumSize(qMax(hint.width(), button.height() + 2 * frame + 2),
                   qMax(hint.height(), button.height() + 2 * frame + 2));
}

void LumSearchLineEdit::updateCloseButton(const QString& text)
{
    clearButton_->setVisible(!text.isEmpty());
}

void LumSearchLineEdit::resizeEvent(QResizeEvent*)
{
    const QSize button = clearButton_->sizeHint();
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // right() is the last column, not the width: at width 100 such a button starts at 81, where
    // the padding begins.
    clearButton_->move(rect().right() - frame - button.width(), (rect().bottom() + 1 - button.height()) / 2);
}
