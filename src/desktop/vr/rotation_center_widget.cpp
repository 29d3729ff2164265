/*
 * Offers three choices of turning centre for a VR scene and, for the custom one, a tree of scene
 * nodes to pick from. A choice measures the bounds of the nodes concerned, moves the camera to fit
 * them and reports through signals whether the choice is usable. Tree rows carry raw node
 * pointers, and the picked row and node are remembered so that returning to the custom choice
 * selects them again. Those pointers hold only as long as the rows and the scene they came from,
 * so a new scene needs the tree rebuilt first.
 */
#include "desktop/vr/rotation_center_widget.h"

#include "core/scene/hierarchy/group.h"
#include "desktop/app/camera/camera_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/node.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/project/scene_tree.h"
#include "desktop/widgets/icons.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <tuple>

namespace {

constexpr int framePollMs = 5;
constexpr double largestFramedSize = 1000;
// Start value of an inverted box, lower at 1e20 and upper at -1e20, which the first real box
// replaces on all axes. Left untouched, its diagonal is about 3.5e20, so the size limit also turns
// away an empty box.
constexpr double emptyLower = 1e20;

LumContext& context()
{
    return *LumContext::instance();
}

LumNode* nodeOf(const QTreeWidgetItem* item)
{
    // A null item, or a row without stored data, gives a null node.
    return item ? reinterpret_cast<LumNode*>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

/// Grows the box by what the shown nodes of the subtree hold, each as `LumNode::boundingBox` gives it; a deleted node
/// gives nothing, not even through its children. One walk serves any depth.
void collectBounds(LumNode& top, double min[3], double max[3])
{
    struct Above {
        bool deleted = false; ///< a deleted node lies on the way down
        bool counted = false; ///< a shown node that is not deleted, nor below a deleted one, lies on the way down
    };
    const auto extend = [&](LumNode& part) {
        zevBox box;
        if (!part.boundingBox(box))
            return;
        for (int axis = 0; axis < 3; ++axis) {
            min[axis] = std::min(min[axis], double(box.lower[axis]));
            max[axis] = std::max(max[axis], double(box.upper[axis]));
        }
    };
    top.visitWith(Above{}, [&](LumNode& node, Above above) -> std::optional<Above> {
        // Once a shown node is counted, parts below it are measured without a look at their own
        // `shown` flag. A hidden node does not end the walk, so a shown child beneath it can still
        // count.
        if (!above.counted && !above.deleted && !node.deleted && node.shown) {
            above.counted = true;
            // A share of a part stands for the whole part.
            if (node.materialPart && node.parent && node.parent->isPart())
                extend(*node.parent);
        }
        above.deleted = above.deleted || node.deleted;
        if (above.counted && node.isPart())
            extend(node);
        if (!above.counted && above.deleted)
            return std::nullopt;
        return above;
    });
}

void emptyBox(double min[3], double max[3])
{
    for (int axis = 0; axis < 3; ++axis) {
        min[axis] = emptyLower;
        max[axis] = -emptyLower;
    }
}

} // namespace

void LumVRRotationCenterWidget::frameCameraOnBox(double min[3], double max[3], bool centerOnAxis)
{
    LumCameraContext* camera = context().cameraContext;
    if (!camera)
        return;
    // Measured before the box is flattened onto the axis, because the distance must fit the real
    // size while only the point looked at moves. Flattening writes into the caller's arrays.
    const float diagonal = float(std::hypot(max[0] - min[0], max[1] - min[1], max[2] - min[2]));
    if (centerOnAxis)
        min[0] = max[0] = min[2] = max[2] = 0;
    // Written as a negated comparison so that a NaN diagonal is refused too.
    if (!(diagonal < largestFramedSize))
        return;
    const float radius = diagonal / 2;
    const float halfFov = std::tan(camera->fov() / 2 * float(M_PI) / 180);
    const LumRenderContext& render = *context().renderContext;
    const auto aspect = float(render.realtimeAspect(1));
    // The larger distance fits the box's enclosing sphere in both directions of the view. With a
    // field of view of 90 degrees `halfFov` is 1, so radius 10 gives 15 at aspect 1.5 and 10 at
    // aspect 0.5.
    camera->setDistance(false, std::max(radius / (halfFov / aspect), radius / halfFov));
    camera->updateOrbit();
    camera->setLookAt({(min[0] + max[0]) / 2, (min[1] + max[1]) / 2, (min[2] + max[2]) / 2});
}

LumVRRotationCenterWidget::LumVRRotationCenterWidget() : tree_(new LumDeepTreeWidget), choices_(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    // Whatever the centre, the whole scene turns; the choice says only about which point.
    const std::tuple<QString, int, QString> choices[] = {
        {tr("Environment"), Environment, tr("All models turn about the environment's vertical axis.")},
        {tr("Object"), Object, tr("All models turn together about their common centre.")},
        {tr("Custom"), Custom, tr("All models turn together about the part chosen below.")}};
    for (const auto& [text, id, explanation] : choices) {
        auto* radio = new QRadioButton(text);
        radio->setToolTip(explanation);
        choices_->addButton(radio, id);
        layout->addWidget(radio);
    }
    layout->addSpacing(5);
    tree_->setColumnCount(1);
    tree_->header()->hide();
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setMinimumHeight(250);
    tree_->hide();
    layout->addWidget(tree_);
    connectTree(true);
    // `idClicked` comes from user clicks and not from `setChecked`, which is why `setMode` calls
    // `buttonClicked` itself. The button ids are the mode values, so the id arrives as the mode.
    connect(choices_, &QButtonGroup::idClicked, this, &LumVRRotationCenterWidget::buttonClicked);
}

int LumVRRotationCenterWidget::nodeId(const LumNode& node)
{
    // 0 stands for a node without a core item.
    return node.coreItem ? node.coreItem->id : 0;
}

// Switched off while the rows are replaced, so that clearing and preselecting do not run
// `itemSelectionChanged` on a half-filled tree.
void LumVRRotationCenterWidget::connectTree(bool on)
{
    if (on)
        connect(tree_, &QTreeWidget::itemSelectionChanged, this, &LumVRRotationCenterWidget::itemSelectionChanged);
    else
        disconnect(tree_, &QTreeWidget::itemSelectionChanged, this, &LumVRRotationCenterWidget::itemSelectionChanged);
}

void LumVRRotationCenterWidget::buttonClicked(int mode)
{
    LumSceneModel* model = context().sceneModel;
    if (mode == Custom) {
        if (!treeBuilt_) {
            // `rebuildTree` resets `treeBuilt_` and unchecks the buttons, so both are set after it
            // returns.
            rebuildTree(centerNodeId_);
            treeBuilt_ = true;
            // The new tree forgets the choice that asked for it.
            choices_->button(Custom)->setChecked(true);
        }
        if (selectedNode_ && selectedItem_)
            tree_->setCurrentItem(selectedItem_);
        tree_->show();
        // Called directly because selecting a row that is already selected emits no signal, and
        // the camera and `complete` must still follow.
        itemSelectionChanged();
    } else if (mode == Environment || mode == Object) {
        tree_->hide();
        // Clearing a selected row runs `itemSelectionChanged`, which emits `complete(false)`; the
        // `complete(true)` below has to come later to be the last word. The remembered node
        // survives this.
        tree_->clearSelection();
        // Every model of the scene turns, so the camera frames them all.
        if (model && model->root() && !model->root()->children.empty()) {
            double min[3], max[3];
            emptyBox(min, max);
            collectBounds(*model->root(), min, max);
            frameCameraOnBox(min, max, mode == Environment);
        }
        context().modelPickMode = false;
        emit complete(true);
    }
    emit rotationCenterMode(mode);
}

void LumVRRotationCenterWidget::itemSelectionChanged()
{
    LumSelection* selection = context().selection;
    // An empty selection leaves the remembered node and item alone, so that the custom choice can
    // bring them back.
    if (!tree_->selectedItems().isEmpty()) {
        if (selection)
            selection->clear(false);
        selectedItem_ = tree_->currentItem();
        selectedNode_ = nodeOf(selectedItem_);
    }
    bool usable = false;
    if (selectedNode_ && !tree_->selectedItems().isEmpty()) {
        if (selection)
            selection->add(selectedNode_, false);
        context().restartFramePolling(framePollMs, false);
        context().modelPickMode = true;
        double min[3], max[3];
        emptyBox(min, max);
        collectBounds(*selectedNode_, min, max);
        frameCameraOnBox(min, max, false);
        emit selectedNodeId(nodeId(*selectedNode_));
        usable = true;
    }
    emit complete(usable);
}

void LumVRRotationCenterWidget::rebuildTree(int centerNodeId)
{
    centerNodeId_ = centerNodeId;
    connectTree(false);
    tree_->clearRows();
    treeBuilt_ = false;
    // Forgotten together with the old rows; `addNodeRows` sets both again if it meets the wanted
    // id.
    selectedNode_ = nullptr;
    selectedItem_ = nullptr;
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for the loop.
    choices_->setExclusive(false);
    for (QAbstractButton* button : choices_->buttons())
        button->setChecked(false);
    choices_->setExclusive(true);
    tree_->hide();

    LumSceneModel* model = context().sceneModel;
    if (model && model->root() && !model->root()->children.empty()) {
        LumNode& first = *model->root()->children.front();
        auto* top = new QTreeWidgetItem(tree_, {tr("Models")});
        top->setIcon(0, lumIcon("project/models"));
        top->setData(0, Qt::UserRole, quintptr(&first));
        for (const auto& child : first.children)
            addNodeRows(top, *child);
        top->setExpanded(true);
    }
    connectTree(true);
    // Selection signals were off during the fill, so the result is reported here: true if the
    // wanted node was found and selected, false for an id of -1.
    emit complete(!tree_->selectedItems().isEmpty());
}

void LumVRRotationCenterWidget::addNodeRows(QTreeWidgetItem* parent, LumNode& top)
{
    LumSceneTreeWidgetItem::addModelRows(parent, top, [this](LumNode& node, QTreeWidgetItem* item) {
        item->setData(0, Qt::UserRole, quintptr(&node));
        // -1 means that no node is wanted. The pointer is stored before this test because rows
        // that do not match need it as well.
        if (centerNodeId_ == -1 || centerNodeId_ != nodeId(node))
            return;
        selectedNode_ = &node;
        selectedItem_ = item;
        tree_->setCurrentItem(item);
        item->setSelected(true);
        // The tree's signal is disconnected at this point, so the scene selection is brought in
        // line by hand.
        if (LumSelection* selection = context().selection) {
            selection->clear(true);
            selection->add(&node, false);
        }
    });
}

void LumVRRotationCenterWidget::setMode(int mode, bool keepCamera)
{
    // `NoMode` has no button and ends in the branch that unchecks them all.
    if (QAbstractButton* button = choices_->button(mode)) {
        button->setChecked(true);
    } else {
        choices_->setExclusive(false);
        for (QAbstractButton* other : choices_->buttons())
            other->setChecked(false);
        choices_->setExclusive(true);
    }
    // With `keepCamera` this step is skipped, so neither the camera moves nor `rotationCenterMode`
    // is emitted.
    if (mode != NoMode && !keepCamera)
        buttonClicked(mode);
    if (selectedNode_)
        context().modelPickMode = true;
    if (mode == Custom)
        tree_->show();
}

void LumVRRotationCenterWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Takes the picked part out of the scene selection while the page is hidden; the remembered
    // node stays.
    if (LumSelection* selection = context().selection)
        selection->clear(false);
}
