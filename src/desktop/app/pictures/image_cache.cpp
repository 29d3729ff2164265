#include "desktop/app/pictures/image_cache.h"

#include "core/scene/image/image.h"
#include "core/scene/image/image_db.h"
#include "core/scene/platform/messages.h"
#include "engine_api/api.h"
#include "engine_api/realtime/gamma_table.h"

#include <QPainter>

namespace {

QImage centred(const zevImage& image, QSize size)
{
    const QImage pixels(static_cast<const uchar*>(image.data()), image.width(), image.height(),
                        qsizetype(image.row_bytes()),
                        image.channels() == 4 ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const QImage fitted = pixels.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter(&result).drawImage((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2, fitted);
    return result;
}

/// The mean of the pixels that fall into one cell of a grid over the image.
zevColor meanOfCell(const zevImage& image, QSize grid, int column, int row)
{
    const int left = column * image.width() / grid.width();
    const int bottom = row * image.height() / grid.height();
    const int right = std::max(left + 1, (column + 1) * image.width() / grid.width());
    const int top = std::max(bottom + 1, (row + 1) * image.height() / grid.height());
    const bool isGrey = image.channels() == 1;

    zevColor sum(0, 0, 0);
    float pixel[zevImage::MaxChannels] = {};
    for (int y = bottom; y < top; ++y)
        for (int x = left; x < right; ++x)
            if (image.get_pixel(pixel, x, y))
                sum += zevColor(pixel[0], pixel[isGrey ? 0 : 1], pixel[isGrey ? 0 : 2]);
    return sum / float((right - left) * (top - bottom));
}

QImage toneMapped(const zevImage& image, QSize size, zevRT_api& api)
{
    zevRT_settings settings;
    api.get_settings(settings, ZEVRT_SETTINGS_ENVIRONMENT_BRIGHTNESS | ZEVRT_SETTINGS_ENVIRONMENT_GAMMA);
    const zevGamma_table table(settings.environment_brightness, settings.environment_gamma);

    QImage result(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            table.to_bytes(meanOfCell(image, size, x, y), result.scanLine(y) + 3 * x);
    return result;
}

} // namespace

QPixmap LumImageCache::pixmap(const QString& name) const
{
    const Thumbnail* entry = entries_.object(name);
    return entry ? entry->pixmap : QPixmap();
}

void LumImageCache::insert(const QString& name, const QPixmap& pixmap)
{
    entries_.insert(name, new Thumbnail{pixmap, pixmap.size()});
}

void LumImageCache::insertIfAbsent(const QString& name, const QPixmap& pixmap)
{
    if (!entries_.contains(name))
        insert(name, pixmap);
}

std::optional<LumImageCache::Thumbnail> LumImageCache::thumbnail(zevRT_api& api, const QString& path, QSize size,
                                                                 bool force)
{
    if (const Thumbnail* kept = entries_.object(path); kept && !force && kept->pixmap.size() == size)
        return *kept;

    const zevImage* image = zev_image_load(*api.scene(), qUtf8Printable(path), true);
    if (!image) {
        zev_warning("Cannot open file \"%s\"\n", qUtf8Printable(path));
        return std::nullopt;
    }
    const QImage bottomUp =
        image->element_type() == zevImage::Byte ? centred(*image, size) : toneMapped(*image, size, api);
    const Thumbnail made{QPixmap::fromImage(bottomUp.mirrored()), {image->width(), image->height()}};
    zev_image_free(*api.scene(), image);

    entries_.insert(path, new Thumbnail(made));
    return made;
}
