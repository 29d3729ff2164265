#include "desktop/realtime/view/realtime_scene.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/realtime/overlay/captions.h"
#include "desktop/realtime/panels/done_control.h"
#include "desktop/realtime/panels/move_control.h"
#include "desktop/realtime/panels/welcome_widget.h"
#include "desktop/realtime/realtime_context.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsSceneEvent>
#include <QGraphicsView>
#include <QOpenGLWidget>

#include <algorithm>

namespace {

/// With Meta, the left button stands in for the other two.
LumMouse mouseOf(const QGraphicsSceneMouseEvent& event)
{
    LumMouse mouse{{int(event.scenePos().x()), int(event.scenePos().y())}, event.buttons(), event.modifiers()};
    if (mouse.buttons == Qt::LeftButton && mouse.modifiers.testFlag(Qt::MetaModifier))
        mouse.buttons =
            mouse.modifiers.testFlags(Qt::ShiftModifier | Qt::AltModifier) ? Qt::MiddleButton : Qt::RightButton;
    return mouse;
}

/// The widest run of columns, as its first column and its width, that the parts lying over a view `width` wide leave
/// free in the rows from `top` to `bottom`; the whole width where nothing lies there.
std::pair<int, int> widestFreeColumns(int width, int top, int bottom, const QList<QRect>& covered)
{
    QList<std::pair<int, int>> taken;
    for (const QRect& part : covered)
        if (part.bottom() >= top && part.top() <= bottom)
            taken.append({std::max(part.left(), 0), std::min(part.right() + 1, width)});
    std::sort(taken.begin(), taken.end());
    std::pair<int, int> widest{0, 0};
    int from = 0;
    for (const auto& [left, right] : std::as_const(taken)) {
        if (left - from > widest.second)
            widest = {from, left - from};
        from = std::max(from, right);
    }
    if (width - from > widest.second)
        widest = {from, width - from};
    return widest;
}

} // namespace

LumRealtimeScene::LumRealtimeScene(LumContext* context, QWidget* surface)
    : context_(*context), glSurface_(qobject_cast<QOpenGLWidget*>(surface)), image_(context, glSurface_),
      overlay_(context)
{
    setItemIndexMethod(NoIndex);
    surface->setAutoFillBackground(false);

    if (context_.configuration->showWelcomeWindow)
        welcome_ = addWidget(new LumWelcomeWidget(context));
    auto* doneControl = new LumDoneControl(context);
    doneControl_ = addWidget(doneControl);
    auto* moveControl = new LumMoveControl(context);
    moveControl_ = addWidget(moveControl);
    context_.realtimeContext->moveControl = moveControl;

    const auto repaint = [this] { update(); };
    connect(doneControl, &LumDoneControl::resized, this, &LumRealtimeScene::placePanels);
    connect(moveControl, &LumMoveControl::resized, this, &LumRealtimeScene::placePanels);
    connect(context_.renderContext, &LumRenderContext::renderPaused, this, repaint);
    connect(context_.renderContext, &LumRenderContext::update_display, this, repaint);
    connect(&image_, &LumRealtimeImage::updateImage, this, repaint);
    connect(&overlay_, &LumRealtimeOverlay::changed, this, repaint);
    // A message gone goes from above the windows too, also while the view does not paint, as when it is minimized.
    connect(&overlay_, &LumRealtimeOverlay::changed, this, [this] {
        if (context_.popupMessage.isEmpty())
            showMessageOverWindows({});
    });
    connect(&overlay_, &LumRealtimeOverlay::cursorChanged, surface, &QWidget::setCursor);
    connect(&image_, &LumRealtimeImage::box_select, &overlay_, &LumRealtimeOverlay::box_select);
    context_.inputContext->subscribe(LumInput::CloseWelcomeScreen, this, "closeWelcomeScreen");
}

LumRealtimeScene::~LumRealtimeScene()
{
    // The message's window belongs to the view's window, which may outlive the scene.
    delete messageOverWindows_;
    // The members free their OpenGL objects.
    if (glSurface_)
        glSurface_->makeCurrent();
}

void LumRealtimeScene::setViewSize(const QSize& size)
{
    setSceneRect({QPointF(), size});
    image_.resize(size.width(), size.height());
    overlay_.resize(size.width(), size.height());
    placePanels();
}

void LumRealtimeScene::setHeldByBox(bool held)
{
    overlay_.setHeldByBox(held);
    update();
}

void LumRealtimeScene::placePanels()
{
    constexpr int welcomeTop = 100, bottomGap = 2;
    // The program's windows that lie over the view, such as a floating Library beside its edge or an Animation
    // window over its foot.
    const QList<QGraphicsView*> shown = views();
    const QList<QRect> covered =
        shown.isEmpty() ? QList<QRect>() : LumCaptions::coveredParts(*shown.first()->viewport());
    if (welcome_) {
        // The greeting lies in the widest part of the view that those windows leave in sight at its rows, its lines
        // wrapped to fit there. A question or a dialog that holds the program is gone once answered: the greeting
        // stays where it is meanwhile.
        const int rows = qRound(welcome_->size().height());
        QList<QRect> lasting;
        if (!shown.isEmpty())
            lasting = LumCaptions::coveredParts(*shown.first()->viewport(), false);
        const auto [left, room] = widestFreeColumns(qRound(width()), welcomeTop, welcomeTop + rows - 1, lasting);
        static_cast<LumWelcomeWidget*>(welcome_->widget())->fitWidth(room);
        const int boxWidth = qRound(welcome_->size().width());
        const int centred = left + (room - boxWidth) / 2;
        welcome_->setPos(std::max(0, std::min(centred, qRound(width()) - boxWidth)), welcomeTop);
    }
    // The panels at the foot move clear of those windows, so that what a tool waits for stays in sight.
    const auto atFoot = [&](QGraphicsProxyWidget& panel, qreal bottom) {
        const QSize size = panel.size().toSize();
        const QRect place(QPoint(qRound((width() - size.width()) / 2), qRound(bottom) - size.height()), size);
        const QRect clear = LumCaptions::clearOf(place, covered, QSize(qRound(width()), qRound(height())));
        panel.setPos(clear.topLeft());
        return clear.top();
    };
    // The done control stands above the move control when both are shown.
    const int moveTop = atFoot(*moveControl_, height() - bottomGap);
    const qreal doneBottom = moveControl_->isVisible() ? moveTop : height();
    atFoot(*doneControl_, doneBottom - bottomGap);
}

void LumRealtimeScene::closeWelcomeScreen(LumInput::Action)
{
    if (!welcome_)
        return;
    welcome_->hide();
    std::exchange(welcome_, nullptr)->deleteLater();
}

bool LumRealtimeScene::claim(QEvent& event) const
{
    if (event.isAccepted())
        return false;
    event.accept();
    return context_.renderContext->hasScene();
}

void LumRealtimeScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mousePressEvent(event);
    if (const LumMouse mouse = mouseOf(*event); claim(*event) && !overlay_.mousePressed(mouse))
        image_.mousePressed(mouse);
}

void LumRealtimeScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseMoveEvent(event);
    if (const LumMouse mouse = mouseOf(*event); claim(*event) && !overlay_.mouseMoved(mouse))
        image_.mouseMoved(mouse);
}

void LumRealtimeScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseReleaseEvent(event);
    const LumMouse mouse = mouseOf(*event);
    if (claim(*event) && !overlay_.mouseReleased(mouse))
        image_.mouseReleased(mouse);
}

void LumRealtimeScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseDoubleClickEvent(event);
    if (claim(*event))
        image_.mouseDoubleClicked(mouseOf(*event));
}

void LumRealtimeScene::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    QGraphicsScene::wheelEvent(event);
    if (claim(*event))
        image_.wheelTurned(event->delta(), event->modifiers());
}

void LumRealtimeScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    event->setAccepted(image_.dragEntered(*event->mimeData(), event->scenePos().toPoint()));
}

void LumRealtimeScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    event->setAccepted(image_.dragMoved(*event->mimeData(), event->scenePos().toPoint()));
}

void LumRealtimeScene::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    event->setAccepted(image_.dragLeft());
}

void LumRealtimeScene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    event->setAccepted(image_.dropped(*event->mimeData(), event->scenePos().toPoint()));
    // The view's keys act on what was dropped at once, as if the view had been clicked, though the drag began in
    // another window.
    if (event->isAccepted())
        for (QGraphicsView* view : views()) {
            view->activateWindow();
            view->setFocus(Qt::MouseFocusReason);
        }
}

void LumRealtimeScene::drawBackground(QPainter* painter, const QRectF&)
{
    painter->fillRect(sceneRect(), Qt::black);
    if (context_.applicationClosing)
        return;
    if (!std::exchange(glInitialized_, true)) {
        painter->beginNativePainting();
        image_.initializeGL();
        painter->endNativePainting();
    }
    image_.paint(*painter);
    overlay_.paintInScene(*painter);
}

void LumRealtimeScene::drawForeground(QPainter* painter, const QRectF&)
{
    if (context_.applicationClosing)
        return;
    // A window of the program may have moved over the foot since the panels were placed.
    placePanels();
    overlay_.paint(*painter, captionsKeepClearOf());
    // Not while the view paints: showing a window repaints the windows below it.
    QMetaObject::invokeMethod(
        this, [this, message = overlay_.popupMessageOutOfView()] { showMessageOverWindows(message); },
        Qt::QueuedConnection);
}

void LumRealtimeScene::showMessageOverWindows(const QString& message)
{
    const QList<QGraphicsView*> shown = views();
    QWidget* view = shown.isEmpty() ? nullptr : shown.first()->viewport();
    if (message.isEmpty() || !view || !view->isVisible()) {
        if (messageOverWindows_)
            messageOverWindows_->hide();
        qApp->removeEventFilter(this);
        return;
    }
    if (!messageOverWindows_) {
        // A tool tip's window stays above the program's other windows, takes no focus and lets clicks through.
        messageOverWindows_ = new QLabel(view->window(), Qt::ToolTip | Qt::FramelessWindowHint);
        messageOverWindows_->setAttribute(Qt::WA_ShowWithoutActivating);
        messageOverWindows_->setAttribute(Qt::WA_TransparentForMouseEvents);
        messageOverWindows_->setObjectName("messageOverWindows");
        messageOverWindows_->setAlignment(Qt::AlignCenter);
        messageOverWindows_->setMargin(4);
        messageOverWindows_->setStyleSheet(
            "QLabel { color: rgb(10, 10, 10); background: rgb(200, 200, 200); border: 1px solid rgb(50, 50, 50); }");
    }
    // A window of the program that opens, moves or closes while the message waits or shows may take its place or
    // give it one.
    qApp->installEventFilter(this);
    QLabel& label = *messageOverWindows_;
    label.setFont(LumCaptions::popupMessageFont(view->font()));
    label.setText(message);
    label.setWordWrap(false);
    const QSize line = label.sizeHint();
    label.setWordWrap(true);
    const auto sizeFor = [&](int width) {
        return line.width() <= width ? line : QSize(width, label.heightForWidth(width));
    };
    // It lies over the floating windows, never over a dialog or a box, whose controls it would hide; where they
    // leave it no place over the view, it waits for one.
    const std::optional<QRect> place = LumCaptions::popupPlaceClearOf(sizeFor, label.fontMetrics(), message,
                                                                      LumCaptions::dialogParts(*view), view->size());
    if (!place) {
        label.hide();
        return;
    }
    label.setGeometry(QRect(view->mapToGlobal(place->topLeft()), place->size()));
    label.show();
    label.raise();
    overlay_.startPopupTime();
}

bool LumRealtimeScene::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool placed = type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move || type == QEvent::Resize;
    if (placed && watched->isWidgetType() && watched != messageOverWindows_ &&
        static_cast<QWidget*>(watched)->isWindow())
        update();
    return QGraphicsScene::eventFilter(watched, event);
}

QList<QRect> LumRealtimeScene::captionsKeepClearOf() const
{
    const QList<QGraphicsView*> shown = views();
    QList<QRect> parts = shown.isEmpty() ? QList<QRect>() : LumCaptions::coveredParts(*shown.first()->viewport());
    // The captions are drawn over the scene's own panels too.
    for (const QGraphicsProxyWidget* panel : {welcome_, moveControl_, doneControl_})
        if (panel && panel->isVisible())
            parts += panel->sceneBoundingRect().toAlignedRect();
    return parts;
}
