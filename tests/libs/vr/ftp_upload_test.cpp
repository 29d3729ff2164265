/*
 * Sends a small output folder to a test FTP server on this machine and compares what arrives with
 * what was sent. The fixture fills the local folder and points the settings at the server;
 * upload() then drives one uploader through the Qt event loop and gathers its signals in an
 * Outcome. The tests judge that Outcome, the server's count of folder requests and the remote
 * folder on disk.
 */
#include "libs/vr/ftp_uploader.h"
#include "libs/vr/vr_settings.h"
#include "support/ftp_server.h"
#include "support/temporary_folder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDirIterator>

#include <gmock/gmock.h>
#include <sys/resource.h>

using namespace testing;

namespace {

struct Outcome {
    bool complete = false;
    QStringList errors;
    QList<LumVRFtpUploader::VRFtpState> states;
    qint64 files = 0, bytes = 0;
};

// Pumps events until the transfer completes, an error arrives, the settings are reported valid,
// the data folder is reported missing or two minutes pass. After a timeout the Outcome has neither
// completion nor errors, so a test has to assert the result it wants and not just the absence of
// errors.
Outcome upload(const LumVRSettings& vr, const LumVRFtpSettings& ftp, bool testOnly = false)
{
    Outcome outcome;
    LumVRFtpUploader uploader(&vr, &ftp, testOnly);
    QObject::connect(&uploader, &LumVRFtpUploader::onTransferComplete, [&] { outcome.complete = true; });
    QObject::connect(&uploader, &LumVRFtpUploader::uploadError, [&](const QString& text) { outcome.errors << text; });
    QObject::connect(&uploader, &LumVRFtpUploader::statusUpdate, [&](auto state) { outcome.states << state; });
    uploader.start();
    const QDeadlineTimer deadline(120000);
    while (!outcome.complete && outcome.errors.isEmpty() && !deadline.hasExpired() &&
           !outcome.states.contains(LumVRFtpUploader::VRFtpSettingsValid) &&
           !outcome.states.contains(LumVRFtpUploader::VRFtpNoDataDirectory))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    outcome.files = uploader.filesTransferred;
    outcome.bytes = uploader.bytesTransferred;
    return outcome;
}

/// The files below `folder`, by their relative paths, with their contents.
std::map<QString, QByteArray> treeOf(const QString& folder)
{
    std::map<QString, QByteArray> tree;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        tree[QDir(folder).relativeFilePath(file.fileName())] = file.readAll();
    }
    return tree;
}

class FtpUpload : public Test {
protected:
    FtpUpload()
    {
        vr.folder = QString::fromStdString(local.path());
        vr.name = "car";
        local.write("car/car.html", "<html>page</html>");
        local.write("car/instructions.html", std::string(20000, 'i'));
        local.write("car/car/0_0.jpg", std::string(70000, 'j'));
        local.write("car/car/files/LumetraVR.js", "viewer");
        local.write("car/.hidden", "never sent");
        // Only the first part of the remote root a/b exists, so the first upload has to make b,
        // car, car/car and car/car/files: the four requests expected at least.
        QDir(QString::fromStdString(remote.path())).mkpath("a");
        ftp.host = "127.0.0.1";
        ftp.port = server.port;
        ftp.userName = "vr";
        ftp.password = "secret";
        ftp.remoteRoot = "a/b";
    }

    QString remoteOutput() const { return QString::fromStdString(remote / "a/b/car"); }

    TemporaryFolder local, remote;
    // Declared after the folders because its initializer reads the path of remote, and members are
    // constructed in the order of their declaration.
    FtpServer server{QString::fromStdString(remote.path())};
    LumVRSettings vr;
    LumVRFtpSettings ftp;
};

} // namespace

TEST_F(FtpUpload, CopiesTheOutputMakingOnlyTheMissingFolders)
{
    const Outcome first = upload(vr, ftp);
    ASSERT_TRUE(first.complete) << first.errors.join("; ").toStdString();
    EXPECT_EQ(first.files, 4);
    auto expected = treeOf(vr.folder + "/car");
    expected.erase(".hidden");
    EXPECT_EQ(treeOf(remoteOutput()), expected);
    const int folders = server.folderRequests();
    EXPECT_GE(folders, 4);

    local.write("car/car/1_0.jpg", "second frame");
    const Outcome second = upload(vr, ftp);
    ASSERT_TRUE(second.complete) << second.errors.join("; ").toStdString();
    // The count is unchanged because the second run finds its folders in place, although it has a
    // new file to send.
    EXPECT_EQ(server.folderRequests(), folders);
    EXPECT_EQ(treeOf(remoteOutput()).size(), 5u);
}

TEST_F(FtpUpload, AWrongPasswordFailsTheTest)
{
    EXPECT_TRUE(upload(vr, ftp, true).states.contains(LumVRFtpUploader::VRFtpSettingsValid));
    ftp.password = "wrong";
    const Outcome outcome = upload(vr, ftp, true);
    EXPECT_FALSE(outcome.states.contains(LumVRFtpUploader::VRFtpSettingsValid));
    ASSERT_EQ(outcome.errors.size(), 1);
}

TEST_F(FtpUpload, NamesThatWouldEndACommandAreRefused)
{
    // A line break ends an FTP command, so the rest of this name would be sent as a second one.
    // The refusal has to come before the uploader reports that it connects.
    vr.name = "car\r\nDELE x";
    const Outcome outcome = upload(vr, ftp);
    EXPECT_EQ(outcome.errors.size(), 1);
    EXPECT_FALSE(outcome.states.contains(LumVRFtpUploader::VRFtpConnecting));
}

TEST_F(FtpUpload, ManyFilesStayWithinTheOpenFileLimit)
{
    rlimit former{};
    getrlimit(RLIMIT_NOFILE, &former);
    rlimit limited = former;
    limited.rlim_cur = 256;
    setrlimit(RLIMIT_NOFILE, &limited);
    for (int file = 0; file < 300; ++file)
        local.write("car/car/" + std::to_string(file) + ".jpg", std::to_string(file));
    const Outcome outcome = upload(vr, ftp);
    // Put back before the assertion, which leaves the test on failure and would keep the low limit
    // for later tests.
    setrlimit(RLIMIT_NOFILE, &former);
    ASSERT_TRUE(outcome.complete) << outcome.errors.join("; ").toStdString();
    // The 300 files made here and the fixture's four that are not hidden.
    EXPECT_EQ(outcome.files, 304);
}
