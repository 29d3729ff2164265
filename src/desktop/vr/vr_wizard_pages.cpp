// The VR wizard's pages of the kind, the rotation centre, the first view and the animation.

#include "desktop/vr/vr_wizard_pages.h"

#include "desktop/animation/time_values.h"
#include "desktop/app/camera/camera_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/vr/rotation_center_widget.h"
#include "desktop/widgets/sliders.h"
#include "engine_api/records/output_settings.h"
#include "libs/vr/vr_settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// At 100 ms a picture, the 20 pictures make a loop of two seconds. The count is both the number of
// pictures loaded per kind and the point where showNextAnimationFrame wraps.
constexpr int previewFrames = 20;
constexpr int previewIntervalMs = 100;
// Smaller differences in distance are taken for rounding between the page and the camera, not for
// a move by the user.
constexpr float distanceTolerance = 0.0001f;

LumContext& context()
{
    return *LumContext::instance();
}

LumVRSettings& vr()
{
    return context().renderContext->vrSettings;
}

QLabel* wrappedLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

/// The grid and angle ranges that picking a kind sets.
struct KindPreset {
    QString name;
    float vBegin, vEnd;
    int vFrames;
};

// Also names the radio buttons, which is why the animation has an entry; its zero grid is never
// applied, because buttonClicked stops at Custom. Counting both ends, 9 rows from -80 to 80 lie 20
// degrees apart, as do 5 rows from 0 to 80, which matches 18 columns in a full turn.
KindPreset presetOf(int kind)
{
    switch (kind) {
    case LumVRWizard::Turntable:
        return {LumVRWizardStartPage::tr("Turntable"), 0, 0, 1};
    case LumVRWizard::Spherical:
        return {LumVRWizardStartPage::tr("Spherical"), -80, 80, 9};
    case LumVRWizard::Hemispherical:
        return {LumVRWizardStartPage::tr("Hemispherical"), 0, 80, 5};
    case LumVRWizard::Tumble:
        // A whole turn over the top, not half of one.
        return {LumVRWizardStartPage::tr("Tumble"), 0, 360, 9};
    case LumVRWizard::Custom:
        return {LumVRWizardStartPage::tr("Custom"), -80, 80, 9};
    default:
        return {LumVRWizardStartPage::tr("Animation"), 0, 0, 0};
    }
}

// The turntable's files carry a number padded to five digits, so frame 7 is "turntable_00007.png";
// the others use the bare number. Custom is served by the default case.
QString previewPicture(int kind, int frame)
{
    switch (kind) {
    case LumVRWizard::Turntable:
        return QString(":/ui/wizard/turntable/turntable_%1.png").arg(frame, 5, 10, QChar('0'));
    case LumVRWizard::Spherical:
        return QString(":/ui/vr/full/Wizard Cube.%1.png").arg(frame);
    case LumVRWizard::Hemispherical:
        return QString(":/ui/vr/hemi/Wizard Cube.%1.png").arg(frame);
    case LumVRWizard::Tumble:
        return QString(":/ui/vr/tumble/Wizard Cube.%1.png").arg(frame);
    default:
        return QString(":/ui/vr/custom/Wizard Cube.%1.png").arg(frame);
    }
}

} // namespace

// The kind

LumVRWizardStartPage::LumVRWizardStartPage(LumVRWizard* wizard)
    : wizard_(wizard), kinds_(new QButtonGroup(this)), timer_(new QTimer(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wrappedLabel(tr("Which type of LumetraVR do you want to create?")));
    layout->addSpacing(20);
    // The button ids are the kind values themselves, so the id of a click can be stored as vrType
    // and the checked id used to find a preview. A new kind needs an entry in presetOf.
    for (int kind = LumVRWizard::Turntable; kind <= LumVRWizard::AnimationKind; ++kind) {
        auto* radio = new QRadioButton(presetOf(kind).name);
        kinds_->addButton(radio, kind);
        layout->addWidget(radio);
    }
    // Previews exist for the kinds 1 to 5 and sit at kind minus one; the animation has none. The
    // pictures are loaded up front, in frame order, so a timer tick just picks one by its index.
    for (int index = 0; index < 5; ++index) {
        previews_[index] = new QLabel;
        previews_[index]->hide();
        layout->addWidget(previews_[index], 0, Qt::AlignHCenter);
        for (int frame = 0; frame < previewFrames; ++frame)
            pictures_[index].append(QPixmap(previewPicture(index + 1, frame)));
    }
    layout->addStretch();
    // idClicked comes from clicks, not from setChecked. That lets showEvent check the stored kind
    // without buttonClicked putting the preset's grid over counts and angles that the user has
    // changed.
    connect(kinds_, &QButtonGroup::idClicked, this, &LumVRWizardStartPage::buttonClicked);
    connect(timer_, &QTimer::timeout, this, &LumVRWizardStartPage::showNextAnimationFrame);
}

void LumVRWizardStartPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    wizard_->setHeaderText(tr("Pick LumetraVR Mode"));
    int kind = vr().vrType;
    const LumTimelineContext* timeline = context().timelineContext;
    // The animation kind needs a timeline that ends after time 0. This is tested at each show, as
    // the scene may have gained or lost its animation in between.
    const bool animated = timeline && timeline->endTime() > 0;
    QAbstractButton* animation = kinds_->button(LumVRWizard::AnimationKind);
    animation->setEnabled(animated);
    animation->setToolTip(animated ? QString() : tr("Create an animation to use this option."));
    bool complete = false;
    // A stored animation kind is of no use once the animation is gone, so the page shows no choice
    // and Next stays off. The stored vrType itself is untouched, because selectType returns for
    // NoKind before writing it.
    if (kind == LumVRWizard::AnimationKind && !animated) {
        refreshNeeded_ = true;
        kind = LumVRWizard::NoKind;
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for the loop and put back after it.
        kinds_->setExclusive(false);
        for (QAbstractButton* button : kinds_->buttons())
            button->setChecked(false);
        kinds_->setExclusive(true);
    } else if (kind != LumVRWizard::NoKind) {
        if (QAbstractButton* button = kinds_->button(kind))
            button->setChecked(true);
        complete = true;
    }
    // A pending refresh runs once and is cleared as it is read; other shows leave the preview as
    // it was.
    if (std::exchange(refreshNeeded_, false))
        selectType(kind);
    // Comes last because selectType sets the completeness as well, and this value is the one that
    // has to stand.
    wizard_->setPageComplete(complete);
}

// Picking a kind, even the same one again, puts its preset over any counts and angles set later in
// the wizard. The animation keeps the grid as it is here, since its own page works out the frames.
void LumVRWizardStartPage::buttonClicked(int kind)
{
    if (kind >= LumVRWizard::Turntable && kind <= LumVRWizard::Custom) {
        const KindPreset preset = presetOf(kind);
        LumVRSettings& settings = vr();
        // 18 images over the turn from -180 to 180 give steps of 20 degrees.
        settings.hFrames = 18;
        settings.uAngleBegin = -180;
        settings.uAngleEnd = 180;
        settings.vAngleBegin = preset.vBegin;
        settings.vAngleEnd = preset.vEnd;
        settings.vFrames = preset.vFrames;
        previews_[kind - 1]->show();
    }
    selectType(kind);
}

// Shared by clicks and by showEvent. It never touches the grid, so it can be run for a stored kind
// without losing the user's values.
void LumVRWizardStartPage::selectType(int kind)
{
    for (QLabel* preview : previews_)
        preview->hide();
    if (kind == LumVRWizard::NoKind) {
        wizard_->setPageComplete(false);
        return;
    }
    if (kind >= LumVRWizard::Turntable && kind <= LumVRWizard::Custom)
        previews_[kind - 1]->show();
    // The loop starts again from its first picture, which appears after one interval; until then
    // the label keeps whatever it showed last.
    frame_ = 0;
    timer_->start(previewIntervalMs);
    vr().vrType = kind;
    wizard_->setPageComplete(true);
}

// With no button checked the id is -1, and the range test keeps it from being used as an index.
// The frame number moves on for any kind and goes from 19 back to 0.
void LumVRWizardStartPage::showNextAnimationFrame()
{
    const int kind = kinds_->checkedId();
    if (kind >= LumVRWizard::Turntable && kind <= LumVRWizard::Custom)
        previews_[kind - 1]->setPixmap(pictures_[kind - 1].value(frame_));
    frame_ = (frame_ + 1) % previewFrames;
}

// The rotation centre

LumVRWizardModelWidget::LumVRWizardModelWidget(LumVRWizard* wizard)
    : wizard_(wizard), center_(new LumVRRotationCenterWidget)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wrappedLabel(tr("Pick LumetraVR rotation center")));
    layout->addWidget(center_);
    layout->addStretch();
    connect(center_, &LumVRRotationCenterWidget::rotationCenterMode, this, &LumVRWizardModelWidget::rotationCenterMode);
    connect(center_, &LumVRRotationCenterWidget::selectedNodeId, this, &LumVRWizardModelWidget::selectedNodeId);
    connect(center_, &LumVRRotationCenterWidget::complete, this, &LumVRWizardModelWidget::complete);
    // The tree holds nodes of the scene, which a change or another scene takes away.
    connect(&context(), &LumContext::sceneUpdated, this, &LumVRWizardModelWidget::sceneUpdated);
    connect(&context(), &LumContext::newScene, this, &LumVRWizardModelWidget::sceneUpdated);
}

void LumVRWizardModelWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    wizard_->setHeaderText(tr("Pick LumetraVR rotation center"));
    const LumVRSettings& settings = vr();
    // The camera is framed again only when the user has not placed it on the camera page.
    center_->setMode(settings.vrCenterType, settings.cameraSettingsChanged);
    // In the other modes the centre widget decides through its complete signal whether Next is
    // available.
    if (settings.vrCenterType == LumVRRotationCenterWidget::NoMode)
        wizard_->setPageComplete(false);
}

// Picking in the view belongs to this page alone, so the mode is switched off as the page goes,
// whether or not a node was chosen.
void LumVRWizardModelWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    context().modelPickMode = false;
}

// The stored node id goes along, since the rebuilt tree has new entries and the old selection is
// gone with the old ones.
void LumVRWizardModelWidget::sceneUpdated()
{
    center_->rebuildTree(vr().centerNodeId);
}

void LumVRWizardModelWidget::rotationCenterMode(int mode)
{
    vr().vrCenterType = mode;
}

void LumVRWizardModelWidget::selectedNodeId(int id)
{
    vr().centerNodeId = id;
}

// The widget can report while another page is showing, for example when a scene change rebuilds
// its tree. Passing that on would switch Next for the wrong page.
void LumVRWizardModelWidget::complete(bool usable)
{
    if (isVisible())
        wizard_->setPageComplete(usable);
}

// The first view

LumVRWizardCameraPage::LumVRWizardCameraPage(LumVRWizard* wizard) : wizard_(wizard), grid_(new QComboBox)
{
    // The slider and the typed value have separate ranges: the distance slider ends at 100, while
    // a larger distance may still be typed. The value points to a member of the page, which the
    // edit changes before the slot passes it to the camera.
    struct Row {
        QString label;
        float* value;
        double sliderMinimum, sliderMaximum;
        float editMinimum, editMaximum;
        void (LumVRWizardCameraPage::*slot)();
    };
    // The order fixes the places in edits_, and onCurrentCameraChanged fills those by number. The
    // inclination stops at 89.9 degrees, just short of the pole, where the azimuth would lose its
    // meaning.
    const Row rows[] = {
        {tr("Distance (Dolly)"), &distance_, 0.01, 100, 0.01f, FLT_MAX, &LumVRWizardCameraPage::distanceChanged},
        {tr("Azimuth (Orbit)"), &azimuth_, -180, 180, -180, 180, &LumVRWizardCameraPage::azimuthChanged},
        {tr("Inclination (Elevation)"), &inclination_, -89.9, 89.9, -89.9f, 89.9f,
         &LumVRWizardCameraPage::inclinationChanged},
        {tr("Perspective"), &perspective_, 0, 180, 0, 180, &LumVRWizardCameraPage::perspectiveChanged},
    };
    auto* layout = new QVBoxLayout(this);
    int index = 0;
    for (const Row& row : rows) {
        auto* edit = new LumDoubleSliderEdit(row.label, row.value, nullptr, row.sliderMinimum, row.sliderMaximum,
                                             row.editMinimum, row.editMaximum);
        edits_[index++] = edit;
        layout->addWidget(edit);
        connect(edit, &LumDoubleSliderEdit::valueUpdated, this, row.slot);
    }
    // The overlay value travels as item data, so the order of the entries is free of the order of
    // the constants.
    const std::pair<QString, int> grids[] = {{tr("None"), LumContext::NoGrid},
                                             {tr("Halves"), LumContext::Halves},
                                             {tr("Thirds"), LumContext::Thirds},
                                             {tr("Quarters"), LumContext::Quarters}};
    for (const auto& [text, value] : grids)
        grid_->addItem(text, value);
    auto* grid = new QHBoxLayout;
    grid->addWidget(new QLabel(tr("Grid")));
    grid->addWidget(grid_);
    grid->addStretch();
    layout->addLayout(grid);
    layout->addStretch();
    connect(grid_, &QComboBox::activated, this, &LumVRWizardCameraPage::gridActivated);
    if (LumCameraContext* camera = context().cameraContext) {
        connect(camera, &LumCameraContext::cameraUpdated, this, &LumVRWizardCameraPage::onCurrentCameraChanged);
        edits_[0]->updateValue(camera->distance());
        edits_[1]->updateValue(camera->azimuth());
        edits_[2]->updateValue(camera->inclination());
        edits_[3]->updateValue(camera->lensFocalLength());
    }
}

// The four edit slots work alike: they pass the page's value to the camera and mark the view as
// placed by the user. The mark is what the rotation centre page hands to its widget, so that going
// back there does not frame the camera again.
void LumVRWizardCameraPage::distanceChanged()
{
    context().cameraContext->setDistance(false, distance_);
    vr().cameraSettingsChanged = true;
}

void LumVRWizardCameraPage::azimuthChanged()
{
    context().cameraContext->setAzimuth(azimuth_);
    vr().cameraSettingsChanged = true;
}

void LumVRWizardCameraPage::inclinationChanged()
{
    context().cameraContext->setInclination(inclination_);
    vr().cameraSettingsChanged = true;
}

void LumVRWizardCameraPage::perspectiveChanged()
{
    context().cameraContext->setPerspective(perspective_);
    vr().cameraSettingsChanged = true;
}

void LumVRWizardCameraPage::gridActivated(int index)
{
    context().gridOverlay = grid_->itemData(index).toInt();
}

// Runs when the camera reports a change, and at each show. The distance has to be compared before
// the edits are updated, because they are tied to the members being compared. A change from 5 to
// 5.001 marks the view as placed by the user, one from 5 to 5.00005 does not; a changed angle
// alone sets no mark here.
void LumVRWizardCameraPage::onCurrentCameraChanged()
{
    const LumCameraContext* camera = context().cameraContext;
    if (!camera)
        return;
    if (std::fabs(distance_ - camera->distance()) > distanceTolerance)
        vr().cameraSettingsChanged = true;
    edits_[0]->updateValue(camera->distance());
    edits_[1]->updateValue(camera->azimuth());
    edits_[2]->updateValue(camera->inclination());
    edits_[3]->updateValue(camera->lensFocalLength());
}

void LumVRWizardCameraPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    wizard_->setHeaderText(tr("Pick Initial LumetraVR View"));
    onCurrentCameraChanged();
    context().gridOverlay = grid_->currentData().toInt();
}

// The overlay goes with the page, but the combo box keeps its choice and showEvent puts it back
// from there.
void LumVRWizardCameraPage::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    context().gridOverlay = LumContext::NoGrid;
}

// Begin and end become the same angle: with the camera at 25 degrees the range is 25 to 25, in
// place of the preset's 0 to 0, and its single row lies there. Picking the turntable again on the
// first page resets the range until this Next is accepted again.
bool LumVRWizardCameraPage::allowNext()
{
    // A turntable's ring lies at the elevation chosen here.
    if (vr().vrType == LumVRWizard::Turntable && context().cameraContext)
        vr().vAngleBegin = vr().vAngleEnd = context().cameraContext->inclination();
    return true;
}

// The animation

LumVRWizardAnimationPage::LumVRWizardAnimationPage(LumVRWizard* wizard)
    : wizard_(wizard), frames_(new LumIntegerSliderEdit(tr("Frames"), 1, 3600, &vr().hFrames, -INT_MAX, INT_MAX)),
      range_(new QButtonGroup(this)), fps_(new QLabel), duration_(new QLabel),
      loop_(new QCheckBox(tr("Loop animation")))
{
    auto* ranges = new QHBoxLayout;
    int id = 0;
    // The ids follow this order: 0 is the entire duration and 1 the work area. They are stored as
    // animTimeRange and tested by number in the slots below.
    for (const QString& text : {tr("Entire duration"), tr("Work area")}) {
        auto* radio = new QRadioButton(text);
        range_->addButton(radio, id++);
        ranges->addWidget(radio);
    }
    ranges->addStretch();
    auto* form = new QFormLayout;
    form->addRow(tr("Time range:"), ranges);
    form->addRow(tr("Resulting FPS:"), fps_);
    form->addRow(tr("Duration:"), duration_);
    form->addRow(tr("Options:"), loop_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frames_);
    layout->addLayout(form);
    layout->addStretch();
    connect(frames_, &LumIntegerSliderEdit::valueUpdated, this, &LumVRWizardAnimationPage::onFramesChanged);
    connect(range_, &QButtonGroup::idClicked, this, &LumVRWizardAnimationPage::onTimeRangeClicked);
    connect(loop_, &QCheckBox::stateChanged, this, &LumVRWizardAnimationPage::onLoopChanged);
}

void LumVRWizardAnimationPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    wizard_->setHeaderText(tr("LumetraVR Animation"));
    loop_->setChecked(vr().animLoop);
    // A click and not setChecked, because the group's idClicked then runs onTimeRangeClicked,
    // which works the frames out afresh from the timeline as it now is. A stored range without a
    // button does nothing.
    if (QAbstractButton* button = range_->button(vr().animTimeRange))
        button->click();
}

// Turns the chosen span of time into frames at the timeline's rate. A work area from 2 to 5
// seconds at 24 frames a second begins at frame 48 and ends before frame 120, so 72 frames are
// rendered. onFramesChanged then derives the rate back from that count.
void LumVRWizardAnimationPage::onTimeRangeClicked(int range)
{
    const LumTimelineContext* timeline = context().timelineContext;
    if (!timeline)
        return;
    zevRT_output_settings& output = *context().renderContext->outputSettings;
    LumVRSettings& settings = vr();
    const float fps = float(timeline->fps);
    output.animation_begin_time = timeline->startTime();
    output.animation_end_time = timeline->duration();
    const float start = output.animation_begin_time;
    const float end = output.animation_end_time;
    // Counts the frames of the whole timeline, whichever range is chosen; the range affects the
    // first frame and hFrames.
    output.animation_number_of_frames = int((end - start) * fps);
    // The end is exclusive, hence one past the last frame. The value holds if the range is neither
    // of the two known ones.
    int spanEnd = output.animation_last_frame + 1;
    if (range == 0) {
        rangeDuration_ = end - start;
        output.animation_first_frame = int(start * fps);
        spanEnd = int(fps * end);
    } else if (range == 1) {
        // A work area end that cuts to -1 counts as not set, and the area then runs to the end of
        // the timeline.
        const float workEnd = int(timeline->workAreaEnd) == -1 ? timeline->duration() : timeline->workAreaEnd;
        rangeDuration_ = workEnd - timeline->workAreaStart;
        output.animation_first_frame = int(timeline->workAreaStart * fps);
        spanEnd = int(workEnd * fps);
    } else {
        rangeDuration_ = 0;
    }
    // An animation is one row of images, so that hFrames alone is the number of images.
    settings.vFrames = 1;
    // The frames of the span, its end not counted; at least one, also for an empty range.
    settings.hFrames = std::max(1, spanEnd - output.animation_first_frame);
    settings.renderAnimationFramesFrom(output, output.animation_first_frame);
    settings.animTimeRange = range;
    // The count was changed in the settings and not through the edit, so the edit has to be told
    // to show it.
    frames_->updateValue();
    // A work area whose end lies before its start has a negative length, which is shown as zero.
    duration_->setText(LumTime{std::max(0.0f, rangeDuration_)}.toString());
    onFramesChanged();
}

// Keeps the span fixed and lets the rate follow the count: 72 frames over 3 seconds play at 24 a
// second, and raising them to 90 makes it 30. The new rate also goes to the timeline, so choosing
// the same range again works out about the same count.
void LumVRWizardAnimationPage::onFramesChanged()
{
    const LumTimelineContext* timeline = context().timelineContext;
    LumVRSettings& settings = vr();
    // The edit's own bounds let zero and negative numbers through, so they are caught here, before
    // the count is used for the rate.
    if (settings.hFrames < 1) {
        // A set has at least one frame.
        settings.hFrames = 1;
        frames_->updateValue();
    }
    if (!timeline || !(rangeDuration_ > 0)) {
        // An empty range has no frame rate: the timeline keeps its own.
        fps_->setText(tr("N/A"));
        return;
    }
    const float fps = float(settings.hFrames) / rangeDuration_;
    fps_->setText(QString::number(fps, 'g', 6));
    zevRT_output_settings& output = *context().renderContext->outputSettings;
    output.fps = fps;
    context().timelineContext->setFps(fps);
    // Frame numbers depend on the rate, so the first frame moves with it: a work area that starts
    // at 2 seconds begins at frame 48 at 24 a second, but at frame 60 at 30.
    if (range_->checkedId() == 0)
        settings.renderAnimationFramesFrom(output, int(output.animation_begin_time * fps));
    else if (range_->checkedId() == 1)
        settings.renderAnimationFramesFrom(output, int(timeline->workAreaStart * fps));
}

void LumVRWizardAnimationPage::onLoopChanged(int state)
{
    vr().animLoop = state == Qt::Checked;
}
