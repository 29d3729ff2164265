/*
 * Checks the VR output from the settings to the finished page. The settings tests send values
 * through their hex form and back, the builder tests turn six small frames into a page and its
 * cells, and the browser tests add a script to that page, open it in headless Chromium and read
 * back JSON. Other tests cover the iBooks bundle, the opening of pages by an outside program, and
 * the frame counts and start cells for renders. The browser tests need chromium in the PATH, and
 * the bundle test needs /usr/bin/python3.
 */
#include "engine_api/records/output_settings.h"
#include "engine_api/records/settings.h"
#include "libs/vr/ibooks_widget.h"
#include "libs/vr/vr_builder.h"
#include "libs/vr/vr_settings.h"
#include "support/child_processes.h"
#include "support/scripted_shell.h"
#include "support/temporary_folder.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>

using namespace testing;

namespace {

/// Errors of the page are caught from its first line on.
constexpr char errorCatcher[] = R"(<script>
  window.pageErrors = [];
  window.addEventListener('error', function (event) { window.pageErrors.push(String(event.message)); });
</script>)";

/// A visit runs half a second after the page has loaded, when the frames are in, and leaves what it returned in an
/// element "result".
constexpr char visitorStart[] = R"(<script>
  window.addEventListener('load', function () {
    setTimeout(function () {
      var result = (function () {)";
// Closes the function that visitorStart opens, so the two only work as a pair round a visit. The
// visit has to return an object, since the page's errors are set on it as its last key. If the
// visit throws, no result element is made and visitedInBrowser() returns the whole page instead.
constexpr char visitorEnd[] = R"(
      })();
      result.errors = window.pageErrors;
      var out = document.createElement('pre');
      out.id = 'result';
      out.textContent = JSON.stringify(result);
      document.body.appendChild(out);
    }, 500);
  });
</script>)";

// Decodes the hex to XML and returns the attributes of the first vr_data element, in the order in
// which they were written. Without such an element, or when the XML breaks off before it, the list
// is empty.
QXmlStreamAttributes attributesOf(const QByteArray& hex)
{
    QXmlStreamReader xml(QByteArray::fromHex(hex));
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"vr_data")
            return xml.attributes();
    return {};
}

QByteArray hexOf(const QString& element)
{
    return ("<?xml version=\"1.0\"?>" + element).toUtf8().toHex();
}

// Goes through the same hex form that a scene carries, so a test can write the element by hand and
// leave out or misstate attributes.
LumVRSettings read(const QString& element)
{
    LumVRSettings settings;
    settings.fromHex(hexOf(element));
    return settings;
}

} // namespace

TEST(VRSettings, TravelInTheSceneInTheirOrderAndWithoutThePassword)
{
    LumVRSettings changed;
    changed.name = "Stuhl \u00e9t\u00e9";
    changed.folder = "/out";
    changed.hFrames = 24;
    changed.vFrames = 3;
    changed.uAngleBegin = -12.5f;
    changed.vrEnabled = changed.windowSize = changed.zoomInEnabled = true;
    changed.showLoading = false;
    changed.loadingIcon = "icon.png";
    changed.ftpHost = "ftp.example";
    changed.ftpUsername = "me";
    changed.ftpPassword = "secret";
    changed.ftpPort = 2121;
    changed.iBooksWidget = true;
    changed.animTimeRange = 1;
    changed.animLoop = false;

    const QByteArray hex = changed.toHex();
    EXPECT_EQ(hex, hex.toLower());
    // The password must not reach the scene. It is handed out by credential() instead, under a key
    // made of the user name and host, which is why the settings read back have an empty one.
    EXPECT_FALSE(QByteArray::fromHex(hex).contains("secret"));
    const QXmlStreamAttributes attributes = attributesOf(hex);
    // Count and order are both part of the format checked here, so a new attribute changes this
    // number, and one added at either end changes the names below.
    ASSERT_EQ(attributes.size(), 39);
    EXPECT_EQ(attributes.front().name(), u"vr_enabled");
    EXPECT_EQ(attributes.back().name(), u"animLoop");
    EXPECT_EQ(attributes.value("uAngleBegin"), u"-12.5");

    LumVRSettings back;
    back.fromHex(hex);
    EXPECT_EQ(back.name, changed.name);
    EXPECT_EQ(back.toHex(), hex);
    EXPECT_TRUE(back.ftpPassword.isEmpty());
    EXPECT_EQ(changed.credential(), std::pair(QString("ftp:me@ftp.example"), QString("secret")));

    // Default settings have to survive the round trip too: written, read and written again, they
    // give the same hex.
    EXPECT_EQ(LumVRSettings().toHex(), [] {
        LumVRSettings settings;
        settings.fromHex(LumVRSettings().toHex());
        return settings.toHex();
    }());
}

TEST(VRSettings, ReadOlderAndHandMadeScenes)
{
    // Only hFrames and vr_enabled are given, so the expectations below show what a missing
    // attribute becomes: the viewport width is 0, while these four switches are on. The spelling
    // "True" does not count as true.
    const LumVRSettings older = read("<vr_data hFrames=\"18\" vr_enabled=\"True\"/>");
    EXPECT_FALSE(older.vrEnabled);
    EXPECT_EQ(older.viewportWidth, 0);
    EXPECT_TRUE(older.showLoading && older.allowFullscreen && older.animLoop && older.iBooksShowDialog);
    EXPECT_EQ(older.ftpRemoteRoot, "/");
    EXPECT_EQ(older.ftpPort, 21);

    const LumVRSettings ftp = read("<vr_data ftpHost=\"h\" ftpPort=\"70000\" ftpPassword=\"old\"/>");
    // The port is kept in 16 bits, so 70000 comes back as 70000 - 65536 = 4464.
    EXPECT_EQ(ftp.ftpPort, 4464);
    EXPECT_EQ(ftp.ftpPassword, "old");
    // With a host but no port the port is 0, whereas the element above, which has no host either,
    // gives 21.
    EXPECT_EQ(read("<vr_data ftpHost=\"h\"/>").ftpPort, 0);

    // The last element wins, and text that is no hex leaves the defaults.
    EXPECT_EQ(read("<a><vr_data hFrames=\"2\"/><vr_data hFrames=\"5\"/></a>").hFrames, 5);
    LumVRSettings garbage;
    garbage.fromHex("not hex at all");
    EXPECT_EQ(garbage.hFrames, 18);

    // A scene record may carry a null text pointer; reading it has to end in the default settings
    // and not follow the pointer.
    zevRT_settings none;
    none.item.text = nullptr;
    garbage.readFromScene(none);
    EXPECT_EQ(garbage.toHex(), LumVRSettings().toHex());
}

TEST(VRSettings, RefuseNamesThatLeaveTheFolder)
{
    // The name becomes a folder and a file name, so separators of either kind, line breaks and the
    // two dot names are refused. Dots that merely begin a longer name, as in "..x", are allowed.
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "a\nb"})
        EXPECT_FALSE(LumVRSettings::isSafeName(name)) << name;
    for (const char* name : {"Chair", "Red Chair 3", "..x", "\u00e9t\u00e9"})
        EXPECT_TRUE(LumVRSettings::isSafeName(QString::fromUtf8(name))) << name;
}

namespace {

// Sets up a source folder with six frames for a grid of three columns and two rows. Frame n is
// filled with a red of 40 n, from 0 to 200, so a test can tell from one pixel which frame ended up
// in a cell.
class VRBuilder : public Test {
protected:
    VRBuilder()
    {
        QDir().mkpath(frames());
        for (int frame = 0; frame < 6; ++frame) {
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(QColor(frame * 40, 255 - frame * 40, 90));
            picture.save(frames() + QString("/%1.jpg").arg(frame), "JPG", 95);
        }
        // Two files that are no numbered frames lie among the sources: a picture of another type
        // and a text. The first test below checks what becomes of each.
        QImage(10, 10, QImage::Format_RGB32).save(frames() + "/stray.png");
        folder.write("frames/notes.txt", "not a picture");

        builder.setSourceFolder(frames());
        builder.setOutputFolder(output());
        builder.setName("chair");
        builder.setFolderName("chair");
        builder.setImageExtension("jpg");
        builder.setUCount(3);
        builder.setVCount(2);
        builder.setImageWidth(40);
        builder.setImageHeight(30);
    }

    QString frames() const { return QString::fromStdString(folder / "frames"); }
    QString output() const { return QString::fromStdString(folder / "out"); }
    QByteArray file(const QString& path) const
    {
        QFile f(output() + "/" + path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    /// What `visit`, the body of a script function that returns an object, finds in the page written by the builder
    /// when a browser opens it in a window of `window` (the browser's own size when empty) and its frames are in:
    /// that object as JSON, with the page's errors added as "errors".
    std::string visitedInBrowser(const char* visit, QSize window = {}) const
    {
        // The error catcher goes in right after the head tag, so that it listens before the page's
        // own scripts run. The visit goes in just before the body ends.
        QByteArray page = file("chair/chair.html");
        page.replace("<head>", QByteArray("<head>") + errorCatcher);
        page.replace("</body>", QByteArray(visitorStart) + visit + visitorEnd + "</body>");
        // Written beside chair.html, so the page's relative paths to its frames and viewer files
        // still lead to them.
        const QString visited = output() + "/chair/visited.html";
        {
            QFile out(visited);
            if (!out.open(QIODevice::WriteOnly) || out.write(page) != page.size())
                return "the visited page could not be written";
        }

        // The DOM is printed once the virtual time is used up. Its 5000 ms leave room for the 500
        // ms that the visitor waits after loading, and file access is allowed because the page is
        // opened from disk.
        QStringList arguments = {"--headless",
                                 "--no-sandbox",
                                 "--disable-gpu",
                                 "--allow-file-access-from-files",
                                 "--virtual-time-budget=5000",
                                 "--dump-dom"};
        if (!window.isEmpty())
            arguments << QString("--window-size=%1,%2").arg(window.width()).arg(window.height());
        QProcess browser;
        browser.start("chromium", arguments << QUrl::fromLocalFile(visited).toString());
        if (!browser.waitForFinished(60000))
            return "chromium did not end";
        const QString dom = QString::fromUtf8(browser.readAllStandardOutput());
        const qsizetype start = dom.indexOf("<pre id=\"result\">");
        // Without a result element, the page and the browser's messages are returned in its place,
        // so that the failing comparison prints them. The searched tag does not occur in the
        // scripts themselves, which make the element by createElement.
        if (start < 0)
            return (dom + browser.readAllStandardError()).toStdString();
        // 17 is the length of the opening tag searched for above. The text is cut from serialized
        // HTML, where &, < and > are written as entities, so a visit's result should not contain
        // them.
        return dom.mid(start + 17, dom.indexOf("</pre>", start) - start - 17).toStdString();
    }

    TemporaryFolder folder;
    LumVRBuilder builder;
};

} // namespace

TEST_F(VRBuilder, PutsEachFrameInItsCellAndFillsThePage)
{
    builder.setBackgroundColor(0.5f, 0.25f, 0);
    builder.setUMouseSensitivity(-1);
    ASSERT_TRUE(builder.createHTML());

    for (int frame = 0; frame < 6; ++frame) {
        // Cells are named row_column, counted from 0. Frame 4 belongs to row 4 / 3 = 1 and column
        // 4 % 3 = 1, so 1_1.jpg should have a red of 160; the tolerance of 6 allows for JPEG
        // compression.
        const QImage cell(output() + QString("/chair/chair/%1_%2.jpg").arg(frame / 3).arg(frame % 3));
        ASSERT_FALSE(cell.isNull()) << frame;
        EXPECT_NEAR(qRed(cell.pixel(20, 15)), frame * 40, 6) << frame;
    }
    // The sources' only PNG is the stray one, and a PNG is expected in cell 0_0 beside the JPEG.
    // The text file gives no cell.
    EXPECT_TRUE(QFileInfo::exists(output() + "/chair/chair/0_0.png"));
    EXPECT_FALSE(QFileInfo::exists(output() + "/chair/chair/0_0.txt"));

    const std::string page = file("chair/chair.html").toStdString();
    // The page is made from a template, and this mark must not be left anywhere in it.
    EXPECT_THAT(page, Not(HasSubstr("%^")));
    EXPECT_THAT(page, HasSubstr("src=\"chair/files/LumetraVR.js\""));
    // Channels are scaled by 255 and cut off, not rounded: 0.5 gives 127 or 7F, and 0.25 gives 63
    // or 3F.
    EXPECT_THAT(page, HasSubstr("'#7F3F00'"));
    EXPECT_THAT(page, HasSubstr("-1.000000"));
    for (const char* name :
         {"LumetraVR.js", "GoFixedSizeIcon.png", "GoFullScreenIcon.png", "play_arrow.png", "lum_logo.png"})
        EXPECT_FALSE(file(QString("chair/chair/files/") + name).isEmpty()) << name;
    EXPECT_THAT(file("chair/instructions.html").toStdString(), HasSubstr("<code>chair</code>"));
}

// With a display, the instructions and not the viewer page are opened, exactly once. Without one,
// createHTML() still has to succeed but must open nothing.
TEST_F(VRBuilder, OpensTheInstructionsOnlyWhereThereIsADisplay)
{
    ScriptedShell shell;
    builder.setOpenWhenDone(true);
    ASSERT_TRUE(builder.createHTML());
    if (LumShell::hasDisplay())
        EXPECT_EQ(shell.openedUrls, QList{QUrl::fromLocalFile(output() + "/chair/instructions.html")});
    else
        EXPECT_TRUE(shell.openedUrls.isEmpty()) << "a batch run without a display";
}

TEST_F(VRBuilder, AnOpenerThatOutlivesTheProgramLeavesNothingInTheTemporaryFolder)
{
    // A batch run opens the page and ends at once, before its events are handled; the opener goes on running.
    const std::string opener = folder.write("bin/xdg-open", "#!/bin/sh\necho opening \"$1\"\nsleep 2\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const QString temporary = QString::fromStdString(folder / "tmp");
    QDir().mkpath(temporary);
    const QByteArray path = qgetenv("PATH"), tmpdir = qgetenv("TMPDIR");
    // qgetenv() returns an empty array both for an unset and for an empty variable. This flag lets
    // the guard below unset TMPDIR again where it was not set before.
    const bool hadTmpdir = qEnvironmentVariableIsSet("TMPDIR");
    // The folder goes in front, so the fake xdg-open is found first, while the script still finds
    // sleep in the rest of the PATH.
    qputenv("PATH", QByteArray::fromStdString(folder / "bin") + ":" + path);
    qputenv("TMPDIR", temporary.toLocal8Bit());
    const auto restore = qScopeGuard([&] {
        qputenv("PATH", path);
        if (hadTmpdir)
            qputenv("TMPDIR", tmpdir);
        else
            qunsetenv("TMPDIR");
    });
    ScriptedShell shell;
    shell.opensForReal = true;
    shell.openUrl(QUrl::fromLocalFile(output() + "/chair/instructions.html"));
    // Checked while the opener still sleeps, so a file kept there to catch its output would be
    // seen now.
    EXPECT_EQ(QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

    // The test waits for its opener: its end is told here and not in a later test, and its script is still there
    // when the shell reads it.
    const auto openerRuns = [] {
        return std::ranges::any_of(childProcesses(::getpid()),
                                   [](const ChildProcess& child) { return child.name == "xdg-open"; });
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return !openerRuns(); }, 20000));
    // Handles events a little longer after the child is gone, so that a box about its end would
    // have been shown before the list is checked.
    QTest::qWait(100);
    EXPECT_EQ(shell.shown, QStringList()) << "an opener that showed the page says nothing";
}

TEST_F(VRBuilder, TheBoxTellsAPageOrFolderThatNoProgramShowsFromOneWhoseProgramFailed)
{
    // The desktop's opener ends with 3 when it found no program for the file, and with 4 when the program it ran
    // failed.
    const std::string opener =
        folder.write("bin/xdg-open", "#!/bin/sh\necho 'the program said why'\nexit $(cat \"$0.status\")\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(folder / "bin") + ":" + path);
    const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
    QDir().mkpath(output() + "/chair");
    // The reason depends on the exit code and on what was to be opened: a web page, a folder or
    // another file. Of the paths used here only the folder exists, since the fake opener does not
    // look at its argument.
    const struct {
        const char* status;
        QString file;
        QString reason;
    } cases[] = {
        {"3", output() + "/chair/instructions.html",
         "No program to show web pages was found on this computer. Open the page by hand in a web browser."},
        {"4", output() + "/chair/instructions.html",
         "The web browser of this computer could not show the page. Open the page by hand in a web browser."},
        {"3", output() + "/chair", "No program to show folders was found on this computer."},
        {"4", output() + "/chair", "The program that shows folders on this computer could not show the folder."},
        {"4", output() + "/chair/chair.png",
         "The program that opens this kind of file on this computer could not open it."},
    };
    ScriptedShell shell;
    shell.opensForReal = true;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.status + (" " + row.file.toStdString()));
        folder.write("bin/xdg-open.status", row.status);
        QString text, reason, said;
        // Set before openUrl(), because the box comes up later, when the opener has ended. The
        // lambda writes to this round's locals, so the wait below has to see the box before the
        // round is over.
        shell.onNextDialog([&](QDialog& dialog) {
            const auto& box = static_cast<QMessageBox&>(dialog);
            text = box.text();
            reason = box.informativeText();
            said = box.detailedText();
            return int(QMessageBox::Ok);
        });
        shell.openUrl(QUrl::fromLocalFile(row.file));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !text.isEmpty(); }, 20000));
        EXPECT_EQ(text, "Could not open " + row.file + ".");
        EXPECT_EQ(reason, row.reason);
        // The opener's output is shown without the line break that echo adds.
        EXPECT_EQ(said, "the program said why");
    }
}

TEST_F(VRBuilder, NamesCannotBreakOutOfThePage)
{
    // The quote and bracket would close the string in the page's script and start a statement of
    // their own. The text may appear in an escaped form, but not as it was given.
    builder.setDivName("x'); alert(1); ('");
    // The name ends in .png, but the content is text, so the check has to look into the file. The
    // name also carries a tag, which must not reach the page unescaped.
    builder.setLoadingIcon(QString::fromStdString(folder.write("logo <b>.png", "not a picture")));
    ASSERT_TRUE(builder.createHTML());
    const std::string page = file("chair/chair.html").toStdString();
    EXPECT_THAT(page, Not(HasSubstr("alert(1);")));
    EXPECT_THAT(page, Not(HasSubstr("<b>")));
    // What is not a picture is not published.
    EXPECT_FALSE(QFileInfo::exists(output() + "/chair/chair/files/logo <b>.png"));
}

TEST(IBooksWidget, IdentifiersAreMadeOfTheNamesLetters)
{
    // Two spaces give one dash and three dashes give two. The digit in the first name is dropped,
    // which leaves the dash of the space before it at the end. A name without letters falls back
    // to a fixed identifier.
    const std::pair<const char*, const char*> cases[] = {
        {"Red  Chair 3", "Red-Chair-"},
        {" a - b ", "a--b"},
        {"a---b", "a--b"},
        {"123!", "LumetraVRIBookWidget"},
    };
    for (const auto& [name, identifier] : cases)
        EXPECT_EQ(LumVRIBooksWidgetWriter::bundleIdentifier(name), identifier) << name;
}

TEST(IBooksWidget, PacksTheViewerAndAsksBeforeReplacingABundle)
{
    const TemporaryFolder folder;
    LumVRSettings settings;
    settings.folder = QString::fromStdString(folder.path());
    // The ampersand has a meaning of its own in XML, so the property list has to escape it.
    // Python's parser reads it back below, which fails if the list is malformed.
    settings.name = "A & B";
    settings.viewportWidth = 1024;
    settings.viewportHeight = 768;
    QDir().mkpath(settings.folder + "/A & B/A & B");
    QImage frame(8, 8, QImage::Format_RGB32);
    frame.fill(Qt::red);
    frame.save(settings.folder + "/A & B/A & B/0_0.jpg");
    folder.write("A & B/A & B.html", "<html></html>");

    ScriptedShell user;
    LumVRIBooksWidgetWriter writer(&settings);
    ASSERT_TRUE(writer.create());
    const QString bundle = settings.folder + "/A & B.wdgt";
    EXPECT_TRUE(QFileInfo::exists(bundle + "/A & B.html"));
    // The only frame is a JPEG, so the cover has to be converted; a mere copy under the new name
    // would be reported as jpg.
    EXPECT_EQ(QImageReader(bundle + "/Default.png").format(), "png");

    QProcess python;
    python.start("/usr/bin/python3", {"-c",
                                      "import plistlib, sys; p = plistlib.load(open(sys.argv[1], 'rb'));"
                                      "print(p['CFBundleDisplayName'], p['Width'], p['Height'], p['MainHTML'])",
                                      bundle + "/Info.plist"});
    ASSERT_TRUE(python.waitForFinished());
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), "A & B 1024 768 A & B.html");

    // The bundle from the first call is in the way now, so create() asks. The answer No makes it
    // return false and leave the old bundle as it was.
    user.pressNext("No");
    EXPECT_FALSE(writer.create());
    EXPECT_EQ(user.shown.last(), "Do you want to replace the iBooks widget?");
    EXPECT_TRUE(QFileInfo::exists(bundle + "/Info.plist"));
}

namespace {

/// Once the frames are in, drags 240 pixels to the left and 15 down, and zooms far in and out.
constexpr char visitor[] = R"(
      var vr = document.getElementById('LumetraVR').lumetraVR, canvas = vr.canvas, result = {};
      function mouse(type, x, y) {
        (type === 'mousedown' ? canvas : window).dispatchEvent(
          new MouseEvent(type, { clientX: x, clientY: y, bubbles: true }));
      }
      function wheel(delta, times) {
        for (var i = 0; i < times; ++i)
          canvas.dispatchEvent(new WheelEvent('wheel', { deltaY: delta, bubbles: true, cancelable: true }));
        return vr.zoom;
      }
      vr.damping = 0;
      result.start = [vr.u, vr.v];
      result.loaded = vr.loaded;
      mouse('mousedown', 100, 10);
      mouse('mousemove', 100 - 240, 10 + 15);
      mouse('mouseup', 100 - 240, 10 + 15);
      result.dragged = [vr.u, vr.v];
      result.zoomedIn = wheel(-100, 40);
      result.zoomedOut = wheel(100, 80);
      return result;)";

} // namespace

TEST_F(VRBuilder, TheViewerTurnsAndZoomsInABrowser)
{
    // A set of three columns round the object and two rows 30 degrees apart, at full mouse speed: a drag turns it a
    // degree a pixel, so 240 pixels to the left are two columns on and 15 pixels down one row.
    builder.setUMouseSensitivity(-3.0f / 360);
    builder.setVMouseSensitivity(2.0f / 30);
    // The visitor turns the wheel 40 steps in and 80 out, far more than needed, so the zoom has to
    // stop exactly at these limits.
    builder.setMinZoom(0.5f);
    builder.setMaxZoom(2);
    ASSERT_TRUE(builder.createHTML());
    // Compared as text, so the keys have to stand in the order in which the visit sets them, with
    // the errors last. That loaded is 6 shows that the frames were in before the drag.
    EXPECT_EQ(visitedInBrowser(visitor),
              R"({"start":[0,0],"loaded":6,"dragged":[2,1],"zoomedIn":2,"zoomedOut":0.5,"errors":[]})");
}

namespace {

/// Once the frames are in, where the view and the box round it lie on the page, and how far the view's middle is
/// from the page's.
constexpr char measurer[] = R"(
      var view = document.getElementById('LumetraVR').getBoundingClientRect();
      var box = document.querySelector('.lumetra-vr-frame').getBoundingClientRect();
      return {
        page: window.innerWidth, view: [view.width, view.height], box: [box.width, box.height],
        offCentre: view.left + view.width / 2 - window.innerWidth / 2 };)";

} // namespace

TEST_F(VRBuilder, TheViewerStandsInTheMiddleOfThePageInABoxOfTheSetsOwnSize)
{
    // A set smaller than the viewport that the settings carry, as a set of a size other than the still's is.
    builder.setImageWidth(320);
    builder.setImageHeight(180);
    builder.setViewportWidth(800);
    builder.setViewportHeight(450);
    ASSERT_TRUE(builder.createHTML());
    const std::string page = file("chair/chair.html").toStdString();
    // The box follows the set's 320 by 180 and not the viewport's 800 by 450. The automatic side
    // margins keep it in the middle.
    EXPECT_THAT(page, HasSubstr("max-width: 320px; max-height: 180px; margin: 0 auto;"));

    // Two window widths show that the place is worked out from the page: the box keeps its size,
    // and its middle stays on the page's middle in both.
    for (const int width : {800, 1280})
        EXPECT_EQ(visitedInBrowser(measurer, QSize(width, 600)),
                  QString(R"({"page":%1,"view":[320,180],"box":[320,180],"offCentre":0,"errors":[]})")
                      .arg(width)
                      .toStdString())
            << width;
}

namespace {

/// Once the frames are in, presses the resize button, notes where the view, its button and the picture lie and drags
/// near the window's left edge, then presses the button again and notes where the view lies.
constexpr char resizer[] = R"(
      var vr = document.getElementById('LumetraVR').lumetraVR, result = {}, drawn = null;
      var drawImage = vr.context.drawImage;
      vr.context.drawImage = function (picture, x, y, width, height) {
        drawn = [x, y, width, height].map(Math.round);
        return drawImage.apply(this, arguments);
      };
      function rectangle(element) {
        var box = element.getBoundingClientRect();
        return [box.left, box.top, box.width, box.height];
      }
      var page = document.documentElement;
      result.window = [page.clientWidth, page.clientHeight];
      vr.damping = 0;
      vr.resizeButton.click();
      result.full = { view: rectangle(vr.host), button: rectangle(vr.resizeButton), picture: drawn,
                      scrolls: [page.scrollWidth, page.scrollHeight] };
      var x = 20, y = page.clientHeight / 2, under = document.elementFromPoint(x, y);
      under.dispatchEvent(new MouseEvent('mousedown', { clientX: x, clientY: y, bubbles: true }));
      window.dispatchEvent(new MouseEvent('mousemove', { clientX: x + 240, clientY: y, bubbles: true }));
      window.dispatchEvent(new MouseEvent('mouseup', { clientX: x + 240, clientY: y, bubbles: true }));
      result.full.dragged = vr.u;
      vr.resizeButton.click();
      result.back = { view: rectangle(vr.host), offCentre: rectangle(vr.host)[0] + 160 - page.clientWidth / 2 };
      return result;)";

// Rounds each entry of a JSON array to a whole pixel. A value that is missing or no array gives an
// empty list, so callers check the size before they index.
QList<int> numbers(const QJsonValue& array)
{
    QList<int> out;
    for (const QJsonValue& value : array.toArray())
        out << qRound(value.toDouble());
    return out;
}

} // namespace

TEST_F(VRBuilder, TheResizeButtonGivesTheViewTheWholeWindowAndTakesItBack)
{
    // A set of the frames' own shape, four to three.
    builder.setImageWidth(320);
    builder.setImageHeight(240);
    builder.setAddResizableGUIButton(true);
    // Three columns round the object: a drag of 240 pixels at a degree a pixel turns it two columns on.
    builder.setUMouseSensitivity(3.0f / 360);
    // The drag here goes 240 pixels to the right, so the positive sensitivity of 3/360 turns the
    // set 2 columns on.
    ASSERT_TRUE(builder.createHTML());

    for (const int width : {800, 1280}) {
        const std::string visited = visitedInBrowser(resizer, QSize(width, 600));
        const QJsonObject result = QJsonDocument::fromJson(QByteArray::fromStdString(visited)).object();
        ASSERT_FALSE(result.isEmpty()) << visited;
        // The page's own measure of its client area is used below, not the size asked for, since
        // the browser may give the page less than its window.
        const QList<int> window = numbers(result["window"]);
        ASSERT_EQ(window.size(), 2) << visited;
        const int w = window[0], h = window[1];
        const QJsonObject full = result["full"].toObject();
        EXPECT_EQ(numbers(full["view"]), QList({0, 0, w, h})) << visited;
        // A scroll size beyond the window would mean that the box or its margins still take up
        // room outside the full-size view.
        EXPECT_EQ(numbers(full["scrolls"]), window) << "the page scrolls in full size: " << visited;
        const QList<int> button = numbers(full["button"]);
        ASSERT_EQ(button.size(), 4) << visited;
        EXPECT_TRUE(QRect(0, 0, w, h).contains(QRect(button[0], button[1], button[2], button[3]))) << visited;
        // The picture fills the window's height or width and lies in its middle.
        const double scale = std::min(w / 320.0, h / 240.0);
        const int pictureWidth = qRound(320 * scale), pictureHeight = qRound(240 * scale);
        const QList<int> picture = numbers(full["picture"]);
        ASSERT_EQ(picture.size(), 4) << visited;
        // One pixel of tolerance covers the halves lost in the integer division and in the
        // script's rounding.
        EXPECT_NEAR(picture[0], (w - pictureWidth) / 2, 1) << visited;
        EXPECT_NEAR(picture[1], (h - pictureHeight) / 2, 1) << visited;
        EXPECT_NEAR(picture[2], pictureWidth, 1) << visited;
        EXPECT_NEAR(picture[3], pictureHeight, 1) << visited;
        // A drag beside the set's own box turns it: the view takes the pointer over the whole window.
        EXPECT_EQ(full["dragged"].toInt(), 2) << visited;

        const QJsonObject back = result["back"].toObject();
        EXPECT_EQ(numbers(back["view"]), QList({(w - 320) / 2, 0, 320, 240})) << visited;
        EXPECT_EQ(back["offCentre"].toDouble(), 0) << visited;
        EXPECT_TRUE(result["errors"].toArray().isEmpty()) << visited;
    }
}

/// Full screen as the browser gives it after the visitor's double click, which a headless browser refuses without one.
constexpr char fullScreenPresser[] = R"(
      var vr = document.getElementById('LumetraVR').lumetraVR, result = { exits: 0 }, shown = null;
      Object.defineProperty(document, 'fullscreenElement', { get: function () { return shown; } });
      document.exitFullscreen = function () {
        ++result.exits;
        shown = null;
        document.dispatchEvent(new Event('fullscreenchange'));
        return Promise.resolve();
      };
      function icon() { return vr.resizeButton.src.split('/').pop(); }
      function rectangle(element) {
        var box = element.getBoundingClientRect();
        return [box.left, box.top, box.width, box.height];
      }
      shown = vr.host;
      document.dispatchEvent(new Event('fullscreenchange'));
      result.fullScreen = { icon: icon() };
      vr.resizeButton.click();
      result.pressed = { icon: icon(), fullSize: vr.fullSize, view: rectangle(vr.host),
                         window: [document.documentElement.clientWidth, document.documentElement.clientHeight] };
      return result;)";

TEST_F(VRBuilder, TheResizeButtonInFullScreenLeavesItForTheFixedSize)
{
    builder.setImageWidth(320);
    builder.setImageHeight(240);
    builder.setAddResizableGUIButton(true);
    ASSERT_TRUE(builder.createHTML());

    // The visitor stands in for the browser's full screen: it reports the view as the full-screen
    // element, sends the change event and counts the calls that leave it.
    const std::string visited = visitedInBrowser(fullScreenPresser, QSize(1280, 600));
    const QJsonObject result = QJsonDocument::fromJson(QByteArray::fromStdString(visited)).object();
    ASSERT_FALSE(result.isEmpty()) << visited;
    // In full screen the button already offers the way back. One press has to leave full screen
    // once and end at the fixed size, without stopping at the full-window size on the way.
    EXPECT_EQ(result["fullScreen"]["icon"].toString().toStdString(), "GoFixedSizeIcon.png") << visited;
    EXPECT_EQ(result["exits"].toInt(), 1) << visited;
    const QJsonObject pressed = result["pressed"].toObject();
    EXPECT_FALSE(pressed["fullSize"].toBool()) << visited;
    EXPECT_EQ(pressed["icon"].toString().toStdString(), "GoFullScreenIcon.png") << visited;
    const int width = numbers(pressed["window"]).value(0);
    EXPECT_EQ(numbers(pressed["view"]), QList({(width - 320) / 2, 0, 320, 240})) << visited;
    EXPECT_TRUE(result["errors"].toArray().isEmpty()) << visited;
}

TEST(VROutput, StartsWhereTheCameraStandsWithinTheGrid)
{
    LumVRSettings vr;
    const std::pair<float, int> azimuths[] = {{0, 9}, {30, 9}, {-90, 9}, {-175, 0}};
    for (const auto& [azimuth, index] : azimuths)
        EXPECT_EQ(vr.uStartIndex(azimuth), index) << azimuth;
    // The default grid has 9 rows, numbered 0 to 8, so straight up at 90 degrees gives the last
    // one.
    EXPECT_EQ(vr.vStartIndex(30), 6);
    EXPECT_EQ(vr.vStartIndex(90), 8);

    // An open range shows both of its ends, so its columns and rows are a step fewer apart than its count.
    vr.uAngleBegin = -40;
    vr.uAngleEnd = 40;
    vr.hFrames = 3;
    EXPECT_EQ(vr.uStartIndex(0), 1);
    vr.vAngleBegin = 0;
    vr.vAngleEnd = 90;
    vr.vFrames = 3;
    EXPECT_EQ(vr.vStartIndex(45), 1);
    // Back to a full count, so that the cases below test the range alone.
    vr.hFrames = 18;

    // A range that starts late would begin before the first column, and an empty one has no step.
    vr.uAngleBegin = 10;
    vr.uAngleEnd = 100;
    EXPECT_EQ(vr.uStartIndex(30), 0);
    vr.uAngleEnd = 10;
    EXPECT_EQ(vr.uStartIndex(30), 0);
    // With a single column there is no step between columns to divide by; the index is still 0.
    vr.hFrames = 1;
    EXPECT_EQ(vr.uStartIndex(30), 0);
}

TEST(VROutput, AFrameGridRendersEveryCellOverOneSecond)
{
    const TemporaryFolder folder;
    LumVRSettings vr;
    zevRT_output_settings output;
    const QString frames = "/frames";
    // The default settings are refused, and the comparison that follows shows that a refusal
    // leaves the output record untouched.
    EXPECT_FALSE(vr.setupRenderOutput(output, &frames));
    EXPECT_EQ(output, zevRT_output_settings());

    vr.folder = QString::fromStdString(folder.path());
    vr.name = "chair";
    output.render_output_type = zevRT_OUTPUT_PNG;
    ASSERT_TRUE(vr.setupRenderOutput(output, &frames));
    // The default grid of 18 columns and 9 rows makes 162 cells, one frame each, numbered 0 to
    // 161.
    EXPECT_EQ(output.animation_number_of_frames, 162);
    EXPECT_EQ(output.animation_last_frame, 161);
    EXPECT_EQ(output.animation_filenames, "%d.png");
    EXPECT_EQ(output.render_folder, "/frames");

    QString first, second;
    // Each call makes its folder on disk, so the second finds number 0 taken and goes on to 1.
    ASSERT_TRUE(vr.createTempFolder(first) && vr.createTempFolder(second));
    EXPECT_TRUE(first.endsWith("_temp_LumetraVR_0") && second.endsWith("_temp_LumetraVR_1"));
}

TEST(VROutput, AnAnimationRenderMakesTheSetsFramesEvenlyOverItsSpan)
{
    // Frames, the animation's range in seconds, the first frame and the timeline's frame rate, or none for the set's
    // frames over the range. Rates of frames over seconds that a product in single precision misses as well as
    // ones it meets; a work area from the third second on.
    struct Case {
        int frames;
        float seconds;
        int first;
        float fps;
    };
    // The last set is a work area: 240 frames from frame 60 on, at 30 frames a second on a
    // timeline of 10 seconds. The others have no rate, so theirs is frames over seconds, such as 7
    // / 5 = 1.4.
    for (const Case& set : {Case{6, 1, 0, 0}, Case{150, 5, 0, 0}, Case{7, 5, 0, 0}, Case{5, 3, 0, 0}, Case{9, 7, 0, 0},
                            Case{240, 10, 60, 30}}) {
        SCOPED_TRACE(testing::Message() << set.frames << " frames over " << set.seconds << " s");
        LumVRSettings vr;
        vr.vrType = LumVRSettings::animationType;
        vr.hFrames = set.frames;
        vr.vFrames = 1;
        zevRT_output_settings output;
        output.animation_begin_time = 0;
        output.animation_end_time = set.seconds;
        output.fps = set.fps > 0 ? set.fps : float(set.frames) / set.seconds;
        output.animation_first_frame = set.first;
        // What the page kept before: the frame at the end of the span.
        output.animation_last_frame = set.first + set.frames;
        ASSERT_TRUE(vr.setupAnimationRenderOutput(output, nullptr));
        EXPECT_EQ(output.animation_first_frame, set.first);
        // Both ends count, so the last frame is one less than the value put in: 60 + 240 = 300
        // becomes 299.
        EXPECT_EQ(output.animation_last_frame - output.animation_first_frame + 1, set.frames);
        // The number of frames spans the whole time range, not just the part rendered. In the work
        // area that is 10 s at 30 a second, so 300, although only 240 are made.
        const float step = set.seconds / float(output.animation_number_of_frames);
        EXPECT_NEAR(step, 1 / output.fps, 1e-5) << "frames are a frame period apart";
    }
}

TEST(VROutput, AnAnimationThatStartsLateFillsTheViewerBackwards)
{
    const TemporaryFolder folder;
    LumVRSettings vr;
    vr.folder = QString::fromStdString(folder.path());
    vr.name = "turn";
    vr.vrType = LumVRSettings::animationType;
    vr.hFrames = 60;
    vr.vFrames = 1;
    vr.width = 16;
    vr.height = 16;
    zevRT_output_settings output;
    output.animation_begin_time = 8;
    output.animation_end_time = 10;
    output.fps = 30;
    QString frames;
    // Given a pointer, the call also fills in the folder for the rendered frames, which the loop
    // below writes to in place of a renderer.
    ASSERT_TRUE(vr.setupAnimationRenderOutput(output, &frames));
    EXPECT_EQ(output.animation_number_of_frames, 60);
    // Frames keep their number on the timeline: 8 s at 30 a second is 240, and the 2 s up to the
    // end make 60 frames, so 240 to 299. The red of each is its place in that span, from 0 to 59.
    for (int frame = 240; frame < 300; ++frame) {
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(QColor(frame - 240, 0, 0));
        picture.save(frames + QString("/%1.jpg").arg(frame), "JPG", 100);
    }

    bool widget = true;
    ScriptedShell shell;
    // The flag goes in as true and comes back false, and the folder of rendered frames is removed
    // once the cells are made.
    ASSERT_TRUE(vr.buildAnimationOutput(frames, widget));
    if (LumShell::hasDisplay()) {
        EXPECT_EQ(shell.openedUrls, QList{QUrl::fromLocalFile(vr.folder + "/turn/instructions.html")});
    }
    EXPECT_FALSE(widget);
    EXPECT_FALSE(QDir(frames).exists());
    const QString cells = vr.folder + "/turn/turn/";
    // The order is turned round: cell 0_0 holds the last frame, 299, with a red of 59, and cell
    // 0_59 the first, 240, with a red of 0.
    EXPECT_NEAR(qRed(QImage(cells + "0_0.jpg").pixel(8, 8)), 59, 3);
    EXPECT_NEAR(qRed(QImage(cells + "0_59.jpg").pixel(8, 8)), 0, 3);

    // Only the folder of cells goes; the instructions in the folder above it stay.
    vr.removeExistingOutput();
    EXPECT_FALSE(QFileInfo::exists(cells));
    EXPECT_TRUE(QFileInfo::exists(vr.folder + "/turn/instructions.html"));
}
