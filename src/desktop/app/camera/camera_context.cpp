/*
 * Keeps the camera of the view in two linked forms: a frame of position, direction and up that the
 * navigation matrix moves, and the record that goes to the scene. Setters alter one of them and
 * end in apply(), mostly by way of change(), which also marks the camera as modified. apply()
 * overwrites the record's placement from the frame, derives the orbit and, once a scene is loaded,
 * stores the record and announces it. Code that writes a placement into the record must therefore
 * call takePlacement() or rebuildFromRecord() before apply(), or the old frame wins.
 */
#include "desktop/app/camera/camera_context.h"

#include "core/scene/info.h"
#include "core/scene/platform/messages.h"
#include "desktop/app/camera/lens.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"

namespace {

constexpr const char* savedCamera = "last_active";
constexpr const char* freeCamera = "active";

constexpr float presetFov = 54.4322f;
constexpr double presetDistance = 1.5; // diagonals of the scene
constexpr float defaultFov = 30;
constexpr float shortestDistance = 1e-5f;

struct Preset {
    zevVector direction, up;
};

/// In the order of `LumCameraContext::View`.
constexpr Preset presets[] = {
    {{0, 0, -1}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}},   {{1, 0, 0}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 1, 0}}, {{0, -1, 0}, {0, 0, -1}}, {{0, 1, 0}, {0, 0, 1}},
};

// Looks from the box's upper corner to its centre: a box from 0 to 2 puts the camera at (2, 2, 2).
LumCameraRecord cameraFromCorner(const zevBox& box)
{
    return {.position = zevVectorf(box.upper),
            .direction = zevVectorf(normalized(box.center() - box.upper)),
            .field_of_view = defaultFov};
}

} // namespace

LumCameraContext::LumCameraContext(LumContext* owner) : owner_(owner)
{
    connect(owner, &LumContext::newScene, this, &LumCameraContext::new_scene);
}

zevRT_api* LumCameraContext::api() const
{
    return owner_->renderContext->api;
}

// Empty bounds become the cube from -1 to 1, so callers get a usable centre and a diagonal of
// about 3.46 rather than zero.
zevBox LumCameraContext::sceneBounds() const
{
    zevBox box;
    const std::lock_guard lock(*api());
    zev_info(*api()->scene(), zevQUERY_BOUNDS, &box);
    return box.is_empty() ? zevBox{zevVector(-1), zevVector(1)} : box;
}

// Stores the record as it stands, so it must be called before the change that it is to undo.
void LumCameraContext::recordUndo(int type)
{
    owner_->undo->push(LumUndo::Type(type))->camera = record_;
}

void LumCameraContext::apply()
{
    const zevMatrix toWorld = navigation();
    record_.position = zevVectorf(toWorld.transform_pos(position_));
    record_.direction = zevVectorf(toWorld.transform_dir(direction_));
    record_.up = zevVectorf(toWorld.transform_dir(up_));
    record_.focal_length = focalLength();
    deriveOrbit();
    // Before a scene is loaded the record and orbit are still brought up to date, but nothing is
    // stored or announced.
    if (owner_->renderContext->sceneLoaded) {
        storeCamera();
        emit cameraUpdated();
    }
}

void LumCameraContext::change()
{
    // Set before apply(), so that receivers of cameraUpdated already see the flag.
    cameraModified = true;
    apply();
}

void LumCameraContext::storeCamera()
{
    owner_->sceneModel->setActiveCameraRecord(record_);
}

void LumCameraContext::takePlacement()
{
    // The record's placement already includes the drags; keeping their matrices would apply them a
    // second time.
    base_ = drag_ = {};
    position_ = record_.position;
    direction_ = normalized(zevVector(record_.direction));
    up_ = normalized(zevVector(record_.up));
}

void LumCameraContext::rebuildFromRecord()
{
    takePlacement();
    twist_ = 0;
    // A record without a valid look-at point orbits the centre of the scene.
    centre_ = record_.look_at_valid ? zevVector(record_.look_at) : sceneBounds().center();
    // With depth of field off, the record's own focus distance and f-stop are replaced by these
    // starting values.
    if (!record_.depth_of_field) {
        record_.focus_distance = 5;
        record_.fstop = 1;
    }
}

void LumCameraContext::setCameraRecord(const LumCameraRecord& record)
{
    record_ = record;
    // A camera just taken over counts as unmodified, hence apply() below instead of change().
    cameraModified = false;
    rebuildFromRecord();
    apply();
}

void LumCameraContext::new_scene()
{
    if (!api())
        return;
    stayAboveGround_ = false;
    setCameraRecord(readSceneCamera());
    // apply() announces the camera only once a scene counts as loaded; this signal goes out either
    // way.
    emit cameraUpdated();
}

LumCameraRecord LumCameraContext::readSceneCamera()
{
    LumCameraRecord camera;
    // The first name found wins. Failing both, the unnamed camera is tried, and last a view from
    // the corner of the bounds.
    for (const char* name : {savedCamera, freeCamera})
        if (api()->get_camera(name, camera)) {
            api()->use_camera(name);
            return camera;
        }
    if (!api()->get_camera({}, camera)) {
        zev_warning("No camera in input file?\n");
        camera = cameraFromCorner(sceneBounds());
    }
    // The scene model has no camera nodes yet.
    api()->set_camera(camera);
    return camera;
}

void LumCameraContext::useCamera(const QString& name)
{
    const std::string stored = name == "Last Saved" ? savedCamera : name.toStdString();

    // What has been sent to that camera must have arrived before it is read.
    api()->use_camera(stored);
    api()->flush_commands(true);
    // An unknown name leaves the present record in place, yet newCamera is still emitted.
    if (LumCameraRecord camera; api()->get_camera(stored, camera))
        setCameraRecord(camera);
    emit newCamera();
}

void LumCameraContext::filmThrough(const QString& name)
{
    // Copied first, because useCamera() overwrites the record.
    const LumCameraRecord shown = record_;
    useCamera(name);
    // With depth of field off on both sides, the f-stop and focus distance do not count as a
    // difference.
    const bool sameLens =
        record_.depth_of_field == shown.depth_of_field &&
        (!shown.depth_of_field || (record_.fstop == shown.fstop && record_.focus_distance == shown.focus_distance));
    if (sameLens)
        return;
    Look look{record_, true};
    look.record.depth_of_field = shown.depth_of_field;
    look.record.fstop = shown.fstop;
    look.record.focus_distance = shown.focus_distance;
    restoreLook(look);
}

void LumCameraContext::resetCamera()
{
    base_ = drag_ = {};
    twist_ = 0;
    cameraModified = false;
    updateOrbit();
    apply();
    useCamera(savedCamera);
}

void LumCameraContext::saveCamera()
{
    savedRecord_ = record_;
    savedStayAboveGround_ = stayAboveGround_;
}

void LumCameraContext::restoreCamera()
{
    // Only the placement comes back; the lens stays as it is now. Saved at 30 degrees and restored
    // at 50, the camera returns to its old place with 50.
    const LumCameraRecord lens = std::exchange(record_, savedRecord_);
    record_.field_of_view = lens.field_of_view;
    record_.depth_of_field = lens.depth_of_field;
    record_.fstop = lens.fstop;
    record_.focus_distance = lens.focus_distance;
    stayAboveGround_ = savedStayAboveGround_;
    // Not rebuildFromRecord(), which would also reset the twist and the centre of the orbit.
    takePlacement();
    apply();
}

void LumCameraContext::restoreLook(const Look& look)
{
    const LumUnchangedScene unchanged(*owner_->sceneModel);
    LumUndo& undo = *owner_->undo;
    // Put back at the end instead of set to false, so that a call made while an undo is being
    // applied does not end that state early.
    const bool wasApplying = undo.applying();
    undo.setApplying(true);
    record_ = look.record;
    cameraModified = look.moved;
    rebuildFromRecord();
    apply();
    undo.setApplying(wasApplying);
}

void LumCameraContext::setViewOrientation(int view)
{
    // Values outside 1 to 6 have no preset and are ignored.
    if (view < Front || view > Bottom)
        return;
    const Preset& preset = presets[view - Front];
    const zevBox box = sceneBounds();
    // Backs away from the centre against the viewing direction. For a cube of edge 2 the diagonal
    // is 3.46, so the front view stands about 5.2 in front of the centre.
    record_.position = zevVectorf(box.center() - preset.direction * (presetDistance * length(box.size())));
    record_.direction = zevVectorf(preset.direction);
    record_.up = zevVectorf(preset.up);
    record_.field_of_view = presetFov;
    rebuildFromRecord();
    change();
}

void LumCameraContext::setPosition(const zevVector& position)
{
    // apply() multiplies by the navigation matrix, so the inverse is stored here to make the
    // wanted world position come out.
    position_ = navigation().inverse().transform_pos(position);
    change();
}

void LumCameraContext::setDirection(const zevVector& direction)
{
    direction_ = navigation().inverse().transform_dir(normalized(direction));
    change();
}

void LumCameraContext::setUp(const zevVector& up)
{
    up_ = navigation().inverse().transform_dir(normalized(up));
    change();
}

void LumCameraContext::setLookAt(const zevVector& point)
{
    centre_ = point;
    record_.look_at = zevVectorf(point);
    // Lets rebuildFromRecord() take this point instead of the scene's centre later.
    record_.look_at_valid = true;
    setPosition(centre_ - navigation().transform_dir(direction_) * distance_);
}

void LumCameraContext::lookAtPixel(int x, int y)
{
    if (zevRT_pick pick; api()->pick(x, y, pick))
        setLookAt(pick.point);
}

void LumCameraContext::lookAtNode(LumNode* node)
{
    if (zevBox box; node && node->boundingBox(box))
        setLookAt(box.center());
}

void LumCameraContext::frameBox(const zevBox& box, bool store)
{
    // The centre is set first, since the distance that follows is measured from it.
    setLookAt(box.center());
    setDistance(false, float(length(box.size()) / LumLens::spread(fov())));
    if (store)
        api()->set_camera(record_);
}

void LumCameraContext::setDistance(bool force, float distance)
{
    if ((dragging_ && !force) || distance_ <= shortestDistance)
        return;
    // Going from distance 10 to 4 moves the camera 6 forward along its direction.
    position_ += direction_ * (distance_ - distance);
    distance_ = distance;
    change();
}

void LumCameraContext::setAngle(float& angle, float degrees)
{
    // `angle` refers to one of the orbit's members, which updateOrbit() reads, so it must be set
    // before the frame is placed.
    angle = degrees;
    updateOrbit();
    change();
}

float LumCameraContext::focalLength() const
{
    return LumLens::focalLength(fov());
}

void LumCameraContext::setFov(float degrees)
{
    if (dragging_)
        return;
    record_.field_of_view = degrees;
    change();
}

void LumCameraContext::setFocalLength(float millimetres)
{
    record_.field_of_view = LumLens::fov(millimetres);
    change();
}

void LumCameraContext::setPerspective(float millimetres)
{
    // Worked out before the focal length changes: at distance 10, going from 50 mm to 100 mm asks
    // for distance 20. The move is forced, so it also works during a drag.
    const float distance = distance_ * millimetres / focalLength();
    setFocalLength(millimetres);
    setDistance(true, distance);
}

void LumCameraContext::setOrthographic(bool orthographic)
{
    record_.orthographic = orthographic;
    change();
}

void LumCameraContext::setDofEnabled(bool enabled)
{
    recordUndo(LumUndo::DepthOfField);
    record_.depth_of_field = enabled;
    change();
    emit enableDOF(enabled);
}

void LumCameraContext::setFocusDistance(float distance)
{
    // Refused before the undo step is recorded, so a drag leaves no step without a change.
    if (dragging_)
        return;
    recordUndo(LumUndo::DepthOfField);
    record_.focus_distance = distance;
    change();
}

void LumCameraContext::focusAtPixel(int x, int y)
{
    if (zevRT_pick pick; api()->pick(x, y, pick)) {
        record_.focus_distance = float(pick.distance);
        change();
    }
}

void LumCameraContext::setFStop(float fStop)
{
    recordUndo(LumUndo::DepthOfField);
    record_.fstop = fStop;
    change();
}

void LumCameraContext::setLocked(bool locked)
{
    record_.set(LumCameraRecord::Locked, locked);
    // Uses apply() and not change(): locking does not count as moving the camera.
    apply();
    owner_->sceneModel->setActiveCameraLocked(locked);
    emit cameraUpdated();
}

void LumCameraContext::setViewset(bool viewset)
{
    record_.set(LumCameraRecord::OwnEnvironment, viewset);
    owner_->sceneModel->setActiveCameraViewset(viewset);
    apply();
    emit cameraUpdated();
}

void LumCameraContext::setStayAboveGround(bool stay)
{
    stayAboveGround_ = stay;
    // Applies the present frame again under the new setting, without marking the camera as
    // modified.
    apply();
}
