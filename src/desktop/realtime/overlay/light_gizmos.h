#pragma once

class LumViewProjection;
class QColor;
class QPainter;
class zevObject;
struct zevRay;

/// Marks a point light with a dot, and an IES light with a wireframe of its intensity in each direction besides; other
/// objects get no mark. The renderer must be locked. `ray` is for asking the light, and is left as it was.
void drawLightGizmo(QPainter& painter, const LumViewProjection& projection, zevObject& object, zevRay& ray,
                    const QColor& color);
