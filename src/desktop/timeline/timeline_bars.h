#pragma once

#include "desktop/timeline/timeline_step.h"
#include "desktop/widgets/cut_text_tips.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QWidget>

#include <optional>
#include <utility>

class LumTimeline;
class LumTimelineContext;
class QLabel;
class QTreeWidget;

// The time axis of the timeline tree. A time t lies x(t) = int((t - scrollTime) / secondsPerPixel + 10) pixels from
// the left edge of the bar column; the ruler, the bars and the tree's current-time line all use it.

/// The little window beside the pointer that shows times while the user drags.
class LumTimelineTip {
public:
    explicit LumTimelineTip(QWidget* owner);
    void show(const QString& text);
    void hide();

private:
    QWidget* window_;
    QLabel* label_;
};

/// The header of the timeline tree: over the bar column a ruler with the current time and the work area, which the
/// user drags.
class LumTimelineTreeHeaderView : public QHeaderView {
    Q_OBJECT

public:
    enum DragMode { None = 0, WorkAreaStart = 1, WorkAreaEnd = 2, CurrentTime = 3 };

    explicit LumTimelineTreeHeaderView(LumTimelineContext* context);

    LumTimelineContext* const context;
    bool pressed = false;
    DragMode dragMode = None;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    void onSectionResized(int logicalIndex, int oldSize, int newSize);
    void showRangeTip();
    int timeX(float seconds) const;

    LumTimelineTip tip_;
};

/// The bar of one row: it shows the row's timeline and lets the user move it or drag its edges, alone or with the
/// other selected rows, on frames (whole seconds with Shift).
class LumTimelineEditor : public QWidget {
    Q_OBJECT

public:
    enum DragMode { None = 0, TrimStart = 1, TrimEnd = 2, Move = 3 };

    LumTimelineEditor(QWidget* parent, LumTimeline* timeline, LumTimelineContext* context);

    LumTimelineContext* const context;
    LumTimeline* const timeline;

signals:
    /// After every release of the mouse over the bar.
    void editingFinished();

public slots:
    void timelineUpdated(LumTimeline* changed);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void hover(int x);
    void drag(int x, bool wholeSeconds);
    void trimStart(float proposed, bool group);
    void trimEnd(float proposed, bool group);
    void moveGroup(float proposed);
    void showTip();
    bool isSelected() const;
    float snapped(float seconds) const;
    void announce(LumTimeline* changed);
    int timeX(float seconds) const;

    bool pressed_ = false;
    int pressX_ = 0;
    float pressTime_ = 0;
    /// The step that the drag makes, from the press to the release.
    std::optional<LumTimelineStep> step_;
    DragMode dragMode_ = None;
    LumTimelineTip tip_;
};

/// Paints the name column with a line under each row. A name cut short to fit its column shows whole in a tool tip.
class LumTimelineTreeItemDelegate : public LumCutTextDelegate {
public:
    explicit LumTimelineTreeItemDelegate(QTreeWidget* tree) : LumCutTextDelegate(tree), tree(tree) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QTreeWidget* const tree;
};
