#include "desktop/widgets/deep_tree.h"

#include "desktop/widgets/cut_text_tips.h"

#include <QSignalBlocker>

#include <vector>

LumDeepTreeWidget::LumDeepTreeWidget(QWidget* parent) : QTreeWidget(parent)
{
    // Models are named by the paths of their files, which differ at their ends: a name too long keeps both ends.
    setTextElideMode(Qt::ElideMiddle);
    setItemDelegate(new LumCutTextDelegate(this));
    // A row that the user opens below the deepest that may stay open closes again.
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (depthOf(item) > deepestOpenRow) {
            const QSignalBlocker blocker(this);
            item->setExpanded(false);
        }
    });
}

LumDeepTreeWidget::~LumDeepTreeWidget()
{
    const QSignalBlocker blocker(this);
    clearRows();
}

int LumDeepTreeWidget::depthOf(const QTreeWidgetItem* item)
{
    int depth = 0;
    for (const QTreeWidgetItem* above = item->parent(); above; above = above->parent())
        ++depth;
    return depth;
}

void LumDeepTreeWidget::setRowExpanded(QTreeWidgetItem* item, int depth, bool open)
{
    item->setExpanded(open && depth <= deepestOpenRow);
}

void LumDeepTreeWidget::visitSubtree(QTreeWidgetItem* top, const std::function<bool(QTreeWidgetItem*)>& visitor)
{
    std::vector<QTreeWidgetItem*> pending{top};
    while (!pending.empty()) {
        QTreeWidgetItem* item = pending.back();
        pending.pop_back();
        if (!visitor(item))
            continue;
        for (int i = item->childCount(); i-- > 0;)
            pending.push_back(item->child(i));
    }
}

void LumDeepTreeWidget::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QModelIndex shown = index;
    for (int depth = 0; depth <= deepestOpenRow && shown.isValid(); ++depth)
        shown = shown.parent();
    if (!shown.isValid())
        return QTreeWidget::scrollTo(index, hint);

    // The chain of ancestors is longer than the rows that may stay open: the deepest of those that may stands in.
    std::vector<QModelIndex> chain;
    for (QModelIndex above = index; above.isValid(); above = above.parent())
        chain.push_back(above);
    QTreeWidget::scrollTo(chain[chain.size() - 1 - (deepestOpenRow + 1)], hint);
}

void LumDeepTreeWidget::clearRows()
{
    std::vector<QTreeWidgetItem*> pending;
    while (topLevelItemCount() > 0)
        pending.push_back(takeTopLevelItem(topLevelItemCount() - 1));

    // A row deletes its rows from within its own destructor, one call deeper for each level: rows that lie deeper
    // than this below the one deleted are taken off first and deleted apart.
    constexpr int deepestRowsDeletedAtOnce = 256;
    while (!pending.empty()) {
        QTreeWidgetItem* top = pending.back();
        pending.pop_back();
        std::vector<std::pair<QTreeWidgetItem*, int>> walk{{top, 0}};
        while (!walk.empty()) {
            const auto [row, depth] = walk.back();
            walk.pop_back();
            if (depth == deepestRowsDeletedAtOnce) {
                for (QTreeWidgetItem* below : row->takeChildren())
                    pending.push_back(below);
                continue;
            }
            for (int i = 0; i < row->childCount(); ++i)
                walk.emplace_back(row->child(i), depth + 1);
        }
        delete top;
    }
}
