/*
 * Tests the picture cache of the desktop program at three levels: the bounded store of named
 * pixmaps, the image tags that rich text resolves through it, and the thumbnails it makes from
 * image files. The first two tests make a cache of their own; the others use the cache of an
 * opened TestApplication, whose render API the thumbnail calls take. Pictures are filled with
 * plain colours, so that one pixel tells whether the right picture was drawn in the right place.
 */
#include "desktop/app/pictures/image_cache.h"

#include "support/test_application.h"

#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QPixmap filled(QColor color, QSize size = {40, 40})
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

} // namespace

TEST(ImageCache, EvictsTheLeastRecentlyUsedOfFifty)
{
    LumImageCache cache;
    for (int name = 0; name < 50; ++name)
        cache.insert(QString::number(name), filled(Qt::red));
    // Fifty names fill the cache. Reading "0" makes it recently used, while insertIfAbsent finds
    // "1" taken and does not refresh it, so the fifty-first name pushes out "1" and not "0".
    cache.pixmap("0");
    cache.insertIfAbsent("1", filled(Qt::blue));
    cache.insert("50", filled(Qt::red));
    EXPECT_TRUE(cache.pixmap("1").isNull());
    EXPECT_FALSE(cache.pixmap("0").isNull());
    EXPECT_FALSE(cache.pixmap("2").isNull());
}

TEST(ImageCache, RichTextShowsItsPictures)
{
    LumImageCache cache;
    // Quote, hash, percent and question mark have meanings in HTML attributes or URLs, so the name
    // survives only if imageTag encodes it in a form that the lookup turns back.
    const QString awkward = "/größe/it's #1 at 100%?.zsn";
    cache.insert("x", filled(Qt::red));
    cache.insert(awkward, filled(Qt::red));
    for (const QString& tag : {QString("<img src='LumCACHE:x'/>"), cache.imageTag(awkward)})
        EXPECT_EQ(QLabel(tag).grab().toImage().pixelColor(30, 30), Qt::red) << qPrintable(tag);
}

TEST(ImageCache, CentresEightBitImagesUpright)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    QPixmap source = filled(Qt::blue, {400, 200});
    QPainter(&source).fillRect(0, 0, 400, 100, Qt::red);
    source.save("wide.png");

    const auto thumbnail = app->imageCache->thumbnail(app.api(), "wide.png");
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->sourceSize, QSize(400, 200));
    const QImage image = thumbnail->pixmap.toImage();
    ASSERT_EQ(image.size(), QSize(128, 128));
    // 400 x 200 scaled to a width of 128 is 64 high. Centred in 128 rows it covers rows 32 to 95,
    // red above blue, with transparent bands outside.
    EXPECT_EQ(image.pixelColor(0, 31).alpha(), 0);
    EXPECT_EQ(image.pixelColor(0, 32), Qt::red);
    EXPECT_EQ(image.pixelColor(127, 95), Qt::blue);
    EXPECT_EQ(image.pixelColor(127, 96).alpha(), 0);
    EXPECT_FALSE(app->imageCache->thumbnail(app.api(), "missing.png"));
}

TEST(ImageCache, ExposesFloatImagesLikeTheEnvironmentWhenForced)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    app.folder.write("grey.hdr", "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 1\n\x80\x80\x80\x7f"); // 0.25
    const auto greyAt = [&](float brightness, bool force) {
        zevRT_settings settings;
        settings.environment_brightness = brightness;
        settings.environment_gamma = 1;
        app.api().set_settings(settings, ZEVRT_SETTINGS_ENVIRONMENT_BRIGHTNESS | ZEVRT_SETTINGS_ENVIRONMENT_GAMMA);
        return app->imageCache->thumbnail(app.api(), "grey.hdr", {128, 128}, force)
            .value()
            .pixmap.toImage()
            .pixelColor(5, 5)
            .red();
    };
    // At gamma 1 the pixel is 0.25 * 255, about 64. Brightness 2 changes that only when forced, to
    // about 128.
    EXPECT_NEAR(greyAt(1, false), 64, 1);
    EXPECT_NEAR(greyAt(2, false), 64, 1);
    EXPECT_NEAR(greyAt(2, true), 128, 1);
}
