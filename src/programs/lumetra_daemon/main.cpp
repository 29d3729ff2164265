// The instance daemon: running Lumetras register with it, and other programs on the machine ask it which run.

#include "libs/utility/instance_daemon.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

/// How long the daemon waits for its first instance; LUMETRA_DAEMON_IDLE_MS sets another time.
constexpr int defaultIdleLimitMs = 60'000;

int idleLimitMs()
{
    bool isNumber = false;
    const int limit = qEnvironmentVariableIntValue("LUMETRA_DAEMON_IDLE_MS", &isNumber);
    return isNumber && limit > 0 ? limit : defaultIdleLimitMs;
}

/// The daemon outlives the program that started it, so it must not keep that one's terminal or pipes open.
void detachFromTerminal()
{
    const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nothing < 0)
        return;
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        dup2(nothing, stream);
    close(nothing);
    setsid();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    LumInstanceDaemon daemon(idleLimitMs());
    const int port = LumDaemonProtocol::port();
    if (!daemon.listen(port)) {
        std::fprintf(stderr, "lumetra_daemon: port %d is not available\n", port);
        return 1;
    }
    const QStringList arguments = QCoreApplication::arguments();
    if (const qsizetype flag = arguments.indexOf(LumDaemonProtocol::startedByInstance); flag >= 0) {
        QObject::connect(&daemon, &LumInstanceDaemon::idle, &application, &QCoreApplication::quit);
        bool isNumber = false;
        const qint64 starter = arguments.value(flag + 1).toLongLong(&isNumber);
        if (isNumber && starter > 0)
            daemon.watchStarter(starter);
    }
    detachFromTerminal();
    return application.exec();
}
