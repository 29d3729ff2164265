#include "desktop/app/render_session/missing_pictures.h"

#include "core/scene/platform/files.h"
#include "core/scene/platform/messages.h"
#include "engine_api/api.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

using Elsewhere = QList<std::pair<QString, QString>>;

QStringList missingLines(const QStringList& missing, const Elsewhere& elsewhere)
{
    QStringList lines;
    for (const QString& picture : missing)
        lines.append(QCoreApplication::translate("LumRenderContext", "Could not find texture %1")
                         .arg(QDir::toNativeSeparators(picture)));
    for (const auto& [picture, found] : elsewhere)
        lines.append(QCoreApplication::translate("LumRenderContext",
                                                 "Could not find texture %1: %2 of the same name is used in its place.")
                         .arg(QDir::toNativeSeparators(picture), QDir::toNativeSeparators(found)));
    return lines;
}

/// The lines for those of `names` that are not where they are named, as `whereNamed` tells from a name and what the
/// search found for it.
template <typename WhereNamed>
QStringList linesFor(const std::vector<std::string>& names, WhereNamed whereNamed)
{
    QStringList missing;
    Elsewhere elsewhere;
    for (const std::string& name : names) {
        const std::optional<std::string> found = zev_fpath(name.c_str());
        if (whereNamed(name, found))
            continue;
        const QString picture = QString::fromStdString(name);
        if (!found) {
            if (!missing.contains(picture))
                missing.append(picture);
            continue;
        }
        const std::pair<QString, QString> taken{picture, QFileInfo(QString::fromStdString(*found)).absoluteFilePath()};
        if (!elsewhere.contains(taken))
            elsewhere.append(taken);
    }
    return missingLines(missing, elsewhere);
}

/// As a scene names a picture: at its path, or by that relative path in one of the search folders.
bool foundAsTheSceneNamesIt(const std::string& name, const std::optional<std::string>& found)
{
    return found && (*found == name || found->ends_with(name));
}

} // namespace

QStringList lumMissingPictures(zevRT_api& api, const QStringList& placed)
{
    // A picture is looked for as the scene names it and in the search folders; failing that, by its file name alone.
    return linesFor(api.texture_names(true), [&](const std::string& name, const std::optional<std::string>& found) {
        return foundAsTheSceneNamesIt(name, found) ||
               (found && placed.contains(QFileInfo(QString::fromStdString(*found)).absoluteFilePath()));
    });
}

QStringList lumMissingPicturesOfImport(const std::vector<std::string>& names, const QString& folder, bool scene)
{
    return linesFor(names, [&](const std::string& name, const std::optional<std::string>& found) {
        return scene ? foundAsTheSceneNamesIt(name, found)
                     : QFileInfo(QDir(folder).filePath(QString::fromStdString(name))).isFile();
    });
}

void lumWarnOfMissingPictures(zevRT_api& api)
{
    for (const QString& line : lumMissingPictures(api))
        zev_important("Warning: %s\n", qUtf8Printable(line));
}
