// What the realtime image does with items dragged from the libraries: new environments and backplates, and materials,
// which the parts under the pointer show while the drag passes over them.

#include "desktop/app/context.h"
#include "desktop/app/input_context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/realtime/view/realtime_image.h"
#include "desktop/widgets/drag_formats.h"

#include <QDataStream>
#include <QMimeData>

namespace {

/// The payloads, in the order in which a drag's types are tried.
enum class Payload { None, Environment, Backplate, LibraryMaterial, ProjectMaterial };

// The first format that the drag offers wins, so a drag with several of these types is read as the
// one that stands highest here.
constexpr std::pair<const char*, Payload> payloadTypes[] = {
    {LumDragFormat::environment.one, Payload::Environment},
    {LumDragFormat::backplate.one, Payload::Backplate},
    {LumDragFormat::libraryMaterial.one, Payload::LibraryMaterial},
    {LumDragFormat::projectMaterial.one, Payload::ProjectMaterial},
};

struct Dragged {
    Payload payload = Payload::None;
    QString text;

    int materialId() const
    {
        // Text that is not a number gives -1: "12" becomes 12, "abc" becomes -1.
        bool ok = false;
        const int id = text.toInt(&ok);
        return ok ? id : -1;
    }
};

Dragged readDragged(const QMimeData& data)
{
    for (const auto& [type, payload] : payloadTypes) {
        if (!data.hasFormat(type))
            continue;
        Dragged dragged{payload, {}};
        QDataStream stream(data.data(type));
        // The version fixes how the string is decoded, whatever Qt the program is built with. It
        // must agree with what the drag source wrote.
        stream.setVersion(QDataStream::Qt_4_8);
        stream >> dragged.text;
        return dragged;
    }
    return {};
}

} // namespace

bool LumRealtimeImage::dragEntered(const QMimeData& data, QPoint)
{
    if (context_.textureDialogOpen)
        return false;
    const Payload payload = readDragged(data).payload;
    // Both flags stay set until the drag leaves or its payload is dropped.
    context_.environmentDragActive |= payload == Payload::Environment;
    context_.backplateDragActive |= payload == Payload::Backplate;
    emit updateImage();
    return payload != Payload::None;
}

bool LumRealtimeImage::dragMoved(const QMimeData& data, QPoint point)
{
    const Dragged dragged = readDragged(data);
    switch (dragged.payload) {
    case Payload::Environment:
    case Payload::Backplate:
        return true;
    case Payload::LibraryMaterial:
    case Payload::ProjectMaterial:
        previewMaterial(dragged.materialId(), dragged.payload == Payload::ProjectMaterial, point);
        return true;
    default:
        return false;
    }
}

void LumRealtimeImage::previewMaterial(int materialId, bool projectMaterial, QPoint point)
{
    // Off every part, or without a scene, the node is null and the last previewed part gets its
    // own material back.
    const LumNode* node =
        context_.renderContext->hasScene() ? context_.sceneModel->pickNode(point.x(), point.y()) : nullptr;
    if (!node) {
        withdrawPreview();
        return;
    }

    // A part without a material could not be given it back, so it shows no preview.
    if (node->materialId == -1 || node->materialId == materialId || node->materialId == preview_.materialId ||
        node->objectId == preview_.objectId)
        return;
    // At most one part shows a preview, so the former one is restored first. That also brings back
    // the unchanged mark, which isUnchanged() below must read without the trace of the earlier
    // preview.
    withdrawPreview();
    LumSceneModel& model = *context_.sceneModel;
    // Taken before the assignment, since afterwards the part no longer tells which material it
    // had.
    const MaterialPreview shown{node->objectId, node->materialId, projectMaterial, model.isUnchanged()};
    if (projectMaterial) {
        // withdrawPreview() takes a project material back with a single undo(), so the assignment
        // is made within one undo group.
        const LumUndo::Group step(*context_.undo);
        if (model.assignMaterial(materialId, shown.objectId, false, false, true, true))
            preview_ = shown;
    } else if (model.assignMaterial(materialId, shown.objectId, false, false, false, true)) {
        preview_ = shown;
    }
}

// Restores the part by the way the preview was made: a project material through the undo stack, a
// library material by assigning the old one again. Without an active preview it does nothing, so
// callers need not check.
void LumRealtimeImage::withdrawPreview()
{
    if (!preview_.isActive())
        return;
    if (preview_.projectMaterial)
        context_.undo->undo();
    else
        context_.sceneModel->assignMaterial(preview_.materialId, preview_.objectId, false, false, false, true);
    // The preview and its withdrawal are both changes to the model. A scene that had none before
    // the drag must not count as changed because a material passed over it.
    if (preview_.unchangedBefore)
        context_.sceneModel->markUnchanged();
    preview_ = {};
}

bool LumRealtimeImage::dragLeft()
{
    withdrawPreview();
    context_.environmentDragActive = context_.backplateDragActive = false;
    emit updateImage();
    return true;
}

// Each image payload clears its own drag flag before the image is set. The result tells the caller
// whether the drop was taken.
bool LumRealtimeImage::dropped(const QMimeData& data, QPoint point)
{
    const Dragged dragged = readDragged(data);
    switch (dragged.payload) {
    case Payload::Environment:
        context_.environmentDragActive = false;
        emit updateImage();
        return context_.renderContext->setEnvironmentImage(dragged.text, false);
    case Payload::Backplate:
        context_.backplateDragActive = false;
        emit updateImage();
        return context_.renderContext->setBackplate(dragged.text);
    case Payload::LibraryMaterial:
    case Payload::ProjectMaterial:
        return dropMaterial(dragged.materialId(), dragged.payload == Payload::ProjectMaterial, point);
    default:
        return false;
    }
}

bool LumRealtimeImage::dropMaterial(int materialId, bool projectMaterial, QPoint point)
{
    // The preview must go before the real assignment. Otherwise the drop would build on the
    // previewed material, and a later withdrawal could undo the drop itself.
    withdrawPreview();
    LumSceneModel& model = *context_.sceneModel;
    const LumNode* part = context_.renderContext->hasScene() ? model.pickNode(point.x(), point.y()) : nullptr;
    if (!part)
        return false;

    // Kept as a number, so that the part pointer is not needed once the model has changed.
    const int objectId = part->objectId;
    const LumNode* assigned = nullptr;
    if (projectMaterial) {
        const LumUndo::Group step(*context_.undo);
        assigned = model.assignMaterial(materialId, objectId, false, false, true, true);
    } else {
        // A library material is assigned as a copy, while a project material above is assigned as
        // it is, inside an undo group.
        assigned = model.assignMaterialCopy(materialId, objectId, true, true);
    }
    context_.inputContext->dispatch(LumInput::ProjectMaterialsChanged);
    // The editor follows the material the part has now, whose id may differ from the dragged one
    // after a copy.
    if (assigned)
        emit context_.realtimeContext->updateEditMaterial(assigned->materialId, objectId);
    // A drop on a part counts as taken even if nothing was assigned; only the update of the editor
    // is then left out.
    return true;
}
