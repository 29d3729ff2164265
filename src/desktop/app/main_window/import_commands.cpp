#include "core/scene/platform/messages.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/main_window/file_filter.h"
#include "desktop/app/main_window/main_window.h"
#include "desktop/app/main_window/prompts.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/import/import_dialog.h"
#include "desktop/import/import_manager.h"
#include "libs/utility/shell.h"

#include <QDropEvent>
#include <QMimeData>
#include <QScopedValueRollback>

namespace {

bool isEnvironmentFile(const QString& path)
{
    return QDir::match(LumContext::instance()->environmentFilter, QFileInfo(path).fileName());
}

/// The first of the dragged files that the window can take; empty when there is none.
QString usableFile(const QMimeData& data)
{
    for (const QUrl& url : data.urls()) {
        const QString path = url.toLocalFile();
        if (QFileInfo(path).isFile() && (isSceneOrModelFile(path) || isEnvironmentFile(path)))
            return path;
    }
    return {};
}

} // namespace

void LumMainWindow::importFile()
{
    const QString file = LumPrompts::sceneOrModelFile(this, tr("Import file"), configuration_.lastImportFolder);
    if (!file.isEmpty())
        importFile(file);
}

void LumMainWindow::importFile(const QString& file)
{
    const QScopedValueRollback running(fileOperationRunning_, true);
    configuration_.save();

    LumImport_parm parm;
    parm.file = file.toStdString();
    parm.sizeMode = configuration_.geometryScale;
    parm.keepIndividualParts = false;
    parm.importCameras = true;
    LumImportDialog dialog(&context_, &parm, untitled_, this);
    if (LumShell::instance().exec(dialog) != QDialog::Accepted)
        return;
    if (parm.openAsScene)
        return openScene(file);

    if (!parm.addToScene) {
        if (!offerToSave(tr("Do you want to save your changes to the current scene?")))
            return;
        context_.setFilename(untitledScene);
    }
    context_.inputContext->dispatch(LumInput::PlaybackPause);
    render_.setPaused(false);
    if (parm.sizeMode == LumImport_parm::SameAsLastImport) {
        zevRT_settings settings;
        render_.api->get_settings(settings, ZEVRT_SETTINGS_IMPORT_TRANSFORM);
        parm.useLastTransform = true;
        parm.transform = settings.import_transform;
    }
    if (import(parm))
        context_.undo->clear();
}

bool LumMainWindow::import(LumImport_parm& parm)
{
    const QScopedValueRollback running(fileOperationRunning_, true);
    if (!context_.importManager->import(parm, this) || context_.importManager->wasCancelled())
        return false;
    untitled_ = false;
    context_.inputContext->dispatch(LumInput::CloseWelcomeScreen);
    return true;
}

bool LumMainWindow::importLiveLinkScene()
{
    LumImport_parm& parm = *context_.importOptions;
    zevImport_manager::prepareLiveLinkImport(parm, untitled_);
    zev_messages_progress(0);
    zev_messages_mode("Connected. Receiving Data.");
    context_.inputContext->dispatch(LumInput::PlaybackPause);
    const bool imported = import(parm);
    untitled_ = false;
    return imported;
}

void LumMainWindow::editLiveLinking(bool on)
{
    configuration_.enableLiveLinking = on;
    context_.importManager->setLiveLinkEnabled(on, options_.linkPort);
}

void LumMainWindow::importAtStart()
{
    if (!options_.doImport && !options_.doImport2)
        return;
    options_.doImport = options_.doImport2 = false;

    LumImport_parm parm;
    parm.file = QFileInfo(options_.importFile).absoluteFilePath().toStdString();
    parm.keepIndividualParts = false;
    parm.importCameras = parm.useStoredSettings = true;
    parm.mergeGroups = options_.merge;
    const bool becomesSceneFile = std::exchange(context_.startupImport, false);
    if (import(parm) && becomesSceneFile)
        context_.setFilename(options_.importFile);
}

void LumMainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!fileOperationRunning_ && !usableFile(*event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void LumMainWindow::dropEvent(QDropEvent* event)
{
    // The program that drags stands still until the drop has returned.
    QTimer::singleShot(0, this, [this, file = usableFile(*event->mimeData())] { openDroppedFile(file); });
    event->acceptProposedAction();
}

void LumMainWindow::openDroppedFile(const QString& file)
{
    if (file.isEmpty() || fileOperationRunning_ || !render_.apiUp || render_.isLoading())
        return;
    if (file.endsWith(".zsn", Qt::CaseInsensitive))
        openScene(file);
    else if (!isEnvironmentFile(file))
        importFile(file);
    else if (!render_.setEnvironmentImage(file, false))
        LumShell::warning(this, "Lumetra", tr("Cannot open ") + file);
}
