/*
 * Tests writing, extracting and refusing archives with Zip. Archives to be read are made by
 * Python's zipfile, and the one that Zip writes is checked by the unzip program, so Zip is not
 * measured against itself alone. The extraction tests follow one pattern: they prepare the
 * destination, extract, then look at the result, at what was written and at what had to stay
 * untouched. An entry that is refused or damaged makes the result false, but the others are still
 * extracted; an archive refused for its size writes nothing at all.
 */
#include "libs/utility/zip.h"

#include "support/scripted_shell.h"
#include "support/temporary_folder.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ZipTest : public testing::Test {
protected:
    QString path(const char* name) const { return QString::fromStdString(folder / name); }

    /// Lets another implementation write the archive.
    void makeArchive(const QString& entries) const
    {
        // Each entry holds "contents of " and its own name, which lets the tests tell the files
        // apart. The names are split at spaces and so cannot contain any. Python stores the
        // entries uncompressed by default, and the test of a damaged entry relies on finding the
        // text in the raw bytes.
        const QString script = "import sys, zipfile\nwith zipfile.ZipFile(sys.argv[1], 'w') as archive:\n"
                               "    for name in sys.argv[2:]: archive.writestr(name, 'contents of ' + name)";
        ASSERT_EQ(QProcess::execute("python3", QStringList{"-c", script, path("a.zip")} + entries.split(u' ')), 0);
    }

    /// An archive of a few kilobytes whose one entry claims to unpack to 3 GB.
    void makeBoastingArchive(const QString& archive, const QString& entry) const
    {
        // The uncompressed size stands 22 bytes into the local header and 24 bytes into the entry
        // of the central directory. Both are changed to the same value, so that the claim is
        // consistent wherever it is read.
        const QString script = "import sys, struct, zipfile\n"
                               "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as archive:\n"
                               "    archive.writestr(sys.argv[2], bytes(4096))\n"
                               "data = bytearray(open(sys.argv[1], 'rb').read())\n"
                               "struct.pack_into('<I', data, data.find(b'PK\\x03\\x04') + 22, 3000000000)\n"
                               "struct.pack_into('<I', data, data.find(b'PK\\x01\\x02') + 24, 3000000000)\n"
                               "open(sys.argv[1], 'wb').write(data)\n";
        ASSERT_EQ(QProcess::execute("python3", {"-c", script, archive, entry}), 0);
    }

    const TemporaryFolder folder;
};

TEST_F(ZipTest, WritesAnArchiveThatUnzipAccepts)
{
    folder.write("größe.bin", std::string(300 * 1024, 'z'));
    Zip zip(path("a.zip"));
    QList<int> progress;
    QObject::connect(&zip, &Zip::zipProgress, [&](int percent) { progress << percent; });

    EXPECT_TRUE(zip.zipFile(path("größe.bin"), "models"));
    // 300 KB in blocks of 64 KB make five reports, the first at 64 / 300 = 21 percent. Another
    // block size would change this list.
    EXPECT_EQ(progress, QList({21, 42, 63, 85, 100}));
    // A file that cannot be read or a comment that is refused must leave the archive open and
    // usable, as the calls after them show.
    EXPECT_FALSE(zip.zipFiles({path("missing")}, "models"));
    // In UTF-8 this is 80000 bytes, more than the 65535 that the format's 16-bit length can hold,
    // though the 40000 characters alone would fit.
    EXPECT_FALSE(zip.setComment(QString(40000, u'ä')));
    EXPECT_TRUE(zip.setComment("Maße"));
    EXPECT_TRUE(zip.close());

    EXPECT_EQ(QProcess::execute("unzip", {"-tqq", path("a.zip")}), 0);
    EXPECT_EQ(zip.comment(), "Maße");
    ASSERT_EQ(zip.fileList().size(), 2);
    EXPECT_TRUE(zip.unzipFile("models/größe.bin", path("out"), true, true));
    EXPECT_EQ(read_file(folder / "out/größe.bin").size(), 300 * 1024);
}

TEST_F(ZipTest, ExtractsNothingOutsideTheDestinationAndHonoursExclusions)
{
    makeArchive("../x.txt sub/a.txt b.png");
    // False because of the entry that points out of the destination. The others are extracted
    // nevertheless, except the one matching the pattern.
    EXPECT_FALSE(Zip(path("a.zip")).unzipAll(path("out"), true, "\\.png$"));
    EXPECT_EQ(read_file(folder / "out/sub/a.txt"), "contents of sub/a.txt");
    EXPECT_FALSE(QFile::exists(path("x.txt")));
    EXPECT_FALSE(QFile::exists(path("out/b.png")));
}

TEST_F(ZipTest, WritesNothingThroughALinkThatIsAlreadyInTheDestination)
{
    makeArchive("victim.txt sub/a.txt sub/inner/b.txt c.txt");
    folder.write("outside/victim.txt", "kept");
    folder.write("out/c.txt", "old");
    std::filesystem::create_directories(folder / "out");
    // One link stands in place of a file and the next in place of a folder, so both the last part
    // of a path and its parents have to be checked.
    std::filesystem::create_symlink(folder / "outside/victim.txt", folder / "out/victim.txt");
    std::filesystem::create_symlink(folder / "outside", folder / "out/sub");

    EXPECT_FALSE(Zip(path("a.zip")).unzipAll(path("out"), true));
    EXPECT_EQ(read_file(folder / "outside/victim.txt"), "kept");
    EXPECT_FALSE(QFile::exists(path("outside/a.txt")));
    EXPECT_FALSE(QFile::exists(path("outside/inner")));
    EXPECT_TRUE(QFileInfo(path("out/victim.txt")).isSymLink());
    // The other entries are extracted as before.
    EXPECT_EQ(read_file(folder / "out/c.txt"), "contents of c.txt");
}

TEST_F(ZipTest, DamagedEntryFailsAndLeavesTheOldFile)
{
    makeArchive("a.txt b.txt");
    std::string bytes = read_file(folder / "a.zip");
    // Damages one byte of the stored data, so the checksum of a.txt no longer matches while the
    // headers stay valid. The old file survives only if the entry is checked before it is
    // replaced.
    bytes[bytes.find("contents of a")] = 'X';
    folder.write("a.zip", bytes);
    folder.write("out/a.txt", "old");

    EXPECT_FALSE(Zip(path("a.zip")).unzipAll(path("out"), true));
    EXPECT_EQ(read_file(folder / "out/a.txt"), "old");
    EXPECT_EQ(read_file(folder / "out/b.txt"), "contents of b.txt");
}

TEST_F(ZipTest, AsksWhereExistingFilesShouldGo)
{
    makeArchive("a.txt b.txt");
    folder.write("out/a.txt", "old");
    folder.write("out/b.txt", "old");
    ScriptedShell user;
    // One answer for two existing files: a.txt goes to the new place, and b.txt, with no answer
    // left, is skipped. Skipping does not count as a failure.
    user.chooseNext({path("out/new.txt")});

    EXPECT_TRUE(Zip(path("a.zip")).unzipAll(path("out"), false));
    EXPECT_EQ(read_file(folder / "out/new.txt"), "contents of a.txt");
    EXPECT_EQ(read_file(folder / "out/a.txt") + read_file(folder / "out/b.txt"), "oldold");
}

} // namespace

TEST_F(ZipTest, RefusesAnExpansionThatWouldFillTheDiskOrIsAbsurdBeforeWritingAnything)
{
    constexpr qint64 MB = qint64(1) << 20;
    struct Case {
        qint64 archive, expansion, free;
        const char* refusal; ///< a word of the refusal, or none
    };
    // The first case grows a thousandfold and is refused despite ample space. The next two need
    // the same 150 MB, yet 200 MB free is too little and 300 MB enough, so some space must remain
    // over. The fourth grows 20480 times but is accepted for its small total.
    const Case cases[] = {
        {3 * MB, 3000 * MB, 1000000 * MB, "only a damaged or hostile"},
        {100 * MB, 150 * MB, 200 * MB, "has only 200 MB free"},
        {100 * MB, 150 * MB, 300 * MB, nullptr},
        {10 * 1024, 200 * MB, 1000 * MB, nullptr}, // a small archive of filler stays below the floor
        {50 * MB, 400 * MB, 1000 * MB, nullptr},
        {1 * MB, 2 * MB, -1, nullptr}, // where the free space is unknown, the space is not the reason
    };
    for (const Case& c : cases) {
        const QString refusal = Zip::expansionRefusal("p.vsq", c.archive, c.expansion, c.free, "/d");
        if (c.refusal) {
            EXPECT_TRUE(refusal.contains(c.refusal)) << refusal.toStdString();
            EXPECT_TRUE(refusal.contains("p.vsq")) << refusal.toStdString();
        } else {
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        }
    }

    makeBoastingArchive(path("bomb.vsq"), "zeros.bin");
    const QString destination = path("out");
    Zip archive(path("bomb.vsq"));
    // This overload takes the sizes from the archive itself, so it sees the claimed 3 GB and not
    // the 4096 bytes really packed.
    EXPECT_TRUE(archive.expansionRefusal(destination).contains("bomb.vsq"));
    EXPECT_FALSE(archive.unzipAll(destination, true));
    EXPECT_FALSE(archive.unzipFile("zeros.bin", destination, true, false));
    // Not even the folder may exist, so the refusal has to come before the destination is created.
    EXPECT_FALSE(QFileInfo::exists(destination)) << "something was written";
}
