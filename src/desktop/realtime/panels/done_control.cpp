/*
 * Shows a line of text and a Done button, and draws its own thin frame. The text arrives with the
 * `ShowDoneControl` message, which `LumRealtimeContext::setClickMode` sends. Done leads back to
 * `clearClickMode`, whose `HideDoneControl` message hides the bar again.
 */
#include "desktop/realtime/panels/done_control.h"

#include "desktop/app/context.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/widgets/layout.h"

#include <QLabel>
#include <QPainter>
#include <QToolButton>

LumDoneControl::LumDoneControl(LumContext* context) : context_(*context), title_(new QLabel)
{
    setWindowOpacity(0.7);
    hide();

    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(12);
    setFont(bold);

    auto* done = new QToolButton;
    done->setText(tr("Done"));
    setLayout(LumLayout::row({title_, done}, {.margin = 5}));

    connect(done, &QToolButton::clicked, this, &LumDoneControl::doneClicked);
    // The slots are given by name as strings, so renaming one means changing it here too.
    context_.inputContext->subscribe(LumInput::ShowDoneControl, this, "showDone");
    context_.inputContext->subscribe(LumInput::HideDoneControl, this, "hideDone");
}

void LumDoneControl::showDone(LumInput::Action, const QString& title)
{
    title_->setText(title);
    adjustSize();
    show();
    emit resized();
}

void LumDoneControl::doneClicked()
{
    // The mode must be cleared first: listeners to `DoneControlClosed` read `previousClickMode` to
    // learn which mode was ended.
    context_.realtimeContext->clearClickMode();
    context_.inputContext->dispatch(LumInput::DoneControlClosed);
}

void LumDoneControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::lightGray);
    painter.drawRect(1, 1, width() - 2, height() - 2);
}
