#pragma once

#include <QDrag>
#include <QPixmap>

/// Gives a drag its picture, hung below and to the right of the pointer with a gap between them, so that what lies
/// under the pointer stays in sight: the part in the view that shows the dragged material or colour before the drop.
inline void lumSetDragPicture(QDrag& drag, const QPixmap& picture)
{
    constexpr int gap = 32;
    drag.setPixmap(picture);
    drag.setHotSpot(QPoint(-gap, -gap));
}
