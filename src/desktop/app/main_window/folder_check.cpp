/*
 * Asks the user for a new folder for each resource kind that `ensureDefaultFolders` returns, and
 * writes the answer into the settings. The kind is the index into a table whose row gives the
 * label and the setting to write, so one loop serves them all. The first question that the user
 * declines ends the loop with false.
 */
#include "desktop/app/main_window/folder_check.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/main_window/main_window.h"
#include "libs/utility/shell.h"

namespace {

/// A kind of resource has either one folder or a list of them.
struct FolderSetting {
    const char* label;
    // Exactly one of the two member pointers is set in each row; a null `single` sends the check
    // to `list`.
    QString LumSettings::*single;
    LumFolderList LumSettings::*list;
};

/// In the order of `LumResourceKind`.
constexpr FolderSetting folderSettings[] = {
    {QT_TRANSLATE_NOOP("LumMainWindow", "Screenshot folder"), &LumSettings::renderingsFolder, nullptr},
    {QT_TRANSLATE_NOOP("LumMainWindow", "Backplate folder"), nullptr, &LumSettings::backplateFolders},
    {QT_TRANSLATE_NOOP("LumMainWindow", "Texture folder"), nullptr, &LumSettings::textureFolders},
    {QT_TRANSLATE_NOOP("LumMainWindow", "Environment folder"), nullptr, &LumSettings::environmentFolders},
    {QT_TRANSLATE_NOOP("LumMainWindow", "Scene folder"), &LumSettings::scenesFolder, nullptr},
    {QT_TRANSLATE_NOOP("LumMainWindow", "Material folder"), nullptr, &LumSettings::materialFolders},
    {QT_TRANSLATE_NOOP("LumMainWindow", "Animation folder"), &LumSettings::animationsFolder, nullptr},
    {QT_TRANSLATE_NOOP("LumMainWindow", "Color folder"), nullptr, &LumSettings::colorFolders},
    {QT_TRANSLATE_NOOP("LumMainWindow", "Material template folder"), nullptr, &LumSettings::materialTemplateFolders},
};

QString askForFolder(const QString& label, const QString& start)
{
    LumShell::warning(nullptr, LumMainWindow::tr("Invalid folder"),
                      LumMainWindow::tr("%1 is invalid. Please choose another folder.").arg(label));
    return LumShell::chooseFolder(nullptr, LumMainWindow::tr("Select %1").arg(label), start);
}

} // namespace

bool checkResourceFolders(LumConfigurationContext& configuration)
{
    for (const LumResourceKind kind : configuration.ensureDefaultFolders()) {
        const auto& [label, single, list] = folderSettings[int(kind)];
        // Only a single folder gives the chooser its present value to start from; for a list the
        // start is empty.
        const QString folder = askForFolder(LumMainWindow::tr(label), single ? configuration.*single : QString());
        // Folders accepted in earlier rounds stay set when a later one is declined.
        if (folder.isEmpty()) {
            LumShell::critical(nullptr, LumMainWindow::tr("Lumetra Error"),
                               LumMainWindow::tr("Lumetra is not set up corrected.\nPlease reinstall."));
            return false;
        }
        // A list loses its former entries: the chosen folder becomes its one entry and the
        // default.
        if (single)
            configuration.*single = folder;
        else
            configuration.*list = {{.path = folder, .isDefault = true}};
    }
    return true;
}
