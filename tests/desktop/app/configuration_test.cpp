/*
 * Checks how settings are kept in an XML file, how passwords move to a credential store, and how
 * folders and starter content are set up. The fixture points the environment variables of both
 * versions at a temporary folder, so a configuration has to be created after it to read and write
 * there. Some tests go straight through writeSettings and readSettings. Others create one
 * configuration after another, as restarts of the program would, and look at what the earlier one
 * left behind.
 */
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/config/credential_store.h"
#include "desktop/app/config/settings_file.h"
#include "desktop/app/config/starter_content.h"
#include "engine_api/records/render_paths.h"
#include "support/disk_faults.h"
#include "support/temporary_folder.h"

#include <QDir>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

class Configuration : public testing::Test {
protected:
    // The folder exists by now, as members are built before the constructor's body runs. Tests
    // that point LUMETRA4 elsewhere need not put it back, since the next fixture sets it again.
    Configuration()
    {
        qputenv("LUMETRA3", root.path().c_str());
        qputenv("LUMETRA4", root.path().c_str());
    }

    // Reading does not depend on the name of the root element: save writes lumetra_configuration,
    // and any is accepted as well.
    void writeFile(const std::string& sections) { root.write("lumetra4.xml", "<any>" + sections + "</any>"); }
    std::string file() const { return read_file(root / "lumetra4.xml"); }
    QString path(std::string_view name) const { return QString::fromStdString(root / name); }

    TemporaryFolder root;
};

using Texts = QMap<QString, QString>;

/// Answers reads only when told to, as a keyring that has yet to be unlocked.
struct SlowStore final : LumCredentialStore {
    explicit SlowStore(Texts& passwords) : passwords(passwords) {}
    // Keeps the receiver instead of calling it. A second read of the same account replaces the
    // first.
    void read(const QString& account, Receiver receiver) override { waiting[account] = receiver; }
    void write(const QString& account, const QString& password) override { passwords[account] = password; }

    // Hands each waiting receiver its password, or a null string for an account that has none. The
    // receivers stay in waiting, so another call would answer them again.
    void answer()
    {
        for (const auto& [account, receiver] : waiting.asKeyValueRange())
            receiver(passwords.value(account));
    }

    // Belongs to the test and outlives the store, so that a second store finds what the first one
    // wrote.
    Texts& passwords;
    QMap<QString, Receiver> waiting;
};

/// Each section's name with the number of its elements.
std::string outlineOf(const std::string& document)
{
    QXmlStreamReader xml(QByteArray::fromStdString(document));
    xml.readNextStartElement();
    QString outline = xml.name().toString() + " " + xml.attributes().value("version").toString();
    while (xml.readNextStartElement()) {
        outline += ", " + xml.name().toString();
        int count = 0;
        // Counts the direct children of a section. Skipping to the end of each child keeps its own
        // children out of the count, and the loop ends at the section's closing tag.
        for (; xml.readNextStartElement(); xml.skipCurrentElement())
            ++count;
        outline += QString(" %1").arg(count);
    }
    return outline.toStdString();
}

} // namespace

TEST_F(Configuration, SavesSixSectionsOfDefaults)
{
    EXPECT_TRUE(LumConfigurationContext(4).save());
    // The numbers are the elements in each section, so a setting that is added or dropped has to
    // be counted here too.
    EXPECT_EQ(outlineOf(file()),
              "lumetra_configuration 4.3.18, folders 10, userinterface 50, misc 38, network 6, import 34, plugins 0");
    EXPECT_TRUE(QDir(path("MaterialTemplates")).exists());
    EXPECT_TRUE(QDir(path("Colors")).exists());
}

TEST_F(Configuration, EachElementHasItsOwnMember)
{
    const QStringList defaults = QString(writeSettings({})).split('\n');
    // Matches an element that stands on one line, indented by eight spaces. The groups are the
    // indented opening tag, the name, the value and the closing tag, so that the value alone can
    // be exchanged.
    const QRegularExpression setting(R"(^( {8}<(\w+)>)(.*)(</\w+>)$)");
    int tried = 0;
    for (qsizetype line = 0; line < defaults.size(); ++line) {
        const QRegularExpressionMatch match = setting.match(defaults[line]);
        // cores_to_use is held to the thread count of the machine when it is read, so a changed
        // value need not come back as it was written.
        if (!match.hasMatch() || match.captured(2) == "cores_to_use")
            continue;
        const Texts opposites = {{"true", "false"}, {"false", "true"}, {"1", "0"}};
        QStringList edited = defaults;
        // Switches are flipped and anything else becomes 7, so true turns into false and 1 into 0.
        edited[line] = match.captured(1) + opposites.value(match.captured(3), "7") + match.captured(4);

        LumSettings settings;
        ASSERT_TRUE(readSettings(edited.join('\n').toUtf8(), settings));
        // The text must come back with just that one line changed. If an element were not read, or
        // two of them shared a member, some line would differ.
        EXPECT_TRUE(writeSettings(settings) == edited.join('\n').toUtf8()) << qPrintable(match.captured(2));
        ++tried;
    }
    // Without this the test would pass even if the pattern matched no line at all.
    EXPECT_GT(tried, 100);
}

TEST_F(Configuration, OptionalAndStructuredSettingsSurviveTheFile)
{
    LumSettings written;
    // Umlauts and markup characters need encoding and escaping to survive, and the title below, a
    // single space, would be lost if values were trimmed.
    written.materialFolders = {{"/a", true, false}, {"/größe & <b>", false, true}};
    written.title = " ";
    // The files have to exist, because reading drops recent files that are gone.
    written.recentFiles = {QString::fromStdString(root.write("a.zsn", "")),
                           QString::fromStdString(root.write("b.zsn", ""))};
    written.mainWindowPosition = {-10, 20};
    written.librarySize = {30, 40};
    written.textureLibrarySizes = {5, 6};
    written.spaceNavigatorSensitivity = 0.3f;
    written.startupHdr = "sky.hdr";
    written.renderThreads = 3;
    written.experimental = true;
    written.pluginEnabled = {{"one", false}, {"two", true}};
    written.pluginConfig = {{"one", "a=\"1\"\nb=2"}, {"two", ""}};

    LumSettings read;
    ASSERT_TRUE(readSettings(writeSettings(written), read));
    EXPECT_TRUE(read == written);
}

TEST_F(Configuration, ReadsHandEditsByTheRules)
{
    // One edit for each rule. The blank material folder and the recent file that does not exist
    // are left out of what is expected, and the language counts although it is nested in another
    // element.
    writeFile(R"(<folders><material>  </material></folders>
        <userinterface><show_toolbar>True</show_toolbar><recentfile>/no/such.zsn</recentfile>
            <new><language>german</language></new><library_size width="abc"/><material_library_sizes sz1="150"/>
        </userinterface>
        <misc><ftpPort>70000</ftpPort><cores_to_use>2</cores_to_use><experimental>true</experimental></misc>
        <import><adjust_camera>true</adjust_camera><retain_materials>2</retain_materials></import>
        <plugins><plugin>a</plugin><plugin enabled="TRUE">b</plugin><plugin enabled="yes">c</plugin></plugins>)");
    LumSettings expected;
    // Case matters for this switch, so True is not taken as true.
    expected.showToolbar = false;
    expected.language = "german";
    // A width that is not a number gives 0, and a missing height gives -1. In the next line the
    // missing second size keeps its default of 200.
    expected.librarySize = {0, -1};
    expected.materialLibrarySizes = {150, 200};
    // The port is kept in 16 bits, so 70000 wraps round to 70000 - 65536 = 4464.
    expected.ftpPort = 4464;
    // The 2 in the file comes back as 4, or as the number of threads if the machine has fewer.
    expected.coresToUse = std::min(QThread::idealThreadCount(), 4);
    expected.adjustCamera = false;
    // A plugin without the attribute is enabled. Here case does not matter, so TRUE enables as
    // well, but yes does not.
    expected.pluginEnabled = {{"a", true}, {"b", true}, {"c", false}};

    LumSettings read;
    ASSERT_TRUE(readSettings(QByteArray::fromStdString(file()), read));
    EXPECT_EQ(writeSettings(read).toStdString(), writeSettings(expected).toStdString());
}

TEST_F(Configuration, KeepsWhatCameBeforeACutAndLeavesOlderVersionsAlone)
{
    // The text breaks off inside the value 4, which may be the start of a longer number.
    const std::string cut = "<any><misc><render_dpi>72</render_dpi></misc><import><proe_up_vector>4";
    root.write("lumetra3.xml", cut);
    {
        LumConfigurationContext old(3);
        // load reports the broken file but keeps the 72 that was complete. The value that was cut
        // off is not taken, so the up vector stays at 2.
        EXPECT_FALSE(old.load());
        EXPECT_EQ(old.renderDpi, 72);
        EXPECT_EQ(old.proeUpVector, 2);
    }
    // Read after the block has destroyed the configuration, so this also covers a save on
    // destruction.
    EXPECT_EQ(read_file(root / "lumetra3.xml"), cut);
}

TEST_F(Configuration, WithoutAFileRenderingsGoToTheCurrentFolder)
{
    EXPECT_EQ(LumConfigurationContext(4).renderPaths()->screenshotsFolder, ".");
}

TEST_F(Configuration, ReportsAFailedSaveAndKeepsTheEarlierFile)
{
    LumConfigurationContext configuration(4);
    ASSERT_TRUE(configuration.save());
    const std::string earlier = file();
    // The long name makes the new file larger than the earlier one, so a disk with room for just
    // the earlier size runs full in the middle of the save.
    configuration.scenesFolder = QString(500, 'S');
    {
        const FullDisk full(earlier.size());
        EXPECT_FALSE(configuration.save());
    }
    EXPECT_EQ(file(), earlier);

    // LUMETRA4 now names a file, so no folder can be made there and nothing can be saved in it.
    qputenv("LUMETRA4", root.write("no folder", "").c_str());
    EXPECT_FALSE(LumConfigurationContext(4).save());
}

TEST_F(Configuration, MovesPasswordsIntoTheStoreAndNeverErasesThemThere)
{
    Texts passwords;
    writeFile(
        "<misc><ftpPassword>secret 1</ftpPassword></misc><network><proxy_password>secret 2</proxy_password></network>");
    // The temporary configuration is gone at the end of this line. Its store has put both
    // passwords into the map, and the file no longer holds them as plain text.
    LumConfigurationContext(4, std::make_unique<SlowStore>(passwords)).save();
    EXPECT_EQ(file().find("secret"), std::string::npos);

    // The configuration owns the store. This pointer is kept to answer the reads later and is
    // valid as long as restarted lives.
    auto* store = new SlowStore(passwords);
    LumConfigurationContext restarted(4, std::unique_ptr<SlowStore>(store));
    // Saved before the store has answered, when the passwords are not known yet. Writing them now
    // would replace the stored ones with empty strings.
    restarted.save();
    store->answer();
    EXPECT_EQ(restarted.ftpPassword, "secret 1");
    EXPECT_EQ(restarted.proxyPassword, "secret 2");

    restarted.resetFtpSettings();
    restarted.save();
    // A reset after the answer is a real change, so the empty FTP password does reach the store.
    // The proxy password was not reset and stays.
    EXPECT_EQ(passwords, Texts({{"ftp", ""}, {"proxy", "secret 2"}}));
}

TEST_F(Configuration, TheFirstStartMakesTheFoldersAndLaterOnesReportTheMissing)
{
    qputenv("LUMETRA4", (root / "größe").c_str());
    {
        LumConfigurationContext first(4);
        first.prepareFirstStart();
        EXPECT_EQ(QDir(path("größe")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 9);
        EXPECT_EQ(first.renderPaths()->environmentImagesFolder, root / "größe/Environments");
        first.renderingsFolder = ".";
        // This folder does not exist. It has to reach the file by the end of the block, since the
        // second configuration expects to find it there.
        first.setDefaultFolder(first.backplateFolders, path("gone"));
    }
    std::filesystem::remove(root / "größe/Renderings");

    LumConfigurationContext second(4);
    second.prepareFirstStart();
    // Just the removed Renderings folder is reported. The folder gone is missing too, but it is
    // not among those reported and stays in the list below.
    EXPECT_EQ(second.ensureDefaultFolders(), QList({LumResourceKind::Renderings}));
    EXPECT_EQ(second.backplateFolders, LumFolderList({{path("größe/Backplates"), false, true}, {path("gone")}}));
}

TEST_F(Configuration, ALaterVersionUpdatesTheStarterContentThatTheUserLeftAsItWasAndNothingElse)
{
    // Writes the files of one version into a folder of its own and returns the path of that
    // folder.
    const auto ship = [&](const std::string& version,
                          std::initializer_list<std::pair<const char*, const char*>> files) {
        for (const auto& [name, bytes] : files)
            root.write(version + '/' + name, bytes);
        return path(version);
    };
    const QString home = path("home");
    QDir().mkpath(home);
    const QString first = ship("v1", {{"Materials/a.mtl", "a1"},
                                      {"Materials/b.mtl", "b1"},
                                      {"Materials/c.mtl", "c1"},
                                      {"Environments/e.hdr", "e1"}});
    root.write("home/Materials/kept.mtl", "the user's, before the first start");
    root.write("v1/Materials/kept.mtl", "shipped");
    // The file kept.mtl was in the home folder before the first start, so it is neither
    // overwritten nor listed.
    EXPECT_EQ(lumBringStarterContent(first, home, true),
              QStringList({"Environments/e.hdr", "Materials/a.mtl", "Materials/b.mtl", "Materials/c.mtl"}));

    // The user edits one, removes one and makes one of their own.
    root.write("home/Materials/b.mtl", "b as the user made it");
    std::filesystem::remove(root / "home/Materials/c.mtl");
    root.write("home/Materials/own.mtl", "the user's own");

    const QString second = ship("v2", {{"Materials/a.mtl", "a2"},
                                       {"Materials/b.mtl", "b2"},
                                       {"Materials/c.mtl", "c2"},
                                       {"Environments/e.hdr", "e1"},
                                       {"Materials/new.mtl", "n2"},
                                       {"Materials/own.mtl", "shipped"},
                                       {"Materials/kept.mtl", "shipped 2"}});
    // Only a.mtl, which is still as shipped, and new.mtl are brought. The edited b.mtl stays, the
    // removed c.mtl does not come back, e.hdr has the same bytes as before, and own.mtl and
    // kept.mtl belong to the user though files of those names are shipped.
    EXPECT_EQ(lumBringStarterContent(second, home, false), QStringList({"Materials/a.mtl", "Materials/new.mtl"}));
    EXPECT_EQ(read_file(root / "home/Materials/a.mtl"), "a2");
    EXPECT_EQ(read_file(root / "home/Materials/b.mtl"), "b as the user made it");
    EXPECT_FALSE(std::filesystem::exists(root / "home/Materials/c.mtl"));
    EXPECT_EQ(read_file(root / "home/Materials/own.mtl"), "the user's own");
    EXPECT_EQ(read_file(root / "home/Materials/kept.mtl"), "the user's, before the first start");
    EXPECT_EQ(read_file(root / "home/Materials/new.mtl"), "n2");
    EXPECT_TRUE(lumBringStarterContent(second, home, false).isEmpty()) << "once is enough";
}

TEST_F(Configuration, AResourceRootFromBeforeTheRecordGetsOnlyLaterVersionsOfFilesThatAreAsShipped)
{
    root.write("home/Materials/old.mtl", "as an earlier version shipped it, or as the user changed it");
    root.write("home/Environments/e.hdr", "e1");
    const QString home = path("home");
    root.write("v2/Materials/old.mtl", "o2");
    root.write("v2/Materials/gone.mtl", "removed by the user, or never shipped");
    root.write("v2/Environments/e.hdr", "e1");
    // Nothing is recorded yet about what was shipped into this folder. old.mtl differs from the
    // shipped file and may be the user's work, and gone.mtl may have been removed on purpose, so
    // both are left alone.
    EXPECT_TRUE(lumBringStarterContent(path("v2"), home, false).isEmpty());
    EXPECT_EQ(read_file(root / "home/Materials/old.mtl"),
              "as an earlier version shipped it, or as the user changed it");
    EXPECT_FALSE(std::filesystem::exists(root / "home/Materials/gone.mtl"));

    root.write("v3/Materials/old.mtl", "o3");
    root.write("v3/Environments/e.hdr", "e3");
    // e.hdr was equal to the shipped file in the round before, so it is known to be untouched and
    // can be replaced. old.mtl was not, and still stays as it is.
    EXPECT_EQ(lumBringStarterContent(path("v3"), home, false), QStringList({"Environments/e.hdr"}));
    EXPECT_EQ(read_file(root / "home/Environments/e.hdr"), "e3");
    EXPECT_EQ(read_file(root / "home/Materials/old.mtl"),
              "as an earlier version shipped it, or as the user changed it");
}

TEST_F(Configuration, FindsEnvironmentsInFolderOrderAndEndsOnLinkCycles)
{
    root.write("first/a/b/c/sky.hdr", "");
    root.write("second/sky.hdr", "");
    // Both links lead back to a folder above them. A search that followed them blindly would go
    // round without end, and with two of them the number of paths would double on each round.
    std::filesystem::create_directory_symlink(root / "first", root / "first/a/back");
    std::filesystem::create_directory_symlink(root / "first", root / "first/a/again");

    LumConfigurationContext configuration(4);
    configuration.environmentFolders = {{path("first")}, {path("second")}};
    // The file name alone is searched for. The match deep inside the first folder wins over the
    // one at the top of the second, so the order of the folders counts before depth.
    EXPECT_EQ(configuration.resolveEnvironmentFile("/elsewhere/sky.hdr"), path("first/a/b/c/sky.hdr"));
    // A file that is found nowhere keeps the path it was given.
    EXPECT_EQ(configuration.resolveEnvironmentFile("/elsewhere/sea.hdr"), "/elsewhere/sea.hdr");
}
