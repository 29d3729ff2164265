#include "desktop/vr/vr_wizard.h"

#include "desktop/app/camera/camera_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/node.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/render/render_dialog.h"
#include "desktop/render/scene_settings_edits.h"
#include "desktop/vr/vr_wizard_pages.h"
#include "desktop/widgets/icons.h"
#include "desktop/widgets/window_place.h"
#include "libs/utility/shell.h"
#include "libs/vr/vr_settings.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const geometryKey = "LumVRWizard.geometry";

LumContext& context()
{
    return *LumContext::instance();
}

LumVRSettings& vr()
{
    return context().renderContext->vrSettings;
}

} // namespace

struct LumVRWizard::SceneSettings {
    LumVRSettings vr;
    LumRenderContext::TypedSize typedSize;
};

LumVRWizard::LumVRWizard(QWidget* parent, DialogSource renderDialog)
    : QDialog(parent), renderDialog_(std::move(renderDialog)), pages_(new QStackedWidget),
      cancel_(new QPushButton(tr("Cancel"))), back_(new QPushButton(tr("Back"))), next_(new QPushButton(tr("Next"))),
      renderOptions_(new QPushButton(tr("Render Options"))),
      header_(new QLabel(tr("Choose object to be used for LumetraVR center.")))
{
    setWindowTitle(tr("LumetraVR Wizard"));
    header_->setStyleSheet("QLabel { color: #82a7d4; font: 16px; }");
    auto* picture = new QLabel;
    picture->setPixmap(lumIcon("wizard/wizard").pixmap(48, 48));
    auto* top = new QHBoxLayout;
    top->addWidget(header_);
    top->addStretch();
    top->addWidget(picture, 0, Qt::AlignRight);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cancel_);
    buttons->addStretch();
    for (QPushButton* button : {back_, next_, renderOptions_})
        buttons->addWidget(button);
    for (QPushButton* button : {cancel_, back_, next_, renderOptions_})
        button->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(line);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);

    renderOptions_->hide();
    connect(cancel_, &QPushButton::clicked, this, &LumVRWizard::cancel);
    connect(back_, &QPushButton::clicked, this, &LumVRWizard::back);
    connect(next_, &QPushButton::clicked, this, &LumVRWizard::next);
    connect(renderOptions_, &QPushButton::clicked, this, &LumVRWizard::renderSettingsButton);

    // The render page puts its first offer into the settings as it is built.
    noteSceneSettings();
    notedAtBuild_ = true;
    start_ = new LumVRWizardStartPage(this);
    model_ = new LumVRWizardModelWidget(this);
    camera_ = new LumVRWizardCameraPage(this);
    frames_ = new LumVRWizardFramesPage(this);
    render_ = new LumVRWizardRenderPage(this);
    animation_ = new LumVRWizardAnimationPage(this);
    for (QWidget* page : std::initializer_list<QWidget*>{start_, model_, camera_, frames_, render_, animation_})
        pages_->addWidget(page);

    new LumSceneSettingsEdits(this);
    back_->hide();
    setPageComplete(false);
    if (!lumRestorePlace(*this, QSettings(), geometryKey))
        placeBesideParent();
}

void LumVRWizard::placeBesideParent()
{
    // Centred on the main window it would hide the product whose view its pages ask the user to choose.
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = over ? over->screen() : nullptr;
    if (!screen)
        return;
    adjustSize();
    const QRect area = screen->availableGeometry();
    const QRect beside = over->frameGeometry();
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QRect place(QPoint(area.left(), beside.top()), size() + QSize(0, titleBar));
    if (area.right() - beside.right() >= place.width())
        place.moveLeft(beside.right() + 1);
    else if (beside.left() - area.left() >= place.width())
        place.moveRight(beside.left() - 1);
    else
        place.moveRight(area.right());
    place.moveLeft(std::clamp(place.left(), area.left(), std::max(area.left(), area.right() + 1 - place.width())));
    // Where there is no room beside the main window, the wizard lies over it below its title bar and menu bar, which
    // stay in reach; it is made lower where the screen below them is too low for it and its pages allow that, and goes
    // up only where they do not.
    int top = place.intersects(beside) ? std::max(area.top(), lumBelowMenus(*over)) : area.top();
    if (const int room = area.bottom() + 1 - top; place.height() > room) {
        const int frame = place.height() - height();
        if (std::max(minimumHeight(), minimumSizeHint().height()) + frame <= room) {
            resize(width(), room - frame);
            place.setHeight(room);
        } else {
            top = area.top();
        }
    }
    place.moveTop(std::clamp(place.top(), top, std::max(top, area.bottom() + 1 - place.height())));
    move(place.topLeft());
}

LumVRWizard::~LumVRWizard()
{
    lumStorePlace(QSettings(), geometryKey, *this);
}

void LumVRWizard::restart()
{
    // A wizard that is open already keeps the camera it noted first.
    if (const LumCameraContext* camera = context().cameraContext; camera && !isVisible()) {
        userCamera_ = camera->record();
        undoMark_ = context().undo->mark();
    }
    if (!isVisible() && !std::exchange(notedAtBuild_, false))
        noteSceneSettings();
    showPage(Start);
    renderOptions_->hide();
    next_->setText(tr("Next"));
    back_->hide();
}

void LumVRWizard::setHeaderText(const QString& text)
{
    header_->setText(text);
}

QString LumVRWizard::headerText() const
{
    return header_->text();
}

void LumVRWizard::setPageComplete(bool complete)
{
    pageComplete_ = complete;
    next_->setEnabled(complete && !rendering_);
}

int LumVRWizard::currentPage() const
{
    return pages_->currentIndex();
}

LumVRWizardBackNextInf* LumVRWizard::page() const
{
    return dynamic_cast<LumVRWizardBackNextInf*>(pages_->currentWidget());
}

bool LumVRWizard::cameraAnimated() const
{
    const LumSceneModel* model = context().sceneModel;
    const LumNode* camera = model ? model->activeCamera() : nullptr;
    return camera && !camera->children.empty();
}

void LumVRWizard::unlockCamera()
{
    if (LumCameraContext* camera = context().cameraContext)
        camera->setLocked(false);
}

void LumVRWizard::restoreUserCamera()
{
    LumCameraContext* camera = context().cameraContext;
    if (!camera || !userCamera_)
        return;
    // The pages' moves are taken back, so where camera movements are undo steps, the steps they left go too and
    // putting the camera back adds none.
    LumUndo& undo = *context().undo;
    const bool wasApplying = undo.applying();
    undo.setApplying(true);
    camera->setCameraRecord(*std::exchange(userCamera_, std::nullopt));
    undo.setApplying(wasApplying);
    undo.forgetSince(undoMark_, LumUndo::CameraChange);
}

void LumVRWizard::noteSceneSettings()
{
    const LumRenderContext& render = *context().renderContext;
    sceneSettings_ = std::make_unique<SceneSettings>(SceneSettings{render.vrSettings, render.typedVRSize});
    settingsWritten_ = false;
}

void LumVRWizard::restoreSceneSettings()
{
    const std::unique_ptr<SceneSettings> kept = std::move(sceneSettings_);
    if (!kept)
        return;
    LumRenderContext& render = *context().renderContext;
    render.vrSettings = kept->vr;
    render.typedVRSize = kept->typedSize;
    if (std::exchange(settingsWritten_, false))
        render.writeVRSettings();
}

void LumVRWizard::showPage(int index)
{
    pages_->setCurrentIndex(index);
    // The wrapped texts of a page may need more height at the wizard's width than its first size gave it.
    if (const QLayout* frame = layout(); frame && frame->hasHeightForWidth())
        if (const int needed = frame->heightForWidth(width()); needed > height())
            resize(width(), needed);
    back_->setVisible(index != Start);
    renderOptions_->setVisible(index == Render);
    next_->setText(index == Render ? tr("Render Now") : tr("Next"));
}

void LumVRWizard::next()
{
    context().renderContext->writeVRSettings();
    settingsWritten_ = true;
    if (LumVRWizardBackNextInf* current = page(); current && !current->allowNext())
        return;
    const int kind = vr().vrType;
    const int from = currentPage();
    if (from == Render) {
        if (vr().name.simplified().isEmpty()) {
            LumShell::warning(this, tr("LumetraVR Wizard"), tr("Please specify a name."));
            return;
        }
        done(QDialog::Accepted);
        vr().vrEnabled = true;
        rendering_ = true;
        next_->setEnabled(false);
        LumRenderDialog* dialog = renderDialog_ ? renderDialog_(true) : nullptr;
        const bool rendered = dialog && dialog->renderVRFromWizard();
        rendering_ = false;
        next_->setEnabled(pageComplete_);
        // The view stays where the set was rendered from and the scene keeps the set's settings, so that a set
        // from Render options and a batch run of the scene saved now have the same views.
        if (rendered) {
            userCamera_.reset();
            sceneSettings_.reset();
        }
        unlockCamera();
        if (!rendered)
            show();
    }
    int target;
    if (kind == AnimationKind) {
        if (from == Animation)
            target = Render;
        else if (from == Start)
            target = cameraAnimated() ? Animation : Camera;
        else
            target = Animation;
    } else {
        target = std::min(from + 1, int(Render));
    }
    showPage(target);
}

void LumVRWizard::back()
{
    if (LumVRWizardBackNextInf* current = page(); current && !current->allowBack())
        return;
    const int from = currentPage();
    int target = Start;
    if (vr().vrType == AnimationKind) {
        if (from == Render)
            target = Animation;
        else if (from == Animation)
            target = cameraAnimated() ? Start : Camera;
    } else {
        target = std::max(from - 1, int(Start));
    }
    showPage(target);
    if (target == Start)
        setPageComplete(true);
}

void LumVRWizard::cancel()
{
    if (LumVRWizardBackNextInf* current = page(); current && !current->allowCancel())
        return;
    unlockCamera();
    // Before the wizard hides, for the render dialog's VR page shows the settings then.
    restoreSceneSettings();
    done(QDialog::Rejected);
    // After the pages have hidden, for the frames page puts back its own view as it goes.
    restoreUserCamera();
}

void LumVRWizard::reject()
{
    // The window's close button, like Cancel, abandons the set.
    restoreSceneSettings();
    QDialog::reject();
    unlockCamera();
    restoreUserCamera();
}

void LumVRWizard::renderSettingsButton()
{
    vr().divName = QStringLiteral("LumetraVR");
    // The user goes on in the render options with what the wizard chose.
    sceneSettings_.reset();
    hide();
    if (LumRenderDialog* dialog = renderDialog_ ? renderDialog_(true) : nullptr)
        dialog->showVRSettings();
    unlockCamera();
}

void LumVRWizard::keyPressEvent(QKeyEvent*)
{
    // Escape does not close the wizard, nor does Return press a button; the pages' controls take their keys.
}

void LumVRWizard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}

void LumVRWizard::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (LumRenderDialog* dialog = renderDialog_ ? renderDialog_(false) : nullptr)
        dialog->refreshVRPage();
    unlockCamera();
}
