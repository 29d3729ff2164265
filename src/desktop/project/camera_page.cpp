/*
 * Shows the scene's active camera in lists, sliders and spin boxes and hands the user's edits to
 * the camera context. An edit goes from a widget through values_ or vectors_ to a setter of that
 * context; changes come back through cameraUpdated to onCurrentCameraChanged, which refills the
 * list and the fields. The updating_ flag is set during that refill, because the spin boxes signal
 * changes made by code as well and would write them back. List entries carry node pointers, so the
 * list is filled again when the cameras change. The two pick buttons set a click mode, and the
 * clicked pixel arrives later in imageClickSet.
 */
#include "desktop/project/camera_page.h"

#include "desktop/app/camera/camera_context.h"
#include "desktop/app/camera/lens.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/node.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/plugins/plugin_context.h"
#include "desktop/project/camera_names.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/widgets/combo_box.h"
#include "desktop/widgets/icons.h"
#include "desktop/widgets/layout.h"
#include "desktop/widgets/number_edits.h"
#include "desktop/widgets/sliders.h"
#include "libs/utility/shell.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace {

// Used as the edit limit where a field has no upper bound of its own.
constexpr float largest = std::numeric_limits<float>::max();

/// A field of view outside this makes no picture.
constexpr float narrowestFov = 0.1f;
constexpr float widestFov = 179.9f;

// Tells whether a focal length gives a field of view within narrowestFov and widestFov. The slots
// of the two focal length rows ask this before they pass a value on.
bool isUsableFocalLength(float millimetres)
{
    // Written as a negation so that NaN, for which every comparison is false, is refused together
    // with zero and negative values.
    if (!(millimetres > 0))
        return false;
    const float fov = LumLens::fov(millimetres);
    return fov >= narrowestFov && fov <= widestFov;
}

// Nodes are stored in the item data as plain void pointers, and entryNode relies on exactly this
// cast. The list does not own them.
QVariant nodeData(LumNode* node)
{
    return QVariant::fromValue(static_cast<void*>(node));
}

// Gives null for an index without an entry, such as -1: itemData then returns an invalid variant,
// which converts to a null pointer.
LumNode* entryNode(const QComboBox& list, int index)
{
    return static_cast<LumNode*>(list.itemData(index).value<void*>());
}

/// The first entry of the camera, or -1. Entries are found by their node: the free camera's text is translated.
int entryOf(const QComboBox& list, const LumNode* camera, int after = -1)
{
    // Passing an earlier match as "after" finds the next one: with the camera at 0 and 3, after =
    // 0 starts at 1 and returns 3.
    for (int index = after + 1; index < list.count(); ++index) {
        if (entryNode(list, index) == camera)
            return index;
    }
    return -1;
}

QToolButton* pickButton(const QString& text)
{
    auto* button = new QToolButton;
    // A pick lasts beyond the click that starts it, so the button stays down, and the click slots
    // read its checked state.
    button->setCheckable(true);
    button->setText(text);
    button->setIcon(lumIcon(QStringLiteral("view/crosshair")));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

} // namespace

// The widgets that the build methods only arrange are made in the initializer list; the group
// boxes and the slider rows are made by the build methods themselves. The menu gets no parent, so
// the destructor has to delete it.
LumCameraPage::LumCameraPage(LumContext* context)
    : context_(context), cameras_(new LumComboBox), orientations_(new LumComboBox), grids_(new LumComboBox),
      perspective_(new QRadioButton(tr("Perspective"))), orthographic_(new QRadioButton(tr("Orthographic"))),
      action_(new QToolButton), lookAtPick_(pickButton(tr("Select \"look at\" point"))),
      focusPick_(pickButton(tr("Select \"point of focus\""))), lock_(new QToolButton), edit_(new QToolButton),
      name_(new QLineEdit), stayAboveGround_(new QCheckBox(tr("Stay Above Ground"))), menu_(new QMenu)
{
    menu_->addAction(tr("Add Camera"), this, &LumCameraPage::onAddCamera);
    menu_->addAction(tr("Add Viewset"), this, &LumCameraPage::onAddViewset);
    menu_->addSeparator();
    remove_ = menu_->addAction(tr("Remove Viewset"), this, &LumCameraPage::onRemoveCamera);

    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    // The build methods must run before the connections below, as dofGroup_ is null or unset until
    // buildDepthOfFieldGroup has made it.
    rows->addWidget(buildTopGrid());
    rows->addWidget(buildPositionGroup());
    rows->addWidget(buildLensGroup());
    rows->addWidget(buildDepthOfFieldGroup());
    rows->addWidget(buildMiscGroup());
    rows->addStretch();
    LumLayout::scrolling(this, content);

    // The signals activated and clicked are sent for the user's actions, not for setCurrentIndex
    // or setChecked, so refreshing these widgets from code does not run the slots.
    connect(cameras_, &QComboBox::activated, this, &LumCameraPage::onSelectedCameraChanged);
    connect(lock_, &QToolButton::clicked, this, &LumCameraPage::onLockedChanged);
    connect(edit_, &QToolButton::clicked, this, &LumCameraPage::onEditChanged);
    connect(name_, &QLineEdit::editingFinished, this, &LumCameraPage::onCameraEditFinished);
    connect(perspective_, &QRadioButton::clicked, this, &LumCameraPage::onOrthographicChanged);
    connect(orthographic_, &QRadioButton::clicked, this, &LumCameraPage::onOrthographicChanged);
    connect(dofGroup_, &QGroupBox::clicked, this, &LumCameraPage::onDOFChanged);
    connect(orientations_, &QComboBox::activated, this, &LumCameraPage::selectViewOrientation);
    connect(grids_, &QComboBox::activated, this, &LumCameraPage::cameraGridActivated);
    connect(stayAboveGround_, &QCheckBox::clicked, this, &LumCameraPage::onStayAboveGround);
    connect(lookAtPick_, &QToolButton::clicked, this, &LumCameraPage::onLookAtClicked);
    connect(focusPick_, &QToolButton::clicked, this, &LumCameraPage::onFocusClicked);

    connect(context_->cameraContext, &LumCameraContext::cameraUpdated, this, &LumCameraPage::onCurrentCameraChanged);
    connect(context_->realtimeContext, &LumRealtimeContext::imageClicked, this, &LumCameraPage::imageClickSet);
    connect(context_, &LumContext::sceneUpdated, this, &LumCameraPage::sceneUpdated);
    connect(context_->cameraContext, &LumCameraContext::cameraListUpdated, this, &LumCameraPage::onCameraListUpdated);
    // The handler is named by a string that the compiler does not check, so a rename has to be
    // repeated here and in the destructor.
    context_->inputContext->subscribe(LumInput::DoneControlClosed, this, "doneClosed");
    LumRenderContext* render = context_->renderContext;
    // The lambda calls onUpdateViewset with its default argument, whatever the signal carries.
    connect(render, &LumRenderContext::environmentSettingsUpdated, this, [this] { onUpdateViewset(); });
    connect(render, &LumRenderContext::backplateChanged, this, &LumCameraPage::onUpdateViewset);
    connect(render, &LumRenderContext::backplateVisibilityChanged, this, &LumCameraPage::backplateVisibilityChanged);
}

// Takes back the subscription made in the constructor. QToolButton::setMenu does not pass
// ownership of the menu to the button, hence the delete.
LumCameraPage::~LumCameraPage()
{
    context_->inputContext->unsubscribe(LumInput::DoneControlClosed, this, "doneClosed");
    delete menu_;
}

QWidget* LumCameraPage::buildTopGrid()
{
    lock_->setIconSize({32, 32});
    edit_->setCheckable(true);
    edit_->setIconSize({32, 32});
    edit_->setIcon(lumIcon(QStringLiteral("project/camera_edit")));
    edit_->setToolTip(tr("Edit Mode"));
    action_->setIcon(lumIcon(QStringLiteral("project/camera_action_icon")));
    action_->setFixedHeight(20);
    action_->setMenu(menu_);
    action_->setPopupMode(QToolButton::InstantPopup);
    // Gives the lock button its first icon and tooltip; the groups it would enable do not exist
    // yet.
    showLockState(false);

    auto* holder = new QWidget;
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setColumnStretch(2, 1);
    grid->addWidget(lock_, 0, 0);
    grid->addWidget(new QLabel(tr("Camera") + ' '), 0, 1);
    grid->addWidget(cameras_, 0, 2);
    grid->addWidget(action_, 0, 3);
    grid->addWidget(edit_, 1, 0);
    grid->addWidget(new QLabel(tr("Name") + ' '), 1, 1);
    grid->addWidget(name_, 1, 2, 1, 2);
    return holder;
}

// Builds a slider row that is bound to values_[field] by address, so the slots take no argument
// and read the edited value from there. Slider and edit have separate limits: Distance gets 100
// for the slider but the largest float for the edit.
LumDoubleSliderEdit* LumCameraPage::makeField(Field field, const QString& label, double sliderMinimum,
                                              double sliderMaximum, float editMinimum, float editMaximum,
                                              void (LumCameraPage::*slot)())
{
    auto* edit = new LumDoubleSliderEdit(label, &values_[field], nullptr, sliderMinimum, sliderMaximum, editMinimum,
                                         editMaximum);
    fields_[field] = edit;
    connect(edit, &LumDoubleSliderEdit::valueUpdated, this, slot);
    return edit;
}

QWidget* LumCameraPage::buildPositionGroup()
{
    // The table is static and holds source texts; the loop translates them for each page that is
    // built.
    static const struct {
        const char* text;
        int view;
    } views[] = {
        {"-", 0},
        {QT_TR_NOOP("Front"), LumCameraContext::Front},
        {QT_TR_NOOP("Back"), LumCameraContext::Back},
        {QT_TR_NOOP("Left"), LumCameraContext::Left},
        {QT_TR_NOOP("Right"), LumCameraContext::Right},
        {QT_TR_NOOP("Top"), LumCameraContext::Top},
        {QT_TR_NOOP("Bottom"), LumCameraContext::Bottom},
    };
    for (const auto& view : views)
        orientations_->addItem(tr(view.text), view.view);

    positionGroup_ = new QGroupBox(tr("Position and Orientation"));
    auto* rows = new QVBoxLayout(positionGroup_);
    rows->setContentsMargins(0, 2, 0, 2);
    auto* orientationRow = new QHBoxLayout;
    orientationRow->setContentsMargins(4, 4, 4, 4);
    orientationRow->addWidget(new QLabel(tr("View orientation")), 0, Qt::AlignLeft);
    orientationRow->addWidget(orientations_, 0, Qt::AlignRight);
    rows->addLayout(orientationRow);

    auto* tabs = new QTabWidget;
    tabs->setContentsMargins(0, 2, 0, 2);
    rows->addWidget(tabs);

    auto* spherical = new QWidget;
    auto* sphericalRows = new QVBoxLayout(spherical);
    auto* distance =
        makeField(Distance, tr("Distance (Dolly)"), 0.01, 100, 0.01f, largest, &LumCameraPage::onDistanceChanged);
    distance->autoRange = true;
    distance->autoRangeGrow = true;
    sphericalRows->addWidget(distance);
    sphericalRows->addWidget(
        makeField(Azimuth, tr("Azimuth (Orbit)"), -180, 180, -180, 180, &LumCameraPage::onAzimuthChanged));
    // At exactly 90 degrees the view would be parallel to the vertical axis and azimuth would no
    // longer set a direction, so the limits stop 0.01 short of it.
    sphericalRows->addWidget(makeField(Inclination, tr("Inclination (Elevation)"), -89.99, 89.99, -89.99f, 89.99f,
                                       &LumCameraPage::onInclinationChanged));
    sphericalRows->addWidget(makeField(Twist, tr("Twist"), -180, 180, -180, 180, &LumCameraPage::onTwistChanged));
    auto* lookAtRow = new QHBoxLayout;
    lookAtRow->addWidget(new QLabel(tr("Select \"look at\" point")));
    lookAtRow->addWidget(lookAtPick_);
    lookAtRow->addStretch();
    sphericalRows->addLayout(lookAtRow);
    // The label says it already.
    lookAtPick_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The text that the icon-only style hides still serves as the tooltip.
    lookAtPick_->setToolTip(lookAtPick_->text());
    tabs->addTab(spherical, tr("Spherical"));

    auto* absolute = new QWidget;
    auto* absoluteRows = new QVBoxLayout(absolute);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Position")), 0, 1);
    grid->addWidget(new QLabel(tr("Direction")), 0, 2);
    grid->addWidget(new QLabel(tr("Up")), 0, 3);
    const char* axes[] = {"X", "Y", "Z"};
    // Indexed by column: 0 is position, 1 direction, 2 up. The headings above, vectors_, the array
    // in refreshFields and the switch in readVector use the same order and must change together.
    void (LumCameraPage::*handlers[])(double) = {&LumCameraPage::onPostionChanged, &LumCameraPage::onDirectionChanged,
                                                 &LumCameraPage::onUpChanged};
    for (int axis = 0; axis < 3; ++axis) {
        grid->addWidget(new QLabel(QString::fromLatin1(axes[axis])), axis + 1, 0);
        for (int column = 0; column < 3; ++column) {
            auto* box = new LumDoubleSpinBox;
            box->setRange(-100000000, 100000000);
            box->setSingleStep(0.1);
            // The boxes round to two decimals, so a direction component of 0.7071 is held as 0.71.
            // This is one more reason why a refresh must not be read back into the camera.
            box->setDecimals(2);
            vectors_[column][axis] = box;
            grid->addWidget(box, axis + 1, column + 1);
            connect(box, &QDoubleSpinBox::valueChanged, this, handlers[column]);
        }
    }
    for (int column = 1; column <= 3; ++column)
        grid->setColumnStretch(column, 1);
    absoluteRows->addLayout(grid);
    absoluteRows->addStretch();
    tabs->addTab(absolute, tr("Absolute"));
    return positionGroup_;
}

QWidget* LumCameraPage::buildLensGroup()
{
    lensGroup_ = new QGroupBox(tr("Lens Settings"));
    auto* rows = new QVBoxLayout(lensGroup_);
    rows->addWidget(new QLabel(tr("Mode")));
    rows->addWidget(perspective_);
    rows->addWidget(orthographic_);
    // The edit limits of both focal length rows let through any finite float; the check is left to
    // their slots, which call isUsableFocalLength.
    rows->addWidget(
        makeField(Perspective, tr("Perspective"), 5, 200, -largest, largest, &LumCameraPage::onPerspectiveChanged));
    rows->addWidget(makeField(FocalLength, tr("Focal Length (35 mm equivalent)"), 5, 200, -largest, largest,
                              &LumCameraPage::onFocalLengthChanged));
    // Here the limits of the row are the usable range itself, and onFovChanged passes the value on
    // without a check of its own.
    rows->addWidget(makeField(Fov, tr("Field of View (Zoom)"), narrowestFov, widestFov, narrowestFov, widestFov,
                              &LumCameraPage::onFovChanged));
    return lensGroup_;
}

QWidget* LumCameraPage::buildDepthOfFieldGroup()
{
    dofGroup_ = new QGroupBox(tr("Depth of Field"));
    // The check box of the group is the switch for depth of field. Qt disables the contents of an
    // unchecked group, so the fields below can be edited only while it is on.
    dofGroup_->setCheckable(true);
    dofGroup_->setChecked(false);
    auto* rows = new QVBoxLayout(dofGroup_);
    auto* focusRow = new QHBoxLayout;
    focusRow->addWidget(new QLabel(tr("Select \"point of focus\"")));
    focusRow->addWidget(focusPick_);
    focusRow->addStretch();
    focusPick_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    focusPick_->setToolTip(focusPick_->text());
    rows->addLayout(focusRow);
    auto* focus =
        makeField(FocusDistance, tr("Focus Distance"), 0.2, 100, 0.2f, largest, &LumCameraPage::onFocalDistanceChanged);
    focus->autoRange = true;
    focus->autoRangeGrow = true;
    rows->addWidget(focus);
    rows->addWidget(makeField(FStop, tr("F-stop"), 0.001, 6, 0.001f, 100, &LumCameraPage::onFStopChanged));
    return dofGroup_;
}

QWidget* LumCameraPage::buildMiscGroup()
{
    static const struct {
        const char* text;
        int grid;
    } grids[] = {
        {QT_TR_NOOP("None"), LumContext::NoGrid},
        {QT_TR_NOOP("Halves"), LumContext::Halves},
        {QT_TR_NOOP("Thirds"), LumContext::Thirds},
        {QT_TR_NOOP("Quarters"), LumContext::Quarters},
    };
    for (const auto& grid : grids)
        grids_->addItem(tr(grid.text), grid.grid);
    // findData gives -1 for a grid that is not in the table, and the first entry, "None", is shown
    // then. The grid belongs to the context and not to a camera, so it is read once here and not
    // in refreshFields.
    grids_->setCurrentIndex(std::max(0, grids_->findData(context_->gridOverlay)));

    auto* group = new QGroupBox(tr("Misc Settings"));
    auto* rows = new QVBoxLayout(group);
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(new QLabel(tr("Grid")));
    gridRow->addSpacing(5);
    gridRow->addWidget(grids_);
    gridRow->addStretch();
    rows->addLayout(gridRow);
    rows->addWidget(stayAboveGround_);
    return group;
}

// The list and the buttons

void LumCameraPage::sceneUpdated()
{
    onCurrentCameraChanged();
}

// Drops each entry, an unsaved one included, and adds the nodes again. A combo box selects the
// first item added to it while empty, so callers have to select the active camera afterwards.
void LumCameraPage::fillCameraList()
{
    cameras_->clear();
    for (const auto& camera : context_->sceneModel->cameraNodes()) {
        // The model's list can still hold nodes that are marked as deleted.
        if (!camera->deleted)
            cameras_->addItem(LumSceneModel::shownCameraName(*camera), nodeData(camera.get()));
    }
}

void LumCameraPage::showLockState(bool locked)
{
    lock_->setIcon(lumIcon(locked ? QStringLiteral("project/locked") : QStringLiteral("project/unlocked")));
    lock_->setToolTip(locked ? tr("Unlock") : tr("Lock"));
    // buildTopGrid calls this before the groups are made, so their pointers must start as null and
    // be skipped here.
    for (QGroupBox* group : {lensGroup_, positionGroup_, dofGroup_}) {
        if (group)
            group->setEnabled(!locked);
    }
}

// Shows the given state without changing the model. The lock button is disabled during editing, so
// the lock cannot be switched from this page until edit mode ends.
void LumCameraPage::showEditState(bool editing)
{
    edit_->setChecked(editing);
    edit_->setToolTip(editing ? tr("Exit Edit Mode") : tr("Edit Mode"));
    lock_->setEnabled(!editing);
}

// False without an active camera, so that two null pointers do not count as a match.
bool LumCameraPage::showsFreeCamera() const
{
    const LumSceneModel* model = context_->sceneModel;
    return model && model->activeCamera() && model->activeCamera() == model->freeCameraNode();
}

// Goes by the text because the unsaved entry and the camera's own entry hold the same node. The
// suffix is translated, so it must be built just as insertUnsavedEntry builds it.
bool LumCameraPage::currentIsUnsaved() const
{
    return cameras_->currentText().endsWith(' ' + tr("(unsaved)"));
}

// Adds a second entry for the same node at the top: with "Camera 2" modified, the list starts with
// "Camera 2 (unsaved)" and keeps "Camera 2" further down. The name stays read-only until
// onCurrentCameraChanged runs again. The camera must not be null.
void LumCameraPage::insertUnsavedEntry(LumNode* camera)
{
    cameras_->insertItem(0, LumSceneModel::shownCameraName(*camera) + ' ' + tr("(unsaved)"), nodeData(camera));
    cameras_->setCurrentIndex(0);
    name_->setReadOnly(true);
}

// Brings the page in line with the active camera, and does nothing without a scene. The list is
// filled before the active entry is looked up, lastActive_ is compared before it is overwritten,
// and the unsaved entry comes after both, since it takes over the selection.
void LumCameraPage::onCurrentCameraChanged()
{
    if (!context_->sceneModel)
        return;
    // The rollback restores the earlier value rather than false, so the flag still holds after a
    // nested call returns.
    const QScopedValueRollback updating(updating_, true);
    LumSceneModel& model = *context_->sceneModel;
    LumCameraContext& camera = *context_->cameraContext;
    showLockState(camera.isLocked());
    showEditState(model.cameraEditing());
    fillCameraList();

    // The sliders keep their scale while one camera is moved, and fit the values when another is chosen.
    LumNode* active = model.activeCamera();
    // Without an active camera the selection counts as changed, and the sliders are fitted.
    bool selectionChanged = true;
    if (active) {
        // An active camera that is not listed, for example one marked as deleted, gives -1, which
        // leaves the combo box without a selection.
        cameras_->setCurrentIndex(entryOf(*cameras_, active));
        selectionChanged = active != lastActive_;
        name_->setText(LumSceneModel::shownCameraName(*active));
    }
    lastActive_ = active;

    const bool free = showsFreeCamera();
    name_->setEnabled(!free);
    edit_->setEnabled(!free);
    // Lifts the read-only state left by an earlier unsaved entry; the call below may set it again.
    name_->setReadOnly(false);
    // A camera being edited gets no unsaved entry, and neither does the free camera.
    if (active && camera.cameraModified && !model.cameraEditing() && !free)
        insertUnsavedEntry(active);

    refreshFields(selectionChanged);
    remove_->setText(camera.isViewset() ? tr("Remove Viewset") : tr("Remove Camera"));
    remove_->setVisible(!free);
}

// Refreshes the list and the name but leaves the fields alone. As the name is written from the
// node, text that onCameraEditFinished has refused disappears here.
void LumCameraPage::onCameraListUpdated()
{
    fillCameraList();
    if (LumNode* active = context_->sceneModel->activeCamera()) {
        cameras_->setCurrentIndex(entryOf(*cameras_, active));
        name_->setText(LumSceneModel::shownCameraName(*active));
    }
}

// Commits pending environment edits, if there is a plugin context. Callers run it before another
// camera becomes active, so the commit happens while the former one still is.
void LumCameraPage::stopEnvironmentEditing(bool hideWindows)
{
    using enum LumPluginContext::EditorScope;
    if (context_->pluginContext)
        context_->pluginContext->commitEnvironmentEdits(hideWindows ? StartAndClose : Running);
}

// Makes the chosen entry's camera active. The unsaved entry and the plain one lead to the same
// node, and an index of -1 has no node and ends here.
void LumCameraPage::onSelectedCameraChanged(int index)
{
    LumNode* camera = entryNode(*cameras_, index);
    if (!camera)
        return;
    stopEnvironmentEditing(true);
    context_->sceneModel->setActiveCamera(camera, true);
    name_->setText(LumSceneModel::shownCameraName(*camera));
    const bool free = showsFreeCamera();
    name_->setEnabled(!free);
    edit_->setEnabled(!free);
}

// Selects the first entry that holds the node and does nothing if there is none. setCurrentIndex
// does not send activated, so the slot has to be called directly.
void LumCameraPage::selectCamera(LumNode* camera)
{
    for (int index = 0; index < cameras_->count(); ++index) {
        if (entryNode(*cameras_, index) == camera) {
            cameras_->setCurrentIndex(index);
            onSelectedCameraChanged(index);
            return;
        }
    }
}

// Steps to the next camera in the list and wraps at the end, passing over the unsaved entry and
// the free camera.
void LumCameraPage::nextCamera()
{
    stopEnvironmentEditing(true);
    const int count = cameras_->count();
    if (count == 0)
        return;
    const QString unsaved = ' ' + tr("(unsaved)");
    int current = cameras_->currentIndex();
    // The unsaved entry sits at 0, away from the camera's real place, so the step has to start
    // from its own entry. With "Camera 2 (unsaved)", free camera, "Camera 1", "Camera 2", "Camera
    // 3", current moves from 0 to 3 and next becomes 4, "Camera 3".
    if (cameras_->currentText().endsWith(unsaved)) {
        if (const int own = entryOf(*cameras_, entryNode(*cameras_, current), current); own >= 0)
            current = own;
    }
    int next = current + 1 < count ? current + 1 : 0;
    // Wrapping lands on the unsaved entry first. In the same list, stepping on from 4 gives 0,
    // then 1 here, and the free camera test below moves it to 2, "Camera 1".
    if (cameras_->itemText(next).endsWith(unsaved))
        ++next;
    // The free camera is skipped unless it is the only entry; then next stays 0.
    if (next < count && entryNode(*cameras_, next) == context_->sceneModel->freeCameraNode() && count > 1)
        ++next;
    // The skips can run past the end: with three entries and the free camera last, next goes from
    // 2 to 3 and starts again at 0.
    if (next >= count)
        next = 0;
    cameras_->setCurrentIndex(next);
    onSelectedCameraChanged(next);
}

// The lock button is not checkable, so the new state is the opposite of what the context reports,
// and the icon is changed by hand.
void LumCameraPage::onLockedChanged()
{
    LumCameraContext& camera = *context_->cameraContext;
    const bool locked = !camera.isLocked();
    camera.setLocked(locked);
    // The scene keeps the view's lock, which is no step.
    context_->sceneModel->markChangedWithoutStep();
    showLockState(locked);
}

void LumCameraPage::onEditChanged()
{
    LumSceneModel& model = *context_->sceneModel;
    model.setCameraEditing(!model.cameraEditing(), true);
    // The click has already flipped the checkable button; this sets it to what the model reports
    // after the call.
    showEditState(model.cameraEditing());
}

// Reads edit mode again whenever the page is shown. Without a scene the button is left as it is.
void LumCameraPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (context_->sceneModel)
        showEditState(context_->sceneModel->cameraEditing());
}

void LumCameraPage::onResetCamera()
{
    context_->cameraContext->resetCamera();
    context_->restartFramePolling(5, false);
}

void LumCameraPage::onAddCamera()
{
    addCameraNamed(tr("Camera"));
}

void LumCameraPage::onAddViewset()
{
    stopEnvironmentEditing(false);
    addCameraNamed(tr("Viewset"));
    // setViewset names no camera, so it comes after addCameraNamed, which makes the new one
    // active.
    context_->cameraContext->setViewset(true);
}

// Adds a camera under the first free numbered name and makes it active. If the model returns null,
// the user is warned and the active camera stays.
void LumCameraPage::addCameraNamed(const QString& prefix)
{
    LumSceneModel& model = *context_->sceneModel;
    const QString name = lumFreeCameraName(*context_, prefix);
    if (LumNode* camera = model.addCamera(name))
        model.setActiveCamera(camera, true);
    else
        LumShell::warning(this, tr("Camera"), tr("Failed to add camera %1").arg(name));
}

// Removes the camera selected in the list; an unsaved entry stands for its camera here too. The
// free camera is refused, although its menu entry is hidden as well.
void LumCameraPage::onRemoveCamera()
{
    LumNode* camera = entryNode(*cameras_, cameras_->currentIndex());
    if (!camera || camera == context_->sceneModel->freeCameraNode())
        return;
    LumUndo& undo = *context_->undo;
    // What remove records is gathered in one undo group. groupLock is set just around that call
    // and cleared before the group ends.
    undo.beginGroup();
    undo.groupLock = true;
    camera->remove(true);
    undo.groupLock = false;
    undo.endGroup();
    context_->sceneModel->rebuildCameraList();
}

void LumCameraPage::onRemoveViewset()
{
    // The flag is cleared first, while the camera is still there to take the change.
    context_->cameraContext->setViewset(false);
    onRemoveCamera();
}

// Renames the active camera if the text is new, free and not blank. editingFinished is also sent
// when the field loses the focus, so unchanged text is a normal case here.
void LumCameraPage::onCameraEditFinished()
{
    LumNode* active = context_->sceneModel->activeCamera();
    if (!active)
        return;
    {
        // A warning box takes the focus from the field, which could send editingFinished again and
        // run this slot inside itself.
        const QSignalBlocker blocker(name_);
        const QString text = name_->text();
        // The list holds shown names, which can differ from the node's name, so a match is
        // compared by node to see whether it is the active camera's own entry.
        const int found = cameras_->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        const bool own = found >= 0 && entryNode(*cameras_, found) == active;
        // The list covers only the shown cameras. The set of taken names adds those it leaves out,
        // such as deleted nodes and cameras known to the core alone.
        if (text == active->name || own) {
            // Nothing to change.
        } else if (found >= 0 || lumTakenCameraNames(*context_).contains(text)) {
            LumShell::warning(this, tr("Camera Exists"), tr("Camera %1 already exists.").arg(text));
        } else if (text.simplified().isEmpty()) {
            // simplified() removes surrounding white space, so a name made of spaces counts as
            // empty too.
            LumShell::warning(this, tr("Camera Name"), tr("Camera names cannot be empty."));
        } else {
            active->setName(text);
        }
    }
    // Sent after a refusal as well, so that onCameraListUpdated puts the valid name back into the
    // field.
    emit context_->cameraContext->cameraListUpdated();
}

// Closing the done control ends a pick or edit mode, but not both: edit mode is left only if no
// click mode was set before. Both pick buttons are released either way.
void LumCameraPage::doneClosed(LumInput::Action)
{
    LumSceneModel* model = context_->sceneModel;
    LumRealtimeContext& realtime = *context_->realtimeContext;
    // Asked before clearClickMode below changes the click mode.
    if (model && realtime.previousClickMode() == RealtimeImageClickMode::None)
        model->setCameraEditing(false, false);
    realtime.clearClickMode();
    lookAtPick_->setChecked(false);
    focusPick_->setChecked(false);
    // Edit mode outlived the pick, so its own done control is shown again with the camera's name.
    if (model && model->cameraEditing() && model->activeCamera()) {
        const QString hint = QCoreApplication::translate("MISC", "Editing %1 camera").arg(model->activeCamera()->name);
        context_->inputContext->dispatch(LumInput::ShowDoneControl, hint);
    }
    if (model)
        showEditState(model->cameraEditing());
}

// Marks a viewset as unsaved when the environment or backplate changes. The test for an existing
// unsaved entry keeps repeated signals from adding one each.
void LumCameraPage::onUpdateViewset(const QString&)
{
    LumSceneModel* model = context_->sceneModel;
    LumNode* active = model ? model->activeCamera() : nullptr;
    if (active && context_->cameraContext->isViewset() && !model->cameraEditing() && !showsFreeCamera() &&
        !currentIsUnsaved())
        insertUnsavedEntry(active);
    // Runs in each case, even if no entry was added.
    context_->cameraContext->storeCamera();
}

void LumCameraPage::backplateVisibilityChanged(bool)
{
    onUpdateViewset();
}

// The fields

void LumCameraPage::refreshFields(bool selectionChanged)
{
    LumCameraContext& camera = *context_->cameraContext;
    // Sets autoRange for this one update and then turns it on for the edits that follow. With fit
    // false, as when the same camera moves, the slider keeps its scale.
    const auto showFitted = [this](Field field, float value, bool fit) {
        LumDoubleSliderEdit& edit = *fields_[field];
        edit.autoRange = fit;
        edit.updateValue(value);
        edit.autoRange = true;
    };
    showFitted(Distance, camera.distance(), selectionChanged);
    fields_[Azimuth]->updateValue(camera.azimuth());
    fields_[Inclination]->updateValue(camera.inclination());
    fields_[Perspective]->updateValue(camera.lensFocalLength());
    fields_[FocalLength]->updateValue(camera.focalLength());
    fields_[Fov]->updateValue(camera.fov());
    fields_[Twist]->updateValue(camera.twist());

    const bool orthographic = camera.isOrthographic();
    orthographic_->setChecked(orthographic);
    perspective_->setChecked(!orthographic);

    const zevVectorf vectors[] = {camera.position(), camera.direction(), camera.up()};
    // Each setValue that changes a box sends valueChanged. After the first one the other boxes
    // still hold old numbers, and a read at that point would mix two cameras; updating_, set by
    // the caller, prevents it.
    for (int column = 0; column < 3; ++column) {
        for (int axis = 0; axis < 3; ++axis)
            vectors_[column][axis]->setValue(vectors[column][axis]);
    }
    // These three rows describe a perspective view and are hidden for an orthographic one.
    for (Field field : {Perspective, FocalLength, Fov})
        fields_[field]->setVisible(!orthographic);
    dofGroup_->setChecked(camera.isDofEnabled());
    showFitted(FocusDistance, camera.focusDistance(), selectionChanged);
    fields_[FStop]->updateValue(camera.fStop());
    // An orientation is a command and is not read back from the camera, so the list returns to
    // "-".
    orientations_->setCurrentIndex(0);
    stayAboveGround_->setChecked(camera.stayAboveGround());
}

// Replaces a refused entry with the value the camera still has. If 0 is typed while the camera is
// at 50, values_ gets 50 and the row shows it again.
void LumCameraPage::showAgain(Field field, float value)
{
    // The row ignores new values while it reports the user's.
    values_[field] = value;
    // A timer of 0 fires once control is back in the event loop, after the row has finished its
    // signal. The row is also the timer's context object, so the call is dropped if the row is
    // destroyed first.
    QTimer::singleShot(0, fields_[field], [edit = fields_[field]] { edit->updateValue(); });
}

// Last step of the slots that edit the camera, called after the setter so that polling restarts
// with the new value in place.
void LumCameraPage::fieldEdited()
{
    context_->restartFramePolling(5, false);
}

void LumCameraPage::onDistanceChanged()
{
    context_->cameraContext->setDistance(false, values_[Distance]);
    fieldEdited();
}

void LumCameraPage::onAzimuthChanged()
{
    context_->cameraContext->setAzimuth(values_[Azimuth]);
    fieldEdited();
}

void LumCameraPage::onInclinationChanged()
{
    context_->cameraContext->setInclination(values_[Inclination]);
    fieldEdited();
}

void LumCameraPage::onTwistChanged()
{
    context_->cameraContext->setTwist(values_[Twist]);
    fieldEdited();
}

void LumCameraPage::onPerspectiveChanged()
{
    LumCameraContext& camera = *context_->cameraContext;
    // A refused value never reaches the camera; the row goes back to the current focal length
    // instead.
    if (isUsableFocalLength(values_[Perspective]))
        camera.setPerspective(values_[Perspective]);
    else
        showAgain(Perspective, camera.lensFocalLength());
    fieldEdited();
}

void LumCameraPage::onFocalLengthChanged()
{
    LumCameraContext& camera = *context_->cameraContext;
    if (isUsableFocalLength(values_[FocalLength]))
        camera.setFocalLength(values_[FocalLength]);
    else
        showAgain(FocalLength, camera.focalLength());
    fieldEdited();
}

void LumCameraPage::onFovChanged()
{
    context_->cameraContext->setFov(values_[Fov]);
    fieldEdited();
}

void LumCameraPage::onOrthographicChanged()
{
    LumCameraContext& camera = *context_->cameraContext;
    // Both radio buttons lead here, and a click on the one already chosen changes nothing.
    if (orthographic_->isChecked() == camera.isOrthographic())
        return;
    camera.setOrthographic(orthographic_->isChecked());
    fieldEdited();
}

void LumCameraPage::onFocalDistanceChanged()
{
    context_->cameraContext->setFocusDistance(values_[FocusDistance]);
    fieldEdited();
}

void LumCameraPage::onFStopChanged()
{
    context_->cameraContext->setFStop(values_[FStop]);
    fieldEdited();
}

void LumCameraPage::onDOFChanged()
{
    context_->cameraContext->setDofEnabled(dofGroup_->isChecked());
    fieldEdited();
}

void LumCameraPage::onStayAboveGround()
{
    context_->cameraContext->setStayAboveGround(stayAboveGround_->isChecked());
}

void LumCameraPage::selectViewOrientation(int index)
{
    context_->cameraContext->setViewOrientation(orientations_->itemData(index).toInt());
    // The setter can cause a camera update, whose refresh puts the list back to "-", so the choice
    // is selected again afterwards.
    orientations_->setCurrentIndex(index);
}

// The overlay is a setting of the context, so the display is told to update and the camera is left
// alone.
void LumCameraPage::cameraGridActivated(int index)
{
    context_->gridOverlay = grids_->itemData(index).toInt();
    context_->renderContext->notifyUpdateDisplay();
}

// Sends one column to the camera. The setters take whole vectors, so the two components that were
// not edited go along as their boxes show them.
void LumCameraPage::readVector(int column)
{
    // Stops the values written by refreshFields from coming back as edits.
    if (updating_)
        return;
    const zevVector value{vectors_[column][0]->value(), vectors_[column][1]->value(), vectors_[column][2]->value()};
    LumCameraContext& camera = *context_->cameraContext;
    switch (column) {
    case 0:
        return camera.setPosition(value);
    case 1:
        return camera.setDirection(value);
    default:
        return camera.setUp(value);
    }
}

void LumCameraPage::onPostionChanged(double)
{
    readVector(0);
}

void LumCameraPage::onDirectionChanged(double)
{
    readVector(1);
}

void LumCameraPage::onUpChanged(double)
{
    readVector(2);
}

// Picks in the view

void LumCameraPage::onLookAtClicked()
{
    LumRealtimeContext& realtime = *context_->realtimeContext;
    // The click has already switched the button, so checked means that a pick starts now and
    // unchecked that it is given up.
    if (lookAtPick_->isChecked()) {
        // There is one click mode for both picks, so the other button is released.
        focusPick_->setChecked(false);
        return realtime.setClickMode(RealtimeImageClickMode::LookAt);
    }
    realtime.clearClickMode();
    // Edit mode is already on here; the model is asked to enter it again once the pick has been
    // given up.
    if (context_->sceneModel->cameraEditing())
        context_->sceneModel->setCameraEditing(true, true);
}

// Works like onLookAtClicked with the two buttons exchanged.
void LumCameraPage::onFocusClicked()
{
    LumRealtimeContext& realtime = *context_->realtimeContext;
    if (focusPick_->isChecked()) {
        lookAtPick_->setChecked(false);
        return realtime.setClickMode(RealtimeImageClickMode::FocusPoint);
    }
    realtime.clearClickMode();
    if (context_->sceneModel->cameraEditing())
        context_->sceneModel->setCameraEditing(true, true);
}

// Receives the clicked pixel and lets the mode decide whether the camera turns or refocuses. Other
// modes leave the camera as it is, though polling restarts for them too.
void LumCameraPage::imageClickSet(RealtimeImageClickMode mode, LumRealtimeImageClickData& data)
{
    if (mode == RealtimeImageClickMode::LookAt)
        context_->cameraContext->lookAtPixel(data.position.x(), data.position.y());
    else if (mode == RealtimeImageClickMode::FocusPoint)
        context_->cameraContext->focusAtPixel(data.position.x(), data.position.y());
    fieldEdited();
}
