/*
 * Writes 5,000 small PNG files, then prints how long the library takes to scan them, fill a page,
 * scroll and search. Two scans share one cache path, so the second can use what the first left
 * there. A third library over the same root feeds a page, whose list is stepped through by its
 * scroll bar while each repaint is timed. Only the item counts and the opening of the application
 * are checked; the times are for a person to read.
 */
#include "desktop/library/image_library.h"
#include "desktop/library/library_list_widget.h"
#include "desktop/library/library_page.h"
#include "support/test_application.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cstdio>

/// Figures for a library of 5,000 images; it runs only when LUMETRA_MEASURE is set, and asserts nothing on speed.
TEST(LibraryMeasure, FiveThousandImages)
{
    if (qEnvironmentVariableIsEmpty("LUMETRA_MEASURE"))
        GTEST_SKIP() << "set LUMETRA_MEASURE to measure";
    TestApplication app;
    ASSERT_TRUE(app.open());
    constexpr int folders = 50, perFolder = 100;
    QImage image(160, 120, QImage::Format_RGB888);
    for (int f = 0; f < folders; ++f) {
        const QString folder = QString("Big/Folder %1").arg(f);
        QDir().mkpath(folder);
        for (int i = 0; i < perFolder; ++i) {
            // The hue must stay below 360, so it wraps: folder 3, picture 70 gives 370 % 360 = 10.
            image.fill(QColor::fromHsv((f * perFolder + i) % 360, 200, 200));
            image.save(QString("%1/picture %2.png").arg(folder).arg(i), "PNG", 100);
        }
    }
    const QString root = QDir::current().absoluteFilePath("Big");
    const QString cache = QDir::current().absoluteFilePath("big_cache");
    // Each call builds a new library, so nothing held in memory carries over and only the cache
    // path links one scan to the next.
    const auto scan = [&](const char* what) {
        LumImageLibrary library({new LumLibraryFolder(root, false)}, {128, 128}, cache, "*.png");
        QElapsedTimer timer;
        timer.start();
        library.update();
        std::printf("%s: %lld ms for %lld items\n", what, timer.elapsed(), qlonglong(library.items().size()));
        return library.items().size();
    };
    EXPECT_EQ(scan("first scan, every image decoded"), folders * perFolder);
    EXPECT_EQ(scan("second scan, from the cache file"), folders * perFolder);

    LumImageLibrary library({new LumLibraryFolder(root, false)}, {128, 128}, cache, "*.png");
    LumLibraryPage page(&library, "lumetra/texture-data", "lumetra/multi-texture-data", Textures, 1);
    page.resize(460, 700);
    page.show();
    QElapsedTimer timer;
    timer.start();
    page.initializeData();
    std::printf("page filled by its update run: %lld ms\n", timer.elapsed());
    page.onIconSize(64);
    // Lets the layout posted by the new icon size run first, since the loop below reads the scroll
    // bar's range.
    QCoreApplication::processEvents();

    QScrollBar* bar = page.iconList()->verticalScrollBar();
    std::vector<qint64> frames;
    // Steps are a quarter of a page. The lower bound of 1 keeps the loop moving when a page step
    // under 4 divides to 0. A maximum of 0 still gives one frame, so the figures below have a
    // value to index.
    for (int value = 0; value <= bar->maximum(); value += std::max(1, bar->pageStep() / 4)) {
        timer.restart();
        bar->setValue(value);
        // repaint() paints before it returns, whereas update() would only queue the work and leave
        // it out of the time.
        page.iconList()->viewport()->repaint();
        frames.push_back(timer.nsecsElapsed() / 1000);
    }
    std::sort(frames.begin(), frames.end());
    // Positions in the sorted times: 200 frames give index 100 for the median, 198 for the 99th
    // percentile and 199 for the worst.
    std::printf("scrolling: %zu steps, median %lld us, 99th percentile %lld us, worst %lld us a frame\n", frames.size(),
                frames[frames.size() / 2], frames[frames.size() * 99 / 100], frames.back());
    timer.restart();
    page.searchEdit()->setText("picture 7");
    std::printf("search over all entries: %lld ms\n", timer.elapsed());
}
