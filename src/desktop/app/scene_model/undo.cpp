/*
 * Keeps a queue of elements, each holding the state from before an edit, and plays them back
 * newest first. A caller pushes an element and fills it in; it is either a new entry in the queue
 * or a scratch one, when the edit continues the newest step or an undo is running. Undo takes off
 * a whole group at once, restores each element through the model, the renderer or an input
 * message, and then announces the result. Serials of the elements and the renderer's count of
 * edits together tell whether the scene is as it was when marked unchanged.
 */
#include "desktop/app/scene_model/undo.h"

#include "core/scene/hierarchy/animation.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/platform/messages.h"
#include "core/scene/shading/material.h"
#include "desktop/app/context.h"
#include "desktop/app/input_context.h"
#include "desktop/app/scene_model/paused_renderer.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/material_manager/material_manager.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/widgets/color.h"
#include "engine_api/api.h"

#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QTimer>
#include <QtMath>

#include <algorithm>
#include <iterator>
#include <mutex>
#include <utility>

namespace {

/// When an edit continues the newest element of its type, so that both are one step.
enum class Merge { Never, Always, SameSubject };

struct TypeInfo {
    const char* name;
    Merge merge;
};

// Looked up by the value of the type, so each row has to stand at the place of its Type. The
// assert below checks the number of rows but can't notice two that are swapped.
constexpr TypeInfo typeInfos[] = {
    {QT_TRANSLATE_NOOP("LumUndo", "Unknown"), Merge::Always},
    {QT_TRANSLATE_NOOP("LumUndo", "Resolution change"), Merge::Always},
    {QT_TRANSLATE_NOOP("LumUndo", "Settings change"), Merge::SameSubject},
    {QT_TRANSLATE_NOOP("LumUndo", "New environment"), Merge::Never},
    {QT_TRANSLATE_NOOP("LumUndo", "New backplate"), Merge::Never},
    {QT_TRANSLATE_NOOP("LumUndo", "Camera change"), Merge::Always},
    {QT_TRANSLATE_NOOP("LumUndo", "Node delete"), Merge::Never},
    {QT_TRANSLATE_NOOP("LumUndo", "Node undelete"), Merge::Never},
    {QT_TRANSLATE_NOOP("LumUndo", "Node hide"), Merge::Never},
    {QT_TRANSLATE_NOOP("LumUndo", "Node show"), Merge::Never},
    {QT_TRANSLATE_NOOP("LumUndo", "Material change"), Merge::Never},
    {QT_TRANSLATE_NOOP("LumUndo", "Material change"), Merge::Never},
    {QT_TRANSLATE_NOOP("LumUndo", "Material assign"), Merge::Never},
    {QT_TRANSLATE_NOOP("LumUndo", "Material link"), Merge::Never},
    {QT_TRANSLATE_NOOP("LumUndo", "Material assign"), Merge::Never},
    {QT_TRANSLATE_NOOP("LumUndo", "Move Model"), Merge::Never},
    {QT_TRANSLATE_NOOP("LumUndo", "Reset"), Merge::Never},
    {QT_TRANSLATE_NOOP("LumUndo", "Rename"), Merge::SameSubject},
    {QT_TRANSLATE_NOOP("LumUndo", "Move Model"), Merge::Never},
    {QT_TRANSLATE_NOOP("LumUndo", "Move Model"), Merge::Always},
    {QT_TRANSLATE_NOOP("LumUndo", "Render layer change"), Merge::Never},
    {QT_TRANSLATE_NOOP("LumUndo", "Environment transformation"), Merge::Always},
    {QT_TRANSLATE_NOOP("LumUndo", "Add animation"), Merge::Never},
    {QT_TRANSLATE_NOOP("LumUndo", "Paste animation"), Merge::Never},
    {QT_TRANSLATE_NOOP("LumUndo", "Animation change"), Merge::Never},
    {QT_TRANSLATE_NOOP("LumUndo", "Animation change"), Merge::Never},
    {QT_TRANSLATE_NOOP("LumUndo", "Animation change"), Merge::Never},
    {QT_TRANSLATE_NOOP("LumUndo", "Rotate"), Merge::SameSubject},
    {QT_TRANSLATE_NOOP("LumUndo", "Translate"), Merge::SameSubject},
    {QT_TRANSLATE_NOOP("LumUndo", "Scale"), Merge::SameSubject},
    {QT_TRANSLATE_NOOP("LumUndo", "Depth of Field"), Merge::Always},
    {QT_TRANSLATE_NOOP("LumUndo", "New Group"), Merge::Never},
    {QT_TRANSLATE_NOOP("LumUndo", "Reorganize scene tree"), Merge::Never},
    {QT_TRANSLATE_NOOP("LumUndo", "Animation change"), Merge::Never},
};
static_assert(std::size(typeInfos) == LumUndo::TimelineChange + 1);

/// In the words of the menus and buttons that start the acts.
constexpr const char* actNames[] = {
    nullptr,
    QT_TRANSLATE_NOOP("LumUndo", "Move Part"),
    QT_TRANSLATE_NOOP("LumUndo", "Move Model"),
    QT_TRANSLATE_NOOP("LumUndo", "Move Selection"),
    QT_TRANSLATE_NOOP("LumUndo", "Rotate"),
    QT_TRANSLATE_NOOP("LumUndo", "Scale"),
    QT_TRANSLATE_NOOP("LumUndo", "Snap to ground"),
    QT_TRANSLATE_NOOP("LumUndo", "Center"),
    QT_TRANSLATE_NOOP("LumUndo", "Move Animation"),
    QT_TRANSLATE_NOOP("LumUndo", "Stretch Animation"),
    QT_TRANSLATE_NOOP("LumUndo", "Rename Folder"),
    QT_TRANSLATE_NOOP("LumUndo", "Add to Folder"),
    QT_TRANSLATE_NOOP("LumUndo", "Add Sub-folder"),
    QT_TRANSLATE_NOOP("LumUndo", "Arrange Animations"),
    QT_TRANSLATE_NOOP("LumUndo", "Duplicate Animation"),
    QT_TRANSLATE_NOOP("LumUndo", "Mirror Animation"),
};
static_assert(std::size(actNames) == size_t(LumUndo::Act::MirrorAnimations) + 1);

const TypeInfo& infoOf(int type)
{
    // The cast turns a negative type into a huge number, so -1 and a value past the end both get
    // the row of None.
    return typeInfos[size_t(type) < std::size(typeInfos) ? type : LumUndo::None];
}

bool continues(const LumUndo_elem& newest, LumUndo::Type type, zevRT_settings_mask mask, const LumNode* node)
{
    // For SameSubject, a second Rotate of the same node continues the step, but a Rotate of
    // another node, or a settings change with another mask, begins a new one.
    const Merge merge = infoOf(type).merge;
    return newest.type == type &&
           (merge == Merge::Always || (merge == Merge::SameSubject && newest.mask == mask && newest.node == node));
}

bool changesMaterialsInUse(LumUndo::Type type)
{
    return type == LumUndo::NodeDelete || type == LumUndo::ObjectMaterialAssign || type == LumUndo::NodeMaterialAssign;
}

void turnEnvironmentTo(LumSceneModel& model, float degrees)
{
    zevRT_api& api = *model.renderApi();
    // Commands still waiting could turn the environment, so they go first and the orientation read
    // next is the current one.
    model.applyCommands();
    zevMatrix orientation, turn;
    api.get_environment_transform(orientation);
    const zevVector axis = orientation.row(0);
    // The angle sent is the wanted one plus the angle that the current first row has in the x-z
    // plane. For a first row of (1, 0, 0) atan2 gives 0, and the turn is `degrees` itself.
    turn.rotate_deg(0, degrees + qRadiansToDegrees(std::atan2(axis.z, axis.x)), 0);
    api.set_environment_transform(turn, false);
}

/// Settings, the environment and animations, whose pages read the element to refresh themselves.
bool restoreRendererValue(LumSceneModel& model, const LumUndo_elem& element)
{
    zevRT_api& api = *model.renderApi();
    switch (element.type) {
    case LumUndo::SettingsChange:
        api.set_settings(element.settings, element.mask);
        if (element.mask & ZEVRT_SETTINGS_IMAGE_INTENSITY)
            LumColor::setDisplayGamma(element.settings.gamma);
        return true;
    case LumUndo::NewEnvironment:
        api.set_environment_image(element.text.toStdString(), false);
        return true;
    case LumUndo::NewBackplate:
        api.set_backplate_image(element.text.toStdString());
        return true;
    case LumUndo::EnvironmentRotation:
        turnEnvironmentTo(model, element.value);
        return true;
    case LumUndo::AnimationParameters:
        api.apply_object_parameters(*element.parameters);
        return true;
    case LumUndo::AnimationDuration:
    case LumUndo::AnimationStart: {
        // The value is written straight into the animation and not through a call to the renderer,
        // hence the lock held around it.
        const std::lock_guard lock(api);
        (element.type == LumUndo::AnimationStart ? element.animation->start : element.animation->duration) =
            element.value;
        return true;
    }
    // False says that the type is not handled here, and restore then tries the next function.
    default:
        return false;
    }
}

bool restoreTree(LumSceneModel& model, const LumUndo_elem& element)
{
    LumNode* node = element.node;
    switch (element.type) {
    case LumUndo::NodeDelete:
    case LumUndo::NodeUndelete:
        // The type names the act to take back, so a NodeDelete passes false and the node returns,
        // while a NodeUndelete deletes it again. Hiding and showing work the same way.
        node->setDeleted(element.type == LumUndo::NodeUndelete);
        return true;
    case LumUndo::NodeHide:
    case LumUndo::NodeShow:
        node->setHidden(element.type == LumUndo::NodeShow);
        return true;
    case LumUndo::AddAnimation:
    case LumUndo::PasteAnimation:
    case LumUndo::NewGroup:
        node->remove(true);
        return true;
    case LumUndo::Rename:
        node->setName(element.text);
        return true;
    case LumUndo::Reorganize:
        node->moveTo(element.parent, element.sibling);
        return true;
    case LumUndo::ObjectMaterialAssign:
        model.assignMaterial(element.materialId, element.objectId, false, false, false, false);
        return true;
    case LumUndo::NodeMaterialAssign:
        node->setMaterial(element.materialId, false, false);
        return true;
    case LumUndo::RenderLayerChange:
        // An object id of -1 marks a step on the list of layer names. Otherwise the step is about
        // one part, which is skipped if its id no longer leads to a node.
        if (element.objectId == -1)
            model.storeRenderLayers(element.names);
        else if (LumNode* part = model.nodeByObjectId(element.objectId))
            part->setRenderLayer(element.layer);
        return true;
    default:
        return false;
    }
}

// True also tells restore that something moved, and its callers then emit nodesRepositioned once
// at the end.
bool restorePlacement(LumSceneModel& model, const LumUndo_elem& element)
{
    switch (element.type) {
    case LumUndo::MoveNode:
    case LumUndo::Reset:
        model.setNodeMatrices(element.node, element.worldMatrix, element.localMatrix);
        return true;
    case LumUndo::MoveModel:
        if (LumNode* node = model.modelNodeOfObject(element.objectId))
            model.setNodeMatrices(node, element.worldMatrix, element.localMatrix);
        return true;
    case LumUndo::PlaceModel:
        model.setModelMatrixOfObject(element.objectId, element.worldMatrix);
        return true;
    case LumUndo::Rotate:
    case LumUndo::Translate:
    case LumUndo::Scale:
        model.setNodeTransform(element.node, element.transform);
        return true;
    default:
        return false;
    }
}

} // namespace

LumUndo::LumUndo(LumContext* owner) : owner_(*owner) {}

LumUndo::~LumUndo() = default;

LumUndo_elem* LumUndo::push(Type type, LumNode* node)
{
    return record(type, ZEVRT_SETTINGS_NONE, node);
}

LumUndo_elem* LumUndo::push(Type type, zevRT_settings_mask mask)
{
    return record(type, mask, nullptr);
}

LumUndo_elem* LumUndo::pushStep(Type type, zevRT_settings_mask mask)
{
    // Passing false opens a new step outside an undo, even for a type whose rule is Merge::Always.
    return record(type, mask, nullptr, false);
}

void LumUndo::continueNewest()
{
    if (applying_ || history_.empty())
        return;
    noteEditsOutsideTheHistory();
    // The scene was marked unchanged at this step, which now goes on. Undoing back to its serial
    // would no longer give that state, so the mark is dropped.
    if (unchangedAt_ == history_.back()->serial)
        unchangedAt_.reset();
    settleLater();
    emit recorded();
}

LumUndo_elem* LumUndo::record(Type type, zevRT_settings_mask mask, LumNode* node, bool mayContinue)
{
    auto element = std::make_unique<LumUndo_elem>();
    element->type = type;
    element->groupId = currentGroup_;
    element->mask = mask;
    element->node = node;
    // The setters that an undo calls push elements as usual. They get a scratch one to fill in,
    // which stays out of the history and lives until the next scratch element replaces it.
    if (applying_)
        return (scratch_ = std::move(element)).get();
    // Earlier edits have to be judged before settleLater, which counts those that follow within
    // this event as part of the step.
    noteEditsOutsideTheHistory();
    settleLater();
    emit recorded();
    // A continued step keeps its first state, and what the caller fills in now is dropped.
    // Rotating a node from 0 to 10 and on to 25 leaves the element with 0 in the history, so one
    // undo goes back to 0.
    if (mayContinue && newestStepMayGrow() && continues(*history_.back(), type, mask, node)) {
        std::ranges::move(madeMaterials_, std::back_inserter(history_.back()->madeMaterials));
        madeMaterials_.clear();
        return (scratch_ = std::move(element)).get();
    }
    makeRoom();
    // The count is not taken back by an undo, so a mark kept from a step that is gone can't match
    // a newer one.
    element->serial = ++recorded_;
    element->madeMaterials = std::exchange(madeMaterials_, {});
    return history_.emplace_back(std::move(element)).get();
}

void LumUndo::noteMadeMaterial(int materialId)
{
    // The ids wait here until the next element is recorded, which takes them along, so that
    // undoing it can remove the materials that are then unused.
    if (!applying_)
        madeMaterials_.push_back(materialId);
}

void LumUndo::makeRoom()
{
    while (history_.size() >= limit) {
        const int oldestGroup = history_.front()->groupId;
        // The oldest element belongs to the step still being recorded. Dropping it would leave
        // half a step, so the history grows past the limit instead.
        if (oldestGroup != -1 && oldestGroup == currentGroup_)
            return;
        // A group leaves as a whole: if the oldest three elements share a group, all three go,
        // even when one would make enough room.
        do
            history_.pop_front();
        while (oldestGroup != -1 && !history_.empty() && history_.front()->groupId == oldestGroup);
    }
}

void LumUndo::undo()
{
    if (history_.empty() || applying_)
        return;
    noteEditsOutsideTheHistory();
    const QScopedValueRollback applying(applying_, true);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const int group = history_.back()->groupId;
    bool materialsChanged = false;
    bool repositioned = false;
    std::vector<int> made;
    {
        // Let go before the scene is told whether it is as saved: that reads the renderer once it has the commands.
        const LumHeldCommands held(owner_.sceneModel->renderApi(), onlyHidesOrShowsParts(group));
        do {
            // The element is owned here and off the history before it is restored, so a call to
            // forget during the restoring can't destroy it.
            const std::unique_ptr<LumUndo_elem> element = std::move(history_.back());
            history_.pop_back();
            repositioned |= restore(*element);
            materialsChanged |= changesMaterialsInUse(element->type);
            made.insert(made.end(), element->madeMaterials.begin(), element->madeMaterials.end());
        } while (group != -1 && !history_.empty() && history_.back()->groupId == group);
    }

    // Only once the whole step is back does no part have the copies it made.
    if (!made.empty())
        owner_.sceneModel->removeUnusedMaterials(made);
    if (materialsChanged)
        announceMaterials();
    if (repositioned)
        emit owner_.sceneModel->nodesRepositioned();
    // Runs after the signals above, so that edits made by their slots count as the undo's own and
    // not as edits outside the history.
    settle();
    // With the scene marked at serial 5 and step 6 undone, the newest mark is 5 again and the
    // scene is as marked. An empty unchangedAt_ equals no mark, so a dropped one can't match here.
    if (unchangedAt_ == newestMark())
        owner_.sceneModel->markUnchanged();
    QGuiApplication::restoreOverrideCursor();
}

void LumUndo::markUnchanged()
{
    unchangedAt_ = newestMark();
    settle();
}

void LumUndo::makeLiveEdit(const std::function<void()>& edit)
{
    // Within an undo every edit is the undo's own.
    if (applying_) {
        edit();
        return;
    }
    // Earlier edits are judged first. The settle after the edit then takes in its own count, so a
    // live edit does not cost the scene its unchanged mark.
    noteEditsOutsideTheHistory();
    edit();
    settle();
}

void LumUndo::noteEditsOutsideTheHistory()
{
    // Edits made within the event that recorded the newest step belong to it.
    if (settling_)
        settle();
    zevRT_api* api = owner_.sceneModel ? owner_.sceneModel->renderApi() : nullptr;
    // A count other than the settled one means edits without a step: settled at 40 and now at 42,
    // two were made. If the mark is at serial 3 and the newest step is 5, undoing to 3 would leave
    // those edits in, so the mark is dropped.
    if (!api || api->edits_made() == editsAccountedFor_)
        return;
    // Such edits leave the scene as saved only where the renderer says so, as it does after previews taken back.
    if (unchangedAt_ != newestMark() || !owner_.sceneModel->isUnchanged())
        unchangedAt_.reset();
    settle();
}

void LumUndo::settleLater()
{
    // One pending timer is enough. It fires when control is back in the event loop, after the code
    // that recorded the step has made its edits.
    if (!std::exchange(settling_, true))
        QTimer::singleShot(0, this, [this] {
            if (settling_)
                settle();
        });
}

void LumUndo::settle()
{
    settling_ = false;
    zevRT_api* api = owner_.sceneModel ? owner_.sceneModel->renderApi() : nullptr;
    editsAccountedFor_ = api ? api->edits_made() : 0;
}

bool LumUndo::onlyHidesOrShowsParts(int group) const
{
    // A step for each node of a subtree that was hidden: their subtrees are looked at together, each node once.
    LumNodeList nodes;
    for (auto element = history_.rbegin(); element != history_.rend(); ++element) {
        const LumUndo_elem& step = **element;
        if (step.groupId != group)
            break;
        if ((step.type != NodeHide && step.type != NodeShow) || !step.node)
            return false;
        nodes.push_back(step.node);
        // Elements outside a group all carry -1, so without this the walk would run on into older
        // steps.
        if (group == -1)
            break;
    }
    return LumHeldCommands::canHoldAll(nodes);
}

void LumUndo::apply(LumUndo_elem& element)
{
    // Unlike undo, this takes nothing off the history and leaves the unchanged mark alone. The
    // flag keeps the setters called by restore from recording steps.
    const QScopedValueRollback applying(applying_, true);
    const bool repositioned = restore(element);
    if (changesMaterialsInUse(element.type))
        announceMaterials();
    if (repositioned)
        emit owner_.sceneModel->nodesRepositioned();
}

void LumUndo::announceMaterials()
{
    if (LumNode* root = owner_.sceneModel->root())
        root->refreshMaterialText();
    owner_.inputContext->dispatch(LumInput::ProjectMaterialsChanged);
}

bool LumUndo::restore(LumUndo_elem& element)
{
    LumSceneModel& model = *owner_.sceneModel;
    LumInputContext& bus = *owner_.inputContext;
    if (element.type == ResolutionChange) {
        bus.dispatch(LumInput::ChangeResolution, element.size);
    } else if (element.type == CameraChange || element.type == DepthOfField) {
        model.setActiveCameraRecord(element.camera);
        emit cameraRestored(element.camera);
    } else if (element.type == MaterialChange) {
        // The manager edits what it restores; without one the state goes to the renderer as it is.
        zevRT_shader_params_ptr restored = element.material;
        if (zevMaterial_manager* manager = owner_.materialManager) {
            manager->restoreMaterial(element.material->clone());
            restored = manager->backupCopy();
        } else {
            model.renderApi()->apply_material_parameters(*element.material);
        }
        emit materialRestored(restored);
        // A manager may have no current material, and then the page is refreshed from the
        // element's own parameters, as it is without a manager.
        if (zevMaterial_manager* manager = owner_.materialManager; manager && manager->currentMaterial())
            bus.dispatch(LumInput::RefreshMaterial, manager->currentMaterial());
        else
            bus.dispatch(LumInput::RefreshMaterial, element.material.get());
        if (const zevMaterial* material = element.material->material)
            bus.dispatch(LumInput::ProjectMaterialChanged, material->id);
    } else if (element.type == TimelineChange) {
        if (LumTimelineContext* timeline = owner_.timelineContext)
            timeline->restorePlaces(element.places, element.names);
    } else if (restoreRendererValue(model, element)) {
        // Receivers get a pointer to the element itself, which undo destroys at the end of its
        // loop pass, so it must not be kept.
        bus.dispatch(LumInput::UndoApplied, &element);
    } else if (!restoreTree(model, element)) {
        if (restorePlacement(model, element))
            return true;
        zev_warning("Unknown undo type?\n");
    }
    return false;
}

namespace {

template <typename History>
auto newestHide(History& history)
{
    return std::find_if(history.rbegin(), history.rend(),
                        [](const auto& element) { return element->type == LumUndo::NodeHide; });
}

} // namespace

void LumUndo::unhideLastHidden()
{
    const auto newest = newestHide(history_);
    if (newest == history_.rend())
        return;
    LumNode* node = (*newest)->node;
    // A reverse iterator's base lies one place after its element: for a hide at index 3 base() is
    // at index 4, and std::prev leads back to 3. The node is read first, as the erase destroys the
    // element.
    history_.erase(std::prev(newest.base()));
    const QScopedValueRollback applying(applying_, true);
    node->show(false);
}

bool LumUndo::canUnhide() const
{
    const auto newest = newestHide(history_);
    return newest != history_.rend() && (*newest)->node && (*newest)->node->hidden;
}

void LumUndo::forget(const LumNode& node)
{
    const zevAnimation* animation = node.kind == LumNode::Animation ? node.animation() : nullptr;
    // A timeline step can hold the places of many nodes, so it loses just the one of this node and
    // remains for the others.
    for (const std::unique_ptr<LumUndo_elem>& element : history_)
        std::erase_if(element->places, [&](const LumAnimationPlace& place) { return place.node == &node; });
    // Elements point to nodes and animations without owning them, so those that refer to this one
    // have to go before it does.
    std::erase_if(history_, [&](const std::unique_ptr<LumUndo_elem>& element) {
        return element->node == &node || (animation && element->animation == animation) ||
               (animation && element->parameters && element->parameters->object == animation);
    });
}

void LumUndo::forgetSince(std::uint64_t mark, Type type)
{
    std::erase_if(history_, [&](const std::unique_ptr<LumUndo_elem>& element) {
        // The step at the mark itself stays: with a mark of 12, the search begins at serial 13.
        return element->serial > mark && element->type == type;
    });
}

bool LumUndo::recordedSince(std::uint64_t mark) const
{
    return std::ranges::any_of(history_, [&](const auto& element) { return element->serial > mark; });
}

std::vector<LumUndo_elem*> LumUndo::stepsSince(std::uint64_t mark, Type type) const
{
    std::vector<LumUndo_elem*> steps;
    for (const std::unique_ptr<LumUndo_elem>& element : history_) {
        if (element->serial > mark && element->type == type)
            steps.push_back(element.get());
    }
    return steps;
}

std::uint64_t LumUndo::newestMark() const
{
    return history_.empty() ? 0 : history_.back()->serial;
}

void LumUndo::beginGroup()
{
    // Only the outermost call opens a group. A second one inside it raises the depth from 1 to 2
    // and keeps the id, so the inner edits join the outer step.
    if (groupDepth_++ <= 0 && !groupLock)
        currentGroup_ = nextGroup_++;
}

void LumUndo::endGroup()
{
    if (--groupDepth_ <= 0 && !groupLock)
        currentGroup_ = -1;
}

void LumUndo::clear(Emptied reason)
{
    // recorded_ is left as it is, so marks taken before the clearing still lie below the serials
    // given out after it.
    history_.clear();
    madeMaterials_.clear();
    unchangedAt_.reset();
    scratch_.reset();
    emptiedBy_ = reason;
}

size_t LumUndo::size() const
{
    return history_.size();
}

LumUndo::Type LumUndo::topType() const
{
    return history_.empty() ? None : history_.back()->type;
}

QString LumUndo::topName() const
{
    if (history_.empty())
        return {};
    // A step of several elements is named after the act that began it.
    const LumUndo_elem& newest = *history_.back();
    Act act = newest.act;
    // Walking from the newest element to the oldest, the last act found wins. For acts of Center,
    // OfType and Scale, in the order recorded, the name is that of Center. A step outside a group
    // skips the loop.
    for (auto element = history_.rbegin(); newest.groupId != -1 && element != history_.rend(); ++element) {
        if ((*element)->groupId != newest.groupId)
            break;
        if ((*element)->act != Act::OfType)
            act = (*element)->act;
    }
    return act == Act::OfType ? typeName(newest.type) : actName(act);
}

QString LumUndo::actName(Act act)
{
    const char* name = actNames[size_t(act)];
    return name ? tr(name) : QString();
}

QString LumUndo::typeName(int type)
{
    return tr(infoOf(type).name);
}
