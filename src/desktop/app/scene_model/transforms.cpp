// Moving, turning and scaling nodes. A change stands before a node's own matrices: world' = change * world.

#include "desktop/app/context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "engine_api/api.h"

#include <QSet>
#include <QtMath>

#include <algorithm>

namespace {

/// A flattened node could never be moved or restored again.
bool isInvertible(const zevMatrix& matrix)
{
    // isnormal turns down a determinant that is zero, subnormal, infinite or NaN, so scaling one
    // axis by 0 fails here, while mirroring, with a determinant of -1, passes.
    return std::isnormal(matrix.det4x4());
}

/// What has to stand before `world` so that `worldChange` acts behind it.
zevMatrix inSpaceOf(const zevMatrix& world, const zevMatrix& worldChange)
{
    // Put before `world`, the trailing inverse cancels it: world * worldChange * inverse(world) *
    // world = world * worldChange.
    return world * worldChange * world.inverse();
}

double withoutNoise(double distance)
{
    return std::abs(distance) < 1e-5 ? 0 : distance;
}

/// The nodes' transform targets, each once and without those that move along with another.
LumNodeList outermostTargets(const LumNodeList& nodes)
{
    QSet<LumNode*> all, taken;
    // The set has to be full before the next loop, since a node may come earlier in the list than
    // the ancestor that carries it.
    for (LumNode* node : nodes)
        all.insert(node->transformTarget());

    LumNodeList targets;
    for (LumNode* node : nodes) {
        LumNode* target = node->transformTarget();
        LumNode* above = target->parent;
        while (above && !all.contains(above))
            above = above->parent;
        // `above` is null only when no ancestor is a target too. Of two nested groups, the climb
        // from the inner one stops at the outer one, and the inner is left out, or it would move
        // twice.
        if (!above && !taken.contains(target)) {
            taken.insert(target);
            targets.push_back(target);
        }
    }
    return targets;
}

// Must run before the node moves, because undo hands these two matrices back to setNodeMatrices as
// the state to return to.
void recordMatrices(LumUndo& undo, LumUndo::Type type, LumNode& node, LumUndo::Act act = LumUndo::Act::OfType)
{
    LumUndo_elem* element = undo.push(type, &node);
    element->act = act;
    element->worldMatrix = node.worldMatrix;
    element->localMatrix = node.localMatrix;
}

} // namespace

/// The node's own matrices hold the change already.
void LumSceneModel::applyNodeTransform(LumNode& node, const zevMatrix& change, bool fast)
{
    // Groups and lights are sent the change alone, but objects and instances their final matrices,
    // so those have to be up to date by now.
    if (node.kind == LumNode::Group)
        api_->apply_object_transform(node.group(), change, fast);
    else if (node.kind == LumNode::Light)
        api_->apply_shader_transform(node.light(), change, fast);
    else if (node.kind == LumNode::Object || node.kind == LumNode::Instance)
        api_->set_object_transform(node.objectId, node.worldMatrix, node.localMatrix, fast);

    if (!node.children.empty()) {
        // With world = change * old, this product equals inverse(old) * change * old, so it comes
        // out the same although the node has moved already. A child's new world is its old one *
        // worldChange.
        const zevMatrix worldChange = node.worldMatrix.inverse() * change * node.worldMatrix;
        for (const auto& child : node.children) {
            // Children of a PartGroup are transformed as nodes of their own, while those of other
            // nodes just have their matrices brought up to date, lights excepted.
            if (node.kind == LumNode::PartGroup)
                transformNode(child.get(), inSpaceOf(child->worldMatrix, worldChange), fast);
            else
                followTransform(*child, worldChange, fast);
        }
    }
    node.notifyTransformationChanged();
}

/// The renderer moves the parts below a group by itself, but not the lights.
void LumSceneModel::followTransform(LumNode& node, const zevMatrix& worldChange, bool fast)
{
    node.visit([&](LumNode& below) {
        if (below.kind == LumNode::Light) {
            transformNode(&below, inSpaceOf(below.worldMatrix, worldChange), fast);
            return;
        }
        below.worldMatrix *= worldChange;
        // The local matrix is taken over from the transform target instead of being multiplied, so
        // a part reports the same local placement as the node that moves it.
        below.localMatrix = below.transformTarget()->localMatrix;
    });
}

zevVector LumSceneModel::nodeCenter(LumNode* node) const
{
    zevBox bounds;
    node->boundingBox(bounds);
    return bounds.center();
}

bool LumSceneModel::objectBounds(int objectId, zevBox& bounds) const
{
    return api_->object_bounds(objectId, bounds);
}

LumTransform LumSceneModel::nodeTransform(LumNode* node) const
{
    const LumNode& target = *node->transformTarget();
    zevVector scale, rotation, offset;
    (target.localMatrix * target.inputMatrix).get_transformation(scale, rotation, offset);

    // The smallest axis becomes the common factor: a scale of (2, 4, 6) is split into factor 2 and
    // (1, 2, 3), which setNodeTransform multiplies together again. With an axis at 0 the factor is
    // 1 and the scale stays whole.
    const auto factor = float(std::min({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}));
    return {.scale = factor > 0 ? scale * (1.0 / factor) : scale,
            .rotation = rotation * qRadiansToDegrees(1.0),
            .translation = {withoutNoise(offset.x), withoutNoise(offset.y), withoutNoise(offset.z)},
            .factor = factor > 0 ? factor : 1};
}

bool LumSceneModel::setNodeTransform(LumNode* node, const LumTransform& transform)
{
    const zevVector scale = transform.scale * double(transform.factor);
    zevMatrix wanted;
    wanted.scale(scale.x, scale.y, scale.z);
    wanted.rotate_deg(transform.rotation.x, transform.rotation.y, transform.rotation.z);
    wanted.translate(transform.translation);

    const LumNode& target = *node->transformTarget();
    // Solves change * current = wanted for the change, where current is the local matrix times the
    // input matrix, as nodeTransform reads it. Testing `wanted` first keeps a zero scale out.
    return isInvertible(wanted) &&
           transformNode(node, wanted * (target.localMatrix * target.inputMatrix).inverse(), false);
}

void LumSceneModel::nodeMatrices(LumNode* node, zevMatrix& world, zevMatrix& local) const
{
    world = node->transformTarget()->worldMatrix;
    local = node->transformTarget()->localMatrix;
}

bool LumSceneModel::setNodeMatrices(LumNode* node, const zevMatrix& world, const zevMatrix& local)
{
    if (!isInvertible(local))
        return false;
    LumNode& target = *node->transformTarget();
    // Worked out before the old local matrix is overwritten; groups, lights and children are moved
    // by this change.
    const zevMatrix change = local * target.localMatrix.inverse();
    target.worldMatrix = world;
    target.localMatrix = local;
    applyNodeTransform(target, change, false);
    return true;
}

bool LumSceneModel::transformNode(LumNode* node, const zevMatrix& matrix, bool fast)
{
    if (!isInvertible(matrix))
        return false;
    LumNode& target = *node->transformTarget();
    target.worldMatrix = matrix * target.worldMatrix;
    target.localMatrix = matrix * target.localMatrix;
    applyNodeTransform(target, matrix, fast);
    return true;
}

void LumSceneModel::resetNodeTransform(LumNode& node)
{
    if (node.kind == LumNode::Group || node.kind == LumNode::Instance || node.isPart()) {
        recordMatrices(*owner_.undo, LumUndo::Reset, node);
        // The local matrix becomes the identity, and the world matrix loses the same factor: if
        // world = local * rest, then rest is left.
        setNodeMatrices(&node, node.localMatrix.inverse() * node.worldMatrix, {});
        return;
    }
    for (const auto& child : node.children)
        resetNodeTransform(*child);
}

void LumSceneModel::resetTransforms(const LumNodeList& nodes)
{
    const LumUndo::Group step(*owner_.undo);
    for (LumNode* node : nodes)
        resetNodeTransform(*node->transformTarget());
    emit nodesRepositioned();
}

bool LumSceneModel::alignNodes(const LumNodeList& nodes, bool onGround, bool center)
{
    // The bounds are the renderer's, which may not have caught up with the last move.
    applyCommands();
    const LumNodeList targets = outermostTargets(nodes);
    zevBox bounds;
    for (LumNode* target : targets)
        target->boundingBox(bounds);
    // Leaving before the group is opened keeps an alignment with nothing to measure out of the
    // history.
    if (bounds.is_empty())
        return false;

    zevMatrix offset;
    if (center)
        offset.translate(-bounds.center().x, 0, -bounds.center().z);
    // A lowest point at y = -3 lifts everything by 3. The targets share this one offset and so
    // keep their places relative to one another.
    if (onGround)
        offset.translate(0, -bounds.lower.y, 0);

    const LumUndo::Act act = onGround == center ? LumUndo::Act::OfType
                             : onGround         ? LumUndo::Act::SnapToGround
                                                : LumUndo::Act::Center;
    const LumUndo::Group step(*owner_.undo);
    for (LumNode* target : targets) {
        recordMatrices(*owner_.undo, LumUndo::MoveNode, *target, act);
        transformNode(target, inSpaceOf(target->worldMatrix, offset), false);
    }
    emit nodesRepositioned();
    return true;
}

LumNode* LumSceneModel::modelNodeOfObject(int objectId) const
{
    LumNode* node = nodeByObjectId(objectId);
    return node ? node->transformTarget() : nullptr;
}

bool LumSceneModel::modelBoundsOfObject(int objectId, zevBox& bounds) const
{
    LumNode* node = modelNodeOfObject(objectId);
    bounds = {};
    return node && node->boundingBox(bounds);
}

bool LumSceneModel::modelMatrixOfObject(int objectId, zevMatrix& matrix) const
{
    const LumNode* node = modelNodeOfObject(objectId);
    matrix = node ? node->worldMatrix : zevMatrix();
    return node != nullptr;
}

bool LumSceneModel::setModelMatrixOfObject(int objectId, const zevMatrix& world)
{
    LumNode* node = modelNodeOfObject(objectId);
    return node && transformNode(node, world * node->worldMatrix.inverse(), false);
}

bool LumSceneModel::transformObject(int objectId, const zevMatrix& matrix, bool aroundCurrent, bool fast)
{
    LumNode* node = modelNodeOfObject(objectId);
    if (!node || !isInvertible(matrix))
        return false;
    const zevMatrix change = aroundCurrent ? inSpaceOf(node->worldMatrix, matrix) : matrix;
    if (!fast)
        return transformNode(node, change, false);
    // A fast call moves the node in the renderer alone. The stored matrices stay, so fast calls in
    // a row each start from the same placement and don't add up, until a call without `fast`
    // stores the result.
    api_->set_object_transform(node->objectId, change * node->worldMatrix, change * node->localMatrix, true);
    node->notifyTransformationChanged();
    return true;
}
