/*
 * Keeps a cache of material pictures by id and refills it from a worker thread that draws one
 * picture at a time. An id to draw moves from pending_ to running_ while a thread has it, and its
 * picture comes back through storeSphere(), which caches and announces it. When the view is needed
 * elsewhere the thread is ended, and its ids go back to pending_ for the next pass of the event
 * loop. Changes to the scene mark the views and emit refreshView; a view then fills itself through
 * renderMaterials().
 */
#include "desktop/material_editor/project_material_model.h"

#include "core/scene/shading/material.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/material_manager/material_manager.h"
#include "engine_api/api.h"

#include <set>

namespace {

constexpr int frameSettleDelay = 500; // milliseconds

} // namespace

LumRenderSphereThread::LumRenderSphereThread(zevRT_api* api, QSet<int> materialIds)
    : api_(api), materialIds_(std::move(materialIds))
{
}

// Draws into a QImage, as QPixmap belongs to the GUI thread; storeSphere() converts it there. Ids
// without a material are skipped uncounted, so the progress can end below the number that
// openProgress announced. After begin_material_preview() the ways out of the loop must all reach
// end_material_preview().
void LumRenderSphereThread::run()
{
    zevScene* scene = api_ ? api_->scene() : nullptr;
    if (!scene)
        return;
    api_->begin_material_preview(zevRT_preview_quality::Fast);
    int done = 0;
    for (const int id : materialIds_) {
        if (stopRequested)
            break;
        zevMaterial* material = zev_material_get(*scene, id);
        if (!material)
            continue;
        QImage picture(size, size, QImage::Format_RGBA8888);
        picture.fill(Qt::transparent);
        api_->render_material_preview(material, size, size, picture.bits());
        // Checked again after the drawing: a stop requested meanwhile drops this picture, and
        // yieldView() queues its id anew.
        if (stopRequested)
            break;
        emit newSphere(id, picture);
        emit progress(++done);
    }
    api_->end_material_preview();
}

LumProjectMaterialModel::LumProjectMaterialModel(LumContext* context) : context_(context)
{
    // An interval of 0 fires once the events at hand are done. The timer repeats by itself, so
    // refreshSingleTimerEvent() has to stop it.
    refreshTimer_.setInterval(0);
    connect(&refreshTimer_, &QTimer::timeout, this, &LumProjectMaterialModel::refreshSingleTimerEvent);
    LumRenderContext* render = context_->renderContext;
    connect(render, &LumRenderContext::apiShutdown, this, [this] {
        stopRendering();
        clearSpheres();
        hasRenderedFrame_ = false;
        // The views empty with the scene, and each fills anew once it shows the next one.
        for (auto view = views_.begin(); view != views_.end(); ++view)
            view.value() = true;
    });
    connect(render, &LumRenderContext::update_display, this, &LumProjectMaterialModel::setHasRenderedFrame);
    connect(context_, &LumContext::sceneUpdated, this, &LumProjectMaterialModel::sceneUpdated);

    // Saving and picking must not meet a scene whose objects the sphere thread has swapped.
    connect(context_->sceneModel, &LumSceneModel::aboutToSave, this, [this] { stopRendering(); });
    connect(context_->sceneModel, &LumSceneModel::viewNeeded, this, &LumProjectMaterialModel::yieldView);

    LumInputContext& bus = *context_->inputContext;
    // The strings spell the names of the slots, which the compiler does not check; the destructor
    // must repeat the same combinations.
    bus.subscribe(LumInput::ProjectMaterialChanged, this, "inprojectMaterialRefresh");
    bus.subscribe(LumInput::MaterialDeleted, this, "inprojectMaterialRefresh");
    bus.subscribe(LumInput::ProjectMaterialsChanged, this, "inprojectRefresh");
}

LumProjectMaterialModel::~LumProjectMaterialModel()
{
    LumInputContext& bus = *context_->inputContext;
    bus.unsubscribe(LumInput::ProjectMaterialChanged, this, "inprojectMaterialRefresh");
    bus.unsubscribe(LumInput::MaterialDeleted, this, "inprojectMaterialRefresh");
    bus.unsubscribe(LumInput::ProjectMaterialsChanged, this, "inprojectRefresh");
    // Joins the thread before thread_ is destroyed, since Qt aborts the program when a running
    // QThread is destroyed.
    stopRendering();
}

void LumProjectMaterialModel::renderMaterials(const QObject* view)
{
    // Looked up first, as operator[] would enter a view that was not added.
    if (views_.contains(view))
        views_[view] = false;
    std::set<int> used;
    context_->sceneModel->collectUsedMaterialIds(used);
    QPixmap placeholder(LumRenderSphereThread::size, LumRenderSphereThread::size);
    placeholder.fill(Qt::transparent);
    QSet<int> missing;
    for (const int id : used) {
        const auto stored = spheres_.constFind(id);
        if (stored != spheres_.constEnd()) {
            emit materialUpdated(id, *stored);
        } else {
            emit materialUpdated(id, placeholder);
            missing.insert(id);
        }
    }
    if (!missing.isEmpty())
        startRendering(missing);
}

// Starts a thread only when there is none. With 1 and 2 running and nothing pending, a call for 2
// and 3 leaves just 3 in pending_, which finishedRendering() takes up. Without a renderer or a
// scene the ids wait in pending_ for a later start. The cache is not consulted, so an id that has
// a picture is drawn again and the picture replaced.
void LumProjectMaterialModel::startRendering(const QSet<int>& materialIds)
{
    if (thread_) {
        pending_ += materialIds;
        pending_ -= running_;
        return;
    }
    zevRT_api* api = context_->renderContext->api;
    if (!api || !context_->renderContext->hasScene()) {
        pending_ += materialIds;
        return;
    }
    emit openProgress(int(materialIds.size()));
    running_ = materialIds;
    thread_ = std::make_unique<LumRenderSphereThread>(api, materialIds);
    connect(thread_.get(), &LumRenderSphereThread::newSphere, this, &LumProjectMaterialModel::storeSphere,
            Qt::QueuedConnection);
    connect(thread_.get(), &QThread::finished, this, &LumProjectMaterialModel::finishedRendering, Qt::QueuedConnection);
    connect(thread_.get(), &LumRenderSphereThread::progress, this, &LumProjectMaterialModel::progress,
            Qt::QueuedConnection);
    thread_->start(QThread::InheritPriority);
}

void LumProjectMaterialModel::requestSphere(int materialId)
{
    pending_.insert(materialId);
    refreshTimer_.start();
}

// The pointer leads into spheres_ and dies with its entry, for instance when
// inprojectMaterialRefresh() removes it, so it must not be kept.
const QPixmap* LumProjectMaterialModel::sphere(int materialId)
{
    const auto stored = spheres_.constFind(materialId);
    if (stored != spheres_.constEnd())
        return &*stored;
    startRendering({materialId});
    return nullptr;
}

void LumProjectMaterialModel::storeSphere(int materialId, const QImage& picture)
{
    const QPixmap& stored = spheres_[materialId] = QPixmap::fromImage(picture);
    emit materialUpdated(materialId, stored);
}

// Comes through the event queue, so a call posted by an earlier thread may arrive when endThread()
// has already dropped that thread or another one runs; the test turns both away.
void LumProjectMaterialModel::finishedRendering()
{
    if (!thread_ || !thread_->isFinished())
        return;
    emit closeProgress();
    thread_.reset();
    running_.clear();
    // pending_ is emptied before the call, as startRendering() may put ids back into it.
    if (!pending_.isEmpty())
        startRendering(std::exchange(pending_, {}));
}

void LumProjectMaterialModel::refreshSingleTimerEvent()
{
    refreshTimer_.stop();
    if (!pending_.isEmpty() && !thread_)
        startRendering(std::exchange(pending_, {}));
}

// Blocks the GUI thread until the sphere being drawn is done. With finishedRendering()
// disconnected, the progress is closed here; running_ is left for yieldView() to take.
void LumProjectMaterialModel::endThread()
{
    if (!thread_)
        return;
    disconnect(thread_.get(), &QThread::finished, this, &LumProjectMaterialModel::finishedRendering);
    thread_->stopRequested = true;
    thread_->wait();
    thread_.reset();
    emit closeProgress();
}

void LumProjectMaterialModel::yieldView()
{
    if (!thread_)
        return;
    endThread();

    // Also those with an earlier sphere: it may show the material from before the edit that asked for this one.
    pending_ += std::exchange(running_, {});
    // Rendering resumes only from the event loop, so the caller has the view to itself until
    // control returns there.
    refreshTimer_.start();
}

void LumProjectMaterialModel::stopRendering(const QObject* view)
{
    // The spheres that the thread did not get to follow later, or the page would keep showing the old ones.
    yieldView();
    if (view && views_.contains(view)) {
        views_[view] = true;
        return;
    }
    // Not while the renderer is ending or loading, when nobody would apply the commands.
    LumRenderContext& render = *context_->renderContext;
    if (render.api && render.hasScene())
        render.api->wait_for_commands();
}

void LumProjectMaterialModel::markViews()
{
    // The marks come before the signal: a visible view reacts to it, and a hidden one finds its
    // mark when it is next shown.
    for (auto view = views_.begin(); view != views_.end(); ++view)
        view.value() = true;
    emit refreshView();
}

// The action makes no difference: a changed material with a cached picture loses its row like a
// deleted one, and the refill brings it back if the scene still uses it.
void LumProjectMaterialModel::inprojectMaterialRefresh(LumInput::Action, int materialId)
{
    if (spheres_.remove(materialId) > 0)
        emit materialDeleted(materialId);
    markViews();
}

void LumProjectMaterialModel::inprojectRefresh(LumInput::Action)
{
    markViews();
}

void LumProjectMaterialModel::sceneUpdated()
{
    if (hasRenderedFrame_)
        markViews();
}

// Acts on the first frame after construction or a shutdown. If another shutdown clears the flag
// during the delay, sceneUpdated() does nothing.
void LumProjectMaterialModel::setHasRenderedFrame()
{
    if (hasRenderedFrame_)
        return;
    hasRenderedFrame_ = true;
    QTimer::singleShot(frameSettleDelay, this, &LumProjectMaterialModel::sceneUpdated);
}

// The views take the new name from materialRenamed, which is sent only after the manager has
// accepted it.
bool LumProjectMaterialModel::renameMaterial(int materialId, const QString& name)
{
    zevRT_api* api = context_->renderContext->api;
    if (!api)
        return false;
    zevMaterial_manager manager(context_, api);
    manager.openMaterial(materialId, -1);
    if (!manager.renameMaterial(name.toUtf8().constData(), false))
        return false;
    emit materialRenamed(materialId, name);
    return true;
}

void LumProjectMaterialModel::selectPartsWithMaterial(const QList<int>& materialIds)
{
    emit clearSceneTreeSelection();
    // Announced one by one, as the view selects, so that the tree selects and shows their rows.
    LumSelection& selection = *context_->selection;
    selection.clear(true);
    for (const int id : materialIds) {
        LumNodeList found;
        context_->sceneModel->partsWithMaterial(found, id);
        for (LumNode* part : found)
            selection.add(part, true);
    }
    emit showSceneTree();
}
