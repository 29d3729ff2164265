#include "desktop/app/render_session/missing_pictures.h"

#include "core/scene/platform/files.h"
#include "core/scene/platform/messages.h"
#include "engine_api/api.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>

QStringList lumMissingPictures(zevRT_api& api, const QStringList& placed)
{
    // A picture is looked for as the scene names it and in the search folders; failing that, by its file name alone.
    QStringList missing;
    QList<std::pair<QString, QString>> elsewhere;
    for (const std::string& name : api.texture_names(true)) {
        const QString picture = QString::fromStdString(name);
        const std::optional<std::string> found = zev_fpath(name.c_str());
        if (!found) {
            if (!missing.contains(picture))
                missing.append(picture);
        } else if (*found != name && !found->ends_with(name)) {
            const std::pair<QString, QString> taken{picture,
                                                    QFileInfo(QString::fromStdString(*found)).absoluteFilePath()};
            if (!elsewhere.contains(taken) && !placed.contains(taken.second))
                elsewhere.append(taken);
        }
    }
    QStringList lines;
    for (const QString& picture : std::as_const(missing))
        lines.append(QCoreApplication::translate("LumRenderContext", "Could not find texture %1")
                         .arg(QDir::toNativeSeparators(picture)));
    for (const auto& [picture, found] : std::as_const(elsewhere))
        lines.append(QCoreApplication::translate("LumRenderContext",
                                                 "Could not find texture %1: %2 of the same name is used in its place.")
                         .arg(QDir::toNativeSeparators(picture), QDir::toNativeSeparators(found)));
    return lines;
}

void lumWarnOfMissingPictures(zevRT_api& api)
{
    for (const QString& line : lumMissingPictures(api))
        zev_important("Warning: %s\n", qUtf8Printable(line));
}
