#include "support/child_processes.h"
#include "support/temporary_folder.h"
#include "support/time_scale.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>
#include <QToolTip>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
extern "C" void __lsan_do_leak_check();
#endif

namespace {

/// A virtual display that belongs to one test process. Tests that run side by side on one display cover each
/// other's windows and take the keyboard from each other, so a click or a key could reach another process's window.
class OwnDisplay {
public:
    /// Starts the display server and points DISPLAY at it; without the server, the display given stays in use.
    OwnDisplay()
    {
        int pipe[2];
        if (::pipe(pipe) != 0)
            return;
        const pid_t parent = ::getpid();
        server_ = ::fork();
        if (server_ == 0) {
            // The server ends with the test, however the test ends.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != parent)
                ::_exit(1);
            ::close(pipe[0]);
            const std::string fd = std::to_string(pipe[1]);
            if (const int quiet = ::open("/dev/null", O_WRONLY); quiet >= 0)
                ::dup2(quiet, STDERR_FILENO), ::dup2(quiet, STDOUT_FILENO);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1000x24", "-nolisten", "tcp",
                     "-noreset", nullptr);
            ::_exit(127);
        }
        ::close(pipe[1]);
        // The server writes the number that it took once it listens.
        std::string number;
        pollfd ready{pipe[0], POLLIN, 0};
        char c = 0;
        while (server_ > 0 && ::poll(&ready, 1, 20'000) == 1 && ::read(pipe[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(pipe[0]);
        if (c == '\n' && !number.empty()) {
            qputenv("DISPLAY", QByteArray(":") + number.c_str());
            qunsetenv("XAUTHORITY");
            return;
        }
        std::fprintf(stderr, "No virtual display of the test's own could be started: the display given is shared\n");
        stop();
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;
    ~OwnDisplay() { stop(); }

    /// The display server's process, or -1 where the display given is in use.
    pid_t server() const { return server_; }

private:
    void stop()
    {
        if (server_ <= 0)
            return;
        ::kill(server_, SIGTERM);
        ::waitpid(server_, nullptr, 0);
        server_ = -1;
    }

    pid_t server_ = -1;
};

/// Whether the tests run on a display of the window system, shared by every test that the suite runs at once.
bool onSharedDisplay(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with("--gtest_list_tests"))
            return false;
    // A display that a test was given for itself alone, or another platform, is kept.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return !qEnvironmentVariableIsEmpty("DISPLAY") && !qEnvironmentVariableIsSet("LUMETRA_OWN_DISPLAY") &&
           (platform.isEmpty() || platform.startsWith("xcb"));
}

/// Fails the test that leaves something behind that a later test of the process would meet: a window still shown,
/// which could lie over that test's window, a process that it started and that still runs, whose end the program
/// would then report in that later test, or a file or page that it handed to the desktop's opener without an opener
/// of its own (tests that open files for real put their own first on the path; the others find the one of
/// `putRecordingOpener`, which only notes what it was given).
class LeftBehind final : public testing::EmptyTestEventListener {
public:
    LeftBehind(pid_t displayServer, std::filesystem::path openerRecord)
        : displayServer_(displayServer), openerRecord_(std::move(openerRecord))
    {
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        // What the test left for the event loop to delete goes first, as the program's loop would have deleted it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A tool tip goes by itself a while later.
        QToolTip::hideText();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowType() != Qt::Desktop && window->windowType() != Qt::ToolTip) {
                ADD_FAILURE() << "The test left its window \"" << window->windowTitle().toStdString() << "\" ("
                              << window->metaObject()->className() << ") open";
                window->hide();
            }

        // A process that the test has just told to end is given a moment to do so.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(500 * time_scale);
        std::vector<ChildProcess> running;
        while (!(running = stillRunning()).empty() && std::chrono::steady_clock::now() < giveUp)
            ::usleep(20'000);
        for (const ChildProcess& child : running)
            ADD_FAILURE() << "The test left its process " << child.pid << " (" << child.name << ") running";

        std::ifstream record(openerRecord_);
        for (std::string opened; std::getline(record, opened);)
            ADD_FAILURE() << "The test handed " << opened << " to the desktop's opener: give it a ScriptedShell, or "
                          << "an opener of its own first on the path";
        record.close();
        std::filesystem::remove(openerRecord_);
    }

private:
    std::vector<ChildProcess> stillRunning() const
    {
        std::vector<ChildProcess> children = childProcesses(::getpid());
        std::erase_if(children, [this](const ChildProcess& child) { return child.pid == displayServer_; });
        return children;
    }

    pid_t displayServer_;
    std::filesystem::path openerRecord_;
};

/// Puts a stand-in for the desktop's opener first on the path, which notes each file or page in `record` and shows
/// nothing, so that no test reaches the real one, a browser or a file manager by mistake.
void putRecordingOpener(const std::filesystem::path& folder, const std::filesystem::path& record)
{
    std::filesystem::create_directory(folder);
    const std::filesystem::path opener = folder / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" << record.string() << "'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    qputenv("PATH", QByteArray(folder.c_str()) + ':' + qgetenv("PATH"));
}

/// Closes a message box that has waited for an answer for so long that nobody is going to give one, and fails the
/// test that left it: a box that a test did not answer would otherwise hold the whole program until it is killed.
void closeUnansweredBoxes()
{
    static constexpr int checkMs = 1000;
    static constexpr int longestWaitMs = 60'000 * time_scale;
    auto* watch = new QTimer(qApp);
    watch->setInterval(checkMs);
    QObject::connect(watch, &QTimer::timeout, watch, [waited = 0, seen = QPointer<QWidget>()]() mutable {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != seen || !box) {
            seen = box;
            waited = 0;
            return;
        }
        if ((waited += checkMs) < longestWaitMs)
            return;
        ADD_FAILURE() << "A message box waited " << waited / 1000 << " s for an answer that nobody gave: \""
                      << box->windowTitle().toStdString() << "\" " << box->text().toStdString();
        box->reject();
    });
    watch->start();
}

} // namespace

// Each test process has its own home and resource root, so tests neither see nor change the user's settings, and a
// display of its own.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    std::optional<OwnDisplay> display;
    if (onSharedDisplay(argc, argv))
        display.emplace();

    const TemporaryFolder home;
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", "home"},
        {"LUMETRA4", "resources"},
        {"XDG_CONFIG_HOME", "config"},
        {"XDG_DATA_HOME", "data"},
        {"XDG_CACHE_HOME", "cache"},
        {"XDG_RUNTIME_DIR", "run"},
        {"TMP", "tmp"},
    };
    for (const auto& [variable, name] : folders) {
        std::filesystem::create_directory(home / name);
        std::filesystem::permissions(home / name, std::filesystem::perms::owner_all);
        qputenv(variable, (home / name).c_str());
    }
    // No session bus: an address where nothing listens refuses at once. Without one, the bus library would start a
    // bus of its own, forked from this process with its threads, and its child can hang in the allocator's lock.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QByteArray((home / "run/no-session-bus").c_str()));
    // An instance daemon that a test starts ends soon after its last instance.
    qputenv("LUMETRA_DAEMON_IDLE_MS", "1000");
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::filesystem::path openerRecord = home / "run/opened-by-desktop";
    putRecordingOpener(home / "bin", openerRecord);
    // The end of a test reaches the listeners last appended first, so what it finds counts in the verdict that the
    // printer of results gives.
    testing::UnitTest::GetInstance()->listeners().Append(
        new LeftBehind(display ? display->server() : -1, openerRecord));

    const QApplication application(argc, argv);
    // The instance daemon that a window of the test meets is one of its own, not the user's nor another test's.
    QTcpServer probe;
    if (probe.listen(QHostAddress::LocalHost))
        std::ofstream(home / "tmp/.lumetra_daemon") << probe.serverPort() << '\n';
    probe.close();
    closeUnansweredBoxes();
    const int result = RUN_ALL_TESTS();
#ifdef __SANITIZE_ADDRESS__
    // Leaks are looked for while the application and the graphics driver are still there: once the driver is
    // unloaded at exit, what it holds would look lost. What a test left for the event loop to delete goes first,
    // as the application's loop would have deleted it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    __lsan_do_leak_check();
#endif
    return result;
}
