/*
 * Holds one thumbnail as raw pixels, turns it into a pixmap, and moves it in and out of the cache
 * stream. Byte kinds are shown straight from bytePixels; for the float kind floatPixels is the
 * source and bytePixels only the latest tone-mapped result, made through the process-wide gamma
 * table. An entry is filled by read, may hand its contents to another item through copyFrom, and
 * is then drawn by pixmap or toneMappedPixmap.
 */
#include "desktop/library/image_library.h"
#include "desktop/library/image_scaling.h"

#include <QDataStream>
#include <QImage>

LumImageLibraryData::LumImageLibraryData(const QString& path, LumLibraryFolder* folder)
    : LumAbstractLibraryItem(path, folder)
{
}

QPixmap LumImageLibraryData::bytePixmap(PixelKind kind) const
{
    const int width = thumbnailSize.width(), height = thumbnailSize.height();
    const int bytesPerPixel = kind == ArgbBytes ? 4 : 3;
    // The default size of -1 by -1 and a buffer shorter than the size demands both end in a null
    // pixmap, so QImage below cannot read past the array.
    if (width < 1 || height < 1 || bytePixels.size() < qsizetype(width) * height * bytesPerPixel)
        return {};
    // The row length is passed because rows are packed, while QImage would otherwise assume rows
    // aligned to four bytes: 5 RGB pixels take 15 bytes, not 16.
    const QImage image(reinterpret_cast<const uchar*>(bytePixels.constData()), width, height,
                       qsizetype(width) * bytesPerPixel,
                       kind == ArgbBytes ? QImage::Format_ARGB32 : QImage::Format_RGB888);
    return QPixmap::fromImage(image.mirrored());
}

void LumImageLibraryData::mapFloats(float gamma, float exposure)
{
    const qsizetype pixels = qsizetype(thumbnailSize.width()) * thumbnailSize.height();
    // Clearing the bytes makes bytePixmap return a null pixmap instead of an earlier mapping.
    if (pixels < 1 || floatPixels.size() < pixels * 3)
        return bytePixels.clear();
    LumGammaTable& table = lumGammaTable();
    table.set(exposure, gamma);
    bytePixels.resize(pixels * 3);
    for (qsizetype p = 0; p < pixels; ++p)
        table.map(floatPixels.constData() + p * 3, reinterpret_cast<unsigned char*>(bytePixels.data()) + p * 3);
}

QPixmap LumImageLibraryData::pixmap()
{
    if (pixelKind == ArgbBytes || pixelKind == RgbBytes)
        return bytePixmap(PixelKind(pixelKind));
    // Bytes left by an earlier toneMappedPixmap call are reused here with whatever gamma and
    // exposure that call had.
    if (bytePixels.isEmpty())
        return toneMappedPixmap(1, 1);
    return bytePixmap(RgbBytes);
}

QPixmap LumImageLibraryData::toneMappedPixmap(float gamma, float exposure)
{
    if (pixelKind == ArgbBytes || pixelKind == RgbBytes)
        return pixmap();
    mapFloats(gamma, exposure);
    return bytePixmap(RgbBytes);
}

QString LumImageLibraryData::toolTip()
{
    if (imageSize.width() == -1 || imageSize.height() == -1)
        return path();
    return path() + "\n" + tr("Size: %1 x %2").arg(imageSize.width()).arg(imageSize.height());
}

void LumImageLibraryData::copyFrom(LumImageLibraryData* other, bool swapPixels)
{
    name_ = other->name_;
    modified = other->modified;
    fileSize = other->fileSize;
    pixelKind = other->pixelKind;
    // After a swap, other holds this item's former pixels under its own unchanged size and kind,
    // so the two no longer belong together.
    if (swapPixels) {
        floatPixels.swap(other->floatPixels);
        bytePixels.swap(other->bytePixels);
    } else {
        floatPixels = other->floatPixels;
        bytePixels = other->bytePixels;
    }
    thumbnailSize = other->thumbnailSize;
    imageSize = other->imageSize;
    if (!floatPixels.isEmpty() && bytePixels.isEmpty())
        mapFloats(1, 1);
}

void LumImageLibraryData::write(QDataStream& stream) const
{
    stream << name_ << path() << modified.toUTC().toMSecsSinceEpoch() << fileSize << thumbnailSize << imageSize
           << pixelKind;
    if (pixelKind == RgbFloat) {
        stream << qint32(floatPixels.size());
        for (float value : floatPixels)
            stream << value;
    } else {
        stream << qint32(bytePixels.size());
        stream.writeRawData(bytePixels.constData(), int(bytePixels.size()));
    }
}

bool LumImageLibraryData::read(QDataStream& stream)
{
    // The fields must be read in the order write emits them. They land in the item before they are
    // checked, so after a false result it is partly overwritten.
    QString storedPath;
    qint64 milliseconds = 0;
    qint32 count = 0;
    stream >> name_ >> storedPath >> milliseconds >> fileSize >> thumbnailSize >> imageSize >> pixelKind >> count;
    setPath(storedPath);
    modified = QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC).toLocalTime();

    const qint64 left = stream.device()->bytesAvailable();
    // QDataStream stores a float as an 8-byte double at its default precision.
    const int elementBytes = pixelKind == RgbFloat ? 8 : 1;
    // Checking the count against the bytes left comes before resize, so a damaged count cannot
    // trigger a huge allocation.
    if (stream.status() != QDataStream::Ok || count < 0 || qint64(count) * elementBytes > left) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    if (pixelKind == RgbFloat) {
        bytePixels.clear();
        floatPixels.resize(count);
        for (float& value : floatPixels)
            stream >> value;
    } else {
        floatPixels.clear();
        bytePixels.resize(count);
        stream.readRawData(bytePixels.data(), count);
    }
    if (stream.status() != QDataStream::Ok)
        return false;

    // An item whose thumbnail was never made is valid only without pixels.
    const bool unfilled = thumbnailSize.width() == -1 || thumbnailSize.height() == -1;
    if (unfilled)
        return count == 0;
    const int perPixel = pixelKind == ArgbBytes ? 4 : 3;
    const bool knownKind = pixelKind == RgbBytes || pixelKind == RgbFloat || pixelKind == ArgbBytes;
    return knownKind && thumbnailSize.width() > 0 && thumbnailSize.height() > 0 &&
           // Unsigned: two widths of up to 2^31 and four bytes a pixel cannot wrap around.
           quint64(thumbnailSize.width()) * quint64(thumbnailSize.height()) * perPixel == quint64(count);
}
