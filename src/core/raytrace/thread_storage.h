#pragma once

#include "core/raytrace/thread_data.h"

#include <map>
#include <mutex>

/// The local blocks of a scene's threads. Each begins with the thread's `zevThread_data`; the rest is handed out at
/// the same offsets in all of them. Any thread may call the operations.
class zevThread_storage {
public:
    /// The bytes kept for the `zevThread_data`.
    static constexpr int record_size = 1280;

    explicit zevThread_storage(zevScene& scene);

    /// 0 when there is no room.
    int reserve(int size);

    zevThread_data* find(int thread) const;

    /// Gives the thread a fresh record, in a new block unless it has one; null when out of memory. The rays that the
    /// thread holds and the reserved bytes stay as they are.
    zevThread_data* renew(int thread);
    void remove(int thread);

    void count_intersection_tests(double count);
    double intersection_tests() const;

private:
    /// Blocks are mapped from the system, zero and untouched until a thread writes to them: most of a block is
    /// room that no module has reserved, and costs no memory that way.
    struct Release {
        size_t size;
        void operator()(zevThread_data* record) const;
    };

    zevScene& scene_;
    mutable std::mutex mutex_;
    std::map<int, std::unique_ptr<zevThread_data, Release>> blocks_;
    const int block_size_;
    int reserved_ = record_size;
    double intersection_tests_ = 0;
};

/// Makes the thread ready to trace rays with the scene's present options.
void zev_tls_thread_init(zevScene& scene, int thread);

/// Frees the thread's buffers; its block stays.
void zev_tls_thread_release(zevScene& scene, int thread);

/// Sizes the thread's ray stack for the trace levels.
void zev_thread_rays_init(zevScene& scene, zevThread_data& thread);

/// Moves the thread's count of intersection tests to the storage's total.
void zev_thread_rays_count(zevScene& scene, int thread);
