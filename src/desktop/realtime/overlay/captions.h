#pragma once

#include <QList>
#include <QSize>
#include <QString>

class QPainter;

/// Texts in translucent boxes over the view. They leave their pen, brush and font with the painter.
namespace LumCaptions {

/// In the middle, or in the middle of the top.
void drawBanner(QPainter& painter, QSize view, const QString& text, int pointSize, bool atTop);

/// At the bottom right.
void drawPopupMessage(QPainter& painter, QSize view, const QString& text);

/// Labels and their values, at the top left.
void drawTable(QPainter& painter, const QList<std::pair<QString, QString>>& rows);

} // namespace LumCaptions
