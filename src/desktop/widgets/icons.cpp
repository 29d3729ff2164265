/*
 * Draws SVG icons in the palette's present text colour. The engine behind each QIcon keeps just
 * the resource path; on painting it reads the palette, looks in the shared pixmap cache and
 * renders the file if nothing is found. The colour is part of the cache key, so a new theme needs
 * no reset.
 */
#include "desktop/widgets/icons.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {

constexpr qreal disabledOpacity = 0.35;

class ThemedIcon final : public QIconEngine {
public:
    explicit ThemedIcon(QString path) : path_(std::move(path)) {}

    QIconEngine* clone() const override { return new ThemedIcon(path_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize size = actualSize(rect.size(), mode, state);
        QRect target({}, size);
        target.moveCenter(rect.center());
        // The target is in logical pixels, the picture in device pixels: at a ratio of 2, a 16 x
        // 16 target gets a 32 x 32 picture.
        painter->drawPixmap(target, pixmap(size * painter->device()->devicePixelRatio(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // The largest square that fits: 24 x 16 gives 16 x 16.
        return QSize(1, 1).scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QString ink = QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText).name();
        const QSize fitted = actualSize(size, mode, state);
        const QString key = QStringLiteral("%1 %2 %3 %4").arg(path_, ink).arg(fitted.width()).arg(mode);
        QPixmap pixmap;
        // An empty size gives a null pixmap and stays out of the cache.
        if (!fitted.isEmpty() && !QPixmapCache::find(key, &pixmap)) {
            pixmap = render(fitted, ink, mode == QIcon::Disabled ? disabledOpacity : 1);
            QPixmapCache::insert(key, pixmap);
        }
        return pixmap;
    }

private:
    QPixmap render(const QSize& size, const QString& ink, qreal opacity) const
    {
        QFile file(path_);
        file.open(QIODevice::ReadOnly);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the image is converted.
            QPainter painter(&image);
            QSvgRenderer(file.readAll().replace("currentColor", ink.toLatin1())).render(&painter);
            // Multiplies what is drawn by the fill's alpha; the fill's colour does not show.
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.fillRect(image.rect(), QColor::fromRgbF(0, 0, 0, float(opacity)));
        }
        return QPixmap::fromImage(image);
    }

    QString path_;
};

} // namespace

QIcon lumIcon(const QString& name)
{
    const QString path = QStringLiteral(":/ui/%1.svg").arg(name);
    if (!QFile::exists(path)) {
        qWarning("There is no icon \"%s\"", qUtf8Printable(name));
        return {};
    }
    // The QIcon owns the engine.
    return QIcon(new ThemedIcon(path));
}
