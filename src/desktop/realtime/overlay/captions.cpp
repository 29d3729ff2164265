#include "desktop/realtime/overlay/captions.h"

#include <QApplication>
#include <QDockWidget>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextOption>
#include <QWidget>
#include <QtMath>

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

int coveredArea(const QRect& place, const QList<QRect>& covered)
{
    int area = 0;
    for (const QRect& part : covered) {
        const QRect both = part & place;
        area += both.width() * both.height();
    }
    return area;
}

/// Where no place in the view is clear: the place in the view, beside or above or below the covered parts, of which
/// they cover the least, the nearest to where the box belongs among equals.
QRect leastCovered(const QRect& box, const QList<QRect>& covered, QSize view)
{
    QList<int> lefts{box.left(), 0, view.width() - box.width()}, tops{box.top(), 0, view.height() - box.height()};
    for (const QRect& part : covered) {
        lefts << part.right() + 1 + gap << part.left() - gap - box.width();
        tops << part.bottom() + 1 + gap << part.top() - gap - box.height();
    }
    QRect best = box;
    int bestArea = coveredArea(box, covered), bestDistance = 0;
    for (const int left : lefts)
        for (const int top : tops) {
            const QRect place(QPoint(std::clamp(left, 0, std::max(0, view.width() - box.width())),
                                     std::clamp(top, 0, std::max(0, view.height() - box.height()))),
                              box.size());
            const int area = coveredArea(place, covered);
            const int distance = std::abs(place.left() - box.left()) + std::abs(place.top() - box.top());
            if (area < bestArea || (area == bestArea && distance < bestDistance)) {
                best = place;
                bestArea = area;
                bestDistance = distance;
            }
        }
    return best;
}

} // namespace

namespace {

/// The box where it is, lifted clear of the covered parts, or beside one of them and lifted or lowered there, or
/// lowered where it is, at the nearest such place to where it belongs; nothing where the view has no such place.
std::optional<QRect> clearPlace(const QRect& box, const QList<QRect>& covered, QSize view)
{
    if (const std::optional<QRect> lifted = movedClear(box, covered, view, true))
        return lifted;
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
    return nearest;
}

} // namespace

QRect LumCaptions::clearOf(const QRect& box, const QList<QRect>& covered, QSize view)
{
    return clearPlace(box, covered, view).value_or(leastCovered(box, covered, view));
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

constexpr QSize padding(20, 0);

/// A text wider than its box is broken into lines where a line may break; only a word wider than the whole view is
/// broken inside.
QTextOption wrapped()
{
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

/// Sets the font, and returns the size of a box for the text, no wider than the view.
QSize prepareText(QPainter& painter, const QString& text, int pointSize, QSize view)
{
    QFont font = painter.font();
    font.setPointSize(pointSize);
    painter.setFont(font);
    const QSize line = painter.fontMetrics().boundingRect(text).size() + padding;
    if (line.width() <= view.width())
        return line;
    const int room = std::max(1, view.width() - padding.width());
    const QRectF lines = painter.boundingRect(QRectF(0, 0, room, 1e6), text, wrapped());
    return QSize(std::min(view.width(), qCeil(lines.width()) + padding.width()), qCeil(lines.height()));
}

void drawBoxedText(QPainter& painter, const QRect& box, const QString& text)
{
    drawBox(painter, box);
    if (painter.fontMetrics().boundingRect(text).width() + padding.width() <= box.width())
        painter.drawText(box, Qt::AlignHCenter, text);
    else
        painter.drawText(QRectF(box.adjusted(padding.width() / 2, 0, -padding.width() / 2, 0)), text, wrapped());
}

} // namespace

namespace {

/// The parts of the view that the program's other windows for which `counts` holds lie over.
template <typename Counts>
QList<QRect> partsUnder(const QWidget& view, Counts counts)
{
    QList<QRect> parts;
    const QRect whole = view.rect();
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        // The panels that the view itself shows are windows of their own too, embedded in its scene.
        if (window == view.window() || !window->isVisible() || window->isMinimized() ||
            window->windowType() == Qt::ToolTip || window->windowType() == Qt::Popup || window->graphicsProxyWidget() ||
            !counts(*window))
            continue;
        const QRect frame = window->frameGeometry();
        if (const QRect part = QRect(view.mapFromGlobal(frame.topLeft()), frame.size()) & whole; !part.isEmpty())
            parts += part;
    }
    return parts;
}

} // namespace

QList<QRect> LumCaptions::coveredParts(const QWidget& view, bool modalToo)
{
    return partsUnder(view, [&](const QWidget& window) { return modalToo || !window.isModal(); });
}

QList<QRect> LumCaptions::dialogParts(const QWidget& view)
{
    return partsUnder(view, [](const QWidget& window) {
        const auto* dock = qobject_cast<const QDockWidget*>(&window);
        return !dock || !dock->isFloating();
    });
}

namespace {

/// The narrowest box that a text may be broken into: as wide as its longest piece between two places where a line may
/// break (a word, or the part of a path between two slashes), and no narrower than a third of the view, so that it
/// reads as lines rather than as a column of words; never wider than the view.
int narrowestBox(const QFontMetrics& metrics, const QString& text, int viewWidth)
{
    int longestPiece = 0;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype start = 0, end = breaks.toNextBoundary(); end > start; start = end, end = breaks.toNextBoundary())
        longestPiece = std::max(longestPiece, metrics.horizontalAdvance(text.mid(start, end - start).trimmed()));
    return std::min(viewWidth, std::max(longestPiece + padding.width(), viewWidth / 3));
}

/// The first of the boxes that `boxOf` gives for a width, from the view's own down to `narrowest` through the widths
/// of the room beside each covered part, that lies clear of them where it is or moved clear of them.
template <typename BoxOf>
std::optional<QRect> firstClearBox(BoxOf boxOf, int narrowest, const QList<QRect>& covered, QSize view)
{
    QList<int> widths{view.width()};
    for (const QRect& part : covered)
        widths << part.left() - 2 * gap << view.width() - part.right() - 1 - 2 * gap;
    std::sort(widths.begin(), widths.end(), std::greater<>());
    for (const int width : widths) {
        if (width < narrowest)
            break;
        if (const std::optional<QRect> clear = clearPlace(boxOf(width), covered, view))
            return clear;
    }
    return std::nullopt;
}

constexpr int popupPointSize = 10, popupBottomGap = 5;

QRect atPopupCorner(QSize size, QSize view)
{
    return QRect(QPoint(view.width() - size.width(), view.height() - size.height() - popupBottomGap), size);
}

/// Where a text goes, and whether it lies there whole in sight.
struct TextPlace {
    QRect box;
    bool clear = true;
};

/// The box of the text, no wider than `width`, where `placed` puts a box of its size, or moved clear of the covered
/// parts. A text for which the whole view has no clear place is broken into narrower lines, as narrow as the room
/// beside a covered part, until it finds one; where that room is narrower than the narrowest box, or no room is
/// clear, it keeps the view's width and lies where it is least covered.
template <typename Place>
TextPlace placeText(QPainter& painter, const QString& text, int pointSize, QSize view, const QList<QRect>& covered,
                    Place placed)
{
    const QRect first = placed(prepareText(painter, text, pointSize, QSize(view.width(), view.height())));
    const int narrowest = narrowestBox(painter.fontMetrics(), text, view.width());
    if (const std::optional<QRect> clear = firstClearBox(
            [&](int width) { return placed(prepareText(painter, text, pointSize, QSize(width, view.height()))); },
            narrowest, covered, view))
        return {*clear};
    // The font is the same for every width.
    const QRect least = leastCovered(first, covered, view);
    return {least, coveredArea(least, covered) == 0};
}

TextPlace placePopupMessage(QPainter& painter, QSize view, const QString& text, const QList<QRect>& covered)
{
    return placeText(painter, text, popupPointSize, view, covered,
                     [&](QSize size) { return atPopupCorner(size, view); });
}

} // namespace

void LumCaptions::drawBanner(QPainter& painter, QSize view, const QString& text, int pointSize, bool atTop,
                             const QList<QRect>& covered)
{
    constexpr int topGap = 10;
    const TextPlace box = placeText(painter, text, pointSize, view, covered, [&](QSize size) {
        return QRect(QPoint((view.width() - size.width()) / 2, atTop ? topGap : view.height() / 2 - size.height() / 2),
                     size);
    });
    drawBoxedText(painter, box.box, text);
}

void LumCaptions::drawPopupMessage(QPainter& painter, QSize view, const QString& text, const QList<QRect>& covered)
{
    drawBoxedText(painter, placePopupMessage(painter, view, text, covered).box, text);
}

bool LumCaptions::popupMessageInSight(QPainter& painter, QSize view, const QString& text, const QList<QRect>& covered)
{
    painter.save();
    const bool clear = placePopupMessage(painter, view, text, covered).clear;
    painter.restore();
    return clear;
}

QFont LumCaptions::popupMessageFont(QFont font)
{
    font.setPointSize(popupPointSize);
    return font;
}

std::optional<QRect> LumCaptions::popupPlaceClearOf(const std::function<QSize(int)>& sizeFor,
                                                    const QFontMetrics& metrics, const QString& text,
                                                    const QList<QRect>& covered, QSize view)
{
    return firstClearBox([&](int width) { return atPopupCorner(sizeFor(width), view); },
                         narrowestBox(metrics, text, view.width()), covered, view);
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
