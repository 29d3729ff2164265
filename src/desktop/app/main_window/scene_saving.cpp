#include "core/scene/hierarchy/icon.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/main_window/main_window.h"
#include "desktop/app/main_window/progress_windows.h"
#include "desktop/app/main_window/prompts.h"
#include "desktop/app/main_window/revision_manager.h"
#include "desktop/app/main_window/scene_icon.h"
#include "desktop/app/pictures/image_cache.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/network/realtime_network_dialog.h"
#include "desktop/realtime/central_widget.h"
#include "desktop/render/render_dialog.h"
#include "desktop/vr/vr_wizard.h"
#include "engine_api/records/output_settings.h"
#include "libs/utility/shell.h"
#include "libs/vr/vr_settings.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopedValueRollback>

#include <optional>

namespace {

int sceneRevision(zevRT_api& api)
{
    zevRT_settings settings{.item{.integer = 1}};
    api.get_settings(settings, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::SceneRevision);
    return settings.item.integer;
}

void setSceneRevision(zevRT_api& api, int revision)
{
    api.set_settings({.item{.integer = revision}}, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::SceneRevision);
}

} // namespace

bool LumMainWindow::hasUnsavedWork() const
{
    if (!render_.api || !render_.sceneLoaded)
        return false;
    context_.sceneModel->applyCommands();
    return render_.api->scene_modified(false, false) && !context_.sceneModel->isEmpty();
}

bool LumMainWindow::offerToSave(const QString& question)
{
    if (!hasUnsavedWork())
        return true;
    const int answer = LumPrompts::saveChanges(this, question);
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && saveFile());
}

bool LumMainWindow::saveFile(bool newRevision)
{
    return context_.fileName == untitledScene ? saveasFile() : saveScene(context_.fileName, newRevision);
}

bool LumMainWindow::saveasFile()
{
    if (configuration_.lastOpenFolder.isEmpty())
        configuration_.lastOpenFolder = configuration_.scenesFolder;
    // The dialog offers the scene's name, as the title shows it, in the folder that scenes were last opened from.
    QString offered = QDir(configuration_.lastOpenFolder).filePath(QFileInfo(context_.fileName).fileName());
    const QString file = LumPrompts::fileToWrite(this, tr("Save ZSN file as"), offered, tr("ZSN files (*.zsn)"), "zsn");
    if (file.isEmpty())
        return false;
    configuration_.lastOpenFolder = QFileInfo(file).absolutePath();
    // The outputs that Render options names after the scene take its new name before the file is written, so that
    // the file names the still, movie and VR set that the window shows, which a batch run of it writes.
    const QString before = context_.fileName;
    const int counter = configuration_.screenshotNumber;
    const std::optional<zevRT_output_settings> names =
        render_.outputSettings ? std::optional(*render_.outputSettings) : std::nullopt;
    const LumVRSettings vr = render_.vrSettings;
    context_.fileName = file;
    if (renderDialog_) {
        renderDialog_->onSceneFileRenamed();
    } else {
        // Render options names the outputs; built now under the new name, it gives the still, the movie and the
        // VR set the names that it shows when it opens, as it does for a scene saved with it open.
        createRenderDialog();
        renderDialog_->reloadNames();
    }
    // The VR set's name goes into the scene with its other settings.
    render_.writeVRSettings();
    if (!saveScene(file, true)) {
        context_.fileName = before;
        configuration_.screenshotNumber = counter;
        if (names)
            *render_.outputSettings = *names;
        render_.vrSettings = vr;
        renderDialog_->reloadNames();
        render_.writeVRSettings();
        return false;
    }
    context_.setFilename(file);
    return true;
}

bool LumMainWindow::saveScene(const QString& file, bool newRevision)
{
    const QScopedValueRollback running(fileOperationRunning_, true);
    zevRT_api& api = *render_.api;
    collectPluginSceneData();
    configuration_.save();

    const int revision = sceneRevision(api);
    const LumRevisions backups(file);
    const bool backUp = newRevision && configuration_.enableBackupVersions && QFile::exists(file);
    const bool backedUp = backUp && backups.keep(revision);
    if (newRevision) {
        setIconData();
        setSceneRevision(api, revision + 1);
    }

    // The file gets the user's settings, not the cheap ones that stand in for them; the ray bounces of Render
    // options are the user's in either mode and stay as they are.
    const bool performanceMode = render_.performanceMode;
    using Bounces = LumRenderContext::Bounces;
    if (performanceMode)
        render_.setPerformanceMode(false, Bounces::LeftAlone);
    const bool written = context_.sceneModel->saveScene(file) && waitWhileSaving();
    if (performanceMode)
        render_.setPerformanceMode(true, Bounces::LeftAlone);

    if (!written) {
        setSceneRevision(api, revision);
        if (backedUp)
            backups.remove(revision);
        reportWriteFailure(file);
        return false;
    }
    if (backUp)
        backups.prune(configuration_.backupHistoryDepth);
    api.wait_for_commands();
    api.scene_modified(true, false);
    context_.undo->markUnchanged();
    if (const QPixmap icon = readSceneIcon(file); !icon.isNull())
        context_.imageCache->insert(file, icon);
    notifySceneSaved(file);
    return true;
}

void LumMainWindow::revisionManager()
{
    const QScopedValueRollback running(fileOperationRunning_, true);
    const QString file = context_.fileName;
    const LumRevisions backups(file);
    if (file == untitledScene || backups.list().isEmpty()) {
        QMessageBox box(QMessageBox::Information, tr("Revisions"), tr("No revisions available."), QMessageBox::Ok,
                        this);
        // Saves made while backups are off keep no backup, but still count the scene's revisions up.
        if (!configuration_.enableBackupVersions)
            box.setInformativeText(tr(
                "Backups are kept only while \"Backup versions\" is ticked on the General page of the preferences. "
                "Each is numbered by the scene's revision, which every save counts up, also while backups are off."));
        LumShell::instance().exec(box);
        return;
    }

    LumRevisionManager dialog(file, this);
    if (LumShell::instance().exec(dialog) != QDialog::Accepted || !checkSceneFile(dialog.selectedFile()) ||
        !saveFile(false))
        return;
    const int revision = sceneRevision(*render_.api);
    if (!backups.revertTo(dialog.selectedFile(), revision))
        return LumShell::warning(this, tr("Revisions"), tr("Could not revert %1. The file is unchanged.").arg(file));
    if (!replaceScene())
        return;

    // The numbers go on above the backup that has just been made.
    setSceneRevision(*render_.api, revision + 1);
    if (saveFile(false))
        backups.prune(configuration_.backupHistoryDepth);
}

void LumMainWindow::setIconData()
{
    constexpr QSize iconSize(256, 256);
    constexpr int iconCompression = 70;
    const QScopedValueRollback compression(configuration_.screenshotCompression, iconCompression);
    QByteArray bytes;
    if (!central_->grabImage(&bytes, iconSize, "PNG"))
        return;
    bytes.prepend(sceneIconMarker);
    zev_icon_set(*render_.api->scene(), {reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())});
}

bool LumMainWindow::waitWhileSaving()
{
    constexpr int pollInterval = 20; // milliseconds
    LumLoadingProgressDialog dialog(tr("Saving file"), this);
    progressSink_ = &dialog;
    dialog.show();
    progressTimer_.start(pollInterval);
    while (render_.api->is_busy())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    endProgress();
    return !render_.api->last_write_failed();
}

void LumMainWindow::reportWriteFailure(const QString& file)
{
    LumShell::warning(this, "Lumetra",
                      tr("%1 could not be written.\nPlease check the folder's permissions and free space.").arg(file));
}

void LumMainWindow::exportToOBJ()
{
    const QScopedValueRollback running(fileOperationRunning_, true);
    // The dialog offers the scene's name as an OBJ file, in the folder that models were last imported from.
    const QString folder =
        configuration_.lastImportFolder.isEmpty() ? QDir::homePath() : configuration_.lastImportFolder;
    QString offered = QDir(folder).filePath(QFileInfo(context_.fileName).completeBaseName() + ".obj");
    const QString file = LumPrompts::fileToWrite(this, tr("Export to OBJ File"), offered, "OBJ (*.obj)", "obj");
    if (file.isEmpty())
        return;
    configuration_.lastImportFolder = offered;
    render_.api->export_obj(file.toStdString());
    if (!waitWhileSaving())
        reportWriteFailure(file);
}

void LumMainWindow::createRenderDialog()
{
    if (renderDialog_)
        return;
    renderDialog_ = new LumRenderDialog(this);
    connect(renderDialog_, &LumRenderDialog::saveIconData, this, &LumMainWindow::setIconData);
}

void LumMainWindow::showVRWizard()
{
    createRenderDialog();
    if (!vrWizard_) {
        // The render dialog goes with each scene, so the wizard asks for it each time.
        vrWizard_ = new LumVRWizard(this, [this](bool create) {
            if (create)
                createRenderDialog();
            return renderDialog_;
        });
    }
    vrWizard_->restart();
    vrWizard_->show();
    vrWizard_->activateWindow();
}

void LumMainWindow::render()
{
    createRenderDialog();
    renderDialog_->show();
    renderDialog_->raise();
    renderDialog_->activateWindow();
}

void LumMainWindow::realtimeNetworkRendering()
{
    createRenderDialog();
    if (!networkDialog_) {
        networkDialog_ = new LumRealtimeNetworkDialog(this, renderDialog_);
        connect(networkDialog_, &LumRealtimeNetworkDialog::networkRTSessionStarted, &render_,
                &LumRenderContext::onNetworkRTSessionStarted);
        connect(networkDialog_, &LumRealtimeNetworkDialog::networkRTSessionEnded, &render_,
                &LumRenderContext::onNetworkRTSessionEnded);
    }
    networkDialog_->show();
    networkDialog_->activateWindow();
    networkDialog_->sendSlaveClusterRequest();
}

void LumMainWindow::endNetworkSession()
{
    if (!networkDialog_)
        return;
    networkDialog_->endSession();
    delete std::exchange(networkDialog_, nullptr);
}
