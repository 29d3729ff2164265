/*
 * Builds the four pages of the animation wizard, which pass their choices on through the shared
 * LumAnimationWizardState. The type page writes the kind, which the model page reads when it fills
 * its tree; the model and camera pages write the target, and the properties page shows the
 * animation made from these. Each page sets the wizard's title and button text in its showEvent,
 * since the wizard's frame is common to all of them. The model and camera pages also act on the
 * scene at once, through its selection or its active camera.
 */
#include "desktop/animation/wizard_pages.h"

#include "desktop/animation/animation_wizard.h"
#include "desktop/app/context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/project/animation_properties.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/widgets/icons.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int previewInterval = 100; // milliseconds
constexpr int pollInterval = 5;
// Tree rows and list rows both keep their node under this role, as an integer that nodeOf() turns
// back into a pointer.
constexpr int nodeRole = Qt::UserRole;

// The preview runs on where it was, whichever kind is shown.
int previewIndex = 0;
// Matters to the kinds that go back and forth; a looping kind sets it to true at each tick.
bool previewForward = true;

QLabel* wrappedLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

// An item without stored data yields 0 and so a null pointer. The items do not own their nodes.
LumNode* nodeOf(const QVariant& data)
{
    return reinterpret_cast<LumNode*>(data.value<quintptr>());
}

} // namespace

// Kinds

LumAnimationTypeWidget::LumAnimationTypeWidget(LumAnimationWizardState* state)
    : buttons(new QButtonGroup(this)), preview(new QLabel), state_(*state), timer_(new QTimer(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wrappedLabel(tr("Choose which type of animation you want to add to your project")));
    layout->addSpacing(10);
    // Two passes over one table put the kinds under their headings, while each button's id stays
    // the index into `kinds` that buttonClicked() relies on.
    for (const bool camera : {false, true}) {
        if (camera)
            layout->addSpacing(10);
        layout->addWidget(new QLabel(camera ? tr("Camera animation:") : tr("Model/part animation:")));
        layout->addSpacing(3);
        for (int kind = 0; kind < 7; ++kind) {
            if (LumAnimationWizard::kinds[kind].camera != camera)
                continue;
            auto* radio = new QRadioButton(LumAnimationWizard::tr(LumAnimationWizard::kinds[kind].radioText));
            buttons->addButton(radio, kind);
            layout->addWidget(radio);
        }
    }
    // A transparent picture holds the preview's place until a kind is chosen.
    QPixmap blank(128, 128);
    blank.fill(Qt::transparent);
    preview->setPixmap(blank);
    layout->addWidget(preview, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(buttons, &QButtonGroup::idClicked, this, &LumAnimationTypeWidget::buttonClicked);
    connect(timer_, &QTimer::timeout, this, &LumAnimationTypeWidget::animationPreview);
}

void LumAnimationTypeWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    LumAnimationWizard& wizard = *state_.wizard;
    wizard.setBackVisible(false);
    wizard.setFinishText(false);
    // A kind chosen earlier is still checked when the user comes back, so Next must not be
    // switched off then.
    wizard.setNextEnabled(buttons->checkedButton() != nullptr);
    wizard.setTitle(LumAnimationWizard::tr("Animation Type"));
}

void LumAnimationTypeWidget::buttonClicked(int id)
{
    state_.kind = id;
    state_.wizard->setNextEnabled(true);
    frames_.clear();
    const QString folder = LumAnimationWizard::kinds[id].pictures;
    // The frame number is padded to five digits: frame 7 of prefix `p` is
    // ":/ui/wizard/p_00007.png".
    for (int frame = 0; frame < LumAnimationWizard::previewFrameCount; ++frame)
        frames_.append(QPixmap(QString(":/ui/wizard/%1_%2.png").arg(folder).arg(frame, 5, 10, QChar('0'))));
    // Starting a running timer restarts it, so a second choice does not make the preview run
    // faster.
    timer_->start(previewInterval);
}

// Runs at each timeout: shows the frame at the index first, then works out the index for the next
// tick.
void LumAnimationTypeWidget::animationPreview()
{
    if (frames_.isEmpty())
        return;
    // The index outlives the page and its frames, so it is brought into the range of the present
    // list before use.
    previewIndex = std::clamp(previewIndex, 0, int(frames_.size()) - 1);
    preview->setPixmap(frames_[previewIndex]);
    if (LumAnimationWizard::kinds[state_.kind].loops) {
        previewForward = true;
        // With 20 frames, index 19 is followed by 0.
        previewIndex = (previewIndex + 1) % int(frames_.size());
        return;
    }
    // Stepping past an end puts the index back on the end frame and turns round, so that frame
    // shows for two ticks: 18, 19, 19, 18. A full run there and back takes 40 ticks, or 4 seconds.
    previewIndex += previewForward ? 1 : -1;
    if (previewIndex < 0) {
        previewIndex = 0;
        previewForward = true;
    } else if (previewIndex >= frames_.size()) {
        previewIndex = int(frames_.size()) - 1;
        previewForward = false;
    }
}

// Models

LumAnimationModelWidget::LumAnimationModelWidget(LumAnimationWizardState* state)
    : tree(new LumDeepTreeWidget), state_(*state)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wrappedLabel(tr("Select the models that you want the animation to be applied to")));
    tree->setColumnCount(1);
    tree->setHeaderHidden(true);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setMinimumHeight(200);
    layout->addWidget(tree);
    // The animation has one target: a click chooses it, also with Ctrl held.
    QLabel* hint = wrappedLabel(tr("Each animation moves one model, group or part; a turntable turns one model with "
                                   "all its parts. Add another animation for each further model."));
    hint->setObjectName("hint");
    layout->addWidget(hint);
    layout->addStretch();
    connect(tree, &QTreeWidget::itemSelectionChanged, this, &LumAnimationModelWidget::itemSelectionChanged);
}

// Without a root `filled_` stays false, so the next showing tries again; once filled, the rows are
// kept.
void LumAnimationModelWidget::fill()
{
    LumNode* root = state_.context->sceneModel->root();
    if (!root)
        return;
    filled_ = true;
    auto* top = new QTreeWidgetItem(tree, {tr("Models")});
    top->setIcon(0, lumIcon("project/models"));
    // The heading row carries the root itself, so choosing it makes the whole scene's root the
    // target.
    top->setData(0, nodeRole, quintptr(root));
    top->setExpanded(true);
    for (const auto& child : root->children)
        addNodes(*child, top);
}

void LumAnimationModelWidget::addNodes(LumNode& top, QTreeWidgetItem* parent)
{
    const bool partsToo = state_.kind != 0; // a turntable turns whole models only
    // The callback returns the row below which the node's children belong: its own new row, or the
    // unchanged holder for a node that is hidden or deleted and gets none. A kind that is not
    // offered returns no row at all.
    top.visitWith(parent, [partsToo](LumNode& node, QTreeWidgetItem* holder) -> std::optional<QTreeWidgetItem*> {
        if (!node.shown || node.deleted)
            return holder;
        // Models are offered for every kind of animation, groups and objects only where parts may
        // move.
        const int kind = node.iconKind();
        QString icon;
        if (kind == LumNode::ModelIcon)
            icon = "project/model";
        else if (partsToo && kind == LumNode::Group)
            icon = "project/group";
        else if (partsToo && kind == LumNode::Object)
            icon = "project/geometry";
        else
            return std::nullopt;
        auto* below = new QTreeWidgetItem(holder, {node.name});
        below->setToolTip(0, node.name);
        below->setIcon(0, lumIcon(icon));
        below->setData(0, nodeRole, quintptr(&node));
        return below;
    });
}

void LumAnimationModelWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!filled_)
        fill();
    LumAnimationWizard& wizard = *state_.wizard;
    wizard.setFinishText(false);
    wizard.setBackVisible(true);
    wizard.setTitle(LumAnimationWizard::tr("Select Model to Animate"));
    // Stays on while this page is visible; hideEvent() ends it, so leaving the page in either
    // direction switches it off.
    state_.context->modelPickMode = true;
    // The target is what this page shows as chosen, not what another page chose.
    itemSelectionChanged();
}

void LumAnimationModelWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    state_.context->modelPickMode = false;
}

// Runs on a click and at every showing. The target and the Next button are set together, so Next
// is enabled here only with a row chosen.
void LumAnimationModelWidget::itemSelectionChanged()
{
    QTreeWidgetItem* current = tree->selectedItems().value(0);
    state_.wizard->setNextEnabled(current != nullptr);
    state_.target = current ? nodeOf(current->data(0, nodeRole)) : nullptr;
    // With no row chosen the scene's selection is left as it is.
    if (!state_.target)
        return;
    LumSelection& selection = *state_.context->selection;
    // Cleared first, so that the previous choice does not stay selected beside the new target.
    selection.clear(false);
    selection.add(state_.target, false);
    state_.context->restartFramePolling(pollInterval, false);
}

// Cameras

LumAnimationCameraWidget::LumAnimationCameraWidget(LumAnimationWizardState* state)
    : list(new QListWidget),
      freeCameraNote(wrappedLabel(tr("The free camera cannot be animated: choose a stored camera, or add one with "
                                     "Add camera, which starts where the view stands."))),
      state_(*state)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wrappedLabel(tr("Select the camera that you want to animate")));
    layout->addSpacing(10);
    auto* add = new QPushButton(tr("Add camera"));
    layout->addWidget(add, 0, Qt::AlignLeft);
    layout->addSpacing(10);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMinimumHeight(200);
    layout->addWidget(list);
    // Hidden until itemSelectionChanged() finds the free camera chosen.
    freeCameraNote->setVisible(false);
    layout->addWidget(freeCameraNote);
    layout->addStretch();
    connect(add, &QPushButton::clicked, this, &LumAnimationCameraWidget::newCamera);
    connect(list, &QListWidget::itemSelectionChanged, this, &LumAnimationCameraWidget::itemSelectionChanged);
}

// Giving the list as parent appends the row at the end; both callers count on this when they
// select row count() - 1.
void LumAnimationCameraWidget::addItem(LumNode* camera)
{
    auto* item = new QListWidgetItem(lumIcon("project/inactive_camera"), LumSceneModel::shownCameraName(*camera), list);
    item->setData(nodeRole, quintptr(camera));
}

void LumAnimationCameraWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Filled at every showing, so that the list is there whatever was chosen on the model page before.
    const LumNode* chosen = list->currentItem() ? nodeOf(list->currentItem()->data(nodeRole)) : nullptr;
    {
        // Clearing and refilling would otherwise run itemSelectionChanged() on a half-filled list.
        // The call at the end of this method evaluates the finished list once instead.
        const QSignalBlocker quiet(list);
        list->clear();
        for (const auto& camera : state_.context->sceneModel->cameraNodes()) {
            if (camera->deleted)
                continue;
            addItem(camera.get());
            // The remembered pointer is only compared, not followed. A chosen camera that has
            // since been deleted finds no match, so no row is selected for it.
            if (camera.get() == chosen)
                list->setCurrentRow(list->count() - 1);
        }
    }
    LumAnimationWizard& wizard = *state_.wizard;
    wizard.setFinishText(false);
    wizard.setBackVisible(true);
    wizard.setTitle(LumAnimationWizard::tr("Select Camera to Animate"));
    itemSelectionChanged();
}

void LumAnimationCameraWidget::itemSelectionChanged()
{
    QListWidgetItem* current = list->selectedItems().value(0);
    LumSceneModel& model = *state_.context->sceneModel;
    // The test for a current row comes first, since the list may have no selection.
    const bool free = current && nodeOf(current->data(nodeRole)) == model.freeCameraNode();
    freeCameraNote->setVisible(free);
    if (!current || free) {
        state_.target = nullptr;
    } else {
        state_.target = nodeOf(current->data(nodeRole));
        // Showing the page runs this method again for the same row; the test avoids activating a
        // camera that is already active.
        if (state_.target != model.activeCamera())
            model.setActiveCamera(state_.target, true);
    }
    state_.wizard->setNextEnabled(state_.target != nullptr);
}

// When no camera could be added, the list, the target and the flag stay as they were.
void LumAnimationCameraWidget::newCamera()
{
    LumSceneModel& model = *state_.context->sceneModel;
    // Counts all camera nodes, including deleted ones that the list leaves out: with three nodes
    // the new one is "Camera 4".
    const QString name = QString("Camera %1").arg(model.cameraNodes().size() + 1);
    LumNode* camera = model.addCamera(name);
    if (!camera)
        return;
    state_.addedCamera = true;
    {
        // Quiet while the row is added; the selection below is made with signals on, so that
        // itemSelectionChanged() runs for the finished row and activates the camera if needed.
        const QSignalBlocker quiet(list);
        addItem(camera);
    }
    state_.target = camera;
    state_.wizard->setNextEnabled(true);
    list->setCurrentRow(list->count() - 1);
}

// Timing

LumAnimationPropertiesWidget::LumAnimationPropertiesWidget(LumAnimationWizardState* state)
    : properties(new LumAnimationProperties(state->context)), state_(*state)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(properties);
}

void LumAnimationPropertiesWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    state_.wizard->setFinishText(true);
    state_.wizard->setTitle(LumAnimationWizard::tr("Animation Properties"));
    // Read afresh at each showing, because going back and choosing differently replaces the
    // animation.
    properties->showAnimation(state_.createdAnimation);
}
