/*
 * Renders a VR set and builds its viewer, either as a grid of views of a still scene or from an
 * animation. Both entry points check the model and the output settings, prepare the target folder,
 * let the scene model render a private copy of those settings into a frames folder, then build the
 * viewer from the pictures and offer the follow-up steps. A render that fails or is stopped goes
 * to a shared ending that discards the pictures or moves them beside the output. The LumVRSettings
 * object is the caller's and is modified along the way.
 */
#include "desktop/render/vr_render.h"

#include "core/scene/scene.h"
#include "desktop/app/camera/camera_context.h"
#include "desktop/app/context.h"
#include "desktop/app/log/log_context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/render/vr_ftp.h"
#include "desktop/timeline/timeline_context.h"
#include "engine_api/api.h"
#include "engine_api/records/output_settings.h"
#include "engine_api/records/settings.h"
#include "libs/utility/product.h"
#include "libs/utility/shell.h"
#include "libs/vr/vr_settings.h"

#include <QDir>
#include <QFileInfo>

namespace {

/// The output folder exists and holds no earlier viewer of the name, unless the user wants it overwritten.
bool prepareOutput(LumVRSettings& vr, QWidget* parent)
{
    // The name becomes both a subfolder and a file name below, so it is checked before any path is
    // built from it.
    if (!LumVRSettings::isSafeName(vr.name) || vr.folder.isEmpty()) {
        LumShell::critical(parent, LumProduct::boxTitle(), QObject::tr("Invalid VR name \"%1\".").arg(vr.name));
        return false;
    }
    // mkpath also succeeds when the folder already exists, so only a real failure ends here.
    if (!QDir().mkpath(vr.folder)) {
        LumShell::critical(parent, LumProduct::boxTitle(),
                           QObject::tr("Cannot create output folder %1").arg(vr.folder));
        return false;
    }
    // With folder "out" and name "car" this is out/car/car.html. Only this page counts as an
    // earlier viewer: a folder "car" without it raises no question.
    const QString page = QDir(vr.folder).filePath(vr.name + '/' + vr.name + ".html");
    if (QFileInfo::exists(page)) {
        if (LumShell::question(parent, QObject::tr("Overwrite"),
                               QObject::tr("%1 already exists.\nDo you want to overwrite it?").arg(page),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return false;
        // The earlier viewer goes before rendering starts, so a render that is stopped later does
        // not bring it back.
        vr.removeExistingOutput();
    }
    return true;
}

// The callers return right after this without removing `frames`, which keeps the message's promise
// that the pictures are still there.
void reportBuildFailure(const LumVRSettings& vr, const QString& frames, QWidget* parent)
{
    LumShell::critical(parent, LumProduct::boxTitle(),
                       QObject::tr("Failed to write the VR output to %1. The frames are kept in %2.")
                           .arg(QDir(vr.folder).filePath(vr.name), frames));
}

/// The iBooks notice and the FTP deployment that follow a built viewer.
void offerResults(LumVRSettings& vr, bool wroteWidget, QWidget* parent)
{
    if (wroteWidget && vr.iBooksShowDialog) {
        LumVRIBooksWidgetDialog notice(&vr, parent);
        LumShell::instance().exec(notice);
    }
    if (LumVRFtp ftp(&vr, parent); ftp.hasFtpHost())
        ftp.deploy();
}

/// A set that a stop ended keeps the pictures rendered so far when the stop asked for that, and says where.
void endStopped(const LumVRSettings& vr, const QString& frames)
{
    // Every render that did not succeed arrives here, so without a request to save, a failed one
    // loses its pictures too.
    if (!lumStoppedToSave()) {
        LumVRSettings::removeFolder(frames);
        return;
    }
    LumContext& context = *LumContext::instance();
    context.popupMessage = lumKeepStoppedVRPictures(vr, frames);
    if (LumLogContext* log = context.logContext)
        log->addMessage(context.popupMessage, LogEntry::Information);
}

/// Moves the files of one folder into another, made for them; false leaves those not moved where they were.
bool moveFiles(const QString& from, const QString& to)
{
    // A rename takes the whole folder in one step; the file by file copy is only the fallback.
    if (QDir().rename(from, to))
        return true;
    // The frames of an animation's set lie in the temporary folder, which may be on another disk.
    const QDir source(from);
    // mkdir fails on an existing folder, so the files are never mixed into one that is already
    // there.
    if (!QDir().mkdir(to))
        return false;
    bool moved = true;
    // Each file is removed only after its copy succeeded, so one that cannot be copied stays in
    // the source.
    for (const QString& file : source.entryList(QDir::Files | QDir::NoDotAndDotDot)) {
        if (QFile::copy(source.filePath(file), QDir(to).filePath(file)))
            QFile::remove(source.filePath(file));
        else
            moved = false;
    }
    // rmdir removes only an empty folder, so the source survives if a file stayed behind.
    QDir().rmdir(from);
    return moved;
}

} // namespace

// Without an api or a scene the answer is no, and the caller then discards the frames.
bool lumStoppedToSave()
{
    zevRT_api* api = LumContext::instance()->renderContext->api;
    return api && api->scene() && zev_save_requested(*api->scene());
}

QString lumKeepStoppedVRPictures(const LumVRSettings& vr, const QString& frames)
{
    // Counted before the move, which empties this folder.
    const int pictures = int(QDir(frames).entryList(QDir::Files | QDir::NoDotAndDotDot).size());
    if (pictures == 0) {
        LumVRSettings::removeFolder(frames);
        return QObject::tr("The LumetraVR set was stopped before its first picture: no picture was kept.");
    }
    QString kept = frames;
    const QDir folder(vr.folder);
    // For "car" the names tried are "car (stopped)", "car (stopped 2)" and so on up to 99. The
    // first free one gets a single attempt; if that fails, or all are taken, the pictures stay in
    // `frames` and the message names that folder.
    for (int n = 1; n < 100; ++n) {
        const QString name =
            n == 1 ? QString("%1 (stopped)").arg(vr.name) : QString("%1 (stopped %2)").arg(vr.name).arg(n);
        if (QFileInfo::exists(folder.filePath(name)))
            continue;
        if (moveFiles(frames, folder.filePath(name)))
            kept = folder.filePath(name);
        break;
    }
    return QObject::tr(
               "The LumetraVR set was stopped and no viewer was made of it. The pictures rendered so far, %1 of "
               "%2, are in %3.")
        .arg(pictures)
        .arg(vr.renderedFrames())
        .arg(QDir::toNativeSeparators(kept));
}

bool lumRenderVRStill(LumVRSettings& vr, QWidget* parent)
{
    LumContext& context = *LumContext::instance();
    LumSceneModel* model = context.sceneModel;
    // prepareOutput comes last because it may ask the user and delete an earlier viewer, which
    // must not happen when there is nothing to render with.
    if (!model || !context.renderContext->outputSettings || !prepareOutput(vr, parent))
        return false;

    QString frames;
    if (!vr.createTempFolder(frames))
        return false;
    // A copy, so that the changes made for this render do not reach the render context's own
    // output settings.
    zevRT_output_settings job = *context.renderContext->outputSettings;
    model->removeVrAnimations();
    model->setupVrAnimations(vr.hFrames, vr.vFrames, vr.uAngleBegin, vr.uAngleEnd, vr.vAngleBegin, vr.vAngleEnd);
    const bool prepared = vr.setupRenderOutput(job, &frames);
    vr.nameRenderAfterSet(job);
    // A failed setup skips the render but still passes through the cleanup below, so the VR
    // animations leave the scene on either outcome.
    const bool rendered = prepared && model->renderFrames(job);
    model->removeVrAnimations();
    context.timelineContext->rewind();
    if (!rendered) {
        endStopped(vr, frames);
        return false;
    }

    // If the colour cannot be read, the settings keep the background they had.
    zevRT_settings scene;
    if (zevRT_api* api = context.renderContext->api;
        api && api->get_settings(scene, zevRT_settings_mask(ZEVRT_SETTINGS_BACKGROUND_COLOR))) {
        vr.backgroundRed = scene.background_color.r;
        vr.backgroundGreen = scene.background_color.g;
        vr.backgroundBlue = scene.background_color.b;
    }
    // Taken from the job that was rendered, and set before buildOutput runs; any type other than
    // PNG counts as jpg.
    vr.imageExtension = job.render_output_type == zevRT_OUTPUT_PNG ? "png" : "jpg";
    const LumCameraContext* camera = context.cameraContext;
    bool wroteWidget = false;
    if (!vr.buildOutput(frames, true, wroteWidget, false, false, camera ? camera->azimuth() : 0.0f,
                        camera ? camera->inclination() : 0.0f)) {
        reportBuildFailure(vr, frames, parent);
        return false;
    }
    offerResults(vr, wroteWidget, parent);
    // Reached only after a successful build; the failure path above keeps the frames.
    LumVRSettings::removeFolder(frames);
    return true;
}

bool lumRenderVRAnimation(LumVRSettings& vr, QWidget* parent)
{
    LumContext& context = *LumContext::instance();
    LumSceneModel* model = context.sceneModel;
    if (!model || !context.renderContext->outputSettings || !prepareOutput(vr, parent))
        return false;
    zevRT_output_settings job = *context.renderContext->outputSettings;
    QString frames;
    // Unlike the still set, no VR animations are added to the scene, and this call supplies the
    // frames folder itself.
    if (!vr.setupAnimationRenderOutput(job, &frames))
        return false;
    vr.nameRenderAfterSet(job);
    const bool rendered = model->renderFrames(job);
    context.timelineContext->rewind();
    if (!rendered) {
        endStopped(vr, frames);
        return false;
    }
    bool wroteWidget = false;
    if (!vr.buildAnimationOutput(frames, wroteWidget)) {
        reportBuildFailure(vr, frames, parent);
        return false;
    }
    offerResults(vr, wroteWidget, parent);
    return true;
}
