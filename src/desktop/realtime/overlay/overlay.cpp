#include "desktop/realtime/overlay/overlay.h"

#include "core/scene/camera.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/info.h"
#include "desktop/app/camera/camera_context.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/realtime/move_tool/move_tool.h"
#include "desktop/realtime/overlay/box_selection.h"
#include "desktop/realtime/overlay/captions.h"
#include "desktop/realtime/overlay/guides.h"
#include "desktop/realtime/overlay/light_gizmos.h"
#include "desktop/realtime/overlay/selection_outline.h"
#include "desktop/realtime/overlay/view_projection.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/widgets/icons.h"

#include <QLocale>
#include <QPainter>

LumRealtimeOverlay::LumRealtimeOverlay(LumContext* context)
    : context_(*context), cameraLockIcon_(lumIcon("view/camera_lock")), performanceIcon_(lumIcon("view/performance")),
      outline_(std::make_unique<LumSelectionOutline>())
{
    const auto selectionChanged = [this] {
        outline_->invalidate();
        emit changed();
    };
    connect(context_.selection, &LumSelection::nodeSelected, this, selectionChanged);
    connect(context_.selection, &LumSelection::nodesClear, this, selectionChanged);
    connect(context_.sceneModel, &LumSceneModel::rebuilt, this, selectionChanged);
    connect(context_.sceneModel, &LumSceneModel::nodeStateChanged, this, selectionChanged);
    connect(context_.cameraContext, &LumCameraContext::cameraUpdated, this, &LumRealtimeOverlay::changed);
    connect(context_.renderContext, &LumRenderContext::regionRendering, this, &LumRealtimeOverlay::setRegionRendering);
    if (context_.moveTool)
        connect(context_.moveTool, &LumMoveTool::changed, this, &LumRealtimeOverlay::changed);

    popupTimer_.setSingleShot(true);
    connect(&popupTimer_, &QTimer::timeout, this, &LumRealtimeOverlay::removePopupMessage);
}

LumRealtimeOverlay::~LumRealtimeOverlay() = default;

void LumRealtimeOverlay::resize(int width, int height)
{
    if (context_.moveTool)
        context_.moveTool->setViewSize(width, height);
    size_ = {width, height};
}

std::optional<LumViewProjection> LumRealtimeOverlay::sceneProjection() const
{
    return LumViewProjection::ofScene(*context_.renderContext->api, size_);
}

bool LumRealtimeOverlay::showsSelection() const
{
    return context_.configuration->showSelectionOutlines && context_.selection->hasSelection() &&
           (context_.scenePageShown || context_.modelPickMode || context_.pivotPointsShown);
}

void LumRealtimeOverlay::paintInScene(QPainter& painter)
{
    if (!context_.renderContext->hasScene() || context_.sceneReplacing || context_.renderContext->api->is_busy())
        return;

    // Marks would slow a drag or playback down. The renderer is locked only when there is something to draw.
    const LumSettings& settings = *context_.configuration;
    const bool marks = !context_.sceneLoading && !context_.interacting && !context_.timelineContext->playing &&
                       (settings.showLightSources || showsSelection());
    const bool guides = context_.groundGridShown || settings.enableCoordinateLegend;
    const bool gizmo = context_.moveTool && context_.moveTool->isActive();

    painter.save();
    if (const std::optional<LumViewProjection> projection =
            marks || guides || gizmo ? sceneProjection() : std::nullopt) {
        if (marks)
            drawMarks(painter, *projection);
        if (gizmo)
            context_.moveTool->draw(painter, *projection);
        drawGuides(painter, *projection);
    }
    if (context_.gridOverlay != LumContext::NoGrid)
        LumGuides::drawCompositionGrid(painter, size_, context_.gridOverlay);
    painter.restore();
}

void LumRealtimeOverlay::drawMarks(QPainter& painter, const LumViewProjection& projection)
{
    // Any pick lends a ray with which lights can be asked.
    zevRT_api& api = *context_.renderContext->api;
    zevRT_pick pick;
    api.pick(0, 0, pick);

    if (context_.configuration->showLightSources && pick.ray) {
        const std::lock_guard lock(api);
        for (zevObject* light : zev_get_emissive_objects(*api.scene())) {
            if (context_.sceneModel->nodeByObjectId(light->id))
                drawLightGizmo(painter, projection, *light, *pick.ray, QColor::fromRgbF(1, 0.7f, 0.5f, 0.8f));
        }
    }
    if (showsSelection())
        drawSelection(painter, projection, pick.ray);
}

void LumRealtimeOverlay::drawSelection(QPainter& painter, const LumViewProjection& projection, zevRay* ray)
{
    LumNodeList parts;
    for (LumNode* selected : context_.selection->nodes()) {
        selected->visit([&](LumNode& node) {
            // A hidden part leaves nothing in the view, its outline neither.
            if (!node.deleted && !node.hidden && (node.isPart() || (node.materialPart && &node == selected)))
                parts.push_back(&node);
        });
    }

    std::unique_lock lock(*context_.renderContext->api);
    std::vector<LumPartSurface> surfaces;
    for (const LumNode* part : parts) {
        if (std::optional<LumPartSurface> surface = LumPartSurface::of(*part))
            surfaces.push_back(std::move(*surface));
        if (part->object && ray)
            drawLightGizmo(painter, projection, *part->object, *ray, LumSelectionOutline::color());
    }

    using Method = LumSelectionOutline::Method;
    const bool mask = context_.glPresenterActive && !context_.configuration->useSlowObjectHighlight;
    painter.beginNativePainting();
    outline_->draw(surfaces, projection, mask ? Method::Mask : Method::Stencil);
    painter.endNativePainting();
    lock.unlock();

    if (!context_.pivotPointsShown)
        return;
    painter.setPen(QPen(Qt::red, 4));
    for (const LumNode* part : parts) {
        zevVector pivot;
        if (const std::optional<QPointF> dot = part->pivotPoint(pivot) ? projection.point(pivot) : std::nullopt)
            painter.drawPoint(*dot);
    }
}

void LumRealtimeOverlay::drawGuides(QPainter& painter, const LumViewProjection& projection)
{
    if (context_.groundGridShown) {
        zevRT_settings settings;
        context_.renderContext->api->get_settings(settings, ZEVRT_SETTINGS_ENVIRONMENT_SIZE);
        LumGuides::drawGroundGrid(painter, projection, settings.environment_size);
    }
    if (context_.configuration->enableCoordinateLegend)
        LumGuides::drawCoordinateLegend(painter, projection);
}

void LumRealtimeOverlay::paint(QPainter& painter, const QList<QRect>& covered)
{
    painter.save();
    drawBanner(painter, covered);
    drawPopupMessage(painter, covered);
    if (context_.configuration->enableHeadsUpDisplay && context_.renderContext->hasScene())
        drawHeadsUpDisplay(painter);
    drawStatusIcons(painter);
    if (regionEnabled_)
        regionFrame_.paint(painter, size_);

    if (const LumRealtimeContext& realtime = *context_.realtimeContext;
        realtime.boxSelectState == LumRealtimeContext::BoxSelect::Dragging) {
        painter.setPen(QPen(QColor(255, 128, 64), 1, Qt::DotLine));
        painter.drawRect(QRectF(realtime.boxSelectStart, realtime.boxSelectEnd).normalized());
    }
    painter.restore();
}

void LumRealtimeOverlay::drawBanner(QPainter& painter, const QList<QRect>& covered)
{
    constexpr int large = 40, small = 20;
    // A box of the program's own that waits for an answer, such as the question of a package being opened, pauses
    // the view for the work it belongs to, which goes on once it is answered: "Paused" beside it would read as a
    // view that has stopped. The banner comes back when the box has gone, if the view is still paused then.
    if (context_.renderContext->paused && !heldByBox_)
        LumCaptions::drawBanner(painter, size_, tr("Paused"), large, context_.presentationMode, covered);
    else if (context_.environmentDragActive)
        LumCaptions::drawBanner(painter, size_, tr("Set Environment"), large, false, covered);
    else if (context_.backplateDragActive)
        LumCaptions::drawBanner(painter, size_, tr("Set Backplate"), large, false, covered);
    else if (context_.vrFramesPageShown)
        LumCaptions::drawBanner(painter, size_, tr("LumetraVR Preview"), small, true, covered);
}

void LumRealtimeOverlay::drawPopupMessage(QPainter& painter, const QList<QRect>& covered)
{
    popupOutOfView_.clear();
    if (context_.popupMessage.isEmpty())
        return;
    if (!LumCaptions::popupMessageInSight(painter, size_, context_.popupMessage, covered)) {
        popupOutOfView_ = context_.popupMessage;
        return;
    }
    LumCaptions::drawPopupMessage(painter, size_, context_.popupMessage, covered);
    startPopupTime();
}

void LumRealtimeOverlay::startPopupTime()
{
    if (!popupTimer_.isActive())
        popupTimer_.start(context_.popupDuration);
}

void LumRealtimeOverlay::removePopupMessage()
{
    context_.popupMessage.clear();
    emit changed();
}

void LumRealtimeOverlay::drawHeadsUpDisplay(QPainter& painter)
{
    const LumRenderContext& render = *context_.renderContext;
    LumCaptions::drawTable(painter,
                           {
                               {tr("FPS:"), QString::number(render.api->frame_rate(), 'f', 1)},
                               {tr("Triangles:"), QLocale::system().toString(context_.sceneModel->triangleTotal())},
                               {tr("Res:"), QString("%1 x %2").arg(render.realtimeWidth).arg(render.realtimeHeight)},
                               {tr("Focal Length:"), QString::number(context_.cameraContext->focalLength(), 'f', 1)},
                           });
}

void LumRealtimeOverlay::drawStatusIcons(QPainter& painter)
{
    constexpr int edge = 32, gap = 10;
    const auto draw = [&](const QIcon& icon, int placeFromRight) {
        painter.setOpacity(0.6);
        icon.paint(&painter, size_.width() - placeFromRight * (edge + gap), gap, edge, edge);
    };
    if (context_.cameraContext->isLocked())
        draw(cameraLockIcon_, 2);
    if (context_.renderContext->performanceMode)
        draw(performanceIcon_, 1);
}

void LumRealtimeOverlay::setRegionRendering(bool on, const QRect& region)
{
    regionEnabled_ = on;
    regionFrame_.region = region;
    if (!on)
        emit cursorChanged(Qt::ArrowCursor);
    emit changed();
}

bool LumRealtimeOverlay::mousePressed(const LumMouse& mouse)
{
    regionFrame_.release();
    if (regionEnabled_ && mouse.buttons.testFlag(Qt::LeftButton) && !mouse.modifiers && regionFrame_.press(mouse.point))
        return true;
    return context_.moveTool && context_.moveTool->mousePress(mouse);
}

bool LumRealtimeOverlay::mouseMoved(const LumMouse& mouse)
{
    if (regionEnabled_ && !mouse.modifiers) {
        if (!mouse.buttons)
            emit cursorChanged(LumRegionFrame::cursorFor(regionFrame_.gripAt(mouse.point)));
        if (mouse.buttons.testFlag(Qt::LeftButton) && regionFrame_.drag(mouse.point, size_)) {
            context_.renderContext->notifyRealtimeRegionChanged(regionFrame_.region);
            emit changed();
            return true;
        }
    }
    return context_.moveTool && context_.moveTool->mouseMove(mouse);
}

bool LumRealtimeOverlay::mouseReleased(const LumMouse& mouse)
{
    regionFrame_.release();
    return context_.moveTool && context_.moveTool->mouseRelease(mouse);
}

void LumRealtimeOverlay::box_select(int left, int top, int right, int bottom)
{
    const std::optional<LumViewProjection> projection = sceneProjection();
    LumNode* root = context_.sceneModel->root();
    if (!projection || !root)
        return;

    // Those who follow the selection may need the renderer.
    std::unique_lock lock(*context_.renderContext->api);
    const LumNodeList nodes = nodesInBox(*root, *projection, QRect(QPoint(left, top), QPoint(right, bottom)));
    lock.unlock();
    for (LumNode* node : nodes)
        context_.selection->add(node, true);
}
