/*
 * Edits the placement of a selected scene node through number boxes and a uniform scale slider.
 * setNodes picks the node and refresh copies its transform into the fields; a change by the user
 * runs through edit, which records the former transform for undo and then has applyTransform write
 * the new one to the scene model. Two flags keep these directions apart: filling_ silences the
 * fields while code fills them, and applying_ ignores change reports caused by the panel's own
 * write. Snapping, centering and resetting skip this path and act on the whole selection.
 */
#include "desktop/project/transformation_properties.h"

#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/realtime/move_tool/move_tool.h"
#include "desktop/widgets/number_edits.h"
#include "desktop/widgets/sliders.h"

#include <QGridLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Bound in both directions for translation and scale, so the scale boxes accept negative values
// and also reach 0, which edit turns down.
constexpr double farthest = 100000000;

LumDoubleSpinBox* makeBox(double minimum, double maximum, double step, double value)
{
    auto* box = new LumDoubleSpinBox;
    box->setDecimals(4);
    // Without keyboard tracking a typed 12.5 arrives as one change when the entry is finished, not
    // as 1, 12 and 12.5, each of which would be an edit of its own.
    box->setKeyboardTracking(false);
    // Decimals and range come before the value: a fresh spin box has 2 decimals and ends at 99.99,
    // so an earlier setValue would be rounded or clamped to those.
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setValue(value);
    return box;
}

} // namespace

LumTransformationProperties::LumTransformationProperties(LumContext* context) : context_(context)
{
    for (int axis = 0; axis < 3; ++axis) {
        translation_[axis] = makeBox(-farthest, farthest, 0.1, 0);
        rotation_[axis] = makeBox(-180, 180, 1, 0);
        scale_[axis] = makeBox(-farthest, farthest, 0.1, 1);
    }
    // The slider shares uniformFactor_ through its address. shownTransform therefore reads the
    // member, and showTransform sets the member and then calls updateValue to bring the slider in
    // line.
    uniformScale_ = new LumDoubleSliderEdit(tr("Scale"), &uniformFactor_, nullptr, double(0.01f), 10, 1e-8f, 10000);
    uniformScale_->autoRange = true;
    uniformScale_->autoRangeGrow = false;
    uniformScale_->setSingleRow(true, false);
    uniformScale_->setDecimals(4);
    moveTool_ = new QToolButton;
    moveTool_->setText(tr("Move Tool"));
    auto* snapButton = new QToolButton;
    snapButton->setText(tr("Snap to ground"));
    auto* centerButton = new QToolButton;
    centerButton->setText(tr("Center"));
    auto* resetButton = new QToolButton;
    resetButton->setText(tr("Reset"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(2);
    grid->addWidget(moveTool_, 0, 0, 1, 4, Qt::AlignHCenter);
    grid->addWidget(new QLabel(tr("Translation")), 1, 1);
    grid->addWidget(new QLabel(tr("Rotation")), 1, 2);
    grid->addWidget(new QLabel(tr("Scale")), 1, 3);
    const char* axes[] = {"X", "Y", "Z"};
    for (int axis = 0; axis < 3; ++axis) {
        grid->addWidget(new QLabel(axes[axis]), 2 + axis, 0);
        grid->addWidget(translation_[axis], 2 + axis, 1);
        grid->addWidget(rotation_[axis], 2 + axis, 2);
        grid->addWidget(scale_[axis], 2 + axis, 3);
    }
    for (int column = 1; column <= 3; ++column)
        grid->setColumnStretch(column, 1);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->addLayout(grid);
    column->addWidget(uniformScale_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(snapButton);
    buttons->addWidget(centerButton);
    buttons->addWidget(resetButton);
    column->addLayout(buttons);
    column->addStretch();
    auto* scroller = new QScrollArea;
    scroller->setWidgetResizable(true);
    scroller->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);

    // Connected after the boxes have their starting values, so building the panel raises no edits.
    for (int axis = 0; axis < 3; ++axis) {
        connect(translation_[axis], &QDoubleSpinBox::valueChanged, this,
                &LumTransformationProperties::translationChanged);
        connect(rotation_[axis], &QDoubleSpinBox::valueChanged, this, &LumTransformationProperties::rotationChanged);
        connect(scale_[axis], &QDoubleSpinBox::valueChanged, this, &LumTransformationProperties::scaleChanged);
    }
    connect(uniformScale_, &LumDoubleSliderEdit::valueUpdated, this, &LumTransformationProperties::valueChanged);
    connect(moveTool_, &QToolButton::clicked, this, &LumTransformationProperties::moveTool);
    connect(snapButton, &QToolButton::clicked, this, &LumTransformationProperties::snapToGround);
    connect(centerButton, &QToolButton::clicked, this, &LumTransformationProperties::center);
    connect(resetButton, &QToolButton::clicked, this, &LumTransformationProperties::reset);
    // Stays disabled until setNodes receives a selection that isn't empty.
    setEnabled(false);
    // The slot is named by a string, so renaming transformationUpdated still compiles but breaks
    // the link; change the name here, in the destructor and in the class together.
    context_->inputContext->subscribe(LumInput::TransformationChanged, this, "transformationUpdated");
}

LumTransformationProperties::~LumTransformationProperties()
{
    context_->inputContext->unsubscribe(LumInput::TransformationChanged, this, "transformationUpdated");
}

// Leaves out the tool button and the three buttons at the bottom, which remain usable when several
// nodes are selected.
void LumTransformationProperties::setFieldsEnabled(bool enabled)
{
    for (int axis = 0; axis < 3; ++axis)
        for (QWidget* box : {translation_[axis], rotation_[axis], scale_[axis]})
            box->setEnabled(enabled);
    uniformScale_->setEnabled(enabled);
}

// With one node everything follows it. With three nodes node_ is null: the fields are disabled and
// keep their last numbers, while the buttons still act on all three. An empty list disables the
// whole panel. The node pointers are kept until the next call.
void LumTransformationProperties::setNodes(const QList<LumNode*>& nodes)
{
    nodes_ = nodes;
    node_ = nodes.size() == 1 ? nodes.front() : nullptr;
    setEnabled(!nodes.isEmpty());
    setFieldsEnabled(node_ != nullptr);
    // One node with triangles in the selection is enough to enable the tool.
    moveTool_->setEnabled(std::ranges::any_of(nodes, [](LumNode* node) { return node->triangleCount() > 0; }));
    if (node_)
        refresh();
}

void LumTransformationProperties::moveTool()
{
    // A click does nothing while rendering is paused or when no move tool exists.
    if (!context_->renderContext->paused && context_->moveTool)
        context_->moveTool->moveSelection(false);
}

void LumTransformationProperties::showTransform(const LumTransform& transform)
{
    // Each setValue that changes a box emits valueChanged at once. Without the guard the first one
    // would start an edit from a half-filled panel.
    const QScopedValueRollback guard(filling_, true);
    for (int axis = 0; axis < 3; ++axis) {
        rotation_[axis]->setValue(transform.rotation[axis]);
        scale_[axis]->setValue(transform.scale[axis]);
        translation_[axis]->setValue(transform.translation[axis]);
        // The previous values come from the transform and not from the boxes, which round to 4
        // decimals: 0.123456 shows as 0.1235, but undo gets 0.123456 back.
        previousRotation_[axis] = transform.rotation[axis];
        previousScale_[axis] = transform.scale[axis];
        previousTranslation_[axis] = transform.translation[axis];
    }
    uniformFactor_ = previousFactor_ = transform.factor;
    uniformScale_->updateValue();
}

void LumTransformationProperties::refresh()
{
    if (!node_)
        return;
    LumTransform transform = context_->sceneModel->nodeTransform(node_);
    // Translations closer to 0 than 0.00001 are treated as 0, so -0.000004 becomes plain 0 in the
    // box and in the previous value. This changes only the local copy; the node isn't written
    // here.
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(transform.translation[axis]) < 1e-5f)
            transform.translation[axis] = 0;
    showTransform(transform);
}

LumTransform LumTransformationProperties::shownTransform() const
{
    LumTransform transform;
    for (int axis = 0; axis < 3; ++axis) {
        transform.scale[axis] = float(scale_[axis]->value());
        transform.rotation[axis] = float(rotation_[axis]->value());
        transform.translation[axis] = float(translation_[axis]->value());
    }
    transform.factor = uniformFactor_;
    return transform;
}

// Shared by all field slots, which differ only in the undo type they pass. Calls made while the
// fields are being filled, or without a single selected node, are dropped.
void LumTransformationProperties::edit(int undoType)
{
    if (filling_ || !node_)
        return;
    // The signal arrives when the field already holds the new number, so the former transform has
    // to be rebuilt from the previous values.
    LumTransform former;
    for (int axis = 0; axis < 3; ++axis) {
        former.rotation[axis] = float(previousRotation_[axis]);
        former.translation[axis] = float(previousTranslation_[axis]);
        former.scale[axis] = float(previousScale_[axis]);
    }
    former.factor = previousFactor_;
    // A scale of 0 would flatten the node for good.
    const LumTransform wanted = shownTransform();
    // Checked before anything is pushed, so a refused edit leaves no undo step. Stepping a scale
    // from 0.1 down by 0.1 gives 0, and the box returns to 0.1; a typed 0.00004 rounds to 0 and is
    // refused too.
    if (wanted.factor == 0 || wanted.scale[0] == 0 || wanted.scale[1] == 0 || wanted.scale[2] == 0)
        return showTransform(former);

    // Edits of one node in a row are one step; the node tells them apart from those of another.
    LumUndo_elem* element = context_->undo->push(LumUndo::Type(undoType), node_);
    element->node = node_;
    element->transform = former;
    applyTransform();
}

// Writes all fields to the node, then makes them the previous values. After translation X goes
// from 1 to 2.5, the next edit starts with 2.5 as its former value. Needs node_ to be set, which
// edit has checked.
void LumTransformationProperties::applyTransform()
{
    const LumTransform transform = shownTransform();
    {
        // A change report for this node that arrives during the call would refill the fields from
        // the model in the middle of the edit. The inner block ends the guard right after the
        // write, so later reports count again.
        const QScopedValueRollback guard(applying_, true);
        context_->sceneModel->setNodeTransform(node_, transform);
    }
    for (int axis = 0; axis < 3; ++axis) {
        previousRotation_[axis] = transform.rotation[axis];
        previousScale_[axis] = transform.scale[axis];
        previousTranslation_[axis] = transform.translation[axis];
    }
    previousFactor_ = transform.factor;
}

void LumTransformationProperties::translationChanged(double)
{
    edit(LumUndo::Translate);
}

void LumTransformationProperties::rotationChanged(double)
{
    edit(LumUndo::Rotate);
}

void LumTransformationProperties::scaleChanged(double)
{
    edit(LumUndo::Scale);
}

void LumTransformationProperties::valueChanged()
{
    // Uses the same undo type as the three scale boxes; the recorded transform holds both the
    // factor and the scale per axis.
    edit(LumUndo::Scale);
}

void LumTransformationProperties::transformationUpdated(LumInput::Action, LumNode* node)
{
    // Reports about other nodes are ignored, as are all reports while none or several are
    // selected, since node_ is then null.
    if (node && node == node_ && !applying_)
        refresh();
}

void LumTransformationProperties::snapToGround()
{
    // Works on every selected node and pushes no undo element here. The fields aren't refreshed
    // directly either; they follow when a change report reaches transformationUpdated. The same
    // holds for center and reset.
    context_->sceneModel->alignNodes({nodes_.begin(), nodes_.end()}, true, false);
}

void LumTransformationProperties::center()
{
    // The two flags swap places compared with snapToGround, so this centers without moving the
    // nodes to the ground.
    context_->sceneModel->alignNodes({nodes_.begin(), nodes_.end()}, false, true);
}

void LumTransformationProperties::reset()
{
    // Passes a new list built from the selection, so nodes_ itself stays as it is and the same
    // nodes remain selected in the panel.
    context_->sceneModel->resetTransforms({nodes_.begin(), nodes_.end()});
}
