/*
 * Packs library materials with their textures into one zip file, and unpacks such packages again.
 * Export finds each item's material in the preview scene, gathers the texture files its shaders
 * use, and stores everything flat beside an XML manifest that tells materials from textures.
 * Import reads the manifest first and then takes out the entries it names, while plain .mtl files
 * go to `migrateMaterialFile`. Both stage files in a temporary folder that lives as long as the
 * call. Both return false only when there is no file to work on, so true does not mean success.
 */
#include "core/scene/platform/files.h"
#include "core/scene/shading/material.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/library/file_conflict.h"
#include "desktop/library/material_library.h"
#include "engine_api/api.h"
#include "libs/utility/files.h"
#include "libs/utility/shell.h"
#include "libs/utility/zip.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <filesystem>

namespace {

// A title bar without a close button. The dialogs lose their cancel buttons as well, since the
// loops below do not check for a cancel.
constexpr Qt::WindowFlags progressFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
// Export and import have to agree on this entry name: a package made under another name would be
// refused by the import.
const QString manifestName = "Configuration.xml";
const QString packageComment = "LUMETRA.MATERIAL.PACKAGE";

QString desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

/// A fresh folder of this process's own for staging, removed with its content when it goes.
std::unique_ptr<QTemporaryDir> stagingFolder(const QString& prefix)
{
    // `QTemporaryDir` replaces the X's with random characters, so two runs at the same time do not
    // share a folder. Null means that it could not be made, which both callers check.
    auto folder = std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(prefix + "-XXXXXX"));
    return folder->isValid() ? std::move(folder) : nullptr;
}

// Names from a manifest are joined to the target folders, so one that could lead out of them is
// turned down: "oak.png" passes, while "../oak.png", "..", "a\b.png" and an empty name do not.
bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\');
}

/// Replaces the target only by a complete copy.
bool copyOver(const QString& source, const QString& target)
{
    QFile in(source);
    QSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    // `readAll` returns what it got even when reading breaks off, so `in.error()` is needed to
    // tell a partial read from a whole one. Until the commit the bytes are in the temporary file
    // of `QSaveFile`, and the old target stays.
    const QByteArray bytes = in.readAll();
    return in.error() == QFile::NoError && out.write(bytes) == bytes.size() && commitWhole(out);
}

// One material and two textures give a Bundle with totalItems 3, a Materials group with one
// Material and a Textures group with two Texture elements. Import takes its progress range from
// totalItems and looks at the single elements, not at the groups, so an empty group can be left
// out.
QByteArray manifest(const QStringList& materials, const QStringList& textures)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement("Bundle");
    writer.writeAttribute("totalItems", QString::number(materials.size() + textures.size()));
    for (const auto& [group, element, names] :
         {std::tuple{"Materials", "Material", &materials}, std::tuple{"Textures", "Texture", &textures}}) {
        if (names->isEmpty())
            continue;
        writer.writeStartElement(group);
        for (const QString& name : *names)
            writer.writeTextElement(element, name);
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

} // namespace

bool LumMaterialLibrary::exportItems(LumLibraryItemList& list, QWidget* parent)
{
    QString package = LumShell::saveFile(parent, tr("Export Lumetra Materials"), desktopFolder(),
                                         tr("Lumetra Material Package (*.vmq)"));
    if (package.isEmpty())
        return false;
    // Import and the library's drops know a package by its suffix.
    if (QFileInfo(package).suffix().compare("vmq", Qt::CaseInsensitive) != 0)
        package += ".vmq";
    const std::unique_ptr<QTemporaryDir> staging = stagingFolder("LumetraExportBundle");
    if (!staging) {
        LumShell::critical(parent, {}, tr("Could not create configuration file %1").arg(QDir::tempPath()));
        return true;
    }

    QProgressDialog progress(parent, progressFlags);
    progress.setWindowTitle(tr("Export Lumetra Materials"));
    progress.setLabelText(tr("Exporting items.."));
    progress.setRange(0, int(list.size()));
    progress.setCancelButton(nullptr);
    progress.show();

    zevRT_api* preview = previewApi();
    QStringList packed, materials, textures;
    // Reads the lists by reference, so each call shows the counts as they stand. A texture shared
    // by several materials counts more than once here, as duplicates are removed only after the
    // loop.
    const auto report = [&] {
        progress.setLabelText(tr("Exporting items..") + "\n" +
                              tr("Materials: %1, textures: %2").arg(materials.size()).arg(textures.size()));
    };
    for (int i = 0; i < list.size(); ++i) {
        LumAbstractLibraryItem* item = list[i];
        // The material is looked up by the item's name, among library and project materials; an
        // item without a match adds nothing to the package.
        zevMaterial* found = preview ? zev_material_find(*preview->scene(), item->name().toUtf8().constData(),
                                                         zevMaterial::InLibrary | zevMaterial::InProject)
                                     : nullptr;
        if (found) {
            // Every shader of the material: the surface with its layers and labels, the bump, the displacement.
            std::vector<zevShader*> shaders;
            for (zevShader* shader : {found->surface, found->shadow, found->volume, found->displacement})
                if (shader)
                    shaders.push_back(shader);
            const std::vector<std::string> used = preview->collect_shader_textures(shaders);
            // `packed` takes full paths for the archive, `materials` and `textures` bare names for
            // the manifest. They have to be filled together, or import would ask for an entry that
            // the archive does not hold.
            packed.append(item->path());
            materials.append(item->fileName());
            report();
            for (const std::string& texture : used) {
                // A texture without a path is reported, and the export goes on without it.
                if (const std::optional<std::string> path = zev_fpath(texture.c_str())) {
                    packed.append(QString::fromStdString(*path));
                    textures.append(fileNameOf(QString::fromStdString(*path), true));
                    report();
                } else {
                    LumShell::warning(parent, {},
                                      tr("Could not locate texture: %1").arg(QString::fromStdString(texture)));
                }
            }
        }
        progress.setValue(i + 1);
    }
    // Two materials that use the same oak.png leave one path and one manifest name. This has to
    // come before the clash test, which would otherwise take the repeated path for two files.
    packed.removeDuplicates();
    textures.removeDuplicates();

    // Entries are flat, so two files of one name would meet in one entry name; the user is told which.
    QMultiHash<QString, QString> byName;
    // For example, a/wood.png and b/wood.png both land under "wood.png", whose count of 2 makes a
    // clash. The message is only a warning, and the export continues with both paths.
    for (const QString& path : std::as_const(packed))
        byName.insert(fileNameOf(path, true), QDir::toNativeSeparators(path));
    QStringList clashes;
    for (const QString& name : byName.uniqueKeys())
        if (byName.count(name) > 1)
            clashes << QStringList(byName.values(name)).join("\n");
    if (!clashes.isEmpty())
        LumShell::warning(parent, tr("Export Lumetra Materials"),
                          tr("These files share a file name, and only one of each can be imported from the "
                             "package:\n") +
                              clashes.join("\n\n"));

    // The manifest is written to the staging folder first because `zipFile` takes its entries from
    // files on disk.
    const QString manifestPath = QDir(staging->path()).filePath(manifestName);
    QSaveFile manifestFile(manifestPath);
    const QByteArray xml = manifest(materials, textures);
    if (!manifestFile.open(QIODevice::WriteOnly) || manifestFile.write(xml) != xml.size() ||
        !commitWhole(manifestFile)) {
        LumShell::critical(parent, {}, tr("Could not create configuration file %1").arg(manifestPath));
        return true;
    }

    // The package is built beside its place and replaces an old one only when complete.
    const QString partial = package + ".part";
    // Clears what an interrupted export may have left under this name.
    QFile::remove(partial);
    bool complete = true;
    {
        // The block ends the archive's lifetime before its file is renamed or removed below.
        Zip archive(partial, true, true);
        complete = archive.setComment(packageComment);
        // The call stands before `complete`, so the remaining files are still tried after one has
        // failed. The manifest line below keeps the same order, so that an earlier failure does
        // not skip the closing of the archive.
        for (const QString& path : std::as_const(packed))
            complete = archive.zipFile(path) && complete;
        complete = archive.zipFile(manifestPath) && archive.close() && complete;
    }
    std::error_code error;
    // `std::filesystem::rename` replaces an existing package, where `QFile::rename` would refuse.
    // If it is not reached, `error` stays clear and `complete` alone leads to the clean-up.
    if (complete)
        std::filesystem::rename(partial.toStdString(), package.toStdString(), error);
    if (!complete || error) {
        QFile::remove(partial);
        LumShell::warning(parent, tr("Export Lumetra Materials"), tr("Could not write the package %1.").arg(package));
    }
    return true;
}

// Takes the files in order, with the counts, the list of missing names and the remembered conflict
// answer shared by all of them. A package that fails sets `stopped`, which also ends the import
// for the files after it; what was already unpacked stays.
bool LumMaterialLibrary::importItems(QWidget* parent, QStringList& files, LumLibraryFolder* folder)
{
    const LumConfigurationContext& settings = *LumContext::instance()->configuration;
    const QString textureFolder = settings.defaultTextureFolder();
    const QString defaultFolder = settings.defaultMaterialFolder();
    // The default folder is treated like no folder at all: split .mtl files then go to its
    // "Migrated" sub-folder, and the rescan at the end is left out. Packages land in the same
    // place either way.
    if (folder && QDir::toNativeSeparators(folder->path()) == QDir::toNativeSeparators(defaultFolder))
        folder = nullptr;
    if (files.isEmpty())
        files += LumShell::openFiles(parent, tr("Import Lumetra Materials"), desktopFolder(),
                                     tr("All Files (*.vmq *.mtl);;Lumetra Material Package (*.vmq);;Lumetra 2 "
                                        "Materials (*.mtl)"));
    if (files.isEmpty())
        return false;
    const std::unique_ptr<QTemporaryDir> staging = stagingFolder("LumetraImportBundle");

    QProgressDialog outer(parent, progressFlags);
    outer.setWindowTitle(tr("Import Lumetra Materials"));
    outer.setRange(0, int(files.size()));
    outer.setCancelButton(nullptr);
    outer.show();

    int materialCount = 0, textureCount = 0;
    LumFileCopyProgress::Answer remembered;
    QStringList missing;
    // Starting out as stopped keeps the loop from using `staging` when it is null.
    bool stopped = !staging;
    for (const QString& file : std::as_const(files)) {
        if (stopped)
            break;
        outer.setLabelText(tr("Importing %1").arg(file));
        outer.setValue(outer.value() + 1);
        if (file.endsWith("mtl", Qt::CaseInsensitive)) {
            // The migration shows its own messages, and its failure does not stop the files that
            // follow.
            migrateMaterialFile(file, parent, folder);
            continue;
        }

        // Each package gets a folder of its own below the target. `baseName` ends at the first
        // dot, so both "woods.vmq" and "woods.v2.vmq" go to "woods".
        const QString destination = QDir(folder ? folder->path() : defaultFolder).filePath(QFileInfo(file).baseName());
        Zip archive(file, true, true);
        // Asked before anything is unpacked; a text that is not empty is the reason for the
        // refusal, and is shown to the user.
        if (const QString refused = archive.expansionRefusal(destination); !refused.isEmpty()) {
            LumShell::critical(parent, {}, refused);
            stopped = true;
            break;
        }
        QDir().mkpath(destination);
        // The manifest goes to the staging folder, so it does not end up among the user's
        // materials.
        if (!archive.unzipFile(manifestName, staging->path(), true, true)) {
            LumShell::critical(parent, {}, tr("Could not find Configuration.xml in the bundle. Aborting!"));
            stopped = true;
            break;
        }
        QFile manifestFile(QDir(staging->path()).filePath(manifestName));
        if (!manifestFile.open(QIODevice::ReadOnly)) {
            stopped = true;
            break;
        }

        QProgressDialog inner(parent, progressFlags);
        inner.setWindowTitle(tr("Import Lumetra Material Bundle"));
        inner.setLabelText(tr("Importing Lumetra Material Bundle"));
        // Otherwise the dialog would hide itself on reaching its maximum, even with entries still
        // to come.
        inner.setAutoClose(false);
        inner.setCancelButton(nullptr);
        // Holds only until the Bundle element gives the real total.
        inner.setRange(0, 10);
        inner.show();
        // The bar belongs to this package, while the two totals run on over all packages of the
        // import.
        const auto count = [&](bool isMaterial) {
            inner.setValue(inner.value() + 1);
            ++(isMaterial ? materialCount : textureCount);
            inner.setLabelText(tr("Importing items..") + "\n" +
                               tr("Materials: %1, textures: %2").arg(materialCount).arg(textureCount));
        };

        QXmlStreamReader xml(&manifestFile);
        // Goes through the manifest token by token. Malformed XML ends the loop through
        // `hasError()`, and entries taken out before that point stay.
        while (!xml.atEnd() && !xml.hasError() && !stopped) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QStringView element = xml.name();
            if (element == u"Bundle") {
                bool numeric = false;
                const int total = xml.attributes().value("totalItems").toInt(&numeric);
                // A total that is absent or not a number fails the conversion, and the package is
                // given up before any entry is taken out.
                if (!numeric) {
                    LumShell::critical(parent, {}, tr("Invalid bundle. Aborting!"));
                    stopped = true;
                    break;
                }
                inner.setRange(0, total);
            } else if (element == u"Material" || element == u"Texture") {
                // `xml.name()` is a view into the reader that may not outlive the next read, so
                // the kind is settled before `readElementText()` moves on.
                const bool isMaterial = element == u"Material";
                const QString name = xml.readElementText();
                if (!isPlainFileName(name))
                    continue;
                const QString targetFolder = isMaterial ? destination : textureFolder;
                const QString target = QDir(targetFolder).filePath(name);
                // With no file of that name in place, the entry is unpacked straight to its
                // target, without a question.
                if (!QFileInfo::exists(target)) {
                    if (!archive.unzipFile(name, targetFolder, false, true))
                        missing << name;
                    count(isMaterial);
                    continue;
                }
                // The target exists, so the new file is staged first. The conflict question needs
                // both files, and the target stays untouched until it is answered.
                if (!archive.unzipFile(name, staging->path(), true, true)) {
                    missing << name;
                    continue;
                }
                const QString staged = QDir(staging->path()).filePath(name);
                // An answer given for all is kept for later packages too, and no further question
                // is asked.
                if (!remembered.forAll) {
                    remembered = lumAskFileConflict(target, staged, parent);
                    count(isMaterial);
                }
                // Stays empty when the existing file is to be kept. For a rename the save dialog
                // returns an empty name on cancel, so it is shown again until a name is given;
                // without a display the loop does not run and nothing is copied.
                QString chosen;
                if (remembered.choice == LumFileCopyProgress::Overwrite)
                    chosen = target;
                else if (remembered.choice == LumFileCopyProgress::Rename)
                    while (chosen.isEmpty() && LumShell::hasDisplay())
                        chosen = LumShell::saveFile(parent, tr("Rename file %1").arg(name), targetFolder);
                if (!chosen.isEmpty() && !copyOver(staged, chosen))
                    LumShell::warning(parent, {}, tr("Could not copy %1 to %2!").arg(staged, chosen));
            }
        }
    }
    // Names are gathered over all packages, so the user sees one message instead of one for each
    // file.
    if (!missing.isEmpty())
        LumShell::warning(parent, tr("Import Lumetra Materials"),
                          tr("These files are named in the package but could not be taken from it:\n") +
                              missing.join("\n"));
    if (!stopped && textureCount > 0)
        emit refreshTextures();
    // The new files are on disk only, and the rescan has to find them before the view is told to
    // rebuild the folder.
    if (folder) {
        rescanFolder(folder, "*.mtl");
        emit rebuildFolder(folder);
    }
    return true;
}
