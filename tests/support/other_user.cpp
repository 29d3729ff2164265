/*
 * Sets up a Unix socket peer that runs as another user: a folder open to everyone, and a forked
 * child that gives up its user and then listens or connects. The child writes a byte to one
 * descriptor once it is ready, which awaitByte can wait for, and its count of received bytes to
 * another.
 */
#include "support/other_user.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

OpenFolder::OpenFolder()
{
    std::string name = "/tmp/lumetra-open-XXXXXX";
    if (!::mkdtemp(name.data()))
        return;
    path = name;
    // mkdtemp gives access to the owner alone.
    std::filesystem::permissions(path, std::filesystem::perms::all);
}

OpenFolder::~OpenFolder()
{
    std::error_code ignored;
    if (!path.empty())
        std::filesystem::remove_all(path, ignored);
}

pid_t startOtherUsersSocket(const std::string& path, bool serve, int ready, int report)
{
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    constexpr uid_t nobody = 65534;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int own = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // The group goes first, since after setuid the process may no longer change it.
    if (::setgid(nobody) != 0 || ::setuid(nobody) != 0 || own < 0)
        ::_exit(2);
    int connection = own;
    if (serve) {
        if (::bind(own, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(own, 4) != 0)
            ::_exit(3);
        (void)!::write(ready, "r", 1);
        // The socket's file stays behind with nobody listening.
        if (report < 0)
            ::_exit(0);
        connection = ::accept(own, nullptr, nullptr);
    } else {
        if (::connect(own, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            ::_exit(4);
        (void)!::write(ready, "r", 1);
    }
    char buffer[256];
    int received = 0;
    // Ends when the peer closes or a read fails; the total is reported only then.
    for (ssize_t count; (count = ::read(connection, buffer, sizeof buffer)) > 0;)
        received += int(count);
    (void)!::write(report, &received, sizeof received);
    ::_exit(0);
}

bool awaitByte(int from)
{
    pollfd wait{from, POLLIN, 0};
    char byte = 0;
    return ::poll(&wait, 1, 5000) == 1 && ::read(from, &byte, 1) == 1;
}
