#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

/// Calls `work(first, end)` for ranges that together cover [0, `count`) once, each on a thread of its own, with at
/// least `fewest_per_thread` items in each range where there are enough and at most one thread for each processor
/// (and at most 16); returns when all have returned. For work done once, before a pool of threads exists or outside
/// one. The ranges follow each other in order, so what each writes to its own items is the same as on one thread.
/// Throws the failure of the first range that failed, after all have ended.
template <class Work>
void zev_for_ranges_in_parallel(size_t count, size_t fewest_per_thread, Work work)
{
    constexpr size_t most_threads = 16;
    const size_t processors = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, most_threads);
    const size_t threads = std::clamp<size_t>(count / std::max<size_t>(fewest_per_thread, 1), 1, processors);
    if (threads == 1) {
        work(size_t(0), count);
        return;
    }
    std::vector<std::exception_ptr> failures(threads);
    {
        std::vector<std::jthread> workers;
        workers.reserve(threads);
        for (size_t thread = 0; thread < threads; ++thread) {
            workers.emplace_back([&, thread] {
                try {
                    work(count * thread / threads, count * (thread + 1) / threads);
                } catch (...) {
                    failures[thread] = std::current_exception();
                }
            });
        }
    }
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}
