/*
 * Draws the timeline's ruler and bars and turns mouse drags on them into new times. Both widgets
 * map seconds to pixels with the scroll time and scale of one shared LumTimelineContext, so they
 * line up. On the ruler a press picks what to drag, moves pass a frame-snapped time to the
 * context's setters, and the release ends the drag. On a bar the press also opens an undo step
 * that lasts until the release, while moves trim or shift the timeline and announce it through the
 * context.
 */
#include "desktop/timeline/timeline_bars.h"

#include "desktop/app/context.h"
#include "desktop/app/input_context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/node.h"
#include "desktop/timeline/timeline.h"
#include "desktop/timeline/timeline_context.h"

#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int margin = 10;   // pixels before the scroll time
constexpr int grabWidth = 2; // pixels on either side of an edge that still grab it
constexpr float sameTime = 1e-5f;
const QColor workAreaColor(59, 117, 186);
const QColor rowLine("#F0F0F0");
const QColor selectedRow("#E0E0E0");

// Truncates to a whole pixel. With scrollTime 2 and secondsPerPixel 0.01, second 3.5 lands on 150
// + 10 = 160.
int axisX(const LumTimelineContext& context, float seconds)
{
    return int((seconds - context.scrollTime) / context.secondsPerPixel + margin);
}

// Inverts axisX, apart from the fraction of a pixel cut off there: x = 160 gives 150 * 0.01 + 2 =
// 3.5 seconds.
float axisTime(const LumTimelineContext& context, int x)
{
    return float(x - margin) * context.secondsPerPixel + context.scrollTime;
}

/// Each label is a translated text with the time's place, "%1".
QString rangeText(const LumTimelineContext& context, const QStringList& labels, const QList<float>& times)
{
    // The lists run in parallel, so times needs at least as many entries as labels.
    QStringList lines;
    for (int i = 0; i < labels.size(); ++i) {
        const float value = times[i];
        if (context.timeUnit == LumTimelineContext::Frames)
            lines << labels[i].arg(context.frameAt(value));
        else
            lines << labels[i].arg(QString("%1 s").arg(value, 0, 'f', 3));
    }
    return lines.join('\n');
}

} // namespace

// Qt::Tool makes the window top-level, so it can reach outside its owner, while the parent link
// still deletes it with the owner. window_ must be declared before label_, which takes it as
// parent.
LumTimelineTip::LumTimelineTip(QWidget* owner)
    : window_(new QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint)),
      label_(new QLabel(window_))
{
    auto* layout = new QVBoxLayout(window_);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(label_);
}

void LumTimelineTip::show(const QString& text)
{
    label_->setText(text);
    window_->adjustSize();
    window_->move(QCursor::pos() + QPoint(10, 10));
    window_->show();
}

void LumTimelineTip::hide()
{
    window_->hide();
}

// The ruler

LumTimelineTreeHeaderView::LumTimelineTreeHeaderView(LumTimelineContext* context)
    : QHeaderView(Qt::Horizontal), context(context), tip_(this)
{
    setStretchLastSection(true);
    setDefaultAlignment(Qt::AlignCenter);
    setSectionsMovable(false);
    setSortIndicatorShown(false);
    connect(this, &QHeaderView::sectionResized, this, &LumTimelineTreeHeaderView::onSectionResized);
}

void LumTimelineTreeHeaderView::onSectionResized(int logicalIndex, int, int newSize)
{
    if (logicalIndex == 1)
        context->owner().inputContext->dispatch(LumInput::TimelineWidthChanged, newSize);
}

int LumTimelineTreeHeaderView::timeX(float seconds) const
{
    return axisX(*context, seconds);
}

void LumTimelineTreeHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (logicalIndex != 1)
        return;

    const LumTimelineContext& c = *context;
    painter->save();
    painter->translate(rect.topLeft());
    const int h = rect.height();
    QFont font = painter->font();
    font.setPointSize(7);
    painter->setFont(font);
    painter->setPen(Qt::gray);

    const float visible = float(width()) * c.secondsPerPixel;
    // Seconds between two labels. The step is larger than 100 * secondsPerPixel, so labels stand
    // more than 100 pixels apart and their 50-pixel boxes cannot overlap. At 0.025 seconds per
    // pixel it is int(2.5 + 1) = 3 seconds, or 120 pixels. A step of 1 leaves the space to tick
    // frames instead of seconds.
    const int labelStep = int(1000 * c.secondsPerPixel / 10 + 1);
    if (labelStep == 1) {
        const int first = c.frameAt(c.scrollTime);
        for (int n = first; n < first + c.frameAt(visible); ++n) {
            const int x = timeX(c.timeOfFrame(n));
            painter->drawLine(x, 15, x, 18);
        }
    } else {
        const int first = int(std::ceil(c.scrollTime));
        for (int s = first; s < first + int(std::ceil(visible)); ++s)
            painter->drawLine(timeX(float(s)), 13, timeX(float(s)), 18);
    }

    painter->setPen(Qt::darkGray);
    const int first = int(std::ceil(c.scrollTime));
    for (int m = first; m < first + int(std::ceil(visible)); m += labelStep) {
        const int x = timeX(float(m));
        painter->drawText(QRect(QPoint(x - 25, -2), QPoint(x + 24, 17)), Qt::AlignCenter, QString("%1s").arg(m));
        painter->drawLine(x, 13, x, 18);
    }

    if (const int x = timeX(c.currentTime); x > 0)
        painter->drawLine(x, 0, x, h);

    painter->setPen(workAreaColor);
    painter->setBrush(workAreaColor);
    // The start's triangle points left and the end's points right, both outside the work area. The
    // grab ranges in mousePressEvent follow these shapes and must change with them.
    const int startX = timeX(c.workAreaStart);
    painter->drawPolygon(QPolygon({{startX, h - 14}, {startX, h - 2}, {startX - 6, h - 8}}));
    painter->drawLine(startX, 0, startX, h);
    const int endX = timeX(c.effectiveWorkAreaEnd());
    painter->drawPolygon(QPolygon({{endX, h - 14}, {endX, h - 2}, {endX + 6, h - 8}}));
    painter->drawLine(endX, 0, endX, h);
    painter->restore();
}

// Picks the drag mode by precedence, with positions relative to the bar column. A press near the
// column border goes to QHeaderView for resizing, and one on the name column does nothing.
// Otherwise the current time wins over both work area markers, and the end marker over the start
// marker where they overlap. A press away from all three moves the current time there at once.
void LumTimelineTreeHeaderView::mousePressEvent(QMouseEvent* event)
{
    pressed = true;
    const int a = int(event->position().x()) - sectionSize(0);
    if (dragMode == None && a >= -3 && a <= 4)
        return QHeaderView::mousePressEvent(event);
    if (a < -3)
        return;

    const int startX = timeX(context->workAreaStart);
    const int endX = timeX(context->effectiveWorkAreaEnd());
    const int currentX = int((context->currentTime - context->scrollTime) / context->secondsPerPixel + margin);
    bool marker = false;
    if (a >= startX - 7 && a <= startX + 2) {
        setCursor(Qt::OpenHandCursor);
        dragMode = WorkAreaStart;
        marker = true;
    }
    if (a >= endX - 2 && a <= endX + 7) {
        setCursor(Qt::OpenHandCursor);
        dragMode = WorkAreaEnd;
        marker = true;
    }
    if (a < currentX - 2 || a > currentX + 2) {
        if (dragMode == None) {
            dragMode = CurrentTime;
            mouseMoveEvent(event);
        }
        setCursor(dragMode == CurrentTime ? Qt::SizeHorCursor : Qt::ClosedHandCursor);
    } else {
        setCursor(Qt::SizeHorCursor);
        dragMode = CurrentTime;
        marker = false;
    }
    if (marker)
        showRangeTip();
}

void LumTimelineTreeHeaderView::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed) {
        dragMode = None;
        return QHeaderView::mouseMoveEvent(event);
    }
    // Snaps to the nearest frame. Left of the column the time can be negative, which the context's
    // setters clamp or ignore.
    const float t =
        context->timeOfFrame(context->frameAt(axisTime(*context, int(event->position().x()) - sectionSize(0))));
    switch (dragMode) {
    case WorkAreaStart:
        context->setWorkAreaStart(t);
        viewport()->update();
        showRangeTip();
        break;
    case WorkAreaEnd:
        context->setWorkAreaEnd(t);
        viewport()->update();
        showRangeTip();
        break;
    case CurrentTime:
        context->setCurrentTime(t);
        break;
    case None:
        QHeaderView::mouseMoveEvent(event);
        break;
    }
}

void LumTimelineTreeHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    pressed = false;
    const int a = int(event->position().x()) - sectionSize(0);
    if (a < -3 || a > 4) {
        if (a < -3) {
            dragMode = None;
            return;
        }
        setCursor(dragMode == CurrentTime ? Qt::SizeHorCursor : Qt::OpenHandCursor);
        tip_.hide();
    }
    // mousePressEvent tests for None, both at the column border and for the jump to a clicked
    // time, so the mode must not outlive the drag.
    dragMode = None;
    QHeaderView::mouseReleaseEvent(event);
}

void LumTimelineTreeHeaderView::showRangeTip()
{
    // The effective end shows the end of the root timeline when no work area end is set, where the
    // stored value would show -1.
    tip_.show(rangeText(*context, {tr("Start: %1"), tr("End: %1")},
                        {context->workAreaStart, context->effectiveWorkAreaEnd()}));
}

// The bars

LumTimelineEditor::LumTimelineEditor(QWidget* parent, LumTimeline* timeline, LumTimelineContext* context)
    : QWidget(parent), context(context), timeline(timeline), tip_(this)
{
    // Without tracking, Qt sends moves only while a button is down, and hover could not set the
    // cursor.
    setMouseTracking(true);
    setAutoFillBackground(true);
    connect(context, &LumTimelineContext::timelineUpdated, this, &LumTimelineEditor::timelineUpdated);
}

void LumTimelineEditor::timelineUpdated(LumTimeline* changed)
{
    // The signal comes from the shared context, so it also arrives for the timelines of other
    // bars.
    if (changed == timeline)
        update();
}

int LumTimelineEditor::timeX(float seconds) const
{
    return axisX(*context, seconds);
}

bool LumTimelineEditor::isSelected() const
{
    return context->selection.contains(timeline);
}

float LumTimelineEditor::snapped(float seconds) const
{
    return context->timeOfFrame(context->frameAt(seconds));
}

void LumTimelineEditor::announce(LumTimeline* changed)
{
    context->onTimelineChanged(changed);
}

void LumTimelineEditor::paintEvent(QPaintEvent*)
{
    if (!context->owner().renderContext->apiUp)
        return;
    QPainter painter(this);
    const int h = height();
    const bool selected = isSelected();
    if (selected)
        painter.fillRect(rect(), selectedRow);

    const QColor color = timeline->color();
    const int left = int((timeline->start() - context->scrollTime) / context->secondsPerPixel);
    const int length = int((timeline->end() - timeline->start()) / context->secondsPerPixel);
    // Both corners belong to a QRect, hence the -1. A bar from 1 to 3 seconds, unscrolled at 0.01
    // seconds per pixel, spans x = 110 to 309, which is 200 pixels.
    const QRect bar(QPoint(left + margin, 0), QPoint(left + length + margin - 1, h - 1));
    QLinearGradient shade(0, 0, 0, h);
    shade.setColorAt(0, color.lighter(120));
    shade.setColorAt(0.5, color);
    shade.setColorAt(1, color.darker(120));
    painter.fillRect(bar, shade);
    if (selected)
        painter.fillRect(bar, QBrush(color.darker(120), Qt::Dense5Pattern));

    painter.setPen(color.darker(200));
    painter.drawLine(bar.right(), 0, bar.right(), h - 2);
    painter.drawLine(bar.left(), h - 2, bar.right(), h - 2);
    painter.setPen(color.lighter(150));
    painter.drawLine(bar.left(), 0, bar.right(), 0);
    painter.drawLine(bar.left(), 0, bar.left(), h - 2);

    QLinearGradient fade(width() - 10, 0, width(), 0);
    fade.setColorAt(0, Qt::transparent);
    fade.setColorAt(1, Qt::white);
    painter.fillRect(QRect(width() - 10, 0, 10, h), fade);

    painter.setPen(Qt::gray);
    const int now = timeX(context->currentTime);
    painter.drawLine(now, 0, now, h);
    painter.setPen(rowLine);
    painter.drawLine(0, h - 1, width() - 1, h - 1);
}

// Sets dragMode_ as well as the cursor, and mousePressEvent relies on that. Later tests override
// earlier ones: an edge beats a move, and on a very short bar the start beats the end. A
// fixed-length timeline can at most be moved.
void LumTimelineEditor::hover(int x)
{
    const int startX = timeX(timeline->start());
    const int endX = timeX(timeline->end());
    dragMode_ = None;
    if (timeline->isMovable() && x >= startX && x <= endX)
        dragMode_ = Move;
    if (!timeline->isFixedLength()) {
        if (std::abs(x - startX) <= grabWidth)
            dragMode_ = TrimStart;
        else if (std::abs(x - endX) <= grabWidth)
            dragMode_ = TrimEnd;
    }
    setCursor(dragMode_ == Move ? Qt::OpenHandCursor : dragMode_ == None ? Qt::ArrowCursor : Qt::SizeHorCursor);
}

void LumTimelineEditor::mousePressEvent(QMouseEvent* event)
{
    const int x = int(event->position().x());
    if (x < timeX(timeline->start()) - grabWidth || x > timeX(timeline->end()) + grabWidth)
        return;
    hover(x);
    pressed_ = true;
    pressX_ = x;
    pressTime_ = dragMode_ == TrimEnd ? timeline->end() : timeline->start();
    step_.emplace(*context, dragMode_ == Move ? LumUndo::Act::MoveAnimation : LumUndo::Act::StretchAnimation);
    // A bar that is already selected keeps the whole selection, which is what makes a group drag
    // possible.
    if (!isSelected()) {
        context->selectTimeline(timeline);
        context->owner().inputContext->dispatch(LumInput::TimelineSelected,
                                                static_cast<LumNode_animation*>(timeline->node()));
    }
    showTip();
}

void LumTimelineEditor::mouseMoveEvent(QMouseEvent* event)
{
    const int x = int(event->position().x());
    if (!pressed_)
        return hover(x);
    drag(x, event->modifiers() & Qt::ShiftModifier);
}

void LumTimelineEditor::drag(int x, bool wholeSeconds)
{
    // Counts from the press and not from the last move, so rounding does not add up. With
    // pressTime_ 1, 30 pixels to the right at 0.01 seconds per pixel propose 1.3 seconds; at 24
    // fps that snaps to frame 31, and with Shift to second 1.
    const float proposed = pressTime_ + float(x - pressX_) * context->secondsPerPixel;
    const float goal = wholeSeconds ? std::round(snapped(proposed)) : snapped(proposed);
    const bool group = context->selection.size() >= 2 && isSelected();
    switch (dragMode_) {
    case TrimStart:
        trimStart(goal, group);
        break;
    case TrimEnd:
        trimEnd(goal, group);
        break;
    case Move:
        if (group) {
            // The unsnapped time goes in, because moveGroup snaps each bar on its own.
            moveGroup(proposed);
        } else {
            timeline->setStart(std::max(goal, 0.0f));
            announce(timeline);
            showTip();
        }
        update();
        break;
    case None:
        break;
    }
}

// Holds the start at a millisecond or more before the end. In a group the other bars get the same
// shift, snapped and not below 0: dragging this start from 2 to 1.5 asks a bar starting at 3 for
// 2.5, and one at 0.3 for 0.
void LumTimelineEditor::trimStart(float goal, bool group)
{
    const float start = std::min(std::max(goal, 0.0f), timeline->end() - 0.001f);
    if (group) {
        const float shift = timeline->start() - start;
        // The loop runs over a copy, so a listener to announce may change the selection without
        // upsetting it.
        for (LumTimeline* other : QList(context->selection)) {
            if (other == timeline)
                continue;
            other->trimStart(std::max(snapped(other->start() - shift), 0.0f));
            announce(other);
        }
    }
    timeline->trimStart(start);
    announce(timeline);
    showTip();
}

void LumTimelineEditor::trimEnd(float goal, bool group)
{
    const float end = std::max(timeline->start() + 0.001f, std::max(goal, 0.0f));
    if (group) {
        // The shift must be read before this bar's own end changes. From 5 to 6 it is -1, so a bar
        // ending at 4 is asked to end at 5.
        const float shift = timeline->end() - end;
        for (LumTimeline* other : QList(context->selection)) {
            if (other == timeline)
                continue;
            other->trimEnd(std::max(snapped(other->end() - shift), 0.0f));
            announce(other);
        }
    }
    timeline->trimEnd(end);
    announce(timeline);
    showTip();
}

void LumTimelineEditor::moveGroup(float proposed)
{
    const QList<LumTimeline*> bars = context->selection;
    // A positive shift moves left. It runs from the bar's current start to a time counted from the
    // press, so movement too small to change a frame is not lost but counts again at the next
    // move.
    const float shift = timeline->start() - proposed;
    LumTimeline* earliest = nullptr;
    for (LumTimeline* bar : bars) {
        const float now = snapped(bar->start());
        const float next = snapped(bar->start() - shift);
        // A bar at 0 that would go further left, or not leave its frame, holds back the whole
        // group before any bar has moved.
        if (std::abs(now) < sameTime && (next < 0 || std::abs(next) < sameTime))
            return; // one of them is at 0 already
        if (!earliest || int(now) <= int(snapped(earliest->start())))
            earliest = bar;
    }
    if (!earliest)
        return;
    if (!(snapped(earliest->start() - shift) > 0)) {
        // The chosen bar would reach or pass 0, so all bars move by its full start instead. Bars
        // at 1 and 3 with a shift of 1.5 end at 0 and 2; clamping each alone would give 0 and 1.5
        // and change the gap.
        const float offset = snapped(earliest->start());
        for (LumTimeline* bar : bars)
            bar->setStart(snapped(bar->start()) - offset);
    } else {
        for (LumTimeline* bar : bars)
            bar->setStart(std::max(snapped(bar->start() - shift), 0.0f));
    }
    for (LumTimeline* bar : bars)
        announce(bar);
    announce(timeline);
    showTip();
}

void LumTimelineEditor::mouseReleaseEvent(QMouseEvent*)
{
    // Destroying the step ends it. After a press beside the bar none is open, and reset does
    // nothing.
    step_.reset();
    pressed_ = false;
    if (dragMode_ == Move)
        setCursor(Qt::OpenHandCursor);
    tip_.hide();
    emit editingFinished();
}

void LumTimelineEditor::mouseDoubleClickEvent(QMouseEvent*)
{
    // Qt sends the double click in place of the second press, so no drag starts here, but the
    // release that follows still emits editingFinished.
    context->owner().inputContext->dispatch(LumInput::ShowTimeline, static_cast<LumNode_animation*>(timeline->node()));
}

void LumTimelineEditor::showTip()
{
    const float start = timeline->start();
    const float end = timeline->end();
    if (context->timeUnit == LumTimelineContext::Frames) {
        const int first = context->frameAt(start);
        const int last = context->frameAt(end);
        // The duration is the difference of the two frames shown, so the numbers agree. At 24 fps,
        // 0.02 to 0.07 seconds shows 0, 2 and 2, where rounding the 0.05 seconds between them
        // would give 1.
        tip_.show(
            QStringList{tr("Start: %1").arg(first), tr("End: %1").arg(last), tr("Duration: %1").arg(last - first)}.join(
                '\n'));
    } else {
        tip_.show(rangeText(*context, {tr("Start: %1"), tr("End: %1"), tr("Duration: %1")}, {start, end, end - start}));
    }
}

void LumTimelineTreeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setPen(rowLine);
    const QRect row = tree->visualRect(index);
    // Starts at 0 and not at the cell's left edge, so the line also runs through the tree's
    // indentation.
    painter->drawLine(0, row.bottom(), row.right(), row.bottom());
    painter->restore();
}
