#pragma once

#include <cstdint>

class zevScene;
struct zevImage_tile;

/// A piece of work that belongs to a scene. Registered as a utility module, it is initialised before and computed after
/// every set-up, and exited when the scene ends.
class zevModule {
public:
    virtual ~zevModule() = default;
    virtual void init(zevScene&) {}
    virtual int compute(zevScene&) const { return 0; }
    virtual void exit(zevScene&) {}

    zevModule* next() const { return next_; }

private:
    friend void zev_register_module(zevScene&, zevModule*, int);

    zevModule* next_ = nullptr;
};

inline constexpr int zevMODULE_UTILITY = 4;

/// The module must live as long as the scene.
void zev_register_module(zevScene& scene, zevModule* module, int type);

/// Spreads the tiles of an image over several hosts.
class zevMultihost {
public:
    virtual ~zevMultihost() = default;

    virtual bool init(zevScene& scene) = 0;

    /// These run before the local parse and set-up.
    virtual void parse(const char* file) = 0;
    virtual void setup(zevScene& scene, uint32_t flags) = 0;

    virtual void setup_tiles(zevScene& scene) = 0;

    /// Null when the other hosts have none to give.
    virtual zevImage_tile* request_tile() = 0;
    virtual bool rendering_done() const = 0;

    /// Of the other hosts.
    virtual int host_count() const = 0;
    virtual int thread_count() const = 0;

    virtual void disconnect() = 0;
    virtual void exit(zevScene& scene) = 0;
};

/// Installs the module unless the scene has one; returns the one it had.
zevMultihost* zev_install_multi_host(zevScene& scene, zevMultihost* multihost);
void zev_disable_multi_host(zevScene& scene);

/// True also when there are no other hosts.
bool zev_network_rendering_done(const zevScene& scene);
