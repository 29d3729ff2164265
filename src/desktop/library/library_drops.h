#pragma once

#include <QPoint>

class LumContext;
class QMimeData;

/// Whether the data holds library items that the realtime view takes: materials, environments or backplates.
bool lumIsLibraryDrop(const QMimeData& data);

/// Applies dropped library items at a point of the realtime image (pixels from its top left): a material goes to the
/// part there as a copy of its own, an environment or a backplate to the scene. Each is one undo step. False when
/// nothing was applied.
bool lumDropLibraryItems(LumContext& context, const QMimeData& data, QPoint imagePoint);
