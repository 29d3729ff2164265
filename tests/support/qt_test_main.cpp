#include "support/temporary_folder.h"

#include <QApplication>
#include <QTcpServer>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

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

    const QApplication application(argc, argv);
    // The instance daemon that a window of the test meets is one of its own, not the user's nor another test's.
    QTcpServer probe;
    if (probe.listen(QHostAddress::LocalHost))
        std::ofstream(home / "tmp/.lumetra_daemon") << probe.serverPort() << '\n';
    probe.close();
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
