/*
 * Checks the utility helpers for texts, files, update records, library files and scene thumbnails,
 * and runs the scaleprobe program as a process of its own. Tests that need files make them in a
 * temporary folder of their own, so none depends on what another left behind. The expected texts
 * and hex digits are spelled out, so a change of format shows up here even if writing and reading
 * still agree with each other. The bitness and scale tests also need the built binaries in
 * LUMETRA_BIN_DIR.
 */
#include "libs/utility/desktop_services.h"
#include "libs/utility/files.h"
#include "libs/utility/installation.h"
#include "libs/utility/texts.h"
#include "libs/utility/update_info.h"
#include "support/temporary_folder.h"

#include <QBuffer>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

TEST(Texts, SizesDurationsAndNames)
{
    // Sizes step by 1024, so 1536 bytes are 1.50 KB, and 2^42 bytes stay in GB as 4096. The
    // durations pin the edges of the units: exactly 3'600'000 ms is still 60m, while 3'723'004 ms
    // is split into 3600 + 120 + 3 seconds and its last 4 ms are dropped.
    const std::pair<QString, const char*> cases[] = {
        {byteSizeText(1023), "1023.00 B"},
        {byteSizeText(1536), "1.50 KB"},
        {byteSizeText(qint64(1) << 42), "4096.00 GB"},
        {durationText(0), "0ms"},
        {durationText(61'000), "1m"},
        {durationText(3'600'000), "60m"},
        {durationText(3'723'004), "1h 2m 3s"},
        {fileNameOf("models\\car.body.zsn", true), "car.body.zsn"},
        {fileNameOf("models\\car.body.zsn", false), "car"},
        {osFullName(MacFamily, 11, 64), "Mac OS X Mavericks 64 bit"},
        {osFullName(LinuxFamily, 0, 64), "Linux  64 bit"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text.toStdString(), expected);
}

TEST(Files, CopyingNeverLosesTheDestination)
{
    const TemporaryFolder folder;
    const QString a = folder.write("a", "first").c_str(), b = folder.write("b", "second").c_str();
    // Copying a file onto itself must succeed without emptying it. The next two calls must fail
    // before they touch b: one may not overwrite, the other has no source. The joined contents
    // then prove both files intact.
    EXPECT_TRUE(copyFile(a, a, true));
    EXPECT_FALSE(copyFile(a, b, false));
    EXPECT_FALSE(copyFile(a + ".missing", b, true));
    EXPECT_EQ(read_file(folder / "a") + read_file(folder / "b"), "firstsecond");
    EXPECT_TRUE(copyFile(a, b, true));
    EXPECT_EQ(read_file(folder / "b"), "first");
}

TEST(Files, FolderOperationsDoNotFollowLinks)
{
    const TemporaryFolder folder;
    folder.write("outside/keep", "x");
    folder.write("tree/sub/file", "x");
    std::filesystem::create_directory_symlink(folder / "outside", folder / "tree/link");

    // The destination lies inside the source, so a copy that also visited its own output would
    // never end. Returning at all is what is asked here.
    copyDirectory((folder / "tree").c_str(), (folder / "tree/sub/copy").c_str());
    copyDirectory((folder / "tree").c_str(), (folder / "copy").c_str());
    EXPECT_EQ(read_file(folder / "copy/sub/file"), "x");

    // The link has to be removed as a link; following it would delete outside/keep.
    removeDirectoryRecursively((folder / "tree").c_str());
    EXPECT_FALSE(std::filesystem::exists(folder / "tree"));
    EXPECT_EQ(read_file(folder / "outside/keep"), "x");
}

TEST(UpdateInfo, KeepsItsWireFormat)
{
    UpdateInfo info;
    // A default record is 4 + 48 + 58 = 110 hex digits, or 55 bytes.
    EXPECT_EQ(info.toHex(), "0003" + QByteArray(48, 'f') + QByteArray(58, '0'));

    info.userName = "Zoë";
    info.pluginVersions = {{"alpha", {1, 2, 0}}, {"beta", {3, 4, 0}}};
    info.extraMarker = 1;
    info.extraVersions = {{5, 6, 7}};
    info.extraValueB = 9;
    // The digits are the UTF-16 of "be" and "al": beta has to precede alpha in the stream, though
    // it comes second in the list above.
    EXPECT_LT(info.toHex().indexOf("00620065"), info.toHex().indexOf("0061006c"));
    EXPECT_TRUE(UpdateInfo::fromHex(info.toHex().toUpper()) == info);

    // A record of version 1 does not carry the plugin versions across, even when they are set.
    info.version = 1;
    EXPECT_TRUE(UpdateInfo::fromHex(info.toHex()).pluginVersions.isEmpty());
}

TEST(Installation, TellsTheBitnessOfLibraries)
{
    const TemporaryFolder folder;
    EXPECT_EQ(libraryBitness(LUMETRA_BIN_DIR "/liblumetra_utility.so"), 64);
    // These four bytes are the magic number of a 32-bit Mach-O file in little-endian order. The
    // contents decide, not the suffix: the text in a .dll below gives 0.
    EXPECT_EQ(libraryBitness(folder.write("old.dylib", "\xce\xfa\xed\xfe").c_str()), 32);
    EXPECT_EQ(libraryBitness(folder.write("text.dll", "hello").c_str()), 0);
}

TEST(Thumbnail, IsReadWithOrWithoutALeadingByte)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer png;
    picture.save(&png, "PNG");

    const TemporaryFolder folder;
    // The second icon has one extra character before the PNG data, and both must give the same
    // picture.
    for (const QByteArray& icon : {png.data(), "0" + png.data()}) {
        const std::string file = folder.write("a.zsn", "//---orvane:vor:6---\nicon bX" + icon.toHex().toStdString());
        EXPECT_EQ(sceneFileImage(file.c_str()), picture);
    }
    EXPECT_TRUE(sceneFileThumbnail(folder.write("b.zsn", "icon bXffff\n").c_str()).isNull());
}

TEST(ScaleProbe, PrintsTheFactorAndSucceedsWithoutADisplay)
{
    const auto probe = [](const QStringList& environment) {
        QProcess process;
        // The option -i empties the environment, so the probe sees just the variables listed and
        // no display of the machine that runs the test.
        process.start("env", QStringList("-i") + environment + QStringList(LUMETRA_BIN_DIR "/scaleprobe"));
        EXPECT_TRUE(process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && !process.exitCode());
        return process.readAllStandardOutput().toStdString();
    };
    EXPECT_EQ(probe({"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR=2"}), "2");
    EXPECT_EQ(probe({}), "1");
}

} // namespace
