#pragma once

#include <QPixmap>

#include <functional>

/// While it lives, rich text in any label or tooltip takes the pictures "<scheme>:<name>" from a function. For the
/// GUI thread only.
class LumPictureScheme {
public:
    /// Gives a null pixmap for an unknown name.
    using Source = std::function<QPixmap(const QString& name)>;

    LumPictureScheme(const QString& scheme, Source source);
    ~LumPictureScheme();
    Q_DISABLE_COPY_MOVE(LumPictureScheme)

    /// The rich text that shows a picture, whatever characters its name has.
    QString imageTag(const QString& name) const;

private:
    const QString scheme_;
};
