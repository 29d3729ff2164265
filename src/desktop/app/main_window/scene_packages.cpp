/*
 * Packs a scene and its pictures into one archive, and unpacks such an archive to open its scene.
 * Saving goes from saveBundle through confirmPackageContents to writePackage and works from files
 * on the disk, so the scene is saved first. Opening goes from openBundle to extractPackage; the
 * files then stay in the chosen folder, or moveIntoLibraries sorts them by suffix. The renderer
 * must learn from the list of placed files where the pictures are before openScene runs.
 */
#include "core/scene/platform/files.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/main_window/file_conflict_dialog.h"
#include "desktop/app/main_window/main_window.h"
#include "desktop/app/main_window/prompts.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/plugins/interface/plugin_interface.h"
#include "desktop/plugins/plugin_context.h"
#include "desktop/widgets/progress_dialog.h"
#include "libs/utility/shell.h"
#include "libs/utility/zip.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>
#include <set>

namespace {

// Becomes the archive's comment in writePackage; openBundle goes by the entries and does not
// compare it.
const char* const packageMarker = "LUMETRA.PACKAGE";

QString packageFilter()
{
    return LumMainWindow::tr("Lumetra Package") + " (*.vsq)";
}

/// The archive's progress, and with `entries` above 0 a second bar for the files; shown at once, where it can be.
class PackageProgress : public LumProgressDialog {
public:
    PackageProgress(const QString& text, QWidget* parent, int entries = 0) : LumProgressDialog(text, parent)
    {
        setRange(0, 100);
        setSecondaryVisible(entries > 0);
        setRange2(0, entries);
        if (LumShell::hasDisplay())
            show();
    }
};

/// Replaces or makes `target` from `source` so that the target is never missing. With `move` the source goes.
bool replaceFile(const QString& source, const QString& target, bool move)
{
    std::error_code error;
    if (move) {
        // A rename replaces an existing target, but it fails between volumes; the copy below
        // serves that case.
        std::filesystem::rename(source.toStdString(), target.toStdString(), error);
        if (!error)
            return true;
    }
    const QString part = target + ".part";
    // QFile::copy does not overwrite, so a part file left by an earlier run would make the copy
    // fail.
    QFile::remove(part);
    if (!QFile::copy(source, part))
        return false;
    // The part file lies beside the target, so this rename stays on one volume, and the old target
    // remains until the copy is complete.
    std::filesystem::rename(part.toStdString(), target.toStdString(), error);
    if (error) {
        QFile::remove(part);
        return false;
    }
    // With `move`, false can also mean that the target is in place and only the source could not
    // be removed.
    return !move || QFile::remove(source);
}

/// An entry may name a file below the destination only.
bool isSafeEntryName(const QString& name)
{
    // Both kinds of slash split the name, and whole parts are compared: "maps/wood.png" and
    // "a..b.png" pass, "../wood.png" does not. A leading backslash has its own test because QDir
    // does not count it as absolute on every platform.
    return !name.isEmpty() && !QDir::isAbsolutePath(name) && !name.startsWith('\\') &&
           !name.split(QRegularExpression("[/\\\\]")).contains("..");
}

QString joinedLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += "\n" + line;
    return text;
}

} // namespace

void LumMainWindow::saveBundle()
{
    {
        // The flag holds for this save alone: the block ends, and restores it, before the package
        // is written and PostPackageSave is sent.
        const QScopedValueRollback quiet(suppressPostSaveEvent_, true);
        const bool saved = context_.fileName == untitledScene ? saveasFile() : saveFile(true);
        if (!saved || context_.fileName == untitledScene)
            return;
    }
    const QScopedValueRollback running(fileOperationRunning_, true);
    // The package is offered under the scene's name, in the scenes folder.
    QString folder =
        QDir(configuration_.scenesFolder).filePath(QFileInfo(context_.fileName).completeBaseName() + ".vsq");
    const QString package = LumPrompts::fileToWrite(this, tr("Save Package"), folder, packageFilter(), "vsq");
    if (package.isEmpty())
        return;

    QStringList files = {context_.fileName};
    QStringList missing;
    for (const std::string& texture : render_.api->list_textures(true)) {
        const QString path = QString::fromStdString(texture);
        (QFileInfo(path).isFile() ? files : missing).append(path);
    }
    // A texture listed twice would otherwise clash with itself in confirmPackageContents.
    files.removeDuplicates();
    missing.removeDuplicates();
    if (!confirmPackageContents(files, missing))
        return;

    // The state is put back after writing, so a view that the user had paused stays paused. A
    // failure's warning box still comes during the pause.
    const bool wasPaused = render_.paused;
    render_.setPaused(true);
    const bool written = writePackage(package, files);
    if (written) {
        QStringList saved = {package, context_.fileName};
        context_.pluginContext->sendEvent(LumPluginInterface::PostPackageSave, LumPluginEvent::PackageSaved, &saved);
    } else {
        LumShell::warning(
            this, tr("Save Package"),
            tr("%1 could not be written.\nPlease check the folder's permissions and free space.").arg(package));
    }
    render_.setPaused(wasPaused);
    if (written) {
        // The view tells of the finished package as of a finished render or screenshot.
        context_.popupMessage = tr("Saved package to %1").arg(QDir::toNativeSeparators(package));
        render_.notifyUpdateDisplay();
    }
}

bool LumMainWindow::confirmPackageContents(const QStringList& files, const QStringList& missing)
{
    const auto goOn = [this](const QString& text) {
        return LumShell::message(QMessageBox::Warning, this, tr("Save Package"),
                                 text + "\n" + tr("Do you wish to continue to save the package?"),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    if (!missing.isEmpty() && !goOn(tr("Could not find the following file:") + joinedLines(missing)))
        return false;

    // Entries are named by the file's name alone: of two files with one name only the first would come out.
    QMap<QString, QString> byName;
    QStringList clashing;
    for (const QString& file : files) {
        const QString name = QFileInfo(file).fileName();
        if (byName.contains(name))
            clashing << byName.value(name) << file;
        else
            byName.insert(name, file);
    }
    // The first file is added again with each clash: a/wood.png, b/wood.png and c/wood.png give a,
    // b, a, c, and this leaves a, b, c.
    clashing.removeDuplicates();
    return clashing.isEmpty() ||
           goOn(tr("These files have the same name, and only the first of them would be opened from the package:") +
                joinedLines(clashing));
}

bool LumMainWindow::writePackage(const QString& package, const QStringList& files)
{
    PackageProgress progress(tr("Compressing to archive package %1").arg(package), this);
    const QString part = package + ".part";
    QFile::remove(part);
    bool written = false;
    {
        // The block ends the archive object before the part file is renamed or removed. The chain
        // stops at the first failure, so close is called here only after zipFiles has succeeded.
        Zip zip(part, true, true);
        connect(&zip, &Zip::zipProgress, &progress, &LumProgressDialog::setValue);
        written = zip.setComment(packageMarker) && zip.zipFiles(files) && zip.close();
    }
    std::error_code error;
    if (written)
        std::filesystem::rename(part.toStdString(), package.toStdString(), error);
    if (!written || error) {
        QFile::remove(part);
        return false;
    }
    return true;
}

void LumMainWindow::openBundle()
{
    QFileDialog dialog(this, tr("Open Package"), LumShell::startFolder(configuration_.scenesFolder), packageFilter());
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QString package = LumShell::instance().chooseFiles(dialog).value(0);
    if (package.isEmpty())
        return;
    render_.setPaused(true);
    openBundle(package);
    render_.setPaused(false);
}

void LumMainWindow::openBundle(const QString& package)
{
    const QScopedValueRollback running(fileOperationRunning_, true);
    Zip zip(package, true, true);
    QStringList entries;
    for (const ZipEntryInfo& entry : zip.fileList()) {
        qDebug() << entry.name;
        entries.append(entry.name);
    }
    QString sceneEntry;
    // Of several scenes in a package, the last one listed is the one to open.
    for (const QString& entry : entries)
        if (QFileInfo(entry).suffix().toLower() == "zsn")
            sceneEntry = entry;
    if (entries.isEmpty())
        return LumShell::warning(this, tr("Open Package"), tr("%1 cannot be read as a package.").arg(package));
    if (sceneEntry.isEmpty())
        return LumShell::warning(this, tr("Open Package"), tr("%1 holds no scene.").arg(package));

    QMessageBox question(
        QMessageBox::Question, tr("Open Package"), tr("Copy files to content folder or keep them in a single folder?"),
        QMessageBox::Yes | QMessageBox::No, this, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    // The pictures are sorted by their kind of file alone, so that the box says where each kind goes.
    question.setInformativeText(tr("Copy files puts the scene into the Scenes folder, environment images into the "
                                   "Environments library and every other picture, a backplate too, into the Textures "
                                   "library."));
    question.button(QMessageBox::Yes)->setText(tr("Copy files"));
    question.button(QMessageBox::No)->setText(tr("Keep files in a single folder"));
    const bool copyFiles = LumShell::instance().exec(question) == QMessageBox::Yes;

    QString destination;
    bool destinationExisted = true;
    // Before anything is written: a package that would fill the disk is refused as a whole.
    const auto refused = [&] {
        // Reads `destination` at the time of the call, so each branch sets it first.
        const QString refusal = zip.expansionRefusal(destination, entries);
        if (!refusal.isEmpty())
            LumShell::warning(this, tr("Open Package"), refusal);
        return !refusal.isEmpty();
    };
    if (copyFiles) {
        destination = QDir(configuration_.scenesFolder).absoluteFilePath(QFileInfo(package).completeBaseName());
        // Must be asked before mkpath makes the folder, since moveIntoLibraries removes only a
        // folder that was not there before. For "car.vsq" the working folder is "car" in the
        // scenes folder.
        destinationExisted = QFileInfo(destination).isDir();
        if (refused())
            return;
        if (!QDir().mkpath(destination))
            return LumShell::warning(this, tr("Open Package"), tr("Could not create the folder %1.").arg(destination));
    } else {
        destination = LumShell::chooseFolder(this, tr("Select folder"), configuration_.scenesFolder);
        if (destination.isEmpty() || refused())
            return;
    }
    destination = QDir(destination).absolutePath();

    QStringList extracted;
    // False comes only when a file that the user chose to overwrite could not be replaced; other
    // failures are reported and skipped.
    if (!extractPackage(zip, package, entries, destination, !copyFiles, extracted))
        return;
    zip.close();

    QString scene = destination + "/" + sceneEntry;
    // The scene names its pictures where they were when it was packed; they are now where the package put them.
    QStringList placed = extracted;
    if (copyFiles)
        scene = moveIntoLibraries(extracted, destination, destinationExisted, sceneEntry, placed);
    // The scene's own entry may have failed to extract while others succeeded; then nothing is
    // opened.
    if (scene.isEmpty() || !QFileInfo(scene).isFile())
        return;
    render_.expectPicturesAt(placed);
    // Opening waits for the event loop, so this method has returned by then and its archive and
    // its hold on fileOperationRunning_ are gone; openScene sets that flag itself.
    QTimer::singleShot(0, this, [this, scene] { openScene(scene); });
}

bool LumMainWindow::extractPackage(Zip& zip, const QString& package, const QStringList& entries,
                                   const QString& destination, bool sceneMayConflict, QStringList& extracted)
{
    PackageProgress progress(tr("Extracting files from package %1").arg(package), this, int(entries.size()));
    connect(&zip, &Zip::unzipProgress, &progress, &LumProgressDialog::setValue);
    const QTemporaryDir temporary(QDir::tempPath() + "/LumetraOpenBundle-XXXXXX");
    const auto failed = [this](const QString& entry) {
        LumShell::warning(this, tr("Open Package"),
                          tr("Failed to extract %1.\nPackage may be corrupted.\nTrying to continue..").arg(entry));
    };
    // An entry that fails shortens the second bar instead of leaving it unfinished: five entries
    // with one failure end at 4 of 4.
    int total = int(entries.size()), done = 0;
    const auto count = [&] {
        progress.setRange2(0, total);
        progress.setValue2(done);
    };
    LumConflictState conflicts;
    for (const QString& entry : entries) {
        const QString target = destination + "/" + entry;
        // Nor through a link that is there already: the file it points to would be replaced, and then removed.
        if (!isSafeEntryName(entry) || Zip::passesThroughLink(destination, entry)) {
            failed(entry);
            --total;
            count();
            continue;
        }
        // When the files go on to the libraries, a scene already in the working folder raises no
        // question here; moveIntoLibraries asks if the scenes folder holds that name. Other files
        // are asked about in either mode.
        const bool isScene = target.toLower().endsWith(".zsn");
        if ((!isScene || sceneMayConflict) && QFileInfo::exists(target)) {
            if (!temporary.isValid() || !zip.unzipFile(entry, temporary.path(), true, false)) {
                failed(entry);
                --total;
                count();
                continue;
            }
            ++done;
            const QString copy = temporary.path() + "/" + entry;
            if (resolveConflict(conflicts, target, copy, this) == LumImageCompareDialog::Overwrite) {
                if (!replaceFile(copy, target, true)) {
                    LumShell::warning(this, {}, tr("Could not copy %1 to %2!").arg(copy, target));
                    return false;
                }
                // A file that the user kept is not listed, so moveIntoLibraries neither moves it
                // nor removes it with the leftovers.
                extracted.append(target);
            } else {
                --total;
            }
        } else if (zip.unzipFile(entry, destination, true, false)) {
            ++done;
            extracted.append(target);
        } else {
            failed(entry);
            --total;
        }
        count();
    }
    return true;
}

// Gives the scene's path in the scenes folder, or an empty string when no extracted file matches
// the scene's name. `placed` must be another list than `extracted`, because it is emptied first.
QString LumMainWindow::moveIntoLibraries(const QStringList& extracted, const QString& workingFolder, bool folderExisted,
                                         const QString& sceneEntry, QStringList& placed)
{
    placed.clear();
    QString scene;
    // Begins with every extracted file and is deleted at the end. For a file that was moved that
    // does nothing; a file of no known kind, or one turned down in favour of the library's, goes.
    // A file whose move failed is taken off the list, so that its copy here survives.
    QStringList leftBehind = extracted;
    LumConflictState conflicts;
    for (const QString& file : extracted) {
        const QString suffix = QFileInfo(file).suffix().toLower();
        QString folder;
        if (suffix.isEmpty())
            continue;
        if (context_.environmentFilter.contains(suffix))
            folder = configuration_.defaultEnvironmentFolder();
        else if (context_.imageFilter.contains(suffix) || suffix == "ies")
            folder = configuration_.defaultTextureFolder();
        else if (suffix == "zsn")
            folder = configuration_.scenesFolder;
        if (folder.isEmpty())
            continue;
        // Folders inside the package are dropped: "maps/wood.png" becomes "wood.png" in the
        // texture library, so equal names from different folders meet in the conflict prompt.
        const QString target = QDir(folder).absoluteFilePath(QFileInfo(file).fileName());
        // The scene names its images by their old paths; the renderer then looks for their names along its path.
        zev_add_path(qUtf8Printable(folder));
        if (!moveWithConflictPrompt(file, target, conflicts)) {
            LumShell::warning(this, tr("Open Package"), tr("Could not move %1 to %2.").arg(file, target));
            leftBehind.removeOne(file);
        }
        if (suffix == "zsn" && QFileInfo(file).fileName() == QFileInfo(sceneEntry).fileName())
            scene = target;
        else if (suffix != "zsn")
            placed.append(target);
    }

    // What this open left in the working folder goes; what was there before stays.
    for (const QString& file : leftBehind)
        QFile::remove(file);
    // rmdir removes only an empty folder, so one that still holds a file whose move failed stays.
    if (!folderExisted)
        QDir().rmdir(workingFolder);
    return scene;
}

// True means that the target name is settled, not that the source was moved: when the user keeps
// the existing file, the source stays where it is and the caller has to remove it.
bool LumMainWindow::moveWithConflictPrompt(const QString& source, const QString& target, LumConflictState& state)
{
    if (!QFileInfo::exists(target))
        return replaceFile(source, target, true);
    if (resolveConflict(state, target, source, this) != LumImageCompareDialog::Overwrite)
        return true;
    return replaceFile(source, target, true);
}
