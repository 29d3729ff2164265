#include "core/scene/image/image_db.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/main_window/main_window.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/realtime/central_widget.h"
#include "desktop/widgets/window_place.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLayout>
#include <QScreen>
#include <QThread>

#include <algorithm>

void LumMainWindow::applySceneResolution()
{
    zevRT_api& api = *render_.api;
    zevRT_settings settings;
    QSize size;
    api.get_resolution(size.rwidth(), size.rheight());
    if (std::exchange(context_.applyConfiguredResolution, false)) {
        if (const QSize configured(configuration_.defaultWidth, configuration_.defaultHeight); !configured.isEmpty())
            size = configured;
        settings.keep_aspect = configuration_.defaultKeepAspectRatio;
        settings.lock_resolution = configuration_.defaultLockResolution;
        api.set_settings(settings, ZEVRT_SETTINGS_KEEP_ASPECT);
        api.set_settings(settings, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::LockResolution);
    } else {
        api.get_settings(settings, ZEVRT_SETTINGS_KEEP_ASPECT, zevRT_settings_kind::LockResolution);
    }
    context_.keepAspect = settings.keep_aspect;
    context_.lockResolution = settings.lock_resolution;
    context_.aspectRatio = double(size.height()) / size.width();
    setResolution(size.width(), size.height(), !context_.lockResolution);
}

void LumMainWindow::setResolution(int width, int height, bool fitToScreen)
{
    if (width < 1 || height < 1)
        return;
    context_.undo->push(LumUndo::ResolutionChange)->size = {render_.realtimeWidth, render_.realtimeHeight};
    const QSize size = fitToScreen ? adjust_resolution({width, height}) : QSize(width, height);

    render_.resolutionRequested = true;
    resizeAroundView(size);
}

void LumMainWindow::changeResolution(LumInput::Action, QSize size)
{
    // An undo gives back a view's size from before the window or its docks changed, which may no longer fit beside
    // them. It keeps a maximized or full-screen window as it is, and the frame of any other on its screen: the view
    // then gets what room there is.
    if (context_.undo->applying() && size.width() > 0 && size.height() > 0) {
        if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            size = size.boundedTo(central_->size());
        else if (const QScreen* screen = this->screen())
            size = size.boundedTo(screen->availableGeometry().size() - (frameSize() - this->size()) -
                                  sizeAroundView(size));
        size = size.expandedTo({1, 1});
    }
    setResolution(size.width(), size.height());
}

void LumMainWindow::resizeAroundView(QSize size)
{
    // A maximised window that has room for the view stays as it is, and so does one that fills the screen.
    const bool keepsSize = isFullScreen() || (isMaximized() && size.boundedTo(central_->size()) == size);
    if (!keepsSize) {
        setWindowState(Qt::WindowNoState);
        central_->setMinimumSize(0, 0);
        const QSize before = this->size();
        resize(size + sizeAroundView(size));
        if (isVisible() && this->size() != before)
            central_->awaitWindowSize(before, this->size());
        keepOnScreen();
    }
    render_.setRealtimeResolution(size.width(), size.height());
    central_->setViewSize(size.width(), size.height());
    layout()->invalidate();
    // The layout gives the view of a window that keeps its size the whole room at once, while the caller is still
    // applying the size: opening a scene in a maximized window then leaves it unchanged.
    if (keepsSize)
        layout()->activate();
}

/// A window that a larger view pushed past the screen's edges moves back onto the screen, as far as it fits.
void LumMainWindow::keepOnScreen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect frame = frameGeometry();
    const QPoint place = lumOntoArea(frame, screen->availableGeometry(), frame.size()).topLeft();
    if (place != frame.topLeft())
        move(place);
}

/// Until it is first shown, a window does not know the frame that the window manager gives it, so a view as large as
/// the screen made a window whose frame and status bar went past the screen's edge. Such a window waits a moment for
/// its frame and is fitted again.
void LumMainWindow::fitOnceFramed()
{
    constexpr int nearEdge = 80;
    constexpr int longestWaitMs = 500;
    const QScreen* screen = this->screen();
    if (!screen || isMaximized() || isFullScreen())
        return;
    // Placed by its inside near the screen's right or bottom edge, as a window left in a corner of a larger screen is,
    // the window may reach past the edge once it has its frame: it then moves in, and is made smaller where it is too
    // large for the screen.
    const QRect room = screen->availableGeometry(), inside = geometry();
    if (inside.right() < room.right() - nearEdge && inside.bottom() < room.bottom() - nearEdge)
        return;
    QElapsedTimer waited;
    waited.start();
    while (frameGeometry() == geometry() && waited.elapsed() < longestWaitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        QThread::msleep(5);
    }
    const QRect frame = frameGeometry();
    if (room.contains(frame))
        return;
    if (frame.width() <= room.width() && frame.height() <= room.height())
        keepOnScreen();
    else if (!context_.lockResolution)
        setResolution(render_.realtimeWidth, render_.realtimeHeight, true);
}

QSize LumMainWindow::sizeAroundView(QSize view) const
{
    layout()->invalidate();
    layout()->activate();
    if (isVisible())
        return size() - central_->size();
    // The layout of a window not yet shown leaves its children where they are: docks restored beside the view take
    // no room in it until the window shows, and then take it from the view. Such a window counts the room around the
    // view from what its layout asks for with a view larger than anything beside it, so that the tool bar's and the
    // menu bar's wishes for width do not count, and the docks and bars around the view do.
    const QSize probe = view + layout()->totalSizeHint();
    central_->setViewSizeHint(probe);
    layout()->invalidate();
    const QSize around = layout()->totalSizeHint() - probe;
    central_->setViewSizeHint({});
    layout()->invalidate();
    return around;
}

QSize LumMainWindow::adjust_resolution(QSize size) const
{
    const QSize decoration = frameSize() - this->size() + sizeAroundView(size);
    const QSize room = QSize(context_.availableWidth, context_.availableHeight) - decoration;
    if (size.width() > room.width())
        size = {room.width(), qRound(room.width() * context_.aspectRatio)};
    if (size.height() > room.height())
        size = {qRound(room.height() / context_.aspectRatio), room.height()};
    return size;
}

void LumMainWindow::changeAspectRatio(LumInput::Action)
{
    if (context_.keepAspect)
        context_.aspectRatio = double(render_.realtimeHeight) / render_.realtimeWidth;
    setResolution(render_.realtimeWidth, render_.realtimeHeight);
}

void LumMainWindow::updateBackplate(const QString& file)
{
    if (!configuration_.adjustAspectRatioToBackplate || file.isEmpty())
        return;
    zevScene& scene = *render_.api->scene();
    const zevImage* image = zev_image_load(scene, qUtf8Printable(file), true);
    if (!image) {
        qWarning() << "Cannot open file" << file;
        return;
    }
    const QSizeF plate(image->width(), image->height());
    zev_image_free(scene, image);

    const int height = qCeil(render_.realtimeWidth * plate.height() / plate.width());
    if (height == render_.realtimeHeight)
        return;
    // The view takes the picture's shape at its width, but no larger than the screen: a picture taller in proportion
    // than the view would otherwise push the window's toolbar and status bar below the screen's edge.
    context_.aspectRatio = plate.height() / plate.width();
    setResolution(qCeil(height * plate.width() / plate.height()), height, true);
}
