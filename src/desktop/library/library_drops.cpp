/*
 * Tells whether dragged data can land in the realtime image, and applies it there. The check looks
 * only at which formats are present; the drop then decodes the payload, a material as an id and a
 * picture as a file path. The material format is tried first and settles the outcome when it is
 * present.
 */
#include "desktop/library/library_drops.h"

#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/library/library_list_widget.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/widgets/drag_formats.h"

#include <QMimeData>

bool lumIsLibraryDrop(const QMimeData& data)
{
    return data.hasFormat(LumDragFormat::libraryMaterial.one) || data.hasFormat(LumDragFormat::environment.one) ||
           data.hasFormat(LumDragFormat::backplate.one);
}

bool lumDropLibraryItems(LumContext& context, const QMimeData& data, QPoint imagePoint)
{
    if (!context.renderContext->hasScene())
        return false;
    if (data.hasFormat(LumDragFormat::libraryMaterial.one)) {
        const int id = lumDraggedId(data, LumDragFormat::libraryMaterial.one);
        int objectId = -1, materialId = -1;
        // A negative id or a point with no part under it ends the drop before the scene is
        // changed.
        if (id < 0 || !context.sceneModel->pickAt(imagePoint.x(), imagePoint.y(), objectId, materialId))
            return false;
        // The part takes a copy, so that editing it leaves the library material as it is.
        const LumNode* part = context.sceneModel->assignMaterialCopy(id, objectId, true, true);
        if (part)
            emit context.realtimeContext->updateEditMaterial(part->materialId, objectId);
        return part;
    }
    for (const char* type : {LumDragFormat::environment.one, LumDragFormat::backplate.one})
        if (data.hasFormat(type)) {
            // Only the first string counts. An empty payload yields an empty name, which is turned
            // down next.
            const QString file = LumLibraryListWidget::readPayload(data.data(type)).value(0);
            if (file.isEmpty())
                return false;
            // This compares addresses, not text, which works because `type` was copied from these
            // same constants.
            return type == LumDragFormat::environment.one ? context.renderContext->setEnvironmentImage(file, false)
                                                          : context.renderContext->setBackplate(file);
        }
    return false;
}
