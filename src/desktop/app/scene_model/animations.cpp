// Making, copying and mirroring animations.

#include "core/scene/hierarchy/animation.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/installer.h"
#include "core/scene/scene.h"
#include "core/scenelang/scene_api.h"
#include "desktop/app/context.h"
#include "desktop/app/scene_model/paused_renderer.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

namespace {

// Adds animations to scene nodes and copies them, singly, by group or mirrored in time. A new or
// cloned animation takes one path: animationHolder finds the node that can carry it,
// attachAnimation links it into the core scene while the renderer is paused, and finishAnimation,
// after the pause, makes the tree node and tells the listeners. Group numbers tie animations
// together, with -1 for none, and highestGroupId_ follows the largest one met. The clipboard keeps
// a node rather than a clone, so a paste takes the animation as it stands at that moment.
struct AnimationType {
    const char* name;
    bool suitsCameras;
    bool suitsParts;
    /// Seconds that a new one lasts; 0 keeps the installer's length. A full turn in the installer's one second
    /// would spin too fast to follow.
    float newLength = 0;
};

constexpr float secondsForAFullTurn = 10;

// Looked up by name in addAnimation and animationFlags. A type that is not listed suits neither
// cameras nor parts and keeps the installer's length.
constexpr AnimationType animationTypes[] = {
    {"translation", true, true},  {"rotation", false, true}, {"turntable", false, true, secondsForAFullTurn},
    {"inclination", true, false}, {"orbit", true, false},    {"dolly", true, false},
};

/// The VR output's own animations are no business of the timeline.
bool isForVr(const LumNode& node)
{
    const QString type = node.animationType();
    return type == "vr_object" || type == "vr_camera";
}

/// The animations among the nodes, those of one parent together and in its order.
LumNodeList orderByParent(const LumNodeList& nodes)
{
    // A node leaves the set once it is listed, so a duplicate in the input is listed once. With B1
    // and B2 under one parent and A1 under another, the input B2, A1, B1 gives B1, B2, A1.
    QSet<const LumNode*> waiting(nodes.begin(), nodes.end());
    LumNodeList ordered;
    for (const LumNode* node : nodes) {
        if (node->kind != LumNode::Animation || !waiting.contains(node))
            continue;
        for (const auto& sibling : node->parent->children) {
            if (sibling->kind == LumNode::Animation && waiting.remove(sibling.get()))
                ordered.push_back(sibling.get());
        }
    }
    return ordered;
}

float endOfLast(const LumNodeList& animations)
{
    // An empty list yields the lowest float, which is no usable time; copyAnimations then has no
    // sources to place by it.
    float end = std::numeric_limits<float>::lowest();
    for (const LumNode* node : animations)
        end = std::max(end, node->animationStart() + node->animationDuration());
    return end;
}

} // namespace

QString LumNode::animationType() const
{
    return QString::fromUtf8(animation() ? animation()->installer().get_name() : nullptr);
}

int LumNode::animationId() const
{
    return animation() ? animation()->group_id : -1;
}

QString LumNode::animationName() const
{
    return animation() ? QString::fromStdString(animation()->label) : QString();
}

float LumNode::animationStart() const
{
    return animation() ? animation()->start : 0;
}

float LumNode::animationDuration() const
{
    return animation() ? animation()->duration : 0;
}

// T is deduced from both arguments, so the value must have exactly the member's type. The API lock
// covers the check and the write, and a node without an animation ignores the call.
template <class T>
void LumNode::setAnimationMember(T zevAnimation::*member, T value)
{
    const std::lock_guard lock(*sceneModel_.api_);
    if (animation())
        animation()->*member = std::move(value);
}

void LumNode::setAnimationId(int groupId)
{
    setAnimationMember(&zevAnimation::group_id, groupId);
    sceneModel_.highestGroupId_ = std::max(sceneModel_.highestGroupId_, groupId);
}

void LumNode::setAnimationName(const QString& label)
{
    setAnimationMember(&zevAnimation::label, label.toStdString());
}

void LumNode::setAnimationStart(float seconds)
{
    setAnimationMember(&zevAnimation::start, seconds);
}

void LumNode::setAnimationDuration(float seconds)
{
    setAnimationMember(&zevAnimation::duration, seconds);
}

void LumNode::animationFlags(bool& cameraKind, bool& partKind) const
{
    // "rotation" gives false for cameras and true for parts. An unlisted type, or a node without
    // an animation, gives false for both.
    const auto type = std::ranges::find(animationTypes, animationType(), [](const auto& t) { return QString(t.name); });
    const bool known = type != std::end(animationTypes);
    cameraKind = known && type->suitsCameras;
    partKind = known && type->suitsParts;
}

// Appends without clearing the list, which lets animationsInGroup gather from several cameras in
// turn. A groupId of -1 matches the ungrouped animations.
void LumNode::collectAnimationsInGroup(LumNodeList& list, int groupId, bool withDeleted)
{
    visit([&](LumNode& node) {
        if (node.kind == Animation && node.animationId() == groupId && (withDeleted || !node.deleted))
            list.push_back(&node);
    });
}

LumNode_animation* LumNode::addAnimationNode(zevGroup_item& item)
{
    auto* node = new LumNode_animation(sceneModel_, this);
    children.emplace_back(node);
    node->coreItem = &item;
    node->name = QString::fromStdString(item.animation->name);
    node->deleted = item.animation->has(zevAnimation::Deleted);
    node->hidden = item.animation->has(zevAnimation::Disabled | zevAnimation::Deleted);
    node->shown = !LumSceneModel::isVrRenderAnimation(node->name);

    // Animations stay ahead of the other children.
    const auto firstOther = std::ranges::find_if(children, [](const auto& child) { return child->kind != Animation; });
    // The new node was put last, so one swap is enough: A1, P1, P2, A2 becomes A1, A2, P2, P1. The
    // animations keep the order in which they were added; the other children may not.
    if (firstOther != children.end())
        std::swap(*firstOther, children.back());

    ++sceneModel_.animationNodeCount_;
    // copyAnimationFrom takes the number in the next copy's name from this count.
    ++sceneModel_.animationsMadeByType_[node->animationType()];
    sceneModel_.highestGroupId_ = std::max(sceneModel_.highestGroupId_, item.animation->group_id);
    return node;
}

/// The node that lists this one's animations; null when it cannot have any.
LumNode* LumNode::animationHolder()
{
    if (kind == Group || kind == Camera || isPart())
        return this;
    // An instance, and an acceleration node right below one, pass the question on to their first
    // child: for Instance, Accel, Group the holder is the group.
    const bool wraps = (kind == Instance || (kind == Accel && parent->kind == Instance)) && !children.empty();
    return wraps ? children.front()->animationHolder() : nullptr;
}

/// The renderer must be paused.
zevGroup_item& LumNode::attachAnimation(zevAnimation& added)
{
    zevScene& scene = sceneModel_.scene();
    zevGroup_item* item = nullptr;
    if (kind == Group) {
        item = group()->add_animation(&added, true);
    } else {
        item = new zevGroup_item(zevITEM_ANIMATION);
        item->animation = &added;
        item->owner = coreItem->owner;
        // Walking the links themselves, not the items, lets an empty list and a filled one be
        // extended by the same assignment.
        zevGroup_item** end = kind == Camera ? &camera()->animations : &object->animations;
        while (*end)
            end = &(*end)->next;
        *end = item;
        // The scene's current camera holds its own pointer to the head of the active camera's
        // list. Without this line it would miss the first animation put into an empty list.
        if (this == sceneModel_.activeCamera_)
            zev_camera_get(scene)->animations = camera()->animations;
    }
    added.item = item;
    added.target = coreItem;
    zev_group_item_get_id(scene, item);
    return *item;
}

// Call it after the pause. The node gets its ids before the signals go out, so a listener can
// already look it up. Every new node raises nodeAdded, while announceAnimations leaves out deleted
// and VR ones.
LumNode_animation* LumNode::finishAnimation(zevGroup_item& item)
{
    sceneModel_.api_->scene_modified(false, true);
    LumNode_animation* node = addAnimationNode(item);
    node->registerIds();
    sceneModel_.announceAnimations(*node);
    emit sceneModel_.nodeAdded(node);
    return node;
}

// With pause false the caller must have paused the renderer already, as attachAnimation requires
// it. Returns null when no node here can hold animations or the builder makes none.
LumNode_animation* LumNode::addAnimation(const QString& type, const QString& animationName, bool recordUndo, bool pause)
{
    LumNode* holder = animationHolder();
    if (!holder)
        return nullptr;
    zevRT_api& api = *sceneModel_.api_;
    std::optional<LumPausedRenderer> paused;
    if (pause)
        paused.emplace(sceneModel_);

    zevScene_api& builder = *sceneModel_.scene().scene_api;
    builder.set_api_flags(zevAPI_DETACHED);
    builder.begin_animation(qUtf8Printable(type), qUtf8Printable(animationName));
    zevAnimation* made = builder.end_animation();
    // Reset before the result is checked, so that a failed attempt does not leave the shared
    // builder in detached mode.
    builder.set_api_flags(0);
    if (!made)
        return nullptr;

    zevRT_output_settings output;
    api.get_output_settings(output);
    made->start = output.animation_set_time;
    const auto known = std::ranges::find(animationTypes, type, [](const auto& t) { return QString(t.name); });
    // A new turntable gets 10 seconds; a rotation has 0 in the table and keeps the length it was
    // made with.
    if (known != std::end(animationTypes) && known->newLength > 0)
        made->duration = known->newLength;
    zevGroup_item& item = holder->attachAnimation(*made);
    paused.reset();

    LumNode_animation* node = holder->finishAnimation(item);
    if (!isForVr(*node))
        sceneModel_.owner_.notifyOpenTimelineWindow();
    if (recordUndo)
        sceneModel_.owner_.undo->push(LumUndo::AddAnimation, node);
    return node;
}

// A groupId other than -1 decides the copy's group; otherwise link does. The copy is recorded for
// undo here, so a caller making several has to open an undo group around them.
LumNode_animation* LumNode::copyAnimationFrom(LumNode* source, bool link, bool mirror, int groupId, bool keepName)
{
    LumNode* holder = animationHolder();
    zevAnimation* copy = holder && source->animation() ? source->animation()->clone() : nullptr;
    if (!copy)
        return nullptr;

    // A linked copy shares its source's group, so an ungrouped source needs a number first.
    if (link && source->animationId() == -1)
        source->setAnimationId(sceneModel_.freshAnimationGroupId());
    // A linked paste from group 4 with groupId -1 joins group 4, an unlinked one stays at -1, and
    // a groupId of 7 gives 7 either way.
    copy->group_id = groupId == -1 && link ? source->animationId() : groupId;
    // The clone brings the source's flags along. Clearing them keeps a copy of a disabled or
    // deleted animation from starting out disabled or deleted itself.
    copy->flags = 0;

    static const QRegularExpression trailingDigits("[0-9]+$");
    QString copyName = source->name;
    if (mirror) {
        copyName += ' ' + LumSceneModel::tr("mirror");
        copy->reverse();
    } else if (!link && !keepName) {
        // With five rotations made so far, a copy of "rotation3" is named "rotation6".
        copyName.remove(trailingDigits) +=
            QString::number(sceneModel_.animationsMadeByType_.value(source->animationType()) + 1);
    }
    copy->name = copyName.toStdString();

    std::optional<LumPausedRenderer> paused(std::in_place, sceneModel_);
    zevGroup_item& item = holder->attachAnimation(*copy);
    paused.reset();

    LumNode_animation* node = holder->finishAnimation(item);
    sceneModel_.owner_.undo->push(LumUndo::PasteAnimation, node);
    return node;
}

// Takes a single animation node as well as a whole camera, since the visit includes the node it
// starts from.
void LumSceneModel::announceAnimations(LumNode& subtree)
{
    subtree.visit([this](LumNode& node) {
        if (node.kind == LumNode::Animation && !node.deleted && !isForVr(node))
            emit animationEntered(static_cast<LumNode_animation*>(&node));
    });
}

LumNodeList LumSceneModel::animationsInGroup(int groupId, bool withDeleted) const
{
    LumNodeList list;
    if (root_)
        root_->collectAnimationsInGroup(list, groupId, withDeleted);
    // The cameras are asked just when the tree has no member of the group, so a group found in the
    // tree is returned without any camera animations.
    if (list.empty()) {
        for (const auto& camera : cameraNodes_)
            camera->collectAnimationsInGroup(list, groupId, withDeleted);
    }
    return list;
}

bool LumSceneModel::copyAnimation(LumNode* node)
{
    if (!node || node->kind != LumNode::Animation)
        return false;
    clipboard_ = node;
    return true;
}

bool LumSceneModel::copiedAnimationKinds(bool& cameraKind, bool& partKind) const
{
    // With an empty clipboard both flags keep the caller's values, so check the result before
    // reading them.
    if (clipboard_)
        clipboard_->animationFlags(cameraKind, partKind);
    return clipboard_ != nullptr;
}

LumNode_animation* LumSceneModel::pasteAnimation(LumNode* target, bool link, bool keepName)
{
    return clipboard_ ? target->copyAnimationFrom(clipboard_, link, false, -1, keepName) : nullptr;
}

// One grouped node brings in all undeleted members of its group. Passing an ungrouped animation
// and two of the three in group 4 makes four copies: one ungrouped, three in a fresh group. All
// sources are gathered before the first copy is made, so no copy is copied in turn.
LumNodeList LumSceneModel::copyAnimations(const LumNodeList& nodes, bool mirror)
{
    const LumNodeList ordered = orderByParent(nodes);
    std::map<int, LumNodeList> sourcesByGroup;
    for (LumNode* node : ordered) {
        LumNodeList& sources = sourcesByGroup[node->animationId()];
        if (node->animationId() == -1)
            sources.push_back(node);
        else if (sources.empty())
            sources = animationsInGroup(node->animationId(), false);
    }

    const LumUndo::Group step(*owner_.undo);
    // Taken from the nodes passed in, not from the further group members that they bring along.
    const float mirrorTime = endOfLast(ordered);
    LumNodeList copies;
    for (const auto& [sourceGroup, sources] : sourcesByGroup) {
        const int groupId = sourceGroup == -1 ? -1 : freshAnimationGroupId();
        for (LumNode* source : sources) {
            LumNode* copy = source->parent->copyAnimationFrom(source, false, mirror, groupId, false);
            if (!copy)
                continue;
            // Reflects the source about mirrorTime, its end becoming the copy's start. For sources
            // at 1 to 3 and 4 to 6 seconds the mirror time is 6, so the copies start at 12 - 3 = 9
            // and 12 - 6 = 6.
            if (mirror)
                copy->setAnimationStart(2 * mirrorTime - endOfLast({source}));
            copies.push_back(copy);
        }
    }
    return copies;
}

LumNodeList LumSceneModel::duplicateAnimations(const LumNodeList& nodes)
{
    return copyAnimations(nodes, false);
}

LumNodeList LumSceneModel::mirrorAnimations(const LumNodeList& nodes)
{
    LumNodeList copies = copyAnimations(nodes, true);
    if (!copies.empty())
        emit animationsMirrored();
    return copies;
}
