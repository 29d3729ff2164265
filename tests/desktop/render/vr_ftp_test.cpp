/*
 * Runs the deployment of a rendered VR set against an FTP server that the test itself starts, and
 * checks the dialogs around it. The fixture writes a small set into one temporary folder and
 * serves a second one, so an upload shows as a file that appears in the second. Answers and dialog
 * handlers are queued in the scripted shell before the call that opens the windows; afterwards
 * `shown` tells what the user would have seen, in order. The remaining tests need no server: they
 * check where the connection settings come from, the iframe tag, the iBooks notice and the
 * colouring of the host field.
 */
#include "desktop/render/vr_ftp.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/render/vr_line_edit.h"
#include "libs/utility/texts.h"
#include "libs/vr/vr_settings.h"
#include "support/ftp_server.h"
#include "support/test_application.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include <gmock/gmock.h>

using namespace testing;

namespace {

/// Stands for the user at the deployment window: waits until it has finished, failed or closed itself, and then
/// closes it with Ok. `status` receives its last text.
std::function<int(QDialog&)> watch(QString* status = nullptr)
{
    // The function keeps the bare `status` pointer, so the string must live until the dialog has
    // been handled.
    return [status](QDialog& window) {
        auto& dialog = dynamic_cast<LumVRFtpDialog&>(window);
        QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        // The window title tells the two uses apart, because they end differently: a settings test
        // ends with a text starting "Settings are", a deployment by showing its Ok button.
        const bool test = dialog.windowTitle() == "Testing FTP settings";
        const auto over = [&] {
            return dialog.closed() || (test ? dialog.statusText().startsWith("Settings are") : !ok->isHidden());
        };
        // Events are pumped here in slices of up to 20 ms in place of the dialog's own loop, so a
        // transfer that hangs fails the test after a minute and does not block it.
        const QDeadlineTimer deadline(60000);
        while (!over() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Read before either return, so that the last text of a window that closed itself is
        // reported too.
        if (status)
            *status = dialog.statusText();
        // A window that closed itself has its result already; there is no Ok left to click.
        if (dialog.closed())
            return dialog.result();
        EXPECT_FALSE(deadline.hasExpired());
        ok->click();
        return dialog.result();
    };
}

// A set of one page and one frame of 50000 bytes, with preferences that lead to the local server.
// The scene record names no host, so the tests here connect with the preferences.
class VRFtpDeployment : public Test {
protected:
    VRFtpDeployment()
    {
        // Folder and name together locate the set: the page is <folder>/car/car.html and the
        // frames lie one level deeper, in <folder>/car/car.
        vr.folder = QString::fromStdString(local.path());
        vr.name = "car";
        vr.height = 480;
        local.write("car/car.html", "<html>page</html>");
        local.write("car/car/0_0.jpg", std::string(50000, 'j'));
        LumConfigurationContext& preferences = *app->configuration;
        preferences.ftpHost = "127.0.0.1";
        preferences.ftpPort = server.port;
        preferences.ftpUsername = "vr";
        preferences.ftpPassword = "secret";
        preferences.ftpRemoteRoot = "/";
        preferences.ftpConfirm = true;
        preferences.ftpGenTag = true;
    }
    // The members outlive the destructor's body, so the application is still there to take the
    // reset.
    ~VRFtpDeployment() override { app->configuration->resetFtpSettings(); }

    bool uploaded() const { return std::filesystem::exists(remote.path() / "car/car/0_0.jpg"); }

    TestApplication app;
    TemporaryFolder local, remote;
    // Must stay below `remote`: members are built in the order of declaration, and the server
    // takes its root from that folder.
    FtpServer server{QString::fromStdString(remote.path())};
    LumVRSettings vr;
};

} // namespace

TEST(VRFtpSettings, TakeTheConnectionFromTheSceneAndTheFlagsFromThePreferences)
{
    LumVRFtpSettings preferences;
    preferences.host = "prefs.example";
    preferences.userName = "p";
    preferences.password = "pp";
    preferences.remoteRoot = "/www";
    preferences.port = 2121;
    preferences.confirmDeployment = false;
    preferences.generateTag = false;

    LumVRSettings vr;
    // Starts as true, so that the check below fails unless resolve() really writes false.
    bool fromScene = true;
    LumVRFtpSettings settings = LumVRFtpSettings::resolve(vr, preferences, &fromScene);
    EXPECT_FALSE(fromScene);
    EXPECT_EQ(settings.host, "prefs.example");
    EXPECT_EQ(settings.port, 2121);
    EXPECT_EQ(settings.password, "pp");

    vr.ftpHost = "scene.example";
    vr.ftpUsername = "s";
    vr.ftpPassword = "ss";
    vr.ftpRemoteRoot = "web";
    vr.ftpPort = 21;
    settings = LumVRFtpSettings::resolve(vr, preferences, &fromScene);
    EXPECT_TRUE(fromScene);
    EXPECT_EQ(settings.host, "scene.example");
    EXPECT_EQ(settings.userName, "s");
    EXPECT_EQ(settings.password, "ss");
    // The root comes back as typed, without slashes added; it is the tag that evens them out.
    EXPECT_EQ(settings.remoteRoot, "web");
    EXPECT_EQ(settings.port, 21);
    // The scene supplied the connection, yet both flags are still the false of the preferences.
    EXPECT_FALSE(settings.confirmDeployment);
    EXPECT_FALSE(settings.generateTag);
}

// The address is host, root, name and page. Slashes around the root do not count: "web" and
// "/web/" give the same address, and "/" adds no part at all.
TEST(VRFtpTag, PointsAtThePageBelowTheRemoteRoot)
{
    LumVRSettings vr;
    vr.name = "N";
    vr.height = 300;
    LumVRFtpSettings settings;
    settings.host = "H";
    settings.password = "never shown";
    const std::pair<QString, QString> roots[] = {
        {"/", "http://H/N/N.html"}, {"web", "http://H/web/N/N.html"}, {"/web/", "http://H/web/N/N.html"}};
    for (const auto& [root, address] : roots) {
        settings.remoteRoot = root;
        EXPECT_EQ(LumVRFtp::iframeTag(vr, settings),
                  R"(<iframe src=")" + address +
                      R"(" width="100%" height="300px" frameborder="0" marginwidth="10px"></iframe>)")
            << root.toStdString();
    }
    // A name that would leave the attribute or the address is escaped for both.
    vr.name = R"(a "b"&%20)";
    settings.remoteRoot = "/";
    const QString tag = LumVRFtp::iframeTag(vr, settings);
    // The percent sign is escaped as well: the space becomes %20 and the quote %22, while the
    // typed "%20" becomes %2520 and so still means those three characters.
    EXPECT_THAT(tag.toStdString(), HasSubstr("http://H/a%20%22b%22%26%2520/a%20%22b%22%26%2520.html"));
    EXPECT_THAT(tag.toStdString(), HasSubstr(R"(height="300px")"));
    EXPECT_THAT(tag.toStdString(), Not(HasSubstr("never shown")));
}

TEST_F(VRFtpDeployment, AsksUploadsAndOffersTheTag)
{
    ScriptedShell& shell = app.shell;
    LumVRFtp ftp(&vr, nullptr);
    ASSERT_TRUE(ftp.hasFtpHost());
    // The answer has to be queued first, because deploy() returns only after its question is
    // answered.
    shell.pressNext("No");
    EXPECT_FALSE(ftp.deploy());
    EXPECT_THAT(shell.shown, ElementsAre("Do you want to deploy to FTP now?"));
    EXPECT_FALSE(uploaded());

    QApplication::clipboard()->clear();
    shell.shown.clear();
    shell.pressNext("Yes");
    QString status;
    shell.onNextDialog(watch(&status));
    shell.pressNext("Copy to Clipboard");
    ASSERT_TRUE(ftp.deploy()) << shell.shown.join("; ").toStdString();
    EXPECT_TRUE(uploaded());
    EXPECT_THAT(status.toStdString(), StartsWith("Transmission finished in "));
    const QString tag = R"(<iframe src="http://127.0.0.1/car/car.html" width="100%" height="480px" frameborder="0" )"
                        R"(marginwidth="10px"></iframe>)";
    EXPECT_EQ(ftp.embedCode, tag);
    // One entry each for the question, the upload window by its title, and the message with the
    // tag.
    ASSERT_EQ(shell.shown.size(), 3);
    EXPECT_EQ(shell.shown[1], "VR FTP Deployment");
    EXPECT_TRUE(shell.shown[2].startsWith("Use the following iframe HTML tag"));
    EXPECT_TRUE(shell.shown[2].endsWith("\n\n" + tag));
    EXPECT_EQ(QApplication::clipboard()->text(QClipboard::Clipboard), tag);
    for (const QString& text : shell.shown + QStringList(status))
        EXPECT_FALSE(text.contains("secret"));
}

TEST_F(VRFtpDeployment, SilentDeploymentNeitherAsksNorShowsTheTag)
{
    LumVRFtp ftp(&vr, nullptr);
    app.shell.onNextDialog(watch());
    // The fixture has both the confirmation and the tag switched on, so it is the silent flag that
    // suppresses them here.
    EXPECT_TRUE(ftp.upload(LumVRFtp::resolve(vr), true));
    EXPECT_TRUE(uploaded());
    EXPECT_TRUE(ftp.embedCode.isEmpty());
    EXPECT_THAT(app.shell.shown, ElementsAre("VR FTP Deployment"));
}

TEST_F(VRFtpDeployment, ReportsAMissingOutputAndAFailedLogin)
{
    ScriptedShell& shell = app.shell;
    LumVRFtp ftp(&vr, nullptr);
    // Without the question, the first thing shown is the error itself.
    app->configuration->ftpConfirm = false;
    vr.name = "gone";
    shell.pressNext("OK");
    EXPECT_FALSE(ftp.deploy());
    ASSERT_EQ(shell.shown.size(), 1);
    EXPECT_THAT(shell.shown[0].toStdString(),
                MatchesRegex("Could not find data directory at .*/gone!\n\nAborting deployment.."));

    vr.name = "car";
    app->configuration->ftpPassword = "wrong";
    shell.shown.clear();
    shell.onNextDialog(watch());
    // For the message that follows once the upload window is done; the handler above deals with
    // the window alone.
    shell.pressNext("OK");
    EXPECT_FALSE(ftp.deploy());
    ASSERT_EQ(shell.shown.size(), 2);
    EXPECT_THAT(shell.shown[1].toStdString(), EndsWith("\n\nAborting deployment.."));
    EXPECT_THAT(shell.shown[1].toStdString(), Not(HasSubstr("wrong")));
    EXPECT_FALSE(uploaded());

    // The settings test keeps its window open on the failure, for the user to read.
    QString status;
    shell.onNextDialog(watch(&status));
    LumVRFtp::testSettings(vr);
    EXPECT_THAT(status.toStdString(), StartsWith("Settings are not valid..\n\n"));
    // The fixed beginning has 26 characters, so more than 30 means that a reason of at least five
    // follows it.
    EXPECT_GT(status.size(), 30);

    // testSettings() is given just the scene record, so the corrected password reaches it through
    // the preferences at the next call.
    app->configuration->ftpPassword = "secret";
    shell.onNextDialog(watch(&status));
    LumVRFtp::testSettings(vr);
    EXPECT_EQ(status, "Settings are valid and working!");
}

TEST(VRIBooksNotice, NamesTheBundleAndKeepsTheChoiceInTheSettings)
{
    TestApplication app;
    LumVRSettings vr;
    vr.folder = "/out";
    vr.name = "chair";
    vr.iBooksShowDialog = true;
    {
        LumVRIBooksWidgetDialog dialog(&vr, nullptr);
        EXPECT_EQ(dialog.windowTitle(), "iBooks Widget Usage");
        EXPECT_THAT(dialog.findChild<QLabel*>()->text().toStdString(), HasSubstr("Find it here:\n/out/chair.wdgt\n"));
        dialog.accept();
    }
    EXPECT_TRUE(vr.iBooksShowDialog);
    LumVRIBooksWidgetDialog dialog(&vr, nullptr);
    // The box is the opposite of the flag: ticked means do not show again. The flag changes with
    // the tick, without waiting for accept().
    dialog.findChild<QCheckBox*>()->setChecked(true);
    EXPECT_FALSE(vr.iBooksShowDialog);
    dialog.findChild<QCheckBox*>()->setChecked(false);
    EXPECT_TRUE(vr.iBooksShowDialog);
}

TEST(VRFtpHostField, ShowsWhetherTheHostIsMissingIncompleteOrFine)
{
    HostValidator validator;
    // Intermediate is text that further typing can still turn into a host, such as one ending in a
    // dot or hyphen. Invalid is text with a character that no host may contain, such as a space,
    // an underscore or a slash.
    const std::pair<QString, QValidator::State> hosts[] = {
        {"ftp.example.com", QValidator::Acceptable},
        {"localhost", QValidator::Acceptable},
        {"127.0.0.1", QValidator::Acceptable},
        {"::1", QValidator::Acceptable},
        {"Web-1.Example", QValidator::Acceptable},
        {"ftp.example.", QValidator::Intermediate},
        {"ftp-", QValidator::Intermediate},
        {"host.1abc", QValidator::Intermediate},
        {"", QValidator::Intermediate},
        {"ftp example", QValidator::Invalid},
        {"ftp_example", QValidator::Invalid},
        {"ftp/x", QValidator::Invalid},
    };
    // Copies, not references: validate() takes the text and the position by non-const reference.
    for (auto [host, state] : hosts) {
        int position = 0;
        EXPECT_EQ(validator.validate(host, position), state) << host.toStdString();
    }

    LineEdit edit;
    edit.setValidator(new HostValidator(&edit));
    // The validator calls both the empty and the half-typed host Intermediate; the field still
    // gives them different backgrounds.
    const std::pair<QString, QString> styles[] = {{"", "QLineEdit { background: #DF0101; }"},
                                                  {"ftp.example.", "QLineEdit { background: #F3F781; }"},
                                                  {"ftp.example.com", "QLineEdit { }"}};
    for (const auto& [text, style] : styles) {
        edit.setText(text);
        edit.updateStyle();
        EXPECT_EQ(edit.styleSheet(), style) << text.toStdString();
    }
    edit.setText("");
    // updateStyle() is not called from here on: the change of the enabled state has to restyle the
    // field by itself.
    edit.setEnabled(false);
    EXPECT_EQ(edit.styleSheet(), "QLineEdit { }") << "a disabled field has no background";
    edit.setEnabled(true);
    EXPECT_EQ(edit.styleSheet(), "QLineEdit { background: #DF0101; }");
}

TEST_F(VRFtpDeployment, ProgressBeforeTheFirstByteShowsNoRate)
{
    vr.name = "gone";
    const LumVRFtpSettings settings = LumVRFtp::resolve(vr);
    LumVRFtpDialog dialog(&vr, &settings, false, true, nullptr);
    EXPECT_FALSE(dialog.ready()) << "nothing to upload";
    // No bytes and hardly any time have passed, so neither a rate nor a remaining time can be
    // worked out; both must read as zero.
    dialog.onProgress(0);
    // arg() replaces every occurrence of a placeholder, so %1 fills the sent size, the total and
    // the rate, and %2 both times.
    EXPECT_EQ(
        dialog.statusText(),
        QString("0 of 0 files transferred\n%1 of %1 @ %1/s\n%2 elapsed, %2 ETR").arg(byteSizeText(0), durationText(0)));
    EXPECT_TRUE(app.shell.shown.isEmpty()) << "a silent deployment shows no message";
}
