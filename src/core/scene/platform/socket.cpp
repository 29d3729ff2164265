#include "core/scene/platform/socket.h"

#include "core/scene/platform/text.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

/// Clients that may wait for their turn while the one before them is served: the system drops the connection
/// requests beyond it, and a client whose requests it keeps dropping gives up.
constexpr int backlog = 64;
constexpr size_t longest_host = 1023;

int create_socket()
{
    return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

const char* creation_failure(int error)
{
    switch (error) {
    case EMFILE:
    case ENOMEM:
        return "Cannot create socket due to lack of resources\n";
    case ENOBUFS:
        return "Cannot create socket due to lack of buffers\n";
    case ENFILE:
        return "Cannot create socket since the system table is full\n";
    default:
        return "Cannot create socket?\n";
    }
}

std::optional<sockaddr_in> resolve(std::string_view text, int port)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const std::string host(text.substr(0, text.find_first_of(":[")));
    if (host.size() < text.size()) {
        text.remove_prefix(host.size() + 1);
        port = zev_take_number<int>(text).value_or(port);
    }

    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (host.size() > longest_host || port < 0 || port > UINT16_MAX ||
        getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0)
        return std::nullopt;
    sockaddr_in address;
    std::memcpy(&address, found->ai_addr, sizeof address);
    freeaddrinfo(found);

    if (address.sin_addr.s_addr == htonl(INADDR_ANY) || address.sin_addr.s_addr == htonl(INADDR_BROADCAST))
        return std::nullopt;
    address.sin_port = htons(uint16_t(port));
    return address;
}

/// The events that occurred; none when the time ran out first.
int wait_for(int descriptor, short event, int timeout_ms)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(timeout_ms);
    pollfd request{descriptor, event, 0};
    int result = 0;
    do {
        const int remaining = std::max(0, int(ceil<milliseconds>(deadline - steady_clock::now()).count()));
        result = poll(&request, 1, timeout_ms > 0 ? remaining : -1);
    } while (result < 0 && errno == EINTR);
    return result > 0 ? request.revents : 0;
}

void set_blocking(int descriptor, bool blocking)
{
    const int flags = fcntl(descriptor, F_GETFL);
    fcntl(descriptor, F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK);
}

/// Returns why it failed, or nothing.
std::optional<std::string> connect_socket(int descriptor, const char* host, int port, int timeout_ms)
{
    const std::optional<sockaddr_in> address = resolve(host, port);
    if (!address)
        return zev_format("Cannot resolve \"%s\"\n", host);

    set_blocking(descriptor, timeout_ms <= 0);
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        if (errno != EINPROGRESS && errno != EINTR)
            return zev_format("Cannot connect to \"%s:%d\" [%d]\n", host, port, errno);
        if (wait_for(descriptor, POLLOUT, timeout_ms) == 0)
            return zev_format("Cannot connect to \"%s:%d\"\n", host, port);
    }

    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
        return zev_format("Failed connecting to socket on \"%s:%d\"\n", host, port);
    set_blocking(descriptor, true);
    return std::nullopt;
}

void report_bind_failure(int error, int port)
{
    switch (error) {
    case EINVAL:
        return zev_warning("Port %d is not free\n", port);
    case EBADF:
        return zev_warning("Port %d is a bad descriptor\n", port);
    case EACCES:
        return zev_warning("Port %d cannot be accessed\n", port);
    case ENOTSOCK:
        return zev_warning("Port %d is not a socket\n", port);
    default:
        return zev_warning("Cannot get port %d\nSince: %s\n", port, std::strerror(error));
    }
}

/// Errors that belong to one incoming connection and not to the listener.
bool is_transient(int error)
{
    constexpr int errors[] = {EAGAIN,    ENOPROTOOPT,  ENETDOWN, ENETUNREACH, ECONNABORTED,
                              EHOSTDOWN, EHOSTUNREACH, EPROTO,   EOPNOTSUPP};
    return std::ranges::count(errors, error) > 0;
}

void report_write_failure(int error, const void* buffer, int sent, int size)
{
    switch (error) {
    case EPIPE:
        return zev_warning("Failed writing to socket: remote end is down\n");
    case EBADF:
        return zev_warning("Failed writing to socket: bad file descriptor\n");
    case EFAULT:
        return zev_warning("Failed writing to socket: bad address %p (%d of %d bytes)\n", buffer, sent, size);
    case EINVAL:
        return zev_warning("Failed writing to socket: unsuitable for writing\n");
    case ECONNRESET:
        return zev_warning("Remote connection is lost (reset)? (wrote %d of %d bytes)\n", sent, size);
    default:
        return zev_warning("Error writing data to socket (errno = %d)\n", error);
    }
}

} // namespace

bool zevSocket::bind_to(const char* host, int port, bool quiet, int timeout_ms)
{
    close_socket(connection_);
    port_ = port;
    connection_ = create_socket();
    const std::optional<std::string> failure =
        connection_ < 0 ? creation_failure(errno) : connect_socket(connection_, host, port, timeout_ms);
    if (!failure)
        return true;
    close_socket(connection_);
    if (!quiet)
        zev_warning("%s", failure->c_str());
    return false;
}

bool zevSocket::listen_to(int port, bool reuse, bool loopback_only)
{
    close_socket(listener_);
    port_ = port;
    listener_ = create_socket();
    if (listener_ < 0) {
        zev_warning("Could not create socket\n");
        return false;
    }
    if (const int on = 1; reuse && setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0)
        zev_warning("Could not set options on socket\n");

    const in_addr_t host = loopback_only ? INADDR_LOOPBACK : INADDR_ANY;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(uint16_t(port)), .sin_addr = {htonl(host)}};
    socklen_t size = sizeof address;
    const bool bound = bind(listener_, reinterpret_cast<sockaddr*>(&address), size) == 0;
    bind_error_ = bound ? 0 : errno;
    if (!bound && (reuse || errno == ENOTSOCK))
        report_bind_failure(errno, port);
    if (!bound || listen(listener_, backlog) != 0) {
        close_socket(listener_);
        return false;
    }
    if (getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port_ = ntohs(address.sin_port);
    return true;
}

bool zevSocket::accept_connection(bool keep_listener, int timeout_ms)
{
    const bool accepted = accept_client(timeout_ms);
    if (!keep_listener)
        close_socket(listener_);
    if (accepted)
        zev_vnote("Connected\n");
    return accepted;
}

bool zevSocket::accept_client(int timeout_ms)
{
    while (true) {
        const int events = timeout_ms > 0 ? wait_for(listener_, POLLIN, timeout_ms) : POLLIN;
        if (events != POLLIN) {
            if (events != 0)
                zev_warning("Failed getting incoming connection\n");
            return false;
        }
        if (const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC); client >= 0) {
            close_socket(connection_);
            connection_ = client;
            return true;
        }
        if (const int error = errno; error != EINTR) {
            zev_warning("Accept failed: %s\n", std::strerror(error));
            if (!is_transient(error))
                return false;
            zev_warning("Retrying\n");
        }
    }
}

int zevSocket::receive(void* buffer, int size, bool verbose)
{
    int received = 0;
    while (received < size) {
        if (read_timeout_ms_ > 0 && wait_for(connection_, POLLIN, read_timeout_ms_) == 0)
            return TimedOut;
        const int count = int(recv(connection_, static_cast<char*>(buffer) + received, size_t(size - received), 0));
        if (count < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            if (errno != EPIPE)
                zev_warning("Error reading data from socket (%d)\n", errno);
            return Failed;
        }
        if (verbose)
            zev_note("Got %d bytes of %d\n", count, size - received);
        if (count == 0)
            return received > 0 ? received : Failed;
        received += count;
    }
    return received;
}

int zevSocket::peek_n(void* buffer, int size, int timeout_ms)
{
    // The wait ends only when all of it is there, or the peer has closed.
    const auto wake_at = [this](int bytes) { setsockopt(connection_, SOL_SOCKET, SO_RCVLOWAT, &bytes, sizeof bytes); };
    wake_at(size);
    const bool ready = wait_for(connection_, POLLIN, std::max(timeout_ms, 1)) != 0;
    const int count = ready ? int(recv(connection_, buffer, size_t(size), MSG_PEEK | MSG_DONTWAIT)) : 0;
    wake_at(1);
    return std::max(count, 0);
}

int zevSocket::write_n(const void* buffer, int size)
{
    int sent = 0;
    while (sent < size) {
        const ssize_t count = send(connection_, static_cast<const char*>(buffer) + sent, size - sent, MSG_NOSIGNAL);
        if (count >= 0) {
            sent += int(count);
        } else if (const int error = errno; error != EINTR && error != EAGAIN) {
            report_write_failure(error, buffer, sent, size);
            return error == EPIPE ? PeerGone : Failed;
        }
    }
    return sent;
}

void zevSocket::close(bool keep_listener)
{
    close_socket(connection_);
    if (!keep_listener && listener_ >= 0) {
        // Unlike closing, this also wakes a thread that waits for a client.
        shutdown(listener_, SHUT_RDWR);
        close_socket(listener_);
    }
}

void zevSocket::interrupt()
{
    for (const int descriptor : {connection_.load(), listener_.load()})
        if (descriptor >= 0)
            shutdown(descriptor, SHUT_RDWR);
}

void zevSocket::close_socket(std::atomic<int>& descriptor)
{
    if (const int open = descriptor.exchange(-1); open >= 0)
        ::close(open);
}
