#include "desktop/realtime/central_widget.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/realtime/view/realtime_scene.h"
#include "desktop/widgets/window_stacking.h"
#include "libs/utility/shell.h"

#include <QDropEvent>
#include <QGesture>
#include <QGraphicsView>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QShortcut>
#include <QWindowStateChangeEvent>

namespace {

enum class Level { Environment, Brightness, Gamma };

constexpr Qt::WindowStates fillingStates = Qt::WindowMaximized | Qt::WindowFullScreen;

struct LevelShortcut {
    QKeyCombination keys;
    Level level;
    float factor;
};

constexpr LevelShortcut levelShortcuts[] = {
    {Qt::Key_Up, Level::Environment, 1.2f},
    {Qt::Key_Down, Level::Environment, 0.8f},
    {Qt::Key_Right, Level::Environment, 1.1f},
    {Qt::Key_Left, Level::Environment, 0.9f},
    {Qt::ALT | Qt::Key_Up, Level::Brightness, 2},
    {Qt::ALT | Qt::Key_Down, Level::Brightness, 0.5f},
    {Qt::ALT | Qt::Key_Right, Level::Brightness, 1.1f},
    {Qt::ALT | Qt::Key_Left, Level::Brightness, 0.9f},
    {Qt::SHIFT | Qt::Key_Up, Level::Gamma, 1.2f},
    {Qt::SHIFT | Qt::Key_Down, Level::Gamma, 0.8f},
    {Qt::SHIFT | Qt::Key_Right, Level::Gamma, 1.1f},
    {Qt::SHIFT | Qt::Key_Left, Level::Gamma, 0.9f},
};

void scaleLevel(LumRenderContext& render, Level level, float factor)
{
    if (!render.hasScene())
        return;
    if (level == Level::Environment)
        return render.setEnvironmentBrightness(render.environmentBrightness() * factor);

    float gamma = 1, brightness = 1;
    render.realtimeImageIntensity(gamma, brightness);
    (level == Level::Gamma ? gamma : brightness) *= factor;
    render.setRealtimeImageIntensity(gamma, brightness);
}

/// `ratio` is height / width.
QSize fitted(QSize area, double ratio)
{
    if (area.width() * ratio >= area.height())
        return {int(area.height() / ratio), area.height()};
    return {area.width(), int(area.width() * ratio)};
}

/// A plain widget where there is no OpenGL, because Qt cannot show a window that has an OpenGL widget there.
QWidget* createSurface()
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setStencilBufferSize(8);

    QOpenGLContext probe;
    probe.setFormat(format);
    if (!probe.create())
        return new QWidget;
    auto* surface = new QOpenGLWidget;
    surface->setFormat(format);
    return surface;
}

} // namespace

LumCentralWidget::LumCentralWidget(LumContext* context) : context_(*context), view_(new QGraphicsView(this))
{
    if (context_.configuration->stereoModeEnable && !isStereo())
        refuseStereo();

    view_->setViewport(createSurface());
    view_->viewport()->setMouseTracking(true);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setTransformationAnchor(QGraphicsView::NoAnchor);
    view_->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scene_ = new LumRealtimeScene(context, view_->viewport());
    view_->setScene(scene_);

    // The view takes the drags of library items; all others come on to here.
    view_->setAcceptDrops(true);
    view_->viewport()->setAcceptDrops(true);
    setAcceptDrops(true);

    for (const Qt::GestureType gesture : {Qt::PanGesture, Qt::PinchGesture, Qt::SwipeGesture})
        grabGesture(gesture);
    setBackgroundShade(this, context_.configuration->backgroundBrightness);
    addShortcuts();
}

LumCentralWidget::~LumCentralWidget()
{
    // Before the view, in whose OpenGL context the scene has objects.
    delete scene_;
}

void LumCentralWidget::refuseStereo()
{
    // It comes while the splash screen covers the screen, so it must stay in front of it.
    QMessageBox box(
        QMessageBox::Critical, tr("Lumetra"),
        tr("Cannot enable stereoscopic rendering.\nPlease enable OpenGL quad buffering on your graphics card."),
        QMessageBox::Ok, nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    LumShell::instance().exec(box);
    context_.configuration->stereoModeEnable = false;
}

void LumCentralWidget::addShortcuts()
{
    for (const LevelShortcut& entry : levelShortcuts) {
        const auto apply = [this, entry] { scaleLevel(*context_.renderContext, entry.level, entry.factor); };
        new QShortcut(entry.keys, this, apply, Qt::WidgetWithChildrenShortcut);
    }
}

void LumCentralWidget::setBackgroundShade(QWidget* widget, int level)
{
    constexpr int farthestLevel = 3;
    constexpr int darkening[] = {25, 60, 80, 100, 200, 500, 1000};
    const int factor = darkening[farthestLevel + (std::abs(level) <= farthestLevel ? level : 0)];

    QPalette palette;
    palette.setBrush(QPalette::Window, palette.color(QPalette::Window).darker(factor));
    widget->setAutoFillBackground(true);
    widget->setPalette(palette);
}

void LumCentralWidget::setViewSize(int width, int height)
{
    viewSizeHint_ = {};
    view_->resize(width, height);
    scene_->setViewSize({width, height});
    resize(width, height);
}

void LumCentralWidget::setViewSizeHint(QSize size)
{
    viewSizeHint_ = size;
    updateGeometry();
}

void LumCentralWidget::awaitWindowSize(QSize before, QSize asked)
{
    request_ = WindowRequest{before, asked};
    requestedAt_.start();
}

bool LumCentralWidget::answersRequest(QSize told)
{
    constexpr int longestAnswerMs = 3000;
    if (!request_ || requestedAt_.elapsed() >= longestAnswerMs) {
        request_.reset();
        return false;
    }
    // The size from before, told again while the window server still has the window so, is an answer to an earlier
    // request; the size asked is the answer to this one, after which the window's sizes are the user's again, as is
    // any other.
    if (told == request_->before && lumSizeOnServer(*window()) != request_->asked)
        return true;
    const bool asked = told == request_->asked;
    request_.reset();
    return asked;
}

bool LumCentralWidget::grabImage(QByteArray* out, const QSize& size, const char* format)
{
    return scene_->image().grabImage(out, size, format);
}

QSize LumCentralWidget::sizeHint() const
{
    return viewSizeHint_.isValid() ? viewSizeHint_ : view_->size();
}

void LumCentralWidget::resizeEvent(QResizeEvent*)
{
    const QSize resolution(context_.renderContext->realtimeWidth, context_.renderContext->realtimeHeight);
    const bool fixed = (context_.fullScreenMode || context_.lockResolution) && !resolution.isEmpty();
    setMinimumSize(fixed ? resolution : QSize(0, 0));

    QSize viewSize = size();
    if (fixed)
        viewSize = resolution;
    else if (context_.keepAspect && context_.aspectRatio > 0)
        viewSize = fitted(viewSize, context_.aspectRatio);
    viewSize = viewSize.expandedTo({1, 1});

    view_->setGeometry({QPoint((width() - viewSize.width()) / 2, (height() - viewSize.height()) / 2), viewSize});

    // The view that the window's layout resizes leaves the scene as it was: while the window keeps its size (a
    // toolbar or a dock shown or hidden), fills the screen (maximized, full screen, presentation), comes back to its
    // size from before or answers the program's request for a size. Only the user's resize of the window is a change
    // to save.
    QWidget& window = *this->window();
    if (!watchesWindow_) {
        window.installEventFilter(this);
        watchesWindow_ = true;
    }
    const bool fills = window.windowState() & fillingStates;
    const bool restored = !fills && window.size() == normalWindowSize_;
    const bool answering = answersRequest(window.size());
    const bool byLayout = fills || restored || answering || window.size() == windowSize_;
    windowSize_ = window.size();
    if (restored)
        normalWindowSize_ = {};
    const bool keepsScene = byLayout && viewSize != resolution && !resolution.isEmpty() && sceneUnchanged();

    // The size before is recorded before the renderer is given the new one, as every edit is. A resize that leaves
    // the view as large as it was, such as the window manager's late answer to an undo's resize, is no step, and
    // neither is one that the window manager's answers to the program's request bring.
    if (!resolution.isEmpty() && viewSize != resolution && !answering)
        context_.undo->push(LumUndo::ResolutionChange)->size = resolution;
    scene_->setViewSize(viewSize);
    if (keepsScene)
        context_.sceneModel->markUnchanged();
}

bool LumCentralWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && watched == window()) {
        const auto& change = static_cast<const QWindowStateChangeEvent&>(*event);
        if (!(change.oldState() & fillingStates) && (window()->windowState() & fillingStates))
            normalWindowSize_ = window()->size();
    }
    return QWidget::eventFilter(watched, event);
}

bool LumCentralWidget::sceneUnchanged() const
{
    return context_.renderContext->hasScene() && context_.sceneModel && context_.sceneModel->isUnchanged();
}

bool LumCentralWidget::event(QEvent* event)
{
    // Qt tells every widget of a window that a modal box or dialog blocks it, and when it no longer does.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)
        scene_->setHeldByBox(event->type() == QEvent::WindowBlocked);
    if (event->type() != QEvent::Gesture)
        return QWidget::event(event);

    const auto& gestures = static_cast<QGestureEvent&>(*event);
    if (gestures.gesture(Qt::SwipeGesture) || !context_.renderContext->hasScene())
        return true;
    if (QGesture* pan = gestures.gesture(Qt::PanGesture))
        scene_->image().panGesture(static_cast<QPanGesture*>(pan));
    else if (QGesture* pinch = gestures.gesture(Qt::PinchGesture))
        scene_->image().pinchGesture(static_cast<QPinchGesture*>(pinch));
    return true;
}

bool LumCentralWidget::isOverView(QDropEvent& event) const
{
    const bool over = view_->geometry().contains(event.position().toPoint());
    if (!over)
        event.ignore();
    return over;
}

void LumCentralWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Also over the surround: a widget that ignores the entry hears no more of the drag, which would miss the view.
    emit dragEnter(event, view_);
}

void LumCentralWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (isOverView(*event))
        emit dragMove(event, view_);
}

void LumCentralWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    emit dragLeave(event, view_);
}

void LumCentralWidget::dropEvent(QDropEvent* event)
{
    if (!isOverView(*event))
        return;
    emit drop(event, view_);
    // As after a click on the view: its keys act on what was dropped, though the drag began in another window.
    if (event->isAccepted()) {
        view_->activateWindow();
        view_->setFocus(Qt::MouseFocusReason);
    }
}
