#include "desktop/import/import_manager.h"

#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/light.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/image/image_db.h"
#include "core/scene/scene.h"
#include "core/scene/shading/material.h"
#include "desktop/app/camera/camera_context.h"
#include "desktop/app/context.h"
#include "desktop/app/log/log_context.h"
#include "desktop/app/render_session/missing_pictures.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/import/live_link_listener.h"
#include "desktop/import/placement.h"
#include "desktop/import/progress_dialog.h"
#include "engine_api/api.h"
#include "engine_api/scene_check.h"
#include "libs/utility/product.h"
#include "libs/utility/shell.h"

#include <QEventLoop>
#include <QMessageBox>

namespace {

void showError(QWidget* parent, const QString& text)
{
    LumShell::critical(parent, zevImport_manager::tr("Lumetra %1 Import Error").arg(LumProduct::majorVersion), text);
}

/// Solid Edge and Pro/ENGINEER both name their assemblies ".asm"; only the former's are compound documents.
bool isCompoundDocument(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) && file.read(4) == "\xd0\xcf\x11\xe0";
}

/// The surfaces of the materials below `top`, each once.
std::vector<zevShader*> surfacesBelow(const zevGroup& top)
{
    std::vector<zevShader*> surfaces;
    const auto take = [&](const zevMaterial* material) {
        if (material && material->surface && std::ranges::find(surfaces, material->surface) == surfaces.end())
            surfaces.push_back(material->surface);
    };
    zev_walk_groups(
        top, [](const zevGroup&) { return true; },
        [&](const zevGroup&, const zevGroup_item& item) {
            if (item.type == zevITEM_LIGHT)
                take(item.light->material);
            else if (item.type == zevITEM_OBJECT)
                std::ranges::for_each(item.object->materials_get(), take);
        },
        [](const zevGroup&) {});
    return surfaces;
}

} // namespace

zevImport_manager::zevImport_manager(LumContext* owner)
    : programFolder(QCoreApplication::applicationDirPath()), owner_(*owner)
{
}

zevImport_manager::~zevImport_manager()
{
    stopLiveLink();
    if (thread_.joinable()) {
        importer_.kill();
        thread_.join();
    }
}

bool zevImport_manager::import(LumImport_parm& parm, QWidget* window, bool quiet,
                               const std::function<void()>& bringBack)
{
    if (thread_.joinable())
        return false;
    api_ = owner_.renderContext->api;
    scene_ = api_->scene();
    const LumCameraContext::Look look = owner_.cameraContext->look();
    const LumNode* inUse = owner_.sceneModel->activeCamera();
    movedFromCamera_ = look.moved && inUse ? inUse->name : QString();

    bool started = false;
    {
        const QScopedValueRollback loading(owner_.sceneLoading, true);
        const std::string environment = api_->environment_image();
        zev_image_lock(*scene_, environment.c_str());
        started = startImport(parm);
        if (started) {
            LumImportProgressDialog dialog(api_, window);
            LumShell::instance().exec(dialog);
            if (dialog.isCancelled())
                cancelImport();
            finishImport();
        }
        zev_image_unlock(*scene_, environment.c_str());

        // Also after a failure: the old geometry may be gone.
        if (started) {
            updateApplication();
            keepSavedUnlessChanged();
        }
        if (started && !broughtNothing() && !parm.liveLink)
            notePicturesNotWhereNamed();
    }
    // The box then shows over what the user had, and nothing that they made has moved, their unsaved view included.
    // An import that was not to adjust the camera leaves that view too.
    if (started && (broughtNothing() || keepsTheUsersView())) {
        if (broughtNothing() && bringBack)
            bringBack();
        owner_.cameraContext->restoreLook(look);
    }
    // The import is over while its error is shown: what waits for it, such as a question to the query server or
    // the next live-link client, need not wait for the user, nor for as long as any client's failed push keeps a
    // box up.
    const bool failed = failed_;
    if (parm.liveLink)
        resumeLiveLink();
    if (failed && !quiet)
        reportFailure(window, reportedError(), parm.liveLink);
    else if (!failed && !quiet && !warning_.isEmpty())
        LumShell::warning(window, tr("Lumetra %1 Import Error").arg(LumProduct::majorVersion), warning_);
    if (!failed && !quiet && !missingPictures_.isEmpty())
        LumShell::warning(window, LumProduct::boxTitle(),
                          tr("Some pictures of %1 are not where the file names them:")
                                  .arg(QFileInfo(QString::fromStdString(parm.file)).fileName()) +
                              "\n\n" + missingPictures_.join('\n'));
    return !failed;
}

void zevImport_manager::notePicturesNotWhereNamed()
{
    // A model's picture is its own beside the model or at the path that it gives; the renderer would take a picture of
    // that name from any of its search folders without a word.
    std::vector<std::string> names;
    {
        const std::lock_guard lock(*api_);
        if (const zevGroup* imported = zev_scene_hierarchy_last_import(*scene_))
            names = api_->collect_shader_textures(surfacesBelow(*imported));
    }
    missingPictures_ =
        lumMissingPicturesOfImport(names, QFileInfo(QString::fromStdString(parm_->file)).absolutePath(), kind_.scene);
    if (LumLogContext* log = owner_.logContext)
        for (const QString& line : std::as_const(missingPictures_))
            log->addMessage(line, LogEntry::Warning);
}

void zevImport_manager::reportFailure(QWidget* window, const QString& text, bool liveLink)
{
    // Failed pushes that follow one another while the box is up renew its text; a client cannot pile boxes up.
    if (liveLink && liveLinkErrorBox_) {
        zev_warning("%s\n", qUtf8Printable(text));
        liveLinkErrorBox_->setText(text);
        return;
    }
    if (!liveLink)
        return showError(window, text);
    QMessageBox box(QMessageBox::Critical, tr("Lumetra %1 Import Error").arg(LumProduct::majorVersion), text,
                    QMessageBox::Ok, window);
    liveLinkErrorBox_ = &box; // cleared as the box goes
    LumShell::instance().exec(box);
}

QString zevImport_manager::refusal(const std::string& file, LumImportFileKind* kind)
{
    LumImportFileKind own;
    LumImportFileKind& classified = kind ? *kind : own;
    if (!classifyImportFile(classified, file) || classified.pdf)
        return tr("Unknown file format");
    if (!classified.readable)
        return tr("%1 files cannot be imported: Lumetra has no importer for them.").arg(classified.formatName);
    return {};
}

bool zevImport_manager::getError(QString& text) const
{
    if (failed_)
        text = reportedError();
    return failed_;
}

QString zevImport_manager::reportedError() const
{
    // The sentence is a paragraph of its own, and the reasons follow it as the next, one a line, as in the box of a
    // scene that cannot be read.
    QStringList reasons;
    for (const QString& detail : errorDetails_)
        if (!detail.isEmpty() && !errorText_.contains(detail) && !reasons.join('\n').contains(detail))
            reasons.append(detail);
    return reasons.isEmpty() ? errorText_ : errorText_ + "\n\n" + reasons.join('\n');
}

void zevImport_manager::fail(const QString& text)
{
    failed_ = true;
    errorText_ = text;
}

bool zevImport_manager::startImport(LumImport_parm& parm)
{
    zev_info("Importing file \"%s\"\n", parm.file.c_str());
    parm_ = &parm;
    storedView_ = {};
    cancelRequested_ = cancelled_ = failed_ = framedCamera_ = false;
    errorDetails_.clear();
    warning_.clear();
    missingPictures_.clear();
    importer_.reset();
    if (parm.liveLink && !liveLinkEnabled_)
        receiver_.rearm();

    if (const QString refused = refusal(parm.file, &kind_); !refused.isEmpty()) {
        if (kind_.pdf)
            zev_critical("Old importer is not available\n");
        fail(refused);
        return false;
    }

    owner_.selection->clear(true);
    api_->set_paused(true, true);
    prepareScene();
    api_->set_busy(true);
    threadEnded_ = false;
    try {
        thread_ = std::thread(&zevImport_manager::run, this);
    } catch (const std::system_error&) {
        api_->set_busy(false);
        fail(tr("Cannot start new thread"));
    }
    return true;
}

void zevImport_manager::prepareScene()
{
    owner_.sceneModel->applyCommands();
    if (parm_->sizeMode == LumImport_parm::SameAsLastImport) {
        zevRT_settings settings;
        if (zev_scene_hierarchy_last_import(*scene_))
            api_->get_settings(settings, ZEVRT_SETTINGS_IMPORT_TRANSFORM);
        else
            parm_->sizeMode = LumImport_parm::Automatic;
        parm_->transform = settings.import_transform;
    }
    if (parm_->addToScene) {
        LumSceneModel& model = *owner_.sceneModel;
        before_ = {model.isUnchanged(), model.objectCount(), model.triangleTotal()};
        return;
    }

    owner_.sceneModel->clearNodes();
    api_->clear_scene();
    parm_->newScene = true;
    {
        const std::lock_guard lock(*api_);
        scene_->options.texture_scale = 1;
        if (!parm_->retainMaterials)
            zev_material_remove_project_materials(*scene_);
    }
    emit sceneCleared();
}

void zevImport_manager::run()
{
    {
        const std::lock_guard lock(*api_);
        chooseMerging();
        if (kind_.proE && kind_.solidEdge)
            (isCompoundDocument(parm_->file) ? kind_.proE : kind_.solidEdge) = false;

        if (kind_.scene)
            readSceneFile();
        else if (kind_.maya)
            runMayaImporter();
        else
            runImporter(kind_.program);

        // The Alias libraries do not always start at the first attempt.
        if (kind_.alias && std::exchange(failed_, false))
            runImporter(kind_.program);
    }
    api_->set_busy(false);
    threadEnded_ = true;
    // Posted to the manager, which outlives the thread, and not to the wait's loop, which may be gone by then.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (threadWait_)
                threadWait_->quit();
        },
        Qt::QueuedConnection);
}

void zevImport_manager::chooseMerging()
{
    const auto merge = [this](bool groups, bool objects) {
        parm_->mergeGroups = groups;
        parm_->mergeObjects = objects;
    };
    if (kind_.solidWorks || (kind_.alias && !parm_->keepIndividualParts))
        merge(false, true);
    else if (parm_->keepIndividualParts)
        merge(false, false);
    else if (kind_.sketchUp || kind_.dwg || kind_.iges || kind_.fbx || kind_.rhino || kind_.obj ||
             (kind_.scene && parm_->useStoredSettings))
        merge(true, true);
}

void zevImport_manager::readSceneFile()
{
    if (parm_->liveLink)
        return readScene(nullptr);
    const QString path = QString::fromStdString(parm_->file);
    switch (zevRT_check_scene_file(parm_->file)) {
    case zevRT_OK:
    case zevRT_IMPORTER_OUTPUT:
        return readScene(nullptr);
    case zevRT_CANNOT_OPEN:
        return fail(tr("Cannot open %1").arg(path));
    case zevRT_FILE_TOO_SHORT:
        return fail(tr("Cannot read data from %1").arg(path));
    case zevRT_FILE_TOO_NEW:
        return fail(tr("Unsupported ZSN version in file %1. You need a newer version of Lumetra.").arg(path));
    case zevRT_NOT_A_SCENE:
        return fail(tr("%1 is not a valid ZSN file").arg(path));
    default:
        return fail(tr("Unknown error?"));
    }
}

void zevImport_manager::cancelImport()
{
    cancelRequested_ = true;
    api_->request_stop();
    if (parm_->liveLink)
        receiver_.stop();
    importer_.kill();
}

void zevImport_manager::waitForImportThread()
{
    if (!thread_.joinable())
        return;
    // Without a display the progress dialog returns at once; and a cancelled import may still be coming to its end.
    if (!threadEnded_) {
        QEventLoop loop;
        const QScopedValueRollback waiting(threadWait_, &loop);
        if (!threadEnded_)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    thread_.join();
}

void zevImport_manager::finishImport()
{
    waitForImportThread();
    api_->clear_stop_request();

    if (!failed_ && !cancelled_) {
        zevRT_settings settings;
        settings.import_transform = parm_->transform;
        api_->set_settings(settings, ZEVRT_SETTINGS_IMPORT_TRANSFORM);
        api_->scene_modified(false, true);
        adjustView();
    }
    api_->set_paused(false, false);
    api_->restart_render();
}

void zevImport_manager::adjustView()
{
    std::unique_lock lock(*api_);
    const bool hasGeometry = zev_scene_hierarchy_last_import(*scene_);
    const bool fitsEnvironment = parm_->adjustEnvironment && !parm_->addToScene;
    zevBox bounds;
    if (hasGeometry && (parm_->adjustCamera || fitsEnvironment))
        LumPlacement::accumulateBounds(*zev_scene_hierarchy_get(*scene_), {}, bounds);

    if (fitsEnvironment && !bounds.is_empty()) {
        float sizeOfTextures = 1;
        const double reach = std::max(length(bounds.lower), length(bounds.upper));
        if (parm_->sizeMode == LumImport_parm::KeepOriginal && reach > 0) {
            zevRT_settings settings;
            std::tie(settings.environment_size, settings.ground_size) = LumPlacement::environmentAndGroundSize(reach);
            api_->set_settings(settings, ZEVRT_SETTINGS_ENVIRONMENT_SIZE | ZEVRT_SETTINGS_GROUND_SIZE);
            sizeOfTextures = settings.environment_size / 10;
        }
        zevOptions& options = scene_->options;
        options.texture_scale = options.meter_scale > 0 ? options.meter_scale / 10 : sizeOfTextures;
    }
    lock.unlock();

    if (parm_->adjustCamera && !bounds.is_empty() && length(bounds.size()) > 0) {
        owner_.cameraContext->frameBox(bounds, true);
        framedCamera_ = true;
        if (parm_->addToScene && parm_->adjustEnvironment)
            keepCameraInsideEnvironment(bounds);
    }
    if (storedView_.gamma > 0) {
        zevRT_settings settings;
        api_->get_settings(settings, ZEVRT_SETTINGS_IMAGE_INTENSITY);
        settings.gamma = storedView_.gamma;
        api_->set_settings(settings, ZEVRT_SETTINGS_IMAGE_INTENSITY);
    }
    if (!storedView_.resolution.isEmpty())
        emit resolutionRequested(storedView_.resolution.width(), storedView_.resolution.height());
}

/// An added model may make the scene larger than its environment, which then no longer surrounds the camera that
/// frames the scene: the environment grows so that it does again. It never shrinks here.
void zevImport_manager::keepCameraInsideEnvironment(const zevBox& bounds)
{
    zevRT_settings settings;
    api_->get_settings(settings, ZEVRT_SETTINGS_ENVIRONMENT_SIZE | ZEVRT_SETTINGS_GROUND_SIZE);
    const double camera = length(zevVector(owner_.cameraContext->position()));
    if (camera < settings.environment_size)
        return;
    const double reach = std::max({length(bounds.lower), length(bounds.upper), camera});
    const auto [environment, ground] = LumPlacement::environmentAndGroundSize(reach);
    settings.environment_size = std::max(settings.environment_size, environment);
    settings.ground_size = std::max(settings.ground_size, ground);
    api_->set_settings(settings, ZEVRT_SETTINGS_ENVIRONMENT_SIZE | ZEVRT_SETTINGS_GROUND_SIZE);
}

void zevImport_manager::keepSavedUnlessChanged()
{
    LumSceneModel& model = *owner_.sceneModel;
    if (!parm_->addToScene || !(failed_ || cancelled_) || !before_.unchanged || model.objectCount() != before_.parts ||
        model.triangleTotal() != before_.triangles)
        return;
    model.markUnchanged();
}

void zevImport_manager::updateApplication()
{
    LumSceneModel& model = *owner_.sceneModel;
    model.rebuild();
    if (!model.root()->children.empty())
        model.transformNode(model.root(), {}, false);
    if (!broughtNothing())
        lookThroughTheImportsCamera();
    emit owner_.sceneUpdated();
}

void zevImport_manager::lookThroughTheImportsCamera()
{
    if (!storedView_.cameraName.isEmpty())
        owner_.cameraContext->useCamera(storedView_.cameraName);
    else if (const LumNode* camera = owner_.sceneModel->activeCamera();
             camera && !framedCamera_ && !keepsTheUsersView())
        // A view framed on the import stays framed, also when it looked through a stored camera, which keeps its own;
        // so does one that the user had moved away from the camera in use, unless the import was to adjust it.
        owner_.cameraContext->useCamera(camera->name);
}

bool zevImport_manager::keepsTheUsersView() const
{
    const LumNode* camera = owner_.sceneModel->activeCamera();
    return parm_->addToScene && !broughtNothing() && !framedCamera_ && storedView_.cameraName.isEmpty() && camera &&
           !movedFromCamera_.isEmpty() && camera->name == movedFromCamera_;
}
