#include "desktop/realtime/panels/welcome_widget.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/input_context.h"
#include "desktop/widgets/layout.h"
#include "libs/utility/product.h"

#include <QCheckBox>
#include <QLabel>

LumWelcomeWidget::LumWelcomeWidget(LumContext* context) : context_(*context)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(0.8);

    auto* text = new QLabel(tr("<h3>Welcome to Lumetra %1</h3><p>Begin by importing one of your models by clicking on "
                               "<img border=1 width=16 height=16 src=':ui/toolbar/import.svg'/> in the toolbar.</p>"
                               "<p>Or, open a project(.zsn) by going to File->Open</p>")
                                .arg(LumProduct::majorVersion));
    text->setFixedWidth(400);
    text->setWordWrap(true);
    text->setStyleSheet("QLabel { border: 1px solid gray; color: black; background-color: lightgray; "
                        "border-radius: 8px; padding: 20px 20px 40px 20px; }");
    setLayout(LumLayout::column({text}, {.margin = 10}));
    adjustSize();

    constexpr int cornerGap = 22;
    auto* neverAgain = new QCheckBox(tr("Do not show this dialog again"), this);
    neverAgain->setStyleSheet("QCheckBox { background-color: lightgray; color: black; }");
    neverAgain->adjustSize();
    neverAgain->move(width() - neverAgain->width() - cornerGap, height() - neverAgain->height() - cornerGap);
    connect(neverAgain, &QCheckBox::clicked, this,
            [this](bool checked) { context_.configuration->showWelcomeWindow = !checked; });
}

void LumWelcomeWidget::mousePressEvent(QMouseEvent*)
{
    context_.inputContext->dispatch(LumInput::CloseWelcomeScreen);
}
