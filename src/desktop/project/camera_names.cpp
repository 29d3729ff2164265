/*
 * Merges the names of the core's linked camera list with those of the scene model's nodes into one
 * set, then counts upward until a numbered name falls outside it.
 */
#include "desktop/project/camera_names.h"

#include "core/scene/camera.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/node.h"
#include "desktop/app/scene_model/scene_model.h"
#include "engine_api/api.h"

QSet<QString> lumTakenCameraNames(LumContext& context)
{
    QSet<QString> taken{QStringLiteral("active"), QStringLiteral("last_active")};
    if (zevRT_api* api = context.renderContext->api) {
        for (const zevCamera* camera = api->active_camera(); camera; camera = camera->next) {
            // Without this check a core camera with no name would put an empty name into the set.
            if (camera->name)
                taken.insert(QString::fromUtf8(camera->name));
        }
    }
    for (const auto& camera : context.sceneModel->cameraNodes())
        taken << camera->name << LumSceneModel::shownCameraName(*camera);
    return taken;
}

QString lumFreeCameraName(LumContext& context, const QString& prefix)
{
    const QSet<QString> taken = lumTakenCameraNames(context);
    // With three nodes and the prefix "Camera", "Camera 4" is tried first and, if taken, "Camera
    // 5".
    int number = int(context.sceneModel->cameraNodes().size()) + 1;
    while (taken.contains(QStringLiteral("%1 %2").arg(prefix).arg(number)))
        ++number;
    return QStringLiteral("%1 %2").arg(prefix).arg(number);
}
