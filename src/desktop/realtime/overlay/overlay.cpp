/*
 * Paints what lies over the rendered picture and passes mouse events to the region frame and the
 * move tool. Painting has two halves: one for what belongs to the scene, such as light marks,
 * outlines and grids, and one for captions, icons and frames. The scene half copies what it needs
 * while it holds the renderer's lock and draws from the copy afterwards, so a busy renderer delays
 * an update but not the painting. Changes of selection, scene or camera emit a signal that asks
 * for a new painting, as do the timers for popup messages and missed reads.
 */
#include "desktop/realtime/overlay/overlay.h"

#include "core/scene/hierarchy/group.h"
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

#include <algorithm>
#include <mutex>

LumRealtimeOverlay::LumRealtimeOverlay(LumContext* context)
    : context_(*context), cameraLockIcon_(lumIcon("view/camera_lock")), performanceIcon_(lumIcon("view/performance")),
      outline_(std::make_unique<LumSelectionOutline>())
{
    // Marks the copy as outdated without reading anew; the next painting of the scene does that.
    // Until a read succeeds, the flag keeps the retry timer in use.
    const auto selectionChanged = [this] {
        outline_->invalidate();
        marksOutdated_ = true;
        emit changed();
    };
    connect(context_.selection, &LumSelection::nodeSelected, this, selectionChanged);
    connect(context_.selection, &LumSelection::nodesClear, this, selectionChanged);
    // The nodes of a scene built anew may stand for other parts and lights.
    connect(context_.sceneModel, &LumSceneModel::rebuilt, this, [this, selectionChanged] {
        // Kept geometry is recognised by the addresses of its node and vertices, which a new scene
        // may use again for something else, so none of it may outlive the old nodes.
        scene_ = {};
        selectionChanged();
    });
    connect(context_.sceneModel, &LumSceneModel::nodeStateChanged, this, selectionChanged);
    connect(context_.cameraContext, &LumCameraContext::cameraUpdated, this, &LumRealtimeOverlay::changed);
    connect(context_.renderContext, &LumRenderContext::regionRendering, this, &LumRealtimeOverlay::setRegionRendering);
    // Connected only here, so the move tool has to exist before the overlay for its changes to
    // cause a painting.
    if (context_.moveTool)
        connect(context_.moveTool, &LumMoveTool::changed, this, &LumRealtimeOverlay::changed);

    popupTimer_.setSingleShot(true);
    connect(&popupTimer_, &QTimer::timeout, this, &LumRealtimeOverlay::removePopupMessage);
    // About as long as a material sphere holds the renderer.
    constexpr int readInterval = 50; // milliseconds
    readAgain_.setSingleShot(true);
    readAgain_.setInterval(readInterval);
    // The timer does not read by itself: it asks for a painting, which tries for the lock again
    // and restarts the timer if that fails too.
    connect(&readAgain_, &QTimer::timeout, this, &LumRealtimeOverlay::changed);
}

LumRealtimeOverlay::~LumRealtimeOverlay() = default;

void LumRealtimeOverlay::resize(int width, int height)
{
    // The tool and the projection must work with the same view size, or its handles would not lie
    // where the mouse finds them.
    if (context_.moveTool)
        context_.moveTool->setViewSize(width, height);
    size_ = {width, height};
}

// Uses the bounds of the last successful read, which may be older than the scene while the
// renderer is busy.
std::optional<LumViewProjection> LumRealtimeOverlay::sceneProjection() const
{
    return LumViewProjection::ofCamera(context_.cameraContext->record(), size_, scene_.bounds);
}

bool LumRealtimeOverlay::showsSelection() const
{
    return context_.configuration->showSelectionOutlines && context_.selection->hasSelection() &&
           (context_.scenePageShown || context_.modelPickMode || context_.pivotPointsShown);
}

// Walks everything below each selected node. A material part counts only when it is selected
// itself, not when it is reached through a selected node above it.
std::vector<const LumNode*> LumRealtimeOverlay::selectedParts() const
{
    std::vector<const LumNode*> parts;
    for (LumNode* selected : context_.selection->nodes()) {
        selected->visit([&](LumNode& node) {
            // A hidden part leaves nothing in the view, its outline neither.
            if (!node.deleted && !node.hidden && (node.isPart() || (node.materialPart && &node == selected)))
                parts.push_back(&node);
        });
    }
    return parts;
}

void LumRealtimeOverlay::paintInScene(QPainter& painter)
{
    if (!context_.renderContext->hasScene() || context_.sceneReplacing || context_.renderContext->api->is_busy())
        return;

    // Marks would slow a drag or playback down.
    const LumSettings& settings = *context_.configuration;
    const bool marks = !context_.sceneLoading && !context_.interacting && !context_.timelineContext->playing &&
                       (settings.showLightSources || showsSelection());
    const bool guides = context_.groundGridShown || settings.enableCoordinateLegend;
    const bool gizmo = context_.moveTool && context_.moveTool->isActive();
    // Comes before the projection is made, because the projection takes its bounds from this read.
    // With nothing to draw in the scene, the lock is not even tried.
    if (marks || guides || gizmo)
        readScene(marks);

    painter.save();
    if (const std::optional<LumViewProjection> projection =
            marks || guides || gizmo ? sceneProjection() : std::nullopt) {
        if (marks)
            drawMarks(painter, *projection);
        if (gizmo)
            context_.moveTool->draw(painter, *projection);
        drawGuides(painter, *projection);
    }
    // Needs only the view's size, so it is drawn even where there is no projection.
    if (context_.gridOverlay != LumContext::NoGrid)
        LumGuides::drawCompositionGrid(painter, size_, context_.gridOverlay);
    painter.restore();
}

void LumRealtimeOverlay::readScene(bool marks)
{
    zevRT_api& api = *context_.renderContext->api;
    // Tries rather than waits, so that painting never stalls behind the renderer. On failure the
    // last copy stays and is drawn again. The lock ends with this method, before any drawing.
    const std::unique_lock lock(api, std::try_to_lock);
    if (!lock.owns_lock()) {
        // Without a retry, outdated marks would stay until something else caused a painting. A
        // timer already running is left alone, since restarting it at each painting could put the
        // retry off again and again.
        if (marks && marksOutdated_ && !readAgain_.isActive())
            readAgain_.start();
        return;
    }
    zev_info(*api.scene(), zevQUERY_BOUNDS, &scene_.bounds);
    if (marks) {
        readMarks(api);
        marksOutdated_ = false;
    }
}

// Runs with the lock held and fills the lists that drawing uses later without it. As it runs at
// each painting that shows marks and gets the lock, it avoids copying meshes that it already has.
void LumRealtimeOverlay::readMarks(zevRT_api& api)
{
    // Any pick lends a ray with which lights can be asked.
    zevRT_pick pick;
    api.pick(0, 0, pick);
    zevRay* const ray = pick.ray;

    scene_.lights.clear();
    if (context_.configuration->showLightSources && ray) {
        for (zevObject* light : zev_get_emissive_objects(*api.scene())) {
            // Lights without a node in the scene model get no mark.
            if (context_.sceneModel->nodeByObjectId(light->id))
                if (std::optional<LumLightMark> mark = LumLightMark::of(*light, *ray))
                    scene_.lights.push_back(*mark);
        }
    }

    scene_.selectedLights.clear();
    scene_.pivots.clear();
    std::vector<LumPartSurface> parts;
    std::vector<SceneMarks::Source> sources;
    // With no selection to show, the loop does not run, and the empty lists at the end release the
    // kept meshes.
    for (const LumNode* part : showsSelection() ? selectedParts() : std::vector<const LumNode*>()) {
        if (const std::optional<LumPartSurface> surface = LumPartSurface::of(*part)) {
            const SceneMarks::Source source{part, surface->mesh.vertices.data(), surface->mesh.vertices.size(),
                                            surface->mesh.triangles.size()};
            // The same node with the same vertex address and counts is taken as unchanged
            // geometry. Its copy is moved over, and only its matrix is read anew, so moving a
            // large part does not copy its mesh each time.
            const auto earlier = std::ranges::find(scene_.sources, source);
            if (earlier == scene_.sources.end()) {
                parts.push_back(surface->copy());
            } else {
                // The place in the sources is also the place in the parts, so the two lists must
                // grow together.
                parts.push_back(std::move(scene_.parts[earlier - scene_.sources.begin()]));
                parts.back().objectToWorld = surface->objectToWorld;
            }
            sources.push_back(source);
        }
        // Stands outside the test for a surface, so a selected light without a mesh still gets its
        // mark.
        if (part->object && ray)
            if (std::optional<LumLightMark> mark = LumLightMark::of(*part->object, *ray))
                scene_.selectedLights.push_back(*mark);
        if (zevVector pivot; context_.pivotPointsShown && part->coreItem && part->coreItem->get_pivot_point(pivot, 0))
            scene_.pivots.push_back(pivot);
    }
    // Replaced only after the loop, which still looks up the earlier copies in the old lists.
    scene_.parts = std::move(parts);
    scene_.sources = std::move(sources);
}

void LumRealtimeOverlay::drawMarks(QPainter& painter, const LumViewProjection& projection)
{
    for (const LumLightMark& light : scene_.lights)
        light.draw(painter, projection, QColor::fromRgbF(1, 0.7f, 0.5f, 0.8f));
    if (!showsSelection())
        return;
    for (const LumLightMark& light : scene_.selectedLights)
        light.draw(painter, projection, LumSelectionOutline::color());

    using Method = LumSelectionOutline::Method;
    // The mask method is used only while the OpenGL presenter is active and the slower highlight
    // is not asked for; in every other case the stencil method is.
    const bool mask = context_.glPresenterActive && !context_.configuration->useSlowObjectHighlight;
    // The outline issues graphics commands of its own. Qt has to flush its pending drawing before
    // them and restore its state after them, so the two calls must stay around the drawing as a
    // pair.
    painter.beginNativePainting();
    outline_->draw(scene_.parts, projection, mask ? Method::Mask : Method::Stencil);
    painter.endNativePainting();

    if (!context_.pivotPointsShown)
        return;
    painter.setPen(QPen(Qt::red, 4));
    for (const zevVector& pivot : scene_.pivots)
        if (const std::optional<QPointF> dot = projection.point(pivot))
            painter.drawPoint(*dot);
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

// Later items lie over earlier ones. The covered parts matter only to the banner and the popup
// message, which move clear of them; the rest has fixed places.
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
        // Normalized because the box may be dragged up or to the left, which makes its width or
        // height negative.
        painter.drawRect(QRectF(realtime.boxSelectStart, realtime.boxSelectEnd).normalized());
    }
    painter.restore();
}

void LumRealtimeOverlay::drawBanner(QPainter& painter, const QList<QRect>& covered)
{
    // At most one banner shows, and the first case that holds wins. A pause held by a box falls
    // through to the other cases. "Paused" goes to the top in presentation mode and to the middle
    // otherwise.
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
    // Decided anew at each painting, so the text is kept here only while the latest painting found
    // no clear place for it.
    popupOutOfView_.clear();
    if (context_.popupMessage.isEmpty())
        return;
    if (!LumCaptions::popupMessageInSight(painter, size_, context_.popupMessage, covered)) {
        popupOutOfView_ = context_.popupMessage;
        return;
    }
    LumCaptions::drawPopupMessage(painter, size_, context_.popupMessage, covered);
    // Started only once the message is drawn, so time during which it is out of sight does not
    // count against it.
    startPopupTime();
}

void LumRealtimeOverlay::startPopupTime()
{
    // Each painting comes through here; restarting a running timer would keep the message up for
    // as long as the view is repainted.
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
        // Each icon has a fixed slot of 42 pixels counted from the right, so the lock does not
        // move when the other icon comes or goes. In a view 800 wide they start at 716 and 758.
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
    // Once the region is off, mouse moves no longer set the cursor, so the shape of a grip would
    // stay.
    if (!on)
        emit cursorChanged(Qt::ArrowCursor);
    emit changed();
}

bool LumRealtimeOverlay::mousePressed(const LumMouse& mouse)
{
    // Drops a grip left from an earlier press before a new one is tried.
    regionFrame_.release();
    // The region frame comes before the move tool, but only for a plain left press without
    // modifier keys; a press that it takes does not reach the tool.
    if (regionEnabled_ && mouse.buttons.testFlag(Qt::LeftButton) && !mouse.modifiers && regionFrame_.press(mouse.point))
        return true;
    return context_.moveTool && context_.moveTool->mousePress(mouse);
}

bool LumRealtimeOverlay::mouseMoved(const LumMouse& mouse)
{
    if (regionEnabled_ && !mouse.modifiers) {
        // The cursor follows the grip only while no button is down, so it keeps its shape during a
        // drag.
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
    // Uses the same projection as the painting, so the box meets the parts where the user sees
    // them.
    const std::optional<LumViewProjection> projection = sceneProjection();
    LumNode* root = context_.sceneModel->root();
    if (!projection || !root)
        return;

    // Those who follow the selection may need the renderer.
    std::unique_lock lock(*context_.renderContext->api);
    // The corner pixels belong to the box: from 10 to 20 it is 11 pixels wide, and equal corners
    // still leave one pixel.
    const LumNodeList nodes = nodesInBox(*root, *projection, QRect(QPoint(left, top), QPoint(right, bottom)));
    lock.unlock();
    for (LumNode* node : nodes)
        context_.selection->add(node, true);
}
