/*
 * Loads a scene on a worker thread and brings up its realtime view. load() stores the job and
 * starts the thread, whose run() hands the job's renderer to loadAndStart() and keeps the status.
 * A failing load or setup ends the sequence early, so the view is configured and started after
 * both have succeeded.
 */
#include "desktop/app/render_session/scene_loader.h"

#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/platform/messages.h"
#include "desktop/output/output_driver.h"
#include "engine_api/api.h"

#include <QDebug>
#include <QElapsedTimer>

void LumZsnLoaderThread::load(Job job)
{
    job_ = std::move(job);
    start();
}

zevRT_status LumZsnLoaderThread::loadAndStart(zevRT_api& api)
{
    // A job that fails to load must not report the time of the job before it.
    storedTime_ = 0;
    if (const zevRT_status status = api.load_scene(job_.file); status != zevRT_OK) {
        zev_warning("Parse failed\n");
        return status;
    }
    zevScene& scene = *api.scene();
    zev_scene_hierarchy_check_and_fix_meshes(scene);
    zev_scene_hierarchy_remap_identifiers(scene, nullptr);

    QElapsedTimer timer;
    timer.start();
    if (const zevRT_status status = api.setup(true); status != zevRT_OK) {
        zev_warning("Setup failed\n");
        return status;
    }
    qDebug("Setup time: %lld ms", timer.elapsed());

    outqt_register(scene, job_.colors);
    configureView(api);
    // Read before the view starts, which sets the session's time back to 0.
    if (zevRT_output_settings stored; api.get_output_settings(stored))
        storedTime_ = stored.animation_set_time;
    return api.start() ? zevRT_OK : zevRT_SETUP_FAILED;
}

void LumZsnLoaderThread::configureView(zevRT_api& api) const
{
    if (job_.floatDisplay)
        api.set_settings({.float_display = true}, ZEVRT_SETTINGS_FLOAT_DISPLAY);
    // The optional is tested, not the number in it, so a count of 0 is sent too.
    if (job_.threadCount)
        api.set_settings({.item = {.integer = *job_.threadCount}}, ZEVRT_SETTINGS_BY_KIND,
                         zevRT_settings_kind::ThreadCount);
}
