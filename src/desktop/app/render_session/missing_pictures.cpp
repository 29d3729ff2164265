#include "desktop/app/render_session/missing_pictures.h"

#include "core/scene/platform/files.h"
#include "core/scene/platform/messages.h"
#include "core/scene/scene.h"
#include "engine_api/api.h"
#include "engine_api/session/textures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <mutex>

namespace {

/// What a picture is to the user: a texture, a label or the bump map of the materials, which the user placed from
/// their Textures and Labels tabs, or the scene's backplate or environment.
enum class Use { Texture, Label, Bump, Backplate, Environment };

struct Missing {
    QString picture;
    QString found; ///< Some other file of its name, used in its place; empty when there is none.
    Use use = Use::Texture;
    bool operator==(const Missing&) const = default;
};

/// The line for a picture found nowhere, and for one found elsewhere, of each use.
struct Lines {
    const char* nowhere;
    const char* elsewhere;
};

Lines linesOf(Use use)
{
    switch (use) {
    case Use::Label:
        return {QT_TRANSLATE_NOOP("LumRenderContext", "Could not find the label picture %1"),
                QT_TRANSLATE_NOOP("LumRenderContext",
                                  "Could not find the label picture %1: %2 of the same name is used in its place.")};
    case Use::Bump:
        return {QT_TRANSLATE_NOOP("LumRenderContext", "Could not find the bump map %1"),
                QT_TRANSLATE_NOOP("LumRenderContext",
                                  "Could not find the bump map %1: %2 of the same name is used in its place.")};
    case Use::Backplate:
        return {QT_TRANSLATE_NOOP("LumRenderContext", "Could not find the backplate %1"),
                QT_TRANSLATE_NOOP("LumRenderContext",
                                  "Could not find the backplate %1: %2 of the same name is used in its place.")};
    case Use::Environment:
        return {
            QT_TRANSLATE_NOOP("LumRenderContext", "Could not find the environment image %1"),
            QT_TRANSLATE_NOOP("LumRenderContext",
                              "Could not find the environment image %1: %2 of the same name is used in its place.")};
    case Use::Texture:
        break;
    }
    return {
        QT_TRANSLATE_NOOP("LumRenderContext", "Could not find texture %1"),
        QT_TRANSLATE_NOOP("LumRenderContext", "Could not find texture %1: %2 of the same name is used in its place.")};
}

QString lineFor(const Missing& missing)
{
    const QString picture = QDir::toNativeSeparators(missing.picture);
    const Lines lines = linesOf(missing.use);
    if (missing.found.isEmpty())
        return QCoreApplication::translate("LumRenderContext", lines.nowhere).arg(picture);
    return QCoreApplication::translate("LumRenderContext", lines.elsewhere)
        .arg(picture, QDir::toNativeSeparators(missing.found));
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
    const std::vector<std::string> names = api.texture_names(true);
    zevRT_texture_list ofParts;
    if (const zevScene* scene = api.scene(); scene && scene->root) {
        const std::lock_guard lock(api);
        ofParts.add(*scene->root);
    }
    return linesFor(
        names,
        [&](const std::string& name, const std::optional<std::string>& found) {
            return foundAsTheSceneNamesIt(name, found) ||
                   (found && placed.contains(QFileInfo(QString::fromStdString(*found)).absoluteFilePath()));
        },
        [&](const std::string& name) {
            if (name == backplate)
                return Use::Backplate;
            if (name == environment)
                return Use::Environment;
            const zevRT_picture_use use = ofParts.use_of(name);
            return use == zevRT_picture_use::Label  ? Use::Label
                   : use == zevRT_picture_use::Bump ? Use::Bump
                                                    : Use::Texture;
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
