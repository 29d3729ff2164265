#pragma once

#include <QStyledItemDelegate>

/// Paints as Qt's delegate does. Where the pointer rests on a text that the view cuts to fit its place, an item
/// without a tip of its own shows the whole text as its tip. GUI thread only.
class LumCutTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};
