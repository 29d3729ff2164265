/*
 * Builds the command line and environment of an external importer program, runs it, and turns the
 * way it ended into messages for the user. `runMayaImporter` picks an installed version and passes
 * its program name to `runImporter`, which starts the program with `importerArguments` and gives
 * its output to `readScene`. `waitForImporter` collects the outcome and the last error lines, and
 * decides between a failure, a warning and plain success. It reads `failed_`, since a program can
 * finish well and its scene still be refused.
 */
#include "core/scene/platform/files.h"
#include "core/scene/platform/messages.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/languages.h"
#include "desktop/import/import_manager.h"
#include "libs/utility/product.h"

namespace {

/// The last two characters are a backslash and a letter.
constexpr const char* marker = "-OrvaneZSN *\\n";
constexpr const char* vendorFolder = "/Applications/Autodesk/";

// "2012" gives "/Applications/Autodesk/maya2012/Maya.app/Contents/". The slash at the end must
// stay, because callers append a folder name directly.
QByteArray mayaFolder(const QByteArray& version)
{
    return vendorFolder + ("maya" + version) + "/Maya.app/Contents/";
}

// The importer inherits nothing from our own environment, so the folders in which the loader finds
// Maya's libraries have to be named here.
QByteArrayList mayaEnvironment(const QByteArray& version)
{
    const QByteArray folder = mayaFolder(version);
    return {"DYLD_LIBRARY_PATH=" + folder + "MacOS/", "DYLD_FALLBACK_FRAMEWORK_PATH=" + folder + "Frameworks/",
            "MAYA_LOCATION=" + folder};
}

// No installation is looked up: all candidate folders go into one colon-separated list, which the
// dynamic loader searches in order.
QByteArrayList aliasEnvironment()
{
    QByteArrayList folders{"AliasDesign2011/AliasDesign.app", "AliasAutomotive2011/AliasAutomotive",
                           "AliasSurface2011/AliasSurface", "Alias2010/Alias.app"};
    for (const char* version : {"2012", "2013", "2014"})
        for (const QByteArray edition : {"AliasDesign", "AliasAutomotive", "AliasSurface"})
            folders.append(edition + version + '/' + edition + ".app");
    // "AliasDesign2012/AliasDesign.app" becomes
    // "/Applications/Autodesk/AliasDesign2012/AliasDesign.app/Contents/MacOS/".
    for (QByteArray& folder : folders)
        folder = vendorFolder + folder + "/Contents/MacOS/";
    return {"DYLD_LIBRARY_PATH=" + folders.join(':')};
}

QString aliasHint()
{
    return zevImport_manager::tr(
        "Make sure Alias is installed and the path to the Alias binaries is in the environment variable PATH.");
}

} // namespace

// The arguments are positional: four that every importer gets, then those of the format, so a new
// one must not be put between them.
QByteArrayList zevImport_manager::importerArguments(const QByteArray& program) const
{
    const auto number = [](int value) { return QByteArray::number(value); };
    const LumImport_parm& parm = *parm_;
    QByteArrayList arguments{program, marker, QByteArray::fromStdString(parm.file), "-"};
    if (kind_.obj)
        return arguments << number(parm.groupObjects) << number(parm.calculateNormals)
                         << number(parm.keepIndividualParts);

    // The format 'f' never yields an exponent: 0.00001 is passed as "0.000010". Importers of the
    // obj kind have returned before this and get no tessellation.
    arguments << QByteArray::number(parm.tessellation, 'f');
    if (kind_.sketchUp) {
        const QString name = QFileInfo(QString::fromStdString(parm.file)).fileName();
        arguments << (owner_.configuration->defaultTextureFolder() + '/' + name).toUtf8();
        zev_add_path(arguments.last().constData());
    } else if (kind_.alias)
        arguments << number(parm.groupBy) << number(parm.accurateTessellation) << number(parm.separateMaterialsByLayer)
                  << number(parm.keepIndividualParts);
    else if (kind_.proE)
        arguments << number(parm.accurateTessellation);
    return arguments;
}

void zevImport_manager::runImporter(const QByteArray& program)
{
    zev_add_path(qUtf8Printable(QFileInfo(QString::fromStdString(parm_->file)).absolutePath()));

    // One program serves Maya 2012 and 2013.
    const QString executable = QString::fromUtf8(program).replace("maya_2013", "maya_2012");
    // The version comes from the unaltered name: for a program ending in "maya_2013" the 2012
    // executable runs, but with the libraries of the 2013 folder.
    const QByteArrayList environment = kind_.maya    ? mayaEnvironment(program.right(4))
                                       : kind_.alias ? aliasEnvironment()
                                                     : QByteArrayList();
    const QByteArray path = QDir(programFolder).filePath(executable).toUtf8();
    importer_.echoErrors = owner_.optionV;
    if (FILE* output = importer_.start(path, importerArguments(program), environment))
        return readScene(output);

    zev_warning("Could not execute importer\n");
    // A null output means that no process could be made. One that was made but could not execute
    // the program shows up later, as `NotStarted` in `waitForImporter`.
    importer_.wait();
    const QString advice =
        kind_.alias ? aliasHint() : tr("Please reinstall Lumetra or contact %1.").arg(LumProduct::supportAddress);
    fail(tr("Cannot start importer (%1) (error code %2)").arg(QString::fromUtf8(program)).arg(-1) + '\n' + advice);
}

void zevImport_manager::runMayaImporter()
{
    // The newest version comes first, and the first whose MacOS folder exists is used; older ones
    // are not tried if it fails.
    for (const QByteArray version : {"2014", "2013", "2012", "2011"})
        if (QFileInfo(mayaFolder(version) + "MacOS").isDir())
            return runImporter(kind_.program + version);
    fail(tr("Could not find any installation of Maya 2011, 2012 or 2013.\nPlease install Maya and retry."));
}

void zevImport_manager::waitForImporter()
{
    const LumImporterProcess::Outcome outcome = importer_.wait();
    // The reason of an importer that failed comes first, and so does the reason that an importer which finished
    // gave for a result that was refused, such as the reader's errors over a damaged file that yielded no geometry.
    // An importer that crashed gives its last report of an error, not the last words it wrote before it stopped.
    std::string lastReport;
    // The initializer runs for every outcome, so `lastReport` is filled even when the condition is
    // false; the `Finished` case below depends on that.
    if (const std::string reason =
            importer_.lastErrorLine(outcome == LumImporterProcess::Outcome::Crashed, &lastReport);
        outcome != LumImporterProcess::Outcome::Finished || failed_)
        errorDetails_.prepend(QString::fromStdString(reason));
    switch (outcome) {
    case LumImporterProcess::Outcome::Finished:
        // A reader that reported errors and still finished kept what it could read: parts may be missing.
        if (!failed_ && !lastReport.empty())
            warning_ = tr("The file was read with errors, and parts of it may be missing.") + "\n\n" +
                       QString::fromStdString(lastReport);
        return;
    case LumImporterProcess::Outcome::Failed:
        return fail(tr("There was an error importing this file"));
    case LumImporterProcess::Outcome::Crashed:
        // Prepended after the program's own report, so this sentence ends up above it in the
        // details.
        errorDetails_.prepend(tr("The file is damaged: the importer stopped while reading it."));
        return fail(tr("There was an error importing this file"));
    case LumImporterProcess::Outcome::TimedOut: {
        // Rounded up, so that a limit of 90 seconds reads as 2 minutes and one of 30 seconds as 1
        // rather than 0.
        const int minutes = int(std::chrono::ceil<std::chrono::minutes>(importer_.timeLimit).count());
        errorDetails_.prepend(
            lumPlural(tr("The file may be damaged: the importer was still reading it after %n minute(s) and was ended.",
                         nullptr, minutes),
                      minutes));
        return fail(tr("There was an error importing this file"));
    }
    case LumImporterProcess::Outcome::NotStarted:
        return fail(tr("Could not start importer") + (kind_.alias ? '\n' + aliasHint() : QString()));
    case LumImporterProcess::Outcome::Lost:
        zev_warning("Cannot wait for process to exit\n");
        return fail(tr("Failed importing geometry"));
    }
}
