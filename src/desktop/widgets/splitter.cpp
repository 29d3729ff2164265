/*
 * Gives a vertical splitter one handle image at rest and another while the handle is pressed.
 */
#include "desktop/widgets/splitter.h"

LumSplitter::LumSplitter() : QSplitter(Qt::Vertical)
{
    setStyleSheet(
        QStringLiteral("QSplitter::handle::vertical { image: url(:ui/widgets/splitter.svg); }"
                       "QSplitter::handle::vertical::pressed { image: url(:ui/widgets/splitter_hover.svg); }"));
}
