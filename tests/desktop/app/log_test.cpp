/*
 * Tests the message log in its three forms: the history in memory, the log file on disk and the
 * list in the log window. Messages come in either straight through addMessage or through the
 * handler installed for Qt's messages and the render core's, and those raised in another thread
 * reach the list once the main event loop runs. The history limit and the flag for showing
 * critical entries outlive a single log context, so the tests put them back. The last test
 * measures the drawn rows themselves.
 */
#include "core/scene/platform/messages.h"
#include "desktop/app/log/log_window.h"
#include "support/test_application.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace {

QString historyOf(const LumLogContext& log)
{
    QString texts;
    for (const LogEntry& entry : log.entries())
        texts += entry.text;
    return texts;
}

std::string logFile()
{
    return read_file(LumLogContext::filePath().toStdString());
}

class LogWindow : public testing::Test {
protected:
    // The fixed time makes the rows begin with "(09:05:07)", so the tests can compare whole texts.
    void add(const QString& text, int level) { log.addMessage(text, level, QDateTime({2020, 1, 1}, {9, 5, 7})); }

    void press(const QString& text)
    {
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (button->text() == text)
                button->click();
    }

    // The flag is a stored setting, so it is switched off at both ends: a critical entry then
    // opens the window only in the test that asks for it.
    LogWindow() { log.setShowCritical(false); }
    ~LogWindow() override { log.setShowCritical(false); }

    TestApplication app;
    // The log and the window refer to the application's context, so app has to be declared before
    // them and is destroyed after them.
    LumLogContext& log = *app->logContext;
    LumLogWindow window{&app.context, nullptr};
    QListWidget& list = *window.findChild<QListWidget*>();
};

} // namespace

TEST(Log, StartsAfreshOnlyAboveOneMebibyte)
{
    // A log file of its own, so that the application's stays open on the file it began.
    const TemporaryFolder data;
    const QByteArray formerData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));

    constexpr size_t limit = 1 << 20;
    LumInputContext bus;
    // The first context creates the log file, which gives the resize below something to act on.
    const LumLogContext creator(&bus);
    for (const size_t size : {limit, limit + 1}) {
        QFile::resize(LumLogContext::filePath(), qint64(size));
        LumLogContext(&bus).addMessage("größe", LogEntry::Warning);
        const std::string file = logFile();
        // At exactly 1048576 bytes the old content stays, and the new heading is found three bytes
        // after its end. One byte more and the file is begun anew, with the heading at 0.
        EXPECT_EQ(file.rfind("========== Lumetra 4.3.18 at "), size == limit ? limit + 3 : 0);
        EXPECT_TRUE(file.ends_with(" ==========\n[W] größe\n"));
    }
    qputenv("XDG_DATA_HOME", formerData);
}

TEST(Log, KeepsTheNewestEntriesInOrderWhileTheLimitChanges)
{
    LumInputContext bus;
    LumLogContext log(&bus);
    // The limit is a setting: the tests after this one find it as it was.
    const quint64 former = log.historyThreshold();
    log.setHistoryThreshold(3);
    // The empty text, the bare line end and the QGLShader::link line are not kept. Of a, b, c and
    // d the limit of 3 leaves b, c and d; raising it to 5 does not bring "a" back, so "e" makes
    // "bcde".
    for (const char* text : {"a", "b", "", "c", "\n", "d", "x QGLShader::link"})
        log.addMessage(text, LogEntry::Information);
    log.setHistoryThreshold(5);
    log.addMessage("e", LogEntry::Information);
    EXPECT_EQ(historyOf(log), "bcde");
    log.setHistoryThreshold(2);
    EXPECT_EQ(historyOf(log), "de");
    // A second context reads the limit from the settings, which shows that it was stored.
    EXPECT_EQ(LumLogContext(&bus).historyThreshold(), 2u);
    log.setHistoryThreshold(former);
}

TEST_F(LogWindow, ShowsErrorsThatOtherThreadsRaise)
{
    ASSERT_TRUE(app.open());
    log.setShowCritical(true);
    qtMessageForwarding = true;
    const QtMessageHandler former = qInstallMessageHandler(lumMessageHandler);
    std::thread([] {
        qWarning("from Qt");
        zev_warning("dropped\n");
        zev_error("from the core\n");
    }).join();
    // The thread has ended, but its messages wait for the event loop of the main thread, so the
    // list is still empty here.
    EXPECT_EQ(list.count(), 0);
    QCoreApplication::processEvents();
    qInstallMessageHandler(former);

    ASSERT_GE(list.count(), 2);
    EXPECT_EQ(list.item(0)->background().color(), Qt::yellow);
    EXPECT_EQ(list.item(1)->background().color(), Qt::red);
    EXPECT_TRUE(window.isVisible());
    EXPECT_NE(logFile().find("[W] from Qt\n[C] Error: from the core\n"), std::string::npos) << logFile();
}

TEST_F(LogWindow, PrintsAnErrorOfTheRenderCoreAsASentenceOnOneLineOfTheTerminalAndMarksItInTheLog)
{
    ASSERT_TRUE(app.open());
    qtMessageForwarding = true;
    const QtMessageHandler former = qInstallMessageHandler(lumMessageHandler);
    testing::internal::CaptureStdout();
    zev_critical("Error reading file \"cut.zsn\" at line 459: unexpected end of file\n");
    QCoreApplication::processEvents();
    qWarning("from Qt");
    QCoreApplication::processEvents();
    // printf output is buffered by the C library and would otherwise miss the capture, which ends
    // on the next line.
    std::fflush(stdout);
    const std::string printed = testing::internal::GetCapturedStdout();
    qInstallMessageHandler(former);
    qtMessageForwarding = false;
    EXPECT_EQ(printed, "Error reading file \"cut.zsn\" at line 459: unexpected end of file\n[W] from Qt\n");
    for (const char* line :
         {"\n[C] Error reading file \"cut.zsn\" at line 459: unexpected end of file\n", "\n[W] from Qt\n"})
        EXPECT_NE(logFile().find(line), std::string::npos) << logFile();
}

TEST_F(LogWindow, DebugLinesOnlyWithV)
{
    qtMessageForwarding = true;
    const QtMessageHandler former = qInstallMessageHandler(lumMessageHandler);
    const auto debugOutput = [](bool verbose, const char* text) {
        // The flag is set before the message is raised, since it decides whether a debug line is
        // taken at all: a quiet line must be missing from the terminal, the history and the file
        // alike.
        qtDebugShown = verbose;
        testing::internal::CaptureStdout();
        qDebug("%s", text);
        std::fflush(stdout);
        QCoreApplication::processEvents();
        return testing::internal::GetCapturedStdout();
    };
    EXPECT_EQ(debugOutput(false, "quiet detail"), "");
    EXPECT_EQ(debugOutput(true, "verbose detail"), "[D] verbose detail\n");
    qtDebugShown = false;
    qInstallMessageHandler(former);
    qtMessageForwarding = false;

    EXPECT_EQ(historyOf(log).contains("quiet detail"), false);
    EXPECT_EQ(historyOf(log).contains("verbose detail"), true);
    EXPECT_EQ(logFile().find("quiet detail"), std::string::npos);
    EXPECT_NE(logFile().find("[D] verbose detail\n"), std::string::npos);
}

TEST_F(LogWindow, CopiesAndSavesTheRowsAboveTheThreshold)
{
    // Four entries meet a limit of 3. The copy still has the row of "oldest" and lacks "b", which
    // is below the threshold; once the threshold is 0 the rows saved are a, b and c.
    log.setHistoryThreshold(3);
    log.setThreshold(LogEntry::Warning);
    add("oldest", LogEntry::Warning);
    add("a", LogEntry::Warning);
    add("b", LogEntry::Information);
    add("c", LogEntry::Critical);
    EXPECT_FALSE(window.isVisible());
    press("Copy to clipboard");
    EXPECT_EQ(QApplication::clipboard()->text(), "(09:05:07) oldest\n(09:05:07) a\n(09:05:07) c\n");

    log.setThreshold(0);
    app.shell.chooseNext({QString::fromStdString(app.folder / "log.txt")});
    press("Save to file");
    EXPECT_TRUE(read_file(app.folder / "log.txt").ends_with("==\n(09:05:07) a\n(09:05:07) b\n(09:05:07) c\n"));

    app.shell.chooseNext({"/no/such/log.txt"});
    press("Save to file");
    EXPECT_EQ(app.shell.shown, QStringList("Could not write log to file /no/such/log.txt."));
}

namespace {

/// Whether the band of `rows` in `picture` holds any dark pixel: text drawn there.
bool hasInk(const QImage& picture, const QRect& rows)
{
    // Returns at the first pixel whose grey value is below 96, so a band of plain light background
    // counts as empty.
    for (int y = rows.top(); y <= rows.bottom(); ++y)
        for (int x = rows.left(); x <= rows.right(); ++x)
            if (qGray(picture.pixel(x, y)) < 96)
                return true;
    return false;
}

} // namespace

TEST_F(LogWindow, ShowsEveryEntryWholeWrappedToItsWidth)
{
    window.resize(310, 700);
    window.show();
    add("Saved render", LogEntry::Information);
    add("Could not find texture "
        "/projects/desk_fan/broken/texmodel/textures/brushed_aluminium/roughness_variation_for_the_fan_guard_4k.png",
        LogEntry::Warning);
    add("Error in the scene file at line 5: a value was expected after the name of the material parameter, but the "
        "line ended before it; the material keeps the defaults of that parameter and of every one after it",
        LogEntry::Critical);
    QCoreApplication::processEvents();

    const QFontMetrics metrics(list.font());
    const int width = list.viewport()->width();
    EXPECT_EQ(list.visualItemRect(list.item(0)).height(), 15);
    const QImage picture = list.viewport()->grab().toImage();
    for (int row : {1, 2}) {
        SCOPED_TRACE(row);
        const QString text = list.item(row)->text();
        const QRect rect = list.visualItemRect(list.item(row));
        // The least number of lines the text can take, if it were broken at any pixel. Breaking
        // between words can only need more, so the height is compared with "at least".
        const int lines = metrics.horizontalAdvance(text) / width + 1;
        ASSERT_GE(lines, 2);
        EXPECT_LE(rect.right(), width);
        EXPECT_GE(rect.height(), lines * metrics.lineSpacing()) << text.toStdString();
        // The lines below the first are drawn, not left empty.
        EXPECT_TRUE(hasInk(picture, rect.adjusted(0, metrics.lineSpacing() + 1, 0, 0)));
    }

    // A wider window takes the same entries in fewer lines.
    const int narrow = list.visualItemRect(list.item(2)).height();
    window.resize(1400, 700);
    // A window manager grants the new size a while later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.width() == 1400; }));
    QCoreApplication::processEvents();
    // The height is compared with that of the narrow window, so the entries must have been laid
    // out again and not just stretched.
    EXPECT_LT(list.visualItemRect(list.item(2)).height(), narrow);
    EXPECT_EQ(list.item(2)->text().left(30), "(09:05:07) Error in the scene ");
}
