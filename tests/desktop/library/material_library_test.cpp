/*
 * Exercises the material library against real files on disk: scanning, thumbnails, renaming,
 * packages, migration and tool tips. A case writes material files under the current directory,
 * builds a Library, whose constructor starts the scan thread and waits for it, and then usually
 * calls update(), the pass that renders missing thumbnails and may write them back. The checks
 * read the files again as bytes, so they see what reached the disk and not just what the objects
 * hold. All cases but the rescan one open a TestApplication first; its shell answers dialogs and
 * file choices, which have to be queued before the call that asks for them.
 */
#include "desktop/library/material_library.h"

#include "core/scene/platform/files.h"
#include "core/scene/shading/material.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/scene_model/node.h"
#include "desktop/app/scene_model/scene_model.h"
#include "libs/utility/product.h"
#include "libs/utility/zip.h"
#include "support/temporary_folder.h"
#include "support/test_application.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr int scanTimeout = 60000; // milliseconds

// The first line is exactly 16 characters with its newline, which ReadingAFileRunsNoCommand relies
// on to cut it off. Both values go through one arg() call, so a percent sign inside the name is
// not taken for a second place marker.
QString material(const QString& name, const QString& colour = "0.9 0.9 0.9")
{
    return QString("//--zev:mat:3--\n#define material \"%1\" { surface \"zev_metal\" { \"color\" %2 } }\n")
        .arg(name, colour);
}

// A failed ASSERT leaves only this helper, not the test that called it, so a file that could not
// be written shows up in the caller's later checks. ASSERT is possible here because the function
// returns void.
void write(const QString& path, const QByteArray& bytes)
{
    // QFile does not create folders when it opens a file, so the path is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that is missing or cannot be opened reads as empty, the same as an empty file.
// Comparisons with expected content therefore fail without a separate check for existence.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A material library of its own, scanned.
struct Library {
    // Returns only when the scan has ended or timed out, so callers can look at items() straight
    // away. Thumbnails are not rendered here; that takes a call to update(). A relative folder is
    // resolved against the current directory.
    explicit Library(const QString& folder)
        : root(new LumLibraryFolder(QDir::current().filePath(folder), false)), library({root}, "*.mtl *.zsn")
    {
        // The spy is connected before the thread starts, so that the signal cannot be emitted
        // while nobody listens. EXPECT is used below because a constructor cannot hold the return
        // statement that ASSERT expands to.
        QSignalSpy done(&library, &LumMaterialLibrary::scanDone);
        library.startUpdateThread();
        EXPECT_TRUE(done.wait(scanTimeout));
    }

    // Compares the bare file name without its folder and gives the first match, so files that
    // share a name in different folders cannot be told apart. Gives null when nothing matches;
    // tests that dereference the result directly count on the file having been scanned.
    LumMaterialLibraryItem* item(const QString& fileName)
    {
        for (LumAbstractLibraryItem* item : library.items())
            if (item->fileName() == fileName)
                return static_cast<LumMaterialLibraryItem*>(item);
        return nullptr;
    }

    // Has to stay declared before library: members are initialised in the order of their
    // declaration, and library is built from this pointer.
    LumLibraryFolder* root;
    LumMaterialLibrary library;
};

} // namespace

// Covers both steps in turn: the scan decides which files become items and which of them carry a
// material, then update() adds thumbnails. A second library over the same folder shows that the
// result is kept in the files.
TEST(MaterialLibrary, ScansFilesByTheirSuffixIntoThePreviewScene)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    write("Materials/a.mtl", material("Chrome").toUtf8());
    write("Materials/b.zsn", "//---orvane:vor:6---\nversion 4\n");
    write("Materials/c.png", "not a picture");
    write("Materials/readme", "text");
    // Two materials in one file: the file is still listed as an item, but it gets neither a
    // material nor a thumbnail, and its bytes stay as they are.
    write("Materials/Two/pair.mtl",
          (material("One") + "#define material \"Other\" { surface \"zev_metal\" {} }\n").toUtf8());
    // Queued before the scan, so that the answer is ready whichever step opens the dialog. Further
    // down exactly one message is expected for the scan and the update together.
    app.shell.onNextDialog([](QDialog&) { return int(QDialog::Accepted); });

    Library lib("Materials");
    QStringList names;
    for (LumAbstractLibraryItem* item : lib.library.items())
        names << item->fileName();
    // Sorted so that the check does not depend on the order of the scan. The filter drops c.png,
    // but readme, which has no suffix at all, is listed although neither pattern names it.
    names.sort();
    EXPECT_EQ(names, QStringList({"a.mtl", "b.zsn", "pair.mtl", "readme"}));
    ASSERT_TRUE(lib.item("a.mtl")->material);
    // The item's name comes from the material inside the file, not from a.mtl.
    EXPECT_EQ(lib.item("a.mtl")->name(), "Chrome");
    EXPECT_FALSE(lib.item("pair.mtl")->material);

    // The first pass renders a thumbnail for each readable file and writes it into the file.
    lib.library.update();
    EXPECT_TRUE(lib.library.isLoaded());
    ASSERT_TRUE(lib.item("a.mtl")->thumbnail);
    EXPECT_EQ(lib.item("a.mtl")->thumbnail->size(), QSize(128, 128));
    const QByteArray written = read("Materials/a.mtl");
    // The header must still be the first thing in the file after the thumbnail has been stored.
    EXPECT_TRUE(written.startsWith("//--zev:mat:3--"));
    EXPECT_TRUE(written.contains("\nicon bX30"));
    EXPECT_FALSE(lib.item("pair.mtl")->thumbnail);
    ASSERT_EQ(app.shell.shown.size(), 1);
    EXPECT_TRUE(app.shell.shown.first().contains("Lumetra 4"));
    EXPECT_EQ(read("Materials/Two/pair.mtl"),
              (material("One") + "#define material \"Other\" { surface \"zev_metal\" {} }\n").toUtf8());

    // Another library over the same files renders nothing: the stored thumbnails are taken.
    const QDateTime before = QFileInfo("Materials/a.mtl").lastModified();
    Library again("Materials");
    again.library.update();
    ASSERT_TRUE(again.item("a.mtl")->thumbnail);
    // The time is compared as well as the bytes, because a rewrite with identical content would
    // show only in the time.
    EXPECT_EQ(QFileInfo("Materials/a.mtl").lastModified(), before);
    EXPECT_EQ(read("Materials/a.mtl"), written);
}

// The id is taken once, from a library scanned while the first scene was open, and then used in
// three scenes. Round 0 uses that first scene; rounds 1 and 2 each open another one, so the id has
// to outlive a change of scene.
TEST(MaterialLibrary, ScenesOpenedBeforeAndAfterTheScanAssignLibraryMaterials)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    write("Materials/gold.mtl", material("Gold", "1 0.77 0.34").toUtf8());
    Library lib("Materials");
    lib.library.update();
    const int id = lib.item("gold.mtl")->dragId().toInt();
    ASSERT_GE(id, 0);

    for (int scene = 0; scene < 3; ++scene) {
        if (scene > 0) {
            ASSERT_TRUE(app.open());
        }
        const LumNode* part = app->sceneModel->assignMaterialCopy(id, 11, true, true);
        ASSERT_TRUE(part) << "scene " << scene;
        // The node's material is looked up in the application's own scene, and the name proves
        // that the copy made there came from gold.mtl.
        const zevMaterial* assigned = zev_material_get(*app.api().scene(), part->materialId);
        ASSERT_TRUE(assigned);
        EXPECT_STREQ(assigned->name, "Gold");
    }
}

// Two reasons for leaving a file alone: its surface type is unknown, or its folder was made with
// the second argument set to true. In the latter case the thumbnail still exists in memory and
// only the write to the file is left out.
TEST(MaterialLibrary, FilesThatCannotBeWrittenBackKeepTheirBytes)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    const QByteArray unknown = "//--zev:mat:3--\n#define material \"Future\" { surface \"zev_from_the_future\" {} }\n";
    write("Materials/future.mtl", unknown);
    write("Locked/plain.mtl", material("Plain").toUtf8());
    Library lib("Materials");
    lib.library.update();
    EXPECT_EQ(read("Materials/future.mtl"), unknown);

    // Set up by hand because Library always passes false for this argument. The file itself has
    // ordinary permissions, so it is the folder's flag that keeps it unchanged.
    auto* locked = new LumLibraryFolder(QDir::current().filePath("Locked"), true);
    LumMaterialLibrary readOnly({locked}, "*.mtl");
    QSignalSpy done(&readOnly, &LumMaterialLibrary::scanDone);
    readOnly.startUpdateThread();
    ASSERT_TRUE(done.wait(scanTimeout));
    readOnly.update();
    ASSERT_EQ(readOnly.items().size(), 1);
    EXPECT_TRUE(static_cast<LumMaterialLibraryItem*>(readOnly.items().first())->thumbnail);
    EXPECT_EQ(read("Locked/plain.mtl"), material("Plain").toUtf8());
}

// The command would create a marker file, so the absence of that file after the scan shows that
// nothing ran. The file also yields no material, although a valid definition follows the command.
TEST(MaterialLibrary, ReadingAFileRunsNoCommand)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    qputenv("ZEV_ALLOW_EXECUTE", "1");
    const QString marker = QDir::current().filePath("marker");
    // mid(16) drops the header line from the generated text, since the header has already been
    // written in front of the command.
    write("Materials/evil.mtl",
          ("//--zev:mat:3--\n#execute \"touch " + marker + "\"\n" + material("Evil").mid(16)).toUtf8());
    Library lib("Materials");
    // The variable has to be set while the constructor scans, and it is removed right afterwards
    // so that later tests in this process do not inherit it.
    qunsetenv("ZEV_ALLOW_EXECUTE");
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_FALSE(lib.item("evil.mtl")->material);
}

TEST(MaterialLibrary, EditsKeepOtherFilesAndNames)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    write("Materials/Paint.mtl", material("Paint").toUtf8());
    write("Materials/RedBlueGreen.mtl", material("Someone else").toUtf8());
    Library lib("Materials");
    lib.library.update();

    // A name with characters that no file name may hold, whose plain name is taken by another file.
    zevMaterial* red = zev_material_find(*app.api().scene(), "left", zevMaterial::InProject);
    ASSERT_TRUE(red);
    // The characters are dropped only for the file name, giving RedBlueGreen, and the number 2 is
    // added because that file exists. The name inside the new file keeps its slash and colon.
    zev_material_rename(*app.api().scene(), red, "Red/Blue:Green");
    lib.library.addMaterials({red->id}, nullptr, lib.root);
    EXPECT_TRUE(read("Materials/RedBlueGreen.mtl").contains("Someone else"));
    ASSERT_TRUE(QFile::exists("Materials/RedBlueGreen 2.mtl"));
    EXPECT_TRUE(read("Materials/RedBlueGreen 2.mtl").contains("Red/Blue:Green"));

    LumMaterialLibraryItem* paint = lib.item("Paint.mtl");
    // A rename has to change four things together: the file, the item's file name, its shown name
    // and the material in the preview scene. The item and its material are kept, as the pointer
    // comparison below shows.
    ASSERT_TRUE(lib.library.renameItem(paint, "Gloss"));
    EXPECT_EQ(paint->fileName(), "Gloss.mtl");
    EXPECT_EQ(paint->name(), "Gloss");
    zevScene& preview = *app.render.previewApi->scene();
    EXPECT_FALSE(zev_material_find(preview, "Paint", zevMaterial::InLibrary));
    EXPECT_EQ(zev_material_find(preview, "Gloss", zevMaterial::InLibrary), paint->material);
    // Renaming an item to the name it already has is refused.
    EXPECT_FALSE(lib.library.renameItem(paint, "Gloss"));
}

namespace {

/// The lines of a program's standard output.
QString runTool(const QString& program, const QStringList& arguments)
{
    // A program that cannot be started leaves the output empty, so the callers notice it through
    // their checks on the content.
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

} // namespace

// Follows a package all the way: export two materials that share a texture, inspect the archive
// with outside tools, import it into empty folders, and then import it again together with a
// package that lacks its manifest.
TEST(MaterialPackages, ExportSharesTexturesAndImportRestoresTheMaterials)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    QImage texture(8, 8, QImage::Format_RGB888);
    texture.fill(Qt::red);
    QDir().mkpath("Textures");
    ASSERT_TRUE(texture.save("Textures/shared.png"));
    // The materials name the texture by its bare file name, so its folder is registered before
    // they are scanned and rendered.
    zev_add_path(qUtf8Printable(QDir::current().absoluteFilePath("Textures")));
    const QString textured = R"(//--zev:mat:3--
#define material "%1" { surface "zev_plastic" { "diffuse" ! "texture_rgb" { "texture" "shared.png" } } }
)";
    write("Materials/one.mtl", textured.arg("One").toUtf8());
    write("Materials/two.mtl", textured.arg("Two").toUtf8());
    Library lib("Materials");
    lib.library.update();

    const QString package = QDir::current().absoluteFilePath("X.vmq");
    app.shell.chooseNext({package});
    LumLibraryItemList items{lib.item("one.mtl"), lib.item("two.mtl")};
    ASSERT_TRUE(lib.library.exportItems(items, nullptr));
    ASSERT_TRUE(QFile::exists(package));

    QStringList entries;
    for (const QString& line : runTool("zipinfo", {"-1", package}).split('\n', Qt::SkipEmptyParts))
        entries << line.trimmed();
    // Entries are compared in archive order: the texture follows the first material that uses it
    // and is not repeated for the second, and the manifest comes last.
    EXPECT_EQ(entries, QStringList({"one.mtl", "shared.png", "two.mtl", "Configuration.xml"}));
    EXPECT_TRUE(runTool("unzip", {"-z", package}).contains("LUMETRA.MATERIAL.PACKAGE"));
    const QString manifest = runTool("unzip", {"-p", package, "Configuration.xml"});
    // Two materials and one shared texture make 3; the manifest does not count itself.
    EXPECT_TRUE(manifest.contains(R"(totalItems="3")")) << qPrintable(manifest);

    // A name typed without the suffix gets it, so that the package can be imported and dropped again.
    app.shell.chooseNext({QDir::current().absoluteFilePath("Y")});
    ASSERT_TRUE(lib.library.exportItems(items, nullptr));
    EXPECT_TRUE(QFile::exists("Y.vmq"));
    EXPECT_FALSE(QFile::exists("Y"));

    // Into a fresh library: the materials go to a folder named after the package, the texture to the textures.
    LumConfigurationContext& settings = *app->configuration;
    QDir().mkpath("Fresh/Materials");
    QDir().mkpath("Fresh/Textures");
    // The import gets no target folder, so these defaults decide where the files go. They are set
    // before the library is made and the import runs.
    settings.materialFolders = {{.path = QDir::current().absoluteFilePath("Fresh/Materials"), .isDefault = true}};
    settings.textureFolders = {{.path = QDir::current().absoluteFilePath("Fresh/Textures"), .isDefault = true}};
    Library fresh("Fresh/Materials");
    QSignalSpy announced(&fresh.library, &LumMaterialLibrary::refreshTextures);
    QStringList files{package};
    ASSERT_TRUE(fresh.library.importItems(nullptr, files, nullptr));
    EXPECT_TRUE(QFile::exists("Fresh/Materials/X/one.mtl"));
    EXPECT_TRUE(QFile::exists("Fresh/Materials/X/two.mtl"));
    EXPECT_TRUE(QFile::exists("Fresh/Textures/shared.png"));
    // One announcement covers the whole import, not one for each file.
    EXPECT_EQ(announced.count(), 1);

    // A package without its manifest stops the import, which then announces no new textures.
    QDir().mkpath("Other/Materials");
    QDir().mkpath("Other/Textures");
    // New empty folders, so that a texture found there can only have come from the second import.
    settings.materialFolders = {{.path = QDir::current().absoluteFilePath("Other/Materials"), .isDefault = true}};
    settings.textureFolders = {{.path = QDir::current().absoluteFilePath("Other/Textures"), .isDefault = true}};
    write("Broken/one.mtl", textured.arg("One").toUtf8());
    const QString broken = QDir::current().absoluteFilePath("Broken.vmq");
    {
        // The inner scope destroys the archive object before the import opens the same file.
        Zip archive(broken);
        ASSERT_TRUE(archive.zipFile(QDir::current().absoluteFilePath("Broken/one.mtl")) && archive.close());
    }
    Library other("Other/Materials");
    QSignalSpy stopped(&other.library, &LumMaterialLibrary::refreshTextures);
    // The order matters: the complete package comes first, so its texture is already in place when
    // the second one stops the import. importItems() still returns true, and the failure shows
    // only in the message and in the missing signal.
    QStringList both{package, broken};
    ASSERT_TRUE(other.library.importItems(nullptr, both, nullptr));
    EXPECT_TRUE(QFile::exists("Other/Textures/shared.png"));
    EXPECT_TRUE(app.shell.shown.last().contains("Could not find Configuration.xml"))
        << qPrintable(app.shell.shown.last());
    EXPECT_EQ(stopped.count(), 0);
}

// Each material of an old file becomes a file of its own in Migrated, inside a folder named after
// the old file: Old/Metals.mtl gives Migrated/Metals/Chrome.mtl and so on. The new files carry the
// header with 3 in place of 1.
TEST(MaterialPackages, OldFilesAreSplitIntoOneFileForEachMaterial)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    QDir().mkpath("Materials");
    app->configuration->materialFolders = {{.path = QDir::current().absoluteFilePath("Materials"), .isDefault = true}};
    // The header's comment holds a quoted word, which names no material.
    write("Old/Metals.mtl", "//--zev:mat:1--\n// \"not a material\"\n"
                            "#define material \"Chrome\" { surface \"zev_metal\" { \"color\" 0.9 0.9 0.9 } }\n"
                            "#define material \"Gold\" { surface \"zev_metal\" { \"color\" 1 0.77 0.34 } }\n");
    // Occupies the name that the second material would get, so the migrated one has to become
    // "Gold 2.mtl" and leave this file alone.
    write("Materials/Migrated/Metals/Gold.mtl", material("Someone else's").toUtf8());
    Library lib("Materials");
    lib.library.update();
    ASSERT_TRUE(lib.library.migrateMaterialFile(QDir::current().absoluteFilePath("Old/Metals.mtl"), nullptr, nullptr));

    const QStringList made = QDir("Materials/Migrated/Metals").entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(made, QStringList({"Chrome.mtl", "Gold 2.mtl", "Gold.mtl"}));
    EXPECT_TRUE(read("Materials/Migrated/Metals/Chrome.mtl").startsWith("//--zev:mat:3--"));
    EXPECT_TRUE(read("Materials/Migrated/Metals/Gold 2.mtl").contains("1 0.77 0.34"));
    EXPECT_TRUE(read("Materials/Migrated/Metals/Gold.mtl").contains("Someone else's"));
    EXPECT_FALSE(QFile::exists("Materials/Migrated/Metals/not a material.mtl"));
}

// Calls the static rescanFolder() directly, without an application, a thread or a scene. Running
// it twice on the same folder object shows that a rescan adds what is new and keeps what is there.
TEST(MaterialLibrary, RescanTakesUpNewFilesOnceAndPassesOverALinkBack)
{
    TemporaryFolder disk;
    const QString root = QString::fromStdString(disk / "Materials");
    write(root + "/a.mtl", material("A").toUtf8());
    write(root + "/notes.txt", "not a material");
    LumLibraryFolder folder(root, false);
    LumMaterialLibrary::rescanFolder(&folder, "*.mtl *.zsn");
    ASSERT_EQ(folder.items().size(), 1);

    // A link below the folder that leads back to it would be walked again and again, each round adding the same
    // files under a longer path.
    write(root + "/Sub/b.mtl", material("B").toUtf8());
    ASSERT_TRUE(QFile::link(root, root + "/Sub/up"));
    LumMaterialLibrary::rescanFolder(&folder, "*.mtl *.zsn");
    EXPECT_EQ(folder.items().size(), 1) << "a.mtl is not taken twice";
    // ASSERT and not EXPECT, because front() below needs an element to exist.
    ASSERT_EQ(folder.subFolders().size(), 1);
    LumLibraryFolder* sub = folder.subFolders().front();
    EXPECT_TRUE(sub->subFolders().isEmpty()) << "the link back made a folder";
    ASSERT_EQ(sub->items().size(), 1);
    EXPECT_EQ(sub->items().front()->fileName(), "b.mtl");
}

// The name holds characters that mean something in HTML or in a URL. The tool tip has to escape
// them in its text and still find its picture.
TEST(MaterialLibrary, ToolTipsShowTheThumbnailWhateverTheName)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    write("Materials/paint.mtl", material("Paint #1 <it's 100%?>", "0.8 0.1 0.1").toUtf8());
    Library lib("Materials");
    lib.library.update();
    LumMaterialLibraryItem* item = lib.item("paint.mtl");
    ASSERT_TRUE(item && item->thumbnail);
    // The application's own library, which a window of an earlier test in this process may have made, comes back.
    auto* const before = std::exchange(app->materialLibrary, &lib.library);
    QLabel label(item->toolTip());
    label.adjustSize();
    const QImage shown = label.grab().toImage();
    app->materialLibrary = before;
    // The thumbnail is 128 pixels high, far more than the line of text alone, so this height means
    // that the picture was found and drawn.
    EXPECT_GE(shown.height(), 128);
    // Either way of writing the apostrophe is accepted; the angle brackets have to be escaped.
    EXPECT_TRUE(label.text().contains("Paint #1 &lt;it&#x27;s 100%?&gt;") ||
                label.text().contains("Paint #1 &lt;it's 100%?&gt;"))
        << qPrintable(label.text());
}

// Works on copies, because update() may write into the files it reads. The bytes are recorded
// before that pass and compared after it, so a file that had to be rendered and saved again is
// reported by name.
TEST(MaterialLibrary, TheStarterMaterialsComeWithThumbnailsThatNeedNoRendering)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    QStringList files;
    const QString shipped = LUMETRA_BIN_DIR "/content/Materials";
    for (QDirIterator found(shipped, {"*.mtl"}, QDir::Files, QDirIterator::Subdirectories); found.hasNext();) {
        const QString file = found.next();
        const QString copy = "Materials/" + QDir(shipped).relativeFilePath(file);
        QDir().mkpath(QFileInfo(copy).absolutePath());
        ASSERT_TRUE(QFile::copy(file, copy));
        files.append(copy);
    }
    // Without this, a wrong or empty folder would let the loops below pass with nothing checked.
    ASSERT_GT(files.size(), 50);

    Library lib("Materials");
    std::map<QString, QByteArray> before;
    for (const QString& file : std::as_const(files)) {
        before[file] = read(file);
        // Written by the version that the program names everywhere else.
        EXPECT_TRUE(before[file].contains("v" + LumProduct::versionText().toUtf8() + '\n')) << file.toStdString();
    }
    lib.library.update();
    for (const QString& file : std::as_const(files)) {
        // The lookup goes by bare file name, so starter materials need names that are unique
        // across their subfolders.
        const LumMaterialLibraryItem* item = lib.item(QFileInfo(file).fileName());
        ASSERT_TRUE(item && item->thumbnail) << file.toStdString();
        EXPECT_EQ(item->thumbnail->size(), QSize(128, 128)) << file.toStdString();
        EXPECT_EQ(read(file), before[file]) << file.toStdString() << " was rendered again";
    }

    // A rendered sphere, not a flat swatch: the middle and the corner differ.
    const QImage chrome = *lib.item("Chrome.mtl")->thumbnail;
    // (64, 64) is the centre of the 128 pixel picture and (2, 2) lies in its corner. The next line
    // compares a point above the centre with one below it, where an evenly coloured disc would
    // show no difference.
    EXPECT_NE(chrome.pixel(64, 64), chrome.pixel(2, 2));
    EXPECT_NE(chrome.pixel(64, 40), chrome.pixel(64, 90));
}

// Compares two copies of each starter material: Shipped keeps the picture it came with, and Again
// is handed to the thumbnail program. The average colour of the middle may differ by at most 4 of
// 255 levels in each channel, which leaves room for small rendering differences.
TEST(MaterialLibrary, EachStarterMaterialLooksLikeItsPicture)
{
    // Whatever a file says once it is written is what the editor and the view take: its picture, rendered again
    // from that file, shows the same colour in the middle of the sphere.
    TestApplication app;
    ASSERT_TRUE(app.open());
    const QString shipped = LUMETRA_BIN_DIR "/content/Materials";
    for (QDirIterator found(shipped, {"*.mtl"}, QDir::Files, QDirIterator::Subdirectories); found.hasNext();) {
        const QString file = found.next();
        for (const QString folder : {"Shipped/", "Again/"}) {
            const QString copy = folder + QDir(shipped).relativeFilePath(file);
            QDir().mkpath(QFileInfo(copy).absolutePath());
            ASSERT_TRUE(QFile::copy(file, copy));
        }
    }
    QProcess thumbnails;
    thumbnails.start(LUMETRA_BIN_DIR "/lumetra_thumbnails",
                     {LUMETRA_SOURCE_DIR "/src/desktop/resources/res/startup.zsn",
                      LUMETRA_BIN_DIR "/content/Environments/Materials 2k.hdr", "Again",
                      LUMETRA_BIN_DIR "/content/Textures"});
    // Allows five minutes, since the program works through the whole folder in one run.
    ASSERT_TRUE(thumbnails.waitForFinished(300000));
    ASSERT_EQ(thumbnails.exitCode(), 0) << thumbnails.readAllStandardError().toStdString();

    // Averages a square of 40 by 40 pixels, 44 to 83 in both directions, around the centre of the
    // picture; that makes the 1600 it divides by. Changing the bounds means changing the divisor
    // too.
    const auto middle = [](const QImage& picture) {
        double sum[4] = {};
        for (int y = 44; y < 84; ++y)
            for (int x = 44; x < 84; ++x) {
                const QColor colour = picture.pixelColor(x, y);
                sum[0] += colour.red(), sum[1] += colour.green(), sum[2] += colour.blue(), sum[3] += colour.alpha();
            }
        return std::array<double, 4>{sum[0] / 1600, sum[1] / 1600, sum[2] / 1600, sum[3] / 1600};
    };
    Library before("Shipped"), after("Again");
    before.library.update();
    after.library.update();
    int compared = 0;
    for (LumAbstractLibraryItem* item : before.library.items()) {
        const auto* material = static_cast<LumMaterialLibraryItem*>(item);
        const LumMaterialLibraryItem* again = after.item(item->fileName());
        ASSERT_TRUE(again && material->thumbnail && again->thumbnail) << item->fileName().toStdString();
        const std::array<double, 4> shown = middle(*material->thumbnail), rendered = middle(*again->thumbnail);
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(rendered[channel], shown[channel], 4)
                << item->fileName().toStdString() << " channel " << channel;
        // Something shows there: a light lights what lies about it, and a tool that hides what it covers shows
        // what it cuts. A middle left empty, as of a ring drawn round nothing, looks black in the library.
        const std::string name = item->fileName().toStdString();
        EXPECT_GT(shown[3], 10) << name << " shows nothing in its middle";
        if (name == "Spot.mtl" || name == "Warm Bulb.mtl") {
            // Tells a visible light from a merely non-empty picture: the averaged middle has to be
            // brighter than 120 of 255 in grey.
            EXPECT_GT(qGray(qRgb(shown[0], shown[1], shown[2])), 120) << name << " shows no light";
        }
        if (name == "Spot.mtl") {
            // The beam's pool lies whole on the wall, with the wall unlit about it, not edge-on on the floor.
            const QImage& picture = *material->thumbnail;
            const int pool = qGray(picture.pixel(64, 64));
            // Points near the left, right and upper edges. The centre has to be more than 40 grey
            // levels brighter than each: a centre of 200 passes only if all three lie below 160.
            for (const QPoint beside : {QPoint(6, 64), QPoint(121, 64), QPoint(64, 6)}) {
                EXPECT_GT(pool, qGray(picture.pixel(beside)) + 40) << "no pool of light at the spot's beam";
            }
        }
        ++compared;
    }
    // Guards against a pass in which hardly any items were found to compare.
    EXPECT_GT(compared, 50);
}
