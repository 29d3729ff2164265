#pragma once

#include "core/scene/platform/threads.h"

#include <functional>

/// Threads that do one job at a time together with the thread that made the team, and sleep in between.
class zevRT_thread_team {
public:
    /// `size` includes the caller. A thread that cannot be started is reported and left out.
    explicit zevRT_thread_team(int size);
    ~zevRT_thread_team();
    zevRT_thread_team(const zevRT_thread_team&) = delete;
    zevRT_thread_team& operator=(const zevRT_thread_team&) = delete;

    int size() const { return int(helpers_.size()) + 1; }

    /// Calls `job` on every member with its index, the caller's being 0, and returns when all are done.
    void run(const std::function<void(int)>& job);

private:
    struct Helper {
        zevRT_thread_team* team;
        int index;
        zevThread_id id{};
    };

    void serve(int index);
    void announce(const std::function<void(int)>* job);

    std::deque<Helper> helpers_;

    /// Null sends the helpers home.
    const std::function<void(int)>* job_ = nullptr;
    std::atomic<int> jobs_announced_ = 0;
    std::atomic<int> busy_helpers_ = 0;
};
