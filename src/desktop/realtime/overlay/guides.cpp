/*
 * Draws three aids over the view with a painter: a grid on the ground plane, lines that divide the
 * picture evenly, and a small set of axes in the corner. The ground grid and the axes go through
 * the camera's projection, while the dividing lines depend on the view's size alone.
 */
#include "desktop/realtime/overlay/guides.h"

#include "desktop/app/context.h"
#include "desktop/realtime/overlay/view_projection.h"

#include <QPainter>

namespace {

const QColor gridColor = QColor::fromRgbF(0.7f, 0.7f, 0.7f, 0.8f);

} // namespace

// The size must be positive and finite: with zero the second loop would never end, with infinity
// the first. Sizes from 20 to 200 pass both loops by and get a spacing of 1.
double LumGuides::groundGridSpacing(double environmentSize)
{
    double tenth = environmentSize / 20;
    int decades = 0;
    if (tenth > 10) {
        for (; tenth > 10; tenth /= 10)
            ++decades;
        return 10 * decades;
    }
    for (; tenth < 1; tenth *= 10)
        ++decades;
    return decades ? 0.1 / decades : 1;
}

void LumGuides::drawGroundGrid(QPainter& painter, const LumViewProjection& projection, double environmentSize)
{
    // Written as a negation so that NaN is turned away too.
    if (!(environmentSize > 0) || std::isinf(environmentSize))
        return;
    const double half = environmentSize / 2, spacing = groundGridSpacing(environmentSize);
    // The small addition keeps the outermost line when the division falls just short of a whole
    // number. A size of 20 gives half 10, spacing 1 and reach 10, so 21 lines each way.
    const int reach = int((half + 0.01) / spacing);

    QList<QLineF> lines, centreLines;
    for (int i = -reach; i <= reach; ++i) {
        const double at = i * spacing;
        for (const auto& line :
             {projection.line({at, 0, -half}, {at, 0, half}), projection.line({-half, 0, at}, {half, 0, at})}) {
            if (line)
                (i == 0 ? centreLines : lines).append(*line);
        }
    }
    painter.setPen(QPen(gridColor, 1));
    painter.drawLines(lines);
    painter.setPen(QPen(gridColor, 2));
    painter.drawLines(centreLines);
}

void LumGuides::drawCompositionGrid(QPainter& painter, QSize view, int grid)
{
    constexpr int edgeGap = 4;
    // Any value other than quarters and thirds gives halves, so the caller has to rule out the
    // case of no grid.
    const int cells = grid == LumContext::Quarters ? 4 : grid == LumContext::Thirds ? 3 : 2;
    const int width = std::max(1, view.width() / cells), height = std::max(1, view.height() / cells);
    // The gap drops the line that rounding leaves at the edge: 800 pixels in thirds step by 266,
    // and the line at 798 is not drawn.
    for (int x = width; x < view.width() - edgeGap; x += width)
        painter.fillRect(x, 0, 1, view.height(), gridColor);
    for (int y = height; y < view.height() - edgeGap; y += height)
        painter.fillRect(0, view.height() - y, view.width(), 1, gridColor);
}

void LumGuides::drawCoordinateLegend(QPainter& painter, const LumViewProjection& projection)
{
    constexpr double margin = 50, tipAt = 50, baseAt = 40, letterAt = 60, headRadius = 5;
    constexpr zevVector axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const auto onScreen = [&](const zevVector& offset) {
        const QPointF way = projection.screenDirection(offset);
        return QPointF(margin + way.x(), projection.size().height() - margin - way.y());
    };

    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    for (int k = 0; k < 3; ++k) {
        const zevVector& axis = axes[k];
        const zevVector pale = axis * 0.7 + zevVector{0.2, 0.2, 0.2};
        const QColor color = QColor::fromRgbF(axis.x, axis.y, axis.z);
        painter.setPen(QPen(QColor::fromRgbF(pale.x, pale.y, pale.z, 0.5f), 2));
        painter.drawLine(onScreen({}), onScreen(axis * tipAt));

        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        // Two flat triangles at right angles make the head, so that one still shows when the other
        // is seen edge on.
        for (const zevVector& side : {axes[(k + 1) % 3] * headRadius, axes[(k + 2) % 3] * headRadius})
            painter.drawPolygon(
                QPolygonF({onScreen(axis * tipAt), onScreen(axis * baseAt + side), onScreen(axis * baseAt - side)}));

        painter.setPen(color);
        painter.drawText(onScreen(axis * letterAt), QChar('x' + k));
    }
}
