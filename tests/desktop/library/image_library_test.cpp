/*
 * Checks the image library against real pictures that the tests write below the current folder. A
 * Library joins one root folder to a LumImageLibrary, whose update() reads the folder and provides
 * the thumbnails. The cache file is written when the library goes out of scope, so a later Library
 * with the same cache path starts from it. Other tests cover fitting into the thumbnail box,
 * following changes on disk, and loading, renaming and moving files.
 */
#include "desktop/library/image_library.h"

#include "support/test_application.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

void writePng(const QString& path, QSize size, QColor color)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB888);
    image.fill(color);
    ASSERT_TRUE(image.save(path, "PNG"));
}

/// A flat Radiance picture of one colour, as RGBE.
void writeHdr(const QString& path, int width, int height, const unsigned char rgbe[4])
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The size line names the height first: a picture of 64 x 32 has "-Y 32 +X 64". The pixels
    // follow uncompressed, four bytes apiece.
    file.write(QString("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y %1 +X %2\n").arg(height).arg(width).toLatin1());
    for (int i = 0; i < width * height; ++i)
        file.write(reinterpret_cast<const char*>(rgbe), 4);
}

/// CRC-16/X.25, written here apart from the product.
quint16 crc16x25(const QByteArray& bytes)
{
    quint16 crc = 0xFFFF;
    for (char byte : bytes) {
        crc ^= quint8(byte);
        // Works from the lowest bit up, which is why it shifts right and uses 0x8408, the
        // bit-reversed form of the polynomial 0x1021.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0x8408) : quint16(crc >> 1);
    }
    return quint16(~crc);
}

/// Reads a cache file by its layout alone: the entries' pixel block lengths in bytes.
std::vector<qint64> pixelBlocks(const QString& file)
{
    QFile in(file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray all = in.readAll();
    EXPECT_EQ(all.left(5), "QSCF5");
    // The body starts after five bytes of signature and two of checksum, and the checksum covers
    // the body alone.
    const QByteArray body = all.mid(7);
    // The checksum has its low byte first, unlike the big-endian numbers in the body.
    EXPECT_EQ(quint8(all[5]) | quint8(all[6]) << 8, crc16x25(body));

    size_t at = 0;
    const auto u32 = [&] {
        const quint32 value = qFromBigEndian<quint32>(body.constData() + at);
        at += 4;
        return value;
    };
    const auto string = [&] {
        const quint32 length = u32();
        // 0xFFFFFFFF marks a null string, which has no bytes to skip.
        if (length != 0xFFFFFFFF)
            at += length;
    };
    std::vector<qint64> blocks;
    const quint32 count = u32();
    for (quint32 i = 0; i < count; ++i) {
        string();
        string();
        at += 8 + 4 + 8 + 8;
        const quint32 kind = u32();
        const quint32 n = u32();
        // For kind 1, n counts values of eight bytes. For the other kinds it counts single bytes.
        const qint64 bytes = kind == 1 ? qint64(n) * 8 : qint64(n);
        blocks.push_back(bytes);
        at += size_t(bytes);
    }
    // Ending exactly at the last byte shows that the layout was followed and that nothing is left
    // over.
    EXPECT_EQ(at, size_t(body.size()));
    return blocks;
}

/// A library of its own under the test's folder.
struct Library {
    Library(const QString& folder, QSize thumbnail, const QString& filter, const QString& cache = "cache")
        : root(new LumLibraryFolder(QDir::current().filePath(folder), false)),
          library({root}, thumbnail, QDir::current().filePath(cache), filter)
    {
    }

    /// Items by file name.
    LumImageLibraryData* item(const QString& fileName)
    {
        // Compares the name with its case, takes the first match and gives null when there is
        // none.
        for (LumAbstractLibraryItem* item : library.items())
            if (item->fileName() == fileName)
                return static_cast<LumImageLibraryData*>(item);
        return nullptr;
    }

    // Has to stay above library: members are initialised in the order of their declaration, and
    // library is built from this pointer.
    LumLibraryFolder* root;
    LumImageLibrary library;
};

QColor thumbnailCentre(LumImageLibraryData* item)
{
    const QImage image = item->pixmap().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

const QString textures = "*.jpg;*.png;*.hdr;*.exr";

} // namespace

TEST(ImageLibrary, CacheFileHasItsLayoutAndSparesDecodingAtTheNextStart)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    writePng("Textures/red.png", {300, 100}, Qt::red);
    // A channel is 128 * 2^(129 - 136) = 1, so this is a plain white of floats.
    const unsigned char grey[4] = {128, 128, 128, 129};
    writeHdr("Textures/Studio/studio.HDR", 64, 32, grey);
    {
        Library first("Textures", {128, 128}, textures);
        first.library.update();
        ASSERT_TRUE(first.library.isLoaded());
        EXPECT_EQ(thumbnailCentre(first.item("red.png")), Qt::red);
        // The filter says *.hdr and the file ends in .HDR, so the filter ignores case.
        ASSERT_TRUE(first.item("studio.HDR"));
        EXPECT_EQ(first.item("studio.HDR")->pixelKind, LumImageLibraryData::RgbFloat);
    }
    const std::vector<qint64> blocks = pixelBlocks("cache");
    // The picture of floats keeps its proportions: 128 x 64 of the box.
    EXPECT_EQ(blocks, (std::vector<qint64>{128 * 128 * 4, 128 * 64 * 3 * 8}));

    // The cache is used whatever the file is now, also after the library moved as a whole.
    writePng("Textures/red.png", {300, 100}, Qt::blue);
    ASSERT_TRUE(QDir().rename("Textures", "Moved"));
    {
        Library second("Moved", {128, 128}, textures);
        second.library.update();
        EXPECT_EQ(thumbnailCentre(second.item("red.png")), Qt::red);
    }

    // One changed byte of the body: the file is refused, and every image decoded again.
    QFile cache("cache");
    ASSERT_TRUE(cache.open(QIODevice::ReadWrite));
    // Position 20 lies behind the seven bytes of the header, so the checksum no longer matches the
    // body.
    cache.seek(20);
    char byte = 0;
    cache.getChar(&byte);
    // Reading moved the position on by one, so it is set back to overwrite the same byte.
    cache.seek(20);
    cache.putChar(char(byte ^ 1));
    cache.close();
    Library third("Moved", {128, 128}, textures);
    third.library.update();
    // Blue is what the file holds now, and the cached thumbnail was red, so this one was decoded
    // anew.
    EXPECT_EQ(thumbnailCentre(third.item("red.png")), Qt::blue);
}

TEST(ImageLibrary, CacheEntriesWhosePixelsDoNotFitTheirSizeAreRefused)
{
    struct Entry {
        QSize size;
        qint32 kind;
        int pixels;
    };
    // 2 x 2 pixels of three bytes need exactly 12. The next entries have one byte too few and an
    // unknown kind. (2^31 - 1)^2 * 4 is beyond a signed 64-bit number. 0x60000000 squared times 3
    // still fits one, but its low 32 bits are zero, so a product taken in 32 bits would look
    // harmless.
    const Entry cases[] = {
        {{2, 2}, LumImageLibraryData::RgbBytes, 12},
        {{2, 2}, LumImageLibraryData::RgbBytes, 11},
        {{2, 2}, 7, 12},
        {{0x7FFFFFFF, 0x7FFFFFFF}, LumImageLibraryData::ArgbBytes, 12},
        {{0x60000000, 0x60000000}, LumImageLibraryData::RgbBytes, 12},
    };
    for (const Entry& entry : cases) {
        SCOPED_TRACE(entry.size.width());
        LumImageLibraryData written(QString(), nullptr);
        written.thumbnailSize = entry.size;
        written.pixelKind = entry.kind;
        written.bytePixels = QVector<char>(entry.pixels, 'x');
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        written.write(out);
        QDataStream in(bytes);
        LumImageLibraryData read(QString(), nullptr);
        // entry refers into the array, so comparing addresses picks out the first case, the one
        // that must be read.
        EXPECT_EQ(read.read(in), &entry == &cases[0]);
    }
}

TEST(ImageLibrary, EightBitImagesAreFittedUprightInTheirBox)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    QImage tall(100, 400, QImage::Format_RGB888);
    tall.fill(Qt::green);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            tall.setPixelColor(x, y, Qt::red); // the top quarter
    QDir().mkpath("Plates");
    ASSERT_TRUE(tall.save("Plates/tall.png"));
    writePng("Plates/wide.png", {400, 100}, Qt::blue);

    Library plates("Plates", {170, 128}, textures);
    plates.library.update();
    const QImage portrait = plates.item("tall.png")->pixmap().toImage();
    // The pixmap has the size of the box. 100 x 400 shrinks by 128 / 400 to 32 x 128 and starts at
    // (170 - 32) / 2 = 69, so columns 69 to 100 are opaque and the rest transparent.
    ASSERT_EQ(portrait.size(), QSize(170, 128));
    EXPECT_EQ(portrait.pixelColor(68, 64).alpha(), 0);
    EXPECT_EQ(portrait.pixelColor(69, 64).alpha(), 255);
    EXPECT_EQ(portrait.pixelColor(100, 64).alpha(), 255);
    EXPECT_EQ(portrait.pixelColor(101, 64).alpha(), 0);
    // The red quarter covers rows 0 to 31 of the thumbnail. Red above and green below show that it
    // is not upside down.
    EXPECT_EQ(portrait.pixelColor(85, 5), Qt::red);
    EXPECT_EQ(portrait.pixelColor(85, 120), Qt::green);

    // Given a cache file of its own, since the box differs from that of the library above.
    Library square("Plates", {128, 128}, textures, "square_cache");
    square.library.update();
    const QImage landscape = square.item("wide.png")->pixmap().toImage();
    // 400 x 100 becomes 128 x 32 and starts at (128 - 32) / 2 = 48, so rows 48 to 79 are opaque.
    EXPECT_EQ(landscape.pixelColor(64, 47).alpha(), 0);
    EXPECT_EQ(landscape.pixelColor(64, 48).alpha(), 255);
    EXPECT_EQ(landscape.pixelColor(64, 64), Qt::blue);
    EXPECT_EQ(landscape.pixelColor(64, 79).alpha(), 255);
    EXPECT_EQ(landscape.pixelColor(64, 80).alpha(), 0);
    // The tool tip gives the size of the file's picture, not that of the thumbnail.
    EXPECT_EQ(square.item("wide.png")->toolTip(), square.item("wide.png")->path() + "\nSize: 400 x 100");
}

TEST(ImageLibrary, FolderUpdateFollowsTheDisk)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    writePng("Lib/a.png", {8, 8}, Qt::red);
    writePng("Lib/Old/b.png", {8, 8}, Qt::red);
    writePng("Lib/Old/Deeper/c.png", {8, 8}, Qt::red);
    Library lib("Lib", {16, 16}, textures);
    lib.library.update();
    ASSERT_EQ(lib.library.items().size(), 3);

    // The spies are attached after the first update, so they record just what the later changes
    // cause.
    QSignalSpy removed(&lib.library, &LumAbstractLibrary::removeImages);
    QSignalSpy folders(&lib.library, &LumAbstractLibrary::folderDeleted);
    ASSERT_TRUE(QDir("Lib/Old").removeRecursively());
    writePng("Lib/new.png", {8, 8}, Qt::red);
    lib.library.updateFolder(nullptr);

    QStringList names;
    for (LumAbstractLibraryItem* item : lib.library.items())
        names << item->fileName();
    names.sort();
    EXPECT_EQ(names, QStringList({"a.png", "new.png"}));
    EXPECT_TRUE(lib.root->subFolders().isEmpty());
    // The removed items may be announced in one signal or in several, so items are added up and
    // not signals: b.png and c.png.
    int announced = 0;
    for (const QList<QVariant>& call : removed)
        announced += int(call[0].value<LumLibraryItemList>().size());
    EXPECT_EQ(announced, 2);
    // One signal for "Old". Its sub-folder "Deeper" goes with it and is not announced separately.
    EXPECT_EQ(folders.size(), 1);
}

TEST(ImageLibrary, ItemsWithAFolderNeverTakeAnotherFileOfTheirName)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    writePng("Lib/x.png", {8, 8}, Qt::red);
    writePng("x.png", {8, 8}, Qt::blue); // beside the scene
    Library lib("Lib", {16, 16}, textures);
    lib.library.update();
    LumImageLibraryData* item = lib.item("x.png");
    const QString path = item->path();
    ASSERT_TRUE(QFile::remove(path));
    // A file of the same name lies in the current folder, but the item belongs to a library
    // folder, so loading fails and its path stays as it was.
    EXPECT_FALSE(lib.library.loadImage(item, {}, false, false));
    EXPECT_EQ(item->path(), path);

    // This path belongs to no library folder, so here the file of that name beside the scene is
    // taken. The caller owns the result.
    std::unique_ptr<LumImageLibraryData> loose(lib.library.imageData("nowhere/x.png"));
    ASSERT_TRUE(loose);
    EXPECT_EQ(thumbnailCentre(loose.get()), Qt::blue);
}

TEST(ImageLibrary, RenamesKeepTheSuffixAndMovesSkipReadOnlyFolders)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    writePng("Lib/a.png", {8, 8}, Qt::red);
    writePng("Lib/b.png", {8, 8}, Qt::red);
    QDir().mkpath("Lib/Target");
    Library lib("Lib", {16, 16}, textures);
    lib.library.update();

    // "mypng" ends in the letters of the suffix but has no dot, so ".png" is added.
    EXPECT_TRUE(lib.library.renameItem(lib.item("a.png"), "mypng"));
    EXPECT_TRUE(QFile::exists("Lib/mypng.png"));
    // A suffix that differs in case alone counts as present, and the new spelling is kept.
    EXPECT_TRUE(lib.library.renameItem(lib.item("mypng.png"), "shout.PNG"));
    EXPECT_TRUE(QFile::exists("Lib/shout.PNG"));
    // b.png already exists, and a rename does not overwrite it.
    EXPECT_FALSE(lib.library.renameItem(lib.item("shout.PNG"), "b.png"));

    // value(0) gives null for an empty list, which the next line catches.
    LumLibraryFolder* target = lib.root->subFolders().value(0);
    ASSERT_TRUE(target);
    target->readOnly = true;
    lib.library.moveItems(target, {lib.item("b.png")->dragId()});
    EXPECT_TRUE(QFile::exists("Lib/b.png"));
    // The refused move tells the user once and leaves the file where it is.
    EXPECT_EQ(app.shell.shown.size(), 1);
    target->readOnly = false;
    lib.library.moveItems(target, {lib.item("b.png")->dragId()});
    EXPECT_TRUE(QFile::exists("Lib/Target/b.png"));
    // The item follows its file: after the move it belongs to the target folder.
    EXPECT_EQ(lib.item("b.png")->folder(), target);
}
