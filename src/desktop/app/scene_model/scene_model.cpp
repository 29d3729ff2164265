// The life of the tree, picking, and the actions on the selection.

#include "desktop/app/scene_model/scene_model.h"

#include "core/raytrace/ray.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/render.h"
#include "core/scenelang/scene_api.h"
#include "desktop/app/context.h"
#include "desktop/app/input_context.h"
#include "desktop/app/scene_model/paused_renderer.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/app/scene_model/undo.h"

#include <QFileInfo>

#include <mutex>

namespace {

/// An animation time that stands for none.
constexpr float noTime = -1;

// The scene is ready when its root already carries the root accelerator, or when it is empty and
// there is nothing to put under one.
bool isReadyToTrace(zevRT_api& api)
{
    const std::lock_guard lock(api);
    const zevGroup& root = *zev_scene_hierarchy_get(*api.scene());
    return (root.accel && qstrcmp(root.accel->name, zevROOT_ACCELERATOR) == 0) || root.is_empty();
}

/// The one model set whose models are shown while another set's are hidden, as a switch of sets leaves them; empty
/// when the models of two sets, or of every set, are shown.
QString shownModelSet(const LumNode& root)
{
    QString shown;
    bool othersHidden = false;
    for (const auto& child : root.children) {
        const QString own = child->modelSet();
        // Models outside any set, and deleted ones, say nothing about which set is shown.
        if (own.isEmpty() || child->deleted)
            continue;
        if (child->hidden) {
            othersHidden = true;
        } else if (shown.isEmpty() || shown == own) {
            shown = own;
        } else {
            return {};
        }
    }
    // With A shown and B hidden the answer is A. With A shown and nothing hidden it is empty, as
    // no switch of sets has taken place.
    return othersHidden ? shown : QString();
}

} // namespace

LumSceneModel::LumSceneModel(LumContext* owner) : owner_(*owner) {}

LumSceneModel::~LumSceneModel() = default;

zevScene& LumSceneModel::scene() const
{
    return *api_->scene();
}

void LumSceneModel::clearNodes()
{
    // Selection, listeners and undo history may all hold node pointers, so they let go while the
    // nodes still exist.
    owner_.selection->clear(true);
    emit aboutToClear();
    owner_.undo->clear();

    // These point to nodes that the containers below own, so they are reset before their owners
    // are emptied. `animationTime_` is deliberately absent here: rebuild still needs it.
    activeCamera_ = clipboard_ = nullptr;
    cameraEditing_ = false;
    cameraNodes_.clear();
    retiredCameraNodes_.clear();
    root_.reset();
    nodesByObjectId_.clear();
    nodesByItemId_.clear();
    animationsMadeByType_.clear();
    activeModelSet_.clear();
    triangleTotal_ = objectCount_ = animationNodeCount_ = highestGroupId_ = 0;
    emit cleared();
}

bool LumSceneModel::applyCommands()
{
    if (!api_)
        return false;
    emit viewNeeded();
    return api_->wait_for_commands();
}

bool LumSceneModel::isUnchanged()
{
    // With both arguments false, scene_modified only reports; a true first argument clears the
    // mark, a true second one sets it. If the commands cannot be applied the scene counts as
    // changed, since a waiting command may still alter it.
    return applyCommands() && !api_->scene_modified(false, false);
}

void LumSceneModel::markUnchanged()
{
    // Waiting commands go first, as one applied later could mark the scene changed again.
    if (applyCommands())
        api_->scene_modified(true, false);
    owner_.undo->markUnchanged();
}

void LumSceneModel::markChangedWithoutStep()
{
    if (api_)
        api_->scene_modified(false, true);
    owner_.undo->noteChangeOutsideTheHistory();
}

LumPausedRenderer::LumPausedRenderer(LumSceneModel& model) : api_(*model.renderApi())
{
    // Pausing comes before the wait, so that no new rendering begins while the queue empties. The
    // model must have a renderer by now.
    api_.set_paused(true, false);
    model.applyCommands();
}

void LumSceneModel::rebuild()
{
    // Done before the check, so that without a scene the model is left empty, and `rebuilt` is not
    // emitted.
    clearNodes();
    if (!api_ || !api_->scene())
        return;
    applyCommands();
    // This splits meshes and replaces the hierarchy, so it must precede the building of nodes that
    // mirror it.
    convertGeometry();
    {
        const std::lock_guard lock(*api_);
        root_ = std::make_unique<LumNode>(*this, LumNode::Group, nullptr);
        root_->buildFromGroup(*zev_scene_hierarchy_get(scene()), 0);
        root_->mergeEqualParts(0);
        // Identifiers are registered after the merge, so that the lookups match the merged tree.
        root_->registerIds();
        triangleTotal_ = root_->triangleCount(&objectCount_);
    }
    // A scene keeps which models are shown, and with that which set: the next set is the one after it.
    activeModelSet_ = shownModelSet(*root_);
    {
        // At any other time than 0 this moves the animated parts there and back.
        std::optional<LumPausedRenderer> paused;
        // The pause is taken before the lock, because it waits for the renderer, which cannot
        // apply commands while the lock is held. On leaving the block the lock goes first, then
        // the pause.
        if (animationTime_ > 0)
            paused.emplace(*this);
        const std::lock_guard lock(*api_);
        zev_scene_hierarchy_update_locations(scene());
    }
    // The time outlives the old tree and is given to the renderer again, 0 included.
    if (animationTime_ != noTime)
        api_->set_time(animationTime_);
    announceAnimations(*root_);
    rebuildCameraList();
    emit rebuilt();
}

/// Puts the whole scene under one accelerator, unless it is there already.
void LumSceneModel::convertGeometry()
{
    if (isReadyToTrace(*api_))
        return;
    const LumPausedRenderer paused(*this);
    // Translated once, at the first conversion, and kept from then on.
    static const QByteArray mode = tr("Converting Lumetra Geometry").toUtf8();
    zev_mode_set(scene(), mode.constData());
    // Splitting comes first, so that the accelerator is built over the resulting meshes.
    zev_scene_hierarchy_split_multi_material_meshes(scene());
    zev_mode_set(scene(), "Setup");

    zev_accelerate_root(scene(), *scene().scene_api, 0);
    installEditedHierarchy();
}

/// The renderer must be paused.
void LumSceneModel::installEditedHierarchy()
{
    {
        const std::lock_guard lock(*api_);
        scene().root->install_hierarchy(scene());
        scene().render->setup(zevINIT_UPDATE_OBJECTS);
    }
    api_->restart_render();
}

void LumSceneModel::dump() const
{
    if (root_)
        root_->dump();
}

bool LumSceneModel::setAnimationTime(float seconds)
{
    // Kept even without a renderer, so that the next rebuild can pass it on.
    animationTime_ = seconds;
    if (api_)
        api_->set_time(seconds);
    return true;
}

bool LumSceneModel::saveScene(const QString& path)
{
    // What holds the renderer for a while, as a preview does, lets go of it before the save asks whether it is busy.
    emit aboutToSave();
    if (api_->is_busy())
        api_->wait_for_commands();
    if (api_->is_busy())
        return false;
    api_->save_scene(path.toStdString());
    return true;
}

bool LumSceneModel::render(const zevRT_output_settings& settings)
{
    zev_add_path(qUtf8Printable(QFileInfo(owner_.fileName).absolutePath()));
    try {
        // Running out of memory becomes a failed render; other exceptions pass on to the caller.
        return api_->render_image(settings);
    } catch (const std::bad_alloc& failure) {
        qWarning() << "Exception when rendering the image." << failure.what();
        return false;
    }
}

bool LumSceneModel::renderFrames(const zevRT_output_settings& settings)
{
    zevRT_output_settings frames = settings;
    frames.no_wait = true;
    const bool rendered = render(frames);
    if (zevRT_output_settings kept; api_ && api_->get_output_settings(kept)) {
        // Rendering with the altered copy can leave its `no_wait` in the renderer's settings. If
        // the caller gave false, the frames render with true and false is put back here, whether
        // or not the render succeeded.
        kept.no_wait = settings.no_wait;
        api_->set_output_settings(kept);
    }
    return rendered;
}

bool LumSceneModel::pickHit(int x, int y, zevRT_pick& pick)
{
    if (!api_)
        return false;
    // While a material preview renders its spheres, the renderer's scene is the preview's and picks nothing: the
    // preview gives the view back (it renders the rest later), and the pick is asked again.
    if (!api_->pick(x, y, pick)) {
        emit viewNeeded();
        if (!api_->pick(x, y, pick))
            return false;
    }
    // The ray hit a part inside an instance; the instance's own identifier replaces the part's, so
    // that lookups by identifier find the instance.
    if (pick.ray->instance)
        pick.object_id = pick.ray->instance->id;
    return true;
}

LumNode* LumSceneModel::pickNode(int x, int y)
{
    zevRT_pick pick;
    LumNode* node = pickHit(x, y, pick) ? nodeByObjectId(pick.object_id) : nullptr;
    // For an instance the result is the node that transforms act on. It is null when nothing was
    // hit or the identifier has no node.
    return node && pick.ray->instance ? node->transformTarget() : node;
}

bool LumSceneModel::pickAt(int x, int y, int& objectId, int& materialId, zevVector* point)
{
    zevRT_pick pick;
    // On a miss the caller's variables keep their values.
    if (!pickHit(x, y, pick))
        return false;
    objectId = pick.object_id;
    materialId = pick.material_id;
    if (point)
        *point = pick.point;
    return true;
}

void LumSceneModel::selectPartsWithMaterial(int materialId)
{
    owner_.selection->clear(true);
    if (root_)
        root_->selectWithMaterial(materialId);
}

void LumSceneModel::selectModelOfPart(int objectId)
{
    owner_.selection->clear(true);
    LumNode* node = nodeByObjectId(objectId);
    // The search starts at the part itself, so a part that is a model is its own answer.
    while (node && !node->model)
        node = node->parent;
    owner_.selection->add(node, true);
}

void LumSceneModel::hideSelection()
{
    // A copy, so that the loop does not depend on the selection staying as it is while nodes are
    // hidden.
    const LumNodeList nodes(owner_.selection->nodes());
    const LumUndo::Group step(*owner_.undo);
    // One node that cannot be held rules out the hold for the whole selection. Declared after the
    // undo group, it releases the renderer before the group closes.
    const LumHeldCommands held(api_, LumHeldCommands::canHoldAll(nodes));
    for (LumNode* node : nodes)
        node->hide();
}

void LumSceneModel::deleteSelection()
{
    const LumUndo::Group step(*owner_.undo);
    for (LumNode* node : LumNodeList(owner_.selection->nodes())) {
        node->remove(true);
        // The material is read after the removal, which relies on a removed node staying alive for
        // undo.
        owner_.inputContext->dispatch(LumInput::MaterialDeleted, node->materialId);
    }
}

void LumSceneModel::hidePart(int objectId)
{
    if (LumNode* node = nodeByObjectId(objectId))
        node->hide();
}

void LumSceneModel::deletePart(int objectId)
{
    if (LumNode* node = nodeByObjectId(objectId))
        node->remove(true);
}

void LumSceneModel::showAll()
{
    if (!root_)
        return;
    const LumHeldCommands held(api_, LumHeldCommands::canHold(*root_));
    root_->show(false);
}

void LumSceneModel::showOnly(const LumNodeList& nodes)
{
    // An empty list changes nothing, rather than hiding the whole scene.
    if (!root_ || nodes.empty())
        return;
    // Hiding the root and showing subtrees can both change animations, so their states are noted
    // first and put back last.
    std::vector<std::pair<LumNode*, bool>> animations;
    root_->visit([&animations](LumNode& node) {
        if (node.kind == LumNode::Animation)
            animations.emplace_back(&node, node.hidden);
    });
    const LumUndo::Group step(*owner_.undo);
    // Everything is hidden before anything is shown, so overlapping subtrees in the list do not
    // hide each other.
    root_->hide();
    for (LumNode* node : nodes)
        node->show(false);
    for (const auto& [animation, hidden] : animations)
        animation->setHidden(hidden);
}

std::set<QString> LumSceneModel::modelSetNames() const
{
    std::set<QString> names;
    if (!root_)
        return names;
    for (const auto& child : root_->children)
        names.insert(child->modelSet());
    // Children that belong to no set have put in an empty name.
    names.erase(QString());
    return names;
}

void LumSceneModel::setActiveModelSet(const QString& name)
{
    activeModelSet_ = name;
    if (!root_)
        return;
    const LumUndo::Group step(*owner_.undo);
    for (const auto& child : root_->children) {
        const QString own = child->modelSet();
        if (own.isEmpty())
            continue;
        // Given sets A and B, the name A shows A's models and hides B's, while an empty name shows
        // both. Models without a set were skipped above and keep their state.
        if (name.isEmpty() || own == name)
            child->show(false);
        else
            child->hide();
    }
}
