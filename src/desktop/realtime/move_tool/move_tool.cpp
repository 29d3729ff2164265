/*
 * Turns pointer drags on a handle into a change matrix and applies it to one node, several nodes
 * or a texture placement. A press rereads the matrices through refresh and stores the drag's
 * frame, depth and start position; moves then recompute delta_ as the whole change since that
 * press, and applyDelta hands nodes just the part not yet applied. The release applies the final
 * delta with fast off and takes the result as the new base. Matrices act on row vectors, so the
 * left factor of a product works first. The state in saved_ dates from the start of the tool, not
 * of the drag, which lets cancel take back several drags together.
 */
#include "desktop/realtime/move_tool/move_tool.h"

#include "core/scene/hierarchy/group.h"
#include "core/scene/platform/messages.h"
#include "desktop/app/camera/camera_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/realtime/move_tool/texture_placement.h"
#include "desktop/realtime/overlay/view_projection.h"
#include "desktop/realtime/panels/move_control.h"
#include "desktop/realtime/realtime_context.h"
#include "engine_api/api.h"

#include <QtMath>

namespace {

constexpr int dragPollInterval = 5; // milliseconds
constexpr double rotationSnap = 15; // degrees, with Shift
// Used when the handles' centre is outside the view: a drag of 90 pixels turns by 45 degrees.
constexpr double degreesPerPixel = 0.5;
// A drag of 2 world units along an axis gives a factor of 0.5 * 2 + 1 = 2, and the same drag
// backwards gives 1/2.
constexpr double scalePerUnit = 0.5;
// Keeps the scale matrix invertible, which applyDelta needs when it divides out the delta applied
// before.
constexpr double smallestFactor = 1e-5;

zevMatrix translation(const zevVector& offset)
{
    zevMatrix matrix;
    matrix.translate(offset);
    return matrix;
}

/// The axes' directions, without their lengths or the translation.
zevMatrix directionsOf(const zevMatrix& source, double* unitScale)
{
    zevMatrix directions;
    double largestReciprocal = 0;
    for (int r = 0; r < 3; ++r) {
        const zevVector axis = source.row(r);
        const double size = length(axis);
        // An axis scaled to nothing has no direction and stays the zero vector, which avoids a
        // division by zero.
        directions.set_row(r, size > 0 ? axis * (1 / size) : zevVector());
        // The largest reciprocal belongs to the shortest axis: rows of length 2, 4 and 4 give 0.5,
        // so a world length of 6 counts as 3 units of the node.
        largestReciprocal = std::max(largestReciprocal, size > 0 ? 1 / size : 0);
    }
    if (unitScale)
        *unitScale = largestReciprocal > 0 ? largestReciprocal : 1;
    return directions;
}

// Null while there is no realtime context or no control, so callers test the result before using
// it.
LumMoveControl* controlOf(LumContext& context)
{
    return context.realtimeContext ? context.realtimeContext->moveControl.data() : nullptr;
}

} // namespace

// The context is kept by reference and has to outlive the tool, and its render context must
// already exist here. A renderer shutdown is handled like a new scene, since both invalidate what
// the tool points to.
LumMoveTool::LumMoveTool(LumContext* context) : context_(*context)
{
    connect(context, &LumContext::newScene, this, &LumMoveTool::new_scene);
    connect(context_.renderContext, &LumRenderContext::apiShutdown, this, &LumMoveTool::new_scene);
}

void LumMoveTool::new_scene()
{
    // Mode and handle are cleared before stop, which then finds the tool inactive and skips its
    // work on the renderer's scene.
    mode_ = LumMoveGizmo::None;
    handle_ = LumMoveGizmo::NoHandle;
    stop();
    node_ = nullptr;
    nodes_.clear();
    groupPress_.clear();
    saved_.clear();
}

void LumMoveTool::moveSelection(bool scaleFirst, LumUndo::Act act)
{
    pickedByClick_ = false;
    act_ = act;
    texture_ = false;
    if (!context_.selection->hasSelection())
        return;

    // Other kinds of node are neither moved themselves nor count as a selected parent below.
    const auto movable = [](const LumNode* node) {
        return node->kind == LumNode::Group || node->kind == LumNode::Object || node->kind == LumNode::Instance;
    };
    LumNodeList nodes;
    for (LumNode* node : context_.selection->nodes()) {
        // A node below a selected movable one already moves with it; listing both would apply the
        // motion to it twice. The walk goes up through all parents, so a selected grandparent
        // counts too.
        bool underSelected = false;
        for (const LumNode* above = node->parent; above && !underSelected; above = above->parent)
            underSelected = above->selected && movable(above);
        if (movable(node) && !underSelected && !node->deleted)
            nodes.push_back(node);
    }

    if (nodes.empty()) {
        mode_ = LumMoveGizmo::None;
    } else if (nodes.size() == 1) {
        // A single node starts with translation whatever scaleFirst says.
        node_ = nodes.front();
        startSingle();
    } else {
        mode_ = scaleFirst ? LumMoveGizmo::Scale : LumMoveGizmo::Translate;
        handle_ = LumMoveGizmo::NoHandle;
        startGroup(nodes);
        showControl();
        if (LumMoveControl* control = controlOf(context_))
            control->setAxesGlobal(true);
    }
    emit changed();
}

void LumMoveTool::moveAtPixel(QPoint point)
{
    texture_ = false;
    zevRT_pick hit;
    if (!context_.sceneModel->pickHit(point.x(), point.y(), hit)) {
        mode_ = LumMoveGizmo::None;
        emit changed();
        return;
    }
    dragStart_ = point;
    objectId_ = hit.object_id;
    act_ = LumUndo::Act::MovePart;
    if ((node_ = context_.sceneModel->modelNodeOfObject(hit.object_id))) {
        // The distance to the surface that was hit is kept: pickedByClick_ stops refresh from
        // replacing it with the distance to the centre.
        distance_ = float(hit.distance);
        pickedByClick_ = true;
        startSingle();
    }
    emit changed();
}

void LumMoveTool::moveTextureMapping(int objectId, int layer, bool allLayers)
{
    LumNode* node = context_.sceneModel->modelNodeOfObject(objectId);
    if (!node || !placement_ || !placement_->hasLayer(layer)) {
        zev_warning("Cannot find object being moved\n");
        return;
    }
    // The object, layer and texture flag must be set before startSingle, because refresh reads
    // them to find the model's matrix and the placement.
    node_ = node;
    objectId_ = objectId;
    textureLayer_ = layer;
    allLayers_ = allLayers;
    texture_ = true;
    pickedByClick_ = false;
    startSingle();
    if (LumMoveControl* control = controlOf(context_))
        control->showForTexture();
    emit changed();
}

void LumMoveTool::setTexturePlacement(LumTexturePlacement* placement)
{
    // The old move ends while placement_ still points to the material it belongs to.
    if (placement != placement_ && isMovingTexture())
        stop();
    placement_ = placement;
}

// Expects node_ and texture_ to be set, and for a texture also objectId_ and textureLayer_. Starts
// in translate mode and stores the state to which cancel returns.
void LumMoveTool::startSingle()
{
    mode_ = LumMoveGizmo::Translate;
    handle_ = LumMoveGizmo::NoHandle;
    group_ = false;
    nodes_.clear();
    delta_ = {};
    // Comes before saved_ is filled, since it is what reads the current placement into
    // textureStart_.
    refresh(true);
    if (texture_) {
        saved_ = {{textureStart_, {}}};
    } else {
        saved_.resize(1);
        context_.sceneModel->nodeMatrices(node_, saved_[0].first, saved_[0].second);
        showControl();
    }
    // Passed on after refresh, which switches global mode off for textures.
    if (LumMoveControl* control = controlOf(context_))
        control->setAxesGlobal(global_);
}

void LumMoveTool::startGroup(const LumNodeList& nodes)
{
    texture_ = false;
    delta_ = {};
    global_ = true;
    group_ = true;
    node_ = nullptr;
    nodes_ = nodes;
    reference_ = {};
    // Sized before refresh, which writes one world matrix per node into it by index.
    groupPress_.resize(nodes.size());
    refresh(true);
    saved_.resize(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i)
        context_.sceneModel->nodeMatrices(nodes[i], saved_[i].first, saved_[i].second);
}

void LumMoveTool::showControl()
{
    LumMoveControl* control = controlOf(context_);
    if (!control || texture_)
        return;
    // The control counts its modes from 0, so Translate, Rotate and Scale become 0, 1 and 2; None
    // and Position leave it as it is.
    if (mode_ >= LumMoveGizmo::Translate && mode_ <= LumMoveGizmo::Scale)
        control->showForMode(mode_ - LumMoveGizmo::Translate);
}

// Makes the present state the base for the next delta. The old delta and angles are dropped
// because the matrices read here already contain them; keeping them would apply the motion again.
void LumMoveTool::refresh(bool measure)
{
    lastApplied_ = {};
    delta_ = {};
    angles_ = {};
    zevMatrix local;
    if (group_) {
        for (size_t i = 0; i < nodes_.size(); ++i)
            context_.sceneModel->nodeMatrices(nodes_[i], groupPress_[i], local);
        // The first node lends the group its axes when global mode is off.
        reference_ = groupPress_.empty() ? zevMatrix() : groupPress_.front();
    } else if (texture_) {
        global_ = false;
        context_.sceneModel->modelMatrixOfObject(objectId_, reference_);
        textureStart_ = textureCurrent_ = placement_ ? placement_->placement(textureLayer_) : zevMatrix();
        mappingKind_ = placement_ ? placement_->mappingKind(textureLayer_) : 0;
    } else if (node_) {
        context_.sceneModel->nodeMatrices(node_, reference_, local);
    }

    // A single node's centre is otherwise carried along from pivot_, which is fixed in its own
    // space, so its bounds need not be fetched again. A texture keeps the position that applyDelta
    // left. A group is measured afresh each time.
    if (measure || group_)
        measureCentre();
    else if (node_ && !texture_)
        position_ = reference_.transform_pos(pivot_);
    updateOrientation(texture_ ? textureToWorld(textureCurrent_) : reference_);

    if (!pickedByClick_)
        distance_ = float(length(zevVector(context_.cameraContext->position()) - position_));
}

void LumMoveTool::measureCentre()
{
    // The bounds are the renderer's, which may not have taken the last edits yet.
    context_.sceneModel->applyCommands();
    if (group_) {
        zevBox bounds;
        for (LumNode* node : nodes_)
            node->boundingBox(bounds);
        position_ = pivot_ = bounds.is_empty() ? zevVector() : bounds.center();
    } else if (texture_) {
        zevBox bounds;
        const bool found = context_.sceneModel->objectBounds(objectId_, bounds) && !bounds.is_empty();
        if (!found)
            zev_critical("Cannot find object with id %d\n", objectId_);
        // Box, sphere and cylinder mappings are handled from the middle of the object; for other
        // kinds the handles sit at the origin of the placement itself.
        const bool centred = mappingKind_ >= LumTexturePlacement::Box && mappingKind_ <= LumTexturePlacement::Cylinder;
        if (found)
            position_ = pivot_ = centred ? bounds.center() : textureToWorld(textureCurrent_).translation();
    } else if (node_) {
        position_ = context_.sceneModel->nodeCenter(node_);
        // Stored in the node's own space so that it stays valid when the node moves. The inverse
        // relies on reference_ having been read just before.
        pivot_ = reference_.inverse().transform_pos(position_);
    }
}

void LumMoveTool::updateOrientation(const zevMatrix& source)
{
    orientation_ = directionsOf(source, &unitScale_);
    // Groups and textures are measured in world lengths along unit axes, so no conversion into a
    // node's units applies.
    if (group_ || texture_)
        unitScale_ = 1;
}

zevMatrix LumMoveTool::textureToWorld(const zevMatrix& placement) const
{
    // The placement is relative to the model: it acts first, then the model's world matrix.
    return placement * reference_;
}

void LumMoveTool::stop()
{
    // Noted before the reset, because it decides whether the interaction flag and the animation's
    // rest places are touched. A stop of an idle tool thus leaves an interaction begun elsewhere
    // running.
    const bool wasActive = mode_ != LumMoveGizmo::None || handle_ != LumMoveGizmo::NoHandle;
    mode_ = LumMoveGizmo::None;
    handle_ = LumMoveGizmo::NoHandle;
    if (context_.interacting && wasActive)
        context_.interacting = false;
    if (LumMoveControl* control = controlOf(context_))
        control->closePanel();
    if (context_.selection)
        context_.selection->clear(true);

    // Animations take the new places as where they rest.
    if (zevRT_api* api = context_.renderContext->api; wasActive && api && context_.renderContext->hasScene()) {
        const float time = context_.sceneModel->animationTime();
        // The locations are updated at time 0, and the time shown before is set again afterwards.
        api->set_time(0);
        api->run_on_render_thread([api] {
            zev_scene_hierarchy_update_locations(*api->scene());
            return false;
        });
        api->set_time(time);
    }
    emit changed();
}

void LumMoveTool::cancel()
{
    if (!isActive())
        return;
    // The old placement becomes the start, and with an identity delta applyDelta below writes
    // exactly that back to the layers. Nodes get their saved world and local matrices directly.
    if (texture_ && !saved_.empty()) {
        textureStart_ = saved_.front().first;
    } else if (group_) {
        for (size_t i = 0; i < nodes_.size() && i < saved_.size(); ++i)
            context_.sceneModel->setNodeMatrices(nodes_[i], saved_[i].first, saved_[i].second);
    } else if (node_ && !saved_.empty()) {
        context_.sceneModel->setNodeMatrices(node_, saved_.front().first, saved_.front().second);
    }
    lastApplied_ = delta_ = {};
    if (texture_)
        applyDelta(false);
    stop();
}

void LumMoveTool::refreshIfActive()
{
    // Others may have changed the matrices, so they are read again; a single node's centre follows
    // through its pivot.
    if (isActive())
        refresh(group_);
    emit changed();
}

void LumMoveTool::setMode(int mode)
{
    mode_ = mode;
    handle_ = LumMoveGizmo::NoHandle;
    emit changed();
}

void LumMoveTool::setGlobal(bool global)
{
    // Has no lasting effect during a texture move, where refresh sets it back to false.
    global_ = global;
    if (isActive())
        refresh(false);
    emit changed();
}

void LumMoveTool::snapToGround()
{
    if (!isActive() || texture_)
        return;
    const LumNodeList nodes = group_ ? context_.selection->nodes() : LumNodeList{node_};
    context_.sceneModel->alignNodes(nodes, true, false);
    context_.sceneModel->applyCommands();
    // The nodes have moved without a drag, so matrices and centre are both read again.
    refresh(true);
    emit changed();
}

LumMoveGizmo LumMoveTool::gizmo() const
{
    LumMoveGizmo gizmo;
    gizmo.position = position_;
    // The default matrix is the identity, which lines the handles up with the world axes.
    gizmo.orientation = global_ ? zevMatrix() : orientation_;
    gizmo.mode = mode_;
    gizmo.activeHandle = handle_;
    if (texture_) {
        using enum LumMoveGizmo::Guide;
        gizmo.guide = mappingKind_ == LumTexturePlacement::Sphere     ? Sphere
                      : mappingKind_ == LumTexturePlacement::Cylinder ? Cylinder
                                                                      : Box;
    }
    return gizmo;
}

void LumMoveTool::draw(QPainter& painter, const LumViewProjection& projection) const
{
    if (isActive())
        gizmo().draw(painter, projection);
}

bool LumMoveTool::mousePress(const LumMouse& mouse)
{
    // Events with Alt are left to the camera, and without a renderer there are no rays to drag
    // along.
    if (!isActive() || mouse.modifiers == Qt::AltModifier || !mouse.buttons.testFlag(Qt::LeftButton) ||
        !context_.renderContext->api)
        return false;
    if (mode_ == LumMoveGizmo::Position) {
        // The press itself already places the texture, so its undo step has to come first.
        if (texture_)
            recordUndo();
        const bool placed = texture_ && placeTexture(mouse.point);
        handle_ = placed ? LumMoveGizmo::PlacedTexture : LumMoveGizmo::NoHandle;
        return placed;
    }

    // Takes the matrices as they are now as the base of this drag, so that edits made since the
    // last one are not lost. The handles are then picked at this same position.
    refresh(false);
    const std::optional<LumViewProjection> projection =
        LumViewProjection::ofScene(*context_.renderContext->api, viewSize_);
    handle_ = projection ? gizmo().pick(*projection, mouse.point) : LumMoveGizmo::NoHandle;
    dragStart_ = mouse.point;
    if (handle_ == LumMoveGizmo::NoHandle)
        return false;

    dragStartPosition_ = position_;
    gizmoMinusEye_ = position_ - projection->eye();
    // The distance along the viewing direction, not along the line to the eye; screenDelta uses it
    // to lay its plane through the handles.
    depth_ = dot(gizmoMinusEye_, normalized(zevVector(context_.cameraContext->direction())));
    gizmoOnScreen_ = projection->point(position_);
    // A centre outside the view is dropped, and rotationDelta then counts pixels instead of
    // measuring angles around it.
    if (gizmoOnScreen_ && !QRectF(QPointF(), QSizeF(viewSize_)).contains(*gizmoOnScreen_))
        gizmoOnScreen_.reset();

    context_.interacting = true;
    // The undo step waits for the first move, so a click on a handle without a drag leaves none
    // behind.
    undoPending_ = true;
    dragStartOrientation_ = orientation_;
    const bool ownAxes = !global_ && (group_ || texture_);
    // A group or texture in its own axes is changed in world space, so this frame turns the change
    // into the handles' axes and back. A single node in its own axes needs none, as its delta is
    // already in its own space.
    frame_ = ownAxes ? orientation_ : zevMatrix();
    frameInverse_ = frame_.inverse();
    context_.restartFramePolling(dragPollInterval, false);
    emit changed();
    return true;
}

bool LumMoveTool::mouseMove(const LumMouse& mouse)
{
    if (mouse.modifiers.testFlag(Qt::AltModifier) || handle_ == LumMoveGizmo::NoHandle)
        return false;
    if (mode_ == LumMoveGizmo::Position) {
        if (texture_)
            placeTexture(mouse.point);
        return true;
    }
    // Runs once per drag and before the first applyDelta, so the step holds the matrices from
    // before the motion.
    if (std::exchange(undoPending_, false))
        recordUndo();
    context_.interacting = true;
    if (updateDelta(mouse))
        applyDelta(true);
    return true;
}

bool LumMoveTool::mouseRelease(const LumMouse& mouse)
{
    context_.interacting = false;
    if (mode_ == LumMoveGizmo::Position) {
        // Used up only if the press had placed the texture.
        return std::exchange(handle_, LumMoveGizmo::NoHandle) != LumMoveGizmo::NoHandle;
    }
    if (handle_ == LumMoveGizmo::NoHandle || mode_ == LumMoveGizmo::None)
        return false;

    // A release always ends the drag, so that later moves cannot drag on without a button.
    const bool navigating = mouse.modifiers == Qt::AltModifier;
    // With Alt held the drag still ends, but the event is passed on so that the camera sees the
    // release too.
    endDrag(mouse);
    return !navigating;
}

void LumMoveTool::endDrag(const LumMouse& mouse)
{
    // With Alt the pointer's last position is ignored and the delta stays at the last move. If the
    // undo step is still pending, there was no move and nothing is applied at all.
    if (mouse.modifiers != Qt::AltModifier && !undoPending_)
        updateDelta(mouse);
    if (!undoPending_)
        applyDelta(false);
    undoPending_ = false;
    refresh(false);
    // Cleared last, because updateDelta above still needs to know the handle.
    handle_ = LumMoveGizmo::NoHandle;
    emit changed();
}

// Returns whether there is something to apply; a rotation reports false when the angle is
// unchanged or cannot be measured, and then keeps the former delta.
bool LumMoveTool::updateDelta(const LumMouse& mouse)
{
    switch (mode_) {
    case LumMoveGizmo::Translate:
        delta_ = translationDelta(mouse.point);
        return true;
    case LumMoveGizmo::Rotate:
        if (const std::optional<zevMatrix> turn = rotationDelta(mouse)) {
            delta_ = *turn;
            return true;
        }
        return false;
    case LumMoveGizmo::Scale:
        delta_ = scaleDelta(mouse.point);
        return true;
    default:
        return false;
    }
}

zevVector LumMoveTool::screenDelta(QPoint point) const
{
    zevRT_api& api = *context_.renderContext->api;
    zevVector from[2], way[2];
    // Without both rays there is no motion to measure, and the zero vector stands for the drag's
    // start.
    if (!api.primary_ray(dragStart_.x(), dragStart_.y(), from[0], way[0]) ||
        !api.primary_ray(point.x(), point.y(), from[1], way[1]))
        return {};
    // On the plane through the handles that faces the camera, so that a drag along an axis stays on it.
    const zevVector forward = normalized(zevVector(context_.cameraContext->direction()));
    const auto onPlane = [&](int i) {
        const double along = dot(normalized(way[i]), forward);
        // A slanted ray has farther to go to the plane: at depth 10 and 60 degrees from the
        // viewing direction it travels 10 / 0.5 = 20. A ray nearly parallel to the plane would go
        // off to infinity, so it gets the plain distance instead.
        return from[i] + normalized(way[i]) * (along > 1e-6 ? depth_ / along : double(distance_));
    };
    const zevVector motion = onPlane(1) - onPlane(0);
    // Uses the axes from the press, since orientation_ turns with the object while the drag is
    // applied.
    return global_ ? motion : dragStartOrientation_.inverse().transform_dir(motion);
}

zevMatrix LumMoveTool::translationDelta(QPoint point) const
{
    // In the node's own axes, a world length is that many units of the node.
    const zevVector motion = screenDelta(point);
    zevVector kept(0, 0, 0);
    switch (handle_) {
    case LumMoveGizmo::ArrowX:
        kept.x = motion.x;
        break;
    case LumMoveGizmo::ArrowY:
        kept.y = motion.y;
        break;
    case LumMoveGizmo::ArrowZ:
        kept.z = motion.z;
        break;
    case LumMoveGizmo::Plane:
        // The plane handle moves along X and Z together and leaves Y alone.
        kept = {motion.x, 0, motion.z};
        break;
    default:
        break;
    }
    if (!global_ && !group_ && !texture_)
        kept = kept * unitScale_;
    else if (global_ && !group_ && !texture_)
        kept = kept * (unitScale_ * reference_.largest_scale_factor());
    // Into the drag's axes, the shift there, and back; with an identity frame just the shift
    // remains.
    return frameInverse_ * translation(kept) * frame_;
}

std::optional<zevMatrix> LumMoveTool::rotationDelta(const LumMouse& mouse)
{
    const int ring = handle_ - LumMoveGizmo::RingX;
    // The three rings are numbered in a row, so the difference is the axis: RingX gives 0, RingZ
    // gives 2.
    if (ring < 0 || ring > 2)
        return {};
    zevVector angles(0, 0, 0);
    double* angle = ring == 0 ? &angles.x : ring == 1 ? &angles.y : &angles.z;
    if (gizmoOnScreen_) {
        const QPointF c = *gizmoOnScreen_;
        const QPointF from = QPointF(dragStart_) - c, to = QPointF(mouse.point) - c;
        constexpr double shortest = 1e-5;
        // At the centre itself the pointer has no angle, so the last turn is kept.
        if ((std::abs(from.x()) < shortest && std::abs(from.y()) < shortest) ||
            (std::abs(to.x()) < shortest && std::abs(to.y()) < shortest))
            return {};
        const double a0 = qRadiansToDegrees(std::atan2(from.y(), from.x()));
        const double a1 = qRadiansToDegrees(std::atan2(to.y(), to.x()));
        zevVector axis(ring == 0, ring == 1, ring == 2);
        // The sign depends on whether the axis points away from the eye or towards it. Seen from
        // the other side, the same turn runs the opposite way on the screen. A jump where atan2
        // wraps adds a full 360 degrees, which leaves the rotation the same, snapped or not.
        if (!global_)
            axis = dragStartOrientation_.transform_dir(axis);
        *angle = dot(axis, gizmoMinusEye_) >= 0 ? a1 - a0 : a0 - a1;
    } else {
        const QPoint moved = mouse.point - dragStart_;
        *angle = (ring == 1 ? moved.x() : moved.y()) * degreesPerPixel;
    }
    if (mouse.modifiers.testFlag(Qt::ShiftModifier))
        *angle = std::floor(*angle / rotationSnap + 0.5) * rotationSnap;
    // Compares with the angle last applied, so that pointer moves within one snapping step cause
    // no new work.
    if (length(angles - angles_) < 1e-5)
        return {};
    angles_ = angles;

    zevMatrix turn;
    turn.rotate_deg(angles.x, angles.y, angles.z);
    return aroundCentre(frameInverse_ * turn * frame_);
}

zevMatrix LumMoveTool::scaleDelta(QPoint point) const
{
    const zevVector d = screenDelta(point);
    // Growing and shrinking mirror each other and the factor stays positive, so dragging back to
    // the start gives exactly 1 and no drag flips the object.
    const auto factor = [](double along) {
        const double f = std::abs(scalePerUnit * along) + 1;
        return along < 0 ? 1 / f : f;
    };
    zevVector f{1, 1, 1};
    switch (handle_) {
    case LumMoveGizmo::ScaleX:
        f.x = factor(d.x);
        break;
    case LumMoveGizmo::ScaleY:
        f.y = factor(d.y);
        break;
    case LumMoveGizmo::ScaleZ:
        f.z = factor(d.z);
        break;
    case LumMoveGizmo::ScaleAll: {
        // The length has no sign, so the side of the press point decides: left of it shrinks,
        // right of it grows.
        const double uniform = scalePerUnit * length(d) + 1;
        f = zevVector(1, 1, 1) * (point.x() < dragStart_.x() ? 1 / uniform : uniform);
        break;
    }
    default:
        break;
    }
    for (double* component : {&f.x, &f.y, &f.z}) {
        if (std::abs(*component) <= smallestFactor)
            *component = smallestFactor;
    }
    zevMatrix stretch;
    stretch.scale(f.x, f.y, f.z);
    return aroundCentre(frameInverse_ * stretch * frame_);
}

zevMatrix LumMoveTool::aroundCentre(const zevMatrix& change) const
{
    // A single node in its own axes turns about its centre in its own space; all else about the world position.
    const zevVector centre = !global_ && !group_ && !texture_ ? pivot_ : dragStartPosition_;
    // Moves the centre to the origin, makes the change there and moves it back, which leaves the
    // centre in place.
    return translation(-centre) * change * translation(centre);
}

void LumMoveTool::applyDelta(bool fast)
{
    LumSceneModel& model = *context_.sceneModel;
    zevMatrix worldMotion; // what the delta does in the world
    if (texture_) {
        const zevMatrix startToWorld = textureToWorld(textureStart_);
        // Start placement to world, then the delta in the world, then back into the model's space.
        // As this begins from the placement at the press, no increment is needed.
        textureCurrent_ = startToWorld * delta_ * reference_.inverse();
        for (const int layer : movedLayers())
            placement_->setPlacement(layer, textureCurrent_);
        placement_->updateMaterial();
        worldMotion = delta_;
        updateOrientation(textureToWorld(textureCurrent_));
    } else if (group_) {
        // Nodes already carry the last delta, so it is divided out first: after a shift of 3, a
        // total of 5 applies just 2 more.
        const zevMatrix increment = delta_ * lastApplied_.inverse();
        lastApplied_ = delta_;
        for (size_t i = 0; i < nodes_.size(); ++i)
            model.transformNode(nodes_[i], groupPress_[i] * increment * groupPress_[i].inverse(), fast);
        worldMotion = delta_;
        updateOrientation(reference_ * delta_);
    } else if (node_) {
        // A global delta acts in the world and is rewritten for the node's own space; otherwise it
        // is there already.
        const zevMatrix own = global_ ? reference_ * delta_ * reference_.inverse() : delta_;
        const zevMatrix increment = own * lastApplied_.inverse();
        lastApplied_ = own;
        model.transformNode(node_, increment, fast);
        worldMotion = reference_.inverse() * own * reference_;
        updateOrientation(own * reference_);
    }
    // Computed from the press position, so rounding errors do not add up over a long drag.
    position_ = worldMotion.transform_pos(dragStartPosition_);
    context_.restartFramePolling(dragPollInterval, false);
    emit changed();
}

void LumMoveTool::recordUndo()
{
    // A texture's placement belongs to its material, which keeps its own undo steps.
    if (texture_) {
        if (placement_)
            placement_->recordUndo();
        return;
    }
    LumUndo& undo = *context_.undo;
    // Rotating and scaling name themselves; a translation takes the name of the action that
    // started the tool.
    const LumUndo::Act act = mode_ == LumMoveGizmo::Rotate  ? LumUndo::Act::Rotate
                             : mode_ == LumMoveGizmo::Scale ? LumUndo::Act::Scale
                                                            : act_;
    const auto record = [&](LumNode* node) {
        // The saved matrices are those of the transform target, which need not be the node itself.
        LumNode* target = node->transformTarget();
        LumUndo_elem* element = undo.push(LumUndo::MoveNode, target);
        element->act = act;
        element->worldMatrix = target->worldMatrix;
        element->localMatrix = target->localMatrix;
    };
    if (!group_) {
        if (node_)
            record(node_);
        return;
    }
    // Stays alive over the loop so that all nodes of the group form one undo step.
    const LumUndo::Group step(undo);
    for (LumNode* node : nodes_)
        record(node);
}

std::vector<int> LumMoveTool::movedLayers() const
{
    // A label moves alone, even when all layers are to be moved.
    if (textureLayer_ >= LumTexturePlacement::labelLayer)
        return placement_->hasLayer(textureLayer_) ? std::vector{textureLayer_} : std::vector<int>{};
    std::vector<int> layers;
    for (const int layer : {0, 2, 1, 3}) {
        if ((layer == textureLayer_ || allLayers_) && placement_->hasLayer(layer))
            layers.push_back(layer);
    }
    return layers;
}

bool LumMoveTool::placeTexture(QPoint point)
{
    if (!placement_)
        return false;
    bool placed = false;
    for (const int layer : movedLayers())
        placed = placement_->moveToImagePoint(layer, point.x(), point.y());
    placement_->updateMaterial();
    return placed;
}
