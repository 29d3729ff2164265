// The camera nodes, the active one among them, and its edit mode.

#include "engine_api/session/cameras.h"

#include "core/scene/hierarchy/animation.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/scene.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/input_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/realtime/realtime_context.h"
#include "engine_api/api.h"

#include <QCoreApplication>

#include <algorithm>
#include <mutex>

namespace {

const QString freeCameraName = QStringLiteral("Free Camera");

bool isFree(const zevCamera& camera)
{
    return qstrcmp(camera.name, zevRT_ACTIVE_CAMERA) == 0;
}

bool isListed(const zevCamera& camera)
{
    return camera.name && !camera.has(zevCamera::Default) && qstrcmp(camera.name, zevRT_SAVED_CAMERA) != 0;
}

/// True when the renderer's camera, read back as `former`, already stands as `record` asks. Only what the renderer
/// keeps is compared: the lens values of a camera without depth of field, and the distance of a perspective camera
/// without a look-at point, are not kept, and so read back as they were never set. Nor is the mark of a stored camera
/// that the view looks through, which a record taken from that camera brings along and which moves nothing.
bool standsAs(const LumCameraRecord& former, const LumCameraRecord& record)
{
    const auto shown = [](const LumCameraRecord& camera) { return camera.flags & ~zevRT_CAMERA_IN_USE; };
    if (former.position != record.position || former.direction != record.direction || former.up != record.up ||
        former.look_at_valid != record.look_at_valid || former.look_at != record.look_at ||
        former.field_of_view != record.field_of_view || former.orthographic != record.orthographic ||
        shown(former) != shown(record) || former.depth_of_field != record.depth_of_field)
        return false;
    if ((record.orthographic || record.look_at_valid) && former.distance != record.distance)
        return false;
    return !record.depth_of_field || (former.fstop == record.fstop && former.focus_distance == record.focus_distance &&
                                      former.focal_length == record.focal_length);
}

/// Animations point to their camera's item, so it lasts as long as the scene.
zevGroup_item* itemOf(zevScene& scene, zevCamera& camera)
{
    for (zevGroup_item& item : scene.root->items()) {
        if (item.type == zevITEM_CAMERA && item.camera == &camera)
            return &item;
    }
    zevGroup_item* item = scene.make_owned<zevGroup_item>(zevITEM_CAMERA);
    item->camera = &camera;
    item->owner = scene.root;
    return item;
}

LumNode* findNamed(const std::vector<std::unique_ptr<LumNode>>& nodes, const QString& name)
{
    const auto found = std::ranges::find(nodes, name, &LumNode::name);
    return found == nodes.end() ? nullptr : found->get();
}

} // namespace

LumNode* LumSceneModel::freeCameraNode() const
{
    return findNamed(cameraNodes_, freeCameraName);
}

QString LumSceneModel::shownCameraName(const LumNode& camera)
{
    const zevCamera* core = camera.kind == LumNode::Camera ? camera.camera() : nullptr;
    return core && isFree(*core) ? tr("Free Camera") : camera.name;
}

zevCamera* LumSceneModel::activeCoreCamera() const
{
    if (!activeCamera_)
        zev_warning("No active camera\n");
    return activeCamera_ ? activeCamera_->camera() : nullptr;
}

void LumSceneModel::createCameraNode(zevCamera& camera)
{
    LumNode& node = *cameraNodes_.emplace_back(std::make_unique<LumNode>(*this, LumNode::Camera, root_.get()));
    node.coreItem = itemOf(scene(), camera);
    if (zev_group_item_find(scene(), node.coreItem->id) != node.coreItem)
        zev_group_item_get_id(scene(), node.coreItem);
    node.name = isFree(camera) ? freeCameraName : QString::fromUtf8(camera.name);
    node.deleted = camera.has(zevCamera::NotSaved);

    // The free camera only borrows the flags and animations of the one that was used last.
    if (isFree(camera)) {
        camera.set(zevRT_CAMERA_IN_USE, false);
    } else {
        for (zevGroup_item& item : zev_linked(camera.animations))
            node.addAnimationNode(item);
    }
    node.registerIds();
}

/// The node's camera has left the scene. The undo history may still name the node, so it is only put aside.
void LumSceneModel::retireCameraNode(std::unique_ptr<LumNode> node)
{
    if (node.get() == activeCamera_)
        withdrawAnimations(*std::exchange(activeCamera_, nullptr));
    node->visit([this](const LumNode& part) { nodesByItemId_.remove(part.coreItem->id); });
    retiredCameraNodes_.push_back(std::move(node));
}

void LumSceneModel::rebuildCameraList()
{
    QSet<const zevCamera*> gone;
    for (const auto& node : cameraNodes_)
        gone.insert(node->camera());

    LumNode* inUse = nullptr;
    {
        const std::lock_guard lock(*api_);
        for (zevCamera& camera : zev_linked(zev_camera_get(scene()))) {
            if (isListed(camera) && !gone.remove(&camera))
                createCameraNode(camera);
        }
        for (const auto& node : cameraNodes_) {
            const zevCamera& camera = *node->camera();
            if (!gone.contains(&camera) && !node->deleted && !isFree(camera) && camera.has(zevRT_CAMERA_IN_USE))
                inUse = node.get();
        }
    }
    for (std::unique_ptr<LumNode>& node : cameraNodes_) {
        if (gone.contains(node->camera()))
            retireCameraNode(std::move(node));
    }
    std::erase(cameraNodes_, nullptr);

    setActiveCamera(inUse ? inUse : freeCameraNode(), false);
    emit cameraListChanged();
}

void LumSceneModel::withdrawAnimations(LumNode& camera)
{
    for (const auto& child : camera.children)
        emit animationLeft(static_cast<LumNode_animation*>(child.get()), false);
}

void LumSceneModel::setActiveCamera(LumNode* node, bool activate)
{
    if (!node)
        return;
    if (cameraEditing_) {
        leaveCameraEditing();
        // The view's "Editing ... camera" must not outlive edit mode; a pick still running keeps its own hint.
        const LumRealtimeContext* realtime = owner_.realtimeContext;
        if (!realtime || realtime->clickMode() == RealtimeImageClickMode::None)
            owner_.inputContext->dispatch(LumInput::HideDoneControl);
    }

    // What the view makes of the request must not be refused by the lock of the camera that it leaves.
    LumNode* previous = std::exchange(activeCamera_, node);
    if (activate)
        emit cameraRequested(QString::fromUtf8(node->camera()->name));
    applyCommands();
    {
        const std::lock_guard lock(*api_);
        for (const auto& other : cameraNodes_)
            other->camera()->set(zevRT_CAMERA_IN_USE, other.get() == node);
        if (isFree(*node->camera()))
            node->camera()->animations = nullptr;
    }
    if (previous)
        withdrawAnimations(*previous);
    if (!isFree(*node->camera()))
        announceAnimations(*node);
    emit activeCameraChanged(node);
}

bool LumSceneModel::storeActiveCamera()
{
    const zevCamera* camera = activeCoreCamera();
    if (!camera)
        return false;
    applyCommands();
    {
        const std::lock_guard lock(*api_);
        if (!zev_animations_running(camera->animations))
            return false;
    }
    // Going back to the camera in use changes nothing that the user would save. The view's depth of field goes along,
    // as it does into a still: a stored camera keeps a lens ticked outside Edit Mode only in the view.
    const LumUnchangedScene unchanged(*this);
    api_->use_camera(camera->name);
    emit animatedCameraRequested(QString::fromUtf8(camera->name));
    return true;
}

LumNode* LumSceneModel::addCamera(const QString& name)
{
    applyCommands();
    if (!api_->store_camera(name.toStdString()))
        return nullptr;
    rebuildCameraList();
    return findNamed(cameraNodes_, name);
}

void LumSceneModel::setActiveCameraRecord(const LumCameraRecord& record)
{
    const zevCamera* camera = activeCoreCamera();
    if (!camera || (camera->has(LumCameraRecord::Locked) && !cameraEditing_))
        return;
    // Handing the camera a record that leaves it where it stands is no step. The camera is read once the changes
    // still queued for it are in, not as it stood before them.
    if (owner_.configuration->undoCameraMovements && owner_.undo->topType() != LumUndo::CameraChange) {
        LumCameraRecord former;
        applyCommands();
        if (api_->get_camera({}, former) && !standsAs(former, record))
            owner_.undo->push(LumUndo::CameraChange)->camera = former;
    }
    api_->set_camera(record);
    if (cameraEditing_ && !isFree(*camera)) {
        LumCameraRecord named = record;
        named.set(zevRT_CAMERA_IN_USE);
        api_->set_named_camera(camera->name, named, true);
    }
}

void LumSceneModel::setActiveCameraLocked(bool locked)
{
    if (!activeCoreCamera())
        return;
    // A record that is still queued would bring its own flags.
    applyCommands();
    activeCamera_->setCameraLocked(locked);
}

void LumSceneModel::setActiveCameraViewset(bool viewset)
{
    if (const zevCamera* camera = activeCoreCamera())
        api_->set_camera_own_environment(camera->name, viewset);
}

void LumSceneModel::setCameraEditing(bool editing, bool notify)
{
    const zevCamera* camera = activeCoreCamera();
    if (!camera)
        return;
    if (cameraEditing_) {
        LumCameraRecord record;
        applyCommands();
        if (api_->get_camera({}, record))
            setActiveCameraRecord(record);
    }

    if (editing && !cameraEditing_) {
        lockedBeforeEditing_ = camera->has(LumCameraRecord::Locked);
        requestCameraLock(false);
        cameraEditing_ = true;
    } else if (!editing && cameraEditing_) {
        leaveCameraEditing();
    }

    if (notify && editing) {
        const QString hint = QCoreApplication::translate("MISC", "Editing %1 camera").arg(activeCamera_->name);
        owner_.inputContext->dispatch(LumInput::ShowDoneControl, hint);
    } else if (notify) {
        owner_.inputContext->dispatch(LumInput::DoneControlClosed);
    }
}

void LumSceneModel::leaveCameraEditing()
{
    cameraEditing_ = false;
    requestCameraLock(lockedBeforeEditing_);
    emit cameraEditingEnded();
}

void LumSceneModel::requestCameraLock(bool locked)
{
    setActiveCameraLocked(locked);
    emit cameraLockRequested(locked);
}
