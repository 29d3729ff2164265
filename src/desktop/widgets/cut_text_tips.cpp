/*
 * Answers a tool tip request by measuring the item's text in its own font against the width the
 * style leaves for it.
 */
#include "desktop/widgets/cut_text_tips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

bool LumCutTextDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid() || index.data(Qt::ToolTipRole).isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStyleOptionViewItem item = option;
    // Fills in the index's text and font, which the measuring below reads.
    initStyleOption(&item, index);
    const QStyle* style = view->style();
    // The style draws the text this far inside the place it gives the text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    // With a margin of 3, a 100 pixel rectangle leaves 94; a text exactly 94 wide still fits.
    const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view).width() - 2 * margin;
    if (item.text.isEmpty() || item.fontMetrics.horizontalAdvance(item.text) <= room) {
        QToolTip::hideText();
        return true;
    }
    // The tip hides once the pointer leaves this item's rectangle.
    QToolTip::showText(event->globalPos(), item.text, view->viewport(), view->visualRect(index));
    return true;
}
