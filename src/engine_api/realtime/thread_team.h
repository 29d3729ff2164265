#pragma once

#include "core/scene/platform/threads.h"

#include <functional>

/// Threads that do one job at a time together with the thread that made the team, and sleep in between.
class zevRT_thread_team {
public:
    using Job = std::function<void(int)>;

    /// `size` includes the caller. A thread that cannot be started is reported and left out.
    explicit zevRT_thread_team(int size);
    ~zevRT_thread_team();
    zevRT_thread_team(const zevRT_thread_team&) = delete;
    zevRT_thread_team& operator=(const zevRT_thread_team&) = delete;

    int size() const { return int(helpers_.size()) + 1; }

    /// Calls `job` on every member with its index, the caller's being 0, and returns when all are done.
    void run(const Job& job);

    /// For work that is drawn from a common supply: a helper that has not begun when the caller's own call returns is
    /// not waited for. On a busy machine that can take far longer than the work.
    void run_with_any(const Job& job);

private:
    struct Helper {
        zevRT_thread_team* team;
        int index;
        zevThread_id id{};
    };

    void serve(int index);
    void run(const Job& job, bool needs_all);

    std::deque<Helper> helpers_;

    std::mutex mutex_;
    std::condition_variable job_offered_;
    std::condition_variable helper_finished_;

    /// Null once no more helpers may join.
    const Job* job_ = nullptr;
    uint64_t job_number_ = 0;
    size_t begun_ = 0;
    size_t finished_ = 0;
    bool disbanded_ = false;
};
