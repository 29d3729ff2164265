// The VR wizard's pages of the frame grid and of the output.

#include "desktop/app/camera/camera_context.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/render/render_pages.h"
#include "desktop/render/vr_page.h"
#include "desktop/vr/vr_wizard_pages.h"
#include "desktop/widgets/path_edits.h"
#include "desktop/widgets/sliders.h"
#include "engine_api/records/output_settings.h"
#include "libs/utility/shell.h"
#include "libs/vr/vr_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace {

/// The wizard keeps a turn within half a turn to either side.
constexpr float halfTurn = 180;

constexpr int iconPathWidth = 200;
// Indexes both info_ and infoRows_. The order must match the captions in the frame page's
// constructor, where a loop fills both arrays by plain number.
enum InfoRow { ImageCount, HorizontalStep, VerticalStep };

LumContext& context()
{
    return *LumContext::instance();
}

// Gives a reference to the render context's own settings, not a copy, so whatever a page writes is
// what the next page reads. The application context and its render context must exist before a
// page is built.
LumVRSettings& vr()
{
    return context().renderContext->vrSettings;
}

double realtimeAspect()
{
    return context().renderContext->realtimeAspect(1);
}

} // namespace

// The frame grid

LumVRWizardFramesPage::LumVRWizardFramesPage(LumVRWizard* wizard)
    : wizard_(wizard), angleGroup_(new QGroupBox(tr("Angle Control")))
{
    LumVRSettings& settings = vr();
    auto* smoothness = new QGroupBox(tr("Smoothness Control"));
    auto* rows = new QVBoxLayout(smoothness);
    // The edits get the addresses of the two counts inside the live settings, so the settings
    // object has to outlive this page.
    hFrames_ = new LumIntegerSliderEdit(tr("Horizontal Frames"), 1, 36, &settings.hFrames, 1, 360);
    vFrames_ = new LumIntegerSliderEdit(tr("Vertical Frames"), 1, 36, &settings.vFrames, 1, 360);
    rows->addWidget(hFrames_);
    rows->addWidget(vFrames_);
    const QString captions[] = {tr("Number of images to be rendered"), tr("Horizontal angle increments"),
                                tr("Vertical angle increments")};
    // The value label and its whole row are kept apart: updateInfoLabels rewrites the label, while
    // showEvent hides or shows the row together with its caption.
    for (int row = 0; row < 3; ++row) {
        info_[row] = new QLabel;
        infoRows_[row] = lumVRInfoRow(captions[row], info_[row]);
        rows->addWidget(infoRows_[row]);
    }
    connect(hFrames_, &LumIntegerSliderEdit::valueUpdated, this, &LumVRWizardFramesPage::horizontalFramesChanged);
    connect(vFrames_, &LumIntegerSliderEdit::valueUpdated, this, &LumVRWizardFramesPage::verticalFramesChanged);

    lumAddAngleEdits(settings, new QVBoxLayout(angleGroup_), angles_);
    // Paired with angles_ by position, so this order has to stay that of the edits as
    // lumAddAngleEdits lays them out: horizontal begin and end, then vertical begin and end.
    const std::array changed{&LumVRWizardFramesPage::uAngleBeginChanged, &LumVRWizardFramesPage::uAngleEndChanged,
                             &LumVRWizardFramesPage::vAngleBeginChanged, &LumVRWizardFramesPage::vAngleEndChanged};
    for (size_t row = 0; row < changed.size(); ++row)
        connect(angles_[row], &LumDoubleSliderEdit::valueUpdated, this, changed[row]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(smoothness);
    layout->addWidget(angleGroup_);
    layout->addStretch();
}

// Rebuilds the page from the settings at each show, because the kind picked on the first page
// decides which rows apply and may have replaced the counts and angles. The camera preview starts
// last, when the grid has been shown.
void LumVRWizardFramesPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    wizard_->setHeaderText(tr("Set LumetraVR Smoothness"));
    const int kind = vr().vrType;
    const bool turntable = kind == LumVRWizard::Turntable;
    // These rows apply whatever the kind. The cast gives the braced list a single element type,
    // without which the loop would not compile.
    for (QWidget* row : {infoRows_[ImageCount], infoRows_[HorizontalStep], static_cast<QWidget*>(hFrames_)})
        row->show();
    // A turntable has a single row of images, so a vertical count and a vertical step would mean
    // nothing for it.
    infoRows_[VerticalStep]->setVisible(!turntable);
    vFrames_->setVisible(!turntable);
    // The other kinds keep the ranges that their preset gave them, or for a turntable the
    // elevation taken from the camera page.
    angleGroup_->setVisible(kind == LumVRWizard::Custom);
    hFrames_->updateValue();
    vFrames_->updateValue();
    for (LumDoubleSliderEdit* angle : angles_)
        angle->updateValue();
    updateInfoLabels();
    enableAngleEdits();
    // Starts as false so that a hide which comes without an accepted Next leaves the camera free.
    // allowNext is what turns it on.
    cameraLocked = false;
    enterPreview();
    context().vrFramesPageShown = true;
}

// A hide that follows Next, Back or Cancel ends the preview a second time. cameraLocked carries
// the earlier decision over to that call; a fixed false here would undo the lock that Next has
// just set.
void LumVRWizardFramesPage::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    context().vrFramesPageShown = false;
    leavePreview(cameraLocked);
}

// Pairs with leavePreview. The camera is saved before the constraint goes on, so that what comes
// back later is the view as it was chosen and not one bent to the grid.
void LumVRWizardFramesPage::enterPreview()
{
    LumCameraContext* camera = context().cameraContext;
    if (!camera)
        return;
    const LumVRSettings& settings = vr();
    camera->saveCamera();
    camera->setLocked(false);
    // The second argument is false once the range begins below -1 degree: a spherical set from -80
    // gives false, a hemispherical one from 0 gives true. Rows are passed as the gaps between
    // them, so 9 rows give 8 and a turntable's one row gives 0, whereas the horizontal count goes
    // in whole.
    camera->setTurntableConstraint(true, !(settings.vAngleBegin < -1), settings.vFrames - 1, settings.hFrames);
}

// Undoes enterPreview in order: the constraint goes first, then the saved camera comes back, and
// the lock is set last so that it holds the restored view rather than the previewed one. Without a
// camera context there is nothing to undo.
void LumVRWizardFramesPage::leavePreview(bool lock)
{
    LumCameraContext* camera = context().cameraContext;
    if (!camera)
        return;
    const LumVRSettings& settings = vr();
    camera->setTurntableConstraint(false, !(settings.vAngleBegin < -1), settings.vFrames - 1, settings.hFrames);
    camera->restoreCamera();
    camera->setLocked(lock);
}

// The image count is the full grid: 18 columns by 9 rows make 162 images, and a turntable's single
// row makes 18. It has to be called after any change to a count or an angle, since the labels are
// not bound to the settings.
void LumVRWizardFramesPage::updateInfoLabels()
{
    const LumVRSettings& settings = vr();
    info_[ImageCount]->setText(QString::number(settings.hFrames * settings.vFrames));
    info_[HorizontalStep]->setText(
        lumAngleIncrementText(settings.uAngleBegin, settings.uAngleEnd, settings.hFrames, 360));
    info_[VerticalStep]->setText(
        lumAngleIncrementText(settings.vAngleBegin, settings.vAngleEnd, settings.vFrames, 180));
}

void LumVRWizardFramesPage::enableAngleEdits()
{
    lumEnableAngleEdits(angles_, vr());
}

// The constraint takes the counts as arguments when it is set, so a new count needs the preview to
// be left and entered again. Leaving first matters: entering twice in a row would save the
// constrained camera as the one to go back to.
void LumVRWizardFramesPage::horizontalFramesChanged()
{
    updateInfoLabels();
    leavePreview(cameraLocked);
    cameraLocked = false;
    enterPreview();
    enableAngleEdits();
}

// Both counts are arguments of the same constraint, so a change of either takes the same path.
void LumVRWizardFramesPage::verticalFramesChanged()
{
    horizontalFramesChanged();
}

// The four angle slots share one pattern: the edit has already written its value, the repair
// function gets both ends of the range and a limit, and showRepair brings the edits up to date. A
// changed begin passes the upper limit, a changed end the lower one.
void LumVRWizardFramesPage::uAngleBeginChanged()
{
    showRepair(lumRepairAfterBegin(vr().uAngleBegin, vr().uAngleEnd, halfTurn), LumHorizontalBegin);
}

void LumVRWizardFramesPage::uAngleEndChanged()
{
    showRepair(lumRepairAfterEnd(vr().uAngleBegin, vr().uAngleEnd, -halfTurn), LumHorizontalBegin);
}

// The vertical range has its own limits, the highest and lowest tilt, in place of the half turn
// used for the horizontal one.
void LumVRWizardFramesPage::vAngleBeginChanged()
{
    showRepair(lumRepairAfterBegin(vr().vAngleBegin, vr().vAngleEnd, lumHighestTilt), LumVerticalBegin);
}

void LumVRWizardFramesPage::vAngleEndChanged()
{
    showRepair(lumRepairAfterEnd(vr().vAngleBegin, vr().vAngleEnd, lumLowestTilt), LumVerticalBegin);
}

// The labels are refreshed whether or not the repair moved the other end, because the angle that
// the user edited has already changed the step.
void LumVRWizardFramesPage::showRepair(LumAngleRepair moved, LumVRAngleRow begin)
{
    lumShowAngleRepair(angles_, moved, begin);
    updateInfoLabels();
}

// The flag is cleared before the preview ends, so that the hide event that may follow does not
// lock the camera again.
bool LumVRWizardFramesPage::allowCancel()
{
    cameraLocked = false;
    leavePreview(false);
    return true;
}

bool LumVRWizardFramesPage::allowBack()
{
    return allowCancel();
}

// Asks when the camera looks from outside the chosen ranges, first for the inclination and then
// for the azimuth. It runs while the preview is still on, so the angles tested are those of the
// previewed camera. A No returns before anything is changed, and the page stays in its preview.
// Without a camera there is no question to ask.
bool LumVRWizardFramesPage::allowNext()
{
    const LumCameraContext* camera = context().cameraContext;
    const LumVRSettings& settings = vr();
    if (camera) {
        // Both ends belong to the range: for -80 to 80, an angle of 80 is inside and 80.5 is
        // outside. The negated first test also makes an angle that is not a number count as
        // outside.
        const auto outside = [](float angle, float begin, float end) { return !(angle >= begin) || angle > end; };
        const auto ask = [](const QString& text, const QString& details) {
            QMessageBox box(QMessageBox::Question, tr("Lumetra 4"), text, QMessageBox::Yes | QMessageBox::No);
            box.setInformativeText(details);
            return LumShell::instance().exec(box) == QMessageBox::Yes;
        };
        const float inclination = camera->inclination();
        if (outside(inclination, settings.vAngleBegin, settings.vAngleEnd) &&
            !ask(tr("The Inclination angle of the camera is not part of the chosen Vertical Angle interval."),
                 tr("The Inclination angle is %1, but the vertical angle interval is between %2 and %3.\nDo you wish "
                    "to continue?")
                     .arg(double(inclination))
                     .arg(double(settings.vAngleBegin))
                     .arg(double(settings.vAngleEnd))))
            return false;
        const float azimuth = camera->azimuth();
        if (outside(azimuth, settings.uAngleBegin, settings.uAngleEnd) &&
            !ask(tr("The Azimuth angle of the camera is not part of the chosen horizontal angle interval."),
                 tr("The Azimuth angle is %1, but the horizontal angle interval is between %2 and %3.\nDo you wish "
                    "to continue?")
                     .arg(double(azimuth))
                     .arg(double(settings.uAngleBegin))
                     .arg(double(settings.uAngleEnd))))
            return false;
    }
    // Set before the preview ends and kept afterwards, since hideEvent reads it and must repeat
    // the same lock.
    cameraLocked = true;
    leavePreview(true);
    return true;
}

// The output

LumVRWizardRenderPage::LumVRWizardRenderPage(LumVRWizard* wizard)
    : wizard_(wizard), aspect_(realtimeAspect()), presets_(std::make_unique<LumResolutionPresets>(this))
{
    const LumConfigurationContext& configuration = *context().configuration;
    const LumRenderContext& render = *context().renderContext;
    // The menu texts below are made with this aspect. At an aspect of 1.5 a width of 1000 reads
    // "1000 x 666", as 666.67 loses its fraction.
    presets_->setAspectRatio(aspect_);
    for (QAction* action : presets_->menu()->actions()) {
        // The first sizes are cut, not rounded, until the view's size changes.
        if (const std::optional<QSize> size = presets_->sizeOf(action))
            action->setText(QString("%1 x %2").arg(size->width()).arg(int(size->width() / aspect_)));
    }
    connect(presets_->menu(), &QMenu::triggered, this, &LumVRWizardRenderPage::presetButtonSelected);

    // baseName stops at the first dot, so a render file "car.v2.png" with screenshot number 7
    // suggests "car_VR.7". showEvent replaces this suggestion with a name that fits the scene and
    // is free in the folder.
    name_ =
        new LumFileEdit(QString("%1_VR.%2")
                            .arg(QFileInfo(QString::fromStdString(render.outputSettings->render_filename)).baseName())
                            .arg(configuration.screenshotNumber));
    name_->setMinimumWidth(140);
    folder_ = new LumDirEdit(configuration.animationsFolder);
    QPushButton* chooseFolder = lumFolderButton();
    auto* output = new QGroupBox(tr("LumetraVR Output"));
    auto* outputGrid = new QGridLayout(output);
    outputGrid->addWidget(new QLabel(tr("Name")), 0, 0);
    outputGrid->addWidget(name_, 0, 1, 1, 10);
    outputGrid->addWidget(new QLabel(tr("Folder")), 1, 0);
    outputGrid->addWidget(folder_, 1, 1, 1, 10);
    outputGrid->addWidget(chooseFolder, 1, 11);

    width_ = new QLineEdit(QString::number(render.realtimeWidth));
    height_ = new QLineEdit(QString::number(render.realtimeHeight));
    // With a validator in place, editingFinished is not sent for an empty or zero entry, so the
    // size slots see numbers from 1 up. Each validator belongs to its edit and goes with it.
    for (QLineEdit* edit : {width_, height_})
        edit->setValidator(new QIntValidator(1, lumLargestOutputSide, edit));
    auto* presets = new QPushButton(tr("Presets"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in one of the
    // text fields could then press this one.
    presets->setAutoDefault(false);
    // A button does not take over the menu set on it, so presets_ has to stay alive as long as the
    // page does.
    presets->setMenu(presets_->menu());
    auto* size = new QGroupBox(tr("Resolution"));
    auto* sizeGrid = new QGridLayout(size);
    sizeGrid->addWidget(new QLabel(tr("Width")), 0, 0);
    sizeGrid->addWidget(width_, 0, 1, 1, 6);
    sizeGrid->addWidget(new QLabel(tr("Height")), 1, 0);
    sizeGrid->addWidget(height_, 1, 1, 1, 6);
    sizeGrid->addWidget(presets, 0, 8, 2, 2);

    auto* icon = new QGroupBox(tr("Loading icon"));
    auto* iconGrid = new QGridLayout(icon);
    iconPreview_ = lumLoadingIconPreview();
    QLabel* limit = lumLoadingIconLimit(tr("Maximum image size: 80x80"));
    iconPath_ = new QLabel;
    auto* browse = new QPushButton(tr("Browse"));
    auto* reset = new QPushButton(tr("Reset"));
    for (QPushButton* button : {browse, reset})
        button->setAutoDefault(false);
    auto* iconRow = new QHBoxLayout;
    iconRow->addWidget(iconPath_);
    iconRow->addStretch();
    iconRow->addWidget(browse);
    iconRow->addWidget(reset);
    iconGrid->addWidget(iconPreview_, 0, 0, 1, 3, Qt::AlignHCenter);
    iconGrid->addWidget(limit, 1, 0, 1, 3);
    iconGrid->addLayout(iconRow, 2, 0, 1, 3);

    // The wizard renders the set itself, whichever render mode Render options has chosen for its own button.
    auto* where =
        new QLabel(tr("Render Now renders the set here, in a render window. For a render in the background or "
                      "in the queue, use Render Options."));
    where->setWordWrap(true);
    // The set's views are those of the view as the wizard left it, which the scene keeps for a later set.
    auto* view =
        new QLabel(tr("Afterwards the view stays where the set was rendered from, so that the scene saved then "
                      "renders the same set. Cancel gives you your own view back."));
    view->setWordWrap(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(output, 0, 0);
    layout->addWidget(size, 1, 0);
    layout->addWidget(icon, 2, 0);
    layout->addWidget(where, 3, 0);
    layout->addWidget(view, 4, 0);
    layout->setRowStretch(5, 1);

    connect(browse, &QPushButton::clicked, this, &LumVRWizardRenderPage::iconChooseClicked);
    connect(reset, &QPushButton::clicked, this, &LumVRWizardRenderPage::iconClearClicked);
    setLoadingIcon({});
    connect(chooseFolder, &QPushButton::clicked, this, &LumVRWizardRenderPage::folderClicked);
    connect(name_, &QLineEdit::editingFinished, this, &LumVRWizardRenderPage::nameChanged);
    connect(folder_, &QLineEdit::editingFinished, this, &LumVRWizardRenderPage::folderChanged);
    connect(width_, &QLineEdit::editingFinished, this, &LumVRWizardRenderPage::viewportWidthChanged);
    connect(height_, &QLineEdit::editingFinished, this, &LumVRWizardRenderPage::viewportHeightChanged);
    // Setting text from code sends no editingFinished, so the suggested name and folder are
    // written into the settings by hand. Building the page therefore already changes the settings.
    nameChanged();
    folderChanged();
}

// A page destroyed while visible has not had its hide event, and the input context would keep a
// pointer to it. At shutdown the contexts may be gone first, hence the checks. After a normal hide
// this merely repeats the unsubscribe.
LumVRWizardRenderPage::~LumVRWizardRenderPage()
{
    if (LumContext* owner = LumContext::instance(); owner && owner->inputContext)
        owner->inputContext->unsubscribe(LumInput::ResolutionChanged, this, "update_resolution");
}

QLineEdit* LumVRWizardRenderPage::nameEdit() const
{
    return name_;
}

QLineEdit* LumVRWizardRenderPage::folderEdit() const
{
    return folder_;
}

QMenu* LumVRWizardRenderPage::presetsMenu() const
{
    return presets_->menu();
}

void LumVRWizardRenderPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    wizard_->setHeaderText(tr("Set LumetraVR Output"));
    // Undone in hideEvent and in the destructor with the same action, object and slot name; the
    // three calls have to stay alike.
    context().inputContext->subscribe(LumInput::ResolutionChanged, this, "update_resolution");
    LumVRSettings& settings = vr();
    // The exchange clears the flag as it is read, so this branch runs once in the life of the
    // page, not once per restart of the wizard. It takes the view's size and forgets sizes typed
    // earlier.
    if (std::exchange(firstShow_, false)) {
        LumRenderContext& render = *context().renderContext;
        render.typedVRSize = {};
        settings.width = render.realtimeWidth;
        settings.height = render.realtimeHeight;
    } else {
        // Later the page shows the settings as they stand: a wizard left without a render put back the scene's own,
        // and the render options may have changed them since.
        folder_->setText(settings.folder);
    }
    lumShowSize(width_, height_, settings.width, settings.height);
    // Called by hand because the page was not subscribed while hidden, so the view may have
    // changed its shape without the page hearing of it.
    update_resolution(LumInput::ResolutionChanged);
    // The order counts: the name is first fitted to the scene and then made free within the
    // folder, which needs the folder edit to be up to date already. The result goes into the
    // settings directly, as setText does not trigger nameChanged.
    settings.name = lumVRNameOfScene(settings.name, context().fileName);
    settings.name = lumFreeVRName(settings.name, folder_->folder(), context().configuration->screenshotNumber);
    name_->setText(settings.name);
    if (!settings.loadingIcon.isEmpty())
        setLoadingIcon(settings.loadingIcon);
    else
        iconPath_->setText(tr("None selected"));
}

void LumVRWizardRenderPage::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    context().inputContext->unsubscribe(LumInput::ResolutionChanged, this, "update_resolution");
}

void LumVRWizardRenderPage::nameChanged()
{
    vr().name = name_->text();
}

void LumVRWizardRenderPage::folderChanged()
{
    vr().folder = folder_->folder();
}

void LumVRWizardRenderPage::viewportWidthChanged()
{
    typeSize(width_, Qt::Horizontal);
}

void LumVRWizardRenderPage::viewportHeightChanged()
{
    typeSize(height_, Qt::Vertical);
}

// When the helper accepts the typed value, both fields are written again, since it is given both
// sides and the aspect and may change the other side too. When it does not, the settings and
// fields are left alone here. The record of typed sizes lives in the render context, so it
// outlasts this page.
void LumVRWizardRenderPage::typeSize(QLineEdit* field, Qt::Orientation side)
{
    LumVRSettings& settings = vr();
    if (!lumTakeTypedSize(field, side, context().renderContext->typedVRSize, settings.width, settings.height, aspect_))
        return;
    lumShowSize(width_, height_, settings.width, settings.height);
}

// The aspect is read again before anything uses it. The size fields are rewritten only if
// lumFollowView reports a change, but the presets take the new aspect either way.
void LumVRWizardRenderPage::update_resolution(LumInput::Action)
{
    aspect_ = realtimeAspect();
    LumVRSettings& settings = vr();
    if (lumFollowView(context().renderContext->typedVRSize, settings.width, settings.height, aspect_)) {
        lumShowSize(width_, height_, settings.width, settings.height);
    }
    presets_->setAspectRatio(aspect_);
}

// A preset replaces both sides at once and drops the record of typed sizes, so that a later change
// of the view is not judged by an entry that no longer applies. An action without a size changes
// nothing.
void LumVRWizardRenderPage::presetButtonSelected(QAction* action)
{
    const std::optional<QSize> size = presets_->sizeOf(action);
    if (!size)
        return;
    context().renderContext->typedVRSize = {};
    vr().width = size->width();
    vr().height = size->height();
    lumShowSize(width_, height_, size->width(), size->height());
}

void LumVRWizardRenderPage::folderClicked()
{
    // Without a sender, that is when called directly and not by the button, the chooser gets an
    // empty start folder.
    const QString start = sender() ? folder_->text() : QString();
    const QString folder = LumShell::chooseFolder(this, tr("Select folder"), start);
    if (folder.isEmpty())
        return;
    // The text set here sends no editingFinished, so folderChanged is called to store it. A
    // cancelled chooser has returned above and keeps the old folder.
    folder_->setText(folder);
    folderChanged();
}

void LumVRWizardRenderPage::iconChooseClicked()
{
    const QString file =
        LumShell::openFile(this, tr("Select loading icon"), QDir::home().absolutePath(), tr("Images (*.jpg *.png)"));
    if (!file.isEmpty())
        setLoadingIcon(file);
}

// The stored path is emptied here, before the label and preview are drawn again from an empty
// path.
void LumVRWizardRenderPage::iconClearClicked()
{
    vr().loadingIcon.clear();
    setLoadingIcon({});
}

void LumVRWizardRenderPage::setLoadingIcon(const QString& path)
{
    lumShowLoadingIcon(path, vr().loadingIcon, iconPath_, iconPreview_, iconPathWidth);
}

// Frees the camera that the frame page locked when its Next was accepted; otherwise the user would
// be left with a view that cannot be moved.
bool LumVRWizardRenderPage::allowCancel()
{
    if (LumCameraContext* camera = context().cameraContext)
        camera->setLocked(false);
    return true;
}
