#pragma once

#include "core/scene/platform/socket.h"
#include "core/scenelang/link/link_protocol.h"
#include "core/scenelang/scene_api.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

/// The far end of the scene language's socket link: it waits for one client on a port of the loopback address and
/// turns each packet that arrives into the matching call on a scene builder. Nothing that a client sends is trusted:
/// a packet that does not hold what its kind needs is refused, and nothing is read or written outside it.
///
/// Owned by the import manager. `listen`, `receive` and `close` run on one thread at a time (the listener thread,
/// then the import thread); `stop` may be called from any thread and wakes a `listen` or a `receive` that waits.
class zevLink_receiver {
public:
    /// How long one wait for a client lasts before the stop flag is looked at again.
    static constexpr int acceptWaitMs = 2000;

    /// A client that sends nothing for so long has gone astray: its transfer ends as if it had closed the connection.
    static constexpr int idleClientMs = 15000;

    /// What the receiver answers a handshake with: 4.3.18 as major << 24 | minor << 12 | build.
    static constexpr uint32_t programVersion = 0x04003012;

    /// One packet as it came off the socket; `payload` holds `length` bytes.
    struct Packet {
        zevLink_packet kind{};
        std::vector<char> payload;
    };

    /// Opens `port` on the loopback address for clients to come to, unless it is open already; 0 takes a free one.
    /// False, with a warning, when the port cannot be had. Clients that connect from then on wait for a `listen`.
    bool open(int port);
    /// Why the last `open` could not have its port: the system's error number, 0 when it could.
    int openError() const { return openError_; }

    /// Opens the port and waits for a client until one connects (true), `stop` is called or `giveUpMs` have passed,
    /// when above 0 (false). The port stays open from one client to the next, so that a client that comes during a
    /// transfer waits for its turn; only `stop` or `close` shut it.
    bool listen(int port, int giveUpMs = 0);

    /// As `listen`, but only a client that opens with a live-link handshake within `greetingMs` counts; any other
    /// connection is closed and the wait goes on, so that no stray connection starts an import.
    bool awaitClient(int port);
    static constexpr int greetingMs = 5000;

    /// Feeds the connected client's packets to `target` until the client closes the connection (true), a handshake
    /// fails or `stop` is called (false). A failure that the user should hear of is put in `error`.
    bool receive(zevScene_api& target, std::string& error);

    /// Asks a `listen` or `receive` to give up; only `rearm` takes that back, so a stop that comes before the wait
    /// began still counts.
    void stop();
    void rearm()
    {
        stop_ = false;
        port_ = -1;
    }
    void close();
    bool stopped() const { return stop_; }

    /// As `idleClientMs`, for the connections accepted from now on.
    void setIdleTimeout(int ms) { idleTimeoutMs_ = ms; }

    /// The port of the last `listen`, the one that the system chose when that was 0; -1 from `rearm` until then.
    int port() const { return port_; }

    /// False once the connection has ended.
    bool read_packet(Packet& packet);
    bool write_packet(zevLink_packet kind, std::span<const char> data);

private:
    class Handler;

    std::mutex lock_; ///< guards `socket_` against `stop` from another thread
    std::unique_ptr<zevSocket> socket_;
    std::atomic<bool> stop_ = false;
    std::atomic<int> port_ = -1;
    std::atomic<int> idleTimeoutMs_ = idleClientMs;
    bool reopen_ = false; ///< `stop` has shut the port
    std::atomic<int> openError_ = 0;
    /// Ends the client's connection and keeps the port.
    void hangUp();
};
