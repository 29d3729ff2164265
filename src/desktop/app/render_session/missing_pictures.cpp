#include "desktop/app/render_session/missing_pictures.h"

#include "core/scene/platform/files.h"
#include "core/scene/platform/messages.h"
#include "engine_api/api.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

/// What a picture is to the user: the scene's backplate, its environment, or a texture of its materials.
enum class Use { Texture, Backplate, Environment };

struct Missing {
    QString picture;
    QString found; ///< Some other file of its name, used in its place; empty when there is none.
    Use use = Use::Texture;
    bool operator==(const Missing&) const = default;
};

QString lineFor(const Missing& missing)
{
    const QString picture = QDir::toNativeSeparators(missing.picture);
    const QString found = QDir::toNativeSeparators(missing.found);
    switch (missing.use) {
    case Use::Backplate:
        if (found.isEmpty())
            return QCoreApplication::translate("LumRenderContext", "Could not find the backplate %1").arg(picture);
        return QCoreApplication::translate("LumRenderContext",
                                           "Could not find the backplate %1: %2 of the same name is used in its place.")
            .arg(picture, found);
    case Use::Environment:
        if (found.isEmpty())
            return QCoreApplication::translate("LumRenderContext", "Could not find the environment image %1")
                .arg(picture);
        return QCoreApplication::translate(
                   "LumRenderContext",
                   "Could not find the environment image %1: %2 of the same name is used in its place.")
            .arg(picture, found);
    case Use::Texture:
        break;
    }
    if (found.isEmpty())
        return QCoreApplication::translate("LumRenderContext", "Could not find texture %1").arg(picture);
    return QCoreApplication::translate("LumRenderContext",
                                       "Could not find texture %1: %2 of the same name is used in its place.")
        .arg(picture, found);
}

/// The lines for those of `names` that are not where they are named, as `whereNamed` tells from a name and what the
/// search found for it; `useOf` tells what a name is for. Those found nowhere come first.
template <typename WhereNamed, typename UseOf>
QStringList linesFor(const std::vector<std::string>& names, WhereNamed whereNamed, UseOf useOf)
{
    QList<Missing> nowhere;
    QList<Missing> elsewhere;
    for (const std::string& name : names) {
        const std::optional<std::string> found = zev_fpath(name.c_str());
        if (whereNamed(name, found))
            continue;
        Missing missing{QString::fromStdString(name), {}, useOf(name)};
        if (found)
            missing.found = QFileInfo(QString::fromStdString(*found)).absoluteFilePath();
        QList<Missing>& list = found ? elsewhere : nowhere;
        if (!list.contains(missing))
            list.append(missing);
    }
    QStringList lines;
    for (const Missing& missing : nowhere + elsewhere)
        lines.append(lineFor(missing));
    return lines;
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
    const std::string backplate = api.backplate_image(), environment = api.environment_image();
    return linesFor(
        api.texture_names(true),
        [&](const std::string& name, const std::optional<std::string>& found) {
            return foundAsTheSceneNamesIt(name, found) ||
                   (found && placed.contains(QFileInfo(QString::fromStdString(*found)).absoluteFilePath()));
        },
        [&](const std::string& name) {
            return name == backplate ? Use::Backplate : name == environment ? Use::Environment : Use::Texture;
        });
}

QStringList lumMissingPicturesOfImport(const std::vector<std::string>& names, const QString& folder, bool scene)
{
    return linesFor(
        names,
        [&](const std::string& name, const std::optional<std::string>& found) {
            return scene ? foundAsTheSceneNamesIt(name, found)
                         : QFileInfo(QDir(folder).filePath(QString::fromStdString(name))).isFile();
        },
        [](const std::string&) { return Use::Texture; });
}

void lumWarnOfMissingPictures(zevRT_api& api)
{
    for (const QString& line : lumMissingPictures(api))
        zev_important("Warning: %s\n", qUtf8Printable(line));
}
