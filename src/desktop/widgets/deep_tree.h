#pragma once

#include <QTreeWidget>

#include <functional>

/// A tree of rows that may nest to any depth, as the scene's groups do. Qt opens, lays out and deletes rows from within
/// themselves, one call deeper for each level; this tree keeps each of those within a bounded depth, and walks its rows
/// from stacks of its own. Rows deeper than `deepestOpenRow` stay closed, and the row that the view scrolls to in
/// their place is the deepest ancestor that may be open. GUI thread only.
class LumDeepTreeWidget : public QTreeWidget {
    Q_OBJECT

public:
    explicit LumDeepTreeWidget(QWidget* parent = nullptr);

    /// Takes its rows apart as `clearRows` does.
    ~LumDeepTreeWidget() override;

    /// Rows deeper than this stay closed: the view lays out the open rows below an opened one from within itself,
    /// one call deeper for each open level, and a chain of open rows far deeper would exhaust the thread's stack.
    static constexpr int deepestOpenRow = 1000;

    /// Of a top-level row 0.
    static int depthOf(const QTreeWidgetItem* item);

    /// Opens a row only as deep as `deepestOpenRow`; `depth` is its `depthOf`.
    static void setRowExpanded(QTreeWidgetItem* item, int depth, bool open);
    static void setRowExpanded(QTreeWidgetItem* item, bool open)
    {
        setRowExpanded(item, open ? depthOf(item) : 0, open);
    }

    /// Calls `visitor` for the row and the rows below it, each before its own rows, as long as it returns true for
    /// a row; a stack of its own serves any depth.
    static void visitSubtree(QTreeWidgetItem* top, const std::function<bool(QTreeWidgetItem*)>& visitor);

    /// As `clear`, for rows nested to any depth.
    void clearRows();

public slots:
    /// Shows the row's nearest ancestor that may stay open in its place when the row lies too deep.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    /// Hides QTreeWidget's own, which scrolls past `scrollTo`.
    void scrollToItem(const QTreeWidgetItem* item, ScrollHint hint = EnsureVisible)
    {
        scrollTo(indexFromItem(item), hint);
    }
};
