/*
 * Chooses, repairs and searches the folders in which resources of each kind live. One table links
 * a kind to its standard folder name and to the setting that holds its path or paths. On a first
 * start the standard folders are created, starter content is brought in, the settings are pointed
 * at the folders and then saved. The lookup functions work on the folder lists: they find a file
 * by name or hand picture folders to `zev_add_path`.
 */
#include "core/scene/platform/files.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/config/starter_content.h"
#include "libs/utility/files.h"

#include <QDirIterator>
#include <QSet>

namespace {

/// A kind has either a single folder or a list of them.
struct Resource {
    LumResourceKind kind;
    const char* name;
    QString LumSettings::*single;
    LumFolderList LumSettings::*list;
};

using enum LumResourceKind;

// Each row sets exactly one of the two member pointers; ensureDefaultFolders() uses `list`
// whenever `single` is null.
constexpr Resource resources[] = {
    {Renderings, "Renderings", &LumSettings::renderingsFolder, nullptr},
    {Scenes, "Scenes", &LumSettings::scenesFolder, nullptr},
    {Animations, "Animations", &LumSettings::animationsFolder, nullptr},
    {Backplates, "Backplates", nullptr, &LumSettings::backplateFolders},
    {Textures, "Textures", nullptr, &LumSettings::textureFolders},
    {Environments, "Environments", nullptr, &LumSettings::environmentFolders},
    {Materials, "Materials", nullptr, &LumSettings::materialFolders},
    {Colors, "Colors", nullptr, &LumSettings::colorFolders},
    {MaterialTemplates, "MaterialTemplates", nullptr, &LumSettings::materialTemplateFolders},
};

/// `visited` ends the search in a cycle of links.
QString search(const QString& name, const QDir& folder, QSet<QString>& visited)
{
    const QString identity = folder.canonicalPath();
    if (visited.contains(identity))
        return {};
    visited.insert(identity);

    // A match in the folder itself wins over deeper ones; after that, each child's whole tree is
    // searched before the next child.
    if (folder.exists(name))
        return folder.absoluteFilePath(name);
    for (QDirIterator children(folder.absolutePath(), QDir::Dirs | QDir::NoDotAndDotDot); children.hasNext();)
        if (const QString found = search(name, children.next(), visited); !found.isEmpty())
            return found;
    return {};
}

} // namespace

QString LumConfigurationContext::standardFolder(LumResourceKind kind) const
{
    // The search result is used unchecked, so a kind must have a row in the table. With /r as the
    // resource folder, Scenes gives /r/Scenes.
    return QDir(resourceFolder).filePath(std::ranges::find(resources, kind, &Resource::kind)->name);
}

void LumConfigurationContext::provideFolder(LumFolderList& folders, LumResourceKind kind) const
{
    if (folders.isEmpty()) {
        setDefaultFolder(folders, standardFolder(kind));
        QDir().mkdir(standardFolder(kind));
    }
}

void LumConfigurationContext::prepareFirstStart()
{
    const QString content = applicationFolder + "/content";
    if (QFile::exists(configurationFileName)) {
        lumBringStarterContent(content, resourceFolder, false);
        return;
    }
    for (const Resource& resource : resources)
        if (const QString folder = standardFolder(resource.kind); !QDir().mkpath(folder))
            qWarning() << "Could not create the folder" << folder;
    lumBringStarterContent(content, resourceFolder, true);
    ensureDefaultFolders();
    save();
}

QList<LumResourceKind> LumConfigurationContext::ensureDefaultFolders()
{
    QList<LumResourceKind> missing;
    for (const auto& [kind, name, single, list] : resources) {
        const QString current = single ? this->*single : defaultFolder(this->*list);
        // An empty path fails isDir(), but "." would pass as the current folder, so it is ruled
        // out by name and replaced as well.
        if (current != u"." && QFileInfo(current).isDir())
            continue;

        const QString folder = standardFolder(kind);
        if (single)
            this->*single = folder;
        else
            setDefaultFolder(this->*list, folder);
        // The setting has been changed by now even if the standard folder does not exist; the kind
        // is reported only in that case.
        if (!QFileInfo(folder).isDir())
            missing.append(kind);
    }
    return missing;
}

QString LumConfigurationContext::defaultFolder(const LumFolderList& folders)
{
    // The first entry stands in when none is marked or the marked path is empty. An empty list
    // gives an empty path, because value(0) then returns a default entry.
    const auto marked = std::ranges::find_if(folders, &LumFolderEntry::isDefault);
    return marked != folders.end() && !marked->path.isEmpty() ? marked->path : folders.value(0).path;
}

void LumConfigurationContext::setDefaultFolder(LumFolderList& folders, const QString& path)
{
    // Paths are compared as plain text. With A marked and B not, choosing B unmarks A and makes B
    // the writable default; choosing C unmarks both and appends C.
    for (LumFolderEntry& entry : folders) {
        entry.isDefault = entry.path == path;
        if (entry.isDefault)
            entry.readOnly = false;
    }
    if (std::ranges::none_of(folders, &LumFolderEntry::isDefault))
        folders.append({.path = path, .isDefault = true});
}

QString LumConfigurationContext::resolveEnvironmentFile(const QString& path) const
{
    // `name` changes only on a hit, so each folder is searched for the same file name.
    QString name = fileNameOf(path, true);
    for (const LumFolderEntry& folder : environmentFolders)
        if (findFileInFolder(name, folder.path))
            return name;
    return path;
}

bool LumConfigurationContext::findFileInFolder(QString& name, const QString& folder)
{
    QSet<QString> visited;
    const QString found = name.isEmpty() ? QString() : search(name, folder, visited);
    if (!found.isEmpty())
        name = found;
    return !found.isEmpty();
}

void addSearchPathRecursive(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    zev_add_path(qUtf8Printable(folder));
    // Without the FollowSymlinks flag the iterator does not descend into linked folders, so a
    // cycle of links cannot keep it going.
    for (QDirIterator below(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories); below.hasNext();)
        zev_add_path(qUtf8Printable(below.next()));
}

void addPictureFoldersToSearchPath(const LumConfigurationContext& configuration, const QString& applicationPath)
{
    zev_add_path(qUtf8Printable(QFileInfo(applicationPath).absolutePath() + "/content/Environments"));
    for (const LumFolderList* folders :
         {&configuration.textureFolders, &configuration.environmentFolders, &configuration.backplateFolders})
        for (const LumFolderEntry& folder : *folders)
            addSearchPathRecursive(folder.path);
}
