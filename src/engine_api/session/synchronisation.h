#pragma once

#include "core/scene/platform/threads.h"

#include <chrono>

/// A mutex that another thread may unlock: the application locks a session on its GUI thread and has its import thread
/// unlock it.
class zevRT_session_lock {
public:
    void lock() { free_.wait(); }
    void unlock() { free_.post(); }

private:
    zevSemaphore free_{1};
};

/// Lets threads wait for conditions on atomic variables. Whoever changes one calls `notify` afterwards.
class zevRT_signal {
public:
    void notify()
    {
        const std::scoped_lock lock(mutex_);
        changed_.notify_all();
    }

    template <class Condition>
    void wait(Condition condition)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, condition);
    }

    template <class Condition>
    bool wait_for(std::chrono::milliseconds limit, Condition condition)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, condition);
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
};
