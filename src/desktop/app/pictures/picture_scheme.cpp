#include "desktop/app/pictures/picture_scheme.h"

#include <QTextDocument>
#include <QUrl>

namespace {

/// By scheme, in lower case as URLs give it.
QHash<QString, LumPictureScheme::Source>& sources()
{
    static QHash<QString, LumPictureScheme::Source> sources;
    return sources;
}

QVariant providePicture(const QUrl& url)
{
    const LumPictureScheme::Source source = sources().value(url.scheme());
    const QPixmap picture = source ? source(url.path()) : QPixmap();
    return picture.isNull() ? QVariant() : QVariant(picture);
}

} // namespace

LumPictureScheme::LumPictureScheme(const QString& scheme, Source source) : scheme_(scheme)
{
    sources().insert(scheme.toLower(), std::move(source));
    QTextDocument::setDefaultResourceProvider(providePicture);
}

LumPictureScheme::~LumPictureScheme()
{
    sources().remove(scheme_.toLower());
}

QString LumPictureScheme::imageTag(const QString& name) const
{
    return QString("<img src='%1:%2'/>").arg(scheme_, QUrl::toPercentEncoding(name));
}
