/*
 * Adds an optional borderless style and an empty expanding widget that takes up the spare room.
 */
#include "desktop/widgets/tool_bar.h"

LumToolBar::LumToolBar(bool borderless)
{
    if (borderless)
        setStyleSheet(QStringLiteral("QToolBar { border: 0px; }"));
}

void LumToolBar::addStretch()
{
    auto* space = new QWidget;
    space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    addWidget(space);
}
