#include "desktop/library/library_drops.h"

#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/library/library_list_widget.h"
#include "desktop/realtime/realtime_context.h"

#include <QMimeData>

namespace {

const QString materialType = "lumetra/material-data";
const QString environmentType = "lumetra/hdri-data";
const QString backplateType = "lumetra/backplate-data";

} // namespace

bool lumIsLibraryDrop(const QMimeData& data)
{
    return data.hasFormat(materialType) || data.hasFormat(environmentType) || data.hasFormat(backplateType);
}

bool lumDropLibraryItems(LumContext& context, const QMimeData& data, QPoint imagePoint)
{
    if (!context.renderContext->hasScene())
        return false;
    if (data.hasFormat(materialType)) {
        const QStringList ids = LumLibraryListWidget::readPayload(data.data(materialType));
        int objectId = -1, materialId = -1;
        bool isNumber = false;
        const int id = ids.value(0).toInt(&isNumber);
        if (!isNumber || !context.sceneModel->pickAt(imagePoint.x(), imagePoint.y(), objectId, materialId))
            return false;
        // The part takes a copy, so that editing it leaves the library material as it is.
        const LumNode* part = context.sceneModel->assignMaterialCopy(id, objectId, true, true);
        if (part)
            emit context.realtimeContext->updateEditMaterial(part->materialId, objectId);
        return part;
    }
    for (const QString& type : {environmentType, backplateType})
        if (data.hasFormat(type)) {
            const QString file = LumLibraryListWidget::readPayload(data.data(type)).value(0);
            if (file.isEmpty())
                return false;
            return type == environmentType ? context.renderContext->setEnvironmentImage(file, false)
                                           : context.renderContext->setBackplate(file);
        }
    return false;
}
