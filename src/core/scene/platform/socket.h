#pragma once

#include "core/scene/platform/threads.h"

#include <atomic>

/// One end of a TCP connection over IPv4, as a client or as a server with one client at a time. Threads that share a
/// socket lock it around whole messages. A time-out of 0 or less means none.
class zevSocket {
public:
    static constexpr int Failed = -1;
    static constexpr int PeerGone = -2;
    static constexpr int TimedOut = -3;

    zevSocket() = default;
    ~zevSocket() { close(false); }
    zevSocket(const zevSocket&) = delete;
    zevSocket& operator=(const zevSocket&) = delete;

    void lock() { lock_.lock(); }
    void unlock() { lock_.unlock(); }

    /// Connects to a name or dotted address. A port in the text, as in "host:3141" or "host[3141]", overrides `port`.
    bool bind_to(const char* host, int port, bool quiet = false, int timeout_ms = 0);

    /// Listens on every local address, or with `loopback_only` on 127.0.0.1 alone. Port 0 takes any free one, which
    /// `port` then gives.
    bool listen_to(int port, bool reuse = true, bool loopback_only = false);
    bool accept_connection(bool keep_listener, int timeout_ms = 0);

    bool is_connected() const { return connection_ >= 0; }
    bool is_listening() const { return listener_ >= 0; }
    int port() const { return port_; }
    /// The system's error number of the last `listen_to` that could not bind its port; 0 after one that could.
    int bind_error() const { return bind_error_; }

    /// From now on a read waits at most this long for each piece of data; 0 or less: for ever.
    void set_read_timeout(int timeout_ms) { read_timeout_ms_ = timeout_ms; }

    /// `size`; fewer when the peer closed after at least one byte; `TimedOut` when the peer sent nothing for the read
    /// time-out; otherwise `Failed`.
    int read_n(void* buffer, int size) { return receive(buffer, size, false); }

    /// As `read_n`, with a note for every piece that arrives.
    int read_n_debug(void* buffer, int size) { return receive(buffer, size, true); }

    /// Looks at what has arrived without taking it, waiting at most `timeout_ms` for `size` bytes: the number of bytes
    /// that are there, fewer than `size` when the time ran out or the peer closed.
    int peek_n(void* buffer, int size, int timeout_ms);

    /// `size`, `PeerGone` or `Failed`. Raises no signal.
    int write_n(const void* buffer, int size);

    void close(bool keep_listener = false);

    /// Makes a wait for a client, and a read or write, on another thread return at once, as if the peer had gone.
    /// The socket stays open until its owner closes it. Any thread.
    void interrupt();

private:
    int receive(void* buffer, int size, bool verbose);
    bool accept_client(int timeout_ms);

    static void close_socket(std::atomic<int>& descriptor);

    // Atomic, so that `interrupt` may look at them while the owner waits
    std::atomic<int> connection_ = -1;
    std::atomic<int> listener_ = -1;
    int port_ = 0;
    int bind_error_ = 0;
    int read_timeout_ms_ = 0;
    zevLock lock_;
};
