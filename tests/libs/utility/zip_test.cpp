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
        const QString script = "import sys, zipfile\nwith zipfile.ZipFile(sys.argv[1], 'w') as archive:\n"
                               "    for name in sys.argv[2:]: archive.writestr(name, 'contents of ' + name)";
        ASSERT_EQ(QProcess::execute("python3", QStringList{"-c", script, path("a.zip")} + entries.split(u' ')), 0);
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
    EXPECT_EQ(progress, QList({21, 42, 63, 85, 100}));
    EXPECT_FALSE(zip.zipFiles({path("missing")}, "models"));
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
    user.chooseNext({path("out/new.txt")});

    EXPECT_TRUE(Zip(path("a.zip")).unzipAll(path("out"), false));
    EXPECT_EQ(read_file(folder / "out/new.txt"), "contents of a.txt");
    EXPECT_EQ(read_file(folder / "out/a.txt") + read_file(folder / "out/b.txt"), "oldold");
}

} // namespace
