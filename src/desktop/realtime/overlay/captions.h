#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

/// Texts in translucent boxes over the view. They leave their pen, brush and font with the painter.
namespace LumCaptions {

/// The parts of the view, in its pixels, that the program's other windows lie over.
QList<QRect> coveredParts(const QWidget& view);

/// The box where it is, or lifted until none of the covered parts lies over it; where there is no such place in the
/// view, where it is.
QRect clearOf(const QRect& box, const QList<QRect>& covered);

/// In the middle, or in the middle of the top; lifted above the covered parts that lie over that place.
void drawBanner(QPainter& painter, QSize view, const QString& text, int pointSize, bool atTop,
                const QList<QRect>& covered = {});

/// At the bottom right; lifted above the covered parts that lie over that corner.
void drawPopupMessage(QPainter& painter, QSize view, const QString& text, const QList<QRect>& covered = {});

/// Labels and their values, at the top left.
void drawTable(QPainter& painter, const QList<std::pair<QString, QString>>& rows);

} // namespace LumCaptions
