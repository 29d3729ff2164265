#include "desktop/realtime/overlay/captions.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

/// Between a caption and the windows that it keeps clear of.
constexpr int gap = 5;

/// The box moved up or down step by step, each step just past the covered parts that lie over it, until none does;
/// nothing when it leaves the view first.
std::optional<QRect> movedClear(QRect place, const QList<QRect>& covered, QSize view, bool up)
{
    const QRect whole(QPoint(0, 0), view);
    for (qsizetype step = 0; step <= covered.size() && whole.contains(place); ++step) {
        std::optional<int> edge;
        for (const QRect& part : covered)
            if (part.intersects(place))
                edge = up ? std::min(edge.value_or(part.top()), part.top())
                          : std::max(edge.value_or(part.bottom()), part.bottom());
        if (!edge)
            return place;
        if (up)
            place.moveBottom(*edge - gap);
        else
            place.moveTop(*edge + gap);
    }
    return std::nullopt;
}

} // namespace

QRect LumCaptions::clearOf(const QRect& box, const QList<QRect>& covered, QSize view)
{
    if (const std::optional<QRect> lifted = movedClear(box, covered, view, true))
        return *lifted;
    // Windows cover the column above it: beside one of them, lifted or lowered there, or lowered where it is, at the
    // nearest such place to where it belongs.
    QList<int> lefts{box.left()};
    for (const QRect& part : covered)
        lefts << part.right() + 1 + gap << part.left() - gap - box.width();
    std::optional<QRect> nearest;
    int nearestDistance = 0;
    for (const int left : lefts)
        for (const bool up : {true, false})
            if (const std::optional<QRect> place =
                    movedClear(box.translated(left - box.left(), 0), covered, view, up)) {
                const int distance = std::abs(place->left() - box.left()) + std::abs(place->top() - box.top());
                if (!nearest || distance < nearestDistance) {
                    nearest = place;
                    nearestDistance = distance;
                }
            }
    return nearest.value_or(box);
}

namespace {

/// Leaves the pen ready for the text.
void drawBox(QPainter& painter, const QRect& box)
{
    painter.setPen(QColor(50, 50, 50, 128));
    painter.setBrush(QColor(200, 200, 200, 128));
    painter.drawRect(box);
    painter.setPen(QColor(10, 10, 10, 200));
}

/// Sets the font, and returns the size of a box for the text.
QSize prepareText(QPainter& painter, const QString& text, int pointSize)
{
    constexpr QSize padding(20, 0);
    QFont font = painter.font();
    font.setPointSize(pointSize);
    painter.setFont(font);
    return painter.fontMetrics().boundingRect(text).size() + padding;
}

void drawBoxedText(QPainter& painter, const QRect& box, const QString& text)
{
    drawBox(painter, box);
    painter.drawText(box, Qt::AlignHCenter, text);
}

} // namespace

QList<QRect> LumCaptions::coveredParts(const QWidget& view, bool modalToo)
{
    QList<QRect> parts;
    const QRect whole = view.rect();
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        // The panels that the view itself shows are windows of their own too, embedded in its scene.
        if (window == view.window() || !window->isVisible() || window->isMinimized() ||
            window->windowType() == Qt::ToolTip || window->windowType() == Qt::Popup || window->graphicsProxyWidget() ||
            (!modalToo && window->isModal()))
            continue;
        const QRect frame = window->frameGeometry();
        if (const QRect part = QRect(view.mapFromGlobal(frame.topLeft()), frame.size()) & whole; !part.isEmpty())
            parts += part;
    }
    return parts;
}

void LumCaptions::drawBanner(QPainter& painter, QSize view, const QString& text, int pointSize, bool atTop,
                             const QList<QRect>& covered)
{
    constexpr int topGap = 10;
    const QSize box = prepareText(painter, text, pointSize);
    const QPoint corner((view.width() - box.width()) / 2, atTop ? topGap : view.height() / 2 - box.height() / 2);
    drawBoxedText(painter, clearOf({corner, box}, covered, view), text);
}

void LumCaptions::drawPopupMessage(QPainter& painter, QSize view, const QString& text, const QList<QRect>& covered)
{
    constexpr int pointSize = 10, bottomGap = 5;
    const QSize box = prepareText(painter, text, pointSize);
    const QRect place(QPoint(view.width() - box.width(), view.height() - box.height() - bottomGap), box);
    drawBoxedText(painter, clearOf(place, covered, view), text);
}

void LumCaptions::drawTable(QPainter& painter, const QList<std::pair<QString, QString>>& rows)
{
    constexpr int columnGap = 5, rowGap = 3;
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);

    const QFontMetrics metrics = painter.fontMetrics();
    int labelWidth = 0, valueWidth = 0;
    for (const auto& [label, value] : rows) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(label));
        valueWidth = std::max(valueWidth, metrics.horizontalAdvance(value));
    }

    QRect line(columnGap, rowGap, labelWidth + columnGap + valueWidth, metrics.height());
    const int pitch = line.height() + rowGap;
    drawBox(painter, QRect(0, 0, line.width() + 2 * columnGap, rows.size() * pitch + rowGap));
    for (const auto& [label, value] : rows) {
        painter.drawText(line, Qt::AlignLeft, label);
        painter.drawText(line, Qt::AlignRight, value);
        line.translate(0, pitch);
    }
}
