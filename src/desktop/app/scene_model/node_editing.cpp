// Hiding, deleting, renaming and moving nodes.

#include "core/scene/camera.h"
#include "core/scene/hierarchy/animation.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/light.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/scene.h"
#include "desktop/app/context.h"
#include "desktop/app/input_context.h"
#include "desktop/app/scene_model/paused_renderer.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace {

/// The renderer hides and deletes whole objects only.
LumNode& wholeOf(LumNode& node)
{
    return node.materialPart ? *node.parent : node;
}

/// The outermost node that shares the node's row in the scene tree.
LumNode* ownerOfRow(LumNode* node)
{
    // An animation is handled by itself, even where the node that holds it has no row.
    if (node->kind == LumNode::Animation)
        return node;
    // For a mesh in a group that gave up its row this yields the group, and it climbs on while the
    // next parent has no row either.
    while (node->parent && !node->parent->shown)
        node = node->parent;
    return node;
}

bool liesWithin(const LumNode* node, const LumNode* ancestor)
{
    // A node lies within itself, so moving a node into itself is refused as well.
    for (; node; node = node->parent)
        if (node == ancestor)
            return true;
    return false;
}

auto findChild(LumNode& parent, const LumNode* child)
{
    // Gives the end of the list when `child` is not among the children, which callers must check
    // before stepping on.
    return std::ranges::find(parent.children, child, &std::unique_ptr<LumNode>::get);
}

/// Links the items of a list in the given order, as far as it has them; its other items follow. Returns the last.
zevGroup_item* reorder(zevGroup_item*& first, const std::vector<zevGroup_item*>& order)
{
    // The list is copied before it is relinked, because the loop below overwrites the `next`
    // pointers it would otherwise follow.
    std::vector<zevGroup_item*> former;
    for (zevGroup_item& item : zev_linked(first))
        former.push_back(&item);

    QSet<zevGroup_item*> unlinked(former.begin(), former.end());
    zevGroup_item* last = nullptr;
    for (const auto& items : {order, former}) {
        for (zevGroup_item* item : items) {
            // Taking each item out of the set skips nulls, duplicates and items of other lists.
            // With a list A, B, C and the order C, X, A the result is C, A, B.
            if (unlinked.remove(item))
                last = (last ? last->next : first) = item;
        }
    }
    if (last)
        last->next = nullptr;
    return last;
}

template <class Record>
void mark(zevRT_api& api, Record* record, uint32_t bits, bool on)
{
    // The flag and the notice of the change are made under one lock.
    const std::lock_guard lock(api);
    record->set(bits, on);
    api.scene_modified(false, true);
}

} // namespace

void LumNode::setHidden(bool on)
{
    // Nodes already in the wanted state leave no undo record, so a walk over a subtree records
    // just those that change.
    if (hidden == on)
        return;
    // Recorded before it is made, so that the step holds the edit and its undo leaves the scene as it was.
    sceneModel_.owner_.undo->push(on ? LumUndo::NodeHide : LumUndo::NodeShow, this);
    zevRT_api& api = *sceneModel_.api_;
    if (kind == Animation) {
        mark(api, animation(), zevAnimation::Disabled, on);
    } else if (kind == Light) {
        // The hierarchy is installed anew for a light, and the renderer stays paused from before
        // the flag changes until that is done.
        const LumPausedRenderer paused(sceneModel_);
        mark(api, light(), zevLight::Hidden, on);
        sceneModel_.installEditedHierarchy();
    } else if (isPart()) {
        // Groups, part groups and material parts match no branch: they change their own flag only,
        // and the core learns of it through the whole parts that `hide` and `show` visit.
        on ? api.hide_object(objectId) : api.show_object(objectId);
    }
    hidden = on;
    emit sceneModel_.nodeStateChanged(this, on ? LumSceneModel::Hidden : LumSceneModel::Shown);
}

bool LumHeldCommands::canHold(LumNode& node)
{
    return canHoldAll({&node});
}

bool LumHeldCommands::canHoldAll(const std::vector<LumNode*>& nodes)
{
    std::unordered_set<const LumNode*> seen;
    std::vector<const LumNode*> pending;
    // A material part is replaced by its whole, since that is what an edit would act on.
    for (LumNode* node : nodes)
        pending.push_back(&wholeOf(*node));
    while (!pending.empty()) {
        const LumNode* member = pending.back();
        pending.pop_back();
        // The given nodes may overlap, as when a group and a mesh in it are both listed; a subtree
        // seen before is not walked again.
        if (!seen.insert(member).second)
            continue;
        // One light, camera or animation anywhere below rules out the entire set. An empty set can
        // be held.
        if (member->kind == LumNode::Light || member->kind == LumNode::Camera || member->kind == LumNode::Animation)
            return false;
        for (const auto& child : member->children)
            pending.push_back(child.get());
    }
    return true;
}

void LumNode::hide()
{
    const LumUndo::Group step(*sceneModel_.owner_.undo);
    // The walk reaches animations and lights too, so hiding a part also disables its animations.
    wholeOf(*this).visit([](LumNode& node) { node.setHidden(true); });
}

void LumNode::show(bool ancestorsOnly)
{
    const LumUndo::Group step(*sceneModel_.owner_.undo);
    if (!ancestorsOnly)
        wholeOf(*this).visit([](LumNode& node) { node.setHidden(false); });
    // Ancestors are shown in either case, because a node under a hidden one would still count as
    // hidden there. The loop begins with the node itself, which `ancestorsOnly` would otherwise
    // leave out.
    for (LumNode* node = this; node; node = node->parent)
        node->setHidden(false);
}

void LumNode::setDeleted(bool on, bool dropTimeline)
{
    // Keeps the undo step to real changes, and keeps the totals below from being adjusted twice
    // for one part.
    if (deleted == on)
        return;
    deleted = on;
    sceneModel_.owner_.undo->push(on ? LumUndo::NodeDelete : LumUndo::NodeUndelete, this);
    zevRT_api& api = *sceneModel_.api_;
    if (kind == Animation) {
        mark(api, animation(), zevAnimation::Deleted, on);
        if (on)
            announceRemovedAnimation(dropTimeline);
        else
            emit sceneModel_.animationEntered(static_cast<LumNode_animation*>(this));
    } else if (kind == Group) {
        mark(api, group(), zevGroup::Deleted, on);
    } else if (kind == Camera) {
        mark(api, camera(), zevCamera::NotSaved, on);
        // A deleted camera cannot stay active, so the view passes to the free camera before the
        // list is announced as changed.
        if (on && sceneModel_.activeCamera_ == this)
            sceneModel_.setActiveCamera(sceneModel_.freeCameraNode(), false);
        emit sceneModel_.cameraListChanged();
    } else if (kind == Light) {
        const LumPausedRenderer paused(sceneModel_);
        mark(api, light(), zevLight::Deleted, on);
        sceneModel_.installEditedHierarchy();
    } else if (isPart()) {
        const int sign = on ? -1 : 1;
        sceneModel_.triangleTotal_ += sign * ownTriangleCount();
        sceneModel_.objectCount_ += sign;
        on ? api.delete_object(objectId) : api.undelete_object(objectId);
    }
    emit sceneModel_.nodeStateChanged(this, on ? LumSceneModel::Deleted : LumSceneModel::Undeleted);
}

void LumNode::announceRemovedAnimation(bool dropTimeline)
{
    // An animation with the identifier -1 belongs to no group and has no heirs. The caller has
    // already set this node's own deleted flag.
    const LumNodeList heirs =
        dropTimeline || animationId() == -1 ? LumNodeList() : sceneModel_.animationsInGroup(animationId(), false);
    // The second argument tells whether the timeline goes as well. If there are heirs, the first
    // of them is announced next and takes it over.
    emit sceneModel_.animationLeft(static_cast<LumNode_animation*>(this), heirs.empty());
    if (!heirs.empty())
        emit sceneModel_.animationEntered(static_cast<LumNode_animation*>(heirs.front()));
}

void LumNode::remove(bool dropTimeline)
{
    const LumUndo::Group step(*sceneModel_.owner_.undo);
    LumNode& whole = wholeOf(*this);
    std::set<int> materials;
    whole.visit([&](LumNode& node) {
        // Noted before the node is marked, so that materials of nodes deleted earlier are not
        // reported again. The set reports a material shared by several parts once.
        if (!node.deleted && node.materialId != -1)
            materials.insert(node.materialId);
        // Only the node that `remove` was called on may hand its timeline over; animations further
        // down lose theirs with the subtree.
        node.setDeleted(true, dropTimeline || &node != this);
    });
    // Undoing an addition takes nothing else along.
    if (!sceneModel_.owner_.undo->applying())
        whole.removeEmptiedAncestors();
    for (const int id : materials)
        sceneModel_.owner_.inputContext->dispatch(LumInput::MaterialDeleted, id);
}

void LumNode::removeEmptiedAncestors()
{
    // Deleted nodes stay among the children, so a count of 1 means that the removed node is the
    // sole child ever held there. The root, which has no parent, is left alone.
    for (LumNode* above = parent; above && above->parent && above->children.size() == 1; above = above->parent) {
        // An object or camera exists without its animations, so losing the last one must not
        // delete it.
        if (above->kind == Object || above->kind == Camera)
            return;
        above->setDeleted(true);
    }
}

void LumNode::undelete()
{
    const LumUndo::Group step(*sceneModel_.owner_.undo);
    wholeOf(*this).visit([](LumNode& node) { node.setDeleted(false); });
    // A node can be seen only if its ancestors exist, so they come back too. An animation returns
    // alone and leaves the state of its holder as it is.
    for (LumNode* above = kind == Animation ? nullptr : parent; above; above = above->parent)
        above->setDeleted(false);
    sceneModel_.owner_.inputContext->dispatch(LumInput::ProjectMaterialsChanged);
}

void LumNode::setName(const QString& text)
{
    {
        const std::lock_guard lock(*sceneModel_.api_);
        const auto pooled = [&] { return zev_string_dup(sceneModel_.scene(), qUtf8Printable(text)); };
        if (kind == Animation)
            animation()->name = text.toStdString();
        else if (kind == Group)
            group()->name = text.toStdString();
        else if (kind == Light)
            light()->name = text.toStdString();
        else if (kind == Camera)
            camera()->name = pooled();
        else if (object)
            object->name = pooled();
        // The object that an instance shows gets the same name, pointing to the same string.
        if (object && object->instanced())
            object->instanced()->name = object->name;
    }
    // Material parts and part groups have no record to rename in the core, so for them this is the
    // only name that changes.
    name = text;
    sceneModel_.api_->scene_modified(false, true);
    emit sceneModel_.nodeRenamed(this);
}

void LumNode::moveTo(LumNode* newParent, LumNode* after)
{
    if (!parent)
        return zev_critical("Cannot move root node\n");
    // A mesh whose group gave up its row is moved together with that group, as the user sees both
    // as one row.
    if (LumNode* whole = ownerOfRow(this); whole != this)
        return whole->moveTo(newParent, after);

    // The core knows no part groups, so a move into one is a move into the group around it.
    LumNode* coreParent = newParent->kind == PartGroup ? newParent->parent : newParent;
    const bool fits = kind == Animation ? coreParent->animationHolder() != nullptr : coreParent->kind == Group;
    // Part groups and material parts have no item to move, and a node put below itself would cut
    // the subtree off from the root.
    if (!coreItem || kind == Camera || !fits || liesWithin(newParent, this))
        return zev_critical("Cannot move \"%s\" into \"%s\"\n", qUtf8Printable(name), qUtf8Printable(newParent->name));
    if (after && after->parent != newParent)
        after = ownerOfRow(after);
    if (after == this)
        return;

    const auto formerPlace = findChild(*parent, this);
    std::unique_ptr<LumNode> self = std::move(*formerPlace);
    // Taken out before the new place is sought, since erasing shifts the positions within the same
    // parent. With A, B, C and A going behind C, the list becomes B, C; the place is the end, and
    // the result is B, C, A.
    parent->children.erase(formerPlace);
    auto place = after ? findChild(*newParent, after) : newParent->children.begin();
    // If `after` is not found among the children, the place is already the end and the node is
    // appended.
    if (after && place != newParent->children.end())
        ++place;
    const LumNode* previous = place == newParent->children.begin() ? nullptr : std::prev(place)->get();
    newParent->children.insert(place, std::move(self));
    // Called twice on purpose: here `parent` is still the old one, which has just lost the node,
    // and below it is the new one, which has gained it.
    refreshAncestorMaterials();
    parent = newParent;
    refreshAncestorMaterials();

    // The core needs a real item to put the node behind, so a part group is represented by its
    // last part.
    if (previous && previous->kind == PartGroup && !previous->children.empty())
        previous = previous->children.back().get();
    zevRT_api& api = *sceneModel_.api_;
    api.move_node(coreItem->id, coreParent->coreItem->id, previous && previous->coreItem ? previous->coreItem->id : -1);
    // The move has to be carried out before the matrices are read, or the old local matrix would
    // come back.
    sceneModel_.applyCommands();
    // The world place is kept, so one node is enough, except for an instance: the nodes it holds
    // mirror its matrices and must be read again too.
    refreshMatrices(kind != Instance);
    emit sceneModel_.nodeMoved(this);
}

void LumNode::relinkChildren()
{
    const LumPausedRenderer paused(sceneModel_);
    visit([](LumNode& node) {
        // The parent pointers are corrected before the items are linked, and before the walk goes
        // down to the children.
        for (const auto& child : node.children)
            child->parent = &node;
        node.relinkCoreItems();
    });
}

void LumNode::relinkCoreItems()
{
    std::vector<zevGroup_item*> order;
    for (const auto& child : children) {
        // This is null for part groups and material parts; `reorder` passes over such entries. A
        // part group's parts are added behind it, in its place.
        order.push_back(child->coreItem);
        if (child->kind != PartGroup)
            continue;
        for (const auto& part : child->children)
            order.push_back(part->coreItem);
    }
    if (kind == Group)
        group()->last_item = reorder(group()->first_item, order);
    else if (kind == Camera)
        reorder(camera()->animations, order);
    else if (isPart())
        reorder(object->animations, order);
}

LumNode* LumNode::addGroup(const QString& groupName)
{
    if (kind != Group) {
        zev_critical("Can only add a group to a group\n");
        return nullptr;
    }
    // The new node goes in front of the existing children.
    LumNode* node = children.insert(children.begin(), std::make_unique<LumNode>(sceneModel_, Group, this))->get();
    {
        const LumPausedRenderer paused(sceneModel_);
        node->coreItem = zev_group_add(sceneModel_.scene(), group(), qUtf8Printable(groupName));
        // An empty group has nothing that would keep it or its row, so both flags are set at once.
        node->group()->set(zevGroup::NoCollapse | zevGroup::KeptWhenEmpty);
        node->readMatrices();
    }
    node->name = groupName;
    node->model = !parent;
    node->noCollapse = true;
    // Registered before the undo record and the signal, so that receivers can already find the
    // node by its identifier.
    node->registerIds();
    sceneModel_.owner_.undo->push(LumUndo::NewGroup, node);
    sceneModel_.api_->scene_modified(false, true);
    emit sceneModel_.nodeAdded(node);
    return node;
}

void LumNode::markVrHidden()
{
    const std::lock_guard lock(*sceneModel_.api_);
    visit([](const LumNode& node) {
        zevAnimation* own = node.animation();
        // Animations that are already disabled are left unmarked, so that `unmarkVrHidden` does
        // not switch them on. A second call changes nothing for the same reason.
        if (own && !LumSceneModel::isVrRenderAnimation(node.name) && !own->has(zevAnimation::Disabled))
            own->set(zevAnimation::Disabled | zevAnimation::DisabledForVR);
    });
}

void LumNode::unmarkVrHidden()
{
    const std::lock_guard lock(*sceneModel_.api_);
    visit([](const LumNode& node) {
        // The mark tells the animations switched off for VR from those disabled before. Neither
        // method touches the nodes' `hidden` flags or records undo.
        if (zevAnimation* own = node.animation(); own && own->has(zevAnimation::DisabledForVR))
            own->set(zevAnimation::Disabled | zevAnimation::DisabledForVR, false);
    });
}
