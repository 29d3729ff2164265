/*
 * Builds a form for one animation node out of its parameter set and sends each edit to the
 * renderer. `showAnimation` fetches the set into `parameters_`, and `buildForm` makes widgets tied
 * to its entries. Their slots change an entry and call `applyParameters`, which also updates
 * linked animations, records undo and rebuilds other editors showing the same group. Name, start
 * and duration bypass the set and go to the nodes. Entry pointers hold only as long as
 * `parameters_` does, so each rebuild resets them. `lastEdit_` joins a run of like edits into one
 * undo step.
 */
#include "desktop/project/animation_properties.h"

#include "core/scene/hierarchy/animation.h"
#include "core/scene/hierarchy/group.h"
#include "desktop/app/context.h"
#include "desktop/app/languages.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/node.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/app/widgets/ease_chooser.h"
#include "desktop/app/widgets/time_edit.h"
#include "desktop/project/element_selection_dialog.h"
#include "desktop/timeline/timeline.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/widgets/sliders.h"
#include "engine_api/api.h"
#include "engine_api/records/parameter_sets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace {

/// The editors that exist, the Properties tab's and the animation wizard's last page among them.
QList<LumAnimationProperties*>& editors()
{
    // The list doesn't own its panels: each adds itself at the end of its constructor and leaves
    // at the start of its destructor.
    static QList<LumAnimationProperties*> all;
    return all;
}

// `lowest()` and not `min()`, which for a float is the smallest positive normal value and would
// shut out zero and negatives.
constexpr float lowest = std::numeric_limits<float>::lowest();
constexpr float largest = std::numeric_limits<float>::max();

/// The range of every generic number box.
constexpr int genericLimit = 100000000;

// Bits that are combined in the "pivot_mode" entry: 5 means centre and dynamic without a helper.
// The helper's id counts for the form only while `HelperBit` is set.
enum PivotBit { CentreBit = 1, HelperBit = 2, DynamicBit = 4 };

// Deletes the layout's contents but not the layout itself, so `content_` can be filled again. A
// nested layout is its own item: it is emptied by the recursion and then deleted as `item`. For
// layouts and spacers `widget()` is null, which `delete` accepts.
void takeLayoutApart(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QLayout* inner = item->layout())
            takeLayoutApart(inner);
        delete item->widget();
        delete item;
    }
}

// The spacing goes between widgets and not before the first, and the stretch at the end keeps them
// to the left: two widgets give first, 5 pixels, second, stretch.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets, int spacing = 5)
{
    auto* line = new QHBoxLayout;
    bool first = true;
    for (QWidget* widget : widgets) {
        if (!std::exchange(first, false))
            line->addSpacing(spacing);
        line->addWidget(widget);
    }
    line->addStretch();
    return line;
}

// The buttons come back in `made` in the order given, so the caller can lay them out by index.
// They have no parent until a layout takes them. If `checked` matches no id, none of them is
// checked.
QButtonGroup* radioGroup(QObject* owner, std::initializer_list<std::pair<QString, int>> buttons, int checked,
                         QList<QRadioButton*>& made)
{
    auto* group = new QButtonGroup(owner);
    for (const auto& [text, id] : buttons) {
        auto* button = new QRadioButton(text);
        group->addButton(button, id);
        button->setChecked(id == checked);
        made.append(button);
    }
    return group;
}

} // namespace

LumAnimationProperties::LumAnimationProperties(LumContext* context) : context_(context), content_(new QVBoxLayout)
{
    auto* inner = new QWidget;
    inner->setLayout(content_);
    content_->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(inner, 1);
    clear();
    connect(context_->timelineContext, &LumTimelineContext::timelineChanged, this,
            &LumAnimationProperties::timelineChanged);
    // The nodes go with the tree.
    connect(context_->sceneModel, &LumSceneModel::aboutToClear, this, &LumAnimationProperties::clear);
    // The handlers are named by strings, which the compiler doesn't check; renaming one means
    // changing it here and in the destructor.
    context_->inputContext->subscribe(LumInput::AnimationDeleted, this, "timelineDeleted");
    context_->inputContext->subscribe(LumInput::UndoApplied, this, "undo");
    editors().append(this);
}

LumAnimationProperties::~LumAnimationProperties()
{
    // Leaving the list first means that a refresh started elsewhere can't reach a panel that is
    // being taken down.
    editors().removeOne(this);
    context_->inputContext->unsubscribe(LumInput::AnimationDeleted, this, "timelineDeleted");
    context_->inputContext->unsubscribe(LumInput::UndoApplied, this, "undo");
    closePivotDialog();
}

void LumAnimationProperties::emptyContent()
{
    takeLayoutApart(content_);
}

// The node is forgotten before the widgets are deleted. A field that loses the focus on its way
// out may still send a signal, and the slots return early when `node_` is null.
void LumAnimationProperties::clear()
{
    closePivotDialog();
    node_ = nullptr;
    resetMembers();
    emptyContent();
    auto* placeholder = new QVBoxLayout;
    placeholder->addWidget(new QLabel(tr("Select an animation node to edit")));
    placeholder->addStretch();
    content_->insertLayout(0, placeholder);
}

// The dialog picks a helper for the node shown, so it mustn't stay open when the node changes, the
// panel hides or another pick begins.
void LumAnimationProperties::closePivotDialog()
{
    if (pivotDialog_) {
        pivotDialog_->close();
        delete pivotDialog_;
    }
}

void LumAnimationProperties::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    closePivotDialog();
}

// Drops pointers without deleting anything; the widgets belong to the form and the entries to
// `parameters_`. Null afterwards means that the animation has no such entry, and both `buildForm`
// and the slots test for that. A new member of this kind has to be added here, or it would point
// into the previous form.
void LumAnimationProperties::resetMembers()
{
    name_ = helper_ = nullptr;
    translate_[0] = translate_[1] = translate_[2] = distance_ = nullptr;
    start_ = duration_ = end_ = nullptr;
    ease_ = nullptr;
    dial_ = nullptr;
    axisGroup_ = orientationGroup_ = pivotModeGroup_ = directionGroup_ = centreGroup_ = nullptr;
    pick_ = pivotReset_ = nullptr;
    rotationBox_ = timeBox_ = pivotBox_ = nullptr;
    translation_ = easeEntry_ = worldSpace_ = axis_ = degrees_ = pivotMode_ = pivotId_ = centreMode_ = nullptr;
    generic_.clear();
    helperShown_ = false;
}

// A group id of -1 means the animation isn't linked, and the result is empty. Callers that loop
// over the group pass over `node_` themselves.
std::vector<LumNode*> LumAnimationProperties::linkedNodes() const
{
    if (!node_ || node_->animationId() == -1)
        return {};
    return context_->sceneModel->animationsInGroup(node_->animationId(), true);
}

// The map leads from widget to entry, so finding a widget by its entry's name takes a walk through
// all of it. Null when no generic field has that name.
QWidget* LumAnimationProperties::genericWidget(const char* name) const
{
    for (auto entry = generic_.begin(); entry != generic_.end(); ++entry) {
        if (entry.value()->name == name)
            return qobject_cast<QWidget*>(entry.key());
    }
    return nullptr;
}

// A missing entry or one of another type reads as 0, which for the pivot mode means that no bit is
// set.
int LumAnimationProperties::intValue(const zevShader_edit_parm* entry) const
{
    return entry && entry->is<int>() ? entry->as<int>() : 0;
}

// The form

void LumAnimationProperties::showAnimation(LumNode* node, const zevRT_object_params* parameters)
{
    closePivotDialog();
    // A new form starts a new undo step, even if the next edit is of the same kind as the last.
    lastEdit_ = NoEdit;
    zevRT_api* api = context_->renderContext->api;
    if (!node || !node->animation() || !api)
        return clear();
    node_ = node;

    // Sets handed to the renderer are copied there, so the working set is the panel's own.
    parameters_ = parameters ? parameters->clone() : api->object_parameters(node->animation());
    if (!parameters_)
        return clear();
    // A snapshot left from the previous node goes back through the renderer's own call before the
    // new one takes its place.
    if (snapshot_)
        api->free_object_parameters(std::move(snapshot_));
    // The snapshot holds the values before the next edit, and it has to be a clone because the
    // widgets change `parameters_` in place.
    snapshot_ = parameters_->clone();

    // A turntable is known by its icon alone, so this depends on the order of the motion icons.
    turntable_ = node->iconKind() == LumNode::FirstMotionIcon + 2;
    // The form leaves out the axis buttons and the pivot box for an animation that hangs on a
    // camera.
    cameraAnimation_ = node->parent && node->parent->kind == LumNode::Camera;
    emptyContent();
    resetMembers();
    content_->insertWidget(0, buildForm());
}

// Works in two passes. The first walks the entries in whatever order they come and makes the
// widgets or remembers the entry; the second lays them out in a fixed order, with a box for each
// part that was found. A part whose entries are absent simply doesn't appear.
QWidget* LumAnimationProperties::buildForm()
{
    const float start = node_->animationStart();
    const float duration = node_->animationDuration();
    start_ = new LumTimeEdit({start});
    // The end isn't stored anywhere; it is derived, so a start of 2 and a duration of 3 show an
    // end of 5.
    end_ = new LumTimeEdit({start + duration});
    duration_ = new LumTimeEdit({duration});
    for (LumTimeEdit* edit : {start_, end_, duration_})
        connect(edit, &LumTimeEdit::timeChanged, this, &LumAnimationProperties::timeChanged);

    name_ = new QLineEdit(node_->name);
    connect(name_, &QLineEdit::editingFinished, this, &LumAnimationProperties::nameEditingFinished);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(tr("Name")));
    nameRow->addSpacing(5);
    nameRow->addWidget(name_);

    auto* genericRows = new QVBoxLayout;
    QList<QRadioButton*> axisButtons, orientationButtons;
    // The slider is given the address of the value inside the entry and works on it directly. That
    // is why `translationChanged` and `cameraDistanceChanged` have nothing to copy before
    // applying.
    const auto sliderRow = [](const QString& label, float* value) {
        auto* edit = new LumDoubleSliderEdit(label, value, nullptr, -10, 10, lowest, largest);
        edit->autoRange = true;
        edit->autoRangeGrow = false;
        return edit;
    };
    // The map from widget to entry lets one slot serve all fields of a type, by looking up its
    // sender. It holds the entry's address, so entries mustn't be added or removed while the form
    // exists.
    const auto addGeneric = [this, genericRows](zevShader_edit_parm& entry, const QString& label, QWidget* widget) {
        genericRows->addLayout(row({new QLabel(label), widget}, 0));
        generic_.insert(widget, &entry);
    };

    for (zevShader_edit_parm& entry : parameters_->entries) {
        const std::string& name = entry.name;
        // Each branch checks the type held as well as the name, since the `as` calls that follow
        // rely on it.
        if (name == "translation" && entry.type == zevCOLOR && entry.is<zevColor>()) {
            translation_ = &entry;
            zevColor& offset = entry.as<zevColor>();
            // The offset is stored as a colour: red is X, green is Y and blue is Z.
            float* axes[] = {&offset.r, &offset.g, &offset.b};
            const QString labels[] = {tr("Translate X"), tr("Translate Y"), tr("Translate Z")};
            for (int axis = 0; axis < 3; ++axis) {
                translate_[axis] = sliderRow(labels[axis], axes[axis]);
                connect(translate_[axis], &LumDoubleSliderEdit::valueUpdated, this,
                        &LumAnimationProperties::translationChanged);
            }
        } else if (name == "degrees" && entry.is<float>()) {
            degrees_ = &entry;
            dial_ = new LumDialWidget(QSize(48, 48), false);
            // A turntable keeps its direction in the sign, which the direction buttons show, so
            // its dial shows the size alone: -90 appears as 90 with "Counter Clockwise" checked.
            // Other animations show the sign on the dial.
            dial_->setAllowNegative(!turntable_);
            const float degrees = entry.as<float>();
            dial_->setValue(turntable_ ? std::abs(degrees) : degrees);
            connect(dial_, &LumDialWidget::valueChanged, this, &LumAnimationProperties::degreesChanged);
        } else if (name == "distance" && entry.is<float>()) {
            distance_ = sliderRow(translateApiLabel("Distance"), &entry.as<float>());
            genericRows->addWidget(distance_);
            connect(distance_, &LumDoubleSliderEdit::valueUpdated, this,
                    &LumAnimationProperties::cameraDistanceChanged);
        } else if (name == "start_time" || name == "duration") {
            // Edited through the time fields.
        } else if (name == "ease" && entry.is<int>()) {
            easeEntry_ = &entry;
            ease_ = new LumEaseChooser;
            ease_->setFixedWidth(150);
            ease_->setEase(entry.as<int>());
            connect(ease_, &LumEaseChooser::easeChanged, this, &LumAnimationProperties::easeChanged);
        } else if (name == "axis" && entry.is<int>() && !cameraAnimation_) {
            axis_ = &entry;
            axisGroup_ = radioGroup(this, {{"X", 0}, {"Y", 1}, {"Z", 2}}, entry.as<int>(), axisButtons);
            connect(axisGroup_, &QButtonGroup::idClicked, this, &LumAnimationProperties::axisClicked);
        } else if (name == "pivot_id" && entry.is<int>()) {
            // The pivot and centre entries are just remembered here, because their widgets depend
            // on one another and on the kind of animation; they are made below, once all entries
            // are known.
            pivotId_ = &entry;
        } else if (name == "pivot_mode" && entry.is<int>()) {
            pivotMode_ = &entry;
        } else if (name == "center_mode" && entry.is<int>()) {
            centreMode_ = &entry;
        } else if (name == "world_space" && entry.is<bool>()) {
            worldSpace_ = &entry;
            orientationGroup_ = radioGroup(this, {{tr("Original local"), 0}, {tr("Global"), 1}},
                                           entry.as<bool>() ? 1 : 0, orientationButtons);
            connect(orientationGroup_, &QButtonGroup::idClicked, this, &LumAnimationProperties::worldSpaceClicked);
        } else if (entry.type == zevFLOAT && entry.is<float>()) {
            auto* box = new QDoubleSpinBox;
            box->setFixedWidth(70);
            // The range comes before the value, as Qt's default upper limit of 99.99 would cut a
            // 250 short. The connection comes last, so a value that the box rounds for display
            // isn't written back until the user edits it.
            box->setRange(-genericLimit, genericLimit);
            box->setSingleStep(1);
            box->setValue(entry.as<float>());
            addGeneric(entry, translateApiLabel(name.c_str()), box);
            connect(box, &QDoubleSpinBox::valueChanged, this, &LumAnimationProperties::floatChanged);
        } else if (entry.type == zevINT && entry.is<int>()) {
            // Qt's own range of 0 to 99 would show other values wrongly and overwrite them at the next step.
            auto* box = new QSpinBox;
            box->setFixedWidth(70);
            // Without this, typing 120 would apply 1, then 12, then 120 to the renderer.
            box->setKeyboardTracking(false);
            box->setRange(-genericLimit, genericLimit);
            box->setValue(entry.as<int>());
            box->setSingleStep(1);
            addGeneric(entry, QString::fromStdString(name), box);
            connect(box, &QSpinBox::valueChanged, this, &LumAnimationProperties::intChanged);
        } else if (entry.type == zevBOOLEAN && entry.is<bool>()) {
            auto* box = new QCheckBox;
            box->setChecked(entry.as<bool>());
            addGeneric(entry, QString::fromStdString(name), box);
            connect(box, &QCheckBox::clicked, this, &LumAnimationProperties::checkChanged);
        } else {
            // An entry without a widget stays in `parameters_` and goes back to the renderer
            // unchanged with every edit.
            qDebug("Unknown zevShader_edit_parm::typ : %s", name.c_str());
        }
    }

    auto* inner = new QWidget;
    auto* rows = new QVBoxLayout(inner);
    rows->addLayout(nameRow);
    rows->addLayout(genericRows);

    const auto orientationRows = [&](QVBoxLayout* lines) {
        lines->addSpacing(10);
        lines->addWidget(new QLabel(tr("Axis orientation:")));
        lines->addLayout(row({orientationButtons[0], orientationButtons[1]}));
    };
    if (translate_[0]) {
        auto* box = new QGroupBox(tr("Translation"));
        auto* lines = new QVBoxLayout(box);
        lines->setSpacing(0);
        for (LumDoubleSliderEdit* edit : translate_) {
            lines->addSpacing(5);
            lines->addWidget(edit);
        }
        // The two orientation buttons exist once and can stand in one box only. With a dial
        // present they aren't put here; the rotation box takes them in its branch for axis
        // rotations.
        if (orientationGroup_ && !dial_)
            orientationRows(lines);
        rows->addWidget(box);
    }

    if (dial_) {
        rotationBox_ = new QGroupBox(tr("Rotation"));
        auto* lines = new QVBoxLayout(rotationBox_);
        lines->setSpacing(0);
        lines->addSpacing(-10);
        auto* dialRow = new QHBoxLayout;
        dialRow->addWidget(new QLabel(tr("Degrees:")));
        dialRow->addWidget(dial_);
        dialRow->addStretch();
        lines->addLayout(dialRow);
        if (turntable_) {
            QList<QRadioButton*> centreButtons, directionButtons;
            centreGroup_ = radioGroup(this, {{tr("Model"), 1}, {tr("Environment"), 0}}, intValue(centreMode_) ? 1 : 0,
                                      centreButtons);
            connect(centreGroup_, &QButtonGroup::idClicked, this, &LumAnimationProperties::centerModeClicked);
            lines->addSpacing(5);
            lines->addWidget(new QLabel(tr("Center of rotation:")));
            lines->addLayout(row({centreButtons[0], centreButtons[1]}));
            // Zero degrees counts as clockwise, the same side that `orientationClicked` gives for
            // an unsigned size.
            const bool clockwise = degrees_->as<float>() >= 0;
            directionGroup_ = radioGroup(this, {{tr("Clockwise"), 0}, {tr("Counter Clockwise"), 1}}, clockwise ? 0 : 1,
                                         directionButtons);
            connect(directionGroup_, &QButtonGroup::idClicked, this, &LumAnimationProperties::orientationClicked);
            lines->addSpacing(10);
            lines->addWidget(new QLabel(tr("Direction:")));
            lines->addLayout(row({directionButtons[0], directionButtons[1]}));
        } else {
            if (axisGroup_) {
                lines->addWidget(new QLabel(tr("Axis:")));
                lines->addLayout(row({axisButtons[0], axisButtons[1], axisButtons[2]}));
            }
            if (orientationGroup_)
                orientationRows(lines);
        }
        rows->addWidget(rotationBox_);
    }

    // Both entries are needed, since choosing a helper writes its id into one and sets a bit in
    // the other.
    if (pivotMode_ && pivotId_ && !cameraAnimation_) {
        pivotBox_ = new QGroupBox(tr("Pivot point"));
        auto* lines = new QVBoxLayout(pivotBox_);
        helper_ = new QLineEdit;
        helper_->setReadOnly(true);
        pick_ = new QToolButton;
        pick_->setText(tr("Pick"));
        pivotReset_ = new QToolButton;
        pivotReset_->setText(tr("Reset"));
        connect(pick_, &QToolButton::clicked, this, &LumAnimationProperties::pickPivot);
        connect(pivotReset_, &QToolButton::clicked, this, &LumAnimationProperties::disablePivot);
        auto* helperRow = new QHBoxLayout;
        helperRow->addWidget(new QLabel(tr("Helper object:")));
        helperRow->addWidget(helper_);
        helperRow->addWidget(pick_);
        helperRow->addWidget(pivotReset_);
        lines->addLayout(helperRow);
        // A mode of 6, for example, is helper plus dynamic: "Origin" is checked, the dynamic box
        // is ticked and the helper is looked up by its id.
        const int mode = intValue(pivotMode_);
        QList<QRadioButton*> modeButtons;
        pivotModeGroup_ =
            radioGroup(this, {{tr("Origin"), 0}, {tr("Center"), 1}}, mode & CentreBit ? 1 : 0, modeButtons);
        connect(pivotModeGroup_, &QButtonGroup::idClicked, this, &LumAnimationProperties::pivotModeClicked);
        lines->addLayout(row({modeButtons[0], modeButtons[1]}));
        auto* dynamic = new QCheckBox(tr("Dynamic Pivot Point"));
        dynamic->setChecked(mode & DynamicBit);
        connect(dynamic, &QCheckBox::clicked, this, &LumAnimationProperties::pivotDynamicClicked);
        lines->addWidget(dynamic);
        // Without the helper bit the id isn't looked at, and an id that no longer leads to a node
        // is treated in the same way: the field shows "Self".
        LumNode* helper = (mode & HelperBit) ? context_->sceneModel->nodeByItemId(intValue(pivotId_)) : nullptr;
        helperShown_ = helper != nullptr;
        showHelper(helper ? helper->name : QString());
        rows->addWidget(pivotBox_);
    }

    timeBox_ = new QGroupBox(tr("Time Settings"));
    auto* times = new QFormLayout(timeBox_);
    if (ease_)
        times->addRow(tr("Motion ease"), ease_);
    times->addRow(tr("Start"), start_);
    times->addRow(tr("End"), end_);
    times->addRow(tr("Duration"), duration_);
    rows->addWidget(timeBox_);
    rows->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(inner);
    // It scrolls down only: it takes the width that its form needs in the language shown.
    scroll->setMinimumWidth(inner->minimumSizeHint().width() + 2 * scroll->frameWidth() +
                            scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll));
    return scroll;
}

// An empty name stands for no helper and shows as "Self" in italics, to set it apart from an
// object of that name. The field is missing when the form has no pivot box.
void LumAnimationProperties::showHelper(const QString& name)
{
    if (!helper_)
        return;
    QFont font = helper_->font();
    font.setItalic(name.isEmpty());
    helper_->setFont(font);
    helper_->setText(name.isEmpty() ? tr("Self") : name);
}

// Parameter edits

void LumAnimationProperties::copyToLinked(const zevRT_object_params& parameters, const void* except)
{
    // Does nothing for an animation outside a group. The set names its own animation, which is how
    // the group is found.
    zevRT_api* api = context_->renderContext->api;
    if (!api || !parameters.object || parameters.object->group_id == -1)
        return;
    // Linked animations are copies of one, with the same entries.
    for (LumNode* linked : context_->sceneModel->animationsInGroup(parameters.object->group_id, true)) {
        // The source animation is passed over even when `except` is null, as `undo` calls it; only
        // its partners are to be changed here.
        if (linked == except || linked->animation() == parameters.object || !linked->animation())
            continue;
        std::unique_ptr<zevRT_object_params> theirs = api->object_parameters(linked->animation());
        // Values are matched by position, so a set of another length is left as it is rather than
        // filled with the wrong entries.
        if (!theirs || theirs->entries.size() != parameters.entries.size())
            continue;
        // Only the values are copied; each set keeps its own object, so it is applied to its own
        // animation.
        for (size_t i = 0; i < theirs->entries.size(); ++i)
            theirs->entries[i].value = parameters.entries[i].value;
        api->apply_object_parameters(*theirs);
    }
}

// The common end of every edit that goes through the parameter set. The caller has already changed
// the entry in `parameters_`, while `snapshot_` still has the values from before.
void LumAnimationProperties::applyParameters(EditKind kind)
{
    zevRT_api* api = context_->renderContext->api;
    if (!node_ || !parameters_ || !api)
        return;
    copyToLinked(*parameters_, node_);
    api->apply_object_parameters(*parameters_);
    // The time is set again after the new values are in, so that the scene is posed with them at
    // the timeline's present position.
    context_->sceneModel->setAnimationTime(context_->timelineContext->currentTime);
    // The first edit of a run gives its snapshot to the undo stack and later ones of the same kind
    // add nothing. Turning the dial from 10 through 50 to 90 pushes the set with 10 once, so one
    // undo goes back to 10. The kind counts and not the field: moving X and then Y is one step.
    if (kind != lastEdit_) {
        LumUndo_elem* element = context_->undo->push(LumUndo::AnimationParameters);
        element->parameters = std::move(snapshot_);
        lastEdit_ = kind;
    }
    // Within a run the old snapshot wasn't given away, so it is returned here. The new one follows
    // the latest values, ready for an edit of another kind.
    if (snapshot_)
        api->free_object_parameters(std::move(snapshot_));
    snapshot_ = parameters_->clone();
    refreshOtherEditors();
}

// This panel is left out, because a rebuild would delete the widget whose signal is being handled.
void LumAnimationProperties::refreshOtherEditors()
{
    if (!node_)
        return;
    std::vector<LumNode*> shown = linkedNodes();
    shown.push_back(node_);
    refreshEditorsOf(*context_, shown, this);
}

void LumAnimationProperties::refreshEditorsOf(LumContext& context, const std::vector<LumNode*>& nodes,
                                              const LumAnimationProperties* except)
{
    // A copy: the rebuilds run the other editors' code.
    QList<LumAnimationProperties*> stale = editors();
    // What remains are the other panels that show one of the nodes; panels with no node have
    // nothing to bring up to date.
    stale.removeIf([&](const LumAnimationProperties* other) {
        return other == except || !other->node_ || std::ranges::find(nodes, other->node_) == nodes.end();
    });
    if (stale.isEmpty())
        return;
    // The renderer takes the edit up between its passes; until then it would give the others what came before.
    if (zevRT_api* api = context.renderContext->api)
        api->wait_for_commands();
    // Without a set of its own, `showAnimation` reads the parameters from the renderer again,
    // which is why the wait has to come first.
    for (LumAnimationProperties* other : stale)
        other->showAnimation(other->node_);
}

void LumAnimationProperties::translationChanged()
{
    applyParameters(TranslationEdit);
}

void LumAnimationProperties::easeChanged(LumEase::Kind kind)
{
    if (!easeEntry_)
        return;
    easeEntry_->as<int>() = kind;
    applyParameters(EaseEdit);
}

// The dial of a turntable gives a size, and the direction buttons supply the sign: 90 with
// "Counter Clockwise" checked is stored as -90.
void LumAnimationProperties::degreesChanged(double value)
{
    if (!degrees_)
        return;
    const bool counterClockwise = turntable_ && directionGroup_ && directionGroup_->checkedId() != 0;
    degrees_->as<float>() = float(counterClockwise ? -value : value);
    applyParameters(DegreesEdit);
}

void LumAnimationProperties::axisClicked(int id)
{
    if (!axis_ || id < 0 || id > 2)
        return;
    axis_->as<int>() = id;
    applyParameters(AxisEdit);
}

// The entry is a flag and the buttons have ids: 1, "Global", is true and 0, "Original local", is
// false.
void LumAnimationProperties::worldSpaceClicked(int id)
{
    if (!worldSpace_)
        return;
    worldSpace_->as<bool>() = id == 1;
    applyParameters(OrientationEdit);
}

// Keeps the size and sets the sign from the button, so 90 becomes -90 and clicking twice on the
// same side changes nothing. The dial shows the size and needs no update.
void LumAnimationProperties::orientationClicked(int)
{
    if (!degrees_)
        return;
    const float size = std::abs(degrees_->as<float>());
    degrees_->as<float>() = directionGroup_->checkedId() == 0 ? size : -size;
    applyParameters(DirectionEdit);
}

// The button ids are the stored values, 1 for the model and 0 for the environment, so the id is
// written as it is.
void LumAnimationProperties::centerModeClicked(int id)
{
    if (!centreMode_)
        return;
    centreMode_->as<int>() = id;
    applyParameters(CentreEdit);
}

void LumAnimationProperties::cameraDistanceChanged()
{
    applyParameters(FloatEdit);
}

// The entry is found through `sender()`, so this works as a slot of a generic field; called
// directly it finds no entry and returns.
void LumAnimationProperties::floatChanged(double value)
{
    zevShader_edit_parm* entry = generic_.value(sender());
    if (!entry || !entry->is<float>())
        return;
    entry->as<float>() = float(value);
    applyParameters(FloatEdit);
}

void LumAnimationProperties::intChanged(int value)
{
    zevShader_edit_parm* entry = generic_.value(sender());
    if (!entry || !entry->is<int>())
        return;
    entry->as<int>() = value;
    applyParameters(IntEdit);
}

// The new state is read from the box itself, since the slot doesn't take the signal's argument.
void LumAnimationProperties::checkChanged()
{
    zevShader_edit_parm* entry = generic_.value(sender());
    auto* box = qobject_cast<QCheckBox*>(sender());
    if (!entry || !box || !entry->is<bool>())
        return;
    entry->as<bool>() = box->isChecked();
    applyParameters(BooleanEdit);
}

// The pivot

void LumAnimationProperties::setPivotModeBit(int bit, bool on)
{
    // A reference, so the change lands in the entry. Callers have checked `pivotMode_`. From 5,
    // setting the helper bit gives 7, and clearing the centre bit gives 4; the other bits are
    // kept.
    int& mode = pivotMode_->as<int>();
    mode = on ? mode | bit : mode & ~bit;
}

void LumAnimationProperties::pivotModeClicked(int id)
{
    if (!pivotMode_ || id < 0 || id > 1)
        return;
    setPivotModeBit(CentreBit, id == 1);
    applyParameters(PivotEdit);
}

void LumAnimationProperties::pivotDynamicClicked()
{
    auto* box = qobject_cast<QCheckBox*>(sender());
    if (!pivotMode_ || !box)
        return;
    setPivotModeBit(DynamicBit, box->isChecked());
    applyParameters(PivotEdit);
}

// The dialog opens with the present helper chosen and doesn't block, so the user can go on
// working; its choice comes back through `pivotNodeSelected`.
void LumAnimationProperties::pickPivot()
{
    closePivotDialog();
    LumNode* current = pivotId_ ? context_->sceneModel->nodeByItemId(intValue(pivotId_)) : nullptr;
    pivotDialog_ = new LumElementSelectionDialog(context_, current, this);
    connect(pivotDialog_, &LumElementSelectionDialog::nodeSelected, this, &LumAnimationProperties::pivotNodeSelected);
    pivotDialog_->show();
    LumElementSelectionDialog::centerOver(pivotDialog_, this);
}

void LumAnimationProperties::pivotNodeSelected(LumNode* node)
{
    if (!pivotMode_ || !pivotId_)
        return;
    // Without a node the id keeps its former value, which does no harm to the form, as the helper
    // bit is cleared below. A node that has no core item is stored with the id 0.
    if (node) {
        showHelper(node->name);
        pivotId_->as<int>() = node->coreItem ? node->coreItem->id : 0;
    } else {
        showHelper({});
    }
    helperShown_ = node != nullptr;
    setPivotModeBit(HelperBit, node != nullptr);
    applyParameters(PivotEdit);
}

// Unlike choosing no node in the dialog, this also overwrites the id, with -1. The centre and
// dynamic bits stay as they were.
void LumAnimationProperties::disablePivot()
{
    if (!pivotMode_ || !pivotId_)
        return;
    helperShown_ = false;
    showHelper({});
    setPivotModeBit(HelperBit, false);
    pivotId_->as<int>() = -1;
    applyParameters(PivotEdit);
}

// Timing

void LumAnimationProperties::refreshTimes()
{
    // Reads the times back from the node, which is the source for all three fields. The caller has
    // to make sure that there is a node.
    const float start = node_->animationStart();
    const float duration = node_->animationDuration();
    start_->setSeconds({start}, false);
    duration_->setSeconds({duration}, false);
    end_->setSeconds({start + duration}, false);
}

void LumAnimationProperties::timeChanged(LumTime time)
{
    if (!node_)
        return;
    QObject* field = sender();
    // Moving the start keeps the length and moves the end: from start 2 and duration 3, a new
    // start of 4 gives an end of 7.
    if (field == start_) {
        setStartTime(time.seconds);
        end_->setSeconds({node_->animationStart() + node_->animationDuration()}, false);
    } else if (field == duration_) {
        setDuration(time.seconds);
        end_->setSeconds({node_->animationStart() + node_->animationDuration()}, false);
        context_->inputContext->dispatch(LumInput::AnimationDurationChanged);
    } else if (field == end_) {
        // A new end changes the duration and leaves the start alone. With a start of 2, an end of
        // 6 gives a duration of 4; an end of 2 gives 0, so it is refused and the field goes back
        // to the end in force.
        const float length = time.seconds - node_->animationStart();
        if (length > 0) {
            setDuration(length);
            duration_->setSeconds({length}, false);
        } else {
            end_->setSeconds({node_->animationStart() + node_->animationDuration()}, false);
            end_->showRefusal(tr("The end must come after the start, %1.").arg(start_->text()));
        }
    }
    context_->timelineContext->animationChanged(node_);
}

void LumAnimationProperties::setStartTime(float seconds)
{
    // Read before the node is changed, as the undo element needs the old value.
    const float former = node_->animationStart();
    node_->setAnimationStart(seconds);
    // One element covers a run of start edits. It names this animation alone; when it is undone,
    // `undo` brings the linked ones along.
    if (lastEdit_ != StartEdit) {
        LumUndo_elem* element = context_->undo->push(LumUndo::AnimationStart);
        element->animation = node_->animation();
        element->value = former;
        lastEdit_ = StartEdit;
    }
    for (LumNode* linked : linkedNodes()) {
        if (linked != node_)
            linked->setAnimationStart(seconds);
    }
    context_->sceneModel->setAnimationTime(context_->timelineContext->currentTime);
    context_->timelineContext->animationChanged(node_);
}

void LumAnimationProperties::setDuration(float seconds)
{
    const float former = node_->animationDuration();
    node_->setAnimationDuration(seconds);
    // As with the start, a run of duration edits shares the element that holds the value from
    // before the run.
    if (lastEdit_ != DurationEdit) {
        LumUndo_elem* element = context_->undo->push(LumUndo::AnimationDuration);
        element->animation = node_->animation();
        element->value = former;
        lastEdit_ = DurationEdit;
    }
    for (LumNode* linked : linkedNodes()) {
        if (linked != node_)
            linked->setAnimationDuration(seconds);
    }
    context_->sceneModel->setAnimationTime(context_->timelineContext->currentTime);
    context_->timelineContext->animationChanged(node_);
}

void LumAnimationProperties::timelineChanged(LumTimeline* timeline)
{
    if (!node_)
        return;
    LumNode* changed = timeline ? timeline->node() : nullptr;
    const int group = node_->animationId();
    // The test against -1 matters: two animations without a group both have that id and would
    // otherwise count as linked.
    if (changed && (changed == node_ || (group != -1 && changed->animationId() == group)))
        refreshTimes();
    // Runs for a change to any timeline, and also when no timeline is given, so the scene follows
    // even if the fields don't need a refresh.
    context_->sceneModel->setAnimationTime(context_->timelineContext->currentTime);
}

void LumAnimationProperties::nameEditingFinished()
{
    // Leaving the field finishes the editing as much as Return does, so an unchanged name has to
    // be passed over, or each loss of focus would rename the whole group.
    if (!node_ || name_->text() == node_->name)
        return;
    renameAnimation(*context_, *node_, name_->text(), this);
}

void LumAnimationProperties::renameAnimation(LumContext& context, LumNode& node, const QString& name,
                                             LumAnimationProperties* except)
{
    // The node stands first and is skipped in the group's list, so it is renamed once; without a
    // group it is the only one.
    std::vector<LumNode*> renamed{&node};
    if (node.animationId() != -1)
        for (LumNode* linked : context.sceneModel->animationsInGroup(node.animationId(), true))
            if (linked != &node)
                renamed.push_back(linked);
    // The scene tree follows the renames; nodes that have no row there are passed over by it.
    for (LumNode* each : renamed) {
        each->setName(name);
        context.timelineContext->animationChanged(each);
    }
    // The panel in which the name was typed is the exception, so its field isn't deleted in the
    // middle of its own signal.
    refreshEditorsOf(context, renamed, except);
}

// Changes made elsewhere

void LumAnimationProperties::timelineDeleted(LumInput::Action, LumNode_animation* node)
{
    // Compared as `LumNode*`, the type of `node_`. The deletion of another animation leaves the
    // form as it is.
    if (node && static_cast<LumNode*>(node) == node_)
        clear();
}

void LumAnimationProperties::undo(LumInput::Action, LumUndo_elem* element)
{
    // Done before the early return, so that the next edit makes an element of its own instead of
    // joining a run that has just been undone.
    lastEdit_ = NoEdit;
    if (!node_ || !element)
        return;
    LumSceneModel& model = *context_->sceneModel;
    switch (element->type) {
    case LumUndo::AnimationStart:
    case LumUndo::AnimationDuration: {
        zevAnimation* animation = element->animation;
        const bool start = element->type == LumUndo::AnimationStart;
        // The element names a single animation, so the value is handed on to the others in its
        // group here, just as the edit was.
        if (animation && animation->group_id != -1) {
            for (LumNode* linked : model.animationsInGroup(animation->group_id, true)) {
                if (linked->animation() == animation)
                    continue;
                if (start)
                    linked->setAnimationStart(element->value);
                else
                    linked->setAnimationDuration(element->value);
            }
        }
        // The form is rebuilt from the node, which brings the time fields back in line with it.
        if (animation == node_->animation()) {
            showAnimation(node_);
            context_->timelineContext->animationChanged(node_);
        }
        model.setAnimationTime(context_->timelineContext->currentTime);
        break;
    }
    case LumUndo::AnimationParameters:
        // The restored set is given to the form directly instead of being read from the renderer,
        // and then goes to the linked animations. No node is excepted, as this may be a panel that
        // shows one of those.
        if (const zevRT_object_params* set = element->parameters.get()) {
            if (set->object == node_->animation())
                showAnimation(node_, set);
            copyToLinked(*set, nullptr);
        }
        break;
    default:
        break;
    }
}
