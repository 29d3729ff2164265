/*
 * Keeps the loaded material templates in memory and in step with their folders on disk. scan()
 * fills templates_ from the configured folders, and that list owns its entries. currentTemplate
 * points at one of them, so code that deletes an entry must first move the pointer off it;
 * renaming, duplicating and exporting act on it. Export zips the current template's folder into a
 * package. Import unpacks a package into a scratch folder, checks it, settles a name conflict with
 * the user and swaps the result into the first configured folder.
 */
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/materialtemplates/material_templates.h"
#include "desktop/widgets/layout.h"
#include "libs/utility/files.h"
#include "libs/utility/shell.h"
#include "libs/utility/zip.h"

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <filesystem>

namespace {

zevRT_api* mainApi()
{
    LumContext* context = LumContext::instance();
    return context && context->renderContext ? context->renderContext->api : nullptr;
}

QString desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString importTitle()
{
    return LumMaterialTemplateManager::tr("Import Material Template");
}

void importWarning(QWidget* parent, const QString& text)
{
    LumShell::warning(parent, importTitle(), text);
}

enum class Conflict { Overwrite, Rename, Cancel };

Conflict askAboutConflict(QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, importTitle(), LumMaterialTemplateManager::tr("Template already exists."),
                    QMessageBox::Cancel, parent);
    box.setInformativeText(LumMaterialTemplateManager::tr("Do you wish to rename or overwrite existing template?"));
    QPushButton* overwrite = box.addButton(LumMaterialTemplateManager::tr("Overwrite"), QMessageBox::AcceptRole);
    QPushButton* rename = box.addButton(LumMaterialTemplateManager::tr("Rename"), QMessageBox::AcceptRole);
    // Enter picks Cancel, and closing the box without a choice ends in Conflict::Cancel below, so
    // overwriting takes a deliberate choice of that button.
    box.setDefaultButton(QMessageBox::Cancel);
    LumShell::instance().exec(box);
    // Both custom buttons share AcceptRole, so the clicked button itself is compared.
    if (box.clickedButton() == overwrite)
        return Conflict::Overwrite;
    if (box.clickedButton() == rename)
        return Conflict::Rename;
    return Conflict::Cancel;
}

/// Empty when the user cancels.
QString askForFreeName(QWidget* parent, const LumMaterialTemplateManager& manager, const QString& proposal)
{
    // Asks until the trimmed text is a valid name that no listed template has. Each round starts
    // with the rejected text, so it can be corrected. With "Wood" listed, " wood " is trimmed to
    // "wood" and refused, since contains() ignores case.
    QString name = proposal;
    for (;;) {
        QInputDialog dialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
        dialog.setWindowTitle(LumMaterialTemplateManager::tr("Rename Template"));
        LumLayout::wideEnoughForTitle(&dialog);
        dialog.setLabelText(LumMaterialTemplateManager::tr("Please rename the material template"));
        dialog.setTextValue(name);
        if (LumShell::instance().exec(dialog) != QDialog::Accepted)
            return {};
        name = dialog.textValue().trimmed();
        if (LumMaterialTemplate::isValidName(name) && !manager.contains(name))
            return name;
    }
}

/// Copies the files of a package folder into `target`, the template file as NAME.vtq, the other template files not.
bool copyPackageFiles(const QDir& unpacked, const QString& templateFile, const QDir& target, const QString& name)
{
    // QFile::copy() does not overwrite, so a file already in the target makes the result false;
    // the others are still tried, because the copy stands before the &&. With A.vtq chosen from
    // A.vtq, B.vtq and oak.png, the name Wood yields Wood.vtq and oak.png.
    bool copied = QFile::copy(unpacked.filePath(templateFile), target.filePath(name + LumMaterialTemplate::suffix));
    for (const QString& file : LumMaterialTemplate::listFiles(unpacked.path()))
        if (QFileInfo(file).suffix() != u"vtq")
            copied = QFile::copy(unpacked.filePath(file), target.filePath(file)) && copied;
    return copied;
}

} // namespace

LumMaterialTemplateManager::LumMaterialTemplateManager(const LumFolderList& folders) : folders_(folders)
{
    scan();
}

LumMaterialTemplateManager::~LumMaterialTemplateManager()
{
    qDeleteAll(templates_);
}

// A subfolder must hold a template file of its own name: Wood is loaded from Wood/Wood plus the
// suffix, and a subfolder whose load fails is skipped. Missing root folders are created first. The
// list follows the order of the folders, which decides what findTemplate() returns for a name
// found in two of them.
void LumMaterialTemplateManager::scan()
{
    for (const LumFolderEntry& entry : folders_) {
        QDir().mkpath(entry.path);
        const QDir root(entry.path);
        for (const QString& sub : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
            auto* loaded = new LumMaterialTemplate(entry.readOnly);
            if (loaded->load(root.filePath(sub + "/" + sub + LumMaterialTemplate::suffix)))
                templates_.append(loaded);
            else
                delete loaded;
        }
    }
    if (!currentTemplate && !templates_.isEmpty())
        currentTemplate = templates_.front();
}

// Compares with case and returns the first match. The list keeps ownership, so the pointer is good
// only until that entry is removed or replaced.
LumMaterialTemplate* LumMaterialTemplateManager::findTemplate(const QString& name) const
{
    for (LumMaterialTemplate* candidate : templates_)
        if (candidate->name() == name)
            return candidate;
    return nullptr;
}

// Ignores case, unlike findTemplate(): with "Wood" listed, contains("wood") is true. This is the
// test for whether a new name is free, since a file system that ignores case would put both names
// in one folder.
bool LumMaterialTemplateManager::contains(const QString& name) const
{
    return std::ranges::any_of(templates_, [&](const LumMaterialTemplate* candidate) {
        return candidate->name().compare(name, Qt::CaseInsensitive) == 0;
    });
}

QStringList LumMaterialTemplateManager::templateNames() const
{
    QStringList names;
    for (const LumMaterialTemplate* candidate : templates_)
        names.append(candidate->name());
    return names;
}

// The probe turns the path into a name without reading the file. If a template of that name is
// listed, it is selected and the path is not loaded, even when it lies elsewhere. A failed load
// leaves the list and the current template as they were.
bool LumMaterialTemplateManager::setCurrentTemplate(const QString& path)
{
    LumMaterialTemplate probe;
    probe.path = path;
    if (LumMaterialTemplate* loaded = findTemplate(probe.name())) {
        currentTemplate = loaded;
        return true;
    }
    auto* fresh = new LumMaterialTemplate(false);
    if (!fresh->load(path)) {
        delete fresh;
        return false;
    }
    templates_.append(fresh);
    currentTemplate = fresh;
    return true;
}

// New templates go into the first configured folder. The new one is listed but does not become
// current, and updated() is emitted even when creation failed and null is returned.
LumMaterialTemplate* LumMaterialTemplateManager::createTemplate(const QString& name)
{
    const QString root = folders_.isEmpty() ? QString() : folders_.front().path;
    LumMaterialTemplate* made = LumMaterialTemplate::createInFolder(root, name);
    if (made)
        templates_.append(made);
    emit updated();
    return made;
}

// The result tells whether the files were removed; the entry leaves the list either way, and an
// unknown name gives false. Afterwards the first remaining template is current, whichever was
// before.
bool LumMaterialTemplateManager::removeTemplate(const QString& name)
{
    bool removed = false;
    if (LumMaterialTemplate* found = findTemplate(name)) {
        if (found == currentTemplate)
            currentTemplate = nullptr;
        removed = LumMaterialTemplate::removeFiles(found->path);
        templates_.removeOne(found);
        delete found;
    }
    currentTemplate = templates_.isEmpty() ? nullptr : templates_.front();
    emit updated();
    return removed;
}

bool LumMaterialTemplateManager::renameCurrentTemplate(const QString& newName)
{
    return currentTemplate && currentTemplate->rename(newName);
}

// The copy is listed and made current only once duplicateFrom() has succeeded. Unlike
// createTemplate(), this emits no updated(), so the caller has to refresh its view.
bool LumMaterialTemplateManager::duplicateCurrentTemplate(const QString& newName)
{
    if (!currentTemplate)
        return false;
    auto* copy = new LumMaterialTemplate(false);
    if (!copy->duplicateFrom(newName, *currentTemplate)) {
        delete copy;
        return false;
    }
    templates_.append(copy);
    currentTemplate = copy;
    return true;
}

bool LumMaterialTemplateManager::exportTemplate(QWidget* parent)
{
    if (!currentTemplate) {
        LumShell::information(parent, tr("Material Template Export"),
                              tr("Please choose a material template to export."));
        return false;
    }
    currentTemplate->syncMaterials(mainApi());
    const QString package =
        LumShell::saveFile(parent, tr("Export Material Template"),
                           QDir(desktopFolder()).filePath(currentTemplate->name() + ".vtqp"), "*.vtqp");
    if (package.isEmpty())
        return false;
    QString message;
    if (exportTo(package, message))
        return true;
    LumShell::warning(parent, tr("Material Template Export"), message);
    return false;
}

bool LumMaterialTemplateManager::exportTo(const QString& packagePath, QString& message)
{
    if (!currentTemplate)
        return false;
    // Writing adds to an archive that exists, so the package is made beside it and only a complete one replaces it.
    const QString part = packagePath + ".part";
    QFile::remove(part);
    const QDir dir(currentTemplate->folder());
    const QStringList files = LumMaterialTemplate::listFiles(dir.path());
    bool written = true;
    {
        // The block ends the life of zip before the file is renamed. zipFile() and close() stand
        // before the && so that they run even after an earlier failure.
        Zip zip(part);
        for (const QString& file : files)
            written = zip.zipFile(dir.filePath(file)) && written;
        written = zip.close() && written;
    }
    // std::filesystem::rename() replaces an existing package, which QFile::rename() would refuse.
    // Wood.vtqp is built as Wood.vtqp.part in the same folder; on failure that part file is
    // deleted.
    std::error_code error;
    if (written)
        std::filesystem::rename(part.toStdString(), packagePath.toStdString(), error);
    if (!written || error) {
        QFile::remove(part);
        message = tr("Failed to write the material template package %1.").arg(packagePath);
        return false;
    }
    return true;
}

LumMaterialTemplate* LumMaterialTemplateManager::importTemplate(QWidget* parent)
{
    const QString package = LumShell::openFile(parent, importTitle(), desktopFolder(), "*.vtqp");
    return package.isEmpty() ? nullptr : importFrom(package, parent);
}

// Installed templates stay untouched until the package has been unpacked, loaded and named. A
// failure warns and returns null; cancelling returns null silently. On success the new template is
// current and the list owns it.
LumMaterialTemplate* LumMaterialTemplateManager::importFrom(const QString& packagePath, QWidget* parent)
{
    // Deleted with its contents on return, so whatever is to be kept must be copied out by then.
    const QTemporaryDir scratch;
    Zip package(packagePath);
    if (const QString refused = scratch.isValid() ? package.expansionRefusal(scratch.path()) : QString();
        !refused.isEmpty()) {
        importWarning(parent, refused);
        return nullptr;
    }
    if (!scratch.isValid() || !package.unzipAll(scratch.path(), true)) {
        importWarning(parent, tr("No valid material template contained in %1").arg(packagePath));
        return nullptr;
    }
    const QDir unpacked(scratch.path());
    const QStringList found = LumMaterialTemplate::listFiles(unpacked.path(), {"*.vtq"});
    if (found.isEmpty()) {
        importWarning(parent, tr("No valid material template contained in %1").arg(packagePath));
        return nullptr;
    }
    const QString templateFile = found.front();
    LumMaterialTemplate probe;
    // Nothing is replaced for a template file that does not load.
    if (!probe.load(unpacked.filePath(templateFile))) {
        importWarning(parent, tr("Error loading template file: %1").arg(unpacked.filePath(templateFile)));
        return nullptr;
    }
    QString name = probe.name();
    if (!LumMaterialTemplate::isValidName(name)) {
        importWarning(parent, tr("No valid material template contained in %1").arg(packagePath));
        return nullptr;
    }
    bool overwrite = false;
    if (contains(name)) {
        switch (askAboutConflict(parent)) {
        case Conflict::Overwrite:
            overwrite = true;
            break;
        case Conflict::Rename:
            name = askForFreeName(parent, *this, name);
            if (name.isEmpty())
                return nullptr;
            break;
        case Conflict::Cancel:
            return nullptr;
        }
    }
    if (folders_.isEmpty()) {
        importWarning(parent, tr("Please setup a valid folder for Material Templates in Preferences."));
        return nullptr;
    }
    const QString root = folders_.front().path;
    QDir rootDir(root);
    // For the name Wood the new files go to .Wood.importing, an overwritten folder steps aside as
    // .Wood.replaced, and the new one is then renamed to Wood. All lie in one root, so the swap
    // itself needs only renames.
    const QString finalFolder = rootDir.filePath(name);
    // The new files are put in place beside the old ones first, under a hidden name that no scan lists.
    const QString staged = rootDir.filePath("." + name + ".importing");
    removeDirectoryRecursively(staged);
    if (!rootDir.mkdir(staged)) {
        importWarning(parent, tr("Could not create a new folder in the material template folder.\n"
                                 "Please check write permissons for %1.")
                                  .arg(root));
        return nullptr;
    }
    if (!copyPackageFiles(unpacked, templateFile, QDir(staged), name)) {
        removeDirectoryRecursively(staged);
        rootDir.rmdir(staged);
        importWarning(parent, tr("Failed to write to %1.\nPlease check permissions.").arg(root));
        return nullptr;
    }
    const QString retired = rootDir.filePath("." + name + ".replaced");
    const bool occupied = QFileInfo::exists(finalFolder);
    if (occupied && overwrite) {
        removeDirectoryRecursively(retired);
        rootDir.rmdir(retired);
        rootDir.rename(finalFolder, retired);
    }
    bool placed = false;
    if (!QFileInfo::exists(finalFolder)) {
        placed = rootDir.rename(staged, finalFolder);
    } else {
        // A left-over folder of that name that belongs to no listed template takes the files it lacks.
        placed = copyPackageFiles(QDir(staged), name + LumMaterialTemplate::suffix, QDir(finalFolder), name);
    }
    removeDirectoryRecursively(staged);
    rootDir.rmdir(staged);
    if (!placed) {
        // Puts the old folder back under its name. The list has not been touched yet, so its old
        // entry still fits.
        if (QFileInfo::exists(retired) && !QFileInfo::exists(finalFolder))
            rootDir.rename(retired, finalFolder);
        importWarning(parent, tr("Failed to write to %1.\nPlease check permissions.").arg(root));
        return nullptr;
    }
    // With the new files in place, the old entry and its set-aside folder can go. currentTemplate
    // must let go of the entry before it is deleted.
    if (overwrite) {
        if (LumMaterialTemplate* old = findTemplate(name)) {
            if (old == currentTemplate)
                currentTemplate = nullptr;
            templates_.removeOne(old);
            delete old;
        }
        removeDirectoryRecursively(retired);
        rootDir.rmdir(retired);
    }
    // Loaded anew from its final place, because the probe was read from the scratch folder, which
    // vanishes on return.
    auto* installed = new LumMaterialTemplate(false);
    const QString installedFile = QDir(finalFolder).filePath(name + LumMaterialTemplate::suffix);
    if (!installed->load(installedFile)) {
        delete installed;
        importWarning(parent, tr("Error loading template file: %1").arg(installedFile));
        return nullptr;
    }
    templates_.append(installed);
    currentTemplate = installed;
    return installed;
}
