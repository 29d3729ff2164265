#pragma once

#include <QSize>

class LumViewProjection;
class QPainter;

/// Lines over the view that help to frame a picture.
namespace LumGuides {

/// On the plane y = 0, as wide as the environment.
void drawGroundGrid(QPainter& painter, const LumViewProjection& projection, double environmentSize);
double groundGridSpacing(double environmentSize);

/// `grid` is a `LumContext::Grid`.
void drawCompositionGrid(QPainter& painter, QSize view, int grid);

/// The world's axes as the camera sees them, in the bottom left corner.
void drawCoordinateLegend(QPainter& painter, const LumViewProjection& projection);

} // namespace LumGuides
