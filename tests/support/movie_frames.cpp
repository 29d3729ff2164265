/*
 * Gets a movie's pictures back through the ffmpeg program and measures how far pictures lie from
 * the expected ones. The raw output has no header, so the caller's size alone decides where each
 * frame begins.
 */
#include "support/movie_frames.h"

#include <QProcess>

#include <algorithm>
#include <cstdlib>

std::vector<QImage> decodedMovieFrames(const QString& movie, QSize size)
{
    QProcess decoder;
    decoder.start("ffmpeg", {"-v", "error", "-i", movie, "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    if (!decoder.waitForFinished(60000) || decoder.exitCode() != 0)
        return {};
    const QByteArray bytes = decoder.readAllStandardOutput();
    // Three bytes a pixel without row padding: 4 by 2 pixels make 24 bytes. An empty size gives 0,
    // with which the loop would never advance.
    const qsizetype frameSize = qsizetype(size.width()) * size.height() * 3;
    std::vector<QImage> frames;
    // An incomplete frame at the end is dropped. The QImage only refers to the bytes, so copy()
    // lets the frame outlive them.
    for (qsizetype at = 0; frameSize > 0 && at + frameSize <= bytes.size(); at += frameSize)
        frames.push_back(QImage(reinterpret_cast<const uchar*>(bytes.constData() + at), size.width(), size.height(),
                                size.width() * 3, QImage::Format_RGB888)
                             .copy());
    return frames;
}

QImage overBlack(const QImage& straight)
{
    QImage shown(straight.size(), QImage::Format_RGB888);
    for (int y = 0; y < straight.height(); ++y)
        for (int x = 0; x < straight.width(); ++x) {
            const QColor c = straight.pixelColor(x, y);
            // Adding 127 rounds to the nearest value: 3 at alpha 128 gives (384 + 127) / 255 = 2,
            // not 1.
            const auto weighed = [&](int channel) { return (channel * c.alpha() + 127) / 255; };
            shown.setPixelColor(x, y, QColor(weighed(c.red()), weighed(c.green()), weighed(c.blue())));
        }
    return shown;
}

int largestDifference(const QImage& shown, const QImage& expected)
{
    // One more than two 8-bit channels can differ by.
    if (shown.size() != expected.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor a = shown.pixelColor(x, y), b = expected.pixelColor(x, y);
            largest = std::max(
                {largest, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
        }
    return largest;
}
