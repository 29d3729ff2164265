#include "desktop/animation/animation_wizard.h"

#include "desktop/animation/wizard_pages.h"
#include "desktop/app/camera/camera_context.h"
#include "desktop/app/context.h"
#include "desktop/app/input_context.h"
#include "desktop/app/scene_model/node.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/widgets/icons.h"
#include "desktop/widgets/window_place.h"
#include "libs/utility/shell.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* geometryKey = "LumAnimationWizard.geometry";
constexpr QSize defaultSize(350, 550);

} // namespace

// The name formats are translated where they are used.
const LumAnimationWizard::Kind LumAnimationWizard::kinds[7] = {
    {QT_TR_NOOP("Turntable"), false, "turntable", QT_TR_NOOP("turntable %1"), "turntable", "turntable/turntable", true},
    {QT_TR_NOOP("Translation"), false, "translation", QT_TR_NOOP("translation %1"), "translation",
     "translate/translate", false},
    {QT_TR_NOOP("Rotation"), false, "rotation", QT_TR_NOOP("rotation %1"), "rotation", "rotate/rotate", false},
    {QT_TR_NOOP("Orbit"), true, "orbit", QT_TR_NOOP("orbit %1"), "orbit", "orbit/orbit", true},
    {QT_TR_NOOP("Zoom"), true, "dolly", QT_TR_NOOP("zoom %1"), "dolly", "zoom/zoom", false},
    {QT_TR_NOOP("Inclination"), true, "inclination", QT_TR_NOOP("inclination %1"), "orbit", "inclination/inclination",
     false},
    {QT_TR_NOOP("Translation"), true, "translation", QT_TR_NOOP("translation %1"), "translation",
     "cam_translate/cam_translate", false},
};

LumAnimationWizard::LumAnimationWizard(LumContext* context, QWidget* parent)
    : QDialog(parent, Qt::Tool), pages(new QStackedWidget), cancelButton(new QPushButton(tr("Cancel"))),
      backButton(new QPushButton(tr("Back"))), nextButton(new QPushButton(tr("Next"))),
      title(new QLabel(tr("Animation Type")))
{
    state.context = context;
    state.wizard = this;
    // The camera page makes the chosen camera the active one, so that the view shows what the animation will move.
    cameraBefore_ = context->sceneModel->activeCamera();
    if (context->cameraContext)
        viewBefore_ = context->cameraContext->record();
    undoMark_ = context->undo->mark();
    unchangedBefore_ = context->sceneModel->isUnchanged();
    setWindowTitle(tr("Animation Wizard"));

    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title->setStyleSheet("QLabel { color: #82a7d4; font: 16px; }");
    auto* picture = new QLabel;
    picture->setPixmap(lumIcon("wizard/wizard").pixmap(32, 32));
    auto* header = new QHBoxLayout;
    header->addWidget(title);
    header->addStretch();
    header->addWidget(picture);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    pages->addWidget(new LumAnimationTypeWidget(&state));
    pages->addWidget(new LumAnimationModelWidget(&state));
    pages->addWidget(new LumAnimationCameraWidget(&state));
    pages->addWidget(new LumAnimationPropertiesWidget(&state));

    for (QPushButton* button : {cancelButton, backButton, nextButton}) {
        button->setDefault(false);
        button->setAutoDefault(false);
    }
    connect(cancelButton, &QPushButton::clicked, this, &LumAnimationWizard::cancel);
    connect(backButton, &QPushButton::clicked, this, &LumAnimationWizard::back);
    connect(nextButton, &QPushButton::clicked, this, &LumAnimationWizard::next);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    buttons->addWidget(backButton);
    buttons->addWidget(nextButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(line);
    layout->addWidget(pages, 1);
    layout->addLayout(buttons);

    placeRestored_ = lumRestorePlace(*this, QSettings(), geometryKey);
    if (!placeRestored_)
        setFixedSize(defaultSize.expandedTo(minimumSizeHint()));
}

void LumAnimationWizard::showPage(int page)
{
    pages->setCurrentIndex(page);
    fitPages();
}

void LumAnimationWizard::fitPages()
{
    // A page filled for the new animation may need more room in a longer language than the window has; a window of
    // the fixed size grows to it, one that the user sized is kept at least as large by its layout.
    if (!placeRestored_)
        setFixedSize(size().expandedTo(minimumSizeHint()));
}

bool LumAnimationWizard::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest)
        fitPages();
    return handled;
}

LumAnimationWizard::~LumAnimationWizard()
{
    lumStorePlace(QSettings(), geometryKey, *this);
    state.context->modelPickMode = false;
}

void LumAnimationWizard::setTitle(const QString& text)
{
    title->setText(text);
}

void LumAnimationWizard::setNextEnabled(bool enabled)
{
    nextButton->setEnabled(enabled);
}

void LumAnimationWizard::setFinishText(bool finish)
{
    nextButton->setText(finish ? tr("Finish") : tr("Next"));
}

void LumAnimationWizard::setBackVisible(bool visible)
{
    backButton->setVisible(visible);
}

int LumAnimationWizard::currentPage() const
{
    return pages->currentIndex();
}

QString LumAnimationWizard::animationName(int kind) const
{
    const Kind& chosen = kinds[kind];
    return tr(chosen.nameFormat).arg(state.context->sceneModel->animationsMade(chosen.countedType) + 1);
}

void LumAnimationWizard::removeCreatedAnimation()
{
    LumNode* created = std::exchange(state.createdAnimation, nullptr);
    if (!created)
        return;
    // Taken away as an undo of its addition would, and with every step that it left: the history is as it was before
    // the animation was made, so that no undo brings back what the user cancelled or replaced.
    LumUndo& undo = *state.context->undo;
    const QString type = created->animationType();
    const bool wasApplying = undo.applying();
    undo.setApplying(true);
    created->remove(true);
    undo.setApplying(wasApplying);
    undo.forget(*created);
    // Nor does its running number stay used up: the next animation of its kind is named as this one was.
    LumSceneModel& model = *state.context->sceneModel;
    if (model.animationsMade(type) == madeOfItsType_ && model.animationNodeCount() == madeInAll_)
        model.uncountAnimationMade(type);
}

bool LumAnimationWizard::createAnimation()
{
    removeCreatedAnimation();
    if (!state.target)
        return false;
    const QString type = kinds[state.kind].installerType;
    state.createdAnimation = state.target->addAnimation(type, animationName(state.kind), true, true);
    if (!state.createdAnimation) {
        LumShell::warning(this, tr("Animation Wizard"),
                          tr("The animation \"%1\" cannot be added to \"%2\".").arg(type, state.target->name));
        return false;
    }
    madeOfItsType_ = state.context->sceneModel->animationsMade(state.createdAnimation->animationType());
    madeInAll_ = state.context->sceneModel->animationNodeCount();
    // The scene tree has its row by now; it selects that row as it does for a bar chosen in the timeline.
    state.context->inputContext->dispatch(LumInput::TimelineSelected,
                                          static_cast<LumNode_animation*>(state.createdAnimation));
    return true;
}

void LumAnimationWizard::next()
{
    switch (pages->currentIndex()) {
    case TypePage:
        showPage(kinds[state.kind].camera ? CameraPage : ModelPage);
        break;
    case ModelPage:
    case CameraPage:
        if (createAnimation())
            showPage(PropertiesPage);
        break;
    case PropertiesPage:
        accept();
        break;
    }
}

void LumAnimationWizard::back()
{
    switch (pages->currentIndex()) {
    case ModelPage:
    case CameraPage:
        showPage(TypePage);
        break;
    case PropertiesPage:
        showPage(kinds[state.kind].camera ? CameraPage : ModelPage);
        break;
    default:
        break;
    }
}

void LumAnimationWizard::restoreCamera()
{
    LumSceneModel& model = *state.context->sceneModel;
    LumCameraContext* camera = state.context->cameraContext;
    const auto& cameras = model.cameraNodes();
    const bool listed = std::ranges::any_of(cameras, [&](const auto& node) { return node.get() == cameraBefore_; });
    if (!camera || !listed || cameraBefore_->deleted || model.activeCamera() == cameraBefore_)
        return;
    // Put back as an undo would, so that going back records no step of its own.
    LumUndo& undo = *state.context->undo;
    const bool wasApplying = undo.applying();
    undo.setApplying(true);
    model.setActiveCamera(cameraBefore_, true);
    camera->setCameraRecord(viewBefore_);
    undo.setApplying(wasApplying);
    undo.forgetSince(undoMark_, LumUndo::CameraChange);
}

void LumAnimationWizard::restoreUnchanged()
{
    if (unchangedBefore_ && !state.addedCamera && !state.context->undo->recordedSince(undoMark_))
        state.context->sceneModel->markUnchanged();
}

void LumAnimationWizard::cancel()
{
    removeCreatedAnimation();
    restoreCamera();
    restoreUnchanged();
    LumTimelineContext& timeline = *state.context->timelineContext;
    if (timeline.workAreaEndFrame() <= 1)
        timeline.stopPlayback();
    QDialog::reject();
}

void LumAnimationWizard::reject()
{
    // The close button or Escape keeps an animation that was made; before there is one, they abandon the wizard as
    // Cancel does, camera and all.
    if (!state.createdAnimation)
        return cancel();
    QDialog::reject();
}
