#pragma once

#include <sys/types.h>

#include <string>

/// A folder in the shared temporary folder that the user "nobody" may make sockets in and reach sockets in: the
/// tests' own temporary folders lie below one that only their user may enter. Removed with all it holds.
struct OpenFolder {
    OpenFolder();
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    std::string path; ///< empty when it could not be made
};

/// A process of the user "nobody" that listens on `path` and takes one connection (serve) or connects to `path`
/// (not serve), writes a byte to `ready`, then counts what arrives until the other end closes and writes the count,
/// an int, to `report`. With `serve` and no `report` (-1) it ends at once and leaves its socket file behind. Only
/// the superuser can start it. The child makes only calls that are safe after a fork of a threaded process.
pid_t startOtherUsersSocket(const std::string& path, bool serve, int ready, int report);

/// False unless a byte arrives on `from` within a few seconds.
bool awaitByte(int from);
