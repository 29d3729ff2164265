#pragma once

#include "desktop/app/pictures/picture_scheme.h"

#include <QCache>

#include <optional>

class zevRT_api;

/// The 50 most recently used pictures, by name. Rich text shows them as "LumCACHE:<name>". For the GUI thread only.
class LumImageCache {
public:
    struct Thumbnail {
        QPixmap pixmap;
        QSize sourceSize;
    };

    /// Null for an unknown name.
    QPixmap pixmap(const QString& name) const;
    void insert(const QString& name, const QPixmap& pixmap);
    void insertIfAbsent(const QString& name, const QPixmap& pixmap);
    QString imageTag(const QString& name) const { return scheme_.imageTag(name); }

    /// Any image file that the renderer reads, kept under its path; `force` makes it anew. An 8-bit image is centred
    /// in its proportions. Others fill the size, and take the brightness and gamma of the scene's environment.
    std::optional<Thumbnail> thumbnail(zevRT_api& api, const QString& path, QSize size = {128, 128},
                                       bool force = false);

private:
    QCache<QString, Thumbnail> entries_{50};
    const LumPictureScheme scheme_{"LumCACHE", [this](const QString& name) { return pixmap(name); }};
};
