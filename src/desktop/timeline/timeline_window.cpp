/*
 * Builds the window around the timeline rows, with playback buttons, zoom slider and time scroll
 * bar, and opens the preview, the settings and the animation wizard from it. The time unit, the
 * scale, the loop and the scroll time live in the timeline context, and the controls here write to
 * it. Messages of the input context come back when the width, the scale, the animations or the
 * scroll time change, and the scroll bar is fitted again. The scroll bar counts pixels and the
 * context seconds, with secondsPerPixel converting between them.
 */
#include "desktop/timeline/timeline_window.h"

#include "desktop/animation/animation_wizard.h"
#include "desktop/app/context.h"
#include "desktop/app/widgets/tool_button.h"
#include "desktop/timeline/preview_window.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/timeline/timeline_settings.h"
#include "desktop/timeline/timeline_tree.h"
#include "desktop/widgets/icons.h"
#include "desktop/widgets/tool_bar.h"
#include "desktop/widgets/window_place.h"
#include "libs/utility/shell.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QMainWindow>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// These keys name the values in the user's settings; under another key a stored value would no
// longer be found.
const char* unitKey = "LumTimelineWindow.unit";
const char* geometryKey = "LumTimelineWindow.geometry";
const char* columnWidthKey = "LumTimelineWindow.columnWidth";
constexpr int defaultColumnWidth = 100;
constexpr int zoomStep = 2;
constexpr int initialZoom = 70;
const char* framedButtons = "QToolButton { border-width: 1px; border-style: outset; border-radius: 4px; "
                            "border-color: gray; }";

} // namespace

// The scale falls along a curve, so a step changes much when zoomed out and little when zoomed in.
// Zoom 1 gives about 0.157 seconds per pixel, 70 about 0.013 and 100 exactly 2 / 1000 = 0.002. The
// added 2 keeps the result above zero at full zoom, as other code divides by it.
float LumTimelineWindow::secondsPerPixel(int zoom)
{
    return float(std::pow((100 - zoom) / 10.0, 2.2) + 2) / 1000;
}

// The timeline context and the input context must exist before this window, since the tree and the
// subscriptions use them at once.
LumTimelineWindow::LumTimelineWindow(LumContext* context, QWidget* parent)
    : LumDockWidget(tr("Animation"), parent), context(context), timeSlider(new QScrollBar(Qt::Horizontal)),
      tree(new LumTimelineTree(context->timelineContext)), zoomSlider(new QSlider(Qt::Horizontal)),
      playButton(new LumToolButton(context, LumInput::PlaybackStopped, LumInput::PlaybackPlay, lumIcon("timeline/play"),
                                   tr("Play"), LumInput::PlaybackStarted, LumInput::PlaybackPause,
                                   lumIcon("timeline/pause"), tr("Pause")))
{
    setObjectName("LumTimelineWindow");
    LumTimelineContext& timeline = *context->timelineContext;
    timeline.timeUnit = QSettings().value(unitKey, 0).toInt();

    auto* bar = new LumToolBar(true);
    bar->setFixedHeight(34);
    bar->setFloatable(false);
    bar->setMovable(false);

    auto* playback = new QToolBar;
    playback->setStyleSheet("QToolBar { border-width: 1px; border-style: outset; border-radius: 4px; "
                            "border-color: gray; }");
    playback->addAction(lumIcon("timeline/first_frame"), tr("Start"), &timeline, &LumTimelineContext::firstFrame);
    playback->addAction(lumIcon("timeline/frame_backward"), tr("Rewind"), &timeline,
                        &LumTimelineContext::previousFrame);
    playButton->setAutoRaise(true);
    playback->addWidget(playButton);
    playback->addAction(lumIcon("timeline/frame_forward"), tr("Forward"), &timeline, &LumTimelineContext::nextFrame);
    playback->addAction(lumIcon("timeline/last_frame"), tr("End"), &timeline, &LumTimelineContext::lastFrame);
    QAction* loop = playback->addAction(lumIcon("timeline/repeat"), tr("Loop"));
    loop->setCheckable(true);
    loop->setChecked(true);
    // The button is checked before its signal is connected, so the context has to be told of the
    // first state separately.
    timeline.setLoop(true);
    connect(loop, &QAction::toggled, &timeline, &LumTimelineContext::setLoop);
    playback->addAction(lumIcon("timeline/preview"), tr("Preview"), this, &LumTimelineWindow::onBeginPreview);
    playback->addAction(lumIcon("timeline/settings"), tr("Timeline settings"), this,
                        &LumTimelineWindow::onShowSettings);
    bar->addWidget(playback);
    bar->addStretch();

    auto* wizardButton = new QToolButton;
    wizardButton->setText(tr("Animation Wizard"));
    wizardButton->setIcon(lumIcon("wizard/wizard"));
    wizardButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    wizardButton->setStyleSheet(framedButtons);
    connect(wizardButton, &QToolButton::clicked, this, &LumTimelineWindow::onAnimationWizard);
    bar->addWidget(wizardButton);
    bar->addStretch();

    auto* zoomOut = new QToolButton;
    zoomOut->setIcon(lumIcon("zoom_out"));
    connect(zoomOut, &QToolButton::clicked, this, &LumTimelineWindow::onZoomOut);
    // Set before the connection below, so that the jump from 0 to the minimum of 1 does not reach
    // the context.
    zoomSlider->setRange(1, 100);
    zoomSlider->setSingleStep(zoomStep);
    zoomSlider->setPageStep(10);
    zoomSlider->setFixedWidth(70);
    connect(zoomSlider, &QSlider::valueChanged, this, &LumTimelineWindow::onZoomChanged);
    // Set after the connection, so that this first value also sets the scale of the context.
    zoomSlider->setValue(initialZoom);
    auto* zoomIn = new QToolButton;
    zoomIn->setIcon(lumIcon("zoom_in"));
    connect(zoomIn, &QToolButton::clicked, this, &LumTimelineWindow::onZoomIn);
    bar->addWidget(zoomOut);
    bar->addWidget(zoomSlider);
    bar->addWidget(zoomIn);

    tree->setFrameShape(QFrame::NoFrame);
    // Nothing can be scrolled until the first width message brings the real range.
    timeSlider->setRange(0, 0);
    connect(timeSlider, &QScrollBar::valueChanged, this, &LumTimelineWindow::onTimeSliderChanged);

    auto* content = new QWidget;
    content->setMinimumWidth(300);
    auto* layout = new QGridLayout(content);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar, 0, 0, 1, 2);
    layout->addWidget(tree, 1, 0, 1, 2);
    // The tool bar and the tree span both columns, the scroll bar takes the second one alone; its
    // width is fixed later to the width that the timeline reports.
    layout->addWidget(timeSlider, 2, 1);
    setWidget(content);

    LumInputContext& bus = *context->inputContext;
    // The methods are given by name as text, so the compiler does not notice when one is renamed
    // without its string.
    bus.subscribe(LumInput::TimelineWidthChanged, this, "onTimelineWidthChanged");
    bus.subscribe(LumInput::TimelineScaleChanged, this, "onTimelineSecsPrPixelChanged");
    bus.subscribe(LumInput::AnimationPropertiesChanged, this, "onAnimationPropertiesChanged");
    bus.subscribe(LumInput::TimelineScrolled, this, "onTimelineScrolled");
    connect(context, &LumContext::sceneUpdated, this, &LumTimelineWindow::closeAnimationWizard);
    connect(context, &LumContext::sceneUpdated, this, &LumTimelineWindow::followScene);
    connect(context, &LumContext::openTimelineWindow, this, &LumTimelineWindow::open);
}

LumTimelineWindow::~LumTimelineWindow()
{
    // The tree is a child widget and still exists here, so its column width can be read.
    storeSettings();
}

void LumTimelineWindow::storeSettings() const
{
    QSettings settings;
    // A window that was not shown has no place of its own, and storing it would overwrite the one
    // from an earlier run.
    if (hasBeenShown())
        lumStorePlace(settings, geometryKey, *this);
    settings.setValue(columnWidthKey, tree->columnWidth(LumTimelineTree::NameColumn));
}

void LumTimelineWindow::restoreSettings()
{
    QSettings settings;
    setBesideEdge(Qt::BottomEdge);
    // Without a stored place the window gets a default size and is put beside the main window when
    // it is shown.
    if (!restorePlace(settings, geometryKey)) {
        resize(800, 200);
        placeBesideMainWindowOnShow(Qt::BottomEdge);
    }
    tree->setColumnWidth(LumTimelineTree::NameColumn, settings.value(columnWidthKey, defaultColumnWidth).toInt());
}

void LumTimelineWindow::open()
{
    // Showing the window tells by itself.
    const bool wasVisible = isVisible();
    show();
    // The wizard opens this window when it adds an animation, and stays in front of it.
    bringForward();
    if (wasVisible)
        emit opened();
}

void LumTimelineWindow::onZoomIn()
{
    // The slider holds the value within 1 and 100: from 99 a step leads to 100, and from there
    // nothing changes and no signal is sent.
    zoomSlider->setValue(zoomSlider->value() + zoomStep);
}

void LumTimelineWindow::onZoomOut()
{
    zoomSlider->setValue(zoomSlider->value() - zoomStep);
}

void LumTimelineWindow::onZoomChanged(int value)
{
    context->timelineContext->setSecondsPerPixel(secondsPerPixel(value));
}

// The page step is the visible width in pixels, and the range is the part that does not fit. With
// 10 seconds at 0.02 seconds per pixel the content is 500 + 40 = 540 pixels, so a width of 400
// leaves a maximum of 140. If everything fits, the maximum would be negative and Qt raises it to
// 0.
void LumTimelineWindow::updateTimeSliderRange(int pageStep)
{
    const LumTimelineContext& timeline = *context->timelineContext;
    // A position beyond the new maximum is pulled back by the slider, and its signal then scrolls
    // the timeline along.
    timeSlider->setRange(0, int(timeline.duration() / timeline.secondsPerPixel + 40.0) - pageStep);
    timeSlider->setPageStep(pageStep);
    timeSlider->setFixedWidth(pageStep);
}

void LumTimelineWindow::followScene()
{
    // The page step still holds the last reported width, so a new duration can be applied without
    // asking for it.
    updateTimeSliderRange(timeSlider->pageStep());
}

void LumTimelineWindow::onTimelineWidthChanged(LumInput::Action, int width)
{
    updateTimeSliderRange(width);
}

void LumTimelineWindow::onTimelineSecsPrPixelChanged(LumInput::Action)
{
    updateTimeSliderRange(timeSlider->pageStep());
}

void LumTimelineWindow::onAnimationPropertiesChanged(LumInput::Action)
{
    updateTimeSliderRange(timeSlider->pageStep());
}

void LumTimelineWindow::onTimeSliderChanged(int value)
{
    LumTimelineContext& timeline = *context->timelineContext;
    // Pixels become seconds: position 140 at 0.02 seconds per pixel is 2.8 seconds.
    timeline.setScrollTime(float(value) * timeline.secondsPerPixel);
}

void LumTimelineWindow::onTimelineScrolled(LumInput::Action)
{
    // The slider shows where the timeline is scrolled to, also when the scene scrolled it, as a new scene does.
    const LumTimelineContext& timeline = *context->timelineContext;
    // Without the blocker onTimeSliderChanged would write the rounded position back: a scroll time
    // of 2.807 at 0.02 seconds per pixel is shown at 140 and would turn into 2.8.
    const QSignalBlocker quiet(timeSlider);
    timeSlider->setValue(qRound(timeline.scrollTime / timeline.secondsPerPixel));
}

void LumTimelineWindow::onBeginPreview()
{
    // Playback is paused first, also when the warning below ends the call.
    context->inputContext->dispatch(LumInput::PlaybackPause);
    if (context->timelineContext->animationCount() < 1) {
        LumShell::warning(this, tr("Animation Preview"),
                          tr("No animation is applied.\nPlease create or activate an animation to use this feature."));
        return;
    }
    LumPreviewWindow preview(context, parentWidget());
    LumShell::instance().exec(preview);
}

void LumTimelineWindow::onShowSettings()
{
    LumTimelineSettings dialog(context, parentWidget());
    LumShell::instance().exec(dialog);
    // The unit is stored whatever way the dialog was closed, since its result is not looked at.
    QSettings().setValue(unitKey, context->timelineContext->timeUnit);
    // The time has not moved, but its unit may have changed, so those who show it are told.
    context->inputContext->dispatch(LumInput::CurrentTimeChanged);
}

void LumTimelineWindow::closeAnimationWizard()
{
    // Ending the dialog emits finished, and onAnimationWizardFinished then clears the pointer.
    if (animationWizard)
        animationWizard->done(0);
}

void LumTimelineWindow::onAnimationWizard()
{
    // There is one wizard at a time; a second click brings the open one to the front.
    if (!animationWizard) {
        animationWizard = new LumAnimationWizard(context, this);
        connect(animationWizard, &QDialog::finished, this, &LumTimelineWindow::onAnimationWizardFinished);
        // Placed once, before it is first shown, so a later click does not move a wizard that the
        // user has moved.
        placeAnimationWizard();
    }
    animationWizard->show();
    animationWizard->raise();
}

void LumTimelineWindow::placeAnimationWizard()
{
    // A wizard that was open before comes back where it was left and as large as it was, which its restore keeps on
    // the screen: placed and fitted to its contents again, each showing would open it somewhere else.
    if (animationWizard->placeRestored())
        return;
    // Over the middle of the main window, not over this window, which it would hide and which may stand so high
    // that a wizard centred on it had its title bar above the screen.
    const QWidget& over = parentWidget() ? *parentWidget()->window() : *window();
    const QScreen* screen = over.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    animationWizard->adjustSize();
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // Before the first showing the size has no window frame in it, so the height of a title bar is
    // added.
    QRect place(QPoint(), animationWizard->size() + QSize(0, titleBar));
    place.moveCenter(over.frameGeometry().center());
    // On a screen from 0 to 1919 a wizard 600 wide may have its left edge from 0 to 1320; the 1 is
    // added because right() is the last pixel inside. The inner maximum keeps the upper bound from
    // falling below the lower one when the wizard is larger than the screen, which std::clamp does
    // not allow. The left and top edges then win.
    place.moveLeft(std::clamp(place.left(), area.left(), std::max(area.left(), area.right() + 1 - place.width())));
    place.moveTop(std::clamp(place.top(), area.top(), std::max(area.top(), area.bottom() + 1 - place.height())));
    // For a window, move sets the corner of the frame, which is why the title bar was counted in.
    animationWizard->move(place.topLeft());
    // Centred on a main window lower than the wizard, it would lie over the main window's title bar and menus.
    if (const QMainWindow* main = lumMainWindowOf(this))
        lumKeepMenusInReach(*animationWizard, *main);
}

void LumTimelineWindow::onAnimationWizardFinished(int)
{
    // The signal comes from the wizard itself, which is still running its own code, so it is
    // deleted later from the event loop.
    if (animationWizard)
        animationWizard->deleteLater();
    // Cleared at once, so the next click makes a new wizard instead of using the one about to go.
    animationWizard = nullptr;
}
