/*
 * Checks how a colour library comes from its files and goes back to them, and how palettes, groups
 * and imported text lines behave. Input files are assembled with Bytes or as plain strings in a
 * TemporaryFolder, a LumColorLibrary loads them, and the tests compare the bytes left on disk. A
 * library saves when it goes out of scope, so several tests hold it in an inner block and read the
 * files after that block. The folder is declared before the library and so outlives that last
 * save. The import tests need no library and call the dialog's static functions.
 */
#include "desktop/library/color_library.h"

#include "desktop/library/color_import_dialog.h"
#include "support/disk_faults.h"
#include "support/temporary_folder.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

/// Library files put together byte by byte, as another program would write them.
struct Bytes {
    std::string data;
    Bytes& u8(quint8 v)
    {
        data += char(v);
        return *this;
    }
    // The high byte goes first, the default order of QDataStream: u16(0x0102) appends 01 02. u32
    // builds on this and keeps the same order.
    Bytes& u16(quint16 v) { return u8(v >> 8).u8(v & 0xFF); }
    Bytes& u32(quint32 v) { return u16(v >> 16).u16(v & 0xFFFF); }
    Bytes& text(const QString& s)
    {
        // The length counts bytes, not characters: "Red" gives 6, then 00 52 00 65 00 64. An empty
        // string gives 0, which differs from the 0xFFFFFFFF of a null one.
        u32(quint32(s.size() * 2));
        for (QChar c : s)
            u16(c.unicode());
        return *this;
    }
    Bytes& color(double x, double y, double z)
    {
        u32(1);
        for (double v : {x, y, z}) {
            quint64 bits;
            // The bit pattern is copied, because a cast to quint64 would convert the value and
            // lose its fraction. With the leading number a colour takes 4 + 3 * 8 = 28 bytes.
            std::memcpy(&bits, &v, 8);
            u32(bits >> 32).u32(bits & 0xFFFFFFFF);
        }
        return *this;
    }
};

QString q(const std::string& path)
{
    return QString::fromStdString(path);
}

/// A library "Name" with one colour "Red" and a sub-group "Sub" holding a sub-group "Deep" holding a sub-group.
Bytes libraryFile(qint16 version, int readOnlyByte, const QString& name = "Name")
{
    Bytes b;
    b.u32(0xA0B0F1F1).u16(quint16(version));
    // The read-only byte exists in version 3 alone, so readOnlyByte has no effect on a file of
    // version 2.
    if (version == 3)
        b.u8(quint8(readOnlyByte));
    b.text(name).u32(1).text("Red").color(41.24, 21.26, 1.93).u32(1);
    // A group is its name, the number of its items with the items, then the number of its
    // sub-groups with the groups nested in place. The last 0 ends the innermost one.
    b.text("Sub").u32(0).u32(1).text("Deep").u32(0).u32(1).text("Deeper").u32(0).u32(0);
    return b;
}

LumColorLibrary::Folder folder(const TemporaryFolder& dir, bool readOnly = false)
{
    return {QString::fromStdString(dir.path().string()), readOnly, false};
}

} // namespace

TEST(ColorLibrary, EmptyFoldersGiveOneLibraryColorsWrittenInTheFormatOnSave)
{
    TemporaryFolder dir;
    const QString root = QString::fromStdString(dir.path().string());
    {
        LumColorLibrary library({folder(dir)}, root);
        library.load();
        ASSERT_EQ(library.libraries().size(), 1);
        EXPECT_EQ(library.libraries()[0].second->name(), "Colors");
        // The library is called "Colors", so the lookup by name ignores case.
        EXPECT_TRUE(library.hasLibrary("colors"));
        EXPECT_EQ(QFileInfo(root + "/Colors.vlq").size(), 0);
        library.libraries()[0].second->addItem("Red", LumColor(LumColor::XYZ{41.24f, 21.26f, 1.93f}));
    }
    // There is no saveAll call before this: the end of the block wrote the file.
    const std::string saved = read_file(dir / "Colors.vlq");
    Bytes expected;
    expected.u32(0xA0B0F1F1).u16(3).u8(0).text("Colors").u32(1).text("Red");
    // LumColor is given floats, so the file holds those floats widened to double. 41.24f becomes
    // about 41.2400017, and the bytes of a plain 41.24 would not match.
    expected.color(double(41.24f), double(21.26f), double(1.93f)).u32(0);
    EXPECT_EQ(saved, expected.data);

    // The empty file of a first start is taken again, not joined by "Colors 2".
    dir.write("Other.vlq", "");
    LumColorLibrary again({folder(dir)}, root);
    again.load();
    EXPECT_EQ(again.libraries().size(), 1);

    // A full disk keeps the earlier file.
    again.libraries()[0].second->addItem(QString(200, 'G'), LumColor(LumColor::XYZ{1, 2, 3}));
    {
        // The limit leaves 10 bytes beyond the earlier file, while the new item alone needs 4 +
        // 400 + 28 = 432, so saving has to fail part way.
        const FullDisk full(saved.size() + 10);
        EXPECT_FALSE(again.saveAll());
    }
    // Compared while the second library still lives, since its own end saves once more, by then
    // without the limit.
    EXPECT_EQ(read_file(dir / "Colors.vlq"), saved);
}

TEST(ColorLibrary, ReadsOlderVersionsAndKeepsReadOnlyFilesAsTheyAre)
{
    TemporaryFolder dir;
    const QString root = QString::fromStdString(dir.path().string());
    dir.write("b.vlq", libraryFile(2, 0, "Second").data);
    // Written after b.vlq yet expected at index 0, so the order of the libraries does not follow
    // the order in which their files were made.
    const std::string locked = libraryFile(3, 1, "First").data;
    dir.write("A.vlq", locked);
    {
        LumColorLibrary library({folder(dir)}, root);
        library.load();
        ASSERT_EQ(library.libraries().size(), 2);
        LumColorLibraryGroup* first = library.libraries()[0].second;
        LumColorLibraryGroup* second = library.libraries()[1].second;
        EXPECT_EQ(first->name(), "First");
        EXPECT_TRUE(first->readOnly);
        // The file states the flag once, in its header. The group three levels down can have it
        // only if loading hands it on to sub-groups.
        EXPECT_TRUE(first->groups()[0]->groups()[0]->groups()[0]->readOnly);
        EXPECT_FALSE(second->readOnly);
        ASSERT_EQ(second->items().size(), 1);
        EXPECT_EQ(second->items()[0]->name(), "Red");
        EXPECT_NEAR(second->items()[0]->color().xyz().y, 21.26f, 1e-4);

        // From a read-only group an item arrives as a copy, and the group keeps its own.
        LumColorLibraryItem* original = first->items()[0];
        LumColorLibraryItem* arrived = second->addItem(original);
        EXPECT_NE(arrived, original);
        EXPECT_EQ(first->items().size(), 1);
        EXPECT_EQ(second->items().size(), 2);
        // A read-only group still accepts the item in memory. What is protected is the file, which
        // must come out byte for byte the same.
        first->addItem("Lost", {});
    }
    EXPECT_EQ(read_file(dir / "A.vlq"), locked);
    const std::string rewritten = read_file(dir / "b.vlq");
    // The length 7 is needed because the text contains zero bytes, at the first of which the
    // string would otherwise end. The version has gone from 2 to 3, with a read-only byte of 0
    // added after it.
    EXPECT_EQ(rewritten.substr(0, 7), std::string("\xA0\xB0\xF1\xF1\x00\x03\x00", 7));

    // A library in a read-only folder is not written either.
    TemporaryFolder other;
    // The file's own read-only byte is 0 here, so it is the folder's flag alone that keeps the new
    // name from being saved.
    const std::string writable = libraryFile(3, 0).data;
    other.write("c.vlq", writable);
    {
        LumColorLibrary library({folder(other, true)}, q(other.path().string()));
        library.load();
        ASSERT_EQ(library.libraries().size(), 1);
        library.libraries()[0].second->setName("Changed");
    }
    EXPECT_EQ(read_file(other / "c.vlq"), writable);
}

TEST(ColorLibrary, NeverReplacesAFileItCouldNotReadOrThatBelongsToAnotherLibrary)
{
    TemporaryFolder dir;
    const QString root = q(dir.path().string());
    // Unreadable as a library, and a damaged one whose counts exceed the data.
    dir.write("Colors.vlq", "not a colour library");
    Bytes damaged;
    // The count announces 2147483647 items, but the data ends after the first.
    damaged.u32(0xA0B0F1F1).u16(3).u8(0).text("Damaged").u32(0x7FFFFFFF).text("One").color(1, 2, 3);
    dir.write("Damaged.vlq", damaged.data);
    {
        LumColorLibrary library({folder(dir)}, root);
        library.load();
        // Neither file counts as a library, so the folder is treated like an empty one and gets a
        // default library. Colors.vlq is taken by the unreadable file, hence the number in the new
        // file's name.
        ASSERT_EQ(library.libraries().size(), 1);
        EXPECT_EQ(QFileInfo(library.libraries()[0].first).fileName(), "Colors 2.vlq");
        // A renamed library keeps its file; a new one of the old name gets a file of its own.
        library.libraries()[0].second->setName("Renamed");
        LumColorLibraryGroup* created = library.createLibrary("Colors");
        ASSERT_TRUE(created);
        // Both Colors.vlq and "Colors 2.vlq" exist on disk. The free name is sought among files,
        // so the rename to "Renamed" does not release the second one.
        EXPECT_EQ(QFileInfo(library.libraries()[1].first).fileName(), "Colors 3.vlq");
        // A name is never a path.
        LumColorLibraryGroup* escaping = library.createLibrary("../outside");
        ASSERT_TRUE(escaping);
        // The file lies directly in the root, while the library keeps the name exactly as given.
        EXPECT_EQ(QFileInfo(library.libraries()[2].first).absolutePath(), QFileInfo(root).absoluteFilePath());
        EXPECT_EQ(escaping->name(), "../outside");
    }
    EXPECT_EQ(read_file(dir / "Colors.vlq"), "not a colour library");
    EXPECT_EQ(read_file(dir / "Damaged.vlq"), damaged.data);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(root).absolutePath() + "/outside.vlq"));
}

TEST(ColorLibrary, PalettesRoundTripAndRefuseWhatTheyCannotHold)
{
    TemporaryFolder dir;
    const QString root = q(dir.path().string());
    LumColorLibrary library({folder(dir)}, root);
    LumColorLibraryGroup source("Source", nullptr, false, false, false);
    // 40000 is above 32767, so this passes only if the 16-bit count is read back as unsigned.
    for (int i = 0; i < 40000; ++i)
        source.addItem(QString::number(i), LumColor(LumColor::XYZ{float(i), 1, 2}));
    ASSERT_TRUE(library.exportPalette(root + "/big.vcq", source.items()));
    LumColorLibraryGroup target("Target", nullptr, false, false, false);
    const QList<LumColorLibraryItem*> read = library.importPalette(root + "/big.vcq", &target);
    ASSERT_EQ(read.size(), 40000);
    EXPECT_EQ(read[39999]->name(), "39999");
    EXPECT_EQ(read[39999]->group(), &target);
    EXPECT_NEAR(read[39999]->color().xyz().x, 39999.0f, 1e-2);

    for (int i = 0; i < 30000; ++i)
        source.addItem("more", {});
    // 40000 + 30000 = 70000 colours exceed 65535, the most a 16-bit count can hold. The export is
    // refused before it harms the earlier file, as the next import shows.
    EXPECT_FALSE(library.exportPalette(root + "/big.vcq", source.items()));
    // The target already holds 40000 colours from the first import, so the result lists what this
    // call has read and not the whole group.
    EXPECT_EQ(library.importPalette(root + "/big.vcq", &target).size(), 40000);
    EXPECT_FALSE(library.exportPalette(root + "/missing/folder/x.vcq", read));

    // Wrong magic, wrong version, a null name, and a palette that ends early add nothing.
    dir.write("wrong.vcq", Bytes().u32(0xA0B0F1F1).u16(1).u16(0).data);
    dir.write("version.vcq", Bytes().u32(0xF0B0D1FD).u16(2).u16(0).data);
    // Three colours are announced and one complete colour follows. It is not added either: a
    // palette is taken whole or not at all.
    dir.write("short.vcq", Bytes().u32(0xF0B0D1FD).u16(1).u16(3).text("a").color(1, 1, 1).data);
    LumColorLibraryGroup empty("Empty", nullptr, false, false, false);
    for (const char* name : {"wrong.vcq", "version.vcq", "short.vcq", "nothing.vcq"})
        EXPECT_TRUE(library.importPalette(root + "/" + name, &empty).isEmpty()) << name;
    EXPECT_TRUE(empty.items().isEmpty());
    // QDataStream marks a null QString with the length 0xFFFFFFFF and no text after it. Such a
    // colour is accepted, and its name stays null instead of becoming empty.
    dir.write("null.vcq", Bytes().u32(0xF0B0D1FD).u16(1).u16(1).u32(0xFFFFFFFF).color(1, 1, 1).data);
    ASSERT_EQ(library.importPalette(root + "/null.vcq", &empty).size(), 1);
    EXPECT_TRUE(empty.items()[0]->name().isNull());
}

TEST(ColorLibrary, GroupsMoveKeepFlagsAndMeasureDistancesOverAllSubGroups)
{
    // The last argument is the shared flag. addGroup passes it on from parent to child, so it
    // arrives at B two levels down.
    LumColorLibraryGroup top("Top", nullptr, false, false, true);
    LumColorLibraryGroup* a = top.addGroup("A");
    LumColorLibraryGroup* b = a->addGroup("B");
    EXPECT_TRUE(b->sharedFolder);
    EXPECT_TRUE(b->isDescendantOf(&top));
    EXPECT_FALSE(a->isDescendantOf(b));
    EXPECT_TRUE(top.hasGroup("a"));
    const LumColor red = LumColor::fromRGB(1, 0, 0);
    top.addItem("Red", red);
    b->addItem("Green", LumColor::fromRGB(0, 1, 0));
    top.moveGroup(b);
    EXPECT_EQ(b->parent(), &top);
    EXPECT_EQ(top.groups().size(), 2);
    // No folders are needed, because colorDistances works on the group it is given.
    LumColorLibrary library({}, {});
    const auto distances = library.colorDistances(red, &top);
    // The result runs from near to far and includes the sub-groups: Red itself at distance 0, then
    // Green from B.
    ASSERT_EQ(distances.size(), 2);
    EXPECT_NEAR(distances[0].first, 0, 1e-3);
    EXPECT_GT(distances[1].first, 50);
    EXPECT_TRUE(distances[1].second->toolTip().contains("Group: B"));
    EXPECT_TRUE(distances[0].second->toolTip().contains("#ff0000"));
    EXPECT_TRUE(top.removeGroup(a));
    // The answer tells whether the group was a child of this one, so a second removal gives false.
    EXPECT_FALSE(top.removeGroup(a));
}

TEST(ColorImport, ParsesEachNotationAndSkipsWhatDoesNotParse)
{
    const LumColor red = LumColor::fromRGB(1, 0, 0);
    struct Case {
        int format;
        QChar separator;
        QString line;
        bool parses;
    };
    // Spaces round a number and surplus columns do no harm. Hex digits need their "#", though a
    // colour name passes. CMYK and HSV run from 0 to 255, so 0,255,255,0 in CMYK is pure red. A
    // heading line, a missing column, the wrong separator and the unknown format 7 give no entry.
    const Case cases[] = {
        {LumColorImportDialog::RGB, ',', "Red,255,0,0", true},
        {LumColorImportDialog::RGB, ',', "Red, 255 ,0,0,extra", true},
        {LumColorImportDialog::RGBFraction, ';', "Red;1;0;0", true},
        {LumColorImportDialog::Hex, ',', "Red,#ff0000", true},
        {LumColorImportDialog::Hex, ',', "Red,ff0000", false},
        {LumColorImportDialog::Hex, '\t', "Red\tred", true},
        {LumColorImportDialog::CMYK, ',', "Red,0,255,255,0", true},
        {LumColorImportDialog::HSV, ',', "Red,0,255,255", true},
        {LumColorImportDialog::RGB, ',', "Name,Red,Green,Blue", false},
        {LumColorImportDialog::RGB, ',', "Red,255,0", false},
        {LumColorImportDialog::RGB, ';', "Red,255,0,0", false},
        {7, ',', "Red,255,0,0", false},
    };
    for (const Case& c : cases) {
        const auto entries = LumColorImportDialog::parseLines(c.format, c.separator, {c.line});
        // Asserted, not just expected, because entries[0] is read next.
        ASSERT_EQ(entries.size(), c.parses ? 1 : 0) << c.line.toStdString();
        if (c.parses) {
            EXPECT_EQ(entries[0].name, "Red");
            EXPECT_EQ(entries[0].color, red) << c.line.toStdString();
        }
    }
    const LumColor lab = LumColor::fromLab({53.24f, 80.09f, 67.2f});
    EXPECT_EQ(LumColorImportDialog::parseLines(LumColorImportDialog::Lab, ',', {"x,53.24,80.09,67.2"})[0].color, lab);
    // Out of range values are passed on.
    EXPECT_FLOAT_EQ(LumColorImportDialog::parseLines(0, ',', {"x,510,0,0"})[0].values[0], 510);
}

TEST(ColorImport, CleansLinesAsLatin1AndKeepsTabs)
{
    TemporaryFolder dir;
    const std::string path =
        dir.write("c.csv", std::string("  Caf\xE9   au lait ,1,2,3\r\n\n   \n\tTabbed\t1\x00junk\nlast", 49));
    QStringList lines;
    ASSERT_TRUE(LumColorImportDialog::readLines(q(path), lines));
    ASSERT_EQ(lines.size(), 3) << lines.join("|").toStdString();
    // Outer spaces go and the three inner ones shrink to one. The single byte E9 is taken as
    // Latin-1, which is C3 A9 in UTF-8.
    EXPECT_EQ(lines[0], QString::fromUtf8("Caf\xC3\xA9 au lait ,1,2,3"));
    // The line is cut at its zero byte, so "junk" is gone, while the tab in front survives the
    // trimming.
    EXPECT_EQ(lines[1], "\tTabbed\t1");
    EXPECT_EQ(lines[2], "last");
    lines.clear();
    // The limit counts lines of the file and not lines kept: of the first three, one is empty and
    // one holds just spaces, which leaves one.
    ASSERT_TRUE(LumColorImportDialog::readLines(q(path), lines, 3));
    EXPECT_EQ(lines.size(), 1);
    EXPECT_FALSE(LumColorImportDialog::readLines(q(dir / "none.csv"), lines));
}

TEST(ColorLibrary, LoadsTheStarterLibraryAndWritesItBackUnchanged)
{
    TemporaryFolder dir;
    const QString root = q(dir.path().string());
    const QString path = root + "/Lumetra Colors.vlq";
    // The test works on a copy, since the library may write to the files it has loaded.
    ASSERT_TRUE(QFile::copy(LUMETRA_BIN_DIR "/content/Colors/Lumetra Colors.vlq", path));
    const std::string shipped = read_file(path.toStdString());
    {
        LumColorLibrary library({folder(dir)}, root);
        library.load();
        ASSERT_EQ(library.libraries().size(), 1);
        LumColorLibraryGroup* top = library.libraries()[0].second;
        EXPECT_FALSE(top->name().isEmpty());
        const QList<LumColorLibraryItem*> all = top->allItems();
        ASSERT_FALSE(all.isEmpty());
        // The first colour is a white of 245 in each channel.
        EXPECT_EQ(all[0]->name(), "White");
        EXPECT_EQ(all[0]->color().toQColor(), QColor(245, 245, 245));
    }
    // The library has ended by now, so whatever it saved must equal the bytes read before loading.
    EXPECT_EQ(read_file(path.toStdString()), shipped);
}
