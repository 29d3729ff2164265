// What a node tells about itself.

#include "desktop/app/scene_model/node.h"

#include "core/scene/camera.h"
#include "core/scene/hierarchy/animation.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/light.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/platform/messages.h"
#include "core/scene/shading/material.h"
#include "desktop/app/context.h"
#include "desktop/app/input_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "engine_api/api.h"

#include <mutex>

namespace {

// Recursion is needed because what a wrapper or instance refers to may itself be a wrapper.
// `referenced` leads to a linked list whose members are added up, so two held meshes of 100 and 50
// elements give 150.
unsigned elementsOf(const zevObject& object)
{
    if (!object.has(zevObject::Wrapper | zevObject::Instance))
        return object.number_of_elements();
    unsigned count = 0;
    for (const zevObject& held : zev_linked(object.referenced))
        count += elementsOf(held);
    return count;
}

} // namespace

zevGroup* LumNode::group() const
{
    // The kind is tested first, then the item is read without a null check. A group node therefore
    // needs its `coreItem` before anything calls this, `readMatrices` included. The three
    // accessors below follow the same rule.
    return kind == Group ? coreItem->group : nullptr;
}

zevLight* LumNode::light() const
{
    return kind == Light ? coreItem->light : nullptr;
}

zevCamera* LumNode::camera() const
{
    return kind == Camera ? coreItem->camera : nullptr;
}

zevAnimation* LumNode::animation() const
{
    return kind == Animation ? coreItem->animation : nullptr;
}

LumNode::~LumNode()
{
    // Each node below is taken out before it goes, with its own children moved onto the list.
    std::vector<std::unique_ptr<LumNode>> below;
    for (auto& child : children)
        below.push_back(std::move(child));
    // The moves have left empty pointers behind. Clearing them leaves the destruction of the
    // member nothing to descend into.
    children.clear();
    while (!below.empty()) {
        std::unique_ptr<LumNode> node = std::move(below.back());
        below.pop_back();
        for (auto& child : node->children)
            below.push_back(std::move(child));
        // The node owns no children by now, so its own destructor at the end of this pass finds an
        // empty list and does not nest.
        node->children.clear();
    }
}

LumNode* LumNode::findByName(const QString& text)
{
    LumNode* found = nullptr;
    std::vector<LumNode*> pending{this};
    while (!pending.empty() && !found) {
        LumNode* node = pending.back();
        pending.pop_back();
        if (node->name == text)
            found = node;
        // Pushing the children last to first makes the first one come off the stack next. Among
        // nodes of one name the first in tree order wins, a parent before its children, and
        // deleted nodes can be found too.
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            pending.push_back(child->get());
    }
    return found;
}

int LumNode::visibleIndex() const
{
    if (!parent)
        return 0;
    int row = 0;
    for (const auto& sibling : parent->children) {
        if (sibling.get() == this)
            return row;
        // Siblings are counted after the comparison, so the result is the number of shown,
        // undeleted ones ahead of this node. Behind a shown, a deleted and another shown sibling
        // the row is 2.
        row += sibling->shown && !sibling->deleted;
    }
    return 0;
}

int LumNode::iconKind() const
{
    if (model)
        return ModelIcon;
    switch (kind) {
    case Animation: {
        const int category = animation()->category();
        // Categories 0, 1 and 2 give 8, 9 and 10; any other value, negative ones included, gives
        // 11.
        return category >= 0 && category <= 2 ? FirstMotionIcon + category : OtherMotionIcon;
    }
    case Object: {
        // The lookup may find no material, and the node then keeps the plain object icon.
        const zevMaterial* material = zev_material_get(sceneModel_.scene(), materialId);
        return material && zevRT_is_light_shader(material->surface) ? Light : Object;
    }
    case PartGroup:
        // `PartGroup` and `ModelIcon` are both 7, so handing the kind through as the default
        // branch does would show the icon of a model.
        return Group;
    default:
        return kind;
    }
}

/// A part stands for all that its instance or wrapper holds.
unsigned LumNode::ownTriangleCount() const
{
    return elementsOf(*coreItem->object);
}

unsigned LumNode::triangleCount(int* objectCount)
{
    unsigned triangles = 0;
    visit([&](const LumNode& node) {
        // Material parts are passed over because their whole already counts them. Wrappers and
        // instances are too: the object node they hold shares their item and so yields their full
        // count.
        if (!node.isPart() || node.deleted)
            return;
        triangles += node.ownTriangleCount();
        if (objectCount)
            ++*objectCount;
    });
    return triangles;
}

bool LumNode::boundingBox(zevBox& box)
{
    const std::lock_guard lock(*sceneModel_.api_);
    bool found = false;
    (materialPart ? parent : this)->visit([&](LumNode& node) {
        if (node.isPart() && !node.deleted) {
            // The box comes from the node that is moved in the part's place, so an instanced part
            // contributes the box of its instance. `box` is extended and not reset, which lets a
            // caller gather several nodes in one box.
            box.extend(node.transformTarget()->object->get_bounding_box());
            found = true;
        }
    });
    return found;
}

bool LumNode::pivotPoint(zevVector& point) const
{
    if (!coreItem)
        return false;
    const std::lock_guard lock(*sceneModel_.api_);
    return coreItem->get_pivot_point(point, 0);
}

QString LumNode::sourceFile() const
{
    return group() ? QString::fromStdString(group()->source_file) : QString();
}

QString LumNode::modelSet() const
{
    return group() ? QString::fromStdString(group()->model_set) : QString();
}

void LumNode::setModelSet(const QString& setName)
{
    const std::lock_guard lock(*sceneModel_.api_);
    if (!group())
        return;
    group()->model_set = setName.toStdString();
    sceneModel_.api_->scene_modified(false, true);
}

void LumNode::setExpanded(bool on)
{
    expanded = on;
    const std::lock_guard lock(*sceneModel_.api_);
    if (group())
        group()->set(zevGroup::Expanded, on);
}

bool LumNode::isCameraLocked() const
{
    const std::lock_guard lock(*sceneModel_.api_);
    return camera() && camera()->has(LumCameraRecord::Locked);
}

void LumNode::setCameraLocked(bool locked)
{
    const std::lock_guard lock(*sceneModel_.api_);
    if (camera())
        camera()->set(LumCameraRecord::Locked, locked);
}

LumNode* LumNode::transformTarget()
{
    LumNode* target = this;
    // A material part has neither item nor object, so the climb to its whole must come before the
    // comparison of items in `ownTransformTarget`.
    while (target->materialPart)
        target = target->parent;
    return target->ownTransformTarget();
}

LumNode* LumNode::ownTransformTarget()
{
    LumNode* target = this;
    // An instance, the wrapper below it and the object in that share one item, and the climb ends
    // at the first ancestor with another. It does not stop at the first instance, so the outermost
    // one wins. A node without an object is its own target.
    for (LumNode* above = parent; object && above && above->coreItem == coreItem; above = above->parent) {
        if (above->kind == Instance)
            target = above;
    }
    return target;
}

void LumNode::readMatrices()
{
    if (const zevGroup* source = group()) {
        worldMatrix = source->world_transform;
        inputMatrix = source->combine_input ? source->input_transform : zevMatrix();
        localMatrix = source->local_transform;
    } else if (object) {
        // A held object takes the matrices of its instance, so `coreItem`, `object` and `parent`
        // must be set before this runs. Part groups, material parts, cameras and animations match
        // no branch and keep the matrices they have.
        const zevObject* placed = transformTarget()->object;
        worldMatrix = placed->world_matrix();
        localMatrix = placed->local_matrix();
    } else if (light()) {
        worldMatrix = localMatrix = light()->matrix;
    }
}

void LumNode::refreshMatrices(bool notifyOnly)
{
    {
        const std::lock_guard lock(*sceneModel_.api_);
        readMatrices();
    }
    // The lock is released by now, so the receivers of the event do not run under it.
    notifyTransformationChanged();
    if (notifyOnly)
        return;
    for (const auto& child : children)
        child->visit([](LumNode& node) {
            {
                const std::lock_guard lock(*node.sceneModel_.api_);
                node.readMatrices();
            }
            node.notifyTransformationChanged();
        });
}

void LumNode::notifyTransformationChanged()
{
    LumInputContext& bus = *sceneModel_.owner_.inputContext;
    bus.dispatch(LumInput::TransformationChanged, this);
    if (kind != Instance)
        return;
    // What an instance shows lies two levels down, in the wrapper it holds. Just the first holder
    // with children is used, and of those the first child is announced.
    for (const auto& holder : children) {
        if (!holder->children.empty())
            return bus.dispatch(LumInput::TransformationChanged, holder->children.front().get());
    }
}

void LumNode::dump(int indent, bool noChildren) const
{
    // Indexed by the kind, so the order must follow the enumeration. The eighth entry serves
    // `PartGroup`.
    constexpr const char* kindNames[] = {"animation", "group",  "object", "accel",
                                         "instance",  "camera", "light",  "unknown"};
    constexpr int widestIndent = 32;
    std::vector<std::pair<const LumNode*, int>> pending{{this, indent}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        // The indent wraps so that deep trees stay readable: a depth of 34 is printed with 2
        // spaces.
        zev_info("%*s%s: %s, mat_id %d, shown = %d, del = %d, hide = %d, objid = %d\n", depth % widestIndent, "",
                 kindNames[node->kind], qUtf8Printable(node->name), node->materialId, node->shown, node->deleted,
                 node->hidden, node->objectId);
        node->worldMatrix.print();
        if (noChildren)
            return;
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            pending.emplace_back(child->get(), depth + 2);
    }
}
