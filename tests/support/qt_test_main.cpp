#include "support/temporary_folder.h"

#include <QApplication>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <fstream>

#ifdef __SANITIZE_ADDRESS__
extern "C" void __lsan_do_leak_check();
#endif

// Each test process has its own home and resource root, so tests neither see nor change the user's settings.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);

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
