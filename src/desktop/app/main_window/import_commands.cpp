/*
 * Brings files into the scene from the import command, a drop, the start-up options, Live Linking
 * and the import test. These routes differ in how they fill the parameters, and meet in `import`,
 * which runs the import manager and then applies the material template. The interactive route also
 * keeps a copy of the scene that is to be replaced, and loads it again if the import comes to
 * nothing. `fileOperationRunning_` is up during an import, and drops are refused while it is.
 */
#include "core/scene/platform/messages.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/main_window/file_filter.h"
#include "desktop/app/main_window/main_window.h"
#include "desktop/app/main_window/prompts.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/import/import_dialog.h"
#include "desktop/import/import_manager.h"
#include "desktop/materialtemplates/material_templates.h"
#include "desktop/timeline/timeline_context.h"
#include "libs/utility/files.h"
#include "libs/utility/product.h"
#include "libs/utility/shell.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QSaveFile>
#include <QScopedValueRollback>
#include <QTemporaryDir>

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
        if (QFileInfo(path).isFile() && LumMainWindow::opensLikeADrop(path))
            return path;
    }
    return {};
}

} // namespace

bool LumMainWindow::opensLikeADrop(const QString& file)
{
    return isSceneOrModelFile(file) || isEnvironmentFile(file);
}

void LumMainWindow::importFile()
{
    const QString file = LumPrompts::sceneOrModelFile(this, tr("Import file"), configuration_.lastImportFolder);
    if (!file.isEmpty())
        importFile(file);
}

void LumMainWindow::importFile(const QString& file)
{
    // A package passes the same name filter as the models but is opened, not imported, so it
    // leaves before the refusal check and the dialog.
    if (file.endsWith(".vsq", Qt::CaseInsensitive))
        return openBundle(file);
    if (const QString refused = zevImport_manager::refusal(file.toStdString()); !refused.isEmpty()) {
        LumShell::critical(this, zevImport_manager::tr("Lumetra %1 Import Error").arg(LumProduct::majorVersion),
                           refused);
        return;
    }
    // Up from before the dialog until the return, so that no drop gets in between. The guard in
    // `import` nests: it puts back true, and only this one ends the state.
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

    // The scene that a new one is to replace is kept until the new one is in: a file that cannot be read, or an
    // import that is cancelled, brings it back as it was.
    QTemporaryDir keptFolder;
    // Stays empty when the import adds to the scene, when there is nothing to keep or when the
    // copy failed; the import then runs without a way back. The copy lies in the temporary folder,
    // which goes when this method returns, so it must not be used later.
    std::optional<KeptScene> kept;
    if (!parm.addToScene) {
        if (!offerToSave(tr("Do you want to save your changes to the current scene?")))
            return;
        // The scene is kept before the file name changes, because the name is part of what is
        // kept.
        kept = keepScene(keptFolder);
        context_.setFilename(untitledScene);
    }
    context_.inputContext->dispatch(LumInput::PlaybackPause);
    render_.setPaused(false);
    // The renderer holds the transform of the last import; it is fetched only for this size mode.
    if (parm.sizeMode == LumImport_parm::SameAsLastImport) {
        zevRT_settings settings;
        render_.api->get_settings(settings, ZEVRT_SETTINGS_IMPORT_TRANSFORM);
        parm.useLastTransform = true;
        parm.transform = settings.import_transform;
    }
    // The history is emptied only after an import that succeeded, whether it added to the scene or
    // replaced it.
    if (import(parm, [&] {
            if (kept)
                bringBack(*kept);
        }))
        context_.undo->clear(LumUndo::Emptied::ByImport);
}

// Saves the scene to a file in the folder and notes what the file name and timeline were. Returns
// nothing when no scene is loaded, the scene is empty, the folder could not be made or the writing
// failed.
std::optional<LumMainWindow::KeptScene> LumMainWindow::keepScene(const QTemporaryDir& folder)
{
    if (!render_.api || !render_.sceneLoaded || context_.sceneModel->isEmpty() || !folder.isValid())
        return std::nullopt;
    zevRT_api& api = *render_.api;
    const LumTimelineContext& timeline = *context_.timelineContext;
    // The modified flag is read before the copy is written, since the writing would change it.
    KeptScene kept{.copy = folder.filePath("kept.zsn"),
                   .fileName = context_.fileName,
                   .untitled = untitled_,
                   .modified = api.scene_modified(false, false),
                   .workAreaStart = timeline.workAreaStart,
                   .workAreaEnd = timeline.workAreaEnd,
                   .scrollTime = timeline.scrollTime};
    // True here does not yet mean that the copy is whole: the writing is waited for below, and its
    // outcome asked for after that.
    if (!context_.sceneModel->saveScene(kept.copy))
        return std::nullopt;
    // Keeps the window painting while the renderer writes. User input is held back, so that nobody
    // edits the scene halfway through the copy.
    while (api.is_busy())
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::ExcludeUserInputEvents, 20);
    // Writing the copy is no save of the scene: what was unsaved stays so.
    api.wait_for_commands();
    api.scene_modified(true, kept.modified);
    if (api.last_write_failed()) {
        zev_warning("The scene could not be kept while a new one is imported\n");
        return std::nullopt;
    }
    return kept;
}

// Loads the copy as if it were the scene's file, then gives the scene back its own name, timeline
// and flags. If the copy cannot be loaded, the rest is left alone.
void LumMainWindow::bringBack(const KeptScene& kept)
{
    context_.fileName = kept.copy;
    // With this off, `tellMissingPictures` shows no box.
    const QScopedValueRollback quiet(tellsMissingPictures_, false);
    if (!replaceScene(sceneWindows()))
        return;
    render_.takeSceneFileOfCopy(kept.fileName);
    // The end first: the start is kept within it.
    LumTimelineContext& timeline = *context_.timelineContext;
    // A kept end of -1 is replaced by one past the duration: with a duration of 300, the end
    // becomes 301. Other ends go back as they were.
    timeline.setWorkAreaEnd(int(kept.workAreaEnd) == -1 ? timeline.duration() + 1 : kept.workAreaEnd);
    timeline.setWorkAreaStart(kept.workAreaStart);
    timeline.setScrollTime(kept.scrollTime);
    untitled_ = kept.untitled;
    context_.setFilename(kept.fileName);
    // The commands that the steps above have queued are finished first, so that none of them
    // touches the flag after it is set.
    render_.api->wait_for_commands();
    render_.api->scene_modified(true, kept.modified);
}

// Returns false for a cancelled import as well as for a failed one; the template, the title state
// and the welcome screen are then left as they are.
bool LumMainWindow::import(LumImport_parm& parm, const std::function<void()>& bringBack)
{
    const QScopedValueRollback running(fileOperationRunning_, true);
    const LumNode* rootBefore = context_.sceneModel->root();
    // Counted before the import changes the list. It is -1 without a root and 0 for a root without
    // models, which the template step tells apart.
    const int formerModels = rootBefore ? int(rootBefore->children.size()) : -1;
    if (!context_.importManager->import(parm, this, importTestMode_ != 0, bringBack) ||
        context_.importManager->wasCancelled())
        return false;
    applyMaterialTemplateToImport(formerModels);
    untitled_ = false;
    context_.inputContext->dispatch(LumInput::CloseWelcomeScreen);
    return true;
}

void LumMainWindow::applyMaterialTemplateToImport(int formerModels)
{
    LumMaterialTemplateManager* templates = context_.materialTemplateManager;
    LumSceneModel& model = *context_.sceneModel;
    if (!context_.importManager->useMaterialTemplate() || !templates || !templates->currentTemplate || !model.root())
        return;
    // There was no root before, so no single node is picked out and null is passed instead.
    if (formerModels < 0)
        return model.applyMaterialTemplate(nullptr, templates->currentTemplate, false);
    // The new models follow those there were.
    LumNodeList added;
    // With 3 models before and 5 now, those at index 3 and 4 are taken. They are collected first,
    // so that the list is not being walked while templates are applied.
    for (size_t index = formerModels; index < model.root()->children.size(); ++index)
        added.push_back(model.root()->children[index].get());
    for (LumNode* node : added)
        model.applyMaterialTemplate(node, templates->currentTemplate, false);
}

bool LumMainWindow::importLiveLinkScene()
{
    // A reference to the context's own options, not a copy: what is prepared here stays there.
    LumImport_parm& parm = *context_.importOptions;
    zevImport_manager::prepareLiveLinkImport(parm, untitled_);
    zev_messages_progress(0);
    zev_messages_mode("Connected. Receiving Data.");
    LumTimelineContext* timeline = context_.timelineContext;
    // False without a timeline, which also guards the two calls through the pointer below.
    const bool wasPlaying = timeline && timeline->playing;
    if (wasPlaying)
        timeline->stopPlayback();
    const bool imported = import(parm);
    // Playback goes on after a failed import too.
    if (wasPlaying)
        timeline->beginPlayback();
    untitled_ = false;
    return imported;
}

void LumMainWindow::editLiveLinking(bool on)
{
    configuration_.enableLiveLinking = on;
    context_.importManager->setLiveLinkEnabled(on, options_.linkPort);
    if (on)
        reportLiveLinkTrouble();
}

/// A port that another program holds would otherwise leave the switch on and nothing listening, without a word.
void LumMainWindow::reportLiveLinkTrouble()
{
    if (const QString trouble = context_.importManager->liveLinkTrouble(); !trouble.isEmpty())
        LumShell::warning(this, tr("Live Linking"), trouble);
}

void LumMainWindow::importAtStart()
{
    // The exchange stands first, so the request is used up even when one of the other two options
    // takes precedence. A later call then finds nothing to do.
    if (std::exchange(options_.doImportUri, false) && !options_.doImport && !options_.doImport2) {
        const QString local = options_.importFile;
        if (QFileInfo(local).completeSuffix().toLower() == "zsn")
            openScene(local);
        else
            importFile(local);
        return;
    }
    if (!options_.doImport && !options_.doImport2)
        return;
    options_.doImport = options_.doImport2 = false;

    LumImport_parm parm;
    parm.file = QFileInfo(options_.importFile).absoluteFilePath().toStdString();
    parm.keepIndividualParts = false;
    // No dialog is shown on this route, so the stored settings stand in for the user's answers.
    parm.importCameras = parm.useStoredSettings = true;
    parm.mergeGroups = options_.merge;
    // The template is used only if one is named and the manager could make it the current one.
    if (!options_.materialTemplate.isEmpty() && context_.materialTemplateManager &&
        context_.materialTemplateManager->setCurrentTemplate(options_.materialTemplate))
        context_.importManager->setUseMaterialTemplate(true);
    // Cleared before the import, so that a failure uses it up as well; the scene takes the file's
    // name only on success.
    const bool becomesSceneFile = std::exchange(context_.startupImport, false);
    if (import(parm) && becomesSceneFile)
        context_.setFilename(options_.importFile);
}

void LumMainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!fileOperationRunning_ && !usableFile(*event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

// The path is taken from the event at once, because the event is gone when the timer fires.
void LumMainWindow::dropEvent(QDropEvent* event)
{
    // The program that drags stands still until the drop has returned.
    QTimer::singleShot(0, this, [this, file = usableFile(*event->mimeData())] { openDroppedFile(file); });
    event->acceptProposedAction();
}

void LumMainWindow::openDroppedFile(const QString& file)
{
    // Checked again here, since a load or another file operation may have begun after the drop was
    // accepted.
    if (file.isEmpty() || fileOperationRunning_ || !render_.apiUp || render_.isLoading())
        return;
    // Environment images are tried last. A file of an unknown kind goes to `importFile`, which can
    // refuse it with a message.
    if (file.endsWith(".zsn", Qt::CaseInsensitive))
        openScene(file);
    else if (file.endsWith(".vsq", Qt::CaseInsensitive))
        openBundle(file);
    else if (!isEnvironmentFile(file))
        importFile(file);
    else if (!render_.setEnvironmentImage(file, false))
        LumShell::warning(this, "Lumetra", tr("Cannot open %1").arg(file));
}

// Returns -1 for an empty directory and otherwise 0, even if imports failed: the report and the
// log tell which.
int LumMainWindow::perform_test(int test)
{
    const QScopedValueRollback mode(importTestMode_, test);
    zev_note("Importing files from current directory\n");
    // Listed before the report is opened, so that its temporary file is not among the names.
    // Folders are listed too.
    const QStringList names = QDir(".").entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted);
    if (names.isEmpty())
        return -1;

    // The report replaces an earlier one once it is whole.
    QSaveFile report("report1.txt");
    // Without a report the imports still run, and failures reach the log alone.
    const bool reporting = report.open(QIODevice::WriteOnly | QIODevice::Text);
    if (!reporting)
        zev_warning("Could not generate report1.txt\n");
    for (const QString& name : names) {
        LumImport_parm parm;
        parm.file = name.toStdString();
        parm.tessellation = 0.2f;
        parm.upAxis = LumImport_parm::Y;
        parm.groupBy = 0;
        parm.sizeMode = LumImport_parm::Automatic;
        parm.unitScale = 0;
        // Each file asks for a new scene, because the triangle count below is that of the whole
        // scene model.
        parm.newScene = parm.centerGeometry = parm.snapToGround = parm.adjustCamera = parm.adjustEnvironment =
            parm.groupObjects = true;
        parm.addToScene = parm.keepIndividualParts = false;
        QByteArray line;
        if (import(parm)) {
            line = QString("Imported file \"%1\" with %2 triangles\n")
                       .arg(name)
                       .arg(context_.sceneModel->triangleTotal())
                       .toUtf8();
        } else {
            zev_warning("Failed importing file \"%s\"\n", qUtf8Printable(name));
            line = QString("Failed Importing file \"%1\"\n").arg(name).toUtf8();
        }
        if (reporting)
            report.write(line);
    }
    if (reporting && !commitWhole(report))
        zev_warning("Could not write report1.txt\n");
    return 0;
}
