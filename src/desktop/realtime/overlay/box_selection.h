#pragma once

#include "desktop/app/scene_model/node.h"

class LumViewProjection;
class QRectF;

/// The shown parts below `root` that have a triangle in the box, also behind other parts, and the groups other than
/// models whose children are all among them. The renderer must be locked.
LumNodeList nodesInBox(LumNode& root, const LumViewProjection& projection, const QRectF& box);
